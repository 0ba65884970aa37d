/*
 * Builds the Tqrlistanf layout for the purchase documents. It fills one pageframe::Listing with
 * the frame's name, title and variant, a detail block of captioned fields, a summary band of the
 * seven totals, and a period text. It then passes the listing to pageframe::build, with tblsistema
 * for the page frame and tblcompra for the rows. The totals are printed as the caller's texts;
 * nothing is summed here.
 */
#include "listanf.h"

#include "output/pageframe.h"

#include "data/udm.h"

namespace compras {

using report::Align;

// The lambdas only shorten the field and total lists; all positions are literal widths and offsets
// within a line, in the same unit as the existing "42 mm" comment.
report::Layout listagem(Tdm &dm, const Filtro &filtro, const Totais &t) {
    pageframe::Listing l;
    l.frame.layoutName = QStringLiteral("Tqrlistanf");
    l.frame.title = QStringLiteral("Listagem de compras");
    l.frame.variant = pageframe::Variant::PurchaseDocuments;
    // Five lines per document, each field after its caption, and a rule under the block.
    l.detail = {
        .height = 21.5, .top = 0.5, .lineHeight = 3.5, .lineStep = 4.0, .points = 8, .ruleBelow = true};
    // Money values stand right-aligned in columns of the same width under each other.
    auto campo = [](int linha, const QString &legenda, double esquerdaLegenda, double larguraLegenda,
                    const char *nome, double esquerda, double largura, Align alinhamento = Align::Left) {
        // Each caption has its own left and width, separate from the value. "nome" passes an empty
        // caption of width 0, so it sits under the caption of "codigo". That caption runs from
        // 55.0 to 88.5, and the code value ends at 98.5, just before the name at 99.0.
        return pageframe::Field{.name = nome,
                                .left = esquerda,
                                .width = largura,
                                .align = alinhamento,
                                .line = linha,
                                .caption = legenda,
                                .captionLeft = esquerdaLegenda,
                                .captionWidth = larguraLegenda};
    };
    // clang-format off
    l.fields = {
        campo(0, QStringLiteral("Nro."),                  0,     7.5,  "documento",       7.5,   21.0),
        campo(0, QStringLiteral("Data"),                  29.5,  7.5,  "data",            37.0,  17.0),
        campo(0, QStringLiteral("Emitente / Fornecedor"), 55.0,  33.5, "codigo",          88.5,  10.0),
        campo(0, QString(),                               0,     0,    "nome",            99.0,  50.0),
        campo(0, QStringLiteral("CNPJ/ CPF.:"),           150.0, 17.0, "cnpj",            167.0, 28.9),
        campo(1, QStringLiteral("Nome Fantasia.:"),       0,     23.0, "fantasia",        23.0,  76.0),
        campo(1, QStringLiteral("Chave.:"),               100.0, 11.0, "chave",           111.0, 84.9),
        campo(2, QStringLiteral("Valor dos produtos R$"), 0,     34.0, "ICMS_VlProd",     34.0,  24.0, Align::Right),
        campo(2, QStringLiteral("Frete R$"),              66.0,  30.0, "ICMS_VlFrete",    96.0,  24.0, Align::Right),
        campo(2, QStringLiteral("Desconto R$"),           128.0, 30.0, "ICMS_VlDesconto", 158.0, 24.0, Align::Right),
        campo(3, QStringLiteral("ICMS ST Valor R$"),      0,     34.0, "ICMS_VST",        34.0,  24.0, Align::Right),
        campo(3, QStringLiteral("Seguro R$"),             66.0,  30.0, "ICMS_VlSeguro",   96.0,  24.0, Align::Right),
        campo(3, QStringLiteral("Despesas R$"),           128.0, 30.0, "ICMS_VlOutros",   158.0, 24.0, Align::Right),
        campo(4, QStringLiteral("IPI R$"),                0,     34.0, "ICMS_VlIPI",      34.0,  24.0, Align::Right),
        campo(4, QStringLiteral("Valor da NF R$"),        66.0,  30.0, "ICMS_VlNF",       96.0,  24.0, Align::Right),
    };
    // The totals in two columns, each caption 42 mm wide and its value just after it.
    auto total = [](const QString &legenda, double esquerda, double topo, const QString &rotulo,
                    const QString &texto) {
        // The value starts 1 past the caption's 42-wide box. A caption at 96.0 gives a value from
        // 139.0 to 167.0.
        return pageframe::Total{legenda, esquerda, 42.0, topo, rotulo, esquerda + 43.0, 28.0, texto};
    };
    // The left column holds three totals and the right column four. Their tops are 5 apart (1.5,
    // 6.5, 11.5, 16.5), so "Total R$" is alone on the fourth row.
    l.summary = {23.0, 0.5, {
        total(QStringLiteral("Valor dos produtos R$"), 0,    1.5,  QStringLiteral("produtos"),  t.produtos),
        total(QStringLiteral("ICMS ST R$"),            0,    6.5,  QStringLiteral("icmsst"),    t.icmsst),
        total(QStringLiteral("IPI R$"),                0,    11.5, QStringLiteral("ipi"),       t.ipi),
        total(QStringLiteral("Frete R$"),              96.0, 1.5,  QStringLiteral("frete"),     t.frete),
        total(QStringLiteral("Seguro R$"),             96.0, 6.5,  QStringLiteral("seguro"),    t.seguro),
        total(QStringLiteral("Descontos R$"),          96.0, 11.5, QStringLiteral("descontos"), t.descontos),
        total(QStringLiteral("Total R$"),              96.0, 16.5, QStringLiteral("total"),     t.total),
    }};
    // clang-format on
    l.periodLabel = QStringLiteral("data");
    // The words "Emitido em:" are appended after the period text and separated from it by four
    // spaces.
    l.period = pageframe::period(pageframe::Wording::Documents, filtro.dti, filtro.dtf) +
               QStringLiteral("    Emitido em:");
    // tblsistema is dereferenced, so it must exist. The rows are read from tblcompra in whatever
    // state the window's last Apply left it.
    return pageframe::build(l, *dm.shopTable(QStringLiteral("tblsistema")),
                            dm.shopTable(QStringLiteral("tblcompra")));
}

} // namespace compras
