// The shared number and date routines: exact display texts, reading them back, ABNT NBR 5891
// rounding, the default period under a fixed clock.

#include "base/clock.h"
#include "base/ufuncoes.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <QVariant>

#include <cfenv>
#include <cmath>
#include <cstring>

#ifdef LONG_DOUBLE_64
static_assert(sizeof(long double) == sizeof(double), "built with the 64-bit long double");
#endif

// Each *_data slot feeds the slot of the same name. The slots are declared here and defined
// further down.
class TestUfuncoes : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, so a day fixed by defaultPeriod or fixedNow never leaks into the tests
    // that follow.
    void cleanup() { appclock::resetToday(); }

    void formata2_data();
    void formata2();
    void formata3_data();
    void formata3();
    void formata5_data();
    void formata5();
    void formatainteiro_data();
    void formatainteiro();
    void formatsMatchTheReference();
    void valortexto_data();
    void valortexto();
    void valortextoRefuses_data();
    void valortextoRefuses();
    void reformata2_data();
    void reformata2();
    void valorexibido2_data();
    void valorexibido2();
    void arredondaabnt_data();
    void arredondaabnt();
    void arredondaabntAtTheDecimalDigits();
    void arredondaabntRestoresTheRoundingMode_data();
    void arredondaabntRestoresTheRoundingMode();
    void defaultPeriod_data();
    void defaultPeriod();
    void fixedNow();
    void datavalida_data();
    void datavalida();
    void alinhadireita_data();
    void alinhadireita();
    void zerosesquerda_data();
    void zerosesquerda();
    void everdadeiro_data();
    void everdadeiro();
    void escolhe();
};

void TestUfuncoes::formata2_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("zero") << 0.0 << "          0,00";
    QTest::newRow("um milhão") << 1e6 << "  1.000.000,00";
    // Exact halves go to the even kept digit: 2,345 keeps 4, which is even.
    QTest::newRow("metade para o par") << 2.345 << "          2,34";
    QTest::newRow("negativo") << -1234.565 << "     -1.234,56";
    QTest::newRow("cabe em 14") << 999999999.99 << "999.999.999,99";
    QTest::newRow("um bilhão perde a esquerda") << 1e9 << "000.000.000,00";
    QTest::newRow("negativo cabe em 14") << -99999999.99 << "-99.999.999,99";
    QTest::newRow("negativo perde o sinal") << -1e8 << "100.000.000,00";
    // -0.004 rounds to zero, and zero is shown without a minus sign.
    QTest::newRow("zero negativo sem sinal") << -0.004 << "          0,00";
    // An exact half whose kept digit is odd: goes up. Double-precision steps would give ,89.
    QTest::newRow("meio grande") << 10.004 + 1234567.891 << "  1.234.577,90";
    // Exact halves stored a little below the half: the decimal digits decide, not the binary noise.
    QTest::newRow("meio abaixo, dígito ímpar") << 92793.435 << "     92.793,44";
    QTest::newRow("meio abaixo, milhões") << 5544694.135 << "  5.544.694,14";
    // "12.345.678.901.234,50" is 21 characters, and its 14 rightmost ones are "678.901.234,50".
    QTest::newRow("centavos além do double") << 12345678901234.5 << "678.901.234,50";
    // A value this large is shown as 1E20, right-aligned, instead of going through the
    // 14-character grouping.
    QTest::newRow("fora da máscara") << 1e20 << "          1E20";
}

void TestUfuncoes::formata2() {
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(::formata2(valor), esperado);
}

// Integers get dot grouping only, with no padding and no cut.
void TestUfuncoes::formatainteiro_data() {
    QTest::addColumn<qlonglong>("numero");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("zero") << 0LL << "0";
    QTest::newRow("um") << 1LL << "1";
    QTest::newRow("sem milhar") << 999LL << "999";
    QTest::newRow("milhar") << 1000LL << "1.000";
    QTest::newRow("dezenas de milhar") << 12345LL << "12.345";
    QTest::newRow("milhões") << 1234567LL << "1.234.567";
    QTest::newRow("negativo") << -12345LL << "-12.345";
}

