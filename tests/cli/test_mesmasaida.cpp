// Every report the batch mode knows gives the same files, byte for byte, for one shop however it is
// stored: in SQLite as this program creates it, in PostgreSQL, and in SQLite as another program may
// declare it (dates, times and booleans in columns declared TEXT, INTEGER or with no type).
#include "lojadb.h"

#include "app/kit/registry.h"
#include "base/clock.h"
#include "cli/lote.h"
#include "reports/registro.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <map>
#include <tuple>

namespace {

using Arquivos = std::map<QString, QByteArray>; // "<letter>/<file>" → bytes

// How a variant declares the columns of a few shop tables: the type each kind of field gets (what the
// storage contract allows another program to write), or nothing for this program's own declarations.
struct Alheia {
    const char *tabela;
    const char *data, *hora, *dataHora, *logico;
};
const Alheia alheias[] = {
    {"cupom", "TEXT", "", "TEXT", "INTEGER"}, {"cupom8", "", "TEXT", "", "TEXT"},
    {"pdv1", "INTEGER", "TEXT", "", ""},      {"cliente", "TEXT", "", "", "TEXT"},
    {"compra", "INTEGER", "", "", "TEXT"},    {"compra1", "", "", "", "INTEGER"},
};

std::string declaracaoAlheia(const Alheia &a) {
    const schema::TableDef &t = *schema::findShopTable(a.tabela);
    std::string s = "CREATE TABLE " + std::string(t.name) + " (";
    for (size_t i = 0; i < t.fields.size(); ++i) {
        const schema::FieldDef &f = t.fields[i];
        const char *tipo = "TEXT";
        switch (f.type) {
        case sql::ColumnType::Integer:
            tipo = f.autoIncrement ? "INTEGER PRIMARY KEY" : "INTEGER";
            break;
        case sql::ColumnType::Float:
            tipo = "REAL";
            break;
        case sql::ColumnType::Date:
            tipo = a.data;
            break;
        case sql::ColumnType::Time:
            tipo = a.hora;
            break;
        case sql::ColumnType::DateTime:
            tipo = a.dataHora;
            break;
        case sql::ColumnType::Boolean:
            tipo = a.logico;
            break;
        default:
            break;
        }
        s += (i ? ", " : "") + std::string(f.name) + " " + tipo;
    }
    return s + ")";
}

// The shop: rows written out of key order, as a PostgreSQL table then returns them; receipts with and
// without checking, a checker left empty; movements of an empty (null) form, a blank one, forms in
// both letter cases and with an accent, and older than the period.
void preenche(sql::Connection &c) {
    c.execute("INSERT INTO sistema (codigo, fantasia, razao) VALUES (1, 'CASA DO CONSTRUTOR', 'CASA LTDA')");
    for (const auto &[codigo, nome, cliente] :
         {std::tuple{2, "Cliente Dois", true}, std::tuple{1, "Cliente Um", true},
          std::tuple{3, "Ângela", false}})
        c.execute("INSERT INTO cliente (codigo, nome, cliente, datacadastro) VALUES (?, ?, ?, ?)",
                  {codigo, QString::fromUtf8(nome), cliente, QDate(2023, 1, codigo)});
    c.executeScript("INSERT INTO funcion (codigo, nome) VALUES (6, 'Bia');"
                    "INSERT INTO funcion (codigo, nome) VALUES (5, 'Ana');");
    struct Cupom {
        int numero, dia, cliente;
        double total;
        bool estornado;
        int aprovada; // -1: no checking record
        QVariant conferente;
    };
    const Cupom cupons[] = {{11, 2, 1, 94.5, false, 1, 5}, {2, 10, 2, 50, true, 1, 6},
                            {5, 20, 3, 30, false, -1, {}}, {1, 2, 1, 20, false, 0, 6},
                            {3, 28, 2, 40, false, 1, {}},  {7, 30, 9, 12.25, false, 1, 5}};
    for (const Cupom &k : cupons) {
        c.execute("INSERT INTO cupom (numero, data, hora, codigo, produtos, total, estornado, vendedor) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, 5)",
                  {k.numero, QDate(2024, 5, k.dia), QTime(9, k.numero, 30), k.cliente, k.total, k.total,
                   k.estornado});
        if (k.aprovada >= 0)
            c.execute("INSERT INTO cupom8 (numero, Conferencia_Aprovada, Conferente, data_conferencia, "
                      "hora_conferencia) VALUES (?, ?, ?, ?, ?)",
                      {k.numero, k.aprovada == 1, k.conferente, QDate(2024, 5, k.dia + 1), QTime(17, 45)});
    }
    // Sold items (written out of key order), one of a deleted product, a quantity of three decimals, a
    // partial and a whole return, items of a cancelled receipt and of a client the register lacks.
    c.executeScript(
        "INSERT INTO produtos (codigo, ref, descricao, un, custo, venda, marca, linha, qtde, apagado, "
        "comissao) VALUES (7, 'T-7', 'TIJOLO', 'MI', 0.5, 1.2, 'CERAMICA', 'BASICO', 1000, false, 2);"
        "INSERT INTO produtos (codigo, ref, descricao, un, custo, venda, marca, linha, qtde, apagado) "
        "VALUES (3, 'C-3', 'CIMENTO', 'SC', 30, 42, 'VOTORAN', 'BASICO', 10, true);");
    for (const auto &[numero, item, codigo, qtde, valor, desconto] :
         {std::tuple{11, 40, 3, 2.0, 42.0, 0.0}, std::tuple{1, 41, 7, 100.005, 1.2, 5.0},
          std::tuple{3, 42, 3, 1.0, 42.0, 10.0}, std::tuple{5, 43, 7, 50.0, 1.1, 0.0},
          std::tuple{7, 44, 3, 1.0, 42.0, 0.0}, std::tuple{2, 45, 7, 10.0, 1.2, 0.0}})
        c.execute(
            "INSERT INTO cupom1 (numero, item, codigo, qtde, valor, desconto) VALUES (?, ?, ?, ?, ?, ?)",
            {numero, item, codigo, qtde, valor, desconto});
    c.executeScript("INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (3, 42, 1);"
                    "INSERT INTO cupom14 (numero, item, qtde_devolvida) VALUES (1, 41, 10);");
    // Stock records written out of key order: a count of three decimals, an attendant the register lacks,
    // one after the month.
    for (const auto &[numero, dia, mes, codigo, estoque, contagem, entrada, atendente] :
         {std::tuple{33, 20, 5, 3, 10.0, 9.005, 0.0, 5}, std::tuple{31, 2, 5, 7, 1000.0, 998.0, 0.0, 6},
          std::tuple{32, 2, 5, 7, 998.0, 0.0, 100.0, 99}, std::tuple{34, 2, 6, 3, 9.0, 9.0, 0.0, 5}})
        c.execute(
            "INSERT INTO estoque (numero, data, hora, codigo, estoque, contagem, entrada, saida, custo, venda, "
            "atendente) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 1.5, 2.5, ?)",
            {numero, QDate(2024, mes, dia), QTime(8, numero), codigo, estoque, contagem, entrada, atendente});
    struct Movimento {
        QVariant forma;
        int mes, dia;
        double entrada, saida;
        QVariant status;
    };
    const Movimento movimentos[] = {
        {"DINHEIRO", 5, 9, 100, 0, 1}, {{}, 5, 3, 7.5, 0, 1},         {"cheque", 5, 4, 30, 0, 2},
        {"CARTÃO", 5, 8, 55.1, 0, 6},  {"DINHEIRO", 5, 2, 0, 20, 21}, {{}, 4, 20, 3, 0, {}},
        {"", 5, 6, 1, 0, 8},           {"CARTAO", 5, 7, 10, 0, 6},    {"DINHEIRO", 4, 30, 5, 0, 5},
        {{}, 5, 1, 2.25, 0, 30},       {"Cheque", 5, 5, 12, 0, 2},    {"DINHEIRO", 5, 9, 1, 0, 20},
    };
    int numero = 0;
    for (const Movimento &m : movimentos) {
        ++numero;
        c.execute("INSERT INTO pdv1 (numero, forma, data, hora, entrada, saida, status, cupom) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {numero, m.forma, QDate(2024, m.mes, m.dia), QTime(8 + numero, 15), m.entrada, m.saida,
                   m.status, 100 + numero});
    }
    // Purchases written out of order: posted and unposted invoices of both kinds (one without a fiscal
    // flag), two on one date; lines on one date, one of a deleted product, one whose invoice is missing.
    for (const auto &[numero, dia, status, fiscal, tipo, produtos] :
         {std::tuple{22, 6, "B", QVariant(true), 0, 80.004}, std::tuple{21, 6, "B", QVariant(), 1, 15.5},
          std::tuple{23, 3, "A", QVariant(true), 0, 9.0}, std::tuple{20, 12, "B", QVariant(false), 1, 7.25}})
        c.execute("INSERT INTO compra (numero, emissao, data, documento, status, codigo, lctofiscal, tipo, "
                  "ICMS_VlProd, ICMS_VlNF) VALUES (?, ?, ?, ?, ?, 2, ?, ?, ?, ?)",
                  {numero, QDate(2024, 5, dia), QDate(2024, 5, dia), QString::number(numero * 10), status,
                   fiscal, tipo, produtos, produtos + 1});
    for (const auto &[numero, item, codigo, dia, qtde, custo, custoreal] :
         {std::tuple{22, 3, 7, 6, 100.0, 0.5, 0.55}, std::tuple{21, 2, 3, 6, 1.0, 30.0, 31.5},
          std::tuple{22, 1, 3, 6, 2.0, 30.0, 30.0}, std::tuple{29, 4, 7, 9, 10.0, 0.5, 0.5},
          std::tuple{20, 5, 7, 12, 3.0, 0.505, 0.6}})
        c.execute("INSERT INTO compra1 (numero, item, codigo, data_compra, qtde, custo, custoreal, "
                  "codigo_fornecedor) VALUES (?, ?, ?, ?, ?, ?, ?, 2)",
                  {numero, item, codigo, QDate(2024, 5, dia), qtde, custo, custoreal});
    // Services written out of order: one of a cancelled receipt, one without a service order, two alike
    // but for their executor. Events: two attendances of one event, an attendance without a description,
    // an event without an attendance.
    const char *servico =
        "INSERT INTO cupom3 (numero, codigo, descricao, valor, desconto, vlliquido, funcion, un, "
        "qtde, tempo) VALUES ";
    for (const char *valores : {"(11, 20, 'ALINHAMENTO', 50, 0, 100, 6, 'UN', 2, 20)",
                                "(11, 10, 'TROCA DE ÓLEO', 100, 10, 90, 5, 'UN', 1, 30)",
                                "(2, 10, 'TROCA DE ÓLEO', 100, 0, 100, 6, 'UN', 1, 30)",
                                "(3, 10, 'TROCA DE ÓLEO', 100, 0, 100, 6, 'UN', 1, 30)",
                                "(3, 10, 'TROCA DE ÓLEO', 100, 0, 100, 5, 'UN', 1, 30)"})
        c.execute(std::string(servico) + valores);
    c.executeScript("INSERT INTO os (numero, numero_cupom) VALUES (70, 11);"
                    "INSERT INTO ceventos (codigo, descricao) VALUES (1, 'REVISÃO');"
                    "INSERT INTO eventos (numero, data, codigo, evento, codigo_evento, status) "
                    "VALUES (2, '2024-05-31 10:30:00', 2, 'A', 1, 0);"
                    "INSERT INTO eventos (numero, data, codigo, evento, codigo_evento, status) "
                    "VALUES (1, '2024-05-02 09:00:00', 1, 'L', 1, 1);"
                    "INSERT INTO eventos (numero, data, codigo, evento, codigo_evento, status) "
                    "VALUES (3, '2024-05-15 08:00:00', 1, 'L', 1, 0);"
                    "INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) "
                    "VALUES (2, 'VISITOU', '2024-05-31 16:00:00', 6, 2);"
                    "INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) "
                    "VALUES (2, NULL, '2024-05-31 11:00:00', 5, 2);"
                    "INSERT INTO eventos1 (numero, descricao, data, funcion, codigo) "
                    "VALUES (1, 'LIGOU', '2024-05-03 10:00:00', 5, 1);");
}

