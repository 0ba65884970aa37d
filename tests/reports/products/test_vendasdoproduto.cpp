// The drill-down's figures on both engines: the analytic sales limited to one product sum that product's
// line as the synthetic sales sum its row, for every product of a shop with returns, three-decimal
// quantities and costs, receipt discounts and roundings, and a product sold in many receipts; the same
// figures through the ABC curve's rows; and the limit itself (only that product's rows, a code refused).
#include "reports/products/curvaabc.h"
#include "reports/products/resumoprodvenda.h"
#include "reports/products/vendaprod.h"

#include "testdb.h"
#include "vendaprodfixture.h"

#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "data/udm.h"

#include <QTest>

#include <map>
#include <set>

namespace {

const QDate maio(2024, 5, 1);
const QString dti = QStringLiteral("01/05/2024"), dtf = QStringLiteral("31/05/2024");

// Products sold in many receipts over the month, with three-decimal quantities, costs and returns, item
// discounts and receipt roundings; items returned whole, and one returned beyond what was sold; the rows
// no report lists (a cancelled receipt, another month).
void vendasDoMes(LojaVendas &l) {
    l.produto(1, "CIMENTO CP II 50KG", 23.457);
    l.produto(2, "AREIA MEDIA M3", 2.4);
    l.produto(3, "TIJOLO 8 FUROS", 0.333);
    l.produto(4, "CAL HIDRATADA", 9.99, true);
    l.produto(5, "PREGO 17X27 KG", 12.5);
    int item = 100;
    for (int n = 1; n <= 14; ++n) {
        // The receipt's products and rounding are what the rounding share is spread over.
        l.cupom({n, maio.addDays(n), 100.0 + n, n % 3 == 0 ? 0.37 : 0.0});
        l.item(n, ++item, 1, 1.0 + n * 0.137, 31.9 + n % 4, n % 2 ? 5 : 0);
        if (n % 4 == 0)
            l.devolucao(n, item, 0.505);
        l.item(n, ++item, 3, 100.0 + n * 7.777, 0.89, n % 5 ? 0 : 2.5);
        if (n % 5 == 0) {
            l.item(n, ++item, 2, 1.5, 80);
            l.devolucao(n, item, 1.5); // returned whole: counts nowhere in the synthetic sales
        }
        if (n == 7) {
            l.item(n, ++item, 2, 0.333, 80, 10);
            l.item(n, ++item, 4, 2, 15.3);
            l.devolucao(n, item, 3); // more returned than sold
            l.item(n, ++item, 4, 3.007, 15.3);
            l.devolucao(n, item, 1.003);
        }
        l.item(n, ++item, 5, n, 19.9);
    }
    l.cupom({90, maio.addDays(3), 0, 0, true});
    l.item(90, 900, 1, 5, 31.9);
    l.cupom({91, maio.addMonths(1)});
    l.item(91, 910, 1, 5, 31.9);
}

// A row's figures as text: "qtde venda liquido custo lucro", blanks trimmed.
QString figuras(const QStringList &textos) {
    QStringList t;
    for (const QString &s : textos)
        t << s.trimmed();
    return t.join(u' ');
}

QString campo(dataset::DataSet &d, const char *nome) {
    return d.fieldByName(QString::fromLatin1(nome)).displayText();
}

} // namespace

class TestVendasDoProduto : public QObject {
    Q_OBJECT
private slots:
    // Every product of the synthetic sales, drilled: the same quantity kept, gross value, net value, cost
    // and profit, to the cent; and the ABC curve's rows agree with the same lines.
    void sameFiguresAsTheRow_data() { testdb::addEngineRows(); }
    void sameFiguresAsTheRow() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        vendasDoMes(l);
        resumoprodvenda::ResumoProdVenda resumo(*l.dm);
        Progresso nada;
        resumo.aplica({dti, dtf, QStringLiteral("ref")}, nada);

        // The rows of C first: the drill-down re-runs qrlistavenda and must not disturb them.
        dataset::Table &mov = l.dm->tblresumomovprod();
        std::map<qint64, QString> linhasDoC;
        for (mov.first(); !mov.eof(); mov.next())
            linhasDoC[mov.fieldByName(QStringLiteral("codigo")).asInteger()] =
                figuras({campo(mov, "qtde"), campo(mov, "venda"), campo(mov, "liquido"), campo(mov, "custo"),
                         campo(mov, "lucro")});
        // Product 4 keeps some of its quantity; product 2 too, beside the item it got back whole.
        QCOMPARE(int(linhasDoC.size()), 5);

