// The ready-made periods on every window's date pair, offscreen with real keys: F4 in either date edit
// and the button beside the pair open the one menu; an item's letter fills both dates and leaves the
// focus where one more key runs Apply; Esc closes the menu and nothing else.
#include "janela.h"
#include "lojadb.h"

#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "base/clock.h"
#include "base/dateranges.h"
#include "dialogos.h"
#include "reports/registro.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A Wednesday: this week began on Sunday 01/03, the week before lies in February.
const QDate hoje(2026, 3, 4);

// Every window with a period pair, and the control that has the focus once a period was chosen: the end
// date where Enter there runs the report, else the button that runs it.
struct ComPeriodo {
    char letra;
    const char *foco;
    const char *aplicar;
};
const ComPeriodo janelas[] = {
    {'A', "btaplicar", "btaplicar"}, {'B', "edtdtf", "btaplicar"},    {'C', "edtdtf", "btaplicar"},
    {'D', "btaplicar", "btaplicar"}, {'E', "btaplicar", "btaplicar"}, {'F', "edtdtf", "btaplicar"},
    {'G', "btaplicar", "btaplicar"}, {'M', "btaplicar", "btaplicar"}, {'P', "btok", "btok"},
    {'Q', "btaplicar", "btaplicar"}, {'R', "btaplicar", "btaplicar"}, {'S', "btaplicar", "btaplicar"},
    {'T', "btaplicar", "btaplicar"},
};

QMenu *menuAberto() {
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QString data(QDate d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The window with its menu drawn where it opened, as the manager sees it.
QImage comMenu(QWidget *w, QMenu *menu) {
    QImage janela = w->grab().toImage();
    QPainter p(&janela);
    p.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0)), menu->grab());
    return janela;
}

} // namespace

class TestPeriodMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<LojaDb> loja;
    DialogosGravados dialogos;
    QString antes;

