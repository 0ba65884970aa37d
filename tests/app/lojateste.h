#pragma once
// A working directory for the shell's tests: the shared shop fixture (local.db whose `path` points at a
// SQLite shop in "dados"), employees with their rights, and the program's `configs` row.

#include "lojadb.h"

#include "data/schema.h"
#include "data/udm.h"
#include "janela.h"
#include "modal.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

// The shared shop fixture on SQLite, without the data module: the shell's tests let the entry or the
// test itself open `dm`, as the program does.
class LojaTeste : public LojaDb {
public:
    LojaTeste() : LojaDb("sqlite", true) {
        dms.reset();
        dm.reset();
        loja->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'LOJA DE TESTE')");
    }

    void funcionario(int codigo, const QString &nome, const QVariant &codenome, const QVariant &senha,
                     const QVariant &id, std::initializer_list<int> acessos) {
        loja->execute("INSERT INTO funcion (codigo, nome, codenome, senha, id) VALUES (?, ?, ?, ?, ?)",
                      {codigo, nome, codenome, senha, id});
        for (int acesso : acessos)
            loja->execute("INSERT INTO acessos (codigo, acesso) VALUES (?, ?)", {codigo, acesso});
    }

    // The `configs` table holds only this row (no row for an invalid programa).
    void configs(const QVariant &programa, const QVariant &senha) {
        if (configsGravado_ && programa == programa_ && senha == senha_)
            return;
        configsGravado_ = true;
        programa_ = programa;
        senha_ = senha;
        auto local = sql::openSqlite(dir.filePath("local.db"));
        local->execute("DELETE FROM configs");
        if (programa.isValid())
            local->execute("INSERT INTO configs (programa, senha) VALUES (?, ?)", {programa, senha});
    }

    std::unique_ptr<sql::Connection> &loja = shop;

private:
    bool configsGravado_ = false;
    QVariant programa_, senha_;
};
