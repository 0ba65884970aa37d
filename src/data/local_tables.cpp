// The tables of local.db: the configuration (path, configs), shared by every program of the working
// folder, and the scratch tables that the reports empty and fill, with the named orders their windows
// select.
#include "schema_build.h"

namespace schema {

using namespace build;

const std::vector<TableDef> &configurationTables() {
    // clang-format off
    static const std::vector<TableDef> tables = {
        {"path",
         {text("dados", 200), boolean("local"), boolean("preview"), text("ipserver", 30), text("hostserver", 30),
          text("banco", 30), text("portabanco", 10), text("user", 30), text("pw", 30), text("id", 20)},
         {}},
        {"configs", {text("programa", 20), boolean("senha")}, {}},
    };
    // clang-format on
    return tables;
}

const std::vector<TableDef> &scratchTables() {
    // One table per block, its fields packed in the order of the shop's documentation.
    // clang-format off
    static const std::vector<TableDef> tables = {
        // Synthetic product sales. "Mais/menos vendidos", "maior/menor venda", "maior/menor lucro" order by
        // quantity, gross value and profit. The "lucratividade" orders (margem, menosmargem) cannot use the
        // markup shown as "Margem %": it is a calculated field, computed for display and never stored, so
        // an index cannot order by it. They order by the stored profitability margeml ("Lucro %", profit over
        // net value), which ranks the products the way the caption "Maior lucratividade" reads. Products
        // with equal keys follow the product code.
        {"rmovprod",
         {integer("codigo"), text("ref", 20), text("descricao", 60), text("un", 2), text("classe", 30),
          real("qtde"), real("custo"), real("venda"), real("desconto"), real("liquido"), text("linha", 40),
          text("cstpis", 3), real("apis"), real("vlpis"), text("cstcofins", 3), real("acofins"),
          real("vlcofins"), text("cstipi", 3), real("aipi"), real("vlipi"), text("csticms", 3), real("aicms"),
          real("vlicms"), real("margeml"), real("lucro"), real("estoque"), boolean("apagado")},
         {namedByCode("qtdemenos", "qtde", true), namedByCode("venda", "venda", true),
          namedByCode("lucro", "lucro", true), namedByCode("margem", "margeml", true),
          namedByCode("qtde", "qtde", false), namedByCode("menosvenda", "venda", false),
          namedByCode("menoslucro", "lucro", false), namedByCode("menosmargem", "margeml", false),
          namedByCode("ref", "ref", false), namedByCode("descricao", "descricao", false),
          // The fill locates each product's row by code.
          by("codigo")}},
        {"resumoc",
         {integer("codigo"), text("ref", 20), text("descricao", 60), text("un", 2), text("ncm", 8),
          text("barra", 20), text("marca", 30), text("linha", 40), real("qtde"), real("valor"),
          real("custoreal"), real("VL_Frete"), real("VL_Seguro"), real("VL_Desconto"), text("ICMS_CST", 3),
          real("ICMS_VBC"), real("ICMS_Valor"), real("ICMS_BASEST"), real("ICMS_VL_ICMSST"), text("PIS_CST", 3),
          real("PIS_VBC"), real("PIS_Valor"), text("COFINS_CST", 3), real("COFINS_VBC"), real("COFINS_Valor"),
          text("IPI_CST", 3), real("IPI_VBC"), real("IPI_valor"), real("basepis"), real("basecofins"),
          real("valorpis"), real("valorcofins"), real("venda"), boolean("apagado")},
         {by("descricao"), by("codigo")}},
        // ABC curve: the classification walks the products largest quantity first, so that the best
        // sellers take class A; the window shows them in the same order. Equal quantities follow the
        // product code, so the curve is the same on every run.
        {"movabc",
         {integer("codigo"), text("ref", 20), text("barra", 20), text("descricao", 80), text("un", 2),
          text("fabrica", 30), integer("grupo_codigo"), text("grupo_descricao", 40), text("similar", 10),
          real("custo"), real("margem"), real("venda"), real("vendas_qtde"), real("vendas_valor"),
          real("vendas_custo"), real("vendas_lucro"), real("vendas_total_geral"),
          real("vendas_percentual_individual"), real("vendas_percentual_acumulado"), text("curva", 1)},
         {{"vendas_qtde", {{"vendas_qtde", true}, {"codigo", false}}}}},
        {"movfiscalnf",
         {integer("codigo"), text("ref", 20), text("barra", 20), text("descricao", 60), text("un", 2),
          text("cfop", 10), text("cst_csosn", 20), real("qtde"), real("valor")},
         {by("descricao"), by("codigo")}},
        {"rfiscal",
         {text("cfop", 5), text("cst_csosn", 5), text("modelo", 2), real("nfce_venda"), real("nfe_valor_entrada"),
          real("nfe_valor_saida"), real("valor_compras"), text("uf", 2), text("descricao", 20)},
         {}},
        {"comissao",
         {integer("codigo"), text("nome", 40), real("vendas"), real("devolucoes"), real("comissao"),
          real("vl_bruto"), real("vl_desconto")},
         {by("codigo")}},
        {"movcomis",
         {integer("codigo_vendedor"), integer("codigo_produto"), text("ref", 20), text("descricao", 80),
          text("un", 2), text("marca", 30), text("linha", 40), real("qtde_venda"), real("valor_venda"),
          real("valor_comissao_venda"), real("qtde_devolucao"), real("valor_devolucao"),
          real("valor_comissao_devolucao"), real("valor_liquido_comissao"), boolean("apagado")},
         // The products page filters by seller.
         {by("codigo_vendedor")}},
    };
    // clang-format on
    return tables;
}

const std::vector<TableDef> &localTables() {
    static const std::vector<TableDef> tables = [] {
        std::vector<TableDef> all = configurationTables();
        all.insert(all.end(), scratchTables().begin(), scratchTables().end());
        return all;
    }();
    return tables;
}

} // namespace schema
