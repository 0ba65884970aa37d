// What the application set-up gives every window: the 8-point Liberation Sans, Qt's own texts in
// Portuguese, total edits wide enough for the widest text of the number rules, and radio groups in columns.
#include "app/conventions/appearance.h"
#include "app/conventions/controls.h"
#include "app/conventions/numberwidth.h"
#include "base/ufuncoes.h"
#include "janela.h"

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QToolButton>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestAppearance : public QObject {
    Q_OBJECT
private slots:
    void liberationSansAtEightPoints() {
        const QFontInfo shown(QApplication::font());
        QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(shown.pointSize(), 8);
        QLineEdit e;
        QCOMPARE(QFontInfo(e.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void qtSpeaksPortuguese() {
        QLineEdit e("texto");
        std::unique_ptr<QMenu> menu(e.createStandardContextMenu());
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("Desfazer")) && texts.contains(QStringLiteral("Colar")),
                 qPrintable(texts.join(u'|')));
        QVERIFY(!texts.contains(QStringLiteral("Undo")));

        QMessageBox box(QMessageBox::Question, "t", "m", QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
        QCOMPARE(box.button(QMessageBox::Save)->text().remove(u'&'), QStringLiteral("Salvar"));
    }

    // Portuguese (Brazil) whatever the system's locale (the tests run in the caller's): the calendar's
    // month and days, dates, and the file dialog's type of a folder.
    void portugueseWhateverTheSystemLocale() {
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
        QCalendarWidget calendario;
        calendario.setCurrentPage(2024, 1);
        auto *mes = calendario.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(mes);
        QCOMPARE(mes->text().toLower(), QStringLiteral("janeiro"));
        QCOMPARE(calendario.locale().dayName(1, QLocale::ShortFormat).toLower(), QStringLiteral("seg."));
        QCOMPARE(QLocale().toString(QDate(2024, 5, 3), QLocale::LongFormat),
                 QStringLiteral("sexta-feira, 3 de maio de 2024"));
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Pasta"));
        // Saved for a look by hand when CAPTURAS names a directory (not compared).
        if (const QString dir = qEnvironmentVariable("CAPTURAS"); !dir.isEmpty()) {
            calendario.show();
            QVERIFY(QTest::qWaitForWindowExposed(&calendario));
            calendario.grab().save(dir + "/calendario.png");
            QFileDialog arquivo(nullptr, QString(), QDir::tempPath());
            arquivo.setOption(QFileDialog::DontUseNativeDialog);
            arquivo.setViewMode(QFileDialog::Detail);
            arquivo.show();
            QVERIFY(QTest::qWaitForWindowExposed(&arquivo));
            QTest::qWait(300); // the folder is read in the background
            arquivo.grab().save(dir + "/dialogo_arquivo.png");
        }
    }

    // A total declared narrower than the rules' widest text is widened to show it whole, in this font
    // and in a larger one; a count keeps its width.
    // A radio group's items side by side, or in columns filled top to bottom.
    void radioGroupColumns() {
        QWidget w;
        QButtonGroup *lado = nullptr, *colunas = nullptr;
        conventions::radioGroup("lado", "Lado", {"A", "B", "C"}, 0, lado, &w);
        conventions::radioGroup("colunas", "Colunas", {"A", "B", "C", "D", "E"}, 4, colunas, &w, 2);
        for (QButtonGroup *g : {lado, colunas})
            g->buttons().first()->parentWidget()->adjustSize();
        auto pos = [](QButtonGroup *g, int id) { return g->button(id)->geometry().topLeft(); };
        QCOMPARE(pos(lado, 2).y(), pos(lado, 0).y());
        QVERIFY(pos(lado, 2).x() > pos(lado, 1).x());
        QCOMPARE(pos(colunas, 2).x(), pos(colunas, 0).x()); // A B C down the first column
        QVERIFY(pos(colunas, 2).y() > pos(colunas, 1).y());
        QCOMPARE(pos(colunas, 3).y(), pos(colunas, 0).y()); // D E at the top of the second
        QVERIFY(pos(colunas, 3).x() > pos(colunas, 0).x());
        QCOMPARE(colunas->checkedId(), 4);
    }

    void totalsShowTheWidestNumberWhole_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("application font") << 0;
        QTest::newRow("12 points") << 12;
    }
    void totalsShowTheWidestNumberWhole() {
        QFETCH(int, points);
        QWidget w;
        if (points > 0) {
            QFont f = w.font();
            f.setPointSize(points);
            w.setFont(f);
        }
        QLineEdit *total = conventions::totalEdit("edttotal", &w, 40);
        QLineEdit *count = conventions::countEdit("edtreceitas", &w, 40);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(count->width(), 40);
        count->setText(formata2(27622451.98)); // the check sees a cut text
        QVERIFY(!mostraInteiro(count));
        for (double value : {27622451.98, -99999999.99, 999999999.99}) {
            total->setText(formata2(value));
            QVERIFY2(mostraInteiro(total), qPrintable(total->text()));
        }
        total->setText(conventions::widestNumberText(total));
        QVERIFY2(mostraInteiro(total), qPrintable(total->text()));
        QVERIFY(total->width() <= conventions::numberEditWidth(total));
    }
};

QTEST_MAIN(TestAppearance)
#include "test_appearance.moc"
