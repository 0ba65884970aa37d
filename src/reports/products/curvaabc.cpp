/*
 * Builds and filters movabc, the ABC curve table. The curve is built from rmovprod's rows, read
 * into memory and sorted, and from the product register, read into a hash keyed by code. Each
 * product then gets one row, in that order, with the running sum of its sales value and of its
 * five-decimal share, and a class from classe(). rmovprod must already hold the synthetic sales
 * rows, since the curve reads nothing else of the sales. curvaabc ends through mostraTudo, and
 * aplicaFiltro later narrows the same table with the filter built by filtroCurva.
 */
#include "curvaabc.h"

#include "base/filtrorecusado.h"
#include "base/ufuncoes.h"
#include "data/udm.h"
#include "engine/sql/connection.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace abc {

namespace {

// The refusal's message, thrown together with the name of the group code edit.
const QString grupoNaoNumero = QStringLiteral("O grupo informado não é um número !");

// A product of rmovprod, its numbers as shown there (two decimals).
struct Vendido {
    qint64 codigo;
    QString ref, descricao, un, fabrica;
    // These three are rounded by valorexibido2 when read, so the sort, the total and the shares
    // all work on the shown figures.
    double qtde, custo, venda;
};

// What the register says of a product.
struct Cadastro {
    QString barra, similar, linha;
    // Empty when codigo_grupo is null; the row's group fields are then left unset.
    std::optional<qint64> grupo;
    std::optional<double> custo, venda;
};

// A null column gives no value, so define writes a null field rather than 0.
std::optional<double> numero(const sql::Cursor &c, int coluna) {
    return c.isNull(coluna) ? std::nullopt : std::optional<double>(c.floatValue(coluna));
}

// rmovprod's rows, read without moving the synthetic window's cursor, in the curve's order.
std::vector<Vendido> vendidos(dataset::Table &rmovprod) {
    if (!rmovprod.isActive())
        rmovprod.open();
    auto campo = [&rmovprod](const char *nome) -> const dataset::Field & {
        return rmovprod.fieldByName(QString::fromLatin1(nome));
    };
    const dataset::Field &codigo = campo("codigo"), &ref = campo("ref"), &descricao = campo("descricao"),
                         &un = campo("un"), &classe = campo("classe"), &qtde = campo("qtde"),
                         &custo = campo("custo"), &venda = campo("venda");
    std::vector<Vendido> v;
    v.reserve(size_t(rmovprod.recordCount()));
    for (int p = 0; p < rmovprod.recordCount(); ++p) {
        // The field references taken once above read row p for as long as this scope lives.
        dataset::DataSet::RowScope linha(rmovprod, rmovprod.rowAt(p));
        v.push_back({codigo.asInteger(), ref.asString(), descricao.asString(), un.asString(),
                     classe.asString(), valorexibido2(qtde.asFloat()), valorexibido2(custo.asFloat()),
                     valorexibido2(venda.asFloat())});
    }
    std::sort(v.begin(), v.end(), [](const Vendido &a, const Vendido &b) {
        // Largest quantity first, ties by ascending code: quantities 7 (code 3), 5 (code 12) and 5
        // (code 9) come out as 3, 9, 12.
        return a.qtde != b.qtde ? a.qtde > b.qtde : a.codigo < b.codigo;
    });
    return v;
}

// The register of the products sold, in one query.
QHash<qint64, Cadastro> cadastros(Tdm &dm) {
    QHash<qint64, Cadastro> c;
    sql::Connection &db = dm.dbdados().connection();
    // "similar" is a reserved word in PostgreSQL: quoted, as both engines name the column.
    auto p = db.query("select codigo,barra,\"similar\",codigo_grupo,linha,custo,venda from produtos "
                      "where codigo is not null");
    while (p->next())
        c.insert(p->intValue(0), {p->text(1), p->text(2), p->text(4),
                                  p->isNull(3) ? std::nullopt : std::optional<qint64>(p->intValue(3)),
                                  numero(*p, 5), numero(*p, 6)});
    return c;
}

// A sum of five-decimal shares, kept at five decimals so that binary noise never moves a product
// across a threshold.
double cincoCasas(double v) {
    // Rounds half away from zero at the fifth decimal: 33.333329999 becomes 33.33333.
    return std::round(v * 100000.0) / 100000.0;
}

void define(dataset::Field &f, const std::optional<double> &v) {
    // An absent value writes a null field rather than 0.
    v ? f.setFloat(*v) : f.setNull();
}

} // namespace

QChar classe(double acumulado, double anterior) {
    // Traced cases: 85 after 78 is "A", since 78 is below 80; 96 after 79 is "B"; 96 after 90 is
    // "B"; 97 after 96 is "C".
    if (acumulado <= 80 || (acumulado <= 95 && anterior < 80))
        return u'A';
    if (acumulado <= 95 || anterior < 95)
        return u'B';
    return u'C';
}

