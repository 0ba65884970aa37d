// The synthetic product sales window (C) offscreen with real keys: Enter in the final date runs Apply,
// the orders by their accelerators, the listing as PDF text, and its batch run.
#include "reports/products/ufrmresumoprodvenda.h"

#include "lotenaloja.h"
#include "janela.h"
#include "pdftext.h"
#include "vendaprodfixture.h"

#include "base/clock.h"
#include "cli/lote.h"
#include "engine/grid/datagrid.h"
#include "engine/sql/connection.h"
#include "reports/registro.h"
#include "grade.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

// Three products: quantity, sale and description give different orders.
struct Loja : LojaVendas {
    Loja() : LojaVendas("sqlite") {
        produto(1, "CIMENTO", 6);
        produto(2, "AREIA", 1, true);
        produto(3, "BRITA", 2);
        cupom({1, maio, 0, 0});
        item(1, 10, 1, 1, 30); // CIMENTO: 1 sold, 30,00, profit 24,00
        item(1, 11, 2, 5, 2);  // AREIA: 5 sold, 10,00, profit 5,00
        item(1, 12, 3, 3, 5);  // BRITA: 3 sold, 15,00, profit 9,00
    }
    QByteArray lote(const QStringList &args) {
        registraRelatorios();
        return loteNaLoja(*this, args);
    }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

// The descriptions in the grid, top to bottom.
QString descricoes(DataGrid *g) {
    return colunaDaGrade(g, 1).join(u' ');
}

} // namespace

class TestFrmResumoProdVenda : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    void applyAndOrders() {
        Loja l;
        Janela<Tfrmresumoprodvenda> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Resumo sintético de produtos vendidos"));
        QCOMPARE(foco(), w->edtdti);
        digita("01052024");
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        digita("31052024");
        tecla(Qt::Key_Return); // runs Apply without leaving the date
        QTRY_COMPARE(foco(), w->dbgridprodr);
        // The bar goes by the period's days and ends full.
        QCOMPARE(w->barra->maximum(), 31);
        QCOMPARE(w->barra->value(), 31);
        QCOMPARE(w->totais.edttotal->text().trimmed(), QStringLiteral("55,00"));
        QCOMPARE(w->totais.edtlucro_liq->text().trimmed(), QStringLiteral("38,00"));
        // Item 0 is selected: the most sold first.
        QTRY_COMPARE(descricoes(w->dbgridprodr), QStringLiteral("AREIA BRITA CIMENTO"));
        // Saved for a look by hand when CAPTURAS names a directory (not compared).
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            w->grab().save(dir + "/frmresumoprodvenda.png");

        // Each order by its accelerator; the grid follows at once.
        const std::pair<Qt::Key, const char *> ordens[] = {{Qt::Key_C, "CIMENTO BRITA AREIA"},
                                                           {Qt::Key_J, "AREIA BRITA CIMENTO"},
                                                           {Qt::Key_F, "AREIA BRITA CIMENTO"},
                                                           {Qt::Key_B, "CIMENTO BRITA AREIA"}};
        for (const auto &[letra, esperado] : ordens) {
            tecla(letra, Qt::AltModifier);
            QTRY_COMPARE(descricoes(w->dbgridprodr), QString::fromLatin1(esperado));
        }
        QVERIFY(w->rgordem->findChildren<QRadioButton *>().at(1)->isChecked());
        // From the grid, Alt+A runs Apply again, in the order shown.
        w->dbgridprodr->setFocus();
        tecla(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(descricoes(w->dbgridprodr), QStringLiteral("CIMENTO BRITA AREIA"));
        QVERIFY(w->rgordem->findChildren<QRadioButton *>().at(1)->isChecked());
        // In the order group, Alt+A is "&A - Mais vendidos", not "&Aplicar".
        w->rgordem->findChildren<QRadioButton *>().at(1)->setFocus();
        tecla(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(descricoes(w->dbgridprodr), QStringLiteral("AREIA BRITA CIMENTO"));
        QVERIFY(w->rgordem->findChildren<QRadioButton *>().at(0)->isChecked());
        QCOMPARE(foco(), w->rgordem->findChildren<QRadioButton *>().at(0));
        tecla(Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(descricoes(w->dbgridprodr), QStringLiteral("CIMENTO BRITA AREIA"));

        // The listing, in the order shown, with the panel's totals.
        const QString pdf = l.dir.filePath("c.pdf");
        w->printToPdf(QStringLiteral("Tqrresumoprodv"), pdf);
        const QString texto = textoDoPdf(pdf).simplified();
        QVERIFY2(texto.contains(QStringLiteral("Resumo de produtos vendidos - Sintético")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("Do periodo de 01/05/2024 a 31/05/2024")), qPrintable(texto));
        QVERIFY2(texto.indexOf(QStringLiteral("CIMENTO")) < texto.indexOf(QStringLiteral("AREIA")),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("VENDA NOMINAL Bruto R$ 55,00")), qPrintable(texto));

        // While Apply recomputes, the previous run's totals are gone: a run that fails leaves none standing.
        l.shop->execute("DROP TABLE cupom14");
        bool falhou = false;
        try {
            w->apply();
        } catch (const std::exception &) {
            falhou = true;
        }
        QVERIFY(falhou);
        for (QLineEdit *e : w->totalEdits())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName() + ": " + e->text()));

        // Esc in the grid closes.
        w->dbgridprodr->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    void batch() {
        Loja l;
        QCOMPARE(l.lote({"C", "--de", "01/05/2024", "--ate", "31/05/2024", "--rgordem", "C - Maior lucro"}),
                 QByteArray("0"));
        const QList<QByteArray> grade = l.read("dbgridprodr.csv").split('\n');
        QCOMPARE(grade.size(), 5); // the title line, three products, the end
        QVERIFY(grade[1].startsWith("R1;CIMENTO;UN;"));
        QVERIFY(grade[3].startsWith("R2;AREIA;UN;"));
        QVERIFY(l.read("totais.csv").startsWith("edttotal;         55,00;\r\nedtdesconto;"));
    }
};

QTEST_MAIN(TestFrmResumoProdVenda)
#include "test_frmresumoprodvenda.moc"
