/*
 * Opens the analytic sales window limited to one product, applied, and connects a grid's
 * activation to open it modally for the activated row.
 */
#include "ufrmvendasdoproduto.h"

#include "ufrmrelvendaprod.h"

#include "engine/dataset/dataset.h"
#include "engine/grid/datagrid.h"

#include <QLineEdit>

Tfrmrelvendaprod *vendasDoProduto(const QString &dti, const QString &dtf, qint64 codigo, QWidget *parent) {
    auto *w = new Tfrmrelvendaprod(parent);
    w->edtdti->setText(dti);
    w->edtdtf->setText(dtf);
    // The code goes in as edit text, so VendaProd parses and checks it like a typed one.
    w->edtproduto->setText(QString::number(codigo));
    w->apply();
    return w;
}

void ligaVendasDoProduto(DataGrid *grade, PeriodoDasLinhas periodo) {
    QObject::connect(grade, &DataGrid::activated, grade, [grade, periodo = std::move(periodo)] {
        dataset::DataSet *linhas = grade->dataSet();
        const auto [dti, dtf] = periodo();
        // An inactive set, no current row, or an empty start date (no Apply yet) stops here.
        if (!linhas || !linhas->isActive() || linhas->recNo() < 0 || dti.isEmpty())
            return;
        const qint64 codigo = linhas->fieldByName(QStringLiteral("codigo")).asInteger();
        vendasDoProduto(dti, dtf, codigo, grade->window())->exec();
    });
}
