/*
 * Shows one receipt in a modal dialog: rows of boxes bound to tblcupom's fields above three grids
 * of tblcupom1, tblcupom2 and tblcupom3. abreReceita builds the dialog, positions tblcupom on the
 * receipt through posicionaReceita and runs it. Each activation reopens the three detail tables so
 * they follow the receipt. Esc released on a grid, the back button and reject all go through
 * btvoltaClick, which saves the item grid's layout before closing; closeEvent then ends the dialog
 * as rejected.
 */
#include "ufrmreceita.h"

#include "app/conventions/banner.h"
#include "app/conventions/controls.h"
#include "app/conventions/focuscolours.h"
#include "app/kit/deletedrows.h"
#include "engine/grid/datagrid.h"
#include "engine/grid/fieldedit.h"
#include "receita.h"

#include "data/udm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// The item grid's column layout file, loaded when the dialog is built and saved by btvoltaClick.
const QString Tfrmreceita::arquivoLayout = QStringLiteral("gridreceitasrealizadasprod.cnf");

namespace {

// A shop table of the global dm, looked up by name.
dataset::Table &tabela(const char *nome) {
    return *dm->shopTable(QString::fromLatin1(nome));
}

struct Caixa {
    const char *campo; // empty: a box bound to no field
    int largura;       // 0: takes the room left
};

// A label over its boxes, side by side: each a FieldEdit of tblcupom named "edt" + its field.
QWidget *grupo(QWidget *pai, const QString &rotulo, std::initializer_list<Caixa> caixas) {
    QList<QWidget *> edits;
    for (const Caixa &c : caixas) {
        auto *e = new FieldEdit(pai);
        const QString campo = QString::fromLatin1(c.campo);
        // A box with no field is named edtnf; the NF number box is the only such box here.
        e->setObjectName(QStringLiteral("edt") + (campo.isEmpty() ? QStringLiteral("nf") : campo));
        e->setField(&tabela("tblcupom"), campo);
        // A width of 0 leaves the box free to grow with its group.
        if (c.largura > 0)
            e->setFixedWidth(c.largura);
        edits << e;
    }
    return conventions::labelled(rotulo, edits, pai);
}

QHBoxLayout *linha(QVBoxLayout *onde) {
    auto *h = new QHBoxLayout;
    h->setSpacing(8);
    onde->addLayout(h);
    return h;
}

// Adds a bold title and, under it, a grid of the named shop table to the given column, the grid
// with stretch 1.
DataGrid *grade(QWidget *pai, QVBoxLayout *onde, const char *nome, const QString &titulo,
                const char *tabelaNome, std::vector<GridColumn> colunas) {
    auto *rotulo = new QLabel(titulo, pai);
    QFont f = rotulo->font();
    f.setBold(true);
    rotulo->setFont(f);
    onde->addWidget(rotulo);
    auto *g = new DataGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setAccessibleName(titulo); // its heading, also its exported sheet's name
    g->setDataSet(&tabela(tabelaNome));
    g->setColumns(std::move(colunas));
    g->setTabKeyNavigation(false); // Tab goes on to the next grid, not the next cell
    onde->addWidget(g, 1);
    return g;
}

} // namespace

