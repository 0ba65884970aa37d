/*
 * Implements the command-line commands that run without windows: usage, version, creating the demo
 * shop and writing local.db's configuration. comandoDemo and comandoConfigurar read their options
 * with Arguments and run their bodies inside guarded, so a refused argument exits with 2 and any
 * other std::exception exits with 3. Success messages go to standard output through say, and
 * errors go to standard error through complain. The demo command either writes a local SQLite
 * loja.db and then a local-mode configuration pointing at it, or, with --servidor, fills the
 * server database that an earlier configurar --servidor recorded. Both commands work in the
 * current working directory, where local.db, the logo and the password file are written.
 */
#include "commands.h"

#include "base/clock.h"
#include "base/version.h"
#include "arguments.h"
#include "complain.h"
#include "configuration.h"
#include "data/schema.h"
#include "data/udm.h"
#include "demologo.h"
#include "demo/demo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Writes the text as UTF-8 with a newline to standard output, without the control-character
// escaping that complain applies.
void say(const QString &text) {
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
}
// Adapts the std::string texts of exceptions to the QString complain of complain.h.
void complain(const std::string &text) {
    ::complain(QString::fromStdString(text));
}

// Runs a command body, turning its failures into the exit statuses.
template <class F> int guarded(F body) {
    try {
        return body();
    } catch (const ArgumentError &e) {
        complain(e.what());
        return 2;
    } catch (const std::exception &e) {
        complain(e.what());
        return 3;
    }
}

// Returns nullopt when the option is absent, so writeConfiguration keeps the stored value.
// Otherwise it accepts TRUE or FALSE in any letter case ("true" and "False" both pass) and refuses
// anything else with status 2.
std::optional<bool> booleanOption(const Arguments &a, const QString &name) {
    if (!a.has(name))
        return std::nullopt;
    const QString v = a.value(name).toUpper();
    if (v != QLatin1String("TRUE") && v != QLatin1String("FALSE"))
        throw ArgumentError("A opção --" + name.toStdString() + " aceita TRUE ou FALSE");
    return v == QLatin1String("TRUE");
}

// The demo company's logo beside local.db, where the listings look for it.
void writeLogo(const QDir &work) {
    const QString file = work.filePath(QStringLiteral("logo.bmp"));
    // A failed logo only prints a complaint: the caller goes on and still returns 0, because the
    // shop itself was written.
    if (!writeDemoLogo(file))
        complain("Não foi possível gravar " + QDir::toNativeSeparators(file).toStdString());
}

} // namespace

int comandoAjuda() {
    std::fputs(
        "Uso:\n"
        "relatorios                abre as janelas (menu principal)\n"
        "relatorios --versao       mostra a versão (também: --version)\n"
        "relatorios --help         mostra este uso (também: -h, relatorios lote --help)\n"
        "relatorios demo [--receitas N] [--semente S] [--dados PASTA | --servidor] [--substituir]\n"
        "relatorios configurar (--local PASTA | --servidor IP --host NOME --porta N --banco B --usuario U)\n"
        "                      [--preview TRUE|FALSE] [--login TRUE|FALSE]\n"
        "relatorios lote LETRA [--de DD/MM/AAAA] [--ate DD/MM/AAAA | --periodo NOME] [--NOME VALOR]...\n"
        "                      --saida PASTA [--pdf] [--xlsx] [--sem-csv] [--grafico]\n"
        "                      LETRA: a do menu, ou ABC (a curva ABC do resumo sintético, C)\n"
        "                      NOME do período (no lugar de --de e --ate): hoje, ontem, semana,\n"
        "                      semana-passada, mes, mes-passado, 30-dias, ano, ano-passado\n"
        "                      --grafico: cada gráfico da janela em <nome do gráfico>.png ao lado do CSV:\n"
        "                      A graficoreceitas, C graficoprodutos, F graficovendedores, M graficoservicos\n"
        "                      e graficoexecutores, R graficoformas, S graficocfop, ABC graficoabc\n"
        "                      --produto N (em B): só as vendas do produto de código N, como ao abrir\n"
        "                      um produto do resumo sintético (C) ou da curva ABC\n",
        stdout);
    return 0;
}

