// A report window's first activation as the manager meets it: the program is up at its main menu (which
// paid Qt's first show: fonts, style, platform), the menu letter is pressed, and the window is created,
// shown, activated (its activation steps run: A lists the current month) and painted. Timed from the
// window's creation to the window on screen: wall clock and processor time of the whole process (the
// read-ahead thread included). Later openings of the same letter in the same process are given apart.
// Usage (from the working directory of a shop): bench_ativacao LETRA [vezes]
#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "app/uprinc.h"
#include "data/udm.h"
#include "data/udms.h"
#include "reports/registro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double cpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_ativacao LETRA [vezes]\n");
        return 2;
    }
    const QChar letra = QChar::fromLatin1(argv[1][0]).toUpper();
    const int vezes = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    Tdm data;
    dm = &data;
    Tdms results;
    dms = &results;
    registraRelatorios();

    Tfrmprinc menu;
    frmprinc = &menu;
    menu.show();
    if (!QTest::qWaitForWindowActive(&menu))
        return 1;
    QCoreApplication::processEvents();

    std::vector<double> ms, cpu;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        ReportWindow *w = createReport(letra, &menu);
        if (!w)
            return 2;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return 1;
        QCoreApplication::processEvents(); // the grids painted
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
        delete w;
        QCoreApplication::processEvents();
    }
    std::printf("janela %c, primeira ativação: %.1f ms, processador %.1f ms\n", char(letra.unicode()), ms[0],
                cpu[0]);
    if (vezes > 1) {
        std::vector<double> m(ms.begin() + 1, ms.end()), c(cpu.begin() + 1, cpu.end());
        std::sort(m.begin(), m.end());
        std::sort(c.begin(), c.end());
        std::printf("as seguintes (%d): mediana %.1f ms (%.1f a %.1f), processador %.1f ms (%.1f a %.1f)\n",
                    vezes - 1, m[m.size() / 2], m.front(), m.back(), c[c.size() / 2], c.front(), c.back());
    }
    frmprinc = nullptr;
    return 0;
}
