// A report window is released on every kind of close, and its close steps (saving layouts) run once;
// its long Apply, its foot row of buttons, its grids' key tables, layout files and row counts, and its
// bound totals.
#include "app/kit/reportwindow.h"

#include "app/kit/rowcount.h"
#include "engine/dataset/query.h"
#include "engine/grid/datagrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <QPointer>
#include <QProgressBar>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>

namespace {
class Window : public ReportWindow {
public:
    int closings = 0;
    void aplica() override {}

protected:
    void closing() override { ++closings; }
};
// A long Apply: rows passed to the window's progress, with events let in now and then.
class Longa : public ReportWindow {
public:
    Longa() {
        barra = progressBar();
        btaplicar = applyButton();
    }
    int runs = 0, rowsDone = 0;
    std::function<void(int)> onRow; // what the user does while the rows pass
    QProgressBar *barra;
    QPushButton *btaplicar;

protected:
    void aplica() override {
        ++runs;
        const int total = 2000;
        progresso().inicio(total);
        for (int i = 1; i <= total; ++i) {
            QTest::qWait(1);
            if (!progresso().passo(i))
                return;
            rowsDone = i;
            if (onRow)
                onRow(i);
        }
    }
};
// A page with a foot row: a tool button and a push button left, a tool button and two push buttons right.
class Botoes : public ReportWindow {
public:
    Botoes() {
        auto *page = new QVBoxLayout(this);
        esquerda = {new QToolButton(this), new QPushButton(QStringLiteral("x"), this)};
        direita = {new QToolButton(this), new QPushButton(QStringLiteral("F5 - Imprimir"), this),
                   new QPushButton(QStringLiteral("ESC - Voltar"), this)};
        row = buttonRow(page, {esquerda[0], esquerda[1]}, {direita[0], direita[1], direita[2]});
    }
    void aplica() override {}
    QHBoxLayout *row;
    std::vector<QWidget *> esquerda, direita;
};
// Three grids: the standard keys, a table of its own, none; the first keeps its layout in `arquivo`.
class Grades : public ReportWindow {
public:
    explicit Grades(const QString &arquivo, int largura) {
        makePeriod();
        padrao = resultGrid("padrao", {{QStringLiteral("a"), QStringLiteral("A"), largura}}, nullptr,
                            StandardKeys, arquivo);
        propria = resultGrid("propria", {{QStringLiteral("a"), QStringLiteral("A"), 60}}, nullptr,
                             GridKeys{{Qt::Key_F6, [this] { ++f6; }}, {Qt::Key_Escape, [this] { ++esc; }}});
        nenhuma =
            resultGrid("nenhuma", {{QStringLiteral("a"), QStringLiteral("A"), 60}}, nullptr, GridKeys{});
    }
    void aplica() override {}
    DataGrid *padrao, *propria, *nenhuma;
    int f6 = 0, esc = 0;
};
// A page of two result grids over one in-memory set: one in the page's box with a stretch, one as a page
// of a stacked widget (a grid and its chart), with a button under each.
class Contadas : public ReportWindow {
public:
    Contadas() : linhas(QStringLiteral("linhas"), {{QStringLiteral("n"), sql::ColumnType::Integer}}) {
        auto *page = new QVBoxLayout(this);
        solta = resultGrid("solta", {{QStringLiteral("n"), QStringLiteral("N"), 60}}, &linhas);
        page->addWidget(solta, 3);
        x = new QPushButton(QStringLiteral("x"), this);
        page->addWidget(x);
        empilhada = resultGrid("empilhada", {{QStringLiteral("n"), QStringLiteral("N"), 60}}, &linhas);
        paginas = new QStackedWidget(this);
        paginas->addWidget(empilhada);
        paginas->addWidget(new QWidget);
        page->addWidget(paginas, 2);
        page->addWidget(new QPushButton(QStringLiteral("y"), this));
        resize(400, 400);
    }
    ~Contadas() override {
        solta->setDataSet(nullptr);
        empilhada->setDataSet(nullptr);
    }
    void aplica() override {}
    QString contagem(DataGrid *g) const {
        return findChild<RowCount *>(QStringLiteral("lblinhas_") + g->objectName())->text();
    }
    dataset::MemTable linhas;
    DataGrid *solta, *empilhada;
    QStackedWidget *paginas;
    QPushButton *x;
};
struct Valores {
    QString um, dois;
};
// Two panels of totals over the same texts, bound one after the other.
class Totais : public ReportWindow {
public:
    Totais() {
        for (QLineEdit **e : {&um, &dois, &um2, &dois2})
            *e = new QLineEdit(this);
        painel = bindTotals<Valores>({{dois, &Valores::dois}, {um, &Valores::um}});
        outro = bindTotals<Valores>({{um2, &Valores::um}, {dois2, &Valores::dois}});
    }
    void aplica() override {}
    QLineEdit *um, *dois, *um2, *dois2;
    BoundTotals<Valores> painel, outro;
};
} // namespace