int comandoVersao() {
    say(QString::fromLatin1(versaoPrograma));
    return 0;
}

namespace {

// The demo shop written into the server database that `configurar --servidor` set up, reached as the
// program reaches it (the `path` row of local.db, the password file of the working directory).
int demoNoServidor(const Arguments &a, const DemoOptions &o) {
    // --dados names a local directory, so in server mode it is refused before anything is opened.
    if (a.has(QStringLiteral("dados")))
        throw ArgumentError(
            "A opção --dados é do modo local: no modo servidor a loja vai para o banco configurado.");
    // Tdm reads local.db from the working directory. A configuration still in local mode is
    // refused instead of being filled.
    Tdm data(QDir::currentPath());
    if (data.localMode())
        throw ArgumentError(
            "A configuração (local.db) está no modo local: use \"relatorios configurar --servidor\" "
            "antes de criar a loja de demonstração no servidor.");
    sql::Connection &server = data.dbdados().connection();
    // Without --substituir, existing shop tables on the server stop the command before any row is
    // written.
    if (!a.has(QStringLiteral("substituir")) && hasShopTables(server))
        throw ArgumentError(
            "O banco de dados do servidor já tem tabelas da loja: use --substituir para criá-las de novo.");
    QElapsedTimer timer;
    timer.start();
    createServerDemoShop(server, o);
    writeLogo(QDir(QDir::currentPath()));
    // Elapsed milliseconds are shown as seconds with one decimal: 12340 ms prints as 12.3.
    say(QStringLiteral("Loja de demonstração criada no servidor (%1 receitas, %2 s).")
            .arg(o.receipts)
            .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    return 0;
}

} // namespace

int comandoDemo(const QStringList &args) {
    return guarded([&] {
        // The second list names the options that take no value, matching how --substituir and
        // --servidor appear in the usage. allowOnly then refuses any option outside the five this
        // command knows.
        const Arguments a(args, {QStringLiteral("substituir"), QStringLiteral("servidor")});
        a.allowOnly({QStringLiteral("receitas"), QStringLiteral("semente"), QStringLiteral("dados"),
                     QStringLiteral("substituir"), QStringLiteral("servidor")});
        DemoOptions o;
        // The defaults are 20000 receipts and seed 1, so two runs without options on the same day
        // give the same shop.
        o.receipts = int(a.number(QStringLiteral("receitas"), 20000));
        o.seed = quint64(a.number(QStringLiteral("semente"), 1));
        o.today = appclock::today();
        // This is checked after parsing, so --receitas -5 is refused with status 2 instead of
        // reaching the generator.
        if (o.receipts < 0)
            throw ArgumentError("A opção --receitas precisa de um número não negativo");
        if (a.has(QStringLiteral("servidor")))
            return demoNoServidor(a, o);
        // --dados defaults to a directory named dados under the working directory. The name as
        // given is what the configuration stores in s.dados, while the absolute path is used to
        // create the files.
        const QString dados = a.value(QStringLiteral("dados"), QStringLiteral("dados"));
        const QDir work(QDir::currentPath());
        const QString dir = work.absoluteFilePath(dados);
        const QString file = QDir(dir).filePath(QStringLiteral("loja.db"));
        if (QFile::exists(file)) {
            if (!a.has(QStringLiteral("substituir")))
                throw ArgumentError("Já existe um banco de dados da loja em " +
                                    QDir::toNativeSeparators(file).toStdString() +
                                    ": use --substituir para criá-lo de novo.");
            // Removes the database together with the -wal, -shm and -journal files SQLite keeps
            // beside it, so nothing of the old database stays next to the new one.
            for (const char *suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(file + QLatin1String(suffix));
        }
        // mkpath also succeeds when the directory already exists; only a failure to create it
        // stops the command, with status 3.
        if (!QDir().mkpath(dir))
            throw std::runtime_error("Não foi possível criar o diretório " +
                                     QDir::toNativeSeparators(dir).toStdString());
        QElapsedTimer timer;
        timer.start();
        {
            // The enclosing block ends the connection's lifetime, so loja.db is closed before the
            // configuration and the logo are written.
            auto shop = sql::openSqlite(file);
            shop->executeScript("PRAGMA journal_mode=WAL");
            schema::createShopSchema(*shop);
            createDemoShop(*shop, o);
        }
        // preview and login are set explicitly, so the demo replaces whatever local.db held.
        // configurar, by contrast, keeps stored values for options it is not given.
        PathSettings s;
        s.local = true;
        s.dados = dados;
        s.preview = true;
        s.login = false;
        writeConfiguration(work.path(), s);
        writeLogo(work);
        say(QStringLiteral(
                "Loja de demonstração criada em %1 (%2 receitas, %3 s); configuração gravada em %4.")
                .arg(QDir::toNativeSeparators(file))
                .arg(o.receipts)
                .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1)
                .arg(QDir::toNativeSeparators(work.filePath(QStringLiteral("local.db")))));
        return 0;
    });
}

int comandoConfigurar(const QStringList &args) {
    return guarded([&] {
        // No option here is a bare flag: --servidor takes the server's IP, unlike in the demo
        // command.
        const Arguments a(args, {});
        a.allowOnly({QStringLiteral("local"), QStringLiteral("servidor"), QStringLiteral("host"),
                     QStringLiteral("porta"), QStringLiteral("banco"), QStringLiteral("usuario"),
                     QStringLiteral("preview"), QStringLiteral("login")});
        PathSettings s;
        // These are read before the mode check, so a bad --preview value is reported even when the
        // mode options are also wrong.
        s.preview = booleanOption(a, QStringLiteral("preview"));
        s.login = booleanOption(a, QStringLiteral("login"));
        // True when both modes or neither are given: exactly one mode is required.
        if (a.has(QStringLiteral("local")) == a.has(QStringLiteral("servidor")))
            throw ArgumentError(
                "Use --local DIR ou --servidor IP --host NOME --porta N --banco B --usuario U");
        if (a.has(QStringLiteral("local"))) {
            s.local = true;
            s.dados = a.value(QStringLiteral("local"));
        } else {
            s.local = false;
            // Every server option besides --servidor is required. The first missing one, in this
            // order, is named in the error.
            for (const char *o : {"host", "porta", "banco", "usuario"})
                if (!a.has(QString::fromLatin1(o)))
                    throw ArgumentError(std::string("Falta a opção --") + o + " do modo servidor");
            s.ipserver = a.value(QStringLiteral("servidor"));
            s.hostserver = a.value(QStringLiteral("host"));
            // The port goes through a.number and back to text, so the number read is what gets
            // stored. The default 0 is never used, because --porta was checked above.
            s.portabanco = QString::number(a.number(QStringLiteral("porta"), 0));
            s.banco = a.value(QStringLiteral("banco"));
            s.user = a.value(QStringLiteral("usuario"));
        }
        const QString work = QDir::currentPath();
        writeConfiguration(work, s);
        // The password comes only from the environment, never from an option. It is written only
        // in server mode and only when non-empty; writeConfiguration itself stores an empty pw
        // column.
        const QString password = qEnvironmentVariable("RELATORIOS_SENHA_BANCO");
        if (!s.local && !password.isEmpty())
            writePasswordFile(work, s, password);
        say(QStringLiteral("Configuração gravada em %1.")
                .arg(QDir::toNativeSeparators(QDir(work).filePath(QStringLiteral("local.db")))));
        return 0;
    });
}
