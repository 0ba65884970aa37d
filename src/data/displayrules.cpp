/*
 * Turns the values of the data modules' objects into text. A static table lists, per object, the
 * fields shown with two, three or five decimals; regraDoCampo looks one field up and aplica
 * installs the rules on a data set, both matching names with case ignored. Each rule comes as a
 * pair: a function for a Field and one for a stored number that is not null, the latter being null
 * for the default rule. Fields absent from the table keep the default text.
 */
#include "displayrules.h"

#include "base/ufuncoes.h"

#include <initializer_list>

namespace displayrules {

QString dinheiro(const dataset::Field &f) {
    // asFloat is 0 for an empty value: one read, no second probe of a lookup.
    return formata2(f.asFloat());
}

QString tresDecimais(const dataset::Field &f) {
    // A null value shows two decimals through formata2(0), not three; a stored 1.5 goes through
    // formata3.
    return f.isNull() ? formata2(0) : formata3(f.asFloat());
}

QString cincoDecimais(const dataset::Field &f) {
    return f.isNull() ? formata2(0) : formata5(f.asFloat());
}

QString padrao(const dataset::Field &f) {
    return f.defaultText();
}

namespace {

// A rule's text of a field, and of a stored number that is not null.
struct Formas {
    dataset::DisplayRule campo;
    dataset::NumberText numero;
};

// Padrao breaks out of the switch to the return after it, which also covers any value the switch
// does not list; that return gives the default text and a null number function.
Formas formas(Regra r) {
    switch (r) {
    case Regra::Dinheiro:
        return {dinheiro, formata2};
    case Regra::TresDecimais:
        return {tresDecimais, formata3};
    case Regra::CincoDecimais:
        return {cincoDecimais, formata5};
    case Regra::Padrao:
        break;
    }
    return {padrao, nullptr};
}

} // namespace

dataset::DisplayRule regra(Regra r) {
    return formas(r).campo;
}

dataset::NumberText textoDoNumero(Regra r) {
    return formas(r).numero;
}

namespace {

// An object may have several rows, one per rule, as tblmovabc has for three and for five decimals.
// A field listed in two rows of one object would get the first row's rule from regraDoCampo and
// the last row's from aplica.
struct RegrasDoObjeto {
    const char *objeto;
    Regra regra;
    std::initializer_list<const char *> campos;
};

// Quantities (qtde, contagem, estoque...) show two decimals like money.
// clang-format off
const RegrasDoObjeto tabela[] = {
    {"tblresumomovprod", Regra::Dinheiro,
     {"qtde", "custo", "venda", "desconto", "liquido", "apis", "vlpis", "acofins", "vlcofins", "aipi", "vlipi",
      "aicms", "vlicms", "margeml", "lucro", "comissao", "estoque"}},
    {"tblcompra", Regra::Dinheiro,
     {"ICMS_Valor", "ICMS_VBCST", "ICMS_VST", "ICMS_VlProd", "ICMS_VlFrete", "ICMS_VlSeguro", "ICMS_VlDesconto",
      "ICMS_VlIPI", "ICMS_VlOutros", "ICMS_VlNF"}},
    {"tblcompra1", Regra::Dinheiro,
     {"qtde", "custo", "VL_Frete", "VL_Seguro", "VL_Desconto", "ICMS_ReducaoBase", "ICMS_VBC", "ICMS_Aliquota",
      "ICMS_Valor", "ICMS_MVA", "ICMS_BASEST", "ICMS_ALIQ_ICMSST", "ICMS_VL_ICMSST", "PIS_VBC", "PIS_Aliquota",
      "PIS_Valor", "COFINS_VBC", "COFINS_Aliquota", "COFINS_Valor", "IPI_VBC", "IPI_Aliquota", "IPI_valor",
      "custoreal", "margem", "venda", "estoque", "aliquotapis", "aliquotacofins"}},
    {"tblrc", Regra::Dinheiro,
     {"qtde", "valor", "custoreal", "VL_Frete", "VL_Seguro", "VL_Desconto", "ICMS_VBC", "ICMS_Valor", "ICMS_BASEST",
      "ICMS_VL_ICMSST", "PIS_VBC", "PIS_Valor", "COFINS_VBC", "COFINS_Valor", "IPI_VBC", "IPI_valor", "basepis",
      "basecofins", "valorpis", "valorcofins", "venda"}},
    {"tblinventario", Regra::Dinheiro, {"contagem", "entrada", "saida", "custo", "venda"}},
    {"qrresumoformas", Regra::Dinheiro, {"entrada", "saida"}},
    {"tblpdv1", Regra::Dinheiro, {"entrada", "saida"}},
    {"qrlistaserv", Regra::Dinheiro, {"valor", "desconto", "vlliquido", "issqn", "qtde"}},
    {"tblmovfiscalnf", Regra::Dinheiro, {"qtde", "valor"}},
    {"tblrfiscal", Regra::Dinheiro, {"nfce_venda", "nfe_valor_entrada", "nfe_valor_saida", "valor_compras"}},
    {"qrlistavenda", Regra::Dinheiro,
     {"qtde", "valor", "desconto", "venda", "qtde_estoque", "comissao", "produtos", "arredondamento",
      "qtde_devolvida"}},
    {"tblcomissao", Regra::Dinheiro, {"vendas", "devolucoes", "comissao", "vl_bruto", "vl_desconto"}},
    {"tblmovcomiss", Regra::Dinheiro,
     {"qtde_venda", "valor_venda", "valor_comissao_venda", "qtde_devolucao", "valor_devolucao",
      "valor_comissao_devolucao", "valor_liquido_comissao"}},
    {"qrreceitas", Regra::Dinheiro,
     {"produtos", "servicos", "desconto", "encargos", "despesas", "arredondamento", "total"}},
    {"qrprodcompras", Regra::Dinheiro, {"qtde", "custo", "custoreal", "estoque_atual"}},
    {"tblprevisao", Regra::Dinheiro,
     {"estoque", "custo", "venda", "qtde_vendida", "qtde_venda_diaria", "qtde_previsao_para_dias",
      "para_quantos_dias_comprar", "qtde_para_comprar"}},
    {"tblresumomo", Regra::Dinheiro, {"valor", "qtde", "tempo"}},
    {"tblresumomoexecutor", Regra::Dinheiro, {"qtde", "valor", "tempo"}},
    {"tblmovabc", Regra::TresDecimais,
     {"custo", "margem", "venda", "vendas_qtde", "vendas_valor", "vendas_custo", "vendas_lucro",
      "vendas_total_geral", "vendas_percentual_acumulado"}},
    {"tblmovabc", Regra::CincoDecimais, {"vendas_percentual_individual"}},
};
// clang-format on

bool mesmoNome(const QString &a, const char *b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

// A linear search in table order where the first match wins and no match gives Padrao:
// ("TBLMOVABC", "Vendas_Percentual_Individual") gives CincoDecimais.
Regra regraDoCampo(const QString &objeto, const QString &campo) {
    for (const auto &t : tabela)
        if (mesmoNome(objeto, t.objeto))
            for (const char *c : t.campos)
                if (mesmoNome(campo, c))
                    return t.regra;
    return Regra::Padrao;
}

// Only the listed fields get a rule, each with both its Field text and its number text; the data
// set's other fields are left as they are.
void aplica(dataset::DataSet &ds) {
    for (const auto &t : tabela)
        if (mesmoNome(ds.name(), t.objeto))
            for (const char *c : t.campos)
                ds.setDisplayRule(QString::fromLatin1(c), regra(t.regra), textoDoNumero(t.regra));
}

} // namespace displayrules
