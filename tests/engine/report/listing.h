/*
 * Builds a three-column item table and a report layout over it for the pagination tests. rows()
 * fills an opened in-memory table with zero-padded codes, descriptions and values shown through a
 * Brazilian Portuguese locale. layout() places a page header, a first-page title, one detail band
 * per record and a summary at fixed millimetre positions. It leaves runtime labels "periodo" and
 * "total" and a picture slot "logo" for callers to fill before paginating. The height constants
 * let the tests predict where each row falls.
 */
#pragma once
// A listing built in code like the shop's: a page header with the company, the page number and
// the period, a title band on the first page, one detail row per record, a summary with a total.

#include "engine/dataset/query.h"
#include "engine/report/layout.h"

#include <memory>

namespace listing {

// Heights in mm: the test reads the layout back through these.
constexpr double HeaderHeight = 52.4;
// Only the first page carries the title band, so it holds fewer rows than the pages after it.
constexpr double TitleHeight = 8;
constexpr double RowHeight = 5;
constexpr double SummaryHeight = 20;

inline QString code(int k) {
    // Pads to five digits with zeros: code(7) is "00007" and code(1000) is "01000".
    return QStringLiteral("%1").arg(k, 5, 10, QLatin1Char('0'));
}

// Rows numbered from 1: codigo "00001", descricao "Produto nº 1", valor k * 1,5 shown as money.
inline std::unique_ptr<dataset::MemTable> rows(int count) {
    using sql::ColumnType;
    auto t = std::make_unique<dataset::MemTable>(
        QStringLiteral("itens"),
        std::vector<dataset::FieldSpec>{{QStringLiteral("codigo"), ColumnType::Text, 5},
                                        {QStringLiteral("descricao"), ColumnType::Text, 40},
                                        {QStringLiteral("valor"), ColumnType::Float, 0}});
    t->setDisplayRule(QStringLiteral("valor"), [](const dataset::Field &f) {
        // The locale gives '.' thousands and ',' decimals with two places, so record 1000, 1000 *
        // 1.5 = 1500, shows as "1.500,00".
        return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f.asFloat(), 'f', 2);
    });
    t->open();
    for (int k = 1; k <= count; ++k) {
        t->append();
        t->fieldByName(QStringLiteral("codigo")).setString(code(k));
        t->fieldByName(QStringLiteral("descricao")).setString(QStringLiteral("Produto nº %1").arg(k));
        t->fieldByName(QStringLiteral("valor")).setFloat(k * 1.5);
        t->post();
    }
    t->first();
    return t;
}

inline report::Layout layout(dataset::DataSet *data,
                             report::Orientation orientation = report::Orientation::Portrait) {
    using namespace report;
    const FontSpec bold8{QStringLiteral("Arial"), 8, true}, plain8{QStringLiteral("Arial"), 8, false};
    const FontSpec title{QStringLiteral("Arial"), 15, true}, bold10{QStringLiteral("Arial"), 10, true};
    Layout l;
    l.name = QStringLiteral("Tqrlistagem");
    l.caption = QStringLiteral("Relação de testes");
    l.page.orientation = orientation;
    // Frames span the whole band width, so they widen in landscape, while labels keep the fixed
    // positions given here.
    const double width = l.page.bandWidth();

    Band header;
    header.height = HeaderHeight;
    header.frame({0, 0.3, width, 33.3});
    header.label({44.2, 0.8, 120.1, 6}, QStringLiteral("Loja Exemplo"), title, Align::Center);
    header.label({167.0, 0.8, 0, 4}, QStringLiteral("Página:"), bold8);
    // The engine fills this box with each page's own number.
    header.pageNumber({178.3, 0.8, 10, 4}, plain8);
    header.frame({0, 33.9, width, 12.7});
    header.label({1.9, 34.7, 113.5, 5}, QStringLiteral("Relação de Produtos"),
                 {QStringLiteral("Arial"), 12, true});
    header.label({117.2, 34.7, 0, 5}, QStringLiteral("Data:"), bold10);
    header.date({128.3, 34.7, 30, 5});
    // The name lets setCaption replace the text; until it does, "Periodo" is printed.
    header.runtimeLabel(QStringLiteral("periodo"), {1.9, 40.7, 116.4, 5}, QStringLiteral("Periodo"), bold10);
    // Column headings sit at the same lefts as the detail texts below: 0, 20 and 140 mm.
    for (auto [left, w, text] :
         {std::tuple{0.0, 20.0, "Código"}, {20.0, 120.0, "Descrição"}, {140.0, 50.0, "Valor"}}) {
        header.frame({left, 46.8, w, 4.8});
        header.label({left, 47.2, w, 4}, QString::fromUtf8(text), {QStringLiteral("Arial"), 7, false},
                     Align::Center);
    }
    // The box stays empty until setPicture gives an image for "logo".
    header.picture(QStringLiteral("logo"), {1.9, 1.1, 39.2, 31.2});
    l.pageHeader = header;

    Band first;
    first.height = TitleHeight;
    first.label({0, 1, 190, 5}, QStringLiteral("Primeira página"), bold10);
    l.title = first;

    l.detail.height = RowHeight;
    // The detail band repeats once per record of this data set.
    l.detail.data = data;
    l.detail.dataText(QStringLiteral("codigo"), {1, 0.5, 18, 4});
    l.detail.dataText(QStringLiteral("descricao"), {21, 0.5, 118, 4});
    // The value is right-aligned and prints the text from the display rule.
    l.detail.dataText(QStringLiteral("valor"), {141, 0.5, 48, 4}, {}, Align::Right);

    Band summary;
    summary.height = SummaryHeight;
    summary.label({100, 2, 0, 5}, QStringLiteral("Total:"), bold10);
    // Empty until setCaption("total") fills it.
    summary.runtimeLabel(QStringLiteral("total"), {141, 2, 48, 5}, QString(), bold10, Align::Right);
    l.summary = summary;
    return l;
}

} // namespace listing
