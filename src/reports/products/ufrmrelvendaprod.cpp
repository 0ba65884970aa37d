#include "ufrmrelvendaprod.h"

#include "listavendaprod.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/dateedit.h"
#include "app/kit/deletedrows.h"
#include "data/udm.h"
#include "engine/dataset/quietwalk.h"
#include "engine/grid/datagrid.h"
#include "output/exportagrid.h"
#include "output/imprime.h"

#include <QGroupBox>
#include <QHBoxLayout>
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

GridColumn coluna(const char *campo, const char *titulo, int largura) {
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), largura};
}

} // namespace

Tfrmrelvendaprod::Tfrmrelvendaprod(QWidget *parent) : ReportWindow(parent), totais(this), vendas_(*dm) {
    conventions::fixedDialog(this, "frmrelvendaprod",
                             QStringLiteral("Relatório Analítico de Venda de Produtos"), {994, 662}, false);
    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Relação de produtos vendidos"), this));
    btaplicar = applyButton();
    page->addLayout(periodRow(btaplicar));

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
    page->addWidget(totais.painel);

    btlista = conventions::toolButton("btlista", QStringLiteral("F5 - Listagem"), this, true);
    connect(btlista, &QToolButton::clicked, this, [this] { print(); });
    btcsv = exportButton("btcsv", QStringLiteral("Exportar CSV (Excel)"), DBGridvendas, true);
    btvolta = backButton("btvolta");
    buttonRow(page, {btlista, btcsv}, {btvolta});

    tabOrder({edtdti, edtdtf, DBGridvendas, btaplicar, btvolta});
    installFilters(teclas, {}, {}, DBGridvendas);
    totaisLigados_ = bindTotals<vendaprod::Totais>(totais.ligacoes());
    declareListing(QStringLiteral("Tqrlistaprodvenda"), [this] {
        reabreSistema();
        return vendaprod::listagem(*dm, filtro(), totaisLigados_.shown());
    });
}

vendaprod::Filtro Tfrmrelvendaprod::filtro() const {
    return {edtdti->text(), edtdtf->text()};
}

void Tfrmrelvendaprod::aplica() {
    // As leaving the dates does: untouched edits (the batch mode without a period) cover the current month.
    conventions::repairPeriod(edtdti, edtdtf);
    dataset::Query &q = dm->qrlistavenda();
    // The grid is told once, when the rows are all there.
    {
        const dataset::QuietWalk quiet(q);
        totaisLigados_.show(vendas_.aplica(filtro()));
        q.first();
    }
    DBGridvendas->setFocus(Qt::OtherFocusReason);
}

void Tfrmrelvendaprod::closing() {
    DBGridvendas->setDataSet(nullptr);
    dm->qrlistavenda().close();
}
