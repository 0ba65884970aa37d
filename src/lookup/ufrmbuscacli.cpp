/*
 * Builds the client search dialog and drives it from keys caught on the grid: printable keys grow
 * the search text, Backspace shrinks it, and each change moves tblcli to the first name beginning
 * with the text. The dialog observes tblcli, so every move or reopen refreshes the twelve detail
 * edits. abre, run on first show, adds the calculated fields and applies the preset filter and
 * name order before binding the grid. Filtering opens Tfrmfiltro; an accepted filtering, or an
 * unfiltering, clears the search and goes back to the first row.
 */
#include "ufrmbuscacli.h"

#include "app/conventions/beep.h"
#include "app/conventions/codefield.h"
#include "filtrocli.h"
#include "app/conventions/banner.h"
#include "app/conventions/focuscolours.h"
#include "engine/grid/datagrid.h"
#include "ufrmfiltro.h"

#include "data/udm.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These are the fields shown in DBEdit1 to DBEdit12, in the same order as the captions in
// legendas.
const char *const camposDetalhe[12] = {"codigo", "nome", "fantasia", "endereco", "bairro", "cep",
                                       "cidade", "uf",   "fone",     "email",    "cnpj",   "ie"};

QToolButton *speedButton(QWidget *parent, QHBoxLayout *row, const char *name, const QString &caption) {
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus); // the focus stays in the grid, where the keys are
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(b);
    return b;
}

} // namespace