        vendaprod::VendaProd vendas(*l.dm);
        std::map<qint64, vendaprod::Produto> linhasDoB;
        for (const auto &[codigo, esperado] : linhasDoC) {
            vendas.aplica({dti, dtf, QString::number(codigo)});
            const vendaprod::Produto &p = vendas.produto();
            linhasDoB[codigo] = p;
            QCOMPARE(figuras({p.qtde, p.venda, p.liquido, p.custo, p.lucro}), esperado);
            // Only that product's items are listed.
            dataset::Query &q = l.dm->qrlistavenda();
            QVERIFY(q.recordCount() > 0);
            for (q.first(); !q.eof(); q.next())
                QCOMPARE(q.fieldByName(QStringLiteral("codigo")).asInteger(), codigo);
        }
        QCOMPARE(linhasDoB.at(1).nome, QStringLiteral("Produto 1 – CIMENTO CP II 50KG"));
        // The nails, 1 to 14 units at 19,90 and 12,50 of cost, no returns: 105 units, 2.089,50 and 1.312,50.
        const vendaprod::Produto &pregos = linhasDoB.at(5);
        QCOMPARE(figuras({pregos.qtde, pregos.venda, pregos.custo}),
                 QStringLiteral("105,00 2.089,50 1.312,50"));

        // Without the limit, every product's items again, and no product named.
        vendas.aplica({dti, dtf});
        QVERIFY(vendas.produto().nome.isEmpty());
        std::set<qint64> produtos;
        dataset::Query &q = l.dm->qrlistavenda();
        for (q.first(); !q.eof(); q.next())
            produtos.insert(q.fieldByName(QStringLiteral("codigo")).asInteger());
        QCOMPARE(int(produtos.size()), 5);

        // Through the ABC curve: the quantity, the sales value and the cost of each row are the product
        // line's; its profit is the sales value less the cost, without the discounts.
        abc::curvaabc(*l.dm, nada);
        dataset::Table &abc = l.dm->tblmovabc();
        int linhas = 0;
        for (abc.first(); !abc.eof(); abc.next(), ++linhas) {
            const vendaprod::Produto &p = linhasDoB.at(abc.fieldByName(QStringLiteral("codigo")).asInteger());
            QCOMPARE(valortexto(campo(abc, "vendas_qtde")), valortexto(p.qtde));
            QCOMPARE(valortexto(campo(abc, "vendas_valor")), valortexto(p.venda));
            QCOMPARE(valortexto(campo(abc, "vendas_custo")), valortexto(p.custo));
            QCOMPARE(formata2(valortexto(campo(abc, "vendas_lucro"))),
                     formata2(valortexto(p.venda) - valortexto(p.custo)));
        }
        QCOMPARE(linhas, 5);
    }

    // Where the panel of the analytic sales, built as that report builds it, parts from the product line
    // (what the drilled window's tooltip explains): a line partly returned keeps its whole net value in
    // the synthetic sum, while the panel's "Totais" takes the returned share off.
    void panelDiffersWhereReturned_data() { testdb::addEngineRows(); }
    void panelDiffersWhereReturned() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        l.produto(1, "CIMENTO", 6);
        l.cupom({1, maio});
        l.item(1, 10, 1, 2, 10);
        l.devolucao(1, 10, 1);
        vendaprod::VendaProd vendas(*l.dm);
        const vendaprod::Totais t = vendas.aplica({dti, dtf, QStringLiteral("1")});
        const vendaprod::Produto &p = vendas.produto();
        QCOMPARE(figuras({p.qtde, p.venda, p.liquido, p.custo, p.lucro}),
                 QStringLiteral("1,00 10,00 20,00 6,00 14,00"));
        QCOMPARE(figuras({t.saldo.bruto, t.saldo.liquido, t.saldo.custo, t.saldo.lucro}),
                 QStringLiteral("10,00 10,00 6,00 4,00"));
    }

    // A code that is no number, or no product's, is refused before anything runs: the rows stay.
    void codeRefused_data() { testdb::addEngineRows(); }
    void codeRefused() {
        QFETCH(QString, engine);
        LojaVendas l(engine);
        vendasDoMes(l);
        vendaprod::VendaProd vendas(*l.dm);
        vendas.aplica({dti, dtf, QStringLiteral("5")});
        const int antes = l.dm->qrlistavenda().recordCount();
        for (const char *codigo : {"12a", "999", "99999999999"}) {
            try {
                vendas.aplica({dti, dtf, QString::fromLatin1(codigo)});
                QFAIL(codigo);
            } catch (const FiltroRecusado &e) {
                QCOMPARE(e.controle, QStringLiteral("edtproduto"));
                QCOMPARE(e.mensagem(), QStringLiteral("O produto solicitado não foi encontrado !"));
            }
            QCOMPARE(l.dm->qrlistavenda().recordCount(), antes);
        }
        QCOMPARE(vendas.produto().nome, QStringLiteral("Produto 5 – PREGO 17X27 KG"));
    }
};

QTEST_GUILESS_MAIN(TestVendasDoProduto)
#include "test_vendasdoproduto.moc"
