/*
 * Builds the fifteen totals edits from two tables and binds each one to a figure of
 * vendaprod::Totais. linhas gives a row's edit members and its Totais line, and colunas gives a
 * column's field of that line. The constructor and ligacoes walk the same rows and columns, so an
 * edit's place in the grid, its object name and its bound figure agree.
 */
#include "ufrmpainelvendas.h"

#include "app/conventions/controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace {

using Texto = QString vendaprod::Linha::*;
// In panel column order: gross, discounts, net, cost, profit, matching titulos and nomes.
const Texto colunas[] = {&vendaprod::Linha::bruto, &vendaprod::Linha::descontos, &vendaprod::Linha::liquido,
                         &vendaprod::Linha::custo, &vendaprod::Linha::lucro};

} // namespace

// Rows in the order of rotulos: nominal, returns, balance.
const PainelVendas::Linha PainelVendas::linhas[3] = {
    {{&PainelVendas::edttotal, &PainelVendas::edtdesconto, &PainelVendas::edtliquido, &PainelVendas::edtcusto,
      &PainelVendas::edtlucro},
     &vendaprod::Totais::nominal},
    {{&PainelVendas::edttotal_dev, &PainelVendas::edtdesconto_dev, &PainelVendas::edtliquido_dev,
      &PainelVendas::edtcusto_dev, &PainelVendas::edtlucro_dev},
     &vendaprod::Totais::devolucoes},
    {{&PainelVendas::edttotal_liq, &PainelVendas::edtdesconto_liq, &PainelVendas::edtliquido_liq,
      &PainelVendas::edtcusto_liq, &PainelVendas::edtlucro_liq},
     &vendaprod::Totais::saldo},
};

PainelVendas::PainelVendas(QWidget *parent) : painel(new QGroupBox(parent)) {
    painel->setObjectName(QStringLiteral("painel"));
    auto *grade = new QGridLayout(painel);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setVerticalSpacing(3);
    const char *titulos[] = {"Total Bruto R$", "Descontos R$", "Líquido R$", "Custo R$", "Lucro R$"};
    for (int c = 0; c < 5; ++c)
        grade->addWidget(new QLabel(QString::fromUtf8(titulos[c]), painel), 0, c + 1, Qt::AlignCenter);
    const std::tuple<const char *, QColor, const char *> rotulos[] = {
        {"Venda nominal", QColor(0x00, 0x00, 0x80), ""},
        {"Devoluções", QColor(Qt::red), "_dev"},
        {"Totais", QColor(0x00, 0x80, 0x00), "_liq"}};
    const char *nomes[] = {"edttotal", "edtdesconto", "edtliquido", "edtcusto", "edtlucro"};
    for (int l = 0; l < 3; ++l) {
        const auto &[legenda, cor, sufixo] = rotulos[l];
        auto *rotulo = new QLabel(QString::fromUtf8(legenda), painel);
        QFont negrito = rotulo->font();
        negrito.setBold(true);
        rotulo->setFont(negrito);
        rotulo->setStyleSheet(QStringLiteral("color: %1").arg(cor.name()));
        grade->addWidget(rotulo, l + 1, 0);
        for (int c = 0; c < 5; ++c) {
            // Example: row 1, column 1 gives "edtdesconto" plus "_dev", that is "edtdesconto_dev";
            // the first row's empty suffix leaves the bare names.
            const QByteArray nome = QByteArray(nomes[c]) + sufixo;
            QLineEdit *e = conventions::totalEdit(nome.constData(), painel, 110);
            // Stores the edit in the member the table names, so the public pointers are set here
            // and by no other shown code.
            this->*(linhas[l].edits[c]) = e;
            grade->addWidget(e, l + 1, c + 1);
        }
    }
}

std::vector<BoundTotals<vendaprod::Totais>::Binding> PainelVendas::ligacoes() const {
    std::vector<BoundTotals<vendaprod::Totais>::Binding> r;
    for (const Linha &l : linhas)
        for (int c = 0; c < 5; ++c)
            r.push_back({this->*(l.edits[c]),
                         [linha = l.totais, coluna = colunas[c]](vendaprod::Totais &t) -> QString & {
                             // Parses as (t.*linha).*coluna. For row 1, column 1, the edit
                             // edtdesconto_dev reads and writes t.devolucoes.descontos.
                             return t.*linha.*coluna;
                         }});
    return r;
}