void curvaabc(Tdm &dm, Progresso &progresso) {
    const std::vector<Vendido> produtos = vendidos(dm.tblresumomovprod());
    const QHash<qint64, Cadastro> registro = cadastros(dm);
    // The sum of the rounded sales values, the base of every share.
    double total = 0;
    for (const Vendido &v : produtos)
        total += v.venda;

    dataset::Table &mov = dm.tblmovabc();
    dm.esvazia(mov);
    // Emptied and unfiltered before writing, so that no row appended here is hidden by an earlier
    // filter.
    mov.setFilter({});
    mov.setFiltered(false);
    auto campo = [&mov](const char *nome) -> dataset::Field & {
        return mov.fieldByName(QString::fromLatin1(nome));
    };
    dataset::Field &codigo = campo("codigo"), &ref = campo("ref"), &descricao = campo("descricao"),
                   &un = campo("un"), &fabrica = campo("fabrica"), &vendasQtde = campo("vendas_qtde"),
                   &vendasValor = campo("vendas_valor"), &vendasCusto = campo("vendas_custo"),
                   &vendasLucro = campo("vendas_lucro"), &totalGeral = campo("vendas_total_geral"),
                   &individual = campo("vendas_percentual_individual"),
                   &acumulado = campo("vendas_percentual_acumulado"), &curva = campo("curva"),
                   &barra = campo("barra"), &similar = campo("similar"), &grupoCodigo = campo("grupo_codigo"),
                   &grupoDescricao = campo("grupo_descricao"), &custo = campo("custo"),
                   &venda = campo("venda"), &margem = campo("margem");

    progresso.inicio(int(produtos.size()));
    double vendasAcumuladas = 0, S = 0;
    int n = 0;
    for (const Vendido &v : produtos) {
        // A stop empties movabc, so a stopped run leaves no partial curve; mostraTudo still runs
        // afterwards.
        if (!progresso.passo(++n)) {
            dm.esvazia(mov);
            break;
        }
        mov.append();
        codigo.setInteger(v.codigo);
        ref.setString(v.ref);
        descricao.setString(v.descricao);
        un.setString(v.un);
        fabrica.setString(v.fabrica);
        vendasQtde.setFloat(v.qtde);
        vendasValor.setFloat(v.venda);
        vendasCusto.setFloat(v.custo);
        vendasLucro.setFloat(v.venda - v.custo);
        vendasAcumuladas += v.venda;
        totalGeral.setFloat(vendasAcumuladas);
        // The share as shown (five decimals) is what the classes add up.
        const double w = total != 0 ? valortexto(formata5(v.venda / total * 100)) : 0.0;
        individual.setFloat(w);
        // S is rounded again after every addition, and the sum before this product is recomputed
        // as S - w at five decimals.
        S = cincoCasas(S + w);
        acumulado.setFloat(S);
        // Shares of 60, 25 and 15 give S = 60 "A" (after 0), 85 "A" (after 60) and 100 "B" (after
        // 85).
        curva.setString(classe(S, cincoCasas(S - w)));
        // A product missing from the register keeps its register fields as append left them.
        if (const auto c = registro.constFind(v.codigo); c != registro.cend()) {
            barra.setString(c->barra);
            similar.setString(c->similar);
            if (c->grupo) {
                grupoCodigo.setInteger(*c->grupo);
                grupoDescricao.setString(c->linha);
            }
            define(custo, c->custo);
            define(venda, c->venda);
            // Markup only over a positive cost, with a missing price counting 0: cost 10 and price
            // 15 give 50.
            if (c->custo && *c->custo > 0)
                margem.setFloat((c->venda.value_or(0) - *c->custo) / *c->custo * 100);
        }
        mov.post();
    }
    mostraTudo(dm);
}

dataset::Filter filtroCurva(const Filtro &filtro) {
    std::vector<dataset::Filter> partes;
    // The brand field must begin with the typed text.
    if (!filtro.classe.isEmpty())
        partes.push_back(dataset::Filter::beginsWith(QStringLiteral("fabrica"), filtro.classe));
    if (!filtro.codigoGrupo.isEmpty()) {
        bool ok = false;
        const qint64 grupo = filtro.codigoGrupo.toLongLong(&ok);
        // For example "12a" or "1.5" fails toLongLong and is refused.
        if (!ok)
            throw FiltroRecusado(grupoNaoNumero, QStringLiteral("edtcodigo_grupo"));
        partes.push_back(dataset::Filter::equal(QStringLiteral("grupo_codigo"), grupo));
    }
    // Indexed by the Curva enumerators A, B and C in their order; Tudo adds no condition.
    static const QString classes[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    if (filtro.curva != Curva::Tudo)
        partes.push_back(dataset::Filter::equal(QStringLiteral("curva"), classes[int(filtro.curva)]));
    return dataset::Filter::all(std::move(partes));
}

void aplicaFiltro(Tdm &dm, const Filtro &filtro) {
    const dataset::Filter f = filtroCurva(filtro);
    dataset::Table &mov = dm.tblmovabc();
    if (!mov.isActive())
        mov.open();
    mov.setFilter(f);
    // Filtering is switched on only when some condition was given.
    mov.setFiltered(!f.isEmpty());
    mov.first();
}

void mostraTudo(Tdm &dm) {
    dataset::Table &mov = dm.tblmovabc();
    if (!mov.isActive())
        mov.open();
    mov.setFilter({});
    mov.setFiltered(false);
    // vendas_qtde is the index that shows the rows in the curve's order.
    mov.setIndexName(QStringLiteral("vendas_qtde"));
    mov.first();
}

} // namespace abc
