#pragma once
// The batch mode run over a test shop as the program runs it: from the shop's folder, with its own data
// modules (the shop's are released first) and no password asked. The files go to a folder of the shop's
// ("saida" unless told otherwise). The caller registers the windows it needs.

#include "lojadb.h"

#include "cli/lote.h"
#include "engine/sql/connection.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// The exit status, as text.
inline QByteArray loteNaLoja(LojaDb &loja, const QStringList &args,
                             const QString &saida = QStringLiteral("saida")) {
    const QString saved = QDir::currentPath();
    QDir::setCurrent(loja.dir.path());
    loja.dm.reset();
    sql::openSqlite(loja.dir.filePath("local.db"))
        ->execute("INSERT INTO configs (programa, senha) VALUES (?, ?)", {"RELATORIOS", false});
    const int status = comandoLote(args + QStringList{QStringLiteral("--saida"), saida});
    QDir::setCurrent(saved);
    return QByteArray::number(status);
}

// Where the batch mode wrote a file.
inline QString arquivoDaSaida(const LojaDb &loja, const char *name) {
    return loja.dir.filePath(QStringLiteral("saida/") + QString::fromLatin1(name));
}

// What the batch mode wrote in a file, or "<missing>".
inline QByteArray lidoDaSaida(const LojaDb &loja, const char *name) {
    QFile f(arquivoDaSaida(loja, name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
