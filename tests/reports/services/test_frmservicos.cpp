// The service list (M) and the event monitoring (G) offscreen with real keys, on one shop: their controls
// as they open, the keys of the date and code edits, the client chosen in the search dialog, the digit-only
// attendant field, the calendar button, the tabs after Apply, and the files of `lote M` and `lote G`.
#include "reports/services/ufrmlistaserv.h"
#include "reports/services/ufrmmonitoramento.h"

#include "janela.h"
#include "lojadb.h"
#include "modal.h"
#include "pdftext.h"

#include "app/conventions/codefield.h"
#include "dialogs/savedialog.h"
#include "dialogs/ualerta.h"
#include "app/kit/registry.h"
#include "base/clock.h"
#include "base/mensagens.h"
#include "engine/grid/datagrid.h"
#include "lookup/ufrmbuscacli.h"
#include "textos.h"
#include "grade.h"
#include "lotenaloja.h"
#include "dialogos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Two sales of May with services (the second cancelled, without a service order) and events of two
// clients, one without an attendance.
struct Loja : LojaDb {
    Loja() : LojaDb(QStringLiteral("sqlite")) {
        instala();
        QDir::setCurrent(dir.path());
        shop->executeScript("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'AUTO CENTER MODELO');"
                            "INSERT INTO cliente (codigo, nome, endereco, numero, cidade, uf) VALUES "
                            "(1, 'CLIENTE UM', 'RUA DAS FLORES', '120', 'CAMPINAS', 'SP');"
                            "INSERT INTO cliente (codigo, nome) VALUES (2, 'CLIENTE DOIS');"
                            "INSERT INTO funcion (codigo, nome, comissao) VALUES (5, 'Ana', 2);"
                            "INSERT INTO funcion (codigo, nome, comissao) VALUES (6, 'Bia', 5);"
                            "INSERT INTO ceventos (codigo, descricao) VALUES (1, 'Revisão');"
                            "INSERT INTO os (numero, numero_cupom) VALUES (70, 1);");
        shop->execute("INSERT INTO cupom (numero, data, hora, codigo, estornado) VALUES (1, ?, ?, 1, ?)",
                      {QDate(2024, 5, 2), QTime(10, 0), false});
        shop->execute("INSERT INTO cupom (numero, data, hora, codigo, estornado) VALUES (2, ?, ?, 2, ?)",
                      {QDate(2024, 5, 31), QTime(17, 30), true});
        shop->executeScript(
            "INSERT INTO cupom3 (numero, codigo, descricao, valor, desconto, vlliquido, funcion, un, qtde, tempo) "
            "VALUES (1, 10, 'Troca de óleo', 100, 10, 90, 6, 'UN', 1, 30);"
            "INSERT INTO cupom3 (numero, codigo, descricao, valor, desconto, vlliquido, funcion, un, qtde, tempo) "
            "VALUES (2, 10, 'Troca de óleo', 100, 0, 100, 6, 'UN', 1, 30);"
            "INSERT INTO cupom3 (numero, codigo, descricao, valor, desconto, vlliquido, funcion, un, qtde, tempo) "
            "VALUES (2, 20, 'Alinhamento', 50, 0, 100, 5, 'UN', 2, 20);");
        const std::tuple<int, QDateTime, int, int> eventos[] = {{1, {{2024, 5, 2}, {9, 0}}, 1, 5},
                                                                {2, {{2024, 5, 31}, {10, 30}}, 2, 6},
                                                                {3, {{2024, 5, 15}, {8, 0}}, 2, 0},
                                                                {4, {{2024, 6, 3}, {8, 0}}, 1, 6}};
        for (const auto &[numero, data, cliente, atendente] : eventos) {
            shop->execute("INSERT INTO eventos (numero, data, codigo, evento, codigo_evento, status) "
                          "VALUES (?, ?, ?, 'A', 1, 0)",
                          {numero, data, cliente});
            if (atendente)
                shop->execute("INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {numero, QStringLiteral("Ligação %1").arg(numero), data.addSecs(3600),
                               atendente, cliente});
        }
    }
};

// Saves what the user sees when CAPTURAS names a directory (looked at by hand, not compared).
void capture(QWidget *w, const QString &name) {
    if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
        w->grab().save(dir + "/" + name + ".png");
}

QString le(const QString &arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<falta>");
}

// Runs `lote` in the shop's directory with its own data module.
QByteArray lote(Loja &l, const QStringList &args) {
    registerReport(u'G', [](QWidget *parent) { return new Tfrmmonitoramento(parent); });
    registerReport(u'M', [](QWidget *parent) { return new Tfrmlistaserv(parent); });
    return loteNaLoja(l, args);
}

} // namespace

class TestFrmServicos : public QObject {
    Q_OBJECT
    DialogosGravados dialogos;

private slots:
    void init() {
        appclock::setNow(QDateTime(QDate(2024, 6, 3), QTime(9, 15, 42)));
        dialogos.instala();
        registerClientSearch();
    }
    void cleanup() {
        appclock::resetToday();
        DialogosGravados::restaura();
        conventions::setSearchDialog(conventions::CodeKind::Client, {});
    }

