#include "receitas.h"

#include "base/dinheiro.h"
#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/ufuncoes.h"
#include "data/buscas.h"
#include "data/periodocurto.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/dataset/dataset.h"
#include "engine/sql/connection.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace receitas {

namespace {

// The list and every total read the same rows: receipts with their checking record, when there is one.
constexpr const char *Origem = " FROM cupom LEFT JOIN cupom8 ON cupom8.numero = cupom.numero WHERE ";

struct Condicoes {
    std::string sql;
    sql::Params params;
    void e(const char *condicao, const QVariant &valor = {}) {
        sql += sql.empty() ? "" : " AND ";
        sql += condicao;
        if (valor.isValid())
            params.push_back(valor);
    }
};

// Columns are named with their table: another program's cupom8 may carry a column of the same name.
Condicoes condicoes(const Filtro &f) {
    const QDate inicio = textodata(f.dti), fim = textodata(f.dtf);
    const auto cliente = codigoFiltro(f.codigo, mensagens::cliente, "edtcodigo");
    const auto vendedor = codigoFiltro(f.vendedor, mensagens::vendedor, "edtvendedor");
    const auto filial = codigoFiltro(f.filial, mensagens::filialNaoNumero, "edtfilial");

    Condicoes w;
    w.e("cupom.data >= ?", inicio);
    w.e("cupom.data <= ?", fim);
    if (f.conferencia == Conferencia::Conferido)
        w.e("cupom8.Conferencia_Aprovada IS TRUE");
    else if (f.conferencia == Conferencia::NaoConferido)
        w.e("cupom8.Conferencia_Aprovada IS NOT TRUE"); // no checking record counts as not approved
    if (cliente)
        w.e("cupom.codigo = ?", *cliente);
    if (!f.terminal.isEmpty())
        w.e("cupom.terminal = ?", f.terminal);
    if (vendedor)
        w.e("cupom.vendedor = ?", *vendedor);
    if (filial)
        w.e("cupom.filial_geradora_da_receita = ?", *filial);
    if (f.cancelamento == Cancelamento::Ativas)
        w.e("cupom.estornado IS NOT TRUE");
    else if (f.cancelamento == Cancelamento::Canceladas)
        w.e("cupom.estornado IS TRUE");
    return w;
}

void abre(dataset::Query &q, const std::string &texto, const sql::Params &params) {
    q.close();
    q.setSql(texto, params);
    q.open();
}

// The receipts of the period in number order. A short period reads its range of the date index and sorts
// it, which gives the same rows in the same order.
std::string ordemDaLista(sql::Connection &c, const QDate &inicio, const QDate &fim) {
    return periodoCurto(c, "cupom", "data", inicio, fim) ? " ORDER BY +cupom.numero"
                                                         : " ORDER BY cupom.numero";
}

QString inteiro(double valor) {
    return QString::number(qlonglong(valor));
}

// The numbers of a column of the list's rows, null where the cell is (the list holds every row the totals
// count: they read the same rows).
class Coluna {
public:
    Coluna(const dataset::DataSet &lista, const char *nome)
        : c_(lista.column(lista.fieldByName(QString::fromLatin1(nome)).column())) {}
    bool nulo(size_t r) const { return c_.isNull(r); }
    double valor(size_t r) const { return c_.floatAt(r); }
    // SQL's IS TRUE: a number other than zero.
    bool verdadeiro(size_t r) const { return !c_.isNull(r) && c_.floatAt(r) != 0; }
    qlonglong codigo(size_t r) const { return qlonglong(c_.intAt(r)); }

private:
    const dataset::Column &c_;
};

// SQL's sum(): the values that are not null added in the rows' order, null when there are none.
struct Soma {
    double valor = 0;
    bool algum = false;
    void mais(const Coluna &c, size_t r) {
        if (!c.nulo(r)) {
            valor += c.valor(r);
            algum = true;
        }
    }
};

// The checker summary, from the list's rows (one pass instead of another query of the same rows): per
// checker code, ascending and the receipts without one first, the sum of the totals and how many there
// are. Returns the count and value of the receipts of a known checker (C and V).
std::pair<double, double> resumoConferentes(Tdm &dm, dataset::MemTable &resumo,
                                            const dataset::DataSet &lista) {
    const Coluna conferente(lista, "Conferente"), total(lista, "total");
    struct Grupo {
        Soma total;
        double qtde = 0;
    };
    std::optional<Grupo> semConferente;
    std::map<qlonglong, Grupo> grupos;
    for (size_t r = 0, n = lista.storedRows(); r < n; ++r) {
        Grupo &g = conferente.nulo(r) ? (semConferente ? *semConferente : semConferente.emplace())
                                      : grupos[conferente.codigo(r)];
        g.total.mais(total, r);
        if (!conferente.nulo(r))
            ++g.qtde;
    }
    auto poe = [&](const std::optional<qlonglong> &codigo, const Grupo &g) {
        resumo.append();
        // The group without a checker keeps an empty code and name and shows no quantity.
        if (codigo) {
            resumo.fieldByName(QStringLiteral("codigo")).setInteger(*codigo);
            resumo.fieldByName(QStringLiteral("nome"))
                .setString(nomefuncionario(dm.qrubusca(), QString::number(*codigo)));
            resumo.fieldByName(QStringLiteral("qtde")).setFloat(g.qtde);
        }
        // The column shows its number as it is: the sum to the cents the receipts carry.
        if (g.total.algum)
            resumo.fieldByName(QStringLiteral("total")).setFloat(somaEmCentavos(g.total.valor));
        resumo.post();
    };
    if (semConferente)
        poe(std::nullopt, *semConferente);
    for (const auto &[codigo, g] : grupos)
        poe(codigo, g);
    // The stored numbers, not their plain texts: a sum such as 5.55e-17 has a text that does not read back.
    double c = 0;
    SomaDinheiro v;
    for (resumo.first(); !resumo.eof(); resumo.next()) {
        c += resumo.fieldByName(QStringLiteral("qtde")).asFloat();
        v += resumo.fieldByName(QStringLiteral("total")).asFloat();
    }
    resumo.first();
    return {c, v.valor()};
}

} // namespace

