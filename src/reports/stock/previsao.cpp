#include "previsao.h"

#include "base/filtrorecusado.h"
#include "base/mensagens.h"
#include "base/progressopordia.h"
#include "base/ufuncoes.h"
#include "data/devolucoes.h"
#include "data/udm.h"
#include "data/udms.h"
#include "engine/dataset/filter.h"
#include "engine/dataset/quietwalk.h"
#include "engine/sql/connection.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace previsao {

QString periodo(const QDate &dti, const QDate &dtf) {
    if (!dti.isValid() || !dtf.isValid())
        return QString();
    return QString::number(dti.daysTo(dtf) + 1);
}

QString mediaMensal(double qtdeVendida, const QDate &dti, const QDate &dtf) {
    const qint64 dias = dti.isValid() && dtf.isValid() ? dti.daysTo(dtf) + 1 : 0;
    return formata2(dias > 0 ? qtdeVendida / double(dias) * 30 : 0.0);
}

void preparaObjetos(Tdms &dms) {
    auto datas = [](const dataset::DataSet &ds) {
        return std::pair(ds.fieldByName(QStringLiteral("dti")).asDate(),
                         ds.fieldByName(QStringLiteral("dtf")).asDate());
    };
    dms.defineCalculo(QStringLiteral("tblprevisao"), QStringLiteral("periodo"),
                      [datas](const dataset::DataSet &ds) {
                          const auto [dti, dtf] = datas(ds);
                          return periodo(dti, dtf);
                      });
    dms.defineCalculo(
        QStringLiteral("tblprevisao"), QStringLiteral("media_mensal"), [datas](const dataset::DataSet &ds) {
            const auto [dti, dtf] = datas(ds);
            return mediaMensal(ds.fieldByName(QStringLiteral("qtde_vendida")).asFloat(), dti, dtf);
        });
}

namespace {

// The sold lines, read once, forward, straight from the cursor.
enum Coluna {
    Codigo,
    Data,
    Qtde,
    Item,
    Estoque,
    Venda,
    Custo,
    Apagado,
    Ref,
    Barra,
    Descricao,
    Un,
    Marca,
    Linha
};

const char *const selecao =
    "select cupom1.codigo,cupom.data,cupom1.qtde,cupom1.item,produtos.qtde,produtos.venda,produtos.custo,"
    "produtos.apagado,produtos.ref,produtos.barra,produtos.descricao,produtos.un,produtos.marca,produtos.linha "
    "from cupom1,cupom,produtos,funcion,cliente where cupom.numero=cupom1.numero and "
    "produtos.codigo=cupom1.codigo and cupom.estornado is not true and funcion.codigo=cupom.vendedor and "
    "cliente.codigo=cupom.codigo and cupom.data>=? and cupom.data<=?";
// Sale order: the first line of a product gives its first sale date, the last one its last.
const char *const ordem = " order by cupom.data,cupom.hora nulls first,cupom.numero,cupom1.item";

// One product's row while the lines come in. Every number is kept as the field would hold it; the
// derived figures read the others as shown (two decimals).
struct Produto {
    QString ref, barra, descricao, un, marca, grupo;
    bool apagado = false;
    double estoque = 0, custo = 0, venda = 0, qtdeVendida = 0;
    double diaria = 0, previsao = 0, dias = 0, comprar = 0;
    qint64 dti = 0, dtf = 0;

