#pragma once
// The totals panel of the product sales windows (analytic and synthetic): fifteen disabled edits in the
// rows "Venda nominal" (navy), "Devoluções" (red) and "Totais" (green), under the columns "Total Bruto
// R$", "Descontos R$", "Líquido R$", "Custo R$" and "Lucro R$".

#include "vendaprod.h"

#include "app/kit/totals.h"

class QGroupBox;
class QLineEdit;
class QWidget;

class PainelVendas {
public:
    explicit PainelVendas(QWidget *parent);

    QGroupBox *painel;
    QLineEdit *edttotal, *edtdesconto, *edtliquido, *edtcusto, *edtlucro;
    QLineEdit *edttotal_dev, *edtdesconto_dev, *edtliquido_dev, *edtcusto_dev, *edtlucro_dev;
    QLineEdit *edttotal_liq, *edtdesconto_liq, *edtliquido_liq, *edtcusto_liq, *edtlucro_liq;

    // Each edit with the total it shows, row by row (the batch mode's order in totais.csv).
    std::vector<BoundTotals<vendaprod::Totais>::Binding> ligacoes() const;

private:
    struct Linha {
        QLineEdit *PainelVendas::*edits[5];
        vendaprod::Linha vendaprod::Totais::*totais;
    };
    static const Linha linhas[3];
};
