#pragma once
// A shop of the engine for the purchase reports: the company, suppliers in the client register, products
// (one deleted), and writers of purchase invoices and of their product lines.

#include "lojadb.h"

#include <QDate>

struct LojaCompras : LojaDb {
    explicit LojaCompras(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia, razao, endereco, bairro, cidade, uf, telefone) "
                      "VALUES (1, 'CASA DO CONSTRUTOR', 'Casa do Construtor Ltda', 'Rua A, 10', 'Centro', "
                      "'Campinas', 'SP', '(19) 3232-0000')");
        shop->execute("INSERT INTO cliente (codigo, nome, fantasia, cnpj) VALUES "
                      "(7, 'CIMENTOS SA', 'CIMENTAO', '11.222.333/0001-44'), (8, 'TINTAS LTDA', 'TINTAO', "
                      "'55.666.777/0001-88')");
        shop->execute("INSERT INTO produtos (codigo, ref, descricao, un, barra, qtde, apagado) VALUES "
                      "(1, 'CIM50', 'CIMENTO 50KG', 'SC', '7890000000011', 40, false), "
                      "(2, 'TIN18', 'TINTA BRANCA 18L', 'LT', '7890000000028', 5, false), "
                      "(3, 'ARG20', 'ARGAMASSA 20KG', 'SC', '7890000000035', 0, true)");
    }
    // A purchase invoice; only those of status "B" are posted. `produtos` is ICMS_VlProd, `nf` ICMS_VlNF.
    void compra(int numero, const QDate &emissao, const char *status, int fornecedor, QVariant lctofiscal,
                double produtos, double nf, int tipo = 0) {
        shop->execute(
            "INSERT INTO compra (numero, emissao, data, documento, chave, status, codigo, lctofiscal, "
            "tipo, ICMS_VlProd, ICMS_VST, ICMS_VlIPI, ICMS_VlFrete, ICMS_VlSeguro, ICMS_VlDesconto, "
            "ICMS_VlOutros, ICMS_VlNF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 2, 3, 4, 5, 6, ?)",
            {numero, emissao, emissao.addDays(1), QStringLiteral("NF%1").arg(numero),
             QStringLiteral("3524%1").arg(numero, 40, 10, QLatin1Char('0')), status, fornecedor, lctofiscal,
             tipo, produtos, nf});
    }
    // A product line of an invoice (the invoice record may be missing).
    void item(int numero, int item, int produto, const QDate &data, double qtde, double custo,
              double custoreal, int fornecedor = 7) {
        shop->execute("INSERT INTO compra1 (numero, item, codigo, data_compra, qtde, custo, custoreal, "
                      "codigo_fornecedor) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {numero, item, produto, data, qtde, custo, custoreal, fornecedor});
    }
};
