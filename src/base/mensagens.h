#pragma once
// The messages that report computations and the windows' widgets both give, written once.

#include <QString>

namespace mensagens {

// A code field whose code was not found (or a code filter that is no code at all).
inline const QString cliente = QStringLiteral("O cliente solicitado não foi encontrado !");
inline const QString vendedor = QStringLiteral("O vendedor solicitado não foi encontrado !");
inline const QString atendente = QStringLiteral("O atendente solicitado não foi encontrado !");
inline const QString produto = QStringLiteral("O produto solicitado não foi encontrado !");
inline const QString cadastro = QStringLiteral("O cadastro solicitado não foi encontrado !");
// The branch filter of the realized revenues holds something that is no number.
inline const QString filialNaoNumero = QStringLiteral("A filial informada não é um número !");
// The purchase forecast's days past what the field shows (14 characters).
inline const QString diasDemais = QStringLiteral("A quantidade de dias informada é grande demais !");

} // namespace mensagens
