// The ABC curve's window offscreen with real keys: F9 in the synthetic sales opens it, the filters, the
// chart that follows them (F11), the chart saved as PNG, and `lote ABC`.
#include "app/kit/chartview.h"
#include "reports/products/ufrmabc.h"
#include "reports/products/ufrmresumoprodvenda.h"

#include "abcfixture.h"
#include "dialogos.h"
#include "janela.h"
#include "modal.h"
#include "vendaprodfixture.h"

#include "base/clock.h"
#include "engine/grid/datagrid.h"
#include "engine/sql/connection.h"
#include "reports/registro.h"
#include "lotenaloja.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Five products of classes A A B B C; brands ACME, ACO, BETA, ACME, ACE; groups 3, 4, 3, 4, 3.
struct Curva : LojaAbc {
    Curva() : LojaAbc(QStringLiteral("sqlite")) {
        const struct {
            int codigo;
            const char *marca;
            int grupo;
            double venda;
        } produtos[] = {
            {1, "ACME", 3, 60}, {2, "ACO", 4, 25}, {3, "BETA", 3, 6}, {4, "ACME", 4, 5}, {5, "ACE", 3, 4}};
        for (const auto &p : produtos) {
            produto(p.codigo, p.marca, p.grupo, 1.0, 2.0);
            vendido(p.codigo, p.marca, 10 - p.codigo, 0, p.venda, p.venda);
        }
    }
};

// The codes the window's rows show, in order.
QString codigos() {
    dataset::Table &t = dm->tblmovabc();
    QStringList c;
    for (int p = 0; p < t.recordCount(); ++p) {
        dataset::DataSet::RowScope linha(t, t.rowAt(p));
        c << t.fieldByName("codigo").displayText();
    }
    return c.join(u' ');
}

// The curve of the fixture's rows as F9 builds it, in its window shown and active.
Janela<Tfrmabc> curvaMostrada() {
    Progresso nada;
    abc::curvaabc(*dm, nada);
    return Janela<Tfrmabc>(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"));
}

void escolheClasse(Tfrmabc *w, const char *item) {
    for (QRadioButton *b : w->rgcurva->findChildren<QRadioButton *>())
        if (b->text() == QString::fromUtf8(item))
            b->click();
}

} // namespace

class TestFrmAbc : public QObject {
    Q_OBJECT
private slots:
    void init() {
        appclock::setToday(QDate(2024, 5, 15));
        QDir::setCurrent(QDir::tempPath()); // the grid layout files
    }
    void cleanup() {
        appclock::resetToday();
        DialogosGravados::restaura();
    }

    // F9 in the synthetic sales grid builds the curve from its rows and shows it modally, every product,
    // the best seller first, the grid with the focus.
    void f9OpensTheCurve() {
        Curva l;
        Janela<Tfrmresumoprodvenda> c;
        c->dbgridprodr->setFocus();
        QString titulo, linhas, focada;
        RespondeModal resposta("Tfrmabc", [&](QWidget *w) {
            titulo = w->windowTitle();
            linhas = codigos();
            focada = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            w->close();
        });
        tecla(Qt::Key_F9);
        QVERIFY(resposta.respondeu);
        QCOMPARE(titulo, QStringLiteral("Curva ABC do estoque"));
        QCOMPARE(linhas, QStringLiteral("1 2 3 4 5"));
        QCOMPARE(focada, QStringLiteral("dbgridabc"));
    }

