#pragma once
// Who may use the program: whether this program asks for a login, and the check of a login
// name and password against the employees and their access rights. The login dialog and the batch
// mode both use these.

#include <QString>

#include <optional>

class Tdm;

struct Usuario {
    int codigo = 0;
    QString nome;
};

// The access right that lets an employee use this program.
constexpr int acessoRelatorios = 500;

// True unless the `configs` row of "RELATORIOS" (exact case) says `senha` is not true.
bool pedeSenhaConfigurada(Tdm &dm);

// The employee whose login name and password (as given, compared exactly) hold the access right.
std::optional<Usuario> autenticar(Tdm &dm, const QString &usuario, const QString &senha, int acesso);