Tfrmbuscacli::Tfrmbuscacli(dataset::DataSet &tblcli, QWidget *parent)
    : DialogoBusca(tblcli, BotaoFechar::Escolhe, parent), tblcli_(tblcli) {
    setObjectName(QStringLiteral("frmbuscacli"));
    setWindowTitle(QStringLiteral("Pesquisa no Cadastro de Clientes"));
    resize(900, 620);
    auto *l = new QVBoxLayout(this);
    l->addWidget(
        conventions::heading(QStringLiteral("Pesquisa no cadastro de Clientes / Fornecedores"), this));

    dbgridforn = new DataGrid(this);
    dbgridforn->setObjectName(QStringLiteral("dbgridforn"));
    dbgridforn->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgridforn->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgridforn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgridforn->setColumns({{"codigo", QStringLiteral("Código"), 60},
                            {"nome", QStringLiteral("Nome do Cliente"), 280},
                            {"fone", QStringLiteral("Telefone(s)"), 130},
                            {"cnpj", QStringLiteral("CPF / CNPJ"), 140},
                            {"fantasia", QStringLiteral("Apelido / Nome Fantasia"), 220}});
    l->addWidget(dbgridforn, 1);

    auto *searchRow = new QHBoxLayout;
    l->addLayout(searchRow);
    searchRow->addWidget(new QLabel(QStringLiteral("Procurar por (F12 - Limpar )"), this));
    edtbusca = new QLineEdit(this);
    edtbusca->setObjectName(QStringLiteral("edtbusca"));
    // Out of reach of the keyboard, as disabled, yet legible: the text is what the user reads.
    edtbusca->setReadOnly(true);
    edtbusca->setFocusPolicy(Qt::NoFocus);
    searchRow->addWidget(edtbusca, 1);

    const QString legendas[12] = {QStringLiteral("Código"),
                                  QStringLiteral("Nome do Cliente / Fornecedor"),
                                  QStringLiteral("Nome fantasia / Apelido"),
                                  QStringLiteral("Endereço"),
                                  QStringLiteral("Bairro"),
                                  QStringLiteral("CEP"),
                                  QStringLiteral("Cidade"),
                                  QStringLiteral("UF"),
                                  QStringLiteral("Telefone ( s )"),
                                  QStringLiteral("E-Mail"),
                                  QStringLiteral("CPF / CNPJ"),
                                  QStringLiteral("RG / Insc.Estadual")};
    auto *details = new QGridLayout;
    l->addLayout(details);
    for (int i = 0; i < 12; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        dbedits[size_t(i)] = e;
        // There are four edits per row, each under its caption: i = 5 puts the caption at grid row
        // 2, column 1, and the edit at row 3.
        const int row = (i / 4) * 2, column = i % 4;
        details->addWidget(new QLabel(legendas[i], this), row, column);
        details->addWidget(e, row + 1, column);
    }

    auto *ordem = new QGroupBox(QStringLiteral("Ordenação"), this);
    ordem->setObjectName(QStringLiteral("rgc"));
    auto *ordemRow = new QGridLayout(ordem);
    rgc = new QButtonGroup(ordem);
    rgc->setObjectName(QStringLiteral("rgc"));
    const QStringList ordens{QStringLiteral("F7 - Código"), QStringLiteral("F8 - Nome"),
                             QStringLiteral("F9 - CPF / CNPJ"), QStringLiteral("F10 - RG / Insc. Estadual")};
    for (int i = 0; i < ordens.size(); ++i) {
        auto *b = new QRadioButton(ordens[i], ordem);
        b->setFocusPolicy(Qt::NoFocus);
        rgc->addButton(b, i);
        ordemRow->addWidget(b, 0, i);
    }
    rgc->button(1)->setChecked(true); // shown only: the list stays in name order
    l->addWidget(ordem);

    auto *buttons = new QHBoxLayout;
    l->addLayout(buttons);
    btok = speedButton(this, buttons, "btok", QStringLiteral("ENTER - Ok"));
    btvolta = speedButton(this, buttons, "btvolta", QStringLiteral("ESC - Voltar"));
    // F10 is shown twice, as an order caption and on this button; the grid's F10 key opens the
    // filter.
    btfiltrar = speedButton(this, buttons, "btfiltrar", QStringLiteral("F10 - Filtragem"));
    btdesfiltra = speedButton(this, buttons, "btdesfiltra", QStringLiteral("F11 - Desfiltrar"));
    connect(btok, &QToolButton::clicked, this, &QDialog::accept);
    connect(btvolta, &QToolButton::clicked, this, &DialogoBusca::reject);
    connect(btfiltrar, &QToolButton::clicked, this, &Tfrmbuscacli::btfiltrarClick);
    connect(btdesfiltra, &QToolButton::clicked, this, &Tfrmbuscacli::btdesfiltraClick);

    // The grid holds the focus, so its keys are routed to the buttons' click and the keyboard and
    // the mouse take one path.
    dbgridforn->onKey(Qt::Key_Return, [this] { btok->click(); });
    dbgridforn->onKey(Qt::Key_Escape, [this] { btvolta->click(); });
    dbgridforn->onKey(Qt::Key_F10, [this] { btfiltrar->click(); });
    dbgridforn->onKey(Qt::Key_F11, [this] { btdesfiltra->click(); });
    connect(dbgridforn, &DataGrid::activated, btok, &QToolButton::click); // the double click
    // The filter sees the grid's key presses before the grid does, to feed the search text.
    dbgridforn->installEventFilter(this);
    conventions::installFocusColours(this);
    // This is removed in the destructor, so the table stops notifying a dialog that is being
    // destroyed.
    tblcli_.addObserver(this);
}

Tfrmbuscacli::~Tfrmbuscacli() {
    tblcli_.removeObserver(this);
    // The grid is unbound from tblcli before the child widgets are deleted.
    dbgridforn->setDataSet(nullptr);
}

void Tfrmbuscacli::abre() {
    // The table is closed first so the calculated fields, filter and index all take effect when it
    // reopens.
    tblcli_.close();
    lookup::prepararCamposBusca(tblcli_);
    tblcli_.setFilter(filtro);
    tblcli_.setFiltered(!filtro.isEmpty());
    tblcli_.setIndexName(QStringLiteral("nome"));
    tblcli_.open();
    dbgridforn->setDataSet(&tblcli_);
    dbgridforn->setFocus(Qt::OtherFocusReason);
    mostraRegistro();
}

