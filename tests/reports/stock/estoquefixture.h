/*
 * Sets up a shop on the given engine, seeding a company, employees 1 and 2 and client 1. Its
 * helpers each insert rows with bound values, so tests build their data by calling them after
 * construction: a product, a receipt, a receipt item with an optional return, and a stock record.
 */
#pragma once
// A shop for the stock reports: products, sales receipts with their items and returns, stock records,
// one seller and one client; rows written through bound values on either engine.

#include "lojadb.h"

#include <QDate>
#include <QTime>
#include <QVariant>

struct LojaEstoque : LojaDb {
    explicit LojaEstoque(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA DO CONSTRUTOR')");
        shop->execute("INSERT INTO funcion (codigo, nome) VALUES (1, 'MARIA'), (2, 'JOSE')");
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (1, 'CONSUMIDOR')");
    }
    // The reference and barcode are derived from the code: code 7 gives "R7" and "7897". Taking
    // the stock as a QVariant lets a test bind a null quantity.
    void produto(int codigo, const QString &descricao, const QVariant &estoque,
                 const QString &marca = "MARCA", const QString &linha = "LINHA", double custo = 2,
                 double venda = 5, bool apagado = false) {
        shop->execute(
            "INSERT INTO produtos (codigo, ref, descricao, un, barra, marca, linha, custo, venda, qtde, "
            "apagado) VALUES (?, ?, ?, 'UN', ?, ?, ?, ?, ?, ?, ?)",
            {codigo, QStringLiteral("R%1").arg(codigo), descricao, QStringLiteral("789%1").arg(codigo), marca,
             linha, custo, venda, estoque, apagado});
    }
    // A receipt of one day (seller 1 unless given; cancelled when asked).
    void cupom(int numero, const QDate &data, const QTime &hora = QTime(10, 0), int vendedor = 1,
               bool estornado = false) {
        // Client 1 is always the seeded consumer; produtos and arredondamento are fixed at 0.
        shop->execute("INSERT INTO cupom (numero, data, hora, codigo, vendedor, estornado, produtos, "
                      "arredondamento) VALUES (?, ?, ?, 1, ?, ?, 0, 0)",
                      {numero, data, hora, vendedor, estornado});
    }
    // Every item is priced 5 with no discount; item and numero tie the line to its receipt.
    void item(int item, int numero, int codigo, double qtde, const QVariant &devolvida = {}) {
        shop->execute(
            "INSERT INTO cupom1 (item, numero, codigo, qtde, valor, desconto) VALUES (?, ?, ?, ?, 5, 0)",
            {item, numero, codigo, qtde});
        // A null devolvida writes no return row. Any other value, zero included, records a return
        // for this receipt's item.
        if (!devolvida.isNull())
            shop->execute("INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (?, ?, ?)",
                          {numero, item, devolvida});
    }
    void registro(int numero, const QDate &data, int codigo, const QVariant &atendente, double contagem) {
        // The hour, the stock of 1.5, zero entries and exits, cost 2 and price 5 are fixed for
        // every record.
        shop->execute(
            "INSERT INTO estoque (numero, data, hora, codigo, estoque, contagem, entrada, saida, custo, "
            "venda, atendente) VALUES (?, ?, '09:30:00', ?, 1.5, ?, 0, 0, 2, 5, ?)",
            {numero, data, codigo, contagem, atendente});
    }
};
