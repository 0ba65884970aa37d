// The drill-down's opening: the analytic sales window of a period limited to one product, made, applied
// and shown with its grid painted, timed from the window's creation, in the working directory of a demo
// shop: wall clock and processor time, the first opening apart (it warms the caches), then the median of
// the others.
// Usage (from that directory): bench_drilldown DD/MM/AAAA DD/MM/AAAA PRODUCT [repetitions]
#include "aberturas.h"

#include "data/udm.h"
#include "data/udms.h"
#include "reports/products/ufrmrelvendaprod.h"
#include "reports/products/ufrmvendasdoproduto.h"

#include <QApplication>
#include <QLabel>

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
    Aberturas aberturas;
    int linhas = 0;
    QString nome;
    for (int i = 0; i < vezes; ++i) {
        auto *w = static_cast<Tfrmrelvendaprod *>(
            aberturas.abre([&] { return vendasDoProduto(dti, dtf, produto, nullptr); }));
        if (!w)
            return 1;
        linhas = data.qrlistavenda().recordCount();
        nome = w->lbproduto->text();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->close();
        delete w;
    }
    aberturas.imprime(QStringLiteral("%1, %2 itens").arg(nome).arg(linhas).toUtf8());
    return 0;
}
