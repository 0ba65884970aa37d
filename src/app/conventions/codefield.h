#pragma once
// The code-entry fields of clients (and suppliers), employees, product groups and products: Enter
// looks the typed code up and fills the code and name edits from the shared table object; a search
// text ("0", or "*" for groups) opens the search dialog of the kind; what a code not found and an
// empty field do depends on the kind (below).

#include "filterkeys.h"

#include "base/mensagens.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QLineEdit;

namespace conventions {

// Client: tblcli, buscaclientecodigo, "0" searches; not found beeps, alerts, empties code and name.
// Employee: tblfunc, buscafuncionariocodigo, otherwise as Client.
// Group: tblgrupos, buscagrupocodigo ("0" is a code like the others), "*" searches (the field takes
// "*" even where it is digit-only); not found changes nothing, no alert; a found group does not go on.
// Product: tblprod, buscaprodutoref, no search text; not found beeps, alerts, empties the code only;
// an empty field does nothing.
// Except for a product, the name edit shows a name only while the code field holds the code it was found
// for: erasing or changing the code clears it.
enum class CodeKind { Client, Employee, Group, Product };

// The search dialog of a kind, shown modally; true when the user chose a record (the dialog leaves the
// table object on it). The search windows register themselves here; without one, "0" finds nothing.
using SearchDialog = std::function<bool()>;
void setSearchDialog(CodeKind kind, SearchDialog dialog);

// The keys of a window's code fields, declared by the window: the arrows (some windows invert them,
// some leave them to the edit) and whether Esc goes back.
struct CodeKeys {
    Arrows arrows = Arrows::Normal;
    bool escBack = true;
};

struct CodeFieldSpec {
    CodeKind kind = CodeKind::Client;
    QString message;            // alerted when the code is not found
    std::function<void()> next; // after a code found or an empty field (focusOn, clickOn...)
    CodeKeys keys;
    std::function<void()> back; // Esc: "ESC - Voltar"; by default closes the window
};

class CodeField : public QObject {
    Q_OBJECT
public:
    // Lives as long as the code edit.
    CodeField(QLineEdit *code, QLineEdit *name, CodeFieldSpec spec);

    // Another field of the record found, into its edit (a product's marca and linha).
    CodeField &alsoFill(const QString &field, QLineEdit *edit);

    // What Enter does.
    void enter();
    // What Enter does to the code, without the next action (the batch mode): a code found fills the
    // edits; one not found alerts as Enter does.
    void check();
    // A window's "..." button: the search dialog; a choice fills the edits (and does not go on), a
    // cancel changes nothing (a product search cancelled leaves tblprod unfiltered again).
    void search();

private:
    bool key(QKeyEvent &e);
    bool lookUp(const QString &text) const;
    // The code typed looked up (or searched): true when found and filled.
    bool resolve();
    bool searched() const;
    bool chosen() const;
    void fill();
    void notFound();

    QPointer<QLineEdit> code_, name_;
    std::vector<std::pair<QString, QPointer<QLineEdit>>> more_;
    CodeFieldSpec spec_;
    QString found_; // the code whose name the name edit shows
};

} // namespace conventions
