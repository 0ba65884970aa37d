// Every column of the report windows' grids, and of the client search, shows its widest value of the demo
// shop whole, at the window's own size, with the vertical scrollbar: no text cut at its end, and no last
// column of a grid that fits its width hidden under the scrollbar. Under each grid of a report window, its
// row count, whole.
#include "janela.h"
#include "lojademo.h"

#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "app/kit/rowcount.h"
#include "base/clock.h"
#include "cli/controlvalue.h"
#include "engine/grid/datagrid.h"
#include "lookup/ufrmbuscacli.h"
#include "reports/registro.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>

namespace {

const QDate hoje(2024, 5, 15);

// What does not show whole in a grid as it stands: "column: text (needs N, has W)".
QStringList cortes(DataGrid *g) {
    QStringList problemas;
    QAbstractItemModel *m = g->model();
    QHeaderView *h = g->horizontalHeader();
    const QFontMetrics fm(g->font());
    const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    int soma = 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        const int largura = g->columnWidth(c);
        soma += largura;
        QString maior = m->headerData(c, Qt::Horizontal).toString();
        int precisa = h->sectionSizeHint(c);
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString texto = m->data(m->index(r, c)).toString();
            const int w = fm.horizontalAdvance(texto) + margem;
            if (w > precisa) {
                precisa = w;
                maior = texto;
            }
        }
        if (precisa > largura)
            problemas << QStringLiteral("%1.%2: \"%3\" precisa %4, tem %5")
                             .arg(g->objectName(), m->headerData(c, Qt::Horizontal).toString(), maior)
                             .arg(precisa)
                             .arg(largura);
    }
    // Columns that fit the grid without the scrollbar must fit beside it.
    const int semBarra = g->width() - 2 * g->frameWidth();
    if (soma <= semBarra && soma > g->viewport()->width())
        problemas << QStringLiteral("%1: a última coluna fica sob a barra (%2 de %3)")
                         .arg(g->objectName())
                         .arg(soma)
                         .arg(g->viewport()->width());
    return problemas;
}

// What is wrong with a grid's row count: missing, not right under the grid (under the stack the grid is a
// page of), cut, or not the count of the grid's rows.
QStringList contagem(DataGrid *g) {
    auto *count = g->window()->findChild<RowCount *>(QStringLiteral("lblinhas_") + g->objectName());
    if (!count || !count->isVisible())
        return {g->objectName() + QStringLiteral(": sem contagem de linhas visível")};
    QWidget *acima = g;
    while (qobject_cast<QStackedWidget *>(acima->parentWidget()))
        acima = acima->parentWidget();
    QStringList problemas;
    const QRect sob = acima->geometry(), c = count->geometry();
    if (count->parentWidget() != acima->parentWidget() || c.top() <= sob.bottom() ||
        c.top() > sob.bottom() + 3 || c.left() != sob.left() || c.right() != sob.right())
        problemas << g->objectName() + QStringLiteral(": a contagem não está logo abaixo da grade");
    if (c.height() < count->fontMetrics().height() ||
        c.width() < count->fontMetrics().horizontalAdvance(count->text()))
        problemas << g->objectName() + QStringLiteral(": contagem cortada");
    if (count->text() != textoLinhas(g->model()->rowCount()))
        problemas << g->objectName() + QStringLiteral(": contagem \"%1\" com %2 linhas na grade")
                                           .arg(count->text())
                                           .arg(g->model()->rowCount());
    return problemas;
}

// Each grid of the window, its page brought to the front when it lies on a page control.
QStringList cortesDaJanela(QWidget *w) {
    QStringList problemas;
    for (DataGrid *g : w->findChildren<DataGrid *>()) {
        for (QWidget *p = g; p && p != w; p = p->parentWidget())
            if (auto *paginas = qobject_cast<QStackedWidget *>(p->parentWidget()))
                paginas->setCurrentWidget(p);
        QCoreApplication::processEvents();
        if (g->isVisibleTo(w) && g->model()->rowCount() > 0)
            problemas << cortes(g);
        if (qobject_cast<ReportWindow *>(w) && g->isVisibleTo(w))
            problemas << contagem(g);
    }
    return problemas;
}

} // namespace

class TestColunasDemo : public QObject {
    Q_OBJECT
    std::unique_ptr<LojaDemo> demo;
private slots:
    void initTestCase() {
        appclock::setToday(hoje);
        registraRelatorios();
        demo = std::make_unique<LojaDemo>(hoje);
    }
    void cleanupTestCase() {
        demo.reset();
        appclock::resetToday();
    }

    // Each window over the demo's whole history (P over its 180 days), with the options that fill its other
    // grids (A's checker summary).
    void windows_data() {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QStringList>("opcoes"); // name, value, name, value...
        for (const char *l : {"B", "C", "D", "E", "F", "G", "M", "Q", "R", "S", "T"})
            QTest::newRow(l) << QString::fromLatin1(l) << QStringList();
        QTest::newRow("A conferido") << "A" << QStringList{"rgconferencia", "Conferido"};
        QTest::newRow("P") << "P" << QStringList{"periodo180", ""};
    }
    void windows() {
        QFETCH(QString, letra);
        QFETCH(QStringList, opcoes);
        QPointer<ReportWindow> w = createReport(letra[0], nullptr);
        QVERIFY(w);
        QVERIFY(mostraAtiva(w));
        if (w->edtdti && !opcoes.contains("periodo180")) {
            w->edtdti->setText(QStringLiteral("01/01/2000"));
            w->edtdtf->setText(QStringLiteral("15/05/2024"));
        }
        for (int i = 0; i + 1 < opcoes.size(); i += 2)
            if (opcoes[i] != "periodo180")
                setControl(*w, "--" + opcoes[i], opcoes[i], opcoes[i + 1]);
        w->apply();
        w->applyOtherPages();
        QCoreApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            w->grab().save(dir + "/colunas_" + letra + ".png");
        const QStringList problemas = cortesDaJanela(w);
        delete w;
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
    }

    // The ABC curve of the synthetic sales over the whole history: its grid is a page of a stack with its
    // chart, and the count stands under the stack.
    void abcCurve() {
        std::unique_ptr<ReportWindow> c(createReport(u'C', nullptr));
        c->setAttribute(Qt::WA_DeleteOnClose, false);
        c->activate();
        c->edtdti->setText(QStringLiteral("01/01/2000"));
        c->edtdtf->setText(QStringLiteral("15/05/2024"));
        c->apply();
        QPointer<ReportWindow> w = followUp(QStringLiteral("ABC"))->next(*c);
        QVERIFY(w);
        QVERIFY(mostraAtiva(w));
        w->apply();
        QCoreApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            w->grab().save(dir + "/colunas_ABC.png");
        // Its row count only: the widths of its columns are the curve's own matter.
        const QStringList problemas = contagem(w->findChild<DataGrid *>(QStringLiteral("dbgridabc")));
        delete w;
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
    }

    // The client search with every client listed.
    void clientSearch() {
        dataset::Table &tblcli = *dm->shopTable(QStringLiteral("tblcli"));
        Janela<Tfrmbuscacli> w(tblcli);
        QCoreApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            w->grab().save(dir + "/colunas_buscacli.png");
        const QStringList problemas = cortesDaJanela(w.get());
        QVERIFY2(problemas.isEmpty(), qPrintable(problemas.join(u'\n')));
    }
};

QTEST_MAIN(TestColunasDemo)
#include "test_colunasdemo.moc"
