// The payment-forms window offscreen with real keys, and its batch run: the period of the activation,
// the keys of the date edits and grids, the detail following the cursor, the print routine (preview or
// printer) and the files of `lote R`.
#include "reports/fiscal/ufrmrelatorioformas.h"

#include "lojadb.h"
#include "janela.h"
#include "modal.h"

#include "base/clock.h"
#include "dialogs/errorbox.h"
#include "dialogs/ualerta.h"
#include "engine/grid/datagrid.h"
#include "reports/registro.h"
#include "engine/report/preview.h"
#include "engine/report/printing.h"
#include "dialogs/savedialog.h"
#include "textos.h"
#include "lotenaloja.h"
#include "dialogos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

namespace {

struct Loja : LojaDb {
    explicit Loja(bool preview = false) : LojaDb("sqlite", preview) {
        instala();
        shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA DO CONSTRUTOR')");
        const QDate maio(2024, 5, 1);
        movimento(1, "DINHEIRO", maio.addDays(2), 100.0, 0.0, 1);
        movimento(2, "DINHEIRO", maio.addDays(-3), 5.0, 0.0, 21);
        movimento(3, "PIX", maio.addDays(4), 40.0, 0.0, 1);
        movimento(4, "CHEQUE", maio.addDays(5), 70.0, 10.0, 8);
        dm->shopTable("tblsistema")->open();
    }
    void movimento(int numero, const char *forma, const QDate &data, double entrada, double saida,
                   int status) {
        shop->execute("INSERT INTO pdv1 (numero, forma, data, hora, entrada, saida, status, cupom) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {numero, forma, data, QTime(10, 0), entrada, saida, status, numero + 1000});
    }
};

} // namespace

class TestFrmRelatorioFormas : public QObject {
    Q_OBJECT
    DialogosGravados dialogos;

private slots:
    void init() {
        appclock::setToday(QDate(2024, 5, 15));
        dialogos.instala();
    }
    void cleanup() {
        appclock::resetToday();
        DialogosGravados::restaura();
        report::PreviewWindow::setSaveAsk({});
    }

    void activationApplyAndKeys() {
        Loja l;
        Janela<Tfrmrelatorioformas> w;
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QVERIFY(w->edttotal->text().isEmpty()); // nothing before the first Apply
        QVERIFY(!w->edttotal->isEnabled());

        w->edtdti->setFocus();
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        QTest::keyClick(foco(), Qt::Key_Up);
        QCOMPARE(foco(), w->edtdti);
        QTest::keyClick(foco(), Qt::Key_Down);
        QCOMPARE(foco(), w->edtdtf);

        QTest::keyClick(foco(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(foco(), w->dbgridprod); // the button's click comes on its animation timer
        QCOMPARE(w->edttotal->text(), blank14("200,00"));
        QCOMPARE(w->dbgridprod->model()->rowCount(), 3);

        // The detail follows the summary's cursor, with the form's movements of the period only (not the
        // older DINHEIRO one).
        dataset::DataSet &resumo = l.dm->qrresumoformas();
        dataset::DataSet &pdv1 = *l.dm->shopTable("tblpdv1");
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(resumo.recNo(), row);
            const QString forma = resumo.fieldByName("forma").asString();
            QCOMPARE(pdv1.recordCount(), 1);
            for (pdv1.first(); !pdv1.eof(); pdv1.next()) {
                QCOMPARE(pdv1.fieldByName("forma").asString(), forma);
                QVERIFY(pdv1.fieldByName("data").asDate() >= QDate(2024, 5, 1));
            }
            QTest::keyClick(foco(), Qt::Key_Down);
            QTest::qWait(0);
        }

        QTest::keyClick(foco(), Qt::Key_Escape);
        QCOMPARE(foco(), w->edtdti);
        w->DBGriddetalhes->setFocus();
        QTest::keyClick(foco(), Qt::Key_Escape);
        QCOMPARE(foco(), w->edtdti);

        // A date left invalid is repaired on leaving the edit.
        w->edtdtf->setFocus();
        w->edtdtf->setText("31/02/2024");
        QTest::keyClick(foco(), Qt::Key_Return);
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));

