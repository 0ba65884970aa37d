#pragma once
// A shop of the engine ("sqlite" or "postgres") with a few clients and suppliers chosen for the
// searches: shared prefixes, a name in lower case, quotes, "%" and ";" in data, nulls in the flags,
// and the code 0 that filters never list.

#include "lojadb.h"

#include <map>
#include <memory>

struct LojaCli {
    LojaDb db;
    explicit LojaCli(const QString &engine) : db(engine) {
        const char *insert =
            "INSERT INTO cliente (codigo, nome, fantasia, contato, bairro, cidade, uf, email, profissao, "
            "fone, obs, cliente, fornecedor, cnpj, pai, naturalidade) VALUES "
            "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
        const QVariant null;
        sql::Connection &shop = *db.shop;
        shop.execute(insert,
                     {1, "ANA MARIA", "ANINHA", "joao", "CENTRO", "SAO PAULO", "SP", "ana@x.com", "medica",
                      "11 5555-1234", "paga em dia", true, false, "111.222.333-44", null, null});
        shop.execute(insert, {2, "ANTONIO SILVA", "TONHO", null, "CENTRO", "CAMPINAS", "SP", "tonho@y.com.br",
                              "pedreiro", "19 3333-0000", null, false, true, null, "JOSE DAS COUVES", null});
        shop.execute(insert, {3, "BRUNO O'HARA", "100% BRUNO; LTDA", null, "LAPA", "RIO DE JANEIRO", "RJ",
                              null, null, null, null, null, null, null, null, null});
        shop.execute(insert, {4, "BEATRIZ", null, null, null, "SAO CARLOS", "SP", null, null, null, null,
                              true, true, null, null, "RECIFE"});
        shop.execute(insert, {5, "ana minuscula", null, null, null, null, null, null, null, null, null, true,
                              false, null, null, null});
        shop.execute(insert, {0, "CONSUMIDOR", null, null, "CENTRO", null, null, null, null, null, null, true,
                              false, null, null, null});
    }
};

// One shop per engine, made on first use and installed as the program's dm (test functions alternate
// engines).
class LojasCli {
public:
    LojaCli &de(const QString &engine) {
        auto &l = lojas_[engine];
        if (!l)
            l = std::make_unique<LojaCli>(engine);
        l->db.instala();
        return *l;
    }
    void fecha() { lojas_.clear(); }

private:
    std::map<QString, std::unique_ptr<LojaCli>> lojas_;
};
