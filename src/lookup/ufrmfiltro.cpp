/*
 * A modal dialog that gathers filter criteria for the client/supplier table and applies them to
 * it. Eleven text fields and two three-way radio groups, one for clients and one for suppliers,
 * make up the form, and valores() reads them all into a FiltroCliente. Keyboard handling sits on a
 * key chain for each control: F2 to F8 pick radio options, Enter and the arrow keys move the
 * focus, and Escape leaves the dialog. Aplicar sets the table's filter and Limpar clears it. Both
 * then accept the dialog, while Voltar rejects it.
 */
#include "ufrmfiltro.h"

#include "casedit.h"
#include "app/conventions/banner.h"
#include "app/conventions/focuscolours.h"
#include "app/conventions/focusnav.h"
#include "app/conventions/keychain.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using lookup::CaseValidator;
using lookup::Escolha;

namespace {

// Each button's id is its index in `items`, and the group and its box share one object name. Id 2
// starts checked, so `items` must hold at least three entries.
QButtonGroup *radioGroup(QWidget *parent, QVBoxLayout *into, const char *name, const QString &title,
                         const QStringList &items) {
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto *row = new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        row->addWidget(b);
    }
    group->button(2)->setChecked(true); // "Todos"
    into->addWidget(box);
    return group;
}

Escolha escolhaDe(const QButtonGroup *g) {
    switch (g->checkedId()) {
    case 0:
        return Escolha::Sim;
    case 1:
        return Escolha::Nao;
    default:
        return Escolha::Todos;
    }
}

} // namespace

// The table is held by reference and changed by the button handlers, so it must outlive the
// dialog.
Tfrmfiltro::Tfrmfiltro(dataset::DataSet &tblcli, QWidget *parent) : QDialog(parent), tblcli_(tblcli) {
    setObjectName(QStringLiteral("frmfiltro"));
    setWindowTitle(QStringLiteral("Filtragem de Cadastros"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(conventions::heading(QStringLiteral("Filtragem de Cliente / Fornecedor"), this));

    resize(640, sizeHint().height());
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    l->addLayout(form);
    // Each call appends a row to the form, so the order of the calls below is the order of the
    // rows on screen.
    auto edit = [&](const char *name, const QString &caption, CaseValidator::Case c) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        lookup::forceCase(e, c);
        form->addRow(caption, e);
        return e;
    };
    using C = CaseValidator::Case;
    edtnome = edit("edtnome", QStringLiteral("Nome/Razão Social"), C::Upper);
    edtfantasia = edit("edtfantasia", QStringLiteral("Nome Fantasia"), C::Upper);
    edtcontato = edit("edtcontato", QStringLiteral("Contato"), C::Lower);
    edtbairro = edit("edtbairro", QStringLiteral("Bairro"), C::Upper);
    edtcidade = edit("edtcidade", QStringLiteral("Cidade"), C::Upper);
    edtuf = edit("edtuf", QStringLiteral("UF"), C::Upper);
    edtemail = edit("edtemail", QStringLiteral("E-mail"), C::Lower);
    edtprofissao = edit("edtprofissao", QStringLiteral("Profissão / Atividade"), C::Lower);
    edtfone = edit("edtfone", QStringLiteral("Telefone"), C::Upper);
    edtobs = edit("edtobs", QStringLiteral("Observação"), C::Upper);
    edtbusca =
        edit("edtbusca", QStringLiteral("Expressão contida em um ou mais campos do cadastro"), C::Upper);

    // The captions name the keys that instalaTeclas maps to ids 0, 1 and 2 of each group, so a
    // caption and its key entry must change together.
    rgcli = radioGroup(
        this, l, "rgcli", QStringLiteral("Cadastro de Clientes"),
        {QStringLiteral("F2 - Clientes"), QStringLiteral("F3 - Não clientes"), QStringLiteral("F5 - Todos")});
    rgforn = radioGroup(this, l, "rgforn", QStringLiteral("Cadastro de Fornecedores"),
                        {QStringLiteral("F6 - Fornecedores"), QStringLiteral("F7 - Não fornecedores"),
                         QStringLiteral("F8 - Todos")});

    auto *buttons = new QHBoxLayout;
    l->addLayout(buttons);
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false); // Enter moves the focus, as in the edits
        buttons->addWidget(b);
        return b;
    };
    btaplica = button("btaplica", QStringLiteral("&Aplicar"));
    btlimpa = button("btlimpa", QStringLiteral("&Limpar"));
    btvolta = button("btvolta", QStringLiteral("ESC - Voltar"));
    connect(btaplica, &QPushButton::clicked, this, &Tfrmfiltro::btaplicaClick);
    connect(btlimpa, &QPushButton::clicked, this, &Tfrmfiltro::btlimpaClick);
    // Escape reaches this same slot through btvolta->click() in instalaTeclas.
    connect(btvolta, &QPushButton::clicked, this, &QDialog::reject);

    // Only the edits get the character rule. The two buttons get only the key actions, and btvolta
    // gets neither.
    for (QLineEdit *e : {edtnome, edtfantasia, edtcontato, edtbairro, edtcidade, edtuf, edtemail,
                         edtprofissao, edtfone, edtobs, edtbusca})
        instalaTeclas(e, true);
    instalaTeclas(btaplica, false);
    instalaTeclas(btlimpa, false);
    conventions::installFocusColours(this);
}

