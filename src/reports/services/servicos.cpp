#include "servicos.h"

#include "base/ufuncoes.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/dataset/quietwalk.h"
#include "engine/sql/connection.h"

#include <QDate>

#include <vector>

namespace servicos {

namespace {

// The items of a sale, with the service order of the sale when it has one. Cancelled sales are listed.
// One order on both engines: by sale, then by every column of the item (an empty value first, texts by
// their bytes), so rows that differ in any value never swap.
std::string consulta(sql::Dialect dialect) {
    const std::string bytes = dialect == sql::Dialect::PostgreSQL ? " collate \"C\"" : "";
    return "SELECT cupom3.*, os.numero os, cupom.data, cupom.hora, cupom.codigo codigo_cli FROM cupom3 "
           "INNER JOIN cupom ON cupom.numero = cupom3.numero "
           "LEFT JOIN os ON os.numero_cupom = cupom3.numero "
           "WHERE cupom.data >= ? AND cupom.data <= ? "
           "ORDER BY cupom3.numero, os.numero NULLS FIRST, cupom3.codigo NULLS FIRST, "
           "cupom3.funcion NULLS FIRST, cupom3.qtde NULLS FIRST, cupom3.valor NULLS FIRST, "
           "cupom3.desconto NULLS FIRST, cupom3.vlliquido NULLS FIRST, cupom3.tempo NULLS FIRST, "
           "cupom3.issqn NULLS FIRST, cupom3.descricao" +
           bytes + " NULLS FIRST, cupom3.un" + bytes + " NULLS FIRST";
}

// A summary row: stored sums, first description met.
struct Linha {
    qint64 codigo;
    QString nome, un;
    double valor = 0, qtde = 0, tempo = 0;
};

// The rows of one summary in the order their keys were first met.
class Resumo {
public:
    Linha &linha(qint64 codigo, const QString &nome, const QString &un) {
        auto it = posicao_.constFind(codigo);
        if (it != posicao_.cend())
            return linhas_[size_t(*it)];
        posicao_.insert(codigo, qsizetype(linhas_.size()));
        linhas_.push_back({codigo, nome, un});
        return linhas_.back();
    }
    void soma(qint64 codigo, const QString &nome, const QString &un, double qtde, double valor,
              double tempo) {
        Linha &l = linha(codigo, nome, un);
        l.qtde += qtde;
        l.valor += qtde * valor;
        l.tempo += tempo;
    }
    const std::vector<Linha> &linhas() const { return linhas_; }

private:
    std::vector<Linha> linhas_;
    QHash<qint64, qsizetype> posicao_;
};

void grava(dataset::MemTable &set, const Resumo &resumo, const char *campoNome, bool comUn) {
    Tdms::esvazia(set);
    const dataset::QuietWalk quiet(set);
    dataset::Field &codigo = set.fieldByName(QStringLiteral("codigo"));
    dataset::Field &nome = set.fieldByName(QString::fromLatin1(campoNome));
    dataset::Field &valor = set.fieldByName(QStringLiteral("valor"));
    dataset::Field &qtde = set.fieldByName(QStringLiteral("qtde"));
    dataset::Field &tempo = set.fieldByName(QStringLiteral("tempo"));
    for (const Linha &l : resumo.linhas()) {
        set.append();
        codigo.setInteger(l.codigo);
        nome.setString(l.nome);
        if (comUn)
            set.fieldByName(QStringLiteral("un")).setString(l.un);
        valor.setFloat(l.valor);
        qtde.setFloat(l.qtde);
        tempo.setFloat(l.tempo);
        set.post();
    }
    set.first();
}

} // namespace

Servicos::Servicos(Tdm &dm, Tdms &dms)
    : dm_(dm), dms_(dms), percentuais_(std::make_shared<QHash<qint64, double>>()) {}

void Servicos::preparaObjetos() {
    dms_.defineCalculo(QStringLiteral("tblresumomoexecutor"), QStringLiteral("comissao"),
                       [percentuais = percentuais_](const dataset::DataSet &ds) {
                           const double valor = ds.fieldByName(QStringLiteral("valor")).asFloat();
                           const qint64 codigo = ds.fieldByName(QStringLiteral("codigo")).asInteger();
                           return formata2(valor * percentuais->value(codigo, 0.0) / 100);
                       });
}

Totais Servicos::aplica(const Filtro &filtro) {
    const QDate inicio = textodata(filtro.dti), fim = textodata(filtro.dtf);
    sql::Connection &conexao = dm_.dbdados().connection();
    sql::ReadSnapshot snapshot(conexao);

    dataset::Query &itens = dm_.qrlistaserv();
    itens.close();
    itens.setSql(consulta(conexao.dialect()), {inicio, fim});
    itens.open();

    // Every value of an item as its display text gives it back; the time as stored.
    const auto campo = [&itens](const char *nome) -> dataset::Field & {
        return itens.fieldByName(QString::fromLatin1(nome));
    };
    dataset::Field &codigo = campo("codigo"), &descricao = campo("descricao"), &un = campo("un");
    dataset::Field &funcion = campo("funcion"), &nomeFuncion = campo("funcion_nome");
    dataset::Field &qtde = campo("qtde"), &valor = campo("valor"), &tempo = campo("tempo");
    dataset::Field &liquido = campo("vlliquido");

    Resumo servicos, executores;
    double bruto = 0, liquidoTotal = 0;
    {
        const dataset::QuietWalk quiet(itens);
        for (itens.first(); !itens.eof(); itens.next()) {
            const double q = valorexibido2(qtde.asFloat()), v = valorexibido2(valor.asFloat()),
                         t = tempo.asFloat();
            // An empty code is code 0, in both summaries.
            servicos.soma(codigo.asInteger(), descricao.asString(), un.asString(), q, v, t);
            executores.soma(funcion.asInteger(), nomeFuncion.asString(), QString(), q, v, t);
            bruto += q * v;
            liquidoTotal += valorexibido2(liquido.asFloat());
        }
        itens.first();
    }

    // The executors' percentages, once per Apply; an executor missing from the employees has none.
    QHash<qint64, double> percentuais;
    auto cursor = conexao.query("SELECT codigo, comissao FROM funcion WHERE comissao IS NOT NULL");
    while (cursor->next())
        if (!cursor->isNull(0))
            percentuais.insert(cursor->intValue(0), cursor->floatValue(1));
    *percentuais_ = std::move(percentuais);

    grava(dms_.tblresumomo(), servicos, "descricao", true);
    grava(dms_.tblresumomoexecutor(), executores, "nome", false);

    return {formata2(bruto), formata2(bruto - liquidoTotal), formata2(liquidoTotal)};
}

} // namespace servicos