Tfrmreceita::Tfrmreceita(QWidget *parent) : QDialog(parent) {
    // The dialog deletes itself once closed, which is why abreReceita keeps only a QPointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    conventions::fixedDialog(this, "frmreceita", QStringLiteral("Receita realizada"), {1000, 707}, true);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 8);
    l->setSpacing(4);
    l->addWidget(conventions::banner(QStringLiteral("Receita Realizada"), this));

    auto *a = linha(l);
    a->addWidget(grupo(this, QStringLiteral("Número"), {{"numero", 90}}));
    // This box is bound to no field.
    a->addWidget(grupo(this, QStringLiteral("NF. Nro."), {{"", 90}}));
    a->addWidget(grupo(this, QStringLiteral("OS Nro."), {{"osnumero", 90}}));
    a->addWidget(grupo(this, QStringLiteral("Data"), {{"data", 90}}));
    a->addWidget(grupo(this, QStringLiteral("Hora"), {{"hora", 80}}));
    // Groups added with stretch 1 share whatever width the fixed boxes leave in the row.
    a->addWidget(grupo(this, QStringLiteral("Terminal de emissão"), {{"terminal", 0}}), 1);
    auto *b = linha(l);
    b->addWidget(grupo(this, QStringLiteral("Cliente"), {{"codigo", 90}, {"nome_cliente", 0}}), 1);
    auto *c = linha(l);
    c->addWidget(
        grupo(this, QStringLiteral("Vendedor que realizou a venda"), {{"vendedor", 60}, {"nomevendedor", 0}}),
        1);
    c->addWidget(grupo(this, QStringLiteral("Atendente da venda"), {{"atendente", 60}, {"nomeatendente", 0}}),
                 1);
    auto *d = linha(l);
    d->addWidget(grupo(this, QStringLiteral("Produtos R$"), {{"produtos", 0}}), 1);
    d->addWidget(grupo(this, QStringLiteral("Serviços R$"), {{"servicos", 0}}), 1);
    d->addWidget(grupo(this, QStringLiteral("Descontos R$"), {{"desconto", 0}}), 1);
    d->addWidget(grupo(this, QStringLiteral("Encargos R$"), {{"encargos", 0}}), 1);
    d->addWidget(grupo(this, QStringLiteral("Despesas R$"), {{"despesas", 0}}), 1);
    d->addWidget(grupo(this, QStringLiteral("Total R$"), {{"total", 0}}), 1);

    l->addSpacing(4);
    auto *itens = new QVBoxLayout;
    l->addLayout(itens, 5);
    dbgridcupom = grade(this, itens, "dbgridcupom", QStringLiteral("Produtos da venda"), "tblcupom1",
                        {{"ref", QStringLiteral("Referência"), 90},
                         {"descricao", QStringLiteral("Descrição do Produto"), 250},
                         {"un", QStringLiteral("UN"), 35},
                         {"qtde", QStringLiteral("Qtde."), 55},
                         {"valor", QStringLiteral("Valor R$"), 70},
                         {"desconto", QStringLiteral("Desconto %"), 75},
                         {"totalliquido", QStringLiteral("Total R$"), 95},
                         {"serie", QStringLiteral("Nro Série do Produto"), 140},
                         {"classe", QStringLiteral("Marca / Fábrica"), 120},
                         {"estoque", QStringLiteral("Estoque"), 60},
                         {"venda", QStringLiteral("Preço R$"), 70},
                         {"custo", QStringLiteral("Custo R$"), 70},
                         {"descricao_alterada", QStringLiteral("Descrição Alterada"), 250}});
    redWhenDeleted(*dbgridcupom);
    // The saved layout is loaded after setColumns, so it acts on the columns just set.
    dbgridcupom->loadLayout(arquivoLayout);

    auto *baixo = linha(l);
    // The item grid's column and this lower row split the spare height 5 to 3; the rows of boxes
    // take only what they need.
    l->setStretchFactor(baixo, 3);
    auto *pagamentos = new QVBoxLayout;
    baixo->addLayout(pagamentos, 1);
    DBGrid1 =
        grade(this, pagamentos, "DBGrid1", QStringLiteral("Pagamento / Parcelamento da venda"), "tblcupom2",
              {{"dup", QStringLiteral("Doc. Nro."), 100},
               {"venc", QStringLiteral("Vencimento"), 85},
               {"valor", QStringLiteral("Valor R$"), 80},
               {"forma", QStringLiteral("Forma de Pgto."), 200}});
    auto *servicos = new QVBoxLayout;
    baixo->addLayout(servicos, 1);
    DBGrid2 = grade(this, servicos, "DBGrid2", QStringLiteral("Serviços da venda"), "tblcupom3",
                    {{"codigo", QStringLiteral("Código"), 50},
                     {"descricao", QStringLiteral("Descrição"), 110},
                     {"valor", QStringLiteral("Valor R$"), 60},
                     {"funcion", QStringLiteral("Executor"), 60},
                     {"nome_funcion", QStringLiteral("Nome do Funcionário executor"), 200}});

    auto *botoes = linha(l);
    botoes->addStretch(1);
    btvolta = new QPushButton(QStringLiteral("ESC - Voltar"), this);
    btvolta->setObjectName(QStringLiteral("btvolta"));
    btvolta->setAutoDefault(false);
    btvolta->setMinimumWidth(140);
    botoes->addWidget(btvolta);
    connect(btvolta, &QPushButton::clicked, this, &Tfrmreceita::btvoltaClick);

    // Tab runs from the back button through the three grids, top to bottom and then left to right.
    setTabOrder(btvolta, dbgridcupom);
    setTabOrder(dbgridcupom, DBGrid1);
    setTabOrder(DBGrid1, DBGrid2);
    for (DataGrid *g : {dbgridcupom, DBGrid1, DBGrid2}) {
        // Esc acts when released: its press is taken here so the dialog does not close on it.
        g->onKey(Qt::Key_Escape, [] {});
        // The dialog watches each grid's events so that eventFilter sees the Esc release.
        g->installEventFilter(this);
    }
    conventions::installFocusColours(this);
}