class TestReportWindow : public QObject {
    Q_OBJECT
private slots:
    void everyCloseRunsClosingOnceAndReleases_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Esc reaching the dialog") << 0;
        QTest::newRow("close()") << 1;
        QTest::newRow("reject()") << 2;
    }
    void everyCloseRunsClosingOnceAndReleases() {
        QFETCH(int, how);
        QPointer<Window> w = new Window;
        int closings = 0;
        QObject::connect(w, &QDialog::finished, [&] { closings = w ? w->closings : -1; });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (how == 0)
            QTest::keyClick(w, Qt::Key_Escape);
        else if (how == 1)
            w->close();
        else
            w->reject();
        QCOMPARE(closings, 1);
        QTRY_VERIFY(w.isNull()); // released
    }

    // During a long Apply the bar moves and the screen lives; a second Apply is ignored; closing stops the
    // run at its next row and then releases the window.
    void longApplyKeepsTheWindowAliveAndStopsOnClose() {
        QPointer<Longa> w = new Longa;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        int barSeen = 0, starts = 0, last = 0;
        w->onRow = [&](int row) {
            starts += row == 1;
            last = row;
            barSeen = std::max(barSeen, w->barra->value());
            if (row == 300)
                w->btaplicar->click(); // ignored: one is running
            if (row == 600)
                w->close();
        };
        w->btaplicar->click();
        QTRY_VERIFY(w.isNull()); // closed after the run stopped
        QCOMPARE(starts, 1);
        QCOMPARE(last, 600); // the row after the close was not done
        QVERIFY(barSeen > 0);
    }

    void longApplyRunsToTheEnd() {
        Longa w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.apply();
        QCOMPARE(w.runs, 1);
        QCOMPARE(w.rowsDone, 2000);
        QCOMPARE(w.barra->value(), 2000);
    }

    // Left buttons from the edge, a stretch, right buttons to the edge; only the right push buttons widen.
    void footRowPlacesAndWidens() {
        Botoes w;
        QCOMPARE(w.row->count(), 6);
        QCOMPARE(w.row->itemAt(0)->widget(), w.esquerda[0]);
        QCOMPARE(w.row->itemAt(1)->widget(), w.esquerda[1]);
        QVERIFY(w.row->itemAt(2)->spacerItem());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.row->itemAt(3 + i)->widget(), w.direita[size_t(i)]);
        QCOMPARE(w.direita[1]->minimumWidth(), 120);
        QCOMPARE(w.direita[2]->minimumWidth(), 120);
        QCOMPARE(w.direita[0]->minimumWidth(), 0);
        QCOMPARE(w.esquerda[1]->minimumWidth(), 0);
        QCOMPARE(w.layout()->itemAt(0)->layout(), w.row);
    }

    // A grid's key table: the standard one sends Esc to the start date, a window's own runs its actions,
    // an empty one leaves the keys to the grid.
    void gridsTakeTheirKeyTables() {
        QTemporaryDir dir;
        Grades w(dir.filePath(QStringLiteral("grade.cnf")), 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.padrao->setFocus();
        QTest::keyClick(w.padrao, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), w.edtdti);
        QTest::keyClick(w.propria, Qt::Key_F6);
        QTest::keyClick(w.propria, Qt::Key_Escape);
        QCOMPARE(w.f6, 1);
        QCOMPARE(w.esc, 1);
        QTest::keyClick(w.nenhuma, Qt::Key_F6);
        QCOMPARE(w.f6, 1);
        w.close();
    }

    // The layout file given with a grid: saved when the window closes, loaded when the grid is made.
    void gridLayoutSavedOnCloseAndLoaded() {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("grade.cnf"));
        {
            QPointer<Grades> w = new Grades(arquivo, 111);
            QVERIFY(!QFile::exists(arquivo));
            w->close();
            QTRY_VERIFY(w.isNull());
        }
        QVERIFY(QFile::exists(arquivo));
        Grades outra(arquivo, 50);
        QCOMPARE(outra.padrao->columns().at(0).width, 111);
    }

    void rowCountWording_data() {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("none") << 0 << "Nenhuma linha";
        QTest::newRow("one") << 1 << "1 linha";
        QTest::newRow("two") << 2 << "2 linhas";
        QTest::newRow("thousands") << 12345 << "12.345 linhas";
        QTest::newRow("millions") << 1234567 << "1.234.567 linhas";
    }
    void rowCountWording() {
        QFETCH(int, linhas);
        QFETCH(QString, texto);
        QCOMPARE(textoLinhas(linhas), texto);
    }

    // Each result grid's count follows its set: nothing while it is closed, the rows it shows once open,
    // a filter's rows, nothing again when it closes.
    void rowCountFollowsTheSet() {
        Contadas w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.contagem(w.solta), QString());
        w.linhas.open();
        QTRY_COMPARE(w.contagem(w.solta), QStringLiteral("Nenhuma linha"));
        for (int n = 1; n <= 3; ++n) {
            w.linhas.append();
            w.linhas.fieldByName(QStringLiteral("n")).setInteger(n);
            w.linhas.post();
        }
        QTRY_COMPARE(w.contagem(w.solta), QStringLiteral("3 linhas"));
        QCOMPARE(w.contagem(w.empilhada), QStringLiteral("3 linhas"));
        w.linhas.setFilter(dataset::Filter::compare(QStringLiteral("n"), dataset::Filter::Op::Greater, 2));
        w.linhas.setFiltered(true);
        QTRY_COMPARE(w.contagem(w.solta), QStringLiteral("1 linha"));
        w.linhas.setFiltered(false);
        QTRY_COMPARE(w.contagem(w.empilhada), QStringLiteral("3 linhas"));
        w.linhas.close();
        QTRY_COMPARE(w.contagem(w.solta), QString());
        QCOMPARE(w.contagem(w.empilhada), QString());
    }

    // The count stands right under its grid (under the stack the grid is a page of), as wide; what followed
    // the grid follows the count, and the grids keep their stretches (3 to 2).
    void rowCountStandsUnderItsGrid() {
        Contadas w;
        w.linhas.open();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::pair<DataGrid *, QWidget *> grades[] = {{w.solta, w.solta}, {w.empilhada, w.paginas}};
        for (const auto &[g, acima] : grades) {
            auto *count = w.findChild<RowCount *>(QStringLiteral("lblinhas_") + g->objectName());
            QVERIFY(count->isVisible());
            const QRect sob = acima->geometry(), contagem = count->geometry();
            QVERIFY2(contagem.top() > sob.bottom() && contagem.top() <= sob.bottom() + 3,
                     qPrintable(QStringLiteral("%1: grid to %2, count from %3")
                                    .arg(g->objectName())
                                    .arg(sob.bottom())
                                    .arg(contagem.top())));
            QCOMPARE(contagem.left(), sob.left());
            QCOMPARE(contagem.right(), sob.right());
            QVERIFY(contagem.height() >= count->fontMetrics().height());
        }
        QVERIFY(w.x->geometry().top() >
                w.findChild<RowCount *>(QStringLiteral("lblinhas_solta"))->geometry().bottom());
        QVERIFY(w.solta->height() > w.paginas->height());
    }

    // A grid in no layout (the batch mode's windows are never laid out either): its count stays hidden.
    void rowCountOfAGridInNoLayout() {
        QTemporaryDir dir;
        Grades w(dir.filePath(QStringLiteral("grade.cnf")), 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *count = w.findChild<RowCount *>(QStringLiteral("lblinhas_padrao"));
        QVERIFY(count);
        QVERIFY(!count->isVisible());
        w.close();
    }

    // Bound totals: shown from the computation's texts, read back as shown, and listed for totais.csv
    // in the order bound.
    void totalsBoundOnce() {
        Totais w;
        w.painel.show({QStringLiteral("1,00"), QStringLiteral("2,00")});
        QCOMPARE(w.um->text(), QStringLiteral("1,00"));
        QCOMPARE(w.dois->text(), QStringLiteral("2,00"));
        w.outro.show(w.painel.shown());
        QCOMPARE(w.um2->text(), QStringLiteral("1,00"));
        QCOMPARE(w.dois2->text(), QStringLiteral("2,00"));
        QCOMPARE(w.totalEdits(), (QList<QLineEdit *>{w.dois, w.um, w.um2, w.dois2}));
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_reportwindow.moc"
