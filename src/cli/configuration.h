#pragma once
// Writing the configuration of local.db: the `path` row (where the shop data lives, whether printing
// previews) and the `configs` row of this program (whether it asks for a login).

#include <QString>

#include <optional>

struct PathSettings {
    bool local = true;
    QString dados;    // local mode: the directory of loja.db
    QString ipserver; // server mode
    QString hostserver;
    QString portabanco;
    QString banco;
    QString user;
    std::optional<bool> preview; // unset: keeps what is there (TRUE when there is nothing)
    std::optional<bool> login;   // unset: keeps what is there (FALSE when there is nothing)
};

// Replaces the `path` row and this program's `configs` row of local.db in the working directory.
void writeConfiguration(const QString &workingDirectory, const PathSettings &settings);

// Keeps a server password out of local.db: it goes to a libpq password file in the working directory,
// readable by its owner only, which the program hands to libpq (PGPASSFILE).
void writePasswordFile(const QString &workingDirectory, const PathSettings &settings,
                       const QString &password);
QString passwordFilePath(const QString &workingDirectory);