Tfrmreceita::~Tfrmreceita() = default;

// Every activation, a return from another window included, calls formActivate before QDialog
// handles the event.
bool Tfrmreceita::event(QEvent *e) {
    if (e->type() == QEvent::WindowActivate)
        formActivate();
    return QDialog::event(e);
}

bool Tfrmreceita::eventFilter(QObject *watched, QEvent *e) {
    if (e->type() == QEvent::KeyRelease) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Auto-repeat releases are ignored, so a held Esc acts once; returning true keeps the
        // release from reaching the grid.
        if (k->key() == Qt::Key_Escape && !k->isAutoRepeat()) {
            btvoltaClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// tblcupom is not reopened, so the receipt that posicionaReceita located stays current and the
// details are read for it.
void Tfrmreceita::formActivate() {
    // Another window may have changed the receipt meanwhile: read it again.
    for (const char *nome : {"tblcupom1", "tblcupom2", "tblcupom3"}) {
        dataset::Table &t = tabela(nome);
        t.close();
        t.open();
    }
    // The item grid takes the focus on every activation.
    dbgridcupom->setFocus(Qt::ActiveWindowFocusReason);
}

// The layout is saved before close, since closing by itself saves nothing.
void Tfrmreceita::btvoltaClick() {
    dbgridcupom->saveLayout(arquivoLayout);
    close();
}

// Every close ends here, the system button's too: it leaves without saving, never through reject().
void Tfrmreceita::closeEvent(QCloseEvent *e) {
    // done ends exec with Rejected; accepting the event lets the close go on, and WA_DeleteOnClose
    // then deletes the dialog.
    done(Rejected);
    e->accept();
}

// Esc pressed outside the grids reaches here, as does any other rejection, so those ways out also
// save the layout.
void Tfrmreceita::reject() {
    btvoltaClick();
}

void abreReceita(const QString &numero, QWidget *parent) {
    QPointer<Tfrmreceita> janela = new Tfrmreceita(parent);
    try {
        receitas::posicionaReceita(*dm, numero);
    } catch (...) {
        // Never shown, the dialog is deleted here before the error goes on to the caller.
        delete janela;
        throw;
    }
    // exec blocks until the dialog ends; WA_DeleteOnClose then deletes it, and janela is not used
    // again.
    janela->exec();
}
