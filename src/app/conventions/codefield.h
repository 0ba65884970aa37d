#pragma once
// The code-entry field of clients (and suppliers) and employees: Enter looks the typed code up and
// fills the code and name edits from the shared table object, "0" opens the search dialog of its kind,
// a code not found beeps, alerts and empties both edits, an empty field goes straight on.

#include "filterkeys.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace conventions {

// Client: tblcli through buscaclientecodigo. Employee: tblfunc through buscafuncionariocodigo.
enum class CodeKind { Client, Employee };

// The not-found messages of the code fields.
namespace mensagens {
inline const QString cliente = QStringLiteral("O cliente solicitado não foi encontrado !");
inline const QString vendedor = QStringLiteral("O vendedor solicitado não foi encontrado !");
inline const QString atendente = QStringLiteral("O atendente solicitado não foi encontrado !");
} // namespace mensagens

// The search dialog of a kind, shown modally; true when the user chose a record (the dialog leaves the
// table object on it). The search windows register themselves here; without one, "0" finds nothing.
using SearchDialog = std::function<bool()>;
void setSearchDialog(CodeKind kind, SearchDialog dialog);

// The keys of the code fields of a window: the arrows (Tfrmreceitas, TFrmcompras and Tfrmprodcompras
// invert them, Tfrmmonitoramento leaves them alone) and whether Esc goes back.
struct CodeKeys {
    Arrows arrows = Arrows::Normal;
    bool escBack = true;
};
CodeKeys codeKeysOf(const QString &windowClass);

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

    // What Enter does (also for a window's "search" button or the batch mode).
    void enter();

  private:
    bool key(QKeyEvent &e);
    bool lookUp(const QString &text) const;
    bool searched() const;
    void fill();
    void notFound();

    QPointer<QLineEdit> code_, name_;
    CodeFieldSpec spec_;
};

} // namespace conventions