    // A sold line of the product: its sale date, net quantity, cost of the net quantity and unit price,
    // each as shown; `fim` is the period's end, D the days to cover.
    void soma(qint64 dia, double saldo, double totalCusto, double precoVenda, qint64 fim, double d) {
        dtf = estoque > 0 ? fim : dia; // a product still in stock goes on selling to the period's end
        custo += totalCusto;
        venda += precoVenda * saldo;
        qtdeVendida += saldo;
        const qint64 span = dtf - dti;
        if (span >= 0)
            diaria = qtdeVendida / double(span + 1);
        const double r = valorexibido2(diaria);
        if (r > 0)
            previsao = estoque / r;
        dias = d;
        comprar = (d - valorexibido2(previsao)) * r;
    }
};

// The prefix pieces as bound LIKE patterns with their wildcards escaped: what is typed is only data.
std::string prefixos(const Filtro &f, sql::Params &params) {
    std::vector<dataset::Filter> partes;
    const std::pair<const char *, const QString *> campos[] = {
        {"marca", &f.classe}, {"linha", &f.linha}, {"descricao", &f.descricao}};
    for (const auto &[campo, texto] : campos)
        if (!texto->isEmpty())
            partes.push_back(dataset::Filter::beginsWith(QString::fromLatin1(campo), *texto));
    if (partes.empty())
        return {};
    return " and " + dataset::filterSql(
                         dataset::Filter::all(std::move(partes)),
                         [](const QString &campo) { return "produtos." + campo.toStdString(); }, params);
}

void grava(dataset::MemTable &t, const std::vector<std::pair<qint64, Produto>> &produtos) {
    auto campo = [&t](const char *nome) -> dataset::Field & {
        return t.fieldByName(QString::fromLatin1(nome));
    };
    dataset::Field &codigo = campo("codigo"), &ref = campo("ref"), &barra = campo("barra"),
                   &descricao = campo("descricao"), &un = campo("un"), &marca = campo("marca"),
                   &grupo = campo("grupo"), &estoque = campo("estoque"), &custo = campo("custo"),
                   &venda = campo("venda"), &vendida = campo("qtde_vendida"),
                   &diaria = campo("qtde_venda_diaria"), &previsao = campo("qtde_previsao_para_dias"),
                   &dias = campo("para_quantos_dias_comprar"), &comprar = campo("qtde_para_comprar"),
                   &dti = campo("dti"), &dtf = campo("dtf"), &apagado = campo("apagado");
    for (const auto &[cod, p] : produtos) {
        t.append();
        codigo.setInteger(cod);
        ref.setString(p.ref);
        barra.setString(p.barra);
        descricao.setString(p.descricao);
        un.setString(p.un);
        marca.setString(p.marca);
        grupo.setString(p.grupo);
        estoque.setFloat(p.estoque);
        custo.setFloat(p.custo);
        venda.setFloat(p.venda);
        vendida.setFloat(p.qtdeVendida);
        diaria.setFloat(p.diaria);
        previsao.setFloat(p.previsao);
        dias.setFloat(p.dias);
        comprar.setFloat(p.comprar);
        dti.setDate(QDate::fromJulianDay(p.dti));
        dtf.setDate(QDate::fromJulianDay(p.dtf));
        apagado.setBoolean(p.apagado);
        t.post();
    }
}

} // namespace

Totais Previsao::aplica(const Filtro &filtro, Progresso &progresso) {
    const QString dias = reformata2(filtro.dias);
    const double d = valortexto(dias);
    // A number wider than the field's 14 characters loses its leading digits when shown: the forecast
    // would run on another number than the one typed.
    if (d != valortexto(filtro.dias))
        throw FiltroRecusado(mensagens::diasDemais, QStringLiteral("edtqtde_dias_comprar"));
    const QDate inicio = textodata(filtro.dti), fim = textodata(filtro.dtf);
    dataset::MemTable &tbl = dms_.tblprevisao();
    Tdms::esvazia(tbl);

    sql::Params params{inicio, fim};
    const std::string sqlTexto = selecao + prefixos(filtro, params) + ordem;
    const qint64 primeiro = inicio.toJulianDay(), ultimo = fim.toJulianDay();

    std::unordered_map<qint64, size_t> indice; // product code -> position in `produtos`
    std::vector<std::pair<qint64, Produto>> produtos;
    {
        sql::Connection &c = dm_.dbdados().connection();
        sql::ReadSnapshot snapshot(c);
        const auto devolvido = qtdeDevolvidaPorItem(c);
        auto linha = c.query(sqlTexto, params);
        ProgressoPorDia porDia(progresso, inicio, fim);
        while (linha->next()) {
            if (!porDia.passo(linha->isNull(Data) ? std::string_view() : linha->textValue(Data)))
                return {dias};
            const qint64 dia = porDia.dia();
            if (dia == 0 || dia < primeiro || dia > ultimo)
                continue;
            const qint64 codigo = linha->intValue(Codigo);
            auto [it, novo] = indice.try_emplace(codigo, produtos.size());
            if (novo) {
                Produto p;
                p.ref = linha->text(Ref);
                p.barra = linha->text(Barra);
                p.descricao = linha->text(Descricao);
                p.un = linha->text(Un);
                p.marca = linha->text(Marca);
                p.grupo = linha->text(Linha);
                p.estoque = valorexibido2(linha->floatOrZero(Estoque));
                p.apagado = !linha->isNull(Apagado) && linha->intValue(Apagado) != 0;
                p.dti = dia;
                produtos.emplace_back(codigo, std::move(p));
            }
            const auto dev = devolvido.find(linha->intValue(Item));
            const double q = linha->floatOrZero(Qtde) - (dev == devolvido.end() ? 0.0 : dev->second);
            produtos[it->second].second.soma(dia, valorexibido2(q),
                                             valorexibido2(q * linha->floatOrZero(Custo)),
                                             valorexibido2(linha->floatOrZero(Venda)), ultimo, d);
        }
        // The days after the last sale were walked too: the pass ends at its last day.
        if (!porDia.fim())
            return {dias};
    }
    {
        const dataset::QuietWalk quiet(tbl);
        grava(tbl, produtos);
        tbl.first();
    }
    return {dias};
}

} // namespace previsao
