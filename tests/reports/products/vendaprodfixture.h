#pragma once
// A shop of the engine for the product sales reports: one seller and one client, the products a test
// names, and writers of receipts with their items, returns and items credited to another seller.

#include "lojadb.h"

#include <QDate>
#include <QVariant>

struct LojaVendas : LojaDb {
    explicit LojaVendas(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia, uf) VALUES (1, 'CASA DAS VENDAS', 'SP')");
        shop->execute("INSERT INTO funcion (codigo, nome) VALUES (1, 'VENDEDORA'), (2, 'OUTRO')");
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'CLIENTE')");
    }
    void produto(int codigo, const char *descricao, double custo, bool apagado = false) {
        shop->execute(
            "INSERT INTO produtos (codigo, ref, descricao, un, custo, venda, marca, linha, codigo_grupo, "
            "qtde, apagado) VALUES (?, ?, ?, 'UN', ?, ?, 'MARCA', 'LINHA', 1, 50, ?)",
            {codigo, QStringLiteral("R%1").arg(codigo), descricao, custo, custo * 2, apagado});
    }
    // A receipt of seller 1 to client 1 unless told otherwise.
    struct Cupom {
        int numero;
        QDate data;
        double produtos = 0, arredondamento = 0;
        bool estornado = false;
        int vendedor = 1, cliente = 1;
    };
    void cupom(const Cupom &c) {
        shop->execute(
            "INSERT INTO cupom (numero, data, hora, codigo, vendedor, atendente, produtos, "
            "arredondamento, estornado) VALUES (?, ?, '10:00:00', ?, ?, ?, ?, ?, ?)",
            {c.numero, c.data, c.cliente, c.vendedor, c.vendedor, c.produtos, c.arredondamento, c.estornado});
    }
    void item(int numero, int item, int codigo, double qtde, double valor, double desconto = 0) {
        shop->execute(
            "INSERT INTO cupom1 (numero, item, codigo, qtde, valor, desconto) VALUES (?, ?, ?, ?, ?, ?)",
            {numero, item, codigo, qtde, valor, desconto});
    }
    void devolucao(int numero, int item, double qtde) {
        shop->execute("INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (?, ?, ?)",
                      {numero, item, qtde});
    }
};
