#include "codefield.h"

#include "beep.h"
#include "focusnav.h"
#include "keychain.h"

#include "dialogs/ualerta.h"
#include "data/buscas.h"
#include "data/udm.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <map>

namespace conventions {

namespace {

std::map<CodeKind, SearchDialog> &searchDialogs() {
    static std::map<CodeKind, SearchDialog> d;
    return d;
}

// What tells the kinds apart.
struct Kind {
    const char *table;
    const char *name;       // the field shown in the name edit
    const char *searchText; // the text that opens the search dialog, or nullptr
    bool (*lookUp)(const QString &);
    bool alertsNotFound; // beep, alert and empty the code (a group not found changes nothing)
    bool emptiesName;    // with the code, when not found
    bool emptyGoesOn;    // Enter in an empty field takes the next action
    bool foundGoesOn;    // a code found takes the next action
};

const Kind &kindOf(CodeKind kind) {
    static const Kind client{"tblcli", "nome", "0", buscaclientecodigo, true, true, true, true};
    static const Kind employee{"tblfunc", "nome", "0", buscafuncionariocodigo, true, true, true, true};
    static const Kind group{"tblgrupos", "descricao", "*", buscagrupocodigo, false, false, true, false};
    static const Kind product{"tblprod", "descricao", nullptr, buscaprodutoref, true, false, false, true};
    switch (kind) {
    case CodeKind::Employee:
        return employee;
    case CodeKind::Group:
        return group;
    case CodeKind::Product:
        return product;
    case CodeKind::Client:
        break;
    }
    return client;
}

dataset::Table &tableOf(CodeKind kind) {
    return *dm->shopTable(QString::fromLatin1(kindOf(kind).table));
}

} // namespace

void setSearchDialog(CodeKind kind, SearchDialog dialog) {
    searchDialogs()[kind] = std::move(dialog);
}

CodeField::CodeField(QLineEdit *code, QLineEdit *name, CodeFieldSpec spec)
    : QObject(code), code_(code), name_(name), spec_(std::move(spec)) {
    if (!spec_.back)
        spec_.back = closeWindowOf(code);
    KeyChain::of(code).addAction(
        [self = QPointer<CodeField>(this)](QKeyEvent &e) { return self && self->key(e); });
    // A name belongs to the code it was found for: a code erased or changed leaves no stale name that
    // says the report covers one client while it covers everyone. A product's "name" is the description
    // filter, which the manager types too: it stays.
    if (spec_.kind != CodeKind::Product)
        connect(code, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (name_ && text != found_)
                name_->clear();
        });
}

// Enter on key-press, Esc and the arrows on key-down: in Qt one event.
bool CodeField::key(QKeyEvent &e) {
    const CodeKeys &k = spec_.keys;
    // The group field is digit-only, yet "*" is its search text: typed here, past the digit rule.
    if (spec_.kind == CodeKind::Group && e.text() == QLatin1String("*") &&
        !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        code_->insert(e.text());
        return true;
    }
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    case Qt::Key_Escape:
        if (!k.escBack)
            return false;
        spec_.back();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (k.arrows == Arrows::None)
            return false;
        const bool forward = (e.key() == Qt::Key_Down) == (k.arrows == Arrows::Normal);
        forward ? focusNext(code_) : focusPrevious(code_);
        return true;
    }
    default:
        return false;
    }
}

CodeField &CodeField::alsoFill(const QString &field, QLineEdit *edit) {
    more_.emplace_back(field, edit);
    return *this;
}

void CodeField::enter() {
    if (!code_)
        return;
    const Kind &k = kindOf(spec_.kind);
    if (code_->text().isEmpty()) {
        if (k.emptyGoesOn && spec_.next)
            spec_.next();
        return;
    }
    if (resolve() && k.foundGoesOn && spec_.next)
        spec_.next();
}

void CodeField::check() {
    if (code_ && !code_->text().isEmpty())
        resolve();
}

bool CodeField::resolve() {
    const Kind &k = kindOf(spec_.kind);
    const QString text = code_->text();
    const bool searching = k.searchText && text == QLatin1String(k.searchText);
    if (searching ? searched() : k.lookUp(text)) {
        fill();
        return true;
    }
    if (k.alertsNotFound) {
        notFound();
    } else if (searching) {
        // The search text is no code: a cancelled group search leaves the field empty.
        code_->clear();
        if (name_)
            name_->clear();
    }
    return false;
}

void CodeField::search() {
    if (!code_)
        return;
    if (searched()) {
        fill();
    } else if (spec_.kind == CodeKind::Product) {
        dataset::Table &t = tableOf(spec_.kind);
        t.close();
        t.setFilter({});
        t.setFiltered(false);
        t.open();
    }
}

bool CodeField::searched() const {
    const auto it = searchDialogs().find(spec_.kind);
    return it != searchDialogs().end() && it->second && it->second() && chosen();
}

// A cancelled search leaves the table on no record: the code read is empty.
bool CodeField::chosen() const {
    dataset::Table &t = tableOf(spec_.kind);
    return t.isActive() && !t.isEmpty() && !t.fieldByName(QStringLiteral("codigo")).asString().isEmpty();
}

void CodeField::fill() {
    dataset::Table &t = tableOf(spec_.kind);
    found_ = t.fieldByName(QStringLiteral("codigo")).asString();
    code_->setText(found_);
    if (name_)
        name_->setText(t.fieldByName(QString::fromLatin1(kindOf(spec_.kind).name)).asString());
    for (const auto &[field, edit] : more_)
        if (edit)
            edit->setText(t.fieldByName(field).asString());
}

void CodeField::notFound() {
    bipe();
    alerta(spec_.message, 0);
    if (!code_)
        return;
    code_->clear();
    if (name_ && kindOf(spec_.kind).emptiesName)
        name_->clear();
    code_->setFocus(Qt::OtherFocusReason);
}

} // namespace conventions
