// Libraries loaded on first use: a function found is the library's own and stays the same; a missing
// library or function is told by name, never handed out as a null address.
#include "base/platform.h"

#include <QTest>

#include <cstring>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void libraryFunctionFound() {
        // libxlsxwriter's own version text proves the address is that library's function.
        using Version = const char *(*)();
        const QFunctionPointer f = platform::libraryFunction(platform::xlsxWriter(), "lxw_version");
        QVERIFY(f);
        const char *version = reinterpret_cast<Version>(f)();
        QVERIFY(version && std::strchr(version, '.'));
        QVERIFY(platform::libraryFunction(platform::xlsxWriter(), "lxw_version") == f);
    }

    void libraryFunctionMissing_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("library") << QByteArray("relatorios-biblioteca-ausente") << QByteArray("f")
                                 << QByteArray("relatorios-biblioteca-ausente");
        QTest::newRow("function") << QByteArray(platform::xlsxWriter().name)
                                  << QByteArray("relatorios_funcao_ausente")
                                  << QByteArray("relatorios_funcao_ausente");
    }
    void libraryFunctionMissing() {
        QFETCH(QByteArray, library);
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, named);
        const platform::Library xlsx = platform::xlsxWriter();
        const platform::Library l{library.constData(), library == xlsx.name ? xlsx.version : -1};
        try {
            platform::libraryFunction(l, function.constData());
            QFAIL("no LibraryMissing");
        } catch (const platform::LibraryMissing &e) {
            QVERIFY2(std::strstr(e.what(), named.constData()), e.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