bool Tfrmbuscacli::eventFilter(QObject *watched, QEvent *event) {
    if (watched != dbgridforn || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // Backspace is taken before the text test, because its text is a control character that the
    // test below would hand to the grid.
    if (k->key() == Qt::Key_Backspace) {
        apagado();
        return true;
    }
    const QString text = k->text();
    // Control and Alt chords are left to the grid even when they carry text.
    if (text.isEmpty() || text.at(0).unicode() < 32 ||
        k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false; // Enter, Esc, function keys and arrows: the grid's
    digitado(text);
    return true; // characters above "z" are ignored, not left to the grid's own search
}

void Tfrmbuscacli::digitado(const QString &text) {
    QString busca = edtbusca->text();
    for (const QChar c : text)
        if (c.unicode() >= 32 && c.unicode() <= 122)
            busca += c.toUpper();
    if (busca == edtbusca->text())
        return;
    edtbusca->setText(busca);
    procura();
}

void Tfrmbuscacli::apagado() {
    if (edtbusca->text().isEmpty())
        return;
    // Dropping a character always searches again: "SILV" back to "SIL" moves to the first name
    // beginning with "SIL".
    edtbusca->setText(edtbusca->text().chopped(1));
    procura();
}

void Tfrmbuscacli::procura() {
    // With no text there is nothing to locate, so the cursor stays where it was.
    if (edtbusca->text().isEmpty() || !tblcli_.isActive())
        return;
    // The text returned may be shorter than the one typed; writing it back shows what actually
    // matched.
    edtbusca->setText(lookup::procuraNome(tblcli_, edtbusca->text(), conventions::bipe));
}

// Any change to tblcli, of whatever kind, refreshes the details.
void Tfrmbuscacli::dataSetChanged(dataset::DataSet &, Change) {
    mostraRegistro();
}

void Tfrmbuscacli::mostraRegistro() {
    // An inactive or empty table, as after a cancel or under a filter that matches nothing, blanks
    // every edit.
    const bool there = tblcli_.isActive() && !tblcli_.isEmpty();
    for (int i = 0; i < 12; ++i) {
        // findField is used, not fieldByName, so a detail field missing from the table shows
        // blank.
        const dataset::Field *f = there ? tblcli_.findField(QString::fromLatin1(camposDetalhe[i])) : nullptr;
        dbedits[size_t(i)]->setText(f ? f->asString() : QString());
    }
}

void Tfrmbuscacli::btfiltrarClick() {
    Tfrmfiltro filtragem(tblcli_, this);
    // A cancelled filtering leaves the search text and the position as they were; the grid gets
    // the focus back either way.
    if (filtragem.exec() == QDialog::Accepted)
        recomeca();
    dbgridforn->setFocus(Qt::OtherFocusReason);
}

void Tfrmbuscacli::btdesfiltraClick() {
    // An empty filter with filtering off shows every record, including any the preset filtro kept
    // out.
    tblcli_.setFilter({});
    tblcli_.setFiltered(false);
    recomeca();
}

// The list changed under a new filter: the search text no longer tells where the cursor is, so the
// search starts again from the first row.
void Tfrmbuscacli::recomeca() {
    edtbusca->clear();
    if (tblcli_.isActive())
        tblcli_.first();
}

void registerClientSearch() {
    conventions::setSearchDialog(conventions::CodeKind::Client, [] {
        dataset::Table *tblcli = dm->shopTable(QStringLiteral("tblcli"));
        // The answer is read from tblcli, not from the result of exec: a chosen record has a
        // non-blank codigo, and after Esc the table holds no record.
        Tfrmbuscacli dialog(*tblcli);
        dialog.exec();
        return tblcli->isActive() && !tblcli->isEmpty() &&
               !tblcli->fieldByName(QStringLiteral("codigo")).asString().isEmpty();
    });
}
