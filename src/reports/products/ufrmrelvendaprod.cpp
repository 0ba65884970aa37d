/*
 * Builds the analytic product sales window: a period row with Apply, a hidden product code and a
 * product line, the item grid on qrlistavenda, the totals panel, and the listing and export
 * buttons. Apply repairs the period and lets vendas_ fill the query and compute the totals under a
 * quiet walk. It shows those totals through the panel bindings, then shows or hides the product
 * line depending on whether a product name came back. The listing reads the current edits, the
 * totals as shown and that product name. Closing detaches the grid before the query closes.
 */
#include "ufrmrelvendaprod.h"

#include "listavendaprod.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/conventions/digitsonly.h"
#include "app/kit/deletedrows.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous; Esc to the grid; Enter in the end date runs
// Apply. The start date keeps Enter, Esc and the double quote from the edit.
const Teclas teclas{Teclas::Esc::FocusGrid, Teclas::Esc::FocusGrid, Teclas::EnterInEnd::RunReport,
                    conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey | Teclas::DoubleQuote};

// Field names are ASCII while captions carry accents such as "Referência", hence the two
// decodings.
GridColumn coluna(const char *campo, const char *titulo, int largura) {
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
}

} // namespace

// totais builds its panel with this window as parent and vendas_ works on the data module, both
// before the body runs.
Tfrmrelvendaprod::Tfrmrelvendaprod(QWidget *parent) : ReportWindow(parent), totais(this), vendas_(*dm) {
    conventions::fixedDialog(this, "frmrelvendaprod",
                             QStringLiteral("Relatório Analítico de Venda de Produtos"), {994, 662}, false);
    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Relação de produtos vendidos"), this));
    btaplicar = applyButton();
    page->addLayout(periodRow(btaplicar));
    // The product line sits under the period and stays hidden until an Apply limited to one
    // product.
    page->addWidget(montaLinhaDoProduto());

    // Twenty-seven columns over qrlistavenda. F2 exports the grid directly, and F5 prints through
    // the listing declared below.
    DBGridvendas = resultGrid("DBGridvendas",
                              {coluna("numero", "Nr.Venda", 60),
                               coluna("data_venda", "Data", 72),
                               coluna("hora_venda", "Hora", 60),
                               coluna("ref", "Referência", 90),
                               coluna("descricao", "Descrição", 325),
                               coluna("un", "UN", 30),
                               coluna("qtde", "Qtde.", 80),
                               coluna("valor_liquido_unitario", "Vl.líq.Unit. R$", 95),
                               coluna("valor_liquido_total", "Tot.Líquido", 90),
                               coluna("custo", "Custo R$", 80),
                               coluna("valor", "Valor R$", 80),
                               coluna("desconto", "Desconto %", 80),
                               coluna("venda", "Preço R$", 80),
                               coluna("atendente", "Atendente", 60),
                               coluna("vendedor", "Vendedor", 60),
                               coluna("nome_vendedor", "Nome do Vendedor", 160),
                               coluna("codigo_cliente", "Cliente", 60),
                               coluna("nome_cliente", "Nome do Cliente", 240),
                               coluna("codigo", "Cód.Produto", 75),
                               coluna("classe", "Marca / Fábrica", 135),
                               coluna("codigo_grupo", "Cod.Grupo", 65),
                               coluna("linha", "Linha / Grupo", 155),
                               coluna("qtde_devolvida", "Devolução", 80),
                               coluna("saldo_venda", "Qtde.Venda", 80),
                               coluna("qtde_estoque", "Estoque", 80),
                               coluna("total_custo", "Tot.Custo R$", 90),
                               coluna("lucro", "Lucro R$", 90)},
                              &dm->qrlistavenda(),
                              GridKeys{{Qt::Key_Escape, [this] { close(); }},
                                       {Qt::Key_F2, [this] { exportagrid(*DBGridvendas); }},
                                       {Qt::Key_F5, [this] { print(); }}});
    redWhenDeleted(*DBGridvendas);
    page->addWidget(DBGridvendas, 1);
    // The panel was built by totais in its constructor; it is only placed here.
    page->addWidget(totais.painel);

    btlista = conventions::toolButton("btlista", QStringLiteral("F5 - Listagem"), this, true);
    connect(btlista, &QToolButton::clicked, this, [this] { print(); });
    btcsv = exportButton("btcsv", QStringLiteral("Exportar CSV (Excel)"), DBGridvendas, true);
    btvolta = backButton("btvolta");
    buttonRow(page, {btlista, btcsv}, {btvolta});

    // Tab runs start date, end date, grid, Apply, back; teclas makes Enter in the end date run
    // Apply.
    tabOrder({edtdti, edtdtf, DBGridvendas, btaplicar, btvolta});
    installFilters(teclas, {}, {}, DBGridvendas);
    // totaisLigados_ keeps the edit and figure pairs; aplica shows through it and the listing
    // reads its shown figures.
    totaisLigados_ = bindTotals<vendaprod::Totais>(totais.ligacoes());
    // Built on each print. The filter is read from the edits at that moment and goes with the
    // panel's figures and the name of the product the last Apply was limited to, which is empty
    // when there was none.
    declareListing(QStringLiteral("Tqrlistaprodvenda"), [this] {
        reabreSistema();
        return vendaprod::listagem(*dm, filtro(), totaisLigados_.shown(), vendas_.produto().nome);
    });
}