// The focus is set after the base handler runs, so every showing starts on the name field.
void Tfrmfiltro::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    edtnome->setFocus(Qt::OtherFocusReason);
}

// The action returns true for the keys it handles and false for all others. The table of function
// keys is rebuilt on each key press from the current group pointers. For example, F3 checks id 1
// of rgcli ("Não clientes"), and F8 checks id 2 of rgforn.
void Tfrmfiltro::instalaTeclas(QWidget *control, bool edit) {
    auto &chain = conventions::KeyChain::of(control);
    chain.addAction([this, control](QKeyEvent &e) {
        const std::pair<int, std::pair<QButtonGroup *, int>> radios[] = {
            {Qt::Key_F2, {rgcli, 0}},  {Qt::Key_F3, {rgcli, 1}},  {Qt::Key_F5, {rgcli, 2}},
            {Qt::Key_F6, {rgforn, 0}}, {Qt::Key_F7, {rgforn, 1}}, {Qt::Key_F8, {rgforn, 2}}};
        for (const auto &[key, item] : radios)
            if (e.key() == key) {
                item.first->button(item.second)->setChecked(true);
                return true;
            }
        switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            // Return, Enter and Down all move forward, so Enter never triggers a button here; this
            // matches setAutoDefault(false) on the buttons.
            conventions::focusNext(control);
            return true;
        case Qt::Key_Up:
            conventions::focusPrevious(control);
            return true;
        case Qt::Key_Escape:
            btvolta->click();
            return true;
        default:
            return false;
        }
    });
    // The double quote is dropped as the shop's users know it; every other sign is searched as text.
    if (edit)
        chain.addCharRule([](QKeyEvent &e) { return e.text() == QLatin1String("\""); });
}

// The texts are taken as typed. Their case was already forced while typing by the validators that
// forceCase installed.
lookup::FiltroCliente Tfrmfiltro::valores() const {
    lookup::FiltroCliente v;
    v.nome = edtnome->text();
    v.fantasia = edtfantasia->text();
    v.contato = edtcontato->text();
    v.bairro = edtbairro->text();
    v.cidade = edtcidade->text();
    v.uf = edtuf->text();
    v.email = edtemail->text();
    v.profissao = edtprofissao->text();
    v.fone = edtfone->text();
    v.obs = edtobs->text();
    v.busca = edtbusca->text();
    v.cliente = escolhaDe(rgcli);
    v.fornecedor = escolhaDe(rgforn);
    return v;
}

// The table is changed before accept(), so a caller of exec() finds the new filter in place once
// the dialog returns Accepted.
void Tfrmfiltro::btaplicaClick() {
    lookup::prepararCamposBusca(tblcli_);
    tblcli_.setFilter(lookup::filtroCliente(valores()));
    tblcli_.setFiltered(true);
    accept();
}

// Clearing also ends in accept(), so the result code does not tell clearing from applying; only
// Voltar or Escape gives Rejected.
void Tfrmfiltro::btlimpaClick() {
    tblcli_.setFilter({});
    tblcli_.setFiltered(false);
    accept();
}