void TestUfuncoes::formatainteiro() {
    QFETCH(qlonglong, numero);
    QFETCH(QString, esperado);
    QCOMPARE(::formatainteiro(numero), esperado);
}

void TestUfuncoes::formata3_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("zero") << 0.0 << "         0,000";
    // The double is just below 1.0005; its 15-digit text is not, and that is what rounds.
    QTest::newRow("1.0005") << 1.0005 << "         1,001";
    QTest::newRow("-1.0005") << -1.0005 << "        -1,001";
    QTest::newRow("abaixo da metade") << 0.0004999 << "         0,000";
    QTest::newRow("metade sobe") << 0.0005 << "         0,001";
    // The half carries through every kept digit: 9,9995 becomes 10,000.
    QTest::newRow("vai um") << 9.9995 << "        10,000";
    QTest::newRow("milhar") << 1234567.8915 << " 1.234.567,892";
    QTest::newRow("perde a esquerda") << 12345678901.2345 << "45.678.901,235";
    QTest::newRow("zero negativo sem sinal") << -0.0001 << "         0,000";
}

void TestUfuncoes::formata3() {
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(::formata3(valor), esperado);
}

// formata5 keeps the even digit on an exact half, as formata2 does. For example, 0.123445 keeps
// its 4.
void TestUfuncoes::formata5_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("acima da metade") << 0.123456 << "       0,12346";
    QTest::newRow("metade, dígito par") << 0.123445 << "       0,12344";
    QTest::newRow("milhar") << 1234.5 << "   1.234,50000";
    // "-1.234.567,50000" is 16 characters, so both the sign and the leading "1" are lost.
    QTest::newRow("perde a esquerda") << -1234567.5 << ".234.567,50000";
    QTest::newRow("decimais além do double") << 1.5e10 << ".000.000,00000";
    QTest::newRow("meio abaixo, dígito ímpar") << 16142.282335 << "  16.142,28234";
}

void TestUfuncoes::formata5() {
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(::formata5(valor), esperado);
}

// The hand-written formatters against Qt's own Brazilian formatting of the same rounded value,
// over many values of the sizes reports show.
void TestUfuncoes::formatsMatchTheReference() {
    // The fixed seed makes every run draw the same 20000 values. Scales run from 10^0 to 10^9, and
    // values from minus to plus the scale.
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QRandomGenerator aleatorio(5891);
    for (int i = 0; i < 20000; ++i) {
        const double escala = std::pow(10.0, aleatorio.bounded(10));
        const double v = (aleatorio.generateDouble() * 2 - 1) * escala;
        const double r2 = ::arredondaabnt(v, 2);
        const double r5 = ::arredondaabnt(v, 5);
        // Values that round to zero in either width are skipped.
        if (r2 == 0 || r5 == 0)
            continue; // Qt writes a sign on negative zero; the display does not
        QCOMPARE(::formata2(v), ::alinhadireita(brasil.toString(r2, 'f', 2), 14));
        QCOMPARE(::formata5(v), ::alinhadireita(brasil.toString(r5, 'f', 5), 14));
        // Read back, a displayed value is the rounded value (while the text keeps all its digits)
        // and shows the same again.
        if (std::fabs(r2) < 1e8)
            QCOMPARE(::valortexto(::formata2(v)), r2);
        QCOMPARE(::reformata2(::formata2(v)), ::formata2(v));
        // The shown value without the text is the shown value read from the text, bit for bit.
        const double exibido = ::valorexibido2(v), lido = ::valortexto(::formata2(v));
        // The comparison is bitwise so that rounding noise cannot pass as equal. Two zeros are
        // also accepted, because +0 and -0 differ only in the sign bit.
        QVERIFY2(std::memcmp(&exibido, &lido, sizeof(double)) == 0 || (exibido == 0 && lido == 0),
                 qPrintable(QString::number(v, 'g', 17)));
    }
}

