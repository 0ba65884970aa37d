#include "listacomissao.h"

#include "output/pageframe.h"

#include "base/ufuncoes.h"
#include "data/udm.h"

namespace comissao {

namespace {

using report::Align;

const report::FontSpec negrito10 = pageframe::arial(10, true);

// A column: its title box and the field printed under it.
struct Coluna {
    const char *titulo;
    const char *campo;
    double esquerda, largura;
    double pontos;
    Align alinhamento;
};

// clang-format off
const Coluna colunasVendedores[] = {
    {"Código",           "codigo",               0.0,   14.0, 8, Align::Center},
    {"Nome do Vendedor", "nome",                 14.0,  58.0, 8, Align::Left},
    {"Venda R$",         "vl_bruto",             72.0,  20.0, 7, Align::Right},
    {"Desc. R$",         "vl_desconto",          92.0,  19.0, 7, Align::Right},
    {"Dev. R$",          "devolucoes",           111.0, 19.0, 7, Align::Right},
    {"Dev. %",           "percentual_devolucao", 130.0, 20.0, 7, Align::Right},
    {"Vd.Liqu. R$",      "vendas",               150.0, 20.0, 7, Align::Right},
    {"Comissão R$",      "comissao",             170.0, 20.0, 7, Align::Right},
};

// The commission printed is the one the products grid shows (valor_comissao_venda): the net commission
// of the table is never filled.
const Coluna colunasProdutos[] = {
    {"Referência",      "ref",                  0.0,   20.0, 7, Align::Left},
    {"Descrição",       "descricao",            20.0,  60.0, 7, Align::Left},
    {"UN",              "un",                   80.0,  7.0,  7, Align::Center},
    {"Marca / Fábrica", "marca",                87.0,  25.0, 7, Align::Left},
    {"Qtde",            "qtde_venda",           112.0, 19.0, 7, Align::Right},
    {"Devoluções",      "qtde_devolucao",       131.0, 19.0, 7, Align::Right},
    {"Valor R$",        "valor_venda",          150.0, 20.0, 7, Align::Right},
    {"Comissão R$",     "valor_comissao_venda", 170.0, 20.0, 7, Align::Right},
};

// "Vendas R$", "Devoluções R$" and "Comissão R$" in one line under the rows.
const std::pair<const char *, const char *> totais[] = {
    {"Vendas R$", "vendas"}, {"Devoluções R$", "devolucao"}, {"Comissão R$", "comissao"}};
// clang-format on

template <size_t N>
report::Layout lista(Tdm &dm, const QString &layout, const QString &titulo, const Coluna (&colunas)[N],
                     dataset::DataSet &linhas, double larguraPeriodo) {
    pageframe::Frame frame;
    frame.layoutName = layout;
    frame.title = titulo;
    frame.periodWidth = larguraPeriodo;
    for (const Coluna &c : colunas)
        frame.columns.push_back({QString::fromUtf8(c.titulo), c.esquerda, c.largura});
    report::Layout l = pageframe::build(frame, *dm.shopTable(QStringLiteral("tblsistema")), &linhas);
    l.detail.height = 4.2;
    for (const Coluna &c : colunas)
        pageframe::columnValue(l.detail, c.campo, c.esquerda, c.largura, pageframe::arial(c.pontos),
                               c.alinhamento, c.alinhamento == Align::Center ? 0.0 : 0.8);

    report::Band resumo;
    resumo.height = 7.4;
    resumo.frame({0, 0, l.page.bandWidth(), 0}); // the rule along its top edge
    double esquerda = 0;
    for (const auto &[legenda, rotulo] : totais) {
        resumo.label({esquerda, 1.5, 30.0, 4.4}, QString::fromUtf8(legenda), negrito10, Align::Right);
        resumo.runtimeLabel(QString::fromLatin1(rotulo), {esquerda + 31.0, 1.5, 30.0, 4.4},
                            QStringLiteral("0,00"), negrito10, Align::Right);
        esquerda += 63.0;
    }
    l.summary = std::move(resumo);
    return l;
}

} // namespace

report::Layout listagemVendedores(Tdm &dm, const Totais &t) {
    report::Layout l =
        lista(dm, QStringLiteral("Tqrresumocomissaovendedor"),
              QStringLiteral("Resumo de comissão por vendedor"), colunasVendedores, dm.tblcomissao(), 116.4);
    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do período de ") + t.dti + QStringLiteral(" a ") + t.dtf);
    l.setCaption(QStringLiteral("vendas"), t.venda);
    l.setCaption(QStringLiteral("devolucao"), t.devolucao);
    l.setCaption(QStringLiteral("comissao"), t.comissao);
    return l;
}

report::Layout listagemProdutos(Tdm &dm, const QString &dti, const QString &dtf) {
    report::Layout l =
        lista(dm, QStringLiteral("Tqrresumocomissao"), QStringLiteral("Resumo de vendas por vendedor"),
              colunasProdutos, dm.tblmovcomiss(), 75.7);
    // The seller beside the period, in the title block.
    l.pageHeader->label({80.0, 40.7, 19.0, 4.4}, QStringLiteral("Vendedor:"), negrito10);
    l.pageHeader->runtimeLabel(QStringLiteral("codigo"), {100.0, 40.7, 11.0, 4.4}, QString(),
                               pageframe::arial(10));
    l.pageHeader->runtimeLabel(QStringLiteral("nome"), {111.5, 40.7, 78.0, 4.4}, QString(),
                               pageframe::arial(10));
    l.setCaption(QStringLiteral("periodo"),
                 QStringLiteral("Do periodo de ") + dti + QStringLiteral(" a ") + dtf);

    // The figures of the seller on which comissao stands (none when it is empty).
    dataset::Table &vendedor = dm.tblcomissao();
    const bool algum = vendedor.isActive() && !vendedor.isEmpty();
    auto texto = [&](const char *campo, const QString &semVendedor) {
        return algum ? vendedor.fieldByName(QString::fromLatin1(campo)).displayText() : semVendedor;
    };
    l.setCaption(QStringLiteral("codigo"), texto("codigo", QString()));
    l.setCaption(QStringLiteral("nome"), texto("nome", QString()));
    l.setCaption(QStringLiteral("vendas"), texto("vendas", formata2(0)));
    l.setCaption(QStringLiteral("devolucao"), texto("devolucoes", formata2(0)));
    l.setCaption(QStringLiteral("comissao"), texto("comissao", formata2(0)));
    return l;
}

} // namespace comissao