// `lote` of every letter the batch mode knows, over the shop of the working directory `dir`.
Arquivos executaLotes(LojaDb &l) {
    sql::openSqlite(l.dir.filePath("local.db"))
        ->execute("INSERT INTO configs (programa, senha) VALUES (?, ?)", {"RELATORIOS", false});
    l.dm.reset(); // the batch mode opens its own
    const QString antes = QDir::currentPath();
    QDir::setCurrent(l.dir.path());
    Arquivos arquivos;
    QStringList nomes;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (hasReport(QChar(c)))
            nomes << QString(QChar(c));
    nomes << QStringLiteral("ABC"); // the curve C's F9 opens
    for (const QString &nome : nomes) {
        const QString saida = l.dir.filePath(QStringLiteral("saida/") + nome);
        const int status = comandoLote({nome, QStringLiteral("--saida"), saida});
        if (status != 0)
            qWarning("lote %s: status %d", qPrintable(nome), status);
        arquivos[nome + QStringLiteral("/status")] = QByteArray::number(status);
        for (QDirIterator it(saida, QDir::Files); it.hasNext();) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                arquivos[nome + u'/' + it.fileName()] = f.readAll();
        }
    }
    QDir::setCurrent(antes);
    return arquivos;
}

} // namespace

class TestMesmaSaida : public QObject {
    Q_OBJECT
private slots:
    void init() { appclock::setToday(QDate(2024, 5, 15)); }
    void cleanup() { appclock::resetToday(); }