// valorexibido2 must give the same value as reading back what formata2 shows, including the rows
// whose text has lost its left digits or its sign. For example, 1e9 shows as 000.000.000,00.
void TestUfuncoes::valorexibido2_data() {
    QTest::addColumn<double>("valor");
    QTest::newRow("metade para o par") << 2.345;
    QTest::newRow("10,004") << 10.004;
    QTest::newRow("negativo") << -1234.565;
    QTest::newRow("negativo que mostra zero") << -0.004;
    QTest::newRow("maior negativo inteiro") << -99999999.99;
    QTest::newRow("um bilhão perde a esquerda") << 1e9;
    QTest::newRow("cem milhões negativo perde o sinal") << -123456789.0;
}
void TestUfuncoes::valorexibido2() {
    QFETCH(double, valor);
    QCOMPARE(::valorexibido2(valor), ::valortexto(::formata2(valor)));
}

// Characters other than digits, one comma and a leading sign are skipped: "R$", blanks and the
// grouping dots are ignored, and "1a2b3" reads as 123. Empty text reads as 0.
void TestUfuncoes::valortexto_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("esperado");
    QTest::newRow("moeda") << "R$ 1.234,56" << 1234.56;
    QTest::newRow("vazio") << "" << 0.0;
    QTest::newRow("negativo") << "-12,5" << -12.5;
    QTest::newRow("texto exibido") << "  1.234.577,90" << 1234577.9;
    QTest::newRow("zero exibido") << "          0,00" << 0.0;
    QTest::newRow("sem decimais") << "5," << 5.0;
    QTest::newRow("sem inteiros") << ",5" << 0.5;
    QTest::newRow("letras no meio") << "1a2b3" << 123.0;
}

void TestUfuncoes::valortexto() {
    QFETCH(QString, texto);
    QFETCH(double, esperado);
    QCOMPARE(::valortexto(texto), esperado);
}

// These rows are refused rather than read as 0: blanks only (unlike empty text), a sign that is
// not leading or appears twice, two commas, and text with no digit at all.
void TestUfuncoes::valortextoRefuses_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("brancos") << "   ";
    QTest::newRow("só o sinal") << "-";
    QTest::newRow("sem dígitos") << "R$";
    QTest::newRow("só a vírgula") << ",";
    QTest::newRow("duas vírgulas") << "1,2,3";
    QTest::newRow("sinal no meio") << "1-2";
    QTest::newRow("sinal duplo") << "--1";
}

void TestUfuncoes::valortextoRefuses() {
    QFETCH(QString, texto);
    try {
        ::valortexto(texto);
        QFAIL("no ConversionError");
    } catch (const ConversionError &erro) {
        // The message quotes the whole text that was refused, and texto() hands back that same
        // text unchanged.
        QCOMPARE(QString::fromUtf8(erro.what()), "'" + texto + "' não é um valor numérico válido");
        QCOMPARE(erro.texto(), texto);
    }
}

// reformata2 reads the text and shows it again through formata2. For example, "R$ 2,345" reads as
// 2.345, which becomes 2,34 because 4 is even.
void TestUfuncoes::reformata2_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("completa decimais") << "1234,5"
                                       << "      1.234,50";
    QTest::newRow("arredonda") << "R$ 2,345"
                               << "          2,34";
    QTest::newRow("vazio") << ""
                           << "          0,00";
}

void TestUfuncoes::reformata2() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(::reformata2(texto), esperado);
}

