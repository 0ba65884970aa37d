#pragma once
// A shop of the engine for the sales commission: the company, one client, and writers of sellers with
// their percentages, products, sales in May 2024 with their items, returns and items credited to another
// seller; and the scratch tables read back as "field field ..." display texts.

#include "lojadb.h"

#include <QDate>
#include <QStringList>

struct LojaComissao : LojaDb {
    explicit LojaComissao(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute(
            "INSERT INTO sistema (codigo, fantasia, razao) VALUES (1, 'CASA DAS COMISSOES', 'CASA LTDA')");
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'CONSUMIDOR')");
    }
    void vendedor(int codigo, const char *nome, const QVariant &comissao) {
        shop->execute("INSERT INTO funcion (codigo, nome, comissao) VALUES (?, ?, ?)",
                      {codigo, nome, comissao});
    }
    // The seller's own percentage on a product.
    void especifico(int vendedor, int produto, double percentual) {
        shop->execute(
            "INSERT INTO funcion1 (codigo_funcion, codigo_produto, percentual_comissao) VALUES (?, ?, ?)",
            {vendedor, produto, percentual});
    }
    void produto(int codigo, const char *descricao, const QVariant &comissao, bool apagado = false) {
        shop->execute("INSERT INTO produtos (codigo, ref, descricao, un, marca, linha, comissao, apagado) "
                      "VALUES (?, ?, ?, 'UN', 'MARCA', 'LINHA', ?, ?)",
                      {codigo, QStringLiteral("R%1").arg(codigo), descricao, comissao, apagado});
    }
    // A sale of the seller, by default on 10/05/2024.
    void venda(int numero, int vendedor, const QDate &data = QDate(2024, 5, 10), double produtos = 0,
               double arredondamento = 0, bool estornado = false) {
        shop->execute("INSERT INTO cupom (numero, data, hora, codigo, vendedor, produtos, arredondamento, "
                      "estornado) VALUES (?, ?, ?, 1, ?, ?, ?, ?)",
                      {numero, data, QTime(10, 0), vendedor, produtos, arredondamento, estornado});
    }
    void item(int numero, int item, int produto, double qtde, double valor, double desconto = 0) {
        shop->execute(
            "INSERT INTO cupom1 (numero, item, codigo, qtde, valor, desconto) VALUES (?, ?, ?, ?, ?, ?)",
            {numero, item, produto, qtde, valor, desconto});
    }
    void devolucao(int numero, int item, double qtde) {
        shop->execute("INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (?, ?, ?)",
                      {numero, item, qtde});
    }
    void creditado(int numero, int item, int vendedor) {
        shop->execute("INSERT INTO cupom15 (numero, item, codigo_vendedor) VALUES (?, ?, ?)",
                      {numero, item, vendedor});
    }
};
