// The main menu: letter keys and buttons opening fresh report windows through the registry, and the
// first activation (login decision, caption, refusal, the working directory).
#include "dialogs/errorbox.h"
#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "dialogs/ualerta.h"
#include "app/uprinc.h"
#include "base/version.h"
#include "lojateste.h"
#include "dialogos.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// What the fake report windows saw.
struct Registro {
    QString abertas; // the letters of the windows shown, in order
    int criadas = 0;
    int liberadas = 0;
    QSet<QChar> disponiveis; // letters whose window "exists"
};
Registro registro;

// Stands for a report window: shown modally, it closes itself as soon as it is up.
class JanelaFalsa : public ReportWindow {
public:
    JanelaFalsa(QChar letra, QWidget *parent) : ReportWindow(parent), letra_(letra) { ++registro.criadas; }
    ~JanelaFalsa() override { ++registro.liberadas; }
    void aplica() override {}

protected:
    void showEvent(QShowEvent *e) override {
        ReportWindow::showEvent(e);
        registro.abertas += letra_;
        // Only a modal window lets the menu wait.
        if (isModal())
            QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    QChar letra_;
};

const QString letrasComJanela = QStringLiteral("ABCDEFGMPQRST");

struct Botao {
    const char *nome;
    const char *legenda;
};
// Each column's buttons from top to bottom.
const std::vector<std::pair<const char *, std::vector<Botao>>> colunas = {
    {"lbvendas",
     {{"btvendasdoc", "A - Receitas realizadas"},
      {"btvendasprod", "B - Analítico de produtos"},
      {"btresumoprodvenda", "C - Sintético de produtos"},
      {"btcomissao", "F - Comissionamento"}}},
    {"lbcompras", {{"btcomprasdoc", "D - Documentos"}, {"btcomprasprod", "E - Produtos"}}},
    {"lbdiversos",
     {{"btestoque", "P - Previsão de estoque"},
      {"btinventarios", "Q - Inventários"},
      {"btformas", "R - Formasdepagamento"},
      {"btresumofiscal", "S - Resumo de venda fiscal"},
      {"btvendacfop", "T - Vendas por CFOP"},
      {"btmonitoramento", "G - Monitoramento"}}},
    {"lbservicos", {{"btmo", "M - Relação de serviços"}}},
};

} // namespace

class TestPrinc : public QObject {
    Q_OBJECT

    std::unique_ptr<LojaTeste> loja;
    std::unique_ptr<Tdm> dados;
    QString diretorioAnterior;
    DialogosGravados dialogos;
    std::unique_ptr<Tfrmprinc> menuTeclas;

    // A fresh main window, shown; true once its start-up steps have run (they end opening `sistema`).
    bool mostraMenu(std::unique_ptr<Tfrmprinc> &menu) {
        dm->shopTable("tblsistema")->close();
        menu = std::make_unique<Tfrmprinc>();
        frmprinc = menu.get();
        menu->show();
        return QTest::qWaitFor([] { return dm->shopTable("tblsistema")->isActive(); });
    }

    void limpa() {
        registro.abertas.clear();
        registro.criadas = registro.liberadas = 0;
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        loja = std::make_unique<LojaTeste>();
        loja->funcionario(7, "GERENTE LOJA", "GERENTE", "1234", "5600000000014", {500});
        loja->funcionario(2, "VENDEDOR", "VENDEDOR", "4321", QVariant(), {400});
        dados = std::make_unique<Tdm>(loja->dir.path());
        dm = dados.get();
        // The start-up steps create "relatorios" in the working directory.
        diretorioAnterior = QDir::currentPath();
        QVERIFY(QDir::setCurrent(loja->dir.path()));
        for (QChar letra : letrasComJanela) {
            registro.disponiveis.insert(letra);
            registerReport(letra, [letra](QWidget *parent) -> ReportWindow * {
                return registro.disponiveis.contains(letra) ? new JanelaFalsa(letra, parent) : nullptr;
            });
        }
        dialogos.instala();
    }
    void cleanupTestCase() {
        menuTeclas.reset();
        DialogosGravados::restaura();
        QDir::setCurrent(diretorioAnterior);
        frmprinc = nullptr;
        dm = nullptr;
        dados.reset();
    }
    void cleanup() { frmprinc = nullptr; }
    void init() {
        dialogos.alertas.clear();
        limpa();
        loja->configs("RELATORIOS", false);
    }

