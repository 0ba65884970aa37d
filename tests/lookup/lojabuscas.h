#pragma once
// A shop of the engine ("sqlite" or "postgres") holding a few employees, groups and products, its data
// module, and its working directory as the process's current one while it is installed.

#include "lojadb.h"
#include "modal.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

struct Produto {
    int codigo;
    const char *ref, *descricao, *marca, *linha, *aplicacao, *ref2, *barra;
    QVariant similar;
};

class LojaBuscas {
public:
    explicit LojaBuscas(const QString &engine) : db(engine) {
        sql::Connection &loja = *db.shop;
        for (const auto &[codigo, nome] : std::initializer_list<std::pair<int, const char *>>{
                 {1, "MARIA"}, {2, "MARCOS"}, {3, "JOAO"}, {4, "ANA"}})
            loja.execute("INSERT INTO funcion (codigo, nome) VALUES (?, ?)", {codigo, nome});
        for (const auto &[codigo, descricao] : std::initializer_list<std::pair<int, const char *>>{
                 {10, "FERRAGENS"}, {2, "ELETRICA"}, {5, "PNEUS"}})
            loja.execute("INSERT INTO grupos (codigo, descricao) VALUES (?, ?)", {codigo, descricao});
        const Produto produtos[] = {
            {1, "A100", "PNEU ARO 13 RADIAL", "PIRELLI", "PNEUS", "", "", "7891000000011", "S1"},
            {2, "A200", "PNEU ARO 14", "GOODYEAR", "PNEUS", "", "", "", "S1"},
            {3, "B100", "CAMARA DE AR ARO 13", "PIRELLI", "CAMARAS", "", "", "", "S3"},
            {4, "C100", "OLEO 20W50", "CASTROL", "OLEOS", "COMPRESSOR PNEUMATICO", "", "", QVariant()},
            {5, "D'AGUA 1", "BOMBA D'AGUA", "BOSCH", "BOMBAS", "", "", "", "S5"},
            {6, "F100", "FILTRO DE AR", "MANN", "FILTROS", "", "FA-13", "", "S1"},
        };
        for (const Produto &p : produtos)
            loja.execute(
                "INSERT INTO produtos (codigo, ref, descricao, marca, linha, aplicacao, ref2, barra, "
                "\"similar\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {p.codigo, p.ref, p.descricao, p.marca, p.linha, p.aplicacao, p.ref2, p.barra, p.similar});
    }
    // This shop becomes the program's dm, and its directory the current one (the layout files).
    void instala() {
        db.instala();
        QDir::setCurrent(db.dir.path());
    }

    dataset::Table &tabela(const char *nome) { return *db.dm->shopTable(nome); }

    LojaDb db;
};

// One shop per engine, made on first use and kept for the run (test functions alternate engines).
class LojasBuscas {
public:
    LojaBuscas &de(const QString &engine) {
        auto &l = lojas_[engine];
        if (!l)
            l = std::make_unique<LojaBuscas>(engine);
        l->instala();
        return *l;
    }
    // Before the temporary directories go, the process leaves them.
    void fecha() {
        QDir::setCurrent(anterior_);
        lojas_.clear();
    }

private:
    QString anterior_ = QDir::currentPath();
    std::map<QString, std::unique_ptr<LojaBuscas>> lojas_;
};

// The codes of the records the table shows, in its order.
inline QList<int> codigos(dataset::DataSet &t) {
    QList<int> out;
    const int atual = t.recNo();
    for (int i = 0; i < t.recordCount(); ++i) {
        dataset::DataSet::RowScope s(t, t.rowAt(i));
        out << int(t.fieldByName("codigo").asInteger());
    }
    if (atual >= 0)
        t.moveTo(atual);
    return out;
}

inline int codigoAtual(dataset::DataSet &t) {
    return t.isEmpty() ? -1 : int(t.fieldByName("codigo").asInteger());
}
