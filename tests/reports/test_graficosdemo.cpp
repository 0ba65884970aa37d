// Every chart the windows declare, over the demo shop: F11 in its grid brings it to the front, and its
// bars are the grid's displayed cells (read back from the texts the grid shows, summed per category or cut
// to the largest as declared); its money axis and its category texts as the manager reads them. And
// `lote R|C --grafico` writes the charts as PNG beside the CSV, none without the option.
#include "janela.h"
#include "lojademo.h"
#include "lotenaloja.h"

#include "app/kit/chartview.h"
#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "base/clock.h"
#include "base/ufuncoes.h"
#include "engine/grid/datagrid.h"
#include "reports/registro.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QDate>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

const QDate hoje(2024, 5, 15);

long long centavos(double v) {
    return std::llround(v * 100);
}

// A bar as the grid's cells give it: its category, its values in cents.
struct Barra {
    QString categoria;
    std::vector<long long> valores;
};

// The grid's rows as the chart declares them, read from what the grid shows.
std::vector<Barra> daGrade(const chart::Spec &spec) {
    QCoreApplication::processEvents(); // the grid shows this turn's rows at the next one
    const DataGrid *g = spec.grid;
    QAbstractItemModel *m = g->model();
    auto coluna = [&](const QString &campo) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (g->columnField(c).compare(campo, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    std::vector<Barra> barras;
    for (int r = 0; r < m->rowCount(); ++r) {
        Barra b;
        QStringList nomes;
        for (const QString &campo : spec.category)
            if (const QString t = m->index(r, coluna(campo)).data().toString().trimmed(); !t.isEmpty())
                nomes << t;
        b.categoria = nomes.join(QStringLiteral(" - "));
        for (const QString &campo : spec.values)
            b.valores.push_back(centavos(valortexto(m->index(r, coluna(campo)).data().toString())));
        barras.push_back(b);
    }
    return barras;
}

std::vector<Barra> doGrafico(const chart::Bars &b) {
    std::vector<Barra> barras;
    for (int i = 0; i < b.size(); ++i) {
        Barra x{b.categories[i], {}};
        for (const auto &serie : b.values)
            x.valores.push_back(centavos(serie[size_t(i)]));
        barras.push_back(x);
    }
    return barras;
}

QString texto(const std::vector<Barra> &barras) {
    QStringList t;
    for (const Barra &b : barras) {
        QStringList v;
        for (long long c : b.valores)
            v << QString::number(c);
        t << b.categoria + u'=' + v.join(u';');
    }
    return t.join(u'|');
}

// What the chart must show for the grid's rows, by its declaration.
std::vector<Barra> esperado(const chart::Spec &spec, std::vector<Barra> linhas) {
    switch (spec.rows) {
    case chart::Rows::AsShown:
        return linhas;
    case chart::Rows::PerCategory: {
        // Summed per category; the order is checked apart (ascending dates or codes).
        QMap<QString, std::vector<long long>> soma;
        for (const Barra &l : linhas) {
            auto &s = soma[l.categoria];
            s.resize(l.valores.size());
            for (size_t i = 0; i < l.valores.size(); ++i)
                s[i] += l.valores[i];
        }
        std::vector<Barra> out;
        for (auto it = soma.begin(); it != soma.end(); ++it)
            out.push_back({it.key(), it.value()});
        return out;
    }
    case chart::Rows::Largest:
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const Barra &a, const Barra &b) { return a.valores[0] > b.valores[0]; });
        if (int(linhas.size()) > spec.limit)
            linhas.resize(size_t(spec.limit));
        return linhas;
    }
    return linhas;
}

// Brings the tab a widget lies on to the front.
void aFrente(QWidget *w, QWidget *janela) {
    for (QWidget *p = w; p && p != janela; p = p->parentWidget())
        if (auto *abas =
                qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(p);
}

} // namespace

class TestGraficosDemo : public QObject {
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

