// Opening the data module: local and server modes, and every configuration fault giving one clear
// message that names the setting and never the password.
#include "data/schema.h"
#include "data/udm.h"
#include "testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QTcpServer>

namespace {

// A working directory with local.db holding one `path` row (or none).
struct WorkDir {
    QTemporaryDir dir;
    // Each call opens a new connection to local.db and makes sure the local schema exists. This
    // lets a test change the configuration while a Tdm has the file open.
    std::unique_ptr<sql::Connection> local() {
        auto c = sql::openSqlite(dir.filePath("local.db"));
        schema::ensureLocalSchema(*c);
        return c;
    }
    // Deletes every path row before inserting, so exactly one row remains. Values bind in the
    // listed column order.
    void setPath(const sql::Params &row) {
        auto c = local();
        c->execute("DELETE FROM path");
        c->execute(
            "INSERT INTO path (local, dados, preview, ipserver, hostserver, portabanco, banco, user, pw) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            row);
    }
    // Creates the subfolder and a loja.db in it holding the full shop schema.
    void makeShop(const QString &sub) {
        QDir(dir.path()).mkpath(sub);
        auto shop = sql::openSqlite(QDir(dir.filePath(sub)).filePath("loja.db"));
        schema::createShopSchema(*shop);
    }
};

// Returns the ConfigError message raised while constructing Tdm in workDir, or an empty string if
// construction succeeds. Exceptions of other types are not caught here.
QString openError(const QString &workDir) {
    try {
        Tdm data(workDir);
    } catch (const ConfigError &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class TestUdm : public QObject {
    Q_OBJECT
private slots:
    void localModeOpensShopAndCreatesTemp_data() {
        QTest::addColumn<QString>("local");
        QTest::newRow("true") << "true";
        QTest::newRow("TRUE") << "TRUE";
        QTest::newRow("True") << "True";
    }
    void localModeOpensShopAndCreatesTemp() {
        QFETCH(QString, local);
        WorkDir w;
        w.makeShop("dados");
        // Stored as text, as another program may have written it; the server fields are ignored.
        w.setPath({true, "dados", false, "10.0.0.1", "servidor", "abc", "x", "u", "segredo"});
        {
            auto c = w.local();
            // Replaces the boolean with the row's text, so each spelling of true must still select
            // local mode.
            c->execute("UPDATE path SET local = ?", {local});
        }
        // Opening succeeds even with the port "abc", so in local mode the server fields are not
        // checked.
        Tdm data(w.dir.path());
        QVERIFY(data.localMode());
        QVERIFY(QDir(w.dir.filePath("temp")).exists());
        dataset::Table &prod = *data.shopTable("tblprod");
        prod.open();
        // The shop made by makeShop has no rows yet.
        QCOMPARE(prod.recordCount(), 0);
        QVERIFY(prod.findField("DESCRICAO")); // letter case ignored
    }

    void faultsGiveOneClearMessage_data() {
        QTest::addColumn<QVariant>("local");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("expected");
        // Each row gives the local value, the dados subfolder, the port text and a setting name
        // the message must contain. "vazio" holds no loja.db. A null local or the text "Sim" count
        // as server mode, so the bad port is reported even though dados holds a shop.
        QTest::newRow("no loja.db") << QVariant(true) << "vazio"
                                    << ""
                                    << "path.dados";
        QTest::newRow("empty port") << QVariant(false) << ""
                                    << ""
                                    << "path.portabanco";
        QTest::newRow("letters in port") << QVariant(false) << ""
                                         << "54a"
                                         << "path.portabanco";
        QTest::newRow("null local is server") << QVariant() << "dados"
                                              << "x"
                                              << "path.portabanco";
        QTest::newRow("Sim is server") << QVariant("Sim") << "dados"
                                       << ""
                                       << "path.portabanco";
    }
    void faultsGiveOneClearMessage() {
        QFETCH(QVariant, local);
        QFETCH(QString, dados);
        QFETCH(QString, port);
        QFETCH(QString, expected);
        WorkDir w;
        w.makeShop("dados");
        w.setPath({local, dados, true, "127.0.0.1", "localhost", port, "loja", "gerente", "segredo"});
        const QString msg = openError(w.dir.path());
        QVERIFY2(msg.contains(expected), qPrintable(msg));
        QVERIFY(!msg.contains("segredo"));
        // Opening must not create a loja.db in the missing shop folder.
        QVERIFY(!QFile::exists(w.dir.filePath("vazio/loja.db"))); // nothing created in the shop's place
    }

    void noPathRow() {
        WorkDir w;
        // local() creates local.db with its schema, but setPath is never called, so the path table
        // has no row.
        w.local();
        QVERIFY(openError(w.dir.path()).contains("path"));
    }

    void damagedLocalDb() {
        WorkDir w;
        QFile f(w.dir.filePath("local.db"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' take local.db's place, so the file exists but cannot be opened as a
        // database. The message must name local.db.
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY(openError(w.dir.path()).contains("local.db"));
    }

    void unreachableServerNamesSettingsNotPassword() {
        // A port on loopback where nothing listens.
        QTcpServer probe;
        // With no port given, listen picks a free loopback port. Closing right after leaves a
        // known port number with nothing listening on it.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString port = QString::number(probe.serverPort());
        probe.close();
        WorkDir w;
        w.setPath({false, "", true, "127.0.0.1", "localhost", port, "loja", "gerente", "segredo-123"});
        const QString msg = openError(w.dir.path());
        // The message must carry the setting with its value and the user name, but never the
        // password.
        QVERIFY2(msg.contains("path.portabanco = " + port), qPrintable(msg));
        QVERIFY(msg.contains("gerente"));
        QVERIFY(!msg.contains("segredo-123"));
    }

    void refusedLoginOnRealServer() {
        // Setting RELATORIOS_SEM_PG to 1 skips this test where no PostgreSQL server is available.
        if (qEnvironmentVariable("RELATORIOS_SEM_PG") == "1")
            QSKIP("PostgreSQL left out of this run");
        WorkDir w;
        const QString host = qEnvironmentVariable("PGHOST", "localhost");
        // pg_virtualenv's server listens on a socket directory or a host; either way the role does not exist.
        w.setPath({false, "", true, "", host, qEnvironmentVariable("PGPORT", "5432"),
                   qEnvironmentVariable("PGDATABASE"), "usuario_que_nao_existe", "senha-errada-456"});
        const QString msg = openError(w.dir.path());
        QVERIFY2(msg.contains("usuario_que_nao_existe"), qPrintable(msg));
        QVERIFY(!msg.contains("senha-errada-456"));
    }

    // Two programs in one working folder (a scheduled batch beside the windows) share the configuration
    // but never each other's scratch rows: one's emptying and filling leaves the other's rows as they are.
    void scratchTablesAreTheProgramsOwn() {
        WorkDir w;
        w.makeShop("dados");
        w.setPath({true, "dados", true, "", "", "", "", "", ""});
        // Both instances open the same working folder at the same time.
        Tdm um(w.dir.path()), outro(w.dir.path());
        // Writes one row per code into tblcomissao, changing no fields, then flushes so the rows
        // reach local.db.
        auto preenche = [](Tdm &data, std::initializer_list<int> codigos) {
            scratch::Preenchimento p = data.preenche(data.tblcomissao(), {"codigo"});
            for (int c : codigos)
                p.grava({c}, [](dataset::DataSet &, bool) {});
            data.dblocal().flushPending();
        };
        // Closes and reopens the table so the codes are read again from the database rather than
        // from rows held earlier.
        auto codigos = [](Tdm &data) {
            dataset::Table &t = data.tblcomissao();
            t.close();
            t.open();
            QList<qlonglong> r;
            for (t.first(); !t.eof(); t.next())
                r << t.fieldByName("codigo").asInteger();
            return r;
        };
        preenche(um, {1, 2});
        preenche(outro, {7});
        QCOMPARE(codigos(um), (QList<qlonglong>{1, 2}));
        QCOMPARE(codigos(outro), (QList<qlonglong>{7}));
        // Emptying one instance's table leaves the other's row 7 in place.
        um.esvazia(um.tblcomissao());
        QCOMPARE(codigos(outro), (QList<qlonglong>{7}));
        // The configuration is shared.
        w.local()->execute("UPDATE path SET preview = ?", {false});
        QVERIFY(!um.previsualizar());
        QVERIFY(!outro.previsualizar());
    }

    void previsualizarSeesChangesWithoutRestart() {
        WorkDir w;
        w.makeShop("dados");
        w.setPath({true, "dados", true, "", "", "", "", "", ""});
        Tdm data(w.dir.path());
        // previsualizar reads the current preview value on each call, so changes made after
        // opening show without a new Tdm.
        QVERIFY(data.previsualizar());
        w.local()->execute("UPDATE path SET preview = ?", {false});
        QVERIFY(!data.previsualizar());
        // A NULL preview reads as false.
        w.local()->execute("UPDATE path SET preview = NULL");
        QVERIFY(!data.previsualizar());
    }
};

QTEST_GUILESS_MAIN(TestUdm)
#include "test_udm.moc"
