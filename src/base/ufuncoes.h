#pragma once
// Shared routines of every window and data module: how money and quantities are shown,
// how shown numbers are read back, the default period and date checks, and the ABNT NBR 5891
// decimal rounding. Separators are fixed to the Brazilian ones ("." thousands, "," decimals) so
// that displayed texts and valortexto always agree, whatever the machine's locale.
//
// formata2, formata5 and valortexto run on every cell of every report: they build their text
// by hand and allocate nothing but the returned string.

#include <QDate>
#include <QString>

#include <stdexcept>
#include <type_traits>
#include <utility>

// A text that should hold a number and does not. Not caught by the routines' callers: it reaches
// the standard error box and ends the action in progress.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &texto);
    const QString &texto() const { return texto_; }

private:
    QString texto_;
};

// ABNT NBR 5891: more than half goes up, less than half goes down, exactly half goes to the even
// neighbour. A remainder after the half digit counts only when it exceeds the tolerance, so that
// floating-point noise does not decide the result. Non-finite values are returned as they are.
double arredondaabnt(double valor, int digitos, double tolerancia = 0.00001);

// Displayed numbers: 14 characters, right-aligned with blanks; a longer text loses its leftmost
// characters (the minus sign first).
QString formata2(double valor); // "###,###,##0.00" of arredondaabnt(valor, 2)
QString formata3(double valor); // "##,###,##0.000", rounded half away from zero on the 15-digit text
QString formata5(double valor); // "###,###,##0.00000" of arredondaabnt(valor, 5)
// A count, its thousands grouped as the numbers above ("12.345"), without blanks in front; like them at
// most 14 characters (any count of rows fits).
QString formatainteiro(long long numero);

// Reads a displayed number back: keeps only the digits, "," and "-", then converts with ","
// as the decimal separator. An empty text is 0; anything else that is not a number throws
// ConversionError.
double valortexto(const QString &texto);

// formata2(valortexto(texto)).
QString reformata2(const QString &texto);

// valortexto(formata2(valor)): the value a money field gives back when its display text is read, as the
// reports' running sums and totals take it; without building the text where it fits its 14 characters.
double valorexibido2(double valor);

// The default period, "dd/mm/yyyy": first and last day of the current month (appclock::today()).
QString primeirodiames();
QString ultimodiames();

// True when the text, blanks around it aside, is a real date written "dd/mm/yyyy".
bool datavalida(const QString &texto);

// A date typed "dd/mm/yyyy" (blanks around it aside) as a date. A text that is not a real date throws
// std::runtime_error "'<texto>' não é uma data válida": it reaches the error box and ends the action.
QDate textodata(const QString &texto);

// The first value when the flag is true, else the second; any value type (QVariant for fields).
// Mixed types give their common type: escolhe(campo.isNull(), 0, campo.toDouble()) is a double.
template <typename A, typename B>
std::common_type_t<std::decay_t<A>, std::decay_t<B>> escolhe(bool condicao, A &&seVerdade, B &&seFalso) {
    using R = std::common_type_t<std::decay_t<A>, std::decay_t<B>>;
    return condicao ? R(std::forward<A>(seVerdade)) : R(std::forward<B>(seFalso));
}

// Blanks in front, then the rightmost `largura` characters.
QString alinhadireita(const QString &texto, int largura);

// Zeros in front of the decimal text, then the rightmost `largura` characters.
QString zerosesquerda(long long numero, int largura);

// A boolean configuration text: true only for "TRUE" in any letter case; empty is false.
bool everdadeiro(const QString &texto);
