// Display texts of the four rules, which field of which object takes which rule, and the texts of the
// synthetic sales rows (margin, commission value, ICMS rate words).
#include "data/derivedfields.h"
#include "data/displayrules.h"
#include "engine/dataset/query.h"
#include "textos.h"

#include <QTest>

#include <memory>

using displayrules::Regra;

namespace {

// A set named like a module object, one row with the given values, its rules and derived fields set.
struct Linha {
    // The set under test, named like a module object so that displayrules::aplica and the
    // derived-field functions pick its rules and extra fields by that name.
    dataset::MemTable set;
    // Lookup source handed to the resolver for "tblprod"; the commission test fills it after
    // construction, and the product row's comissao is read through the lookup on codigo.
    dataset::MemTable produtos{
        "tblprod", {{"codigo", sql::ColumnType::Integer, 0}, {"comissao", sql::ColumnType::Float, 0}}};
    // Each lookup name other than "tblprod" gets a new table here with only a codigo column and no
    // rows, kept alive for as long as the set lives.
    std::vector<std::unique_ptr<dataset::MemTable>> outras; // other lookup sources, empty
    // Passed to adicionaCalculados; hooked fields show nothing until a test defines a function
    // here.
    derivedfields::Ganchos ganchos;

    // valores must hold at least as many entries as campos, since it is indexed by the same
    // position without a check.
    Linha(const QString &objeto, const QStringList &campos, const std::vector<QVariant> &valores)
        : set(objeto, specs(campos)) {
        // The steps run in order: rules first, then lookups, then calculated fields. All three act
        // before open(), and the one row is appended and posted only after that.
        displayrules::aplica(set);
        // Captures this, so every source the resolver returns belongs to this Linha.
        derivedfields::Resolver resolve = [this](const QString &n) -> dataset::DataSet * {
            if (n == "tblprod")
                return &produtos;
            outras.push_back(std::make_unique<dataset::MemTable>(
                n, std::vector<dataset::FieldSpec>{{"codigo", sql::ColumnType::Integer, 0}}));
            return outras.back().get();
        };
        derivedfields::adicionaLookups(set, resolve);
        derivedfields::adicionaCalculados(set, resolve, ganchos);
        set.open();
        set.append();
        // Values go in by position: campos[i] takes valores[i].
        for (int i = 0; i < campos.size(); ++i)
            set.fieldByName(campos[i]).setValue(valores[size_t(i)]);
        set.post();
    }
    // Field "codigo" becomes an Integer column; every other field becomes a Float column.
    static std::vector<dataset::FieldSpec> specs(const QStringList &campos) {
        std::vector<dataset::FieldSpec> s;
        for (const QString &c : campos)
            s.push_back({c, c == "codigo" ? sql::ColumnType::Integer : sql::ColumnType::Float, 0});
        return s;
    }
    // The text a user would see for the field on the current row.
    QString text(const QString &campo) { return set.fieldByName(campo).displayText(); }
};

} // namespace

