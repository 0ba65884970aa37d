// The realized revenues window's first activation (the current month listed, totalled and shown), timed
// from the window's creation to the list on screen, in the working directory of a demo shop.
// Usage (from that directory): bench_receitas_ativacao [repetitions]
#include "data/udm.h"
#include "data/udms.h"
#include "reports/sales/ufrmreceitas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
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
    std::vector<double> ms;
    int linhas = 0;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        auto *w = new Tfrmreceitas;
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return 1;
        QCoreApplication::processEvents(); // the grid painted
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        linhas = data.qrreceitas().recordCount();
        delete w;
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "primeira ativação: %d receitas do mês; mediana %.1f ms, mínimo %.1f ms, máximo %.1f ms (%d vezes)\n",
        linhas, ms[ms.size() / 2], ms.front(), ms.back(), vezes);
    return 0;
}