// Discarded parts within tolerancia of an exact half are treated as the half. For example,
// 2.3450000001 rounds to 2.34 with tolerance 0.00001 but to 2.35 with none. Halves go to the even
// digit: 0.005 gives 0.00, 2.5 gives 2, 3.5 gives 4.
void TestUfuncoes::arredondaabnt_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("digitos");
    QTest::addColumn<double>("tolerancia");
    QTest::addColumn<double>("esperado");
    const double tol = 0.00001;
    QTest::newRow("2.345") << 2.345 << 2 << tol << 2.34;
    QTest::newRow("2.355") << 2.355 << 2 << tol << 2.36;
    QTest::newRow("2.3451") << 2.3451 << 2 << tol << 2.35;
    QTest::newRow("2.34501") << 2.34501 << 2 << tol << 2.35;
    QTest::newRow("2.3450000001") << 2.3450000001 << 2 << tol << 2.34;
    QTest::newRow("2.3450000001 sem tolerância") << 2.3450000001 << 2 << 0.0 << 2.35;
    QTest::newRow("0.015") << 0.015 << 2 << tol << 0.02;
    QTest::newRow("0.005") << 0.005 << 2 << tol << 0.0;
    QTest::newRow("-2.345") << -2.345 << 2 << tol << -2.34;
    QTest::newRow("2.5") << 2.5 << 0 << tol << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << tol << 4.0;
    QTest::newRow("dezenas à parte") << 10.004 + 1234567.891 << 2 << tol << 1234577.9;
    QTest::newRow("cinco decimais") << 0.123445 << 5 << tol << 0.12344;
    // Halves whose double lies just below the half, by more than nine decimals past the kept ones.
    QTest::newRow("92793.435") << 92793.435 << 2 << tol << 92793.44;
    QTest::newRow("83334.415") << 83334.415 << 2 << tol << 83334.42;
    QTest::newRow("-5544694.135") << -5544694.135 << 2 << tol << -5544694.14;
    QTest::newRow("meio par abaixo") << 344019.425 << 2 << tol << 344019.42;
    QTest::newRow("16142.282335") << 16142.282335 << 5 << tol << 16142.28234;
    QTest::newRow("quatro casas") << 1.00005 << 4 << tol << 1.0;
    QTest::newRow("nenhuma casa, milhões") << 2372625.5 << 0 << tol << 2372626.0;
    // -2 decimal places behave as 2 here; they are not taken as places to the left of the point.
    QTest::newRow("casas negativas contam como positivas") << 2.345 << -2 << tol << 2.34;
    // The ninth discarded digit rounds half away from zero, and may carry into the kept digits.
    QTest::newRow("nove noves") << 2.35499999999 << 2 << tol << 2.35;
    QTest::newRow("nove noves e meio") << 2.354999999995 << 2 << tol << 2.36;
    // 4e-9 is far below any half at two decimals, so it rounds to zero.
    QTest::newRow("pequeno demais") << 4e-9 << 2 << tol << 0.0;
    // At this size the double has no cents half to round, so the result is the nearest two-decimal
    // value, .56.
    QTest::newRow("grande demais para ter meio") << 12345678901234.565 << 2 << tol << 12345678901234.56;
    // An integer too large to carry decimals comes back unchanged.
    QTest::newRow("inteiro enorme") << 1e300 << 2 << tol << 1e300;
}

void TestUfuncoes::arredondaabnt() {
    QFETCH(double, valor);
    QFETCH(int, digitos);
    QFETCH(double, tolerancia);
    QFETCH(double, esperado);
    QCOMPARE(::arredondaabnt(valor, digitos, tolerancia), esperado);
}

// A number written with up to 15 significant digits is rounded as its digits say, whatever its binary
// neighbour: n / 10^3 to two decimals is the ABNT rounding of the whole number n at its last digit.
void TestUfuncoes::arredondaabntAtTheDecimalDigits() {
    // The expected value is worked out on integers, so no binary error enters it. For example, n =
    // 12345 gives 12.345 → 1234 (even) → 12.34, and n = 12355 gives 1235 (odd) → 1236 → 12.36.
    // Each value is checked negated as well.
    QRandomGenerator aleatorio(1891);
    for (int i = 0; i < 200000; ++i) {
        // The scale runs from 10^1 to 10^15, so n has up to 15 digits, as many as a double writes
        // exactly.
        const qint64 escala = qint64(std::pow(10.0, aleatorio.bounded(1, 16)));
        const qint64 n = aleatorio.bounded(escala);
        const qint64 mantido = n / 10, descartado = n % 10;
        // The bool adds 0 or 1. An exact half goes up only when the kept number is odd.
        const qint64 esperado = mantido + (descartado > 5 || (descartado == 5 && mantido % 2 != 0));
        const double valor = double(n) / 1000;
        QCOMPARE(::arredondaabnt(valor, 2), double(esperado) / 100);
        QCOMPARE(::arredondaabnt(-valor, 2), -(double(esperado) / 100));
    }
}

