#include "codefield.h"

#include "beep.h"
#include "focusnav.h"
#include "keychain.h"

#include "app/ualerta.h"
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

dataset::Table &tableOf(CodeKind kind) {
    return *dm->shopTable(kind == CodeKind::Client ? QStringLiteral("tblcli") : QStringLiteral("tblfunc"));
}

} // namespace

void setSearchDialog(CodeKind kind, SearchDialog dialog) {
    searchDialogs()[kind] = std::move(dialog);
}

CodeKeys codeKeysOf(const QString &windowClass) {
    if (windowClass == QLatin1String("Tfrmreceitas") || windowClass == QLatin1String("TFrmcompras") ||
        windowClass == QLatin1String("Tfrmprodcompras"))
        return {Arrows::Inverted, true};
    if (windowClass == QLatin1String("Tfrmmonitoramento"))
        return {Arrows::None, false};
    return {Arrows::Normal, true};
}

CodeField::CodeField(QLineEdit *code, QLineEdit *name, CodeFieldSpec spec)
    : QObject(code), code_(code), name_(name), spec_(std::move(spec)) {
    if (!spec_.back)
        spec_.back = closeWindowOf(code);
    KeyChain::of(code).addAction(
        [self = QPointer<CodeField>(this)](QKeyEvent &e) { return self && self->key(e); });
}

// Enter on key-press, Esc and the arrows on key-down: in Qt one event.
bool CodeField::key(QKeyEvent &e) {
    const CodeKeys &k = spec_.keys;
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

void CodeField::enter() {
    if (!code_)
        return;
    const QString text = code_->text();
    if (text.isEmpty()) {
        if (spec_.next)
            spec_.next();
        return;
    }
    if (text == QLatin1String("0") ? searched() : lookUp(text)) {
        fill();
        if (spec_.next)
            spec_.next();
    } else {
        notFound();
    }
}

bool CodeField::lookUp(const QString &text) const {
    return spec_.kind == CodeKind::Client ? buscaclientecodigo(text) : buscafuncionariocodigo(text);
}

bool CodeField::searched() const {
    const auto it = searchDialogs().find(spec_.kind);
    if (it == searchDialogs().end() || !it->second || !it->second())
        return false;
    // A cancelled search leaves the table on no record: the code read is empty.
    dataset::Table &t = tableOf(spec_.kind);
    return t.isActive() && !t.isEmpty() && !t.fieldByName(QStringLiteral("codigo")).asString().isEmpty();
}

void CodeField::fill() {
    dataset::Table &t = tableOf(spec_.kind);
    code_->setText(t.fieldByName(QStringLiteral("codigo")).asString());
    if (name_)
        name_->setText(t.fieldByName(QStringLiteral("nome")).asString());
}

void CodeField::notFound() {
    bipe();
    alerta(spec_.message, 0);
    if (!code_)
        return;
    code_->clear();
    if (name_)
        name_->clear();
    code_->setFocus(Qt::OtherFocusReason);
}

} // namespace conventions
