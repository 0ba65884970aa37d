#pragma once
// The second data module: in-memory result sets that reports fill and read, open from the start and
// empty until a report fills them.

#include "engine/dataset/query.h"
#include "derivedfields.h"

#include <memory>
#include <vector>

class Tdms {
public:
    Tdms();
    ~Tdms();

    dataset::MemTable &tblprevisao() { return set("tblprevisao"); }
    dataset::MemTable &tblresumomo() { return set("tblresumomo"); }
    dataset::MemTable &tblresumomoexecutor() { return set("tblresumomoexecutor"); }
    dataset::MemTable &tblresumoconferente() { return set("tblresumoconferente"); }

    // A set by name, letter case ignored; null when unknown.
    dataset::MemTable *objeto(const QString &name);

    // Gives a calculated field owned by a report (tblprevisao.media_mensal and .periodo,
    // tblresumomoexecutor.comissao) its text; until then it shows nothing.
    void defineCalculo(const QString &objeto, const QString &campo, dataset::CalcText texto) {
        ganchos_.define(objeto, campo, std::move(texto));
    }

    // Starts a fill: closes the set, opens it again and removes all its rows.
    static void esvazia(dataset::MemTable &set);

private:
    dataset::MemTable &set(const char *name);
    std::vector<std::unique_ptr<dataset::MemTable>> sets_;
    derivedfields::Ganchos ganchos_;
};

// The program's second data module, made by the entry.
extern Tdms *dms;