void TestUfuncoes::arredondaabntRestoresTheRoundingMode_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("para cima") << FE_UPWARD;
    QTest::newRow("para baixo") << FE_DOWNWARD;
    QTest::newRow("para zero") << FE_TOWARDZERO;
}

// Whatever mode the caller left, the rounding happens to nearest and the caller's mode comes back.
void TestUfuncoes::arredondaabntRestoresTheRoundingMode() {
    // A nonzero return from fesetround means the mode was not set, so the test stops before
    // computing anything.
    QFETCH(int, modo);
    QCOMPARE(std::fesetround(modo), 0);
    const double r1 = ::arredondaabnt(2.345, 2);
    const double r2 = ::arredondaabnt(10.004 + 1234567.891, 2);
    const int depois = std::fegetround();
    // The mode is restored before any QCOMPARE, because a failing compare returns at once and
    // would otherwise leave this mode in place for the later tests.
    std::fesetround(FE_TONEAREST);
    QCOMPARE(depois, modo);
    QCOMPARE(r1, 2.34);
    QCOMPARE(r2, 1234577.9);
}

// 2100 is a century year not divisible by 400, so its February has 28 days.
void TestUfuncoes::defaultPeriod_data() {
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QString>("primeiro");
    QTest::addColumn<QString>("ultimo");
    QTest::newRow("fevereiro bissexto") << QDate(2024, 2, 10) << "01/02/2024"
                                        << "29/02/2024";
    QTest::newRow("fevereiro comum") << QDate(2023, 2, 28) << "01/02/2023"
                                     << "28/02/2023";
    QTest::newRow("secular não bissexto") << QDate(2100, 2, 1) << "01/02/2100"
                                          << "28/02/2100";
    QTest::newRow("julho") << QDate(2024, 7, 1) << "01/07/2024"
                           << "31/07/2024";
    QTest::newRow("abril") << QDate(2024, 4, 30) << "01/04/2024"
                           << "30/04/2024";
}

void TestUfuncoes::defaultPeriod() {
    QFETCH(QDate, hoje);
    QFETCH(QString, primeiro);
    QFETCH(QString, ultimo);
    // Every "today" the code reads comes from the fixed clock until cleanup() resets it.
    appclock::setToday(hoje);
    QCOMPARE(appclock::today(), hoje);
    QCOMPARE(::primeirodiames(), primeiro);
    QCOMPARE(::ultimodiames(), ultimo);
    QVERIFY(::datavalida(primeiro) && ::datavalida(ultimo));
}

// A fixed date and time stand until reset; a date fixed alone leaves the time to the system.
void TestUfuncoes::fixedNow() {
    // Seconds are set to a nonzero value so that a clock that dropped them would fail the test.
    const QDateTime fixo(QDate(2024, 6, 3), QTime(9, 15, 42));
    appclock::setNow(fixo);
    QCOMPARE(appclock::now(), fixo);
    QCOMPARE(appclock::today(), fixo.date());
    appclock::setToday(QDate(2024, 7, 1));
    QCOMPARE(appclock::now(), QDateTime(QDate(2024, 7, 1), fixo.time()));
    appclock::resetToday();
    QCOMPARE(appclock::now().date(), QDate::currentDate());
    // The two clock reads may fall on different seconds, hence the tolerance of one second.
    QVERIFY(qAbs(appclock::now().time().secsTo(QTime::currentTime())) <= 1);
}

