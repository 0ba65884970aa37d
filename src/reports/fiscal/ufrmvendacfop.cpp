/*
 * Builds the sales window by CFOP and tax code: the period row with Apply, a progress bar, the
 * tblmovfiscalnf grid, and export, total and back. Apply passes the edits' texts and progresso()
 * to vendas_.aplica, writes back the dates it returns, shows the total, and moves the focus to the
 * grid only when rows came back.
 */
#include "ufrmvendacfop.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "data/udm.h"
#include "engine/grid/datagrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Teclas = conventions::FilterKeys;
// Enter and Down to the next control, Up to the previous, Esc closes (in the start date; the end date
// has no Enter or Esc of its own).
const Teclas teclasCfop{Teclas::Esc::Close, Teclas::Esc::None, Teclas::EnterInEnd::None,
                        conventions::Arrows::Normal, Teclas::Enter | Teclas::EscKey};

} // namespace

Tfrmvendacfop::Tfrmvendacfop(QWidget *parent) : ReportWindow(parent), vendas_(*dm) {
    conventions::fixedDialog(this, "frmvendacfop", QStringLiteral("Relação de venda por CFOP "), {957, 572},
                             false);
    auto *page = new QVBoxLayout(this);
    page->addWidget(conventions::banner(QStringLiteral("Vendas por CFOP x CST/CSOSN"), this));

    btaplicar = applyButton();
    page->addLayout(periodRow(btaplicar));
    barra = progressBar();
    // The progress bar sits between the period row and the grid.
    page->addWidget(barra);

    DBGridvendas = resultGrid("DBGridvendas",
                              {{QStringLiteral("cfop"), QStringLiteral("CFOP"), 50},
                               {QStringLiteral("cst_csosn"), QStringLiteral("CST/CSOSN"), 70},
                               {QStringLiteral("qtde"), QStringLiteral("Qtde."), 100},
                               {QStringLiteral("valor"), QStringLiteral("Valor R$"), 100},
                               {QStringLiteral("codigo"), QStringLiteral("Código"), 60},
                               {QStringLiteral("ref"), QStringLiteral("Referência"), 80},
                               {QStringLiteral("barra"), QStringLiteral("Cod.Barras"), 95},
                               {QStringLiteral("descricao"), QStringLiteral("Descrição do Produto"), 325},
                               {QStringLiteral("un"), QStringLiteral("UN"), 35}},
                              &dm->tblmovfiscalnf(), GridKeys{});
    page->addWidget(DBGridvendas, 1);

    SpeedButton1 = exportButton("SpeedButton1", QStringLiteral("Exportar CSV (Excel)"), DBGridvendas, true);
    edttotal = conventions::totalEdit("edttotal", this, 130);
    btvoltar = backButton("btvoltar");
    auto *bottom = new QHBoxLayout;
    page->addLayout(bottom);
    bottom->addWidget(SpeedButton1);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total R$"), this));
    bottom->addWidget(edttotal);
    bottom->addSpacing(20);
    bottom->addWidget(btvoltar);

    // The export button and the total edit are left out of the tab order.
    tabOrder({edtdti, edtdtf, btaplicar, DBGridvendas, btvoltar});
    installFilters(teclasCfop);
    // Only the total is bound; the returned dates are written into the edits by hand in aplica.
    totais_ = bindTotals<vendacfop::Totais>({{edttotal, &vendacfop::Totais::total}});
}

void Tfrmvendacfop::aplica() {
    // The dates are repaired first, so Apply on untouched empty edits covers the current month.
    const vendacfop::Totais totais = vendas_.aplica({edtdti->text(), edtdtf->text()}, progresso());
    // The edits take the dates that aplica actually used, so the period shown matches the list.
    edtdti->setText(totais.dti);
    edtdtf->setText(totais.dtf);
    totais_.show(totais);
    // After a list, the keyboard is in it, as in the other windows.
    if (!dm->tblmovfiscalnf().isEmpty())
        DBGridvendas->setFocus(Qt::OtherFocusReason);
}
