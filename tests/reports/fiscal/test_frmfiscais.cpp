// The fiscal summary (S) and sales by CFOP (T) windows offscreen with real keys, and their batch runs.
#include "reports/fiscal/ufrmresumomovprod.h"
#include "reports/fiscal/ufrmvendacfop.h"

#include "fiscalfixture.h"
#include "lotenaloja.h"
#include "janela.h"

#include "base/clock.h"
#include "base/ufuncoes.h"
#include "cli/lote.h"
#include "engine/grid/datagrid.h"
#include "engine/sql/connection.h"
#include "reports/registro.h"

#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

const QDate maio(2024, 5, 1);

struct Loja : LojaFiscal {
    Loja() : LojaFiscal("sqlite") {
        nfce(1, maio, {{7, "102", "102", 2, 10.0, "CIMENTO"}});
        nfe(10, 2, maio, 0, {{7, "102", "102", 1, 12.0, "CIMENTO"}});
        compra(20, maio, true, 10, 1.5);
    }
    QByteArray lote(const QStringList &args) {
        registraRelatorios();
        return loteNaLoja(*this, args);
    }
    QByteArray read(const char *name) { return lidoDaSaida(*this, name); }
};

} // namespace

class TestFrmFiscais : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    // S: the fixed range on the first activation, Esc does nothing in the dates, Apply fills grid and totals.
    void fiscalSummaryWindow() {
        Loja l;
        Janela<Tfrmresumomovprod> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Resumo de produtos vendidos"));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/01/2000"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/12/2019"));
        w->edtdti->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(!w.liberada());
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        w->edtdti->setText("01/05/2024");
        w->edtdtf->setText("31/05/2024");
        tecla(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(foco(), w->DBGridrfiscal);
        QTRY_COMPARE(w->DBGridrfiscal->model()->rowCount(), 3); // the grid follows at the end of the turn
        QCOMPARE(w->edtvendas->text().trimmed(), QStringLiteral("32,00"));
        QCOMPARE(w->edtdierenca->text().trimmed(), QStringLiteral("-17,00"));
        // Back from another window (a dialog of its own): the period typed and the result kept.
        {
            QWidget outra;
            QVERIFY(mostraAtiva(&outra));
        }
        QVERIFY(volta(w.get()));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QTRY_COMPARE(w->DBGridrfiscal->model()->rowCount(), 3); // the grid follows at the end of the turn
    }

    // T: the dates start empty, Apply covers the current month and shows the values' total, Esc in the start
    // date closes.
    void salesByCfopWindow() {
        Loja l;
        Janela<Tfrmvendacfop> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Relação de venda por CFOP "));
        QVERIFY(!datavalida(w->edtdti->text()));
        w->btaplicar->click();
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QTRY_COMPARE(w->DBGridvendas->model()->rowCount(), 2);
        QCOMPARE(w->edttotal->text(), QStringLiteral("         32,00"));
        QCOMPARE(w->totalEdits(), QList<QLineEdit *>{w->edttotal});
        QCOMPARE(w->barra->value(), w->barra->maximum());
        QCOMPARE(foco(), w->DBGridvendas); // a list: the keyboard is in it
        w->edtdti->setFocus();
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    void batchS() {
        Loja l;
        QCOMPARE(l.lote({"S", "--de", "01/05/2024", "--ate", "31/05/2024"}), QByteArray("0"));
        QCOMPARE(
            l.read("DBGridrfiscal.csv"),
            QByteArray(
                "CFOP;CSOSN / CST;Modelo;NFCe R$;NFe entrada R$;NFe Venda R$;Compras R$;Opera\xe7\xe3o;\r\n"
                "102;102;65;         20,00;          0,00;          0,00;          0,00;Venda a Consumo NFCe;\r\n"
                "6102;102;55;          0,00;          0,00;         12,00;          0,00;Vendas por NFe;\r\n"
                "x102;zzz;XX;          0,00;          0,00;          0,00;         15,00;COMPRAS;\r\n"));
        QCOMPARE(l.read("totais.csv"),
                 QByteArray("edtcompras;         15,00;\r\nedtvendas;         32,00;\r\n"
                            "edtdierenca;        -17,00;\r\nedtvendas_nfe;         12,00;\r\n"
                            "edtvendas_nfce;         20,00;\r\n"));
    }

    void batchT() {
        Loja l;
        QCOMPARE(l.lote({"T", "--de", "01/05/2024", "--ate", "31/05/2024"}), QByteArray("0"));
        QCOMPARE(l.read("DBGridvendas.csv"),
                 QByteArray("CFOP;CST/CSOSN;Qtde.;Valor R$;C\xf3"
                            "digo;Refer\xeancia;Cod.Barras;"
                            "Descri\xe7\xe3o do Produto;UN;\r\n"
                            "5102;102;          2,00;         20,00;7;;;CIMENTO;;\r\n"
                            "6102;102;          1,00;         12,00;7;;;CIMENTO;;\r\n"));
        QCOMPARE(l.read("totais.csv"), QByteArray("edttotal;         32,00;\r\n"));
    }
};

QTEST_MAIN(TestFrmFiscais)
#include "test_frmfiscais.moc"
