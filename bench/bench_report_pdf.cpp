// PDF speed of a long listing: a 10 000-row data set laid out under the printed page frame
// (the shared page frame: company block, title block, column titles; six columns a row, a summary) and
// written as PDF. The pages are streamed as the PDF is written. Prints the pages, the seconds to count them
// (the cheap pass that keeps no page) and to lay out and write the PDF (processor and elapsed), pages per
// second, and the peak memory of the process. Usage: bench_report_pdf [rows] [output file]

#include "engine/dataset/query.h"
#include "output/pageframe.h"
#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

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

// The company record the page header prints.
std::unique_ptr<dataset::MemTable> sistema() {
    using sql::ColumnType;
    std::vector<dataset::FieldSpec> specs;
    for (const char *n :
         {"fantasia", "razao", "endereco", "bairro", "cidade", "uf", "telefone", "email", "pagina"})
        specs.push_back({QString::fromLatin1(n), ColumnType::Text, 0});
    auto t = std::make_unique<dataset::MemTable>(QStringLiteral("sistema"), specs);
    t->open();
    t->append();
    const char *values[] = {"Loja de Demonstração",
                            "Loja de Demonstração Ltda",
                            "Rua das Flores, 123",
                            "Centro",
                            "Campinas",
                            "SP",
                            "(19) 3232-4455",
                            "contato@loja.com.br",
                            "www.loja.com.br"};
    for (int i = 0; i < 9; ++i)
        t->field(i).setString(QString::fromUtf8(values[i]));
    t->post();
    return t;
}

// A listing on the shared page frame: six columns a row and a summary with its total.
report::Layout layout(dataset::DataSet *data, dataset::DataSet &company) {
    using namespace report;
    const FontSpec bold10{QStringLiteral("Arial"), 10, true}, small{QStringLiteral("Arial"), 7, false};
    const double cols[][2] = {{0, 18}, {18, 80}, {98, 12}, {110, 20}, {130, 28}, {158, 32}};
    const char *titles[] = {"Código", "Descrição", "Un.", "Quant.", "Unitário", "Total"};
    const QStringList fields{"codigo", "descricao", "unidade", "quantidade", "unitario", "total"};
    pageframe::Frame frame;
    frame.layoutName = QStringLiteral("bench");
    frame.title = QStringLiteral("Relação de produtos vendidos");
    for (int c = 0; c < 6; ++c)
        frame.columns.push_back({QString::fromUtf8(titles[c]), cols[c][0], cols[c][1]});
    Layout l = pageframe::build(frame, company, data);
    for (int c = 0; c < 6; ++c)
        l.detail.dataText(fields[c], {cols[c][0] + 0.5, 0.3, cols[c][1] - 1, 3.5}, small,
                          c >= 3 ? Align::Right : Align::Left);
    l.detail.height = 4;
    Band s;
    s.height = 10;
    s.label({120, 2, 0, 5}, QStringLiteral("Total:"), bold10);
    s.runtimeLabel(QStringLiteral("total"), {150, 2, 40, 5}, QStringLiteral("1.234.567,89"), bold10,
                   Align::Right);
    l.summary = s;
    l.setCaption(QStringLiteral("periodo"), QStringLiteral("Do período de 01/01/2024 a 31/12/2024"));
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
    auto company = sistema();
    const report::Layout l = layout(data.get(), *company);
    const Stopwatch whole;
    report::PageStream stream(l, QDateTime::currentDateTime());
    const int pageCount = stream.pageCount();
    const double counted = whole.processor();
    if (!report::writePdf(stream, target)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", qPrintable(target));
        return 1;
    }
    const double pages = pageCount;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%d rows, %d pages: count %.3f s of processor, layout and PDF %.3f s of processor "
                "(%.0f pages/s), %.3f s elapsed (%.0f pages/s), peak %ld KB\n",
                count, pageCount, counted, whole.processor(), pages / whole.processor(), whole.elapsed(),
                pages / whole.elapsed(), usage.ru_maxrss);
    return 0;
}
