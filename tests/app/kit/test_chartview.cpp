// The chart a window declares beside a grid: its bars are the grid's rows as shown (filter, order, the
// texts read back), summed per category or cut to the largest; its title counts them in Portuguese; its
// money axis writes R$ 1.234,56 under any locale; F11 switches grid and chart, the chart takes the grid's
// keys and follows its rows; F12 saves it as PNG; unshown (the batch mode) it draws at a size of its own.
#include "app/kit/chartview.h"
#include "app/kit/reportwindow.h"

#include "dialogos.h"
#include "janela.h"
#include "localebr.h"

#include "base/ufuncoes.h"
#include "engine/dataset/query.h"
#include "engine/grid/datagrid.h"

#include <QBarSet>
#include <QAbstractBarSeries>
#include <QImage>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Days, names and money, shown as the shop's grids show money.
struct Vendas : dataset::MemTable {
    Vendas()
        : MemTable(QStringLiteral("vendas"), {{QStringLiteral("dia"), sql::ColumnType::Text},
                                              {QStringLiteral("nome"), sql::ColumnType::Text},
                                              {QStringLiteral("valor"), sql::ColumnType::Float},
                                              {QStringLiteral("comissao"), sql::ColumnType::Float}}) {
        for (const char *f : {"valor", "comissao"})
            setDisplayRule(QString::fromLatin1(f),
                           [](const dataset::Field &v) { return formata2(v.asFloat()); });
        open();
    }
    void linha(const char *dia, const char *nome, double valor, double comissao = 0) {
        append();
        fieldByName(QStringLiteral("dia")).setString(QString::fromLatin1(dia));
        fieldByName(QStringLiteral("nome")).setString(QString::fromLatin1(nome));
        fieldByName(QStringLiteral("valor")).setFloat(valor);
        fieldByName(QStringLiteral("comissao")).setFloat(comissao);
        post();
    }
};

// Two days of one name, a day of another year, a long name, an empty one; the cents of two rows of a day
// that binary doubles would not add exactly.
void preenche(Vendas &v) {
    v.linha("02/01/2025", "PARAFUSO SEXTAVADO ZINCADO 10 MM", 0.10, 0.01);
    v.linha("31/12/2024", "CIMENTO", 1234.56, 61.73);
    v.linha("02/01/2025", "AREIA", 0.20, 0.02);
    v.linha("10/01/2025", "", 5, 0.25);
}