    void charts_data() {
        QTest::addColumn<QString>("janela"); // a menu letter, or ABC
        QTest::addColumn<QString>("de");
        QTest::addColumn<QStringList>("graficos");
        const QString tudo = QStringLiteral("01/01/2000");
        QTest::newRow("A, a month") << "A" << QStringLiteral("01/04/2024") << QStringList{"graficoreceitas"};
        QTest::newRow("A, two years") << "A" << tudo << QStringList{"graficoreceitas"};
        QTest::newRow("C") << "C" << tudo << QStringList{"graficoprodutos"};
        QTest::newRow("ABC") << "ABC" << QStringLiteral("01/04/2024") << QStringList{"graficoabc"};
        QTest::newRow("F") << "F" << tudo << QStringList{"graficovendedores"};
        QTest::newRow("M") << "M" << tudo << QStringList{"graficoservicos", "graficoexecutores"};
        QTest::newRow("R") << "R" << tudo << QStringList{"graficoformas"};
        QTest::newRow("S") << "S" << tudo << QStringList{"graficocfop"};
    }
    void charts() {
        QFETCH(QString, janela);
        QFETCH(QString, de);
        QFETCH(QStringList, graficos);
        const bool abc = janela == QLatin1String("ABC");
        QPointer<ReportWindow> primeira = createReport(abc ? followUp(janela)->from : janela[0], nullptr);
        QVERIFY(primeira);
        QVERIFY(mostraAtiva(primeira));
        primeira->edtdti->setText(de);
        primeira->edtdtf->setText(QStringLiteral("15/05/2024"));
        primeira->apply();
        primeira->applyOtherPages();
        QPointer<ReportWindow> w = primeira;
        if (abc) {
            w = followUp(janela)->next(*primeira);
            QVERIFY(mostraAtiva(w));
            QTest::qWait(50);
            QVERIFY(volta(w));
        }
        QStringList nomes;
        for (ChartView *c : w->charts())
            nomes << c->objectName();
        QCOMPARE(nomes, graficos);

        const QRegularExpression dinheiro(QStringLiteral("^R\\$ -?\\d{1,3}(\\.\\d{3})*,\\d\\d$"));
        for (ChartView *c : w->charts()) {
            aFrente(c->pages(), w);
            c->grid()->setFocus();
            tecla(Qt::Key_F11);
            QVERIFY(c->showing());
            QCOMPARE(foco(), static_cast<QWidget *>(c));
            if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty()) {
                QTest::qWait(500); // the chart lays itself out as the event loop turns
                w->grab().save(dir + QStringLiteral("/grafico_%1_%2.png")
                                         .arg(QString::fromLatin1(QTest::currentDataTag()), c->objectName()));
            }

            const chart::Spec &spec = c->spec();
            const std::vector<Barra> linhas = daGrade(spec);
            QVERIFY2(!linhas.empty(), qPrintable(c->objectName()));
            std::vector<Barra> lidas = doGrafico(c->bars());
            if (spec.rows == chart::Rows::PerCategory) {
                // Ascending: days by date, CFOPs by number (the purchases' "x102" after them).
                const auto chave = [](const QString &t) -> std::pair<int, double> {
                    if (const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); d.isValid())
                        return {0, double(d.toJulianDay())};
                    bool numero = false;
                    const double n = t.toDouble(&numero);
                    return numero ? std::pair{1, n} : std::pair{2, 0.0};
                };
                for (size_t i = 1; i < lidas.size(); ++i) {
                    const auto a = chave(lidas[i - 1].categoria), b = chave(lidas[i].categoria);
                    QVERIFY2(a < b || (a == b && a.first == 2),
                             qPrintable(lidas[i - 1].categoria + u' ' + lidas[i].categoria));
                }
                std::sort(lidas.begin(), lidas.end(),
                          [](const Barra &a, const Barra &b) { return a.categoria < b.categoria; });
            }
            QCOMPARE(texto(lidas), texto(esperado(spec, linhas)));

            // The chart's bar sets hold those values (a Pareto's classes stacked: one value per bar).
            auto *series = qobject_cast<QAbstractBarSeries *>(c->chart()->series().value(0));
            QVERIFY(series);
            for (int i = 0; i < c->barCount(); ++i) {
                if (spec.pareto) {
                    double soma = 0;
                    for (QBarSet *s : series->barSets())
                        soma += s->at(i);
                    QCOMPARE(centavos(soma), centavos(c->bars().values[0][size_t(i)]));
                } else {
                    for (int s = 0; s < series->count(); ++s)
                        QCOMPARE(centavos(series->barSets()[s]->at(i)),
                                 centavos(c->bars().values[size_t(s)][size_t(i)]));
                }
            }
            QCOMPARE(c->chart()->title(), spec.title + QStringLiteral(" - ") + spec.count.of(c->barCount()));
            for (const QString &l : c->moneyLabels())
                QVERIFY2(dinheiro.match(l).hasMatch(), qPrintable(l));
            // The category texts: each bar's (cut when long), every few days, or none for many names.
            const QStringList rotulos = c->axisLabels();
            QVERIFY(rotulos.size() <= c->barCount());
            for (const QString &r : rotulos)
                QVERIFY2(r.size() <= 24, qPrintable(r));
        }
        delete w;
        if (abc)
            delete primeira;
    }

    // `lote R|C --grafico`: each chart as "<name>.png" beside the CSV, at the batch size; no PNG without it.
    void batch() {
        const QStringList periodo{"--de", "01/04/2024", "--ate", "15/05/2024"};
        QCOMPARE(loteNaLoja(*demo, QStringList{"R", "--grafico"} + periodo, "r"), QByteArray("0"));
        QCOMPARE(loteNaLoja(*demo, QStringList{"C", "--grafico"} + periodo, "c"), QByteArray("0"));
        QCOMPARE(loteNaLoja(*demo, QStringList{"R"} + periodo, "semgrafico"), QByteArray("0"));
        for (const auto &[pasta, png, csv] : {std::tuple{"r", "graficoformas.png", "dbgridprod.csv"},
                                              std::tuple{"c", "graficoprodutos.png", "dbgridprodr.csv"}}) {
            const QDir saida(demo->dir.filePath(QString::fromLatin1(pasta)));
            QVERIFY(saida.exists(QString::fromLatin1(csv)));
            const QImage imagem(saida.filePath(QString::fromLatin1(png)));
            QVERIFY2(!imagem.isNull(), png);
            QCOMPARE(imagem.size(), ChartView::batchSize());
        }
        const QDir sem(demo->dir.filePath(QStringLiteral("semgrafico")));
        QVERIFY(sem.exists(QStringLiteral("dbgridprod.csv")));
        QCOMPARE(sem.entryList({QStringLiteral("*.png")}), QStringList());
    }
};

QTEST_MAIN(TestGraficosDemo)
#include "test_graficosdemo.moc"
