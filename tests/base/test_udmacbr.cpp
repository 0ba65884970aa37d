// validagtin: the GS1 check digit over the GTIN lengths, separators ignored.
#include "base/udmacbr.h"

#include <QTest>

// Checks each text against its expected validity, covering every GTIN length, altered digits,
// accepted separators and rejected characters.
class TestUdmacbr : public QObject {
    Q_OBJECT
private slots:
    // The check digit makes the weighted digit sum a multiple of 10, with weights 3, 1, 3… counted
    // from the right. For example, in 96385074 the digits 9638507 give 27+6+9+8+15+0+21 = 86, so
    // the check digit is 4, while the row ending in 5 is refused.
    void validagtin_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::newRow("GTIN-13") << "7891000315507" << true;
        QTest::newRow("GTIN-13, check digit off by one") << "7891000315508" << false;
        // The swapped pair changes the weighted sum, so a transposition is caught as well as a
        // wrong digit.
        QTest::newRow("GTIN-13, two digits swapped") << "7891000351507" << false;
        QTest::newRow("demo badge") << "5600000000014" << true;
        QTest::newRow("GTIN-8") << "96385074" << true;
        QTest::newRow("GTIN-8, wrong") << "96385075" << false;
        QTest::newRow("GTIN-12 (UPC-A)") << "036000291452" << true;
        QTest::newRow("GTIN-12, wrong") << "036000291453" << false;
        QTest::newRow("GTIN-14") << "17891000315504" << true;
        QTest::newRow("GTIN-14, wrong") << "17891000315505" << false;
        QTest::newRow("check digit 0") << "4006381333931" << true;
        // A sum of zero is a multiple of 10, so all zeros passes the check digit.
        QTest::newRow("all zeros, 13") << "0000000000000" << true;
        QTest::newRow("points, slash and dashes ignored") << "789.1000/31550-7" << true;
        QTest::newRow("separators only") << ".-/" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("7 digits") << "1234567" << false;
        QTest::newRow("9 digits") << "123456789" << false;
        QTest::newRow("10 digits") << "1234567890" << false;
        QTest::newRow("11 digits") << "12345678901" << false;
        QTest::newRow("15 digits") << "178910003155040" << false;
        // Only '.', '/' and '-' are dropped. Blanks, commas, letters and a non-ASCII digit make
        // the text invalid, even when its length and sum would otherwise be right.
        QTest::newRow("blank inside") << "7891000 315507" << false;
        QTest::newRow("blank around") << " 7891000315507" << false;
        QTest::newRow("letter") << "789100031550A" << false;
        QTest::newRow("comma") << "7891000,315507" << false;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("789100031550٧") << false;
    }
    void validagtin() {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        // The leading :: reaches the global function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::validagtin(texto), valido);
    }
};

QTEST_APPLESS_MAIN(TestUdmacbr)
#include "test_udmacbr.moc"
