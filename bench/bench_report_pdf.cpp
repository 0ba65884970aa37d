// PDF speed of a long listing: a 10 000-row data set laid out under the printed page frame
// (company block, title block, column titles, six columns a row, a summary) and written as PDF.
// Prints the pages, the seconds to lay them out and to write the PDF (processor and elapsed), and
// pages per second.
// Usage: bench_report_pdf [rows] [output file]

#include "dataset/query.h"
#include "report/paginate.h"
#include "report/paint.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::unique_ptr<dataset::MemTable> rows(int count) {
    using sql::ColumnType;
    const QStringList names{"codigo", "descricao", "unidade", "quantidade", "unitario", "total"};
    std::vector<dataset::FieldSpec> specs;
    for (const QString &n : names)
        specs.push_back(
            {n, n == "quantidade" || n == "unitario" || n == "total" ? ColumnType::Float : ColumnType::Text,
             0});
    auto t = std::make_unique<dataset::MemTable>(QStringLiteral("itens"), specs);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const char *money : {"unitario", "total"})
        t->setDisplayRule(QString::fromLatin1(money),
                          [br](const dataset::Field &f) { return br.toString(f.asFloat(), 'f', 2); });
    t->open();
    for (int k = 1; k <= count; ++k) {
        t->append();
        t->field(0).setString(QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0')));
        t->field(1).setString(QStringLiteral("Produto de número %1 com descrição longa").arg(k % 700));
        t->field(2).setString(k % 3 ? QStringLiteral("UN") : QStringLiteral("KG"));
        t->field(3).setFloat(k % 17 + 1);
        t->field(4).setFloat(k % 101 * 1.25);
        t->field(5).setFloat((k % 17 + 1) * (k % 101 * 1.25));
        t->post();
    }
    return t;
}

report::Layout layout(dataset::DataSet *data) {
    using namespace report;
    Layout l;
    l.name = QStringLiteral("bench");
    const FontSpec bold10{QStringLiteral("Arial"), 10, true}, small{QStringLiteral("Arial"), 7, false};
    Band h;
    h.height = 52.4;
    h.frame({0, 0.3, 42.1, 33.3});
    h.frame({42.6, 0.3, 147.4, 33.3});
    h.label({44.2, 0.8, 120.1, 6}, QStringLiteral("Loja de Demonstração"),
            {QStringLiteral("Arial"), 15, true}, Align::Center);
    h.label({167.0, 0.8, 0, 4}, QStringLiteral("Página:"), {QStringLiteral("Arial"), 8, true});
    h.pageNumber({178.3, 0.8, 10, 4}, {QStringLiteral("Arial"), 8, false});
    h.label({44.5, 7.7, 143.1, 5}, QStringLiteral("Loja de Demonstração Ltda"), bold10, Align::Center);
    h.label({43.5, 12.2, 0, 5}, QStringLiteral("Endereço"), bold10);
    h.label({60.6, 12.2, 123.3, 5}, QStringLiteral("Rua das Flores, 123"));
    h.frame({0, 33.9, 190, 12.7});
    h.label({1.9, 34.7, 113.5, 5}, QStringLiteral("Relação de produtos vendidos"),
            {QStringLiteral("Arial"), 12, true});
    h.label({117.2, 34.7, 0, 5}, QStringLiteral("Data:"), bold10);
    h.date({128.3, 34.7, 30, 5});
    h.runtimeLabel(QStringLiteral("periodo"), {1.9, 40.7, 116.4, 5},
                   QStringLiteral("Do período de 01/01/2024 a 31/12/2024"), bold10);
    const double cols[][2] = {{0, 18}, {18, 80}, {98, 12}, {110, 20}, {130, 28}, {158, 32}};
    const char *titles[] = {"Código", "Descrição", "Un.", "Quant.", "Unitário", "Total"};
    const QStringList fields{"codigo", "descricao", "unidade", "quantidade", "unitario", "total"};
    for (int c = 0; c < 6; ++c) {
        h.frame({cols[c][0], 46.8, cols[c][1], 4.8});
        h.label({cols[c][0], 47.2, cols[c][1], 4}, QString::fromUtf8(titles[c]), small, Align::Center);
        l.detail.dataText(fields[c], {cols[c][0] + 0.5, 0.3, cols[c][1] - 1, 3.5}, small,
                          c >= 3 ? Align::Right : Align::Left);
    }
    l.pageHeader = h;
    l.detail.height = 4;
    l.detail.data = data;
    Band s;
    s.height = 10;
    s.label({120, 2, 0, 5}, QStringLiteral("Total:"), bold10);
    s.runtimeLabel(QStringLiteral("total"), {150, 2, 40, 5}, QStringLiteral("1.234.567,89"), bold10,
                   Align::Right);
    l.summary = s;
    return l;
}

// Elapsed and processor seconds: the build machines are shared, the processor time is our own cost.
struct Stopwatch {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    }
    double processor() const { return double(std::clock() - cpu) / CLOCKS_PER_SEC; }
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    const QString target = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/dev/null");

    auto data = rows(count);
    const report::Layout l = layout(data.get());
    const Stopwatch whole;
    const report::Document doc = report::paginate(l, QDateTime::currentDateTime());
    const double laid = whole.processor();
    if (!report::writePdf(doc, target)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(target));
        return 1;
    }
    const double pages = doc.pageCount();
    std::printf("%d rows, %d pages: layout %.3f s of processor, layout and PDF %.3f s of processor "
                "(%.0f pages/s), %.3f s elapsed (%.0f pages/s)\n",
                count, doc.pageCount(), laid, whole.processor(), pages / whole.processor(), whole.elapsed(),
                pages / whole.elapsed());
    return 0;
}