class TestDisplayRules : public QObject {
    Q_OBJECT
private slots:
    void rules_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        // Expected texts use a comma for decimals and a dot for thousands. For example, 1234.5
        // under the money rule is "1.234,50". Money and decimal rules are checked through blank14;
        // default-rule texts are not.
        QTest::newRow("money") << "qrreceitas"
                               << "total" << QVariant(1234.5) << blank14("1.234,50");
        QTest::newRow("money, empty") << "qrreceitas"
                                      << "total" << QVariant() << blank14("0,00");
        QTest::newRow("money quantity") << "tblresumomovprod"
                                        << "qtde" << QVariant(3.0) << blank14("3,00");
        QTest::newRow("money, negative") << "tblrfiscal"
                                         << "nfe_valor_saida" << QVariant(-1.5) << blank14("-1,50");
        QTest::newRow("three decimals") << "tblmovabc"
                                        << "vendas_qtde" << QVariant(3.0) << blank14("3,000");
        // An empty value shows "0,00" even under the three- and five-decimal rules, not "0,000" or
        // "0,00000".
        QTest::newRow("three decimals, empty") << "tblmovabc"
                                               << "vendas_qtde" << QVariant() << blank14("0,00");
        // 12.345678 is rounded to five decimals: "12,34568".
        QTest::newRow("five decimals")
            << "tblmovabc"
            << "vendas_percentual_individual" << QVariant(12.345678) << blank14("12,34568");
        QTest::newRow("five decimals, empty")
            << "tblmovabc"
            << "vendas_percentual_individual" << QVariant() << blank14("0,00");
        // Without a rule, an integer shows bare, a float shows its shortest form ("2,5"), and an
        // empty value shows "".
        QTest::newRow("default number") << "tblmovabc"
                                        << "codigo" << QVariant(42) << "42";
        QTest::newRow("default float") << "qrreceitas"
                                       << "troco" << QVariant(2.5) << "2,5";
        QTest::newRow("default, empty") << "qrreceitas"
                                        << "troco" << QVariant() << "";
        QTest::newRow("another object's field") << "tblcomissao"
                                                << "margem" << QVariant(2.5) << "2,5";
        // The object name matches whatever its letter case: "TBLRC" takes the rule of its
        // lower-case form.
        QTest::newRow("letter case ignored") << "TBLRC"
                                             << "icms_vbc" << QVariant(7.0) << blank14("7,00");
    }
    void rules() {
        QFETCH(QString, objeto);
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        Linha l(objeto, {campo}, {valor});
        QCOMPARE(l.text(campo), texto);
    }

    void ruleOfField_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("regra");
        QTest::newRow("tblcompra1 aliquotapis") << "tblcompra1"
                                                << "aliquotapis" << int(Regra::Dinheiro);
        QTest::newRow("qrlistavenda qtde_devolvida") << "qrlistavenda"
                                                     << "qtde_devolvida" << int(Regra::Dinheiro);
        QTest::newRow("tblprevisao qtde_para_comprar") << "tblprevisao"
                                                       << "qtde_para_comprar" << int(Regra::Dinheiro);
        QTest::newRow("tblmovabc margem") << "tblmovabc"
                                          << "margem" << int(Regra::TresDecimais);
        QTest::newRow("tblmovabc vendas_percentual_individual")
            << "tblmovabc"
            << "vendas_percentual_individual" << int(Regra::CincoDecimais);
        QTest::newRow("tblmovabc curva") << "tblmovabc"
                                         << "curva" << int(Regra::Padrao);
        QTest::newRow("tblcupom total") << "tblcupom"
                                        << "total" << int(Regra::Padrao);
        QTest::newRow("tblresumoconferente total") << "tblresumoconferente"
                                                   << "total" << int(Regra::Padrao);
    }
    void ruleOfField() {
        QFETCH(QString, objeto);
        QFETCH(QString, campo);
        QFETCH(int, regra);
        // The enum is compared as an int because the data column holds ints.
        QCOMPARE(int(displayrules::regraDoCampo(objeto, campo)), regra);
    }

    void synthesisRow_data() {
        QTest::addColumn<QVariant>("custo");
        QTest::addColumn<QVariant>("liquido");
        QTest::addColumn<QVariant>("aicms");
        QTest::addColumn<QString>("margem");
        QTest::addColumn<QString>("descaicms");
        // Margin is shown only when liquido exceeds custo. Here 80 to 100 gives (100 − 80) / 80 ×
        // 100 = 25,00. A loss or an equal pair gives "".
        QTest::newRow("margin 25 %") << QVariant(80.0) << QVariant(100.0) << QVariant(18.0)
                                     << blank14("25,00") << blank14("18,00");
        // descaicms turns some rates into words: 97 gives "ICMS ST", 98 and 0 give "ISENÇÃO", 99
        // gives "NI". Other rates, such as 18 or 7.5, show as money.
        QTest::newRow("loss: no margin") << QVariant(100.0) << QVariant(80.0) << QVariant(97.0) << ""
                                         << "ICMS ST";
        QTest::newRow("equal: no margin") << QVariant(50.0) << QVariant(50.0) << QVariant(98.0) << ""
                                          << "ISENÇÃO";
        // A zero or empty cost with a positive liquido shows "0,00" rather than "".
        QTest::newRow("no cost") << QVariant(0.0) << QVariant(10.0) << QVariant(0.0) << blank14("0,00")
                                 << "ISENÇÃO";
        QTest::newRow("empty cost") << QVariant() << QVariant(10.0) << QVariant(99.0) << blank14("0,00")
                                    << "NI";
        // With every input empty, margin is "" while descaicms shows "0,00".
        QTest::newRow("all empty") << QVariant() << QVariant() << QVariant() << "" << blank14("0,00");
        QTest::newRow("rate 7,5") << QVariant(1.0) << QVariant(1.0) << QVariant(7.5) << "" << blank14("7,50");
    }
    void synthesisRow() {
        QFETCH(QVariant, custo);
        QFETCH(QVariant, liquido);
        QFETCH(QVariant, aicms);
        QFETCH(QString, margem);
        QFETCH(QString, descaicms);
        // codigo is 1 in each row; only custo, liquido and aicms vary.
        Linha l("tblresumomovprod", {"codigo", "custo", "liquido", "aicms"}, {1, custo, liquido, aicms});
        QCOMPARE(l.text("margem"), margem);
        QCOMPARE(l.text("descaicms"), descaicms);
    }

    void commissionValueFromTheProduct_data() {
        QTest::addColumn<QVariant>("comissao"); // of the product; null: no product row
        QTest::addColumn<QString>("percentual");
        QTest::addColumn<QString>("valor");
        // vl_comissao is liquido times the product's percentage: 200 × 5 / 100 = 10,00.
        QTest::newRow("5 % of 200") << QVariant(5.0) << blank14("5,00") << blank14("10,00");
        // With no matching product row, both the percentage and the value show "0,00".
        QTest::newRow("no product row") << QVariant() << blank14("0,00") << blank14("0,00");
    }
    void commissionValueFromTheProduct() {
        QFETCH(QVariant, comissao);
        QFETCH(QString, percentual);
        QFETCH(QString, valor);
        // codigo 7 is the key the product row below is given, so the lookup finds it.
        Linha l("tblresumomovprod", {"codigo", "liquido"}, {7, 200.0});
        // The product table is opened only now, after the set was built and posted.
        l.produtos.open();
        if (!comissao.isNull()) {
            l.produtos.append();
            l.produtos.fieldByName("codigo").setInteger(7);
            l.produtos.fieldByName("comissao").setValue(comissao);
            l.produtos.post();
        }
        // Moves back to the set's only row before its texts are read.
        l.set.first();
        QCOMPARE(l.text("comissao"), percentual);
        QCOMPARE(l.text("vl_comissao"), valor);
    }

    void hookedFieldsShowNothingUntilDefined() {
        // Expected percentage: devolucoes / vendas × 100 = 50 / 200 × 100 = 25.
        Linha l("tblcomissao", {"codigo", "vendas", "devolucoes"}, {1, 200.0, 50.0});
        QCOMPARE(l.text("percentual_devolucao"), QString());
        // The definition is made in different letter case from the object and field of the set,
        // and the field takes it on the next read without rebuilding the set.
        l.ganchos.define("TBLCOMISSAO", "Percentual_Devolucao", [](const dataset::DataSet &ds) {
            return QString::number(ds.fieldByName("devolucoes").asFloat() /
                                   ds.fieldByName("vendas").asFloat() * 100);
        });
        QCOMPARE(l.text("percentual_devolucao"), QString("25"));
        // Defining a hook for "vendas", a stored field rather than a hooked one, throws
        // std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, l.ganchos.define("tblcomissao", "vendas", {}));
    }

    void alwaysEmptyFields_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("campo");
        QTest::newRow("tblcupom descstatus") << "tblcupom"
                                             << "descstatus";
        QTest::newRow("tblcupom1 vl_descontos_geral") << "tblcupom1"
                                                      << "vl_descontos_geral";
        QTest::newRow("tblcupom3 total_liquido") << "tblcupom3"
                                                 << "total_liquido";
    }
    void alwaysEmptyFields() {
        QFETCH(QString, objeto);
        QFETCH(QString, campo);
        // The only source the resolver can return; any other name gets nullptr.
        dataset::MemTable cupom("tblcupom", {{"numero", sql::ColumnType::Integer, 0}});
        derivedfields::Ganchos g;
        derivedfields::Resolver resolve = [&](const QString &n) -> dataset::DataSet * {
            return n == "tblcupom" ? &cupom : nullptr;
        };
        // Only adicionaCalculados runs here: no display rules and no lookups are added.
        dataset::MemTable set(objeto, {{"numero", sql::ColumnType::Integer, 0}});
        derivedfields::adicionaCalculados(set, resolve, g);
        set.open();
        set.append();
        set.fieldByName("numero").setInteger(1);
        set.post();
        // Each listed field exists as a calculated field and shows "" even with a posted row.
        const dataset::Field &f = set.fieldByName(campo);
        QCOMPARE(f.kind(), dataset::FieldKind::Calculated);
        QCOMPARE(f.displayText(), QString());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDisplayRules)
#include "test_displayrules.moc"
