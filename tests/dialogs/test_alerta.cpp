// The alert dialog: its keys and buttons in both modes, its layout, and the answer seam.
#include "dialogs/ualerta.h"
#include "../app/lojateste.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Filled inside the modal hook while the dialog is on screen, before the test's answer closes it.
struct Visto {
    QString titulo, mensagem;
    QSize tamanho;
    bool okVisivel = false, cancelaVisivel = false;
    int qual = -1; // stays -1 when no dialog was shown
    bool esperouOutrasTeclas = false;
};

// Shows an alert, records what the dialog showed, then answers it with `acao`.
bool mostraEResponde(const QString &mensagem, int modo, Visto &visto,
                     const std::function<void(QWidget *)> &acao) {
    // The hook is set up before alerta is called, so it is in place when a Tfrmalerta window
    // appears. It captures by reference, which is valid because it lives for the whole call.
    RespondeModal resposta("Tfrmalerta", [&](QWidget *w) {
        visto.titulo = w->windowTitle();
        visto.mensagem = w->findChild<QLabel *>("lbalerta")->text();
        visto.tamanho = w->size();
        visto.okVisivel = w->findChild<QPushButton *>("btok")->isVisible();
        visto.cancelaVisivel = w->findChild<QPushButton *>("btcancela")->isVisible();
        visto.qual = w->property("qual").toInt();
        acao(w);
    });
    return alerta(mensagem, modo);
}

} // namespace

class TestAlerta : public QObject {
    Q_OBJECT
private slots:
    // Each test opens and closes top-level dialogs. Without this, closing the last one could quit
    // the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // In both modes, 1, Return and keypad Enter confirm, while 2 and Esc refuse.
    void keys_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirma");
        for (int modo : {0, 1}) {
            const QByteArray m = "mode " + QByteArray::number(modo) + ", ";
            QTest::newRow(m + "1") << modo << int(Qt::Key_1) << true;
            QTest::newRow(m + "Enter") << modo << int(Qt::Key_Return) << true;
            QTest::newRow(m + "keypad Enter") << modo << int(Qt::Key_Enter) << true;
            QTest::newRow(m + "2") << modo << int(Qt::Key_2) << false;
            QTest::newRow(m + "Esc") << modo << int(Qt::Key_Escape) << false;
        }
    }
    void keys() {
        QFETCH(int, modo);
        QFETCH(int, key);
        QFETCH(bool, confirma);
        Visto visto;
        const QString texto = QStringLiteral("Os dados foram exportados para teste.csv");
        // Keys go to the focused widget when there is one, otherwise to the dialog itself, as a
        // user's keystrokes would.
        const bool resposta = mostraEResponde(texto, modo, visto, [&](QWidget *w) {
            // Letters and other digits leave the dialog waiting.
            QTest::keyClick(foco() ? foco() : w, Qt::Key_A);
            QTest::keyClick(foco() ? foco() : w, Qt::Key_3);
            // The dialog must still be open after the ignored keys A and 3.
            visto.esperouOutrasTeclas = w->isVisible();
            QTest::keyClick(foco() ? foco() : w, Qt::Key(key));
        });
        QCOMPARE(resposta, confirma);
        QCOMPARE(visto.titulo, QStringLiteral("A T E N Ç Ã O"));
        QCOMPARE(visto.mensagem, texto);
        QCOMPARE(visto.tamanho, QSize(877, 192));
        QCOMPARE(visto.qual, modo);
        QVERIFY(visto.okVisivel);
        // The cancel button is shown only when the mode is not 0.
        QCOMPARE(visto.cancelaVisivel, modo != 0);
        QVERIFY(visto.esperouOutrasTeclas);
    }

    void buttons_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("confirma");
        QTest::newRow("1 - Ok") << "btok" << true;
        QTest::newRow("2 - Cancelar") << "btcancela" << false;
    }
    void buttons() {
        QFETCH(QString, botao);
        QFETCH(bool, confirma);
        Visto visto;
        const bool resposta = mostraEResponde("Confirma ?", 1, visto, [&](QWidget *w) {
            QTest::mouseClick(w->findChild<QPushButton *>(botao), Qt::LeftButton);
        });
        QCOMPARE(visto.qual, 1);
        QCOMPARE(resposta, confirma);
    }

    // After answering with key 1, no Tfrmalerta may remain among the top-level widgets.
    void released() {
        Visto visto;
        QVERIFY(mostraEResponde("x", 0, visto, [](QWidget *) { tecla(Qt::Key_1); }));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->inherits("Tfrmalerta"));
    }

    // While an answer function is set, alerta passes its message and mode to that function and
    // returns its result, and no dialog appears.
    void answerSeamReplacesTheDialog() {
        QString recebida;
        int modoRecebido = -1;
        setAlertAnswer([&](const QString &m, int modo) {
            recebida = m;
            modoRecebido = modo;
            return false;
        });
        const bool resposta = alerta("Usuário não encontrado !", 0);
        // The answer function is cleared before the checks, because a failing check returns early
        // and would otherwise leave it set for later tests.
        setAlertAnswer({});
        QVERIFY(!resposta);
        QCOMPARE(recebida, QStringLiteral("Usuário não encontrado !"));
        QCOMPARE(modoRecebido, 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!w->inherits("Tfrmalerta"));
    }
};

QTEST_MAIN(TestAlerta)
#include "test_alerta.moc"
