#pragma once
// The display rules of the data modules' fields: money, three decimals, five decimals and the
// default text, and which fields of which object take which rule.

#include "engine/dataset/dataset.h"

namespace displayrules {

// Two decimals; an empty value shows formata2 of 0.
QString dinheiro(const dataset::Field &f);
// Three decimals; an empty value shows formata2 of 0, not three decimals.
QString tresDecimais(const dataset::Field &f);
// Five decimals; an empty value shows formata2 of 0.
QString cincoDecimais(const dataset::Field &f);
// The type's own text (what a field without a rule shows).
QString padrao(const dataset::Field &f);

enum class Regra { Dinheiro, TresDecimais, CincoDecimais, Padrao };
dataset::DisplayRule regra(Regra r);
// What the rule shows for a stored number that is not null (null for Padrao).
dataset::NumberText textoDoNumero(Regra r);

// The rule a field of an object has by design (Padrao when the object lists none for it).
Regra regraDoCampo(const QString &objeto, const QString &campo);

// Sets on the data set the rules its object has by design, found by the data set's name.
void aplica(dataset::DataSet &ds);

} // namespace displayrules
