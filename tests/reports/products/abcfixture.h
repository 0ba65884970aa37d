#pragma once
// A shop of the engine for the ABC curve: products in the register and the synthetic sales rows
// (rmovprod) written as the synthetic window leaves them, without running its Apply.

#include "lojadb.h"

struct LojaAbc : LojaDb {
    explicit LojaAbc(const QString &engine) : LojaDb(engine) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA ABC')");
        shop->execute("INSERT INTO grupos (codigo, descricao) VALUES (3, 'FERRAGENS'), (4, 'TINTAS')");
    }
    // A product of the register.
    void produto(int codigo, const QString &marca, const QVariant &grupo, const QVariant &custo,
                 const QVariant &venda) {
        shop->execute(
            "INSERT INTO produtos (codigo, ref, descricao, barra, \"similar\", marca, codigo_grupo, linha, "
            "custo, venda) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {codigo, QStringLiteral("R%1").arg(codigo), QStringLiteral("PRODUTO %1").arg(codigo),
             QStringLiteral("789%1").arg(codigo), QStringLiteral("S%1").arg(codigo), marca, grupo,
             grupo.isNull() ? QVariant() : QVariant(QStringLiteral("LINHA %1").arg(grupo.toInt())), custo,
             venda});
    }
    // A row of the synthetic sales: quantity kept, cost and gross value of that quantity, net value.
    void vendido(int codigo, const QString &marca, double qtde, double custo, double venda, double liquido) {
        dataset::Table &t = dm->tblresumomovprod();
        if (!t.isActive())
            t.open();
        t.append();
        t.fieldByName("codigo").setInteger(codigo);
        t.fieldByName("ref").setString(QStringLiteral("R%1").arg(codigo));
        t.fieldByName("descricao").setString(QStringLiteral("PRODUTO %1").arg(codigo));
        t.fieldByName("un").setString(QStringLiteral("UN"));
        t.fieldByName("classe").setString(marca);
        t.fieldByName("qtde").setFloat(qtde);
        t.fieldByName("custo").setFloat(custo);
        t.fieldByName("venda").setFloat(venda);
        t.fieldByName("liquido").setFloat(liquido);
        t.post();
    }
};
