#pragma once
// A shop of the engine for the fiscal reports: the company in SP, clients in SP, RJ and MG, and writers of
// consumer invoices, invoices and purchases with their items.

#include "lojadb.h"

#include <QDate>

struct LojaFiscal : LojaDb {
    explicit LojaFiscal(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia, uf) VALUES (1, 'CASA FISCAL', 'SP')");
        shop->execute(
            "INSERT INTO cliente (codigo, nome, uf) VALUES (1, 'PAULISTA', 'SP'), (2, 'CARIOCA', 'RJ'), (3, 'MINEIRO', 'MG')");
    }
    // A consumer invoice; `itens`: product code (null: none), cfop, cst, qtde, unit value.
    struct ItemNfce {
        QVariant codigo;
        const char *cfop, *cst;
        double qtde, valor;
        const char *descricao = "PRODUTO";
    };
    void nfce(int numero, const QDate &data, std::initializer_list<ItemNfce> itens, bool transmitida = true,
              bool cancelada = false) {
        shop->execute("INSERT INTO nfce (numero, nfce_data_emissao, NFCe_Transmitida, nfce_cancelada) "
                      "VALUES (?, ?, ?, ?)",
                      {numero, data, transmitida, cancelada});
        for (const ItemNfce &i : itens)
            shop->execute("INSERT INTO nfce1 (numero, codigo, descricao, cfop, cst_csosn, qtde, "
                          "valor_liquido_unitario) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {numero, i.codigo, i.descricao, i.cfop, i.cst, i.qtde, i.valor});
    }
    struct ItemNfe {
        QVariant codigo;
        const char *cfop, *st;
        double qtde, valor;
        const char *descricao = "PRODUTO";
    };
    // An invoice to a client; efeito 0 is a sale, anything else an entry.
    void nfe(int numero, int cliente, const QDate &data, int efeito, std::initializer_list<ItemNfe> itens,
             bool enviada = true, bool cancelada = false) {
        shop->execute(
            "INSERT INTO anfe (numero, codigo, dEmi, efeitonf, enviada, cancelada) VALUES (?, ?, ?, ?, ?, ?)",
            {numero, cliente, data, efeito, enviada, cancelada});
        for (const ItemNfe &i : itens)
            shop->execute("INSERT INTO anfe1 (numero, codigo, descricao, cfop, st, qtde, valor) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {numero, i.codigo, i.descricao, i.cfop, i.st, i.qtde, i.valor});
    }
    void compra(int numero, const QDate &data, bool fiscal, double qtde, double custoreal) {
        shop->execute("INSERT INTO compra (numero, lctofiscal) VALUES (?, ?)", {numero, fiscal});
        shop->execute("INSERT INTO compra1 (numero, data_compra, qtde, custoreal) VALUES (?, ?, ?, ?)",
                      {numero, data, qtde, custoreal});
    }
};