    // The filters by key: a click on a class applies it; F10 reaches the brand, Enter goes on, and Enter in
    // an empty group applies every field; a group code typed and confirmed fills its name. The chart (F11)
    // draws what the grid shows, and follows a filter applied while it shows.
    void filtersAndChart() {
        Curva l;
        Janela<Tfrmabc> w = curvaMostrada();
        QCOMPARE(codigos(), QStringLiteral("1 2 3 4 5"));

        tecla(Qt::Key_F11);
        QVERIFY(w->mostraGrafico());
        QCOMPARE(foco(), static_cast<QWidget *>(w->graficoabc));
        QCOMPARE(w->graficoabc->barCount(), 5);
        QCOMPARE(w->graficoabc->pointCount(), 5);

        escolheClasse(w.get(), "B - Ítens B");
        QCOMPARE(codigos(), QStringLiteral("3 4"));
        QCOMPARE(w->graficoabc->barCount(), 2);
        QCOMPARE(w->graficoabc->pointCount(), 2);

        tecla(Qt::Key_F10);
        QCOMPARE(foco(), static_cast<QWidget *>(w->edtclasse));
        tecla(Qt::Key_Escape); // back to the page shown
        QCOMPARE(foco(), static_cast<QWidget *>(w->graficoabc));
        tecla(Qt::Key_F10);
        digita(QStringLiteral("A\"'C"));
        QCOMPARE(w->edtclasse->text(), QStringLiteral("AC")); // quotes never reach it
        tecla(Qt::Key_Return);
        QCOMPARE(foco(), static_cast<QWidget *>(w->edtcodigo_grupo));
        tecla(Qt::Key_Return); // empty: applies
        QCOMPARE(codigos(), QStringLiteral("4"));
        QCOMPARE(w->graficoabc->barCount(), 1);

        w->edtcodigo_grupo->setFocus();
        digita(QStringLiteral("x3"));
        QCOMPARE(w->edtcodigo_grupo->text(), QStringLiteral("3"));
        tecla(Qt::Key_Return);
        QCOMPARE(w->edtlinha->text(), QStringLiteral("FERRAGENS"));
        QCOMPARE(codigos(), QStringLiteral("4")); // a group found does not apply yet
        w->btaplicar->click();
        QCOMPARE(codigos(), QString()); // class B, brand AC, group 3: none
        QCOMPARE(w->graficoabc->barCount(), 0);
        escolheClasse(w.get(), "T - Tudo");
        QCOMPARE(codigos(), QStringLiteral("1 5"));

        // Back from another window (the group search, a preview): the curve stays as filtered.
        {
            QWidget outra;
            QVERIFY(mostraAtiva(&outra));
        }
        QVERIFY(volta(w.get()));
        QCOMPARE(codigos(), QStringLiteral("1 5"));

        // Back to the grid; F6 there exports, Esc closes.
        w->graficoabc->setFocus();
        tecla(Qt::Key_F11);
        QVERIFY(!w->mostraGrafico());
        QCOMPARE(foco(), static_cast<QWidget *>(w->dbgridabc));
        tecla(Qt::Key_Escape);
        QVERIFY(w.liberada());
    }

    // "Salvar gráfico PNG": the chart in the file the user names, ".png" added.
    void savesTheChartAsPng() {
        Curva l;
        Janela<Tfrmabc> w = curvaMostrada();
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("curva"));
        setSaveAnswer([nome](const QString &) { return nome; });
        DialogosGravados dialogos;
        dialogos.instala();
        tecla(Qt::Key_F11);
        QVERIFY(w->btpng->isEnabled());
        w->btpng->click();
        const QImage imagem(nome + QStringLiteral(".png"));
        QVERIFY(!imagem.isNull());
        QCOMPARE(imagem.size(), w->graficoabc->size() * w->graficoabc->devicePixelRatio());
        // The manager is told where it went.
        QCOMPARE(dialogos.alertas,
                 QStringList(QStringLiteral("0:O gráfico foi salvo em %1.png !").arg(nome)));
    }

    // `lote ABC`: C's Apply over the period, the curve, then the class filter on the curve's window; its
    // grid and listing are written. An option neither window has is refused.
    void batch() {
        LojaVendas l(QStringLiteral("sqlite"));
        l.produto(1, "CIMENTO", 10);
        l.produto(2, "AREIA", 1);
        l.produto(3, "BRITA", 2);
        l.cupom({1, QDate(2024, 5, 2), 0});
        l.item(1, 1, 1, 10, 80.0); // 80 %: A
        l.item(1, 2, 2, 5, 30.0);  // 15 %, from 80 to 95: B
        l.item(1, 3, 3, 1, 50.0);  // 5 %: C
        registraRelatorios();
        const QByteArray status = loteNaLoja(
            l, {"ABC", "--de", "01/05/2024", "--ate", "31/05/2024", "--rgcurva", "B - Ítens B", "--pdf"});
        const QByteArray recusado =
            loteNaLoja(l, {"abc", "--de", "01/05/2024", "--edtnada", "1"}, "recusado");
        QCOMPARE(status, QByteArray("0"));
        QFile csv(l.dir.filePath("saida/dbgridabc.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = csv.readAll().split('\n');
        QCOMPARE(linhas.size(), 3); // the title, one row, the end
        QVERIFY2(linhas[1].startsWith("2;R2;"), linhas[1].constData());
        QVERIFY(linhas[1].endsWith(";B;\r"));
        QVERIFY(QFile::exists(l.dir.filePath("saida/Tqrabcestoque.pdf")));
        QCOMPARE(recusado, QByteArray("2"));
        QVERIFY(!QDir(l.dir.filePath("recusado")).exists());
    }
};

QTEST_MAIN(TestFrmAbc)
#include "test_frmabc.moc"