private slots:
    void initTestCase() {
        appclock::setToday(hoje);
        registraRelatorios();
        loja = std::make_unique<LojaDb>(QStringLiteral("sqlite"));
        loja->instala();
        loja->shop->execute("INSERT INTO sistema (codigo, fantasia) VALUES (1, 'CASA DO CONSTRUTOR')");
        antes = QDir::currentPath();
        QDir::setCurrent(loja->dir.path()); // the grids' layout files
        dialogos.instala();
    }
    void cleanupTestCase() {
        DialogosGravados::restaura();
        QDir::setCurrent(antes);
        loja.reset();
        appclock::resetToday();
    }

    // No window of the menu has a period pair the table above leaves out.
    void everyPeriodPairIsListed() {
        QString comPeriodo;
        for (char l = 'A'; l <= 'Z'; ++l) {
            if (!hasReport(QChar(l)))
                continue;
            std::unique_ptr<ReportWindow> w(createReport(QChar(l), nullptr));
            if (w->edtdti)
                comPeriodo += QChar(l);
        }
        QString listadas;
        for (const ComPeriodo &j : janelas)
            listadas += QChar(j.letra);
        QCOMPARE(comPeriodo, listadas);
    }

    void windows_data() {
        QTest::addColumn<char>("letra");
        QTest::addColumn<QString>("focado");
        QTest::addColumn<QString>("aplicar");
        for (const ComPeriodo &j : janelas)
            QTest::newRow(QByteArray(1, j.letra).constData())
                << j.letra << QString::fromLatin1(j.foco) << QString::fromLatin1(j.aplicar);
    }
    void windows() {
        QFETCH(char, letra);
        QFETCH(QString, focado);
        QFETCH(QString, aplicar);
        QPointer<ReportWindow> w = createReport(QChar(letra), nullptr);
        const std::unique_ptr<QWidget> dono(w.data()); // deleted even when a check fails
        QVERIFY(mostraAtiva(w));
        QToolButton *botao = w->btperiodo;
        auto *aplica = w->findChild<QPushButton *>(aplicar);
        QVERIFY(botao && aplica);
        QVERIFY(botao->toolTip().contains(QLatin1String("(F4)")));

        // The button stands just right of the end date, on its line.
        const QRect fim(w->edtdtf->mapTo(w, QPoint(0, 0)), w->edtdtf->size());
        const QRect b(botao->mapTo(w, QPoint(0, 0)), botao->size());
        QVERIFY(botao->isVisible());
        QVERIFY2(b.left() >= fim.right() && b.left() - fim.right() <= 40 &&
                     fim.contains(fim.center().x(), b.center().y()),
                 qPrintable(QStringLiteral("%1: botão em %2,%3, data final em %4,%5")
                                .arg(QChar(letra))
                                .arg(b.x())
                                .arg(b.y())
                                .arg(fim.x())
                                .arg(fim.y())));

        // F4 in the start date: the nine periods; "p" takes last week, from February into March's eve.
        w->edtdti->setFocus();
        tecla(Qt::Key_F4);
        QMenu *menu = menuAberto();
        QVERIFY(menu);
        // Each item with the dates it gives, today.
        QStringList itens;
        for (QAction *a : menu->actions())
            itens << a->text();
        QCOMPARE(
            itens,
            QStringList({"&Hoje\t04/03/2026", "&Ontem\t03/03/2026", "Esta &semana\t01/03/2026 a 07/03/2026",
                         "Semana &passada\t22/02/2026 a 28/02/2026", "&Este mês\t01/03/2026 a 31/03/2026",
                         "&Mês passado\t01/02/2026 a 28/02/2026", "Últimos &30 dias\t03/02/2026 a 04/03/2026",
                         "Este &ano\t01/01/2026 a 31/12/2026", "A&no passado\t01/01/2025 a 31/12/2025"}));
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty())
            comMenu(w, menu).save(dir + QStringLiteral("/periodos_%1.png").arg(QChar(letra)));
        QTest::keyClick(menu, Qt::Key_P);
        QVERIFY(!menuAberto());
        QCOMPARE(w->edtdti->text(), QStringLiteral("22/02/2026"));
        QCOMPARE(w->edtdtf->text(), QStringLiteral("28/02/2026"));
        QCOMPARE(foco()->objectName(), focado);

        // One key more runs Apply.
        QSignalSpy aplicou(aplica, &QPushButton::clicked);
        tecla(Qt::Key_Return);
        QCOMPARE(aplicou.count(), 1);
        QVERIFY(w);

        // F4 in the end date, Esc: the menu closes, the dates and the window stay.
        w->edtdtf->setFocus();
        tecla(Qt::Key_F4);
        QVERIFY(menuAberto());
        QTest::keyClick(menuAberto(), Qt::Key_Escape);
        QVERIFY(!menuAberto());
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->edtdti->text(), QStringLiteral("22/02/2026"));

        // The button opens the same menu; "n" takes last year.
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(menuAberto(), menu);
        QTest::keyClick(menu, Qt::Key_N);
        QCOMPARE(w->edtdti->text(), data(QDate(2025, 1, 1)));
        QCOMPARE(w->edtdtf->text(), data(QDate(2025, 12, 31)));
        QCOMPARE(foco()->objectName(), focado);
    }

    // Each item by its letter, in one window: the dates the range of that preset gives today.
    void everyItemByItsLetter() {
        QPointer<ReportWindow> w = createReport(QChar('R'), nullptr);
        const std::unique_ptr<QWidget> dono(w.data());
        QVERIFY(mostraAtiva(w));
        for (const dateranges::Named &n : dateranges::presets) {
            const QString caption = QString::fromUtf8(n.caption);
            const QChar letra = caption.at(caption.indexOf(u'&') + 1);
            w->edtdtf->setFocus();
            tecla(Qt::Key_F4);
            QVERIFY(menuAberto());
            QTest::keyClicks(menuAberto(), QString(letra));
            QVERIFY2(!menuAberto(), n.caption);
            const dateranges::Range r = dateranges::rangeOf(n.preset, hoje);
            QCOMPARE(w->edtdti->text(), data(r.first));
            QCOMPARE(w->edtdtf->text(), data(r.last));
        }
    }
};

QTEST_MAIN(TestPeriodMenu)
#include "test_periodmenu.moc"
