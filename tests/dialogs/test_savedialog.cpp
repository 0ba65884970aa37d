// The file-save dialog, shown for real (offscreen): where it opens, the file types it offers, the
// choice it remembers, and the seam that answers it in tests.
#include "dialogs/savedialog.h"

#include "modal.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Csv = QStringLiteral("Arquivos CSV (*.CSV)");
const QString Xlsx = QStringLiteral("Planilha do Excel (*.xlsx)");

// What the dialog showed when it opened.
struct Shown {
    QStringList filters;
    QString folder, filter;
    QStringList files;
};

Shown shown(QFileDialog *d) {
    return {d->nameFilters(), d->directory().absolutePath(), d->selectedNameFilter(), d->selectedFiles()};
}
} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // A home of its own, without the user's folder settings.
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    }

    void opensOnTheDesktopOrElseHome() {
        QCOMPARE(saveDialogFolder(), home_.path());
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Desktop")));
        QCOMPARE(saveDialogFolder(), home_.filePath(QStringLiteral("Desktop")));
    }

    void offersBothTypesAndRemembersTheChoice() {
        const QString desktop = home_.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Desktop")));
        Shown first;
        {
            RespondeModal answer("QFileDialog", [&](QWidget *w) {
                auto *d = static_cast<QFileDialog *>(w);
                first = shown(d);
                // As a user does: the type from the list, a name typed, Enter.
                d->selectNameFilter(Xlsx);
                auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->clear();
                QTest::keyClicks(name, QStringLiteral("vendas"));
                QTest::keyClick(name, Qt::Key_Return);
            });
            const SaveChoice c = selecionarArquivoSalvar();
            QVERIFY(answer.respondeu);
            QCOMPARE(c.name, desktop + QStringLiteral("/vendas"));
            QCOMPARE(c.type, FileType::Xlsx);
        }
        QCOMPARE(first.filters, QStringList({Csv, Xlsx}));
        QCOMPARE(first.folder, desktop);
        QCOMPARE(first.filter, Csv);

        // Cancelled: the last choice was offered, and stays.
        for (int i = 0; i < 2; ++i) {
            Shown again;
            RespondeModal answer("QFileDialog", [&](QWidget *w) {
                again = shown(static_cast<QFileDialog *>(w));
                QTest::keyClick(w, Qt::Key_Escape);
            });
            QCOMPARE(selecionarArquivoSalvar().name, QString());
            QVERIFY(answer.respondeu);
            QCOMPARE(again.filter, Xlsx);
            QCOMPARE(again.files, QStringList(desktop + QStringLiteral("/vendas")));
        }

        // The seam gets the same last choice; a name alone keeps the type.
        SaveChoice offered;
        setSaveAnswer([&](const SaveChoice &last) {
            offered = last;
            return SaveChoice{QStringLiteral("resumo"), FileType::Csv};
        });
        QCOMPARE(selecionarArquivoSalvar().type, FileType::Csv);
        QCOMPARE(offered.name, desktop + QStringLiteral("/vendas"));
        QCOMPARE(offered.type, FileType::Xlsx);
        setSaveAnswer([](const QString &last) { return last + QStringLiteral("2"); });
        const SaveChoice named = selecionarArquivoSalvar();
        QCOMPARE(named.name, QStringLiteral("resumo2"));
        QCOMPARE(named.type, FileType::Csv);
        setSaveAnswer({});
    }
};

QTEST_MAIN(TestSaveDialog)
#include "test_savedialog.moc"
