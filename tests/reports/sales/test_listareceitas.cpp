// The printed list of the realized revenues: its rows under the column titles, the page header on every
// page, the summary once with the window's texts, an empty list on one page, and its PDF's text.
#include "reports/sales/listareceitas.h"

#include "lojadb.h"
#include "pagina.h"
#include "pdftext.h"

#include "engine/report/paginate.h"
#include "engine/report/pdfwriter.h"

#include <QTest>

using namespace receitas;

namespace {

const QDateTime impresso(QDate(2024, 6, 3), QTime(9, 0));

struct Loja : LojaDb {
    Loja() : LojaDb(QStringLiteral("sqlite")) {
        shop->execute("INSERT INTO sistema (codigo, fantasia, razao) VALUES (1, 'CASA DO CONSTRUTOR', "
                      "'Casa do Construtor Ltda')");
        shop->execute("INSERT INTO cliente (codigo, nome) VALUES (3, 'Maria da Silva')");
        dm->shopTable(QStringLiteral("tblsistema"))->open();
    }
    // Receipt n on May 2024 at 10:n, client 3, with products 100 + n, discount 10 and rounding 0.5.
    void receitas(int quantas) {
        for (int n = 1; n <= quantas; ++n)
            shop->execute(
                "INSERT INTO cupom (numero, data, hora, codigo, produtos, servicos, desconto, "
                "arredondamento, encargos, despesas, total) VALUES (?, ?, ?, 3, ?, 2, 10, 0.5, 1, 0, ?)",
                {n, QDate(2024, 5, 1 + n % 28), QTime(10, n % 60), 100.0 + n, 92.5 + n});
    }
    report::Document pagina(int quantas) {
        receitas(quantas);
        Receitas r(*dm, *dms);
        Filtro f;
        f.dti = QStringLiteral("01/05/2024");
        f.dtf = QStringLiteral("31/05/2024");
        totais = r.aplica(f);
        return report::paginate(listagem(*dm, f, totais), impresso);
    }
    Totais totais;
};

// The texts of a page, trimmed (money texts come padded to 14 characters).
QStringList textos(const report::Document &d, int pagina) {
    QStringList t;
    for (const QString &s : d.texts(pagina))
        t << s.trimmed();
    return t;
}

const QStringList titulos{"Nro.",        "Data",        "Hora",        "Cliente",     "Produtos R$",
                          "Serviços R$", "Desconto R$", "Encargos R$", "Despesas R$", "Total R$"};
const QStringList legendas{"Cancelamentos Qtd.", "Cancelamentos R$", "Receitas ativas Qtd.",
                           "Receitas ativas R$", "Despesas R$"};

} // namespace

class TestListaReceitas : public QObject {
    Q_OBJECT
private slots:
    // One row: each field under its column title, the general discount as discount plus rounding, and the
    // summary's labels with the window's texts exactly (leading blanks kept).
    void rowAndSummary() {
        Loja l;
        const report::Document d = l.pagina(1);
        QCOMPARE(d.pageCount(), 1);
        for (const QString &t : titulos) {
            const report::Item *titulo = d.findText(0, t);
            QVERIFY2(titulo, qPrintable(t));
            // In its box, which stands 47.4 mm into the page header (after the 10 mm margin), 4.8 mm high.
            QVERIFY2(titulo->rect.top() >= 57.4 && titulo->rect.top() < 62.2, qPrintable(t));
            QCOMPARE(titulo->rect.bottom(), 57.4 + 4.8);
        }
        QVERIFY(d.findText(0, "Relação de Receitas Realizadas"));
        QVERIFY(d.findText(0, "Do período de 01/05/2024 a 31/05/2024"));

        // Row field → its column title.
        const std::pair<QString, QString> celulas[] = {
            {"1", "Nro."},           {"02/05/2024", "Data"},        {"10:01:00", "Hora"},
            {"3", "Cliente"},        {"Maria da Silva", "Cliente"}, {"101,00", "Produtos R$"},
            {"2,00", "Serviços R$"}, {"10,50", "Desconto R$"},      {"1,00", "Encargos R$"},
            {"0,00", "Despesas R$"}, {"93,50", "Total R$"}};
        const double linha = d.findText(0, "Maria da Silva")->rect.top();
        for (const auto &[texto, titulo] : celulas) {
            const report::Item *celula = nullptr;
            for (const report::Item &i : d.pages[0].items)
                if (i.text.trimmed() == texto && qAbs(i.rect.top() - linha) < 1)
                    celula = &i;
            QVERIFY2(celula, qPrintable(texto));
            const QRectF coluna = d.findText(0, titulo)->rect;
            QVERIFY2(celula->rect.center().x() > coluna.left() && celula->rect.center().x() < coluna.right(),
                     qPrintable(texto + " under " + titulo));
            QVERIFY(celula->font.points == 7);
        }

        // The summary labels carry the totals as the computation gave them, padded as shown.
        const std::pair<QString, QString> resumo[] = {{"Produtos R$", l.totais.produtos},
                                                      {"Descontos R$", l.totais.descontos},
                                                      {"Total R$", l.totais.total},
                                                      {"Cancelamentos Qtd.", l.totais.cancelado},
                                                      {"Receitas ativas R$", l.totais.vlativa}};
        for (const auto &[legenda, valor] : resumo) {
            const report::Item *c = nullptr;
            for (const report::Item &i : d.pages[0].items)
                if (i.text == legenda && i.font.bold && i.font.points == 10)
                    c = &i;
            QVERIFY2(c, qPrintable(legenda));
            // The value: the next text on the caption's line, to its right.
            const report::Item *v = aDireitaDe(d, 0, *c);
            QVERIFY2(v, qPrintable(legenda));
            QCOMPARE(v->text, valor);
            QVERIFY(v->font.bold);
        }
        QCOMPARE(l.totais.descontos, QStringLiteral("         10,50"));
        QVERIFY(!d.findText(0, "0,00")); // no design text left: the values come padded to 14
    }

