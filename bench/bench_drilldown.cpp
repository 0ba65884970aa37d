// The drill-down's opening: the analytic sales window of a period limited to one product, made, applied
// and shown with its grid painted, timed from the window's creation, in the working directory of a demo
// shop: wall clock and processor time, the first opening apart (it warms the caches), then the median of
// the others.
// Usage (from that directory): bench_drilldown DD/MM/AAAA DD/MM/AAAA PRODUCT [repetitions]
#include "data/udm.h"
#include "data/udms.h"
#include "reports/products/ufrmrelvendaprod.h"
#include "reports/products/ufrmvendasdoproduto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("uso: bench_drilldown DD/MM/AAAA DD/MM/AAAA PRODUTO [vezes]\n", stderr);
        return 2;
    }
    const QString dti = QString::fromLocal8Bit(argv[1]), dtf = QString::fromLocal8Bit(argv[2]);
    const qint64 produto = QByteArray(argv[3]).toLongLong();
    const int vezes = argc > 4 ? std::max(1, atoi(argv[4])) : 5;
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
    QString nome;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        const double c0 = cpuMs();
        t.start();
        Tfrmrelvendaprod *w = vendasDoProduto(dti, dtf, produto, nullptr);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            return 1;
        QCoreApplication::processEvents(); // the grid painted
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - c0);
        linhas = data.qrlistavenda().recordCount();
        nome = w->lbproduto->text();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->close();
        delete w;
    }
    std::printf("%s, %d itens: primeira abertura %.1f ms, processador %.1f ms\n", nome.toUtf8().constData(),
                linhas, ms[0], cpu[0]);
    if (vezes > 1) {
        std::vector<double> m(ms.begin() + 1, ms.end()), c(cpu.begin() + 1, cpu.end());
        std::sort(m.begin(), m.end());
        std::sort(c.begin(), c.end());
        std::printf("as seguintes (%d): mediana %.1f ms (%.1f a %.1f), processador %.1f ms (%.1f a %.1f)\n",
                    vezes - 1, m[m.size() / 2], m.front(), m.back(), c[c.size() / 2], c.front(), c.back());
    }
    return 0;
}
