#include "ufrmabcgrafico.h"

#include "engine/dataset/dataset.h"

#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPixmap>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace abc {

namespace {

const QString classes = QStringLiteral("ABC");

// A dashed horizontal line across the bars at a share, named by it.
QLineSeries *limiar(double percentual, int produtos, const QColor &cor) {
    auto *s = new QLineSeries;
    s->setName(QStringLiteral("%1 %").arg(percentual, 0, 'f', 0));
    s->append(-0.5, percentual);
    s->append(std::max(produtos, 1) - 0.5, percentual);
    QPen pen(cor, 1.5, Qt::DashLine);
    s->setPen(pen);
    return s;
}

} // namespace

QColor corDaClasse(QChar classe) {
    switch (classe.unicode()) {
    case u'A':
        return QColor(0x00, 0x80, 0x00);
    case u'B':
        return QColor(0x00, 0x00, 0xFF);
    case u'C':
        return QColor(0x80, 0x00, 0x00);
    default:
        return QColor(Qt::black);
    }
}

GraficoAbc::GraficoAbc(QWidget *parent) : QChartView(parent) {
    setObjectName(QStringLiteral("graficoabc"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void GraficoAbc::mostra(const dataset::DataSet &movabc) {
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }

    QBarSet *sets[3];
    for (int i = 0; i < 3; ++i) {
        sets[i] = new QBarSet(QStringLiteral("Curva ") + classes[i]);
        sets[i]->setColor(corDaClasse(classes[i]));
        sets[i]->setBorderColor(corDaClasse(classes[i]));
    }
    auto *acumulado = new QLineSeries;
    acumulado->setName(QStringLiteral("% acumulado"));
    acumulado->setPen(QPen(QColor(0xFF, 0x8C, 0x00), 2));

    const int n = movabc.isActive() ? movabc.recordCount() : 0;
    double maior = 0;
    if (n > 0) {
        const dataset::Field &valor = movabc.fieldByName(QStringLiteral("vendas_valor"));
        const dataset::Field &percentual = movabc.fieldByName(QStringLiteral("vendas_percentual_acumulado"));
        const dataset::Field &curva = movabc.fieldByName(QStringLiteral("curva"));
        QList<qreal> valores[3];
        QList<QPointF> pontos;
        pontos.reserve(n);
        for (int p = 0; p < n; ++p) {
            dataset::DataSet::RowScope linha(movabc, movabc.rowAt(p));
            const double v = valor.asFloat();
            const int k = std::max<int>(0, int(classes.indexOf(curva.asString())));
            for (int i = 0; i < 3; ++i)
                valores[i].append(i == k ? v : 0.0);
            pontos.append(QPointF(p, percentual.asFloat()));
            maior = std::max(maior, v);
        }
        for (int i = 0; i < 3; ++i)
            sets[i]->append(valores[i]);
        acumulado->append(pontos);
    }
    c->setTitle(
        QStringLiteral("Curva ABC - %1 produtos na ordem da curva: vendas e percentual acumulado").arg(n));
    barras_ = n;
    pontos_ = int(acumulado->count());

    auto *barras = new QStackedBarSeries;
    barras->setBarWidth(1.0);
    for (QBarSet *s : sets)
        barras->append(s);

    auto *eixoX = new QValueAxis;
    eixoX->setRange(-0.5, std::max(n, 1) - 0.5);
    eixoX->setLabelsVisible(false);
    eixoX->setGridLineVisible(false);
    auto *eixoValor = new QValueAxis;
    eixoValor->setRange(0, maior > 0 ? maior * 1.05 : 1.0);
    eixoValor->setLabelFormat(QStringLiteral("%.0f"));
    eixoValor->setTitleText(QStringLiteral("Vl. Vendas R$"));
    auto *eixoPercentual = new QValueAxis;
    eixoPercentual->setRange(0, 100);
    eixoPercentual->setTickCount(11);
    eixoPercentual->setLabelFormat(QStringLiteral("%.0f %%"));
    eixoPercentual->setTitleText(QStringLiteral("Venda acumulada %"));
    c->addAxis(eixoX, Qt::AlignBottom);
    c->addAxis(eixoValor, Qt::AlignLeft);
    c->addAxis(eixoPercentual, Qt::AlignRight);

    c->addSeries(barras);
    barras->attachAxis(eixoX);
    barras->attachAxis(eixoValor);
    for (QLineSeries *s : {acumulado, limiar(80, n, corDaClasse(u'A')), limiar(95, n, corDaClasse(u'B'))}) {
        c->addSeries(s);
        s->attachAxis(eixoX);
        s->attachAxis(eixoPercentual);
    }
}

bool GraficoAbc::salvaPng(const QString &arquivo) {
    if (size().isEmpty())
        resize(1000, 600);
    return grab().save(arquivo, "PNG");
}

} // namespace abc
