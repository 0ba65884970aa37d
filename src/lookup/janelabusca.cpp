/*
 * Lays out a search dialog from top to bottom: the heading comes from the constructor, then each
 * grid or label in call order. The bottom row is held apart until fim adds it last, so it stays
 * below everything else whatever order the grids and buttons are made in. fim also installs the
 * focus colours on the dialog, so it is called once the controls exist.
 */
#include "janelabusca.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/focuscolours.h"
#include "engine/grid/datagrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

JanelaBusca::JanelaBusca(QDialog *dialogo, const QString &titulo)
    : dialogo_(dialogo), corpo_(new QVBoxLayout(dialogo)), rodape_(new QHBoxLayout) {
    corpo_->addWidget(conventions::heading(titulo, dialogo));
}

DataGrid *JanelaBusca::grade(const QString &nome, dataset::DataSet &ds, std::vector<GridColumn> colunas) {
    auto *g = new DataGrid(dialogo_);
    g->setObjectName(nome);
    g->setColumns(std::move(colunas));
    g->setDataSet(&ds);
    // With stretch 1 the grids share whatever height the heading, labels and bottom row leave.
    corpo_->addWidget(g, 1);
    return g;
}

void JanelaBusca::rotulo(const QString &texto) {
    auto *l = new QLabel(texto, dialogo_);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    corpo_->addWidget(l);
}

QLineEdit *JanelaBusca::procura() {
    auto *l = new QLabel(QStringLiteral("Procurar por"), dialogo_);
    auto *e = new QLineEdit(dialogo_);
    e->setObjectName(QStringLiteral("edtbusca"));
    e->setEnabled(false);
    conventions::legibleWhenDisabled(e);
    e->setMinimumWidth(180);
    l->setBuddy(e);
    // This tells fim not to push the buttons right, since the edit's stretch already fills the
    // row.
    comProcura_ = true;
    rodape_->addWidget(l);
    rodape_->addWidget(e, 1);
    return e;
}

void JanelaBusca::rodape(QWidget *w) {
    rodape_->addWidget(w);
}

QPushButton *JanelaBusca::botao(const QString &nome, const QString &texto) {
    auto *b = new QPushButton(texto, dialogo_);
    b->setObjectName(nome);
    // The grid keeps Enter: no button is the dialog's default.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    rodape_->addWidget(b);
    return b;
}

void JanelaBusca::fim() {
    // Without a search text the buttons keep their size, on the right.
    if (!comProcura_)
        rodape_->insertStretch(0, 1);
    corpo_->addLayout(rodape_);
    conventions::installFocusColours(dialogo_);
}