        // ESC in a date edit closes the window, which is released.
        w->edtdti->setFocus();
        QTest::keyClick(foco(), Qt::Key_Escape);
        QTRY_VERIFY(w.w.isNull());
        QVERIFY(!l.dm->qrresumoformas().isActive());
    }

    // Without preview the listing goes to the default printer; none here, so the clear message.
    void f5WithoutPreviewPrintsDirectly() {
        // Checked first: with a printer the listing would really print.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer is installed: the listing would print on it");
        Loja l(false);
        Janela<Tfrmrelatorioformas> w;
        w->btaplicar->click();
        QTest::keyClick(foco(), Qt::Key_F5);
        QCOMPARE(dialogos.erros, QStringList{report::noPrinterMessage()});
    }

    // With preview: maximised at 100 %; when it closes, the window keeps the period the manager typed.
    void f5WithPreview() {
        Loja l(true);
        Janela<Tfrmrelatorioformas> w;
        w->btaplicar->click();
        w->edtdti->setText("01/01/2024");
        bool maximizada = false;
        int zoom = 0, paginas = 0;
        QString titulo;
        RespondeModal fecha("report::PreviewWindow", [&](QWidget *p) {
            auto *preview = static_cast<report::PreviewWindow *>(p);
            titulo = preview->windowTitle();
            maximizada = preview->isMaximized();
            zoom = preview->zoom();
            paginas = preview->findChildren<QWidget *>().size();
            preview->close();
        });
        w->dbgridprod->setFocus();
        QTest::keyClick(foco(), Qt::Key_F5);
        QVERIFY(fecha.respondeu);
        QCOMPARE(titulo, QStringLiteral("Visualização - Resumo de venda por formas de pagamento"));
        QVERIFY(maximizada);
        QCOMPARE(zoom, 100);
        QVERIFY(paginas > 0);
        QVERIFY(volta(w.get())); // what the window manager does when the preview closes
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/01/2024"));
        QCOMPARE(w->edttotal->text(), blank14("200,00")); // the result stays that of the last Apply
    }

    void exports() {
        Loja l;
        Janela<Tfrmrelatorioformas> w;
        w->btaplicar->click();
        QTemporaryDir out;
        setSaveAnswer([&](const QString &) { return out.filePath("resumo"); });
        w->btexportaresumo->click();
        QFile f(out.filePath("resumo.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readLine(), QByteArray("Forma de Pagamento;Entradas R$;Saidas  R$;Saldo R$;\r\n"));
        setSaveAnswer([&](const QString &) { return out.filePath("detalhes"); });
        w->SpeedButton1->click();
        QFile d(out.filePath("detalhes.csv"));
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readLine(), QByteArray("Venda Nr;Data;Hora;Entrada R$;Sa\xed"
                                          "da R$;Status;\r\n"));
    }

    // `lote R`: the grids as Apply left them, the total, the listing.
    void batch() {
        Loja l;
        registraRelatorios();
        QCOMPARE(loteNaLoja(l, {"R", "--de", "01/05/2024", "--ate", "31/05/2024", "--pdf"}), QByteArray("0"));
        auto read = [&](const char *name) { return lidoDaSaida(l, name); };
        QCOMPARE(read("dbgridprod.csv"),
                 QByteArray("Forma de Pagamento;Entradas R$;Saidas  R$;Saldo R$;\r\n"
                            "CHEQUE;         70,00;         10,00;         60,00;\r\n"
                            "DINHEIRO;        100,00;          0,00;        100,00;\r\n"
                            "PIX;         40,00;          0,00;         40,00;\r\n"));
        // The detail of the first summary row, as the window shows it after Apply.
        QCOMPARE(read("DBGriddetalhes.csv"),
                 QByteArray("Venda Nr;Data;Hora;Entrada R$;Sa\xed"
                            "da R$;Status;\r\n"
                            "1004;06/05/2024;10:00:00;         70,00;         10,00;"
                            "INDEFINIDO;\r\n"));
        QCOMPARE(read("totais.csv"), QByteArray("edttotal;        200,00;\r\n"));
        QVERIFY(read("Tqrresumoformas.pdf").startsWith("%PDF-"));
    }
};

QTEST_MAIN(TestFrmRelatorioFormas)
#include "test_frmrelatorioformas.moc"