    // A long list: the header with its growing page number on every page, rows never below the margin,
    // the summary once at the end; then the PDF's text.
    void longListing() {
        Loja l;
        const report::Document d = l.pagina(150);
        QVERIFY(d.pageCount() >= 3);
        QStringList numeros;
        for (int p = 0; p < d.pageCount(); ++p) {
            const QStringList t = textos(d, p);
            for (const QString &h : QStringList{"CASA DO CONSTRUTOR", "Relação de Receitas Realizadas",
                                                "Do período de 01/05/2024 a 31/05/2024", "Página:"} +
                                        titulos)
                QVERIFY2(t.contains(h), qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(h)));
            QVERIFY(t.contains(QString::number(p + 1)));
            QCOMPARE(t.contains("Receitas ativas Qtd."), p == d.pageCount() - 1);
            for (const report::Item &i : d.pages[size_t(p)].items)
                QVERIFY(i.rect.bottom() <= 297 - 10 + 1e-6);
        }
        // Every receipt printed once.
        int linhas = 0;
        for (int p = 0; p < d.pageCount(); ++p)
            linhas += int(textos(d, p).count("Maria da Silva"));
        QCOMPARE(linhas, 150);
        QCOMPARE(l.totais.receitas, QStringLiteral("150"));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("Tqrlistareceitas.pdf");
        QVERIFY(report::writePdf(d, pdf));
        const QString texto = textoDoPdf(pdf);
        QVERIFY2(texto.contains("Relação de Receitas Realizadas"), qPrintable(texto.left(600)));
        QVERIFY(texto.contains("Do período de 01/05/2024 a 31/05/2024"));
        QCOMPARE(l.totais.total.trimmed(), QStringLiteral("25.200,00")); // 150 × 92,5 + (1 + ... + 150)
        QVERIFY(texto.contains("25.200,00"));
        QVERIFY(texto.contains("Receitas ativas Qtd."));
        QVERIFY(texto.contains("Maria da Silva"));
        QCOMPARE(texto.count("Relação de Receitas Realizadas"), d.pageCount());
    }

    // No receipt: one page with the header, no row and the summary.
    void emptyListing() {
        Loja l;
        const report::Document d = l.pagina(0);
        QCOMPARE(d.pageCount(), 1);
        const QStringList t = textos(d, 0);
        QVERIFY(t.contains("Relação de Receitas Realizadas"));
        QVERIFY(t.contains("Nro."));
        QVERIFY(!t.contains("Maria da Silva"));
        for (const QString &c : legendas)
            QVERIFY2(t.contains(c), qPrintable(c));
        QCOMPARE(l.totais.total.trimmed(), QStringLiteral("0,00"));
    }
};

QTEST_MAIN(TestListaReceitas)
#include "test_listareceitas.moc"
