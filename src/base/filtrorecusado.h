#pragma once
// A filter value a report refuses before it runs anything (a code that is no number, say): the alert
// to show (Portuguese, ending in " !") and the object name of the control at fault. The report window
// alerts and puts the focus there; the batch mode ends with status 2 and writes nothing.

#include <QString>

#include <optional>
#include <stdexcept>

class FiltroRecusado : public std::runtime_error {
public:
    FiltroRecusado(const QString &mensagem, QString controle)
        : std::runtime_error(mensagem.toStdString()), controle(std::move(controle)) {}

    QString mensagem() const { return QString::fromUtf8(what()); }

    QString controle; // "edtcodigo"...
};

// A code filter as typed: empty filters nothing; a text that is no whole number is refused with the
// message of its field, before anything runs.
inline std::optional<int> codigoFiltro(const QString &texto, const QString &mensagem, const char *controle) {
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    if (!ok)
        throw FiltroRecusado(mensagem, QString::fromLatin1(controle));
    return n;
}