// Only dd/MM/yyyy with two-digit day and month is accepted, and surrounding blanks are trimmed. A
// blank or half-filled mask, day 0, year 0 and impossible dates such as 31/04 or 29/02/2023 are
// refused.
void TestUfuncoes::datavalida_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::newRow("data") << "01/07/2024" << true;
    QTest::newRow("brancos em volta") << " 01/07/2024 " << true;
    QTest::newRow("29 de fevereiro bissexto") << "29/02/2024" << true;
    QTest::newRow("29 de fevereiro comum") << "29/02/2023" << false;
    QTest::newRow("31 de abril") << "31/04/2024" << false;
    QTest::newRow("mês 13") << "01/13/2024" << false;
    QTest::newRow("dia zero") << "00/01/2024" << false;
    QTest::newRow("ano zero") << "01/01/0000" << false;
    QTest::newRow("máscara vazia") << "  /  /    " << false;
    QTest::newRow("meio preenchida") << "01/07/20  " << false;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("outro separador") << "01-07-2024" << false;
    QTest::newRow("sem zeros") << "1/7/2024" << false;
}

void TestUfuncoes::datavalida() {
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QCOMPARE(::datavalida(texto), valida);
}

// alinhadireita pads with blanks on the left and cuts from the left. A width of 0 gives empty
// text.
void TestUfuncoes::alinhadireita_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("completa") << "abc" << 5 << "  abc";
    QTest::newRow("corta a esquerda") << "abcdef" << 5 << "bcdef";
    QTest::newRow("vazio") << "" << 3 << "   ";
    QTest::newRow("largura zero") << "abc" << 0 << "";
}

void TestUfuncoes::alinhadireita() {
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(QString, esperado);
    QCOMPARE(::alinhadireita(texto, largura), esperado);
}

// Zeros are padded before the whole text, sign included, so -5 at width 4 becomes "00-5". Overflow
// is cut from the left: 123 at width 2 becomes "23".
void TestUfuncoes::zerosesquerda_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("completa") << 7 << 2 << "07";
    QTest::newRow("corta a esquerda") << 123 << 2 << "23";
    QTest::newRow("zero") << 0 << 4 << "0000";
    QTest::newRow("negativo") << -5 << 4 << "00-5";
}

void TestUfuncoes::zerosesquerda() {
    QFETCH(int, numero);
    QFETCH(int, largura);
    QFETCH(QString, esperado);
    QCOMPARE(::zerosesquerda(numero, largura), esperado);
}

// Only "true" in any letter case counts as true. "1", "Sim" and a trailing blank all give false.
void TestUfuncoes::everdadeiro_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("verdadeiro");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("vazio") << "" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("Sim") << "Sim" << false;
    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("com branco") << "TRUE " << false;
}

void TestUfuncoes::everdadeiro() {
    QFETCH(QString, texto);
    QFETCH(bool, verdadeiro);
    QCOMPARE(::everdadeiro(texto), verdadeiro);
}

// The display rules' idiom: a null field shows as formata2 of 0.
void TestUfuncoes::escolhe() {
    // escolhe returns its second argument when the condition holds and its third otherwise.
    // Because it is a function, both arguments are evaluated before the choice is made.
    const QVariant nulo, preenchido(12.5);
    for (const QVariant &campo : {nulo, preenchido}) {
        const double valor = ::escolhe(!campo.isNull(), campo.toDouble(), 0);
        QCOMPARE(::formata2(valor), campo.isNull() ? "          0,00" : "         12,50");
    }
    QCOMPARE(::escolhe(false, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));
    // The chosen QVariant is returned as it is, even when it is null.
    QVERIFY(::escolhe(true, QVariant(), QVariant(3)).isNull());
}

QTEST_GUILESS_MAIN(TestUfuncoes)
#include "test_ufuncoes.moc"