class Janelinha : public ReportWindow {
public:
    explicit Janelinha(Vendas &vendas, chart::Spec spec = {}) {
        auto *page = new QVBoxLayout(this);
        makePeriod();
        page->addWidget(edtdti);
        page->addWidget(edtdtf);
        grade = resultGrid("grade",
                           {{QStringLiteral("dia"), QStringLiteral("Dia"), 80},
                            {QStringLiteral("nome"), QStringLiteral("Nome"), 200},
                            {QStringLiteral("valor"), QStringLiteral("Valor R$"), 100},
                            {QStringLiteral("comissao"), QStringLiteral("Comissão R$"), 100}},
                           &vendas, GridKeys{{Qt::Key_F5, [this] { ++f5; }}});
        page->addWidget(grade, 1);
        installFilters({conventions::FilterKeys::Esc::FocusGrid,
                        conventions::FilterKeys::Esc::FocusGrid,
                        conventions::FilterKeys::EnterInEnd::Next,
                        conventions::Arrows::Normal,
                        {}},
                       {}, {}, grade);
        if (spec.name.isEmpty())
            spec = {QStringLiteral("graficovendas"),  nullptr,
                    QStringLiteral("Vendas por dia"), {QStringLiteral("dia"), QStringLiteral("dias")},
                    {QStringLiteral("dia")},          {QStringLiteral("valor")},
                    chart::Rows::PerCategory};
        spec.grid = grade;
        grafico = declareChart(std::move(spec));
        resize(900, 500);
    }
    void aplica() override {}
    DataGrid *grade;
    ChartView *grafico;
    int f5 = 0;
};

} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DialogosGravados::restaura(); }

    // The grid's rows become the bars as declared; a filter on the grid's data set leaves its rows out.
    void rowsBecomeBars_data() {
        QTest::addColumn<QStringList>("categoria");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<int>("linhas"); // chart::Rows
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("soCimento");
        QTest::addColumn<QString>("barras"); // "category=values|..."
        QTest::newRow("as shown") << QStringList{"nome"} << QStringList{"valor", "comissao"}
                                  << int(chart::Rows::AsShown) << 0 << false
                                  << "PARAFUSO SEXTAVADO ZINCADO 10 MM=0,10;0,01|CIMENTO=1.234,56;61,73|"
                                     "AREIA=0,20;0,02|=5,00;0,25";
        QTest::newRow("per day, by date")
            << QStringList{"dia"} << QStringList{"valor"} << int(chart::Rows::PerCategory) << 0 << false
            << "31/12/2024=1.234,56|02/01/2025=0,30|10/01/2025=5,00";
        QTest::newRow("two largest") << QStringList{"dia", "nome"} << QStringList{"valor"}
                                     << int(chart::Rows::Largest) << 2 << false
                                     << "31/12/2024 - CIMENTO=1.234,56|10/01/2025=5,00";
        QTest::newRow("filtered") << QStringList{"nome"} << QStringList{"valor"} << int(chart::Rows::AsShown)
                                  << 0 << true << "CIMENTO=1.234,56";
    }
    void rowsBecomeBars() {
        QFETCH(QStringList, categoria);
        QFETCH(QStringList, valores);
        QFETCH(int, linhas);
        QFETCH(int, limite);
        QFETCH(bool, soCimento);
        QFETCH(QString, barras);
        Vendas v;
        preenche(v);
        if (soCimento) {
            v.setFilter(dataset::Filter::equal(QStringLiteral("nome"), QStringLiteral("CIMENTO")));
            v.setFiltered(true);
        }
        Janelinha w(v, {QStringLiteral("g"),
                        nullptr,
                        QStringLiteral("t"),
                        {QStringLiteral("x"), QStringLiteral("xs")},
                        categoria,
                        valores,
                        chart::Rows(linhas),
                        limite});
        w.grafico->redraw();
        const chart::Bars &b = w.grafico->bars();
        QStringList lidas;
        for (int i = 0; i < b.size(); ++i) {
            QStringList numerosDaBarra;
            for (const auto &serie : b.values)
                numerosDaBarra << formata2(serie[size_t(i)]).trimmed();
            lidas << b.categories[i] + u'=' + numerosDaBarra.join(u';');
        }
        QCOMPARE(lidas.join(u'|'), barras);
        // The sums are whole cents: 0,10 + 0,20 is 0,30, not the double next to it.
        if (linhas == int(chart::Rows::PerCategory))
            QVERIFY(b.values[0][1] == 0.3);
        // What the chart holds is what was read: a bar set per value column, named by its grid title.
        auto *serie = qobject_cast<QAbstractBarSeries *>(w.grafico->chart()->series().value(0));
        QVERIFY(serie);
        QCOMPARE(serie->count(), valores.size());
        QCOMPARE(serie->barSets().at(0)->label(), QStringLiteral("Valor R$"));
        for (int i = 0; i < b.size(); ++i)
            QCOMPARE(serie->barSets().at(0)->at(i), b.values[0][size_t(i)]);
    }

    // The title counts the bars with the noun's right number; long names are cut, an empty one is said.
    void titleAndLabels() {
        Vendas v;
        v.linha("02/01/2025", "CIMENTO", 10);
        Janelinha w(v);
        w.grafico->redraw();
        QCOMPARE(w.grafico->chart()->title(), QStringLiteral("Vendas por dia - 1 dia"));
        v.linha("03/01/2025", "AREIA", 10);
        w.grafico->redraw();
        QCOMPARE(w.grafico->chart()->title(), QStringLiteral("Vendas por dia - 2 dias"));
        QCOMPARE(w.grafico->axisLabels(), (QStringList{"02/01", "03/01"})); // the year is the axis's title

        Vendas n;
        preenche(n);
        Janelinha porNome(n, {QStringLiteral("g"),
                              nullptr,
                              QStringLiteral("Vendas"),
                              {QStringLiteral("produto"), QStringLiteral("produtos")},
                              {QStringLiteral("nome")},
                              {QStringLiteral("valor")}});
        porNome.grafico->redraw();
        QCOMPARE(porNome.grafico->axisLabels(),
                 (QStringList{QStringLiteral("PARAFUSO SEXTAVADO ZINC…"), "CIMENTO", "AREIA", "(sem nome)"}));
    }

    // Money on the axis as the grids show it, whatever the locale the process runs in.
    void moneyAxis() {
        if (const QString falta = localeDoAmbienteFalta(); !falta.isEmpty())
            QFAIL(qPrintable(falta));
        Vendas v;
        preenche(v);
        Janelinha w(v);
        w.grafico->redraw();
        QCOMPARE(w.grafico->moneyLabels(), (QStringList{"R$ 0,00", "R$ 250,00", "R$ 500,00", "R$ 750,00",
                                                        "R$ 1.000,00", "R$ 1.250,00"}));
        Vendas negativo;
        negativo.linha("01/01/2025", "TROCO", -120);
        negativo.linha("02/01/2025", "DINHEIRO", 1999999.99);
        Janelinha n(negativo);
        n.grafico->redraw();
        const QStringList rotulos = n.grafico->moneyLabels();
        QCOMPARE(rotulos.first(), QStringLiteral("R$ -500.000,00"));
        QCOMPARE(rotulos.last(), QStringLiteral("R$ 2.000.000,00"));
    }

    // F11 in the grid shows the chart and gives it the focus; the chart takes the grid's keys; the focus a
    // filter gives the grid comes to the chart; F11 there brings the grid back. Rows that change while the
    // chart shows are drawn as the event loop turns; while the grid shows, when the chart comes back.
    void switchesAndFollows() {
        Vendas v;
        preenche(v);
        Janela<Janelinha> w(v);
        w->grade->setFocus();
        tecla(Qt::Key_F11);
        QVERIFY(w->grafico->showing());
        QVERIFY(w->grafico->isVisible());
        QCOMPARE(foco(), static_cast<QWidget *>(w->grafico));
        QCOMPARE(w->grafico->barCount(), 3);
        tecla(Qt::Key_F5);
        QCOMPARE(w->f5, 1);

        w->edtdti->setFocus();
        tecla(Qt::Key_Escape);
        QCOMPARE(foco(), static_cast<QWidget *>(w->grafico));

        v.linha("11/01/2025", "CAL", 7);
        QCOMPARE(w->grafico->barCount(), 3);
        QTRY_COMPARE(w->grafico->barCount(), 4);

        tecla(Qt::Key_F11);
        QVERIFY(!w->grafico->showing());
        QCOMPARE(foco(), static_cast<QWidget *>(w->grade));
        v.linha("12/01/2025", "CAL", 7);
        QCoreApplication::processEvents();
        QCOMPARE(w->grafico->barCount(), 4);
        tecla(Qt::Key_F11);
        QCOMPARE(w->grafico->barCount(), 5);
    }

    // F12 in the chart: the file the user names, ".png" added, the chart as it stands; the manager is told.
    void savesAsPng() {
        Vendas v;
        preenche(v);
        Janela<Janelinha> w(v);
        w->grade->setFocus();
        tecla(Qt::Key_F11);
        QTemporaryDir pasta;
        const QString nome = pasta.filePath(QStringLiteral("vendas"));
        setSaveAnswer([nome](const QString &) { return nome; });
        DialogosGravados dialogos;
        dialogos.instala();
        tecla(Qt::Key_F12);
        const QImage imagem(nome + QStringLiteral(".png"));
        QVERIFY(!imagem.isNull());
        QCOMPARE(imagem.size(), w->grafico->size() * w->grafico->devicePixelRatio());
        QCOMPARE(dialogos.alertas,
                 QStringList(QStringLiteral("0:O gráfico foi salvo em %1.png !").arg(nome)));
    }

    // Never shown (the batch mode), the chart draws the rows at a size of its own.
    void unshownImage() {
        Vendas v;
        preenche(v);
        Janelinha w(v);
        const QImage imagem = w.grafico->image();
        QCOMPARE(imagem.size(), ChartView::batchSize());
        QCOMPARE(w.grafico->barCount(), 3);
        QImage branca(imagem.size(), imagem.format());
        branca.fill(Qt::white);
        QVERIFY(imagem != branca);
    }

    // A chart over a column its grid does not show is a declaration's fault, found when the window is made.
    void undeclaredColumn() {
        Vendas v;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, Janelinha(v, {QStringLiteral("g"),
                                                                 nullptr,
                                                                 QStringLiteral("t"),
                                                                 {},
                                                                 {QStringLiteral("dia")},
                                                                 {QStringLiteral("custo")}}));
    }
};

QTEST_MAIN(TestChartView)
#include "test_chartview.moc"