namespace {

// Why the panel, built as this report always built it, may differ from the product's line, which sums
// the product as the synthetic sales and the ABC curve do.
const QString porQueDifere = QStringLiteral(
    "Qtde., Venda, Líquido, Custo e Lucro do produto são somados como no Resumo sintético (C) e na "
    "Curva ABC: só os itens cuja quantidade que fica (vendida − devolvida, 2 casas) é maior que zero; "
    "Qtde., Venda e Custo pela quantidade que fica, arredondados item a item; Líquido e Descontos pela "
    "linha inteira.\n"
    "O quadro de totais abaixo segue o relatório analítico e pode diferir dessa linha:\n"
    "• Líquido e Lucro (Totais): descontam a parte devolvida de cada item; no sintético, um item "
    "devolvido em parte entra com o líquido da linha inteira.\n"
    "• Bruto, Custo e Lucro: somam preço e custo × quantidade exibida (2 casas) e arredondam só o total; "
    "o sintético arredonda item a item sobre a quantidade que fica.\n"
    "• Itens devolvidos por inteiro entram em Venda nominal e em Devoluções (e se anulam em Totais); o "
    "sintético não os conta.\n"
    "• Na Curva ABC, o Lucro da Venda é Venda − Custo (sem os descontos); aqui, como no sintético, o "
    "Lucro é Líquido − Custo.");

} // namespace

QFrame *Tfrmrelvendaprod::montaLinhaDoProduto() {
    pnproduto = new QFrame(this);
    pnproduto->setObjectName(QStringLiteral("pnproduto"));
    auto *linha = new QHBoxLayout(pnproduto);
    linha->setContentsMargins(0, 0, 0, 0);
    edtproduto = conventions::lineEdit("edtproduto", pnproduto, 70);
    // Up to nine digits; the edit is hidden, yet filtro() still reads its text as the product
    // limit.
    edtproduto->setMaxLength(9);
    conventions::installDigitsOnly(edtproduto);
    edtproduto->hide();
    lbproduto = new QLabel(pnproduto);
    lbproduto->setObjectName(QStringLiteral("lbproduto"));
    QFont negrito = lbproduto->font();
    negrito.setBold(true);
    lbproduto->setFont(negrito);
    lbproduto->setStyleSheet(QStringLiteral("color: #000080"));
    linha->addWidget(lbproduto, 1);
    // Each figure gets a caption and a total edit, named as in nomes, at width 100.
    const std::pair<const char *, QLineEdit **> figuras[] = {{"Qtde.", &edtqtde_produto},
                                                             {"Venda R$", &edtvenda_produto},
                                                             {"Líquido R$", &edtliquido_produto},
                                                             {"Custo R$", &edtcusto_produto},
                                                             {"Lucro R$", &edtlucro_produto}};
    const char *nomes[] = {"edtqtde_produto", "edtvenda_produto", "edtliquido_produto", "edtcusto_produto",
                           "edtlucro_produto"};
    for (int i = 0; i < 5; ++i) {
        linha->addWidget(new QLabel(QString::fromUtf8(figuras[i].first), pnproduto));
        *figuras[i].second = conventions::totalEdit(nomes[i], pnproduto, 100);
        linha->addWidget(*figuras[i].second);
    }
    // The tooltip explains why this line and the panel may differ; mostraProduto also puts it on
    // the panel while the line shows.
    pnproduto->setToolTip(porQueDifere);
    pnproduto->hide();
    return pnproduto;
}

void Tfrmrelvendaprod::mostraProduto(const vendaprod::Produto &p) {
    // A non-empty name marks an Apply limited to a product. When it is empty, the figures are
    // still written, but the line is hidden and the panel loses its tooltip.
    const bool limitado = !p.nome.isEmpty();
    lbproduto->setText(p.nome);
    const std::pair<QLineEdit *, const QString *> figuras[] = {{edtqtde_produto, &p.qtde},
                                                               {edtvenda_produto, &p.venda},
                                                               {edtliquido_produto, &p.liquido},
                                                               {edtcusto_produto, &p.custo},
                                                               {edtlucro_produto, &p.lucro}};
    for (const auto &[edit, texto] : figuras)
        edit->setText(*texto);
    pnproduto->setVisible(limitado);
    // Only under the limit is there a line to set the panel against.
    totais.painel->setToolTip(limitado ? porQueDifere : QString());
}

QList<QLineEdit *> Tfrmrelvendaprod::totalEdits() const {
    QList<QLineEdit *> r = ReportWindow::totalEdits();
    // Adds the product's five edits after the base ones only while a product name is set, the same
    // test that makes the line visible.
    if (!vendas_.produto().nome.isEmpty())
        r << edtqtde_produto << edtvenda_produto << edtliquido_produto << edtcusto_produto
          << edtlucro_produto;
    return r;
}

vendaprod::Filtro Tfrmrelvendaprod::filtro() const {
    return {edtdti->text(), edtdtf->text(), edtproduto->text()};
}

void Tfrmrelvendaprod::aplica() {
    // As leaving the dates does: untouched edits (the batch mode without a period) cover the current month.
    conventions::repairPeriod(edtdti, edtdtf);
    dataset::Query &q = dm->qrlistavenda();
    // The grid is told once, when the rows are all there.
    {
        // The quiet walk holds back the query's notices while vendas_ fills it and the panel shows
        // the totals, and first() puts the cursor on the first row before the grid hears of it.
        const dataset::QuietWalk quiet(q);
        totaisLigados_.show(vendas_.aplica(filtro()));
        q.first();
    }
    // Runs after the scope, so the product line follows the rows just loaded; vendas_.produto()
    // holds what this Apply found.
    mostraProduto(vendas_.produto());
    DBGridvendas->setFocus(Qt::OtherFocusReason);
}

// The grid lets go of qrlistavenda before the query closes, so it does not stay bound to a closed
// dataset.
void Tfrmrelvendaprod::closing() {
    DBGridvendas->setDataSet(nullptr);
    dm->qrlistavenda().close();
}