Totais Receitas::aplica(const Filtro &filtro) {
    const Condicoes w = condicoes(filtro); // refuses the filter before any query
    dataset::Query &lista = dm_.qrreceitas();
    dataset::MemTable &resumo = dms_.tblresumoconferente();

    // The point of sale keeps writing: the list, the summary and the totals read one snapshot.
    // Receipts by number on both engines.
    sql::Connection &loja = dm_.dbdados().connection();
    sql::ReadSnapshot snapshot(loja);
    abre(lista,
         "SELECT cupom.*, cupom8.Conferencia_Aprovada, cupom8.Conferente, cupom8.data_conferencia, "
         "cupom8.hora_conferencia, cupom8.data_prevenda, cupom8.hora_prevenda" +
             std::string(Origem) + w.sql + ordemDaLista(loja, textodata(filtro.dti), textodata(filtro.dtf)),
         w.params);
    if (depoisDaLista)
        depoisDaLista();

    Tdms::esvazia(resumo);
    double c = 0, v = 0;
    if (filtro.conferencia == Conferencia::Conferido)
        std::tie(c, v) = resumoConferentes(dm_, resumo, lista);

    // The totals of the same rows, added up from the list rather than read again.
    Soma produtos, servicos, desconto, arredondamento, encargos, despesas, total, vlcancelada;
    double cancelado = 0;
    {
        const Coluna cProdutos(lista, "produtos"), cServicos(lista, "servicos"), cDesconto(lista, "desconto"),
            cArredondamento(lista, "arredondamento"), cEncargos(lista, "encargos"),
            cDespesas(lista, "despesas"), cTotal(lista, "total"), cEstornado(lista, "estornado");
        for (size_t r = 0, linhas = lista.storedRows(); r < linhas; ++r) {
            produtos.mais(cProdutos, r);
            servicos.mais(cServicos, r);
            desconto.mais(cDesconto, r);
            arredondamento.mais(cArredondamento, r);
            encargos.mais(cEncargos, r);
            despesas.mais(cDespesas, r);
            total.mais(cTotal, r);
            if (cEstornado.verdadeiro(r)) {
                vlcancelada.mais(cTotal, r);
                ++cancelado;
            }
        }
    }
    const double t = total.valor;

    Totais r;
    r.produtos = formata2(produtos.valor);
    r.servicos = formata2(servicos.valor);
    r.encargos = formata2(encargos.valor);
    r.descontos = formata2(desconto.valor + arredondamento.valor);
    r.despesas = formata2(despesas.valor);
    r.total = formata2(t);
    r.vlcancelada = formata2(vlcancelada.valor);
    r.cancelado = inteiro(cancelado);

    const int n = lista.recordCount();
    r.conferencias = inteiro(c);
    r.vlconferido = formata2(v);
    r.naoconferidas = QString::number(n - qlonglong(c));
    r.vlnaoconferido = formata2(t - v);
    r.receitas = QString::number(n);
    r.ativa = inteiro(valortexto(r.receitas) - valortexto(r.cancelado));
    r.vlativa = formata2(valortexto(r.total) - valortexto(r.vlcancelada));

    lista.first();
    return r;
}

