// The files of a run, all written or none: nothing takes its name before every file is complete; a
// failure (a producer's error, a full disk) leaves the folder's earlier files and no temporary; a link
// standing at a name is replaced, never followed; new files take the permission mask, replaced ones keep
// their permissions; the cause of a failure is said in Portuguese.
#include "output/runfiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QByteArray read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &file, const QByteArray &bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList entries(const QString &dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A tiny file system that fills up, where the machine lets this test mount one (root on Linux).
struct TinyDisk {
    QTemporaryDir dir;
    bool mounted = false;
    explicit TinyDisk(int kib) {
        mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kib),
                                              "tmpfs", dir.path()}) == 0;
    }
    ~TinyDisk() {
        if (mounted)
            QProcess::execute("umount", {dir.path()});
    }
};

} // namespace

class TestRunFiles : public QObject {
    Q_OBJECT
private slots:
    void allFilesTakeTheirNamesTogether() {
        QTemporaryDir d;
        put(d.filePath("a.csv"), "velho a");
        put(d.filePath("totais.csv"), "velhos totais");
        QStringList done;
        {
            RunFiles files(d.path());
            files.write("a.csv", [](QIODevice &o) { o.write("novo a"); });
            files.writeFile("b.xlsx", [](const QString &path) { put(path, "nova planilha"); });
            files.write("totais.csv", [](QIODevice &o) { o.write("novos totais"); });
            // Before commit the folder still shows the last run, beside this run's temporaries.
            QCOMPARE(read(d.filePath("a.csv")), QByteArray("velho a"));
            QVERIFY(!QFile::exists(d.filePath("b.xlsx")));
            done = files.commit();
        }
        QCOMPARE(done, (QStringList{d.filePath("a.csv"), d.filePath("b.xlsx"), d.filePath("totais.csv")}));
        QCOMPARE(read(d.filePath("a.csv")), QByteArray("novo a"));
        QCOMPARE(read(d.filePath("b.xlsx")), QByteArray("nova planilha"));
        QCOMPARE(read(d.filePath("totais.csv")), QByteArray("novos totais"));
        QCOMPARE(entries(d.path()), (QStringList{"a.csv", "b.xlsx", "totais.csv"}));
    }

    // A run that fails part-way, or is dropped before commit, leaves the earlier files as they were.
    void aFailureLeavesTheEarlierFiles_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("a file fails") << true;
        QTest::newRow("never committed") << false;
    }
    void aFailureLeavesTheEarlierFiles() {
        QFETCH(bool, throws);
        QTemporaryDir d;
        put(d.filePath("a.csv"), "velho a");
        put(d.filePath("totais.csv"), "velhos totais");
        {
            RunFiles files(d.path());
            files.write("a.csv", [](QIODevice &o) { o.write("novo a"); });
            if (throws)
                QVERIFY_THROWS_EXCEPTION(std::runtime_error, files.write("lista.pdf", [](QIODevice &o) {
                    o.write("%PDF-1.4 pela metade");
                    throw std::runtime_error("falhou");
                }));
        }
        QCOMPARE(read(d.filePath("a.csv")), QByteArray("velho a"));
        QCOMPARE(read(d.filePath("totais.csv")), QByteArray("velhos totais"));
        QCOMPARE(entries(d.path()), (QStringList{"a.csv", "totais.csv"}));
    }

    // A link placed at an output name is replaced by the file; its target is left alone.
    void aLinkIsReplacedNotFollowed() {
        QTemporaryDir d, elsewhere;
        const QString target = elsewhere.filePath("importante.txt");
        put(target, "não mexa");
        QVERIFY(QFile::link(target, d.filePath("a.csv")));
        QVERIFY(QFile::link(target, d.filePath("b.xlsx")));
        RunFiles files(d.path());
        files.write("a.csv", [](QIODevice &o) { o.write("novo a"); });
        files.writeFile("b.xlsx", [](const QString &path) { put(path, "nova planilha"); });
        files.commit();
        QCOMPARE(read(target), QByteArray("não mexa"));
        for (const char *name : {"a.csv", "b.xlsx"}) {
            QVERIFY(!QFileInfo(d.filePath(name)).isSymLink());
            QVERIFY(QFileInfo(d.filePath(name)).isFile());
        }
        QCOMPARE(read(d.filePath("a.csv")), QByteArray("novo a"));
    }

    void newFilesTakeTheMaskReplacedOnesKeepTheirPermissions() {
#ifndef Q_OS_UNIX
        QSKIP("permission masks are a Unix matter");
#else
        QTemporaryDir d;
        put(d.filePath("velho.csv"), "velho");
        const auto ownerAndGroup = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadUser | QFileDevice::WriteUser;
        QVERIFY(QFile::setPermissions(d.filePath("velho.csv"), ownerAndGroup));
        const mode_t saved = ::umask(077);
        {
            RunFiles files(d.path());
            files.write("novo.csv", [](QIODevice &o) { o.write("x"); });
            files.writeFile("novo.xlsx", [](const QString &path) { put(path, "x"); });
            files.write("velho.csv", [](QIODevice &o) { o.write("novo"); });
            files.commit();
        }
        ::umask(saved);
        const auto ownerOnly =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QCOMPARE(QFileInfo(d.filePath("novo.csv")).permissions(), ownerOnly);
        QCOMPARE(QFileInfo(d.filePath("novo.xlsx")).permissions(), ownerOnly);
        QCOMPARE(QFileInfo(d.filePath("velho.csv")).permissions(), ownerAndGroup);
#endif
    }

    // A disk that fills up part-way: the message names the file and says why in Portuguese; the earlier
    // file is whole and no temporary is left. Small pieces are gathered before they reach the file, large
    // ones (a writer's own chunks) go straight to it: both ways.
    void aFullDiskIsSaidAndUndone_data() {
        QTest::addColumn<int>("bloco");
        QTest::addColumn<int>("blocos");
        QTest::newRow("pedaços pequenos") << 16 * 1024 << 16;
        QTest::newRow("pedaços grandes") << 512 * 1024 << 2;
    }
    void aFullDiskIsSaidAndUndone() {
        QFETCH(int, bloco);
        QFETCH(int, blocos);
        TinyDisk disk(64);
        if (!disk.mounted)
            QSKIP("this machine does not let the test mount a small file system");
        const QString dir = disk.dir.path();
        put(dir + "/lista.pdf", "o PDF bom de ontem");
        QString message;
        {
            RunFiles files(dir);
            files.write("a.csv", [](QIODevice &o) { o.write("pequeno"); });
            try {
                files.write("lista.pdf", [&](QIODevice &o) {
                    const QByteArray block(bloco, 'x');
                    for (int i = 0; i < blocos; ++i)
                        o.write(block);
                });
            } catch (const std::runtime_error &e) {
                message = QString::fromUtf8(e.what());
            }
        }
        QVERIFY2(message.contains("lista.pdf") && message.contains("sem espaço no disco"),
                 qPrintable(message));
        QCOMPARE(read(dir + "/lista.pdf"), QByteArray("o PDF bom de ontem"));
        QCOMPARE(entries(dir), QStringList{"lista.pdf"});
    }
};

QTEST_GUILESS_MAIN(TestRunFiles)
#include "test_runfiles.moc"