    // M: empty dates; Enter and Esc of the date edits; Apply shows the totals and goes back to the first
    // tab and its grid; F2 exports the grid of its tab; Esc in a grid closes the window.
    void servicesWindow() {
        Loja l;
        Janela<Tfrmlistaserv> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Relação de serviços executados"));
        QCOMPARE(w->edtdti->displayText(), QStringLiteral("  /  /    "));
        QCOMPARE(w->pgc->count(), 3);
        QCOMPARE(w->pgc->tabText(2), QStringLiteral("Sintético por executor"));

        w->edtdti->setFocus();
        w->edtdti->home(false);
        digita("01052024");
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        w->edtdtf->home(false);
        digita("31052024");
        tecla(Qt::Key_Return); // to "&Aplicar", not pressed
        QCOMPARE(foco(), w->btaplicar);
        QVERIFY(w->edttotal->text().isEmpty());
        w->edtdtf->setFocus();
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), w->dbgriodserv);

        w->pgc->setCurrentIndex(2);
        QTest::keyClick(w->btaplicar, Qt::Key_Space);
        QCOMPARE(w->pgc->currentIndex(), 0);
        QCOMPARE(foco(), w->dbgriodserv);
        QCOMPARE(w->edttotal->text(), blank14("300,00"));
        QCOMPARE(w->edtdesconto->text(), blank14("10,00"));
        QCOMPARE(w->edtliquido->text(), blank14("290,00"));
        QCOMPARE(
            linhasDaGrade(w->dbgriodserv).first(),
            QStringLiteral("70|10|Troca de óleo|100,00|10,00|90,00|6|Bia|UN|1,00|30|02/05/2024|10:00:00|1|"
                           "CLIENTE UM"));
        QCOMPARE(linhasDaGrade(w->dbgriodserv).size(), 3);
        capture(w.get(), "frmlistaserv");

        w->pgc->setCurrentIndex(2);
        QCOMPARE(linhasDaGrade(w->DBGridresumoexecutor),
                 QStringList({"6|Bia|200,00|2,00|60,00|10,00", "5|Ana|100,00|2,00|20,00|2,00"}));
        capture(w.get(), "frmlistaserv-executor");
        QTemporaryDir out;
        setSaveAnswer([&](const QString &) { return out.filePath("executores"); });
        w->DBGridresumoexecutor->setFocus();
        tecla(Qt::Key_F2);
        QCOMPARE(le(out.filePath("executores.csv")).section(QStringLiteral("\r\n"), 0, 0),
                 QString::fromUtf8("Código;Nome do Executor;Valor R$;Qtde;Tempo;Comissão;"));
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // `lote M`: the three grids, the totals and the listing with the date and time of printing.
    void batchM() {
        Loja l;
        QCOMPARE(lote(l, {"M", "--de", "01/05/2024", "--ate", "31/05/2024", "--pdf"}), QByteArray("0"));
        const QString saida = l.dir.filePath("saida/");
        QCOMPARE(le(saida + "dbgridresumomo.csv"),
                 QString::fromUtf8("Código;Descrição;UN;Valor R$;Qtde;Tempo;\r\n"
                                   "10;Troca de óleo;UN;        200,00;          2,00;         60,00;\r\n"
                                   "20;Alinhamento;UN;        100,00;          2,00;         20,00;\r\n"));
        QCOMPARE(le(saida + "DBGridresumoexecutor.csv").count(QStringLiteral("\r\n")), 3);
        QCOMPARE(le(saida + "dbgriodserv.csv").count(QStringLiteral("\r\n")), 4);
        QCOMPARE(le(saida + "totais.csv"),
                 QStringLiteral("edttotal;%1;\r\nedtdesconto;%2;\r\nedtliquido;%3;\r\n")
                     .arg(blank14("300,00"), blank14("10,00"), blank14("290,00")));
        const QString pdf = textoDoPdf(saida + "Tqrlistaserv.pdf");
        QVERIFY2(pdf.contains("Lista de Serviços") && pdf.contains("Emitido em"), qPrintable(pdf.left(600)));
        QVERIFY(pdf.contains("03/06/2024 09:15:42"));
        QVERIFY(pdf.contains("Do período de 01/05/2024 a 31/05/2024"));
    }

    // G: the widest period at opening; Enter in the code fields and the start date; the client from the
    // search dialog; the attendant typed, Backspace ignored there and Delete erasing; the end date from the
    // calendar; Apply filters by all three; Esc in the start date closes the window.
    void monitoringWindow() {
        Loja l;
        Janela<Tfrmmonitoramento> w;
        QCOMPARE(w->windowTitle(), QStringLiteral("Monitoramento"));
        QCOMPARE(w->edtdti->text(), QStringLiteral("01/01/1800"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/12/2099"));
        QCOMPARE(foco(), w->edtcodigo);
        tecla(Qt::Key_Return); // empty: on to the attendant
        QCOMPARE(foco(), w->edtvendedor);
        w->edtcodigo->setFocus();
        digita("99");
        tecla(Qt::Key_Return);
        QCOMPARE(dialogos.alertas, QStringList{"0:" + mensagens::cliente});
        QVERIFY(w->edtcodigo->text().isEmpty());
        QCOMPARE(w->focusWidget(), w->edtcodigo);
        w->edtdti->setFocus();
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), w->edtdtf);
        tecla(Qt::Key_Up); // the end date has no keys of its own
        QCOMPARE(foco(), w->edtdtf);
        QTest::keyClick(w->btaplicar, Qt::Key_Space);
        QCOMPARE(linhasDaGrade(w->dbgrideventos).size(), 3); // event 3 has no attendance
        QCOMPARE(foco(), w->dbgrideventos);                  // F5 and F2 are its keys

        {
            RespondeModal escolhe("Tfrmbuscacli", [](QWidget *d) {
                auto *busca = static_cast<Tfrmbuscacli *>(d);
                QTest::keyClicks(busca->dbgridforn, "cliente d");
                QTest::keyClick(busca->dbgridforn, Qt::Key_Return);
            });
            QTest::mouseClick(w->btbuscacli, Qt::LeftButton);
            QVERIFY(escolhe.respondeu);
        }
        volta(w.get());
        QCOMPARE(w->edtcodigo->text(), QStringLiteral("2"));
        QCOMPARE(w->edtnome->text(), QStringLiteral("CLIENTE DOIS"));

        w->edtvendedor->setFocus();
        digita("6x5");
        tecla(Qt::Key_Backspace);
        QCOMPARE(w->edtvendedor->text(), QStringLiteral("65"));
        tecla(Qt::Key_Left);
        tecla(Qt::Key_Delete);
        QCOMPARE(w->edtvendedor->text(), QStringLiteral("6"));
        tecla(Qt::Key_Return);
        QCOMPARE(w->edtnomevendedor->text(), QStringLiteral("Bia"));
        QCOMPARE(foco(), w->btaplicar);

        QTest::mouseClick(w->btcalendariodtf, Qt::LeftButton);
        auto *calendario = qobject_cast<QCalendarWidget *>(QApplication::activePopupWidget());
        QVERIFY(calendario);
        QCOMPARE(calendario->selectedDate(), QDate(2099, 12, 31)); // opened on the edit's date
        calendario->setSelectedDate(QDate(2024, 5, 31));
        QTest::keyClick(calendario->focusWidget() ? calendario->focusWidget() : calendario, Qt::Key_Return);
        QCOMPARE(w->edtdtf->text(), QStringLiteral("31/05/2024"));
        QVERIFY(!QApplication::activePopupWidget());

        QTest::keyClick(w->btaplicar, Qt::Key_Space);
        const QStringList listados = linhasDaGrade(w->dbgrideventos);
        QCOMPARE(listados.size(), 1);
        QVERIFY2(listados.first().startsWith(QStringLiteral("2|31/05/2024 10:30:00|2|CLIENTE DOIS|")),
                 qPrintable(listados.first()));
        QCOMPARE(w->focusWidget(), w->dbgrideventos);
        capture(w.get(), "frmmonitoramento");
        QCOMPARE(dialogos.alertas.size(), 1);
        QTest::keyClick(w->edtdti, Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // `lote G` with the client and the attendant: the events' file and the listing.
    void batchG() {
        Loja l;
        QCOMPARE(lote(l, {"G", "--edtcodigo", "1", "--edtvendedor", "5", "--pdf"}), QByteArray("0"));
        const QString eventos = le(l.dir.filePath("saida/dbgrideventos.csv"));
        QCOMPARE(
            eventos.section(QStringLiteral("\r\n"), 0, 0),
            QString::fromUtf8("Seq.;Data Evento;Cód.Cliente;Nome do Cliente;Evento;Cod.Evento;Descrição do "
                              "Evento;Situação;Descrição;Dt.Atendido;Atendente;Nome do Atendente;Endereço;"
                              "Número;Complemento;Bairro;Cidade;UF;"));
        QCOMPARE(eventos.section(QStringLiteral("\r\n"), 1),
                 QString::fromUtf8(
                     "1;02/05/2024 09:00:00;1;CLIENTE UM;A;1;Revisão;0;Ligação 1;02/05/2024 10:00:00;5;"
                     "Ana;RUA DAS FLORES;120;;;CAMPINAS;SP;\r\n"));
        const QString pdf = textoDoPdf(l.dir.filePath("saida/Tqrmonitoramento.pdf"));
        QVERIFY2(pdf.contains("Relação de monitoramento - Do periodp de 01/01/1800 a 31/12/2099"),
                 qPrintable(pdf.left(600)));
        QVERIFY(pdf.contains("Ligação 1"));
    }
};

QTEST_MAIN(TestFrmServicos)
#include "test_frmservicos.moc"