    void sameFiles() {
        registraRelatorios();
        Arquivos referencia;
        {
            LojaDb l(QStringLiteral("sqlite"));
            preenche(*l.shop);
            referencia = executaLotes(l);
        }
        QVERIFY(!referencia.empty());
        for (const auto &[nome, bytes] : referencia)
            if (nome.endsWith(QLatin1String("/status")))
                QVERIFY2(bytes == "0", qPrintable(nome));
        // What the fixture is there to show: receipts in number order with their dates as dd/mm/yyyy, and
        // the empty form first in R with its movements of the period in the detail file.
        if (referencia.count("A/dbgridcupom.csv")) {
            const QString a = QString::fromLatin1(referencia["A/dbgridcupom.csv"]);
            QVERIFY2(a.indexOf(QLatin1String("\r\n1;02/05/2024;09:01:30;")) <
                         a.indexOf(QLatin1String("\r\n2;10/05/2024;")),
                     qPrintable(a));
            QVERIFY(a.indexOf(QLatin1String("\r\n3;")) < a.indexOf(QLatin1String("\r\n11;")));
        }
        if (referencia.count("R/DBGriddetalhes.csv")) {
            const QStringList linhas = QString::fromLatin1(referencia["R/DBGriddetalhes.csv"])
                                           .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            QCOMPARE(linhas.size(), 3); // the title and the empty form's two movements in the month
            QVERIFY2(linhas[1].startsWith(QLatin1String("102;03/05/2024;")), qPrintable(linhas.join(u'|')));
        }

        // Posted purchases only, by emission then invoice; one summary row per product bought.
        if (referencia.count("D/dbgridcompras.csv")) {
            const QStringList linhas = QString::fromLatin1(referencia["D/dbgridcompras.csv"])
                                           .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            QCOMPARE(linhas.size(), 4);
            QVERIFY2(linhas[1].startsWith(QLatin1String("06/05/2024;210;")), qPrintable(linhas.join(u'|')));
        }
        if (referencia.count("E/DBGridrprod.csv"))
            QCOMPARE(referencia["E/DBGridrprod.csv"].count("\r\n"), 3);

        struct Variante {
            const char *nome;
            QString motor;
            bool alheia;
        };
        std::vector<Variante> variantes{
            {"SQLite declared by another program", QStringLiteral("sqlite"), true}};
        if (qEnvironmentVariable("RELATORIOS_SEM_PG") != QLatin1String("1"))
            variantes.push_back({"PostgreSQL", QStringLiteral("postgres"), false});
        for (const Variante &v : variantes) {
            Arquivos arquivos;
            {
                LojaDb l(v.motor);
                if (v.alheia)
                    for (const Alheia &a : alheias)
                        l.shop->executeScript("DROP TABLE " + std::string(a.tabela) + "; " +
                                              declaracaoAlheia(a));
                preenche(*l.shop);
                arquivos = executaLotes(l);
            }
            QStringList nomes, esperados;
            for (const auto &[nome, bytes] : arquivos)
                nomes << nome;
            for (const auto &[nome, bytes] : referencia)
                esperados << nome;
            QCOMPARE(nomes, esperados);
            for (const auto &[nome, bytes] : referencia)
                QVERIFY2(arquivos[nome] == bytes,
                         qPrintable(QStringLiteral("%1, %2:\n%3\n-- expected --\n%4")
                                        .arg(QLatin1String(v.nome), nome, QString::fromLatin1(arquivos[nome]),
                                             QString::fromLatin1(bytes))));
        }
    }
};

QTEST_MAIN(TestMesmaSaida)
#include "test_mesmasaida.moc"
