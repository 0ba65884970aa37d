// The realized revenues window's first activation (the current month listed, totalled and shown), timed
// from the window's creation to the list on screen, in the working directory of a demo shop: wall clock
// and processor time of the whole process (the read-ahead thread included), the first one apart (it
// reads the client register and warms the caches), then the median of the others.
// Usage (from that directory): bench_receitas_ativacao [repetitions]
#include "data/udm.h"
#include "data/udms.h"
#include "reports/sales/ufrmreceitas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    Tdm data;
    dm = &data;
    Tdms results;
    dms = &results;
    auto cpuMs = [] {
        timespec ts;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    };
    std::vector<double> ms, cpu;
    int linhas = 0;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        auto *w = new Tfrmreceitas;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return 1;
        QCoreApplication::processEvents(); // the grid painted
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
        linhas = data.qrreceitas().recordCount();
        delete w;
    }
    std::printf("primeira ativação: %d receitas do mês; %.1f ms, processador %.1f ms\n", linhas, ms[0],
                cpu[0]);
    if (vezes > 1) {
        std::vector<double> m(ms.begin() + 1, ms.end()), c(cpu.begin() + 1, cpu.end());
        std::sort(m.begin(), m.end());
        std::sort(c.begin(), c.end());
        std::printf("as seguintes (%d): mediana %.1f ms (%.1f a %.1f), processador %.1f ms (%.1f a %.1f)\n",
                    vezes - 1, m[m.size() / 2], m.front(), m.back(), c[c.size() / 2], c.front(), c.back());
    }
    return 0;
}
