#pragma once
// A working directory (the process's current one) with local.db pointing at a SQLite shop that
// holds a few employees, groups and products, and the data module opened on it.

#include "data/schema.h"
#include "data/udm.h"
#include "modal.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

struct Produto {
    int codigo;
    const char *ref, *descricao, *marca, *linha, *aplicacao, *ref2;
    QVariant similar;
};

class LojaBuscas {
  public:
    LojaBuscas() : anterior_(QDir::currentPath()) {
        QDir(dir.path()).mkpath("dados");
        auto loja = sql::openSqlite(dir.filePath("dados/loja.db"));
        schema::createShopSchema(*loja);
        for (const auto &[codigo, nome] : std::initializer_list<std::pair<int, const char *>>{
                 {1, "MARIA"}, {2, "MARCOS"}, {3, "JOAO"}, {4, "ANA"}})
            loja->execute("INSERT INTO funcion (codigo, nome) VALUES (?, ?)", {codigo, nome});
        for (const auto &[codigo, descricao] : std::initializer_list<std::pair<int, const char *>>{
                 {10, "FERRAGENS"}, {2, "ELETRICA"}, {5, "PNEUS"}})
            loja->execute("INSERT INTO grupos (codigo, descricao) VALUES (?, ?)", {codigo, descricao});
        const Produto produtos[] = {
            {1, "A100", "PNEU ARO 13 RADIAL", "PIRELLI", "PNEUS", "", "", "S1"},
            {2, "A200", "PNEU ARO 14", "GOODYEAR", "PNEUS", "", "", "S1"},
            {3, "B100", "CAMARA DE AR ARO 13", "PIRELLI", "CAMARAS", "", "", "S3"},
            {4, "C100", "OLEO 20W50", "CASTROL", "OLEOS", "COMPRESSOR PNEUMATICO", "", QVariant()},
            {5, "D'AGUA 1", "BOMBA D'AGUA", "BOSCH", "BOMBAS", "", "", "S5"},
            {6, "F100", "FILTRO DE AR", "MANN", "FILTROS", "", "FA-13", "S1"},
        };
        for (const Produto &p : produtos)
            loja->execute(
                "INSERT INTO produtos (codigo, ref, descricao, marca, linha, aplicacao, ref2, similar) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {p.codigo, p.ref, p.descricao, p.marca, p.linha, p.aplicacao, p.ref2, p.similar});
        auto local = sql::openSqlite(dir.filePath("local.db"));
        schema::ensureLocalSchema(*local);
        local->execute("INSERT INTO path (local, dados, preview) VALUES (?, ?, ?)", {true, "dados", true});
        local.reset();
        QDir::setCurrent(dir.path());
        data = std::make_unique<Tdm>(dir.path());
        dm = data.get();
    }
    ~LojaBuscas() {
        data.reset();
        QDir::setCurrent(anterior_);
    }

    dataset::Table &tabela(const char *nome) { return *dm->shopTable(nome); }

    QTemporaryDir dir;
    std::unique_ptr<Tdm> data;

  private:
    QString anterior_;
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