Situacao situacao(const dataset::DataSet &receita) {
    const auto marcado = [&receita](const char *campo) {
        const dataset::Field *f = receita.findField(QString::fromLatin1(campo));
        return f && f->asBoolean();
    };
    if (marcado("estornado"))
        return Situacao::Cancelada;
    if (marcado("Conferencia_Aprovada"))
        return Situacao::Aprovada;
    return Situacao::Normal;
}

int atualizaTotaisZerados(Tdm &dm) {
    dataset::Database &db = dm.dbdados();
    struct Novo {
        qlonglong numero;
        double total;
    };
    std::vector<Novo> novos;
    try {
        db.flushPending();
        // The reports read the shop through a connection that cannot write.
        sql::Connection &c = dm.shopWriter();
        sql::Transaction transacao(c);
        {
            // A total reads 0 only below a cent; a text of 14 characters that drops the leading digits of a
            // thousand million is no zero total. Receipts in key order, as the receipt table walks them.
            // The point of sale may write meanwhile: lock what is read.
            std::string texto =
                "SELECT numero, produtos, servicos, encargos, despesas, desconto, arredondamento, "
                "total FROM cupom WHERE total IS NULL OR abs(total) < 0.01 ORDER BY numero";
            if (c.dialect() == sql::Dialect::PostgreSQL)
                texto += " FOR UPDATE";
            auto cur = c.query(texto);
            // Each part as its text shows it, in whole cents: the sum is exact on any machine.
            auto centavos = [&](int coluna) -> long long {
                return cur->isNull(coluna)
                           ? 0
                           : std::llround(valortexto(formata2(cur->floatValue(coluna))) * 100);
            };
            while (cur->next()) {
                if (centavos(7) != 0)
                    continue;
                const double total = double(centavos(1) + centavos(2) + centavos(3) + centavos(4) -
                                            centavos(5) - centavos(6)) /
                                     100;
                // A receipt whose parts add up to the zero it holds needs no write.
                if (cur->isNull(7) || cur->floatValue(7) != total)
                    novos.push_back({qlonglong(cur->intValue(0)), total});
            }
        }
        auto atualiza = c.prepare("UPDATE cupom SET total = ? WHERE numero = ?");
        for (const Novo &n : novos)
            atualiza->execute({n.total, n.numero});
        atualiza.reset();
        transacao.commit();
    } catch (const std::exception &e) {
        throw sql::Error(std::string("Nenhum total foi atualizado: ") + e.what());
    }

    // An open receipt table must not keep showing the old totals.
    if (dataset::Table *cupom = dm.shopTable(QStringLiteral("tblcupom")); cupom && cupom->isActive()) {
        const QVariant numero =
            cupom->recordCount() > 0 ? cupom->fieldByName(QStringLiteral("numero")).value() : QVariant();
        cupom->refresh();
        if (!numero.isNull())
            cupom->locate(QStringLiteral("numero"), numero);
    }
    return int(novos.size());
}

} // namespace receitas
