// The program's entry: a data module that cannot be opened ends it with status 3 and its message;
// an error escaping an event handler goes to the error box and the program keeps running.
#include "app/entry.h"
#include "dialogs/errorbox.h"
#include "base/ufuncoes.h"
#include "app/uprinc.h"
#include "app/usenha.h"
#include "lojateste.h"
#include "dialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What runWindows did, before the tests' own application existed: in an empty working directory,
// and in one with a shop whose configuration asks for no login.
struct Inicio {
    int status = -1;
    QStringList mensagens;
    QString nomeAplicacao;
    QList<QSize> tamanhosIcone; // the menu's window icon
    QString entradaDesktop;
    QString titulo;
    bool menuVisivel = false;
    bool sistemaAberto = false;
    int quem = 0;
    bool liberados = false; // frmprinc and dm reset on return
};

Inicio *observado = nullptr;

// Called by the application's constructor: watches the menu come up, records it, then closes it as
// a user would, which ends the event loop.
void observaInicio() {
    if (!observado)
        return;
    auto *espera = new QTimer(qApp);
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, [espera] {
        if (!frmprinc || !dm || !dm->shopTable("tblsistema")->isActive() || !observado)
            return;
        espera->stop();
        observado->nomeAplicacao = QApplication::applicationName();
        observado->tamanhosIcone = frmprinc->windowIcon().availableSizes();
        observado->entradaDesktop = QGuiApplication::desktopFileName();
        observado->titulo = frmprinc->windowTitle();
        observado->menuVisivel = frmprinc->isVisible();
        observado->sistemaAberto = true;
        observado->quem = frmprinc->quem;
        frmprinc->close();
    });
    espera->start();
}

Inicio executa(const QString &diretorio, int &argc, char **argv, bool observa) {
    Inicio inicio;
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(diretorio);
    DialogosGravados dialogos;
    dialogos.instala();
    observado = observa ? &inicio : nullptr;
    inicio.status = runWindows(argc, argv);
    observado = nullptr;
    inicio.liberados = !frmprinc && !dm;
    inicio.mensagens = dialogos.erros;
    DialogosGravados::restaura();
    QDir::setCurrent(anterior);
    return inicio;
}

} // namespace

class TestEntry : public QObject {
    Q_OBJECT

public:
    TestEntry(Inicio semConfiguracao, Inicio normal)
        : semConfiguracao_(std::move(semConfiguracao)), normal_(std::move(normal)) {}

private:
    Inicio semConfiguracao_, normal_;
    DialogosGravados dialogos;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        dialogos.instala();
    }
    void cleanupTestCase() { DialogosGravados::restaura(); }
    void init() { dialogos.erros.clear(); }

    void configurationErrorEndsWithStatus3() {
        QCOMPARE(semConfiguracao_.status, 3);
        QCOMPARE(semConfiguracao_.mensagens.size(), 1);
        // Tdm's own message, naming the table of local.db that lacks its row.
        QVERIFY2(semConfiguracao_.mensagens[0].contains("tabela path de local.db"),
                 qPrintable(semConfiguracao_.mensagens[0]));
        QVERIFY(semConfiguracao_.liberados);
    }

    void menuUntilItCloses() {
        QCOMPARE(normal_.mensagens, QStringList());
        QVERIFY(normal_.sistemaAberto);
        QCOMPARE(normal_.nomeAplicacao, QStringLiteral("Módulo de Relatórios"));
        // The program's icon (the one its desktop entry names) on the windows.
        QVERIFY(normal_.tamanhosIcone.contains(QSize(256, 256)));
        QCOMPARE(normal_.entradaDesktop, QStringLiteral("relatorios"));
        QVERIFY(normal_.titulo.startsWith(QStringLiteral("Relatórios v. ")));
        QVERIFY(normal_.menuVisivel);
        QCOMPARE(normal_.quem, 1); // no login asked: the automatic user
        QCOMPARE(normal_.status, 0);
        QVERIFY(normal_.liberados);
    }

    // A click whose handler throws: the message reaches the error box, and the next click works.
    void errorInAClickHandler_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("engine error") << 0 << "no such table: cupom";
        QTest::newRow("conversion error") << 1 << "'12a' não é um valor numérico válido";
        QTest::newRow("other std::exception") << 2 << "configuração inválida";
    }
    void errorInAClickHandler() {
        QFETCH(int, tipo);
        QFETCH(QString, mensagem);
        QWidget janela;
        auto *falha = new QPushButton("falha", &janela);
        auto *ok = new QPushButton("ok", &janela);
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(falha);
        layout->addWidget(ok);
        QObject::connect(falha, &QPushButton::clicked, [tipo] {
            switch (tipo) {
            case 0:
                throw sql::Error("no such table: cupom");
            case 1:
                throw ConversionError("12a");
            default:
                throw std::runtime_error("configuração inválida");
            }
        });
        int cliques = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++cliques; });
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));

        QTest::mouseClick(falha, Qt::LeftButton);
        QCOMPARE(dialogos.erros, QStringList{mensagem});
        QVERIFY(janela.isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(cliques, 1);
        QTest::mouseClick(falha, Qt::LeftButton);
        QCOMPARE(dialogos.erros.size(), 2);
    }

    // An engine error while a modal dialog runs (the login's query on a shop without `acessos`):
    // the error box shows the engine's message, the dialog stays open and still answers its keys.
    void errorInsideAModalDialog() {
        LojaTeste loja;
        loja.funcionario(1, "GERENTE LOJA", "GERENTE", "1234", QVariant(), {500});
        loja.loja->execute("DROP TABLE acessos");
        Tdm dados(loja.dir.path());
        dm = &dados;
        bool abertoAposErro = false;
        RespondeModal login("Tfrmsenha", [&](QWidget *w) {
            digita("gerente");
            tecla(Qt::Key_Return);
            digita("1234");
            tecla(Qt::Key_Return);
            abertoAposErro = w->isVisible();
            tecla(Qt::Key_Escape);
        });
        Tfrmsenha frmsenha;
        frmsenha.acesso = 500;
        frmsenha.exec();
        dm = nullptr;
        QVERIFY(login.respondeu);
        QCOMPARE(dialogos.erros.size(), 1);
        QVERIFY2(dialogos.erros[0].contains("acessos"), qPrintable(dialogos.erros[0]));
        QVERIFY(abertoAposErro);
        QVERIFY(!frmsenha.autorizado);
    }
};

int main(int argc, char **argv) {
    // runWindows makes its own application, so it runs before the tests' one exists.
    qAddPreRoutine(observaInicio);
    QTemporaryDir vazio;
    Inicio semConfiguracao = executa(vazio.path(), argc, argv, false);
    Inicio normal;
    {
        LojaTeste loja;
        loja.configs("RELATORIOS", false);
        normal = executa(loja.dir.path(), argc, argv, true);
    }
    Aplicacao app(argc, argv);
    TestEntry teste(std::move(semConfiguracao), std::move(normal));
    return QTest::qExec(&teste, argc, argv);
}

#include "test_entry.moc"