    void layout() {
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QCOMPARE(menu->size(), QSize(985, 585));
        QCOMPARE(menu->minimumSize(), menu->maximumSize());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Relatórios v. ") + QString::fromLatin1(versaoPrograma));
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(versaoarquivo()).hasMatch());
        QCOMPARE(menu->findChild<QLabel *>("lbtitulo")->text(), QStringLiteral("RELATÓRIOS"));
        const QStringList titulos = {"Vendas", "Compras", "Diversos", "Serviços"};
        int xAnterior = -1;
        int botoes = 0;
        for (size_t c = 0; c < colunas.size(); ++c) {
            auto *cabecalho = menu->findChild<QLabel *>(colunas[c].first);
            QVERIFY(cabecalho);
            QCOMPARE(cabecalho->text(), titulos[int(c)]);
            QVERIFY(cabecalho->x() > xAnterior); // columns from left to right
            xAnterior = cabecalho->x();
            int yAnterior = cabecalho->y();
            for (const Botao &b : colunas[c].second) {
                auto *bt = menu->findChild<QPushButton *>(b.nome);
                QVERIFY2(bt, b.nome);
                QCOMPARE(bt->text(), QString::fromUtf8(b.legenda));
                QCOMPARE(bt->x(), cabecalho->x()); // under its column's heading
                QVERIFY(bt->y() > yAnterior);      // in order from top to bottom
                QVERIFY(bt->geometry().bottom() < menu->height());
                yAnterior = bt->y();
                QCOMPARE(menu->botao(b.legenda[0]), bt);
                ++botoes;
            }
        }
        QCOMPARE(botoes, 13);
        QCOMPARE(menu->findChildren<QPushButton *>().size(), 13);
        auto *g = menu->findChild<QPushButton *>("btmonitoramento");
        QVERIFY(!g->isEnabled());
        QCOMPARE(g->toolTip(), QStringLiteral("Função indisponível"));
        QCOMPARE(menu->Timer->interval(), 5000);
        QVERIFY(menu->Timer->isActive());
    }

    // Every character a user may type on the menu: the letters of the table in both cases open
    // their window, anything else does nothing.
    void keys_data() {
        QTest::addColumn<QChar>("tecla");
        QTest::addColumn<QString>("abre");
        for (char c = 'A'; c <= 'Z'; ++c) {
            const QString esperado = letrasComJanela.contains(QChar(c)) ? QString(QChar(c)) : QString();
            QTest::newRow(QByteArray(1, c)) << QChar(c) << esperado;
            QTest::newRow(QByteArray(1, char(c + 32))) << QChar(c + 32) << esperado;
        }
        for (char c = '0'; c <= '9'; ++c)
            QTest::newRow(QByteArray(1, c)) << QChar(c) << QString();
        // (Space is left out: on the focused button it is that button's own click.)
        for (char c : {'-', '*', '"', '\'', '/'})
            QTest::newRow(QByteArray("symbol ") + c) << QChar(c) << QString();
    }
    void keys() {
        QFETCH(QChar, tecla);
        QFETCH(QString, abre);
        // One menu for all the rows; after a report window it is activated again.
        std::unique_ptr<Tfrmprinc> &menu = menuTeclas;
        if (!menu)
            QVERIFY(mostraMenu(menu));
        frmprinc = menu.get();
        if (!menu->isActiveWindow()) {
            menu->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        }
        QVERIFY(qobject_cast<QPushButton *>(foco())); // a button has the focus: it passes letters on
        QTest::keyClick(foco(), tecla.toLatin1());
        QCOMPARE(registro.abertas, abre);
        QCOMPARE(registro.criadas, abre.size());
        QCOMPARE(registro.liberadas, registro.criadas); // released on close
        QVERIFY(menu->isVisible());
    }

    void eachPressCreatesAFreshWindow() {
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        for (const char c : {'r', 'R', 'r'}) {
            const int antes = registro.criadas;
            QTest::keyClick(foco() ? foco() : menu.get(), c);
            QCOMPARE(registro.criadas, antes + 1);
            QCOMPARE(registro.liberadas, registro.criadas); // the last one is gone before the next comes
        }
        QCOMPARE(registro.abertas, QStringLiteral("RRR"));
    }

    void buttons() {
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QTest::mouseClick(menu->findChild<QPushButton *>("btvendasdoc"), Qt::LeftButton);
        QTest::mouseClick(menu->findChild<QPushButton *>("btmo"), Qt::LeftButton);
        QCOMPARE(registro.abertas, QStringLiteral("AM"));
        // The monitoring button is disabled: a click does nothing, its key opens the window.
        QTest::mouseClick(menu->findChild<QPushButton *>("btmonitoramento"), Qt::LeftButton);
        QCOMPARE(registro.abertas, QStringLiteral("AM"));
        QTest::keyClick(menu.get(), 'g');
        QCOMPARE(registro.abertas, QStringLiteral("AMG"));
        QCOMPARE(registro.liberadas, 3);
    }

    void letterWithoutWindowYet() {
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        registro.disponiveis.remove(u'T');
        QTest::keyClick(menu.get(), 't');
        QTest::mouseClick(menu->findChild<QPushButton *>("btvendacfop"), Qt::LeftButton);
        registro.disponiveis.insert(u'T');
        QCOMPARE(registro.criadas, 0);
        QVERIFY(dialogos.alertas.isEmpty());
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu.get(), 't');
        QCOMPARE(registro.abertas, QStringLiteral("T"));
    }

    // The `configs` row of this program decides whether the login dialog is shown.
    void loginDecision_data() {
        QTest::addColumn<QVariant>("programa");
        QTest::addColumn<QVariant>("senha");
        QTest::addColumn<bool>("dialogo");
        QTest::newRow("no configs row") << QVariant() << QVariant() << true;
        QTest::newRow("senha true") << QVariant("RELATORIOS") << QVariant(true) << true;
        QTest::newRow("senha written TRUE") << QVariant("RELATORIOS") << QVariant("TRUE") << true;
        QTest::newRow("senha false") << QVariant("RELATORIOS") << QVariant(false) << false;
        QTest::newRow("senha empty") << QVariant("RELATORIOS") << QVariant() << false;
        QTest::newRow("senha written Sim") << QVariant("RELATORIOS") << QVariant("Sim") << false;
        QTest::newRow("programa in lower case") << QVariant("relatorios") << QVariant(false) << true;
        QTest::newRow("another program's row") << QVariant("VENDAS") << QVariant(false) << true;
    }
    void loginDecision() {
        QFETCH(QVariant, programa);
        QFETCH(QVariant, senha);
        QFETCH(bool, dialogo);
        loja->configs(programa, senha);
        QDir(loja->dir.path()).rmdir("relatorios");
        RespondeModal login("Tfrmsenha", [](QWidget *) {
            digita("gerente");
            tecla(Qt::Key_Return);
            digita("1234");
            tecla(Qt::Key_Return);
        });
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QCOMPARE(login.respondeu, dialogo);
        QCOMPARE(menu->pedirsenha, dialogo);
        const int quem = dialogo ? 7 : 1; // the manager's code, or the automatic user's
        const QString nome = dialogo ? "GERENTE LOJA" : "AUTOMATICO";
        QCOMPARE(menu->quem, quem);
        QCOMPARE(menu->nomequem, nome);
        QCOMPARE(menu->quemfez, quem);
        QCOMPARE(menu->quementrou, quem);
        QCOMPARE(menu->nomequemfez, nome);
        QCOMPARE(menu->nomequementrou, nome);
        QVERIFY(menu->isVisible());
        QVERIFY(dialogos.alertas.isEmpty());
        QVERIFY(QDir(loja->dir.path()).exists("relatorios"));
        QCOMPARE(menu->windowTitle(), QStringLiteral("Relatórios v. ") + QString::fromLatin1(versaoPrograma));
    }

    // A refused login beeps, says so, and closes the menu, which ends the program.
    void refusal_data() {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::newRow("wrong password") << "gerente"
                                        << "9999";
        QTest::newRow("without right 500") << "vendedor"
                                           << "4321";
        QTest::newRow("quote in the password") << "gerente"
                                               << "1234' or ''='";
        QTest::newRow("Esc") << ""
                             << "";
    }
    void refusal() {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        loja->configs(QVariant(), QVariant());
        RespondeModal login("Tfrmsenha", [&](QWidget *) {
            if (usuario.isEmpty()) {
                tecla(Qt::Key_Escape);
                return;
            }
            digita(usuario);
            tecla(Qt::Key_Return);
            digita(senha);
            tecla(Qt::Key_Return);
        });
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QVERIFY(login.respondeu);
        QCOMPARE(dialogos.alertas, QStringList{"0:Usuário não autorizado a realizar a operação !"});
        QVERIFY(!menu->isVisible());
        QCOMPARE(menu->quem, 0);
        QCOMPARE(menu->nomequem, QString());
        QCOMPARE(menu->quemfez, 0);
        QCOMPARE(registro.criadas, 0);
    }

    // An engine error in the start-up steps (here local.db has lost `configs`, or another program
    // declared it without its `senha` column) is shown with the engine's message; no login was accepted,
    // so the menu does not stay open.
    void startUpErrorBeforeLogin_data() {
        QTest::addColumn<QString>("configs");
        QTest::newRow("no table") << "";
        QTest::newRow("no senha") << "CREATE TABLE configs (programa VARCHAR(20)); "
                                     "INSERT INTO configs VALUES ('RELATORIOS')";
    }
    void startUpErrorBeforeLogin() {
        QFETCH(QString, configs);
        dialogos.erros.clear();
        dm->tblconfigsenhas().close();
        auto local = sql::openSqlite(loja->dir.filePath("local.db"));
        local->execute("DROP TABLE configs");
        if (!configs.isEmpty())
            local->executeScript(configs.toStdString());
        auto menu = std::make_unique<Tfrmprinc>();
        frmprinc = menu.get();
        menu->show();
        const bool fechou = QTest::qWaitFor([&] { return !menu->isVisible(); });
        local->execute("DROP TABLE IF EXISTS configs");
        schema::ensureLocalSchema(*local);
        loja->configs("RELATORIOS", true); // the table is new: write its row again
        QVERIFY(fechou);
        QCOMPARE(dialogos.erros.size(), 1);
        QVERIFY2(dialogos.erros[0].contains("configs"), qPrintable(dialogos.erros[0]));
        QVERIFY(dialogos.alertas.isEmpty());
    }

    // The steps run once: activating the window again asks for nothing.
    void startUpRunsOnce() {
        loja->configs(QVariant(), QVariant());
        int logins = 0;
        RespondeModal login("Tfrmsenha", [&](QWidget *) {
            ++logins;
            digita("gerente");
            tecla(Qt::Key_Return);
            digita("1234");
            tecla(Qt::Key_Return);
        });
        std::unique_ptr<Tfrmprinc> menu;
        QVERIFY(mostraMenu(menu));
        QCOMPARE(logins, 1);
        RespondeModal outroLogin("Tfrmsenha", [](QWidget *) { tecla(Qt::Key_Escape); });
        QTest::keyClick(menu.get(), 'a'); // a report window comes and goes: the menu is activated again
        menu->activateWindow();           // (no window manager here to give the focus back)
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        menu->hide();
        menu->show();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QVERIFY(!outroLogin.respondeu);
        QCOMPARE(menu->quem, 7);
        QCOMPARE(registro.abertas, QStringLiteral("A"));
    }
};

QTEST_MAIN(TestPrinc)
#include "test_princ.moc"
