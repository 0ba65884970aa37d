// The other documents of the demo shop: invoices (NF-e), purchases, stock counts and client events.
#include "demo_shop.h"

namespace demo {

// Builds the invoice headers in anfe and their item rows in anfe1. Each pass writes the items
// first, totalling them, then writes the header from those totals. Item and header share numero
// k+1. Days are drawn for all invoices and sorted first, so invoice numbers rise with emission
// date.
void DemoShop::invoices() {
    Rng r = rng(5);
    const int outgoing = int(scaled(150, 16)), incoming = int(scaled(600, 6));
    const int count = outgoing + incoming;
    Writer anfe(db_, "anfe", {"codigo"}, count); // every invoice's client is in the register
    // Capacity for the item rows is 3.5 per invoice, the mean of range(1, 6) at the item count
    // below. For example, 100 invoices give 350 expected rows.
    Writer anfe1(db_, "anfe1", {"numero"}, count * 7 / 2);
    // Column indexes are resolved once by name, outside the loop, and then used as subscripts on
    // the writer for every row.
    const auto a = [&](const char *f) { return anfe.col(f); };
    const int numero = a("numero"), cNF = a("cNF"), natOp = a("natOp"), serie = a("serie"), nNF = a("nNF"),
              dEmi = a("dEmi"), dSaiEnt = a("dSaiEnt"), efeitonf = a("efeitonf"), codigo = a("codigo"),
              baseicms = a("baseicms"), vlicms = a("vlicms"), vlprod = a("vlprod"), vlnf = a("vlnf"),
              vldespesas = a("vldespesas"), vlfrete = a("vlfrete"), vlipi = a("vlipi"),
              baseicmssub = a("baseicmssub"), vlicmssub = a("vlicmssub"), enviada = a("enviada"),
              cancelada = a("cancelada"), anulada = a("anulada"), nfe_cce = a("nfe_cce"),
              vl_desconto = a("vl_desconto");
    const auto b = [&](const char *f) { return anfe1.col(f); };
    const int i_numero = b("numero"), i_codigo = b("codigo"), i_info = b("informacoes"), i_item = b("item"),
              i_cfop = b("cfop"), i_ref = b("ref"), i_barra = b("barra"), i_descricao = b("descricao"),
              i_un = b("un"), i_qtde = b("qtde"), i_bruto = b("valorbruto"), i_desconto = b("desconto"),
              i_valor = b("valor"), i_st = b("st"), i_mod = b("modalidade"), i_modst = b("modalidade_ST"),
              i_ipi = b("ipi"), i_aipi = b("aipi"), i_baseipi = b("baseipi"), i_vlipi = b("vlipi"),
              i_aissqn = b("aissqn"), i_vlissqn = b("vlissqn"), i_servico = b("servico"), i_mo = b("mo"),
              i_despesas = b("despesas"), i_cf = b("cf"), i_ncm = b("ncm"), i_aicms = b("aicms"),
              i_vlbase = b("vlbase"), i_reducao = b("reducao"), i_vlicms = b("vlicms"), i_mva = b("mva"),
              i_icmsinterno = b("icmsinterno"), i_icmsvenda = b("icmsvenda"),
              i_basesub = b("baseicmssubstituicao"), i_vlsub = b("vlicmssubtituicao"), i_cstipi = b("cstipi"),
              i_cstpis = b("cstpis"), i_cstcofins = b("cstcofins"), i_apis = b("aliquotapis"),
              i_acofins = b("aliquotacofins"), i_pliq = b("peso_liquido"), i_pbruto = b("peso_bruto"),
              i_anp = b("codigo_anp"), i_ibptin = b("ibpt_aliq_interna"), i_ibptex = b("ibpt_aliq_externa"),
              i_origem = b("origem"), i_cfopcod = b("cfop_codigo"), i_frete = b("VL_Frete_Distribuido"),
              i_desp = b("VL_Despesas_Distribuido");

    // Sorting the drawn days lets numero, nNF and dEmi grow together across the whole sequence.
    std::vector<int> days;
    for (int k = 0; k < count; ++k)
        days.push_back(someDay(r));
    std::sort(days.begin(), days.end());
    // This counter runs over every item of every invoice, not per invoice. The
    // every(++missingCode, 40, 21) pattern below therefore spreads over the whole item sequence.
    int64_t missingCode = 0;
    for (int k = 0; k < count; ++k) {
        // The step is count / incoming + 1 in integer arithmetic. For example, count 750 with
        // incoming 600 gives 750/600+1 = 2. Indexes that every() selects with that step become
        // entries; all others are sales.
        const bool out = !every(k, count / incoming + 1, 1);
        // Half of the entries, chosen at random, are client returns. These take the client path
        // below and not a supplier.
        const bool devolution = !out && r.chance(0.5);
        // Sales go to companies here and elsewhere; entries come from suppliers or returning clients.
        int who;
        bool inState;
        // Sales and returns both draw a client. Other entries draw a supplier.
        if (out || devolution) {
            const Client *c = nullptr;
            // The draw skips index 0 through 1 + next % (size - 1), which needs at least two
            // clients. It stops at the first company. After 20 draws the last pick is kept even if
            // it is not a company.
            for (int tries = 0; tries < 20 && (!c || !c->company); ++tries)
                c = &clients_[1 + size_t(r.next() % (clients_.size() - 1))];
            // On the positions every(k, 5, 2) selects, the random pick is replaced. The
            // replacement is the first out-of-state client whose code % 5 equals k % 5, so these
            // invoices spread over several such clients. If none matches, the random pick stays.
            if (every(k, 5, 2)) // out-of-state buyers, surely present
                for (const Client &cc : clients_)
                    if (!cc.inState && cc.code % 5 == k % 5) {
                        c = &cc;
                        break;
                    }
            // c is set on the first pass of the loop, since !c holds at tries 0, so it is not null
            // here.
            who = c->code;
            inState = c->inState;
        } else {
            // pick indexes by next() % size, so suppliers_ must not be empty.
            const Client &s = r.pick(suppliers_);
            who = s.code;
            inState = s.inState;
        }
        const int day = days[size_t(k)];
        // numero k+1 is also written to each item row (i_numero), which joins the two tables.
        anfe[numero] = k + 1;
        anfe[cNF] = r.range(10000000, 99999999);
        anfe[natOp] = out ? QStringLiteral("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS")
                          : (devolution ? QStringLiteral("DEVOLUCAO DE VENDA")
                                        : QStringLiteral("ENTRADA DE MERCADORIA"));
        anfe[serie] = 1;
        anfe[nNF] = 2300 + k;
        anfe[dEmi] = cal_.day(day);
        // The exit date is the same day or the next. It is clamped to cal_.days() - 1, so the last
        // calendar day never points past the end.
        anfe[dSaiEnt] = cal_.day(std::min(day + r.range(0, 1), cal_.days() - 1));
        // Sales get efeitonf 0; returns and other entries get 1.
        anfe[efeitonf] = out ? 0 : 1;
        anfe[codigo] = who;

        const int itemCount = r.range(1, 6);
        double prod = 0, discount = 0;
        // Only returns use 202; sales and plain entries both use 102. Substitution items in sales
        // change this again below.
        const QString cfop =
            out ? QStringLiteral("102") : (devolution ? QStringLiteral("202") : QStringLiteral("102"));
        for (int it = 0; it < itemCount; ++it) {
            // The first invoice sells lubricants, which carry a fuel agency code.
            const Product &p = k == 0 && it == 0 ? lubricant() : popularProduct(r);
            const bool st = p.substitution;
            const double q = double(r.range(1, 20));
            const double v = p.price;
            // About 20% of items take a 5% discount on the gross value. For example, q 4 at price
            // 10 gives gross 40, d 2.00 and base 38.00.
            const double d = r.chance(0.2) ? cents(q * v * 0.05) : 0.0;
            const double base = cents(q * v - d);
            // The rate is 18% for in-state counterparties and 12% otherwise. The same choice sets
            // the header's ICMS below.
            const double aicms = inState ? 18.0 : 12.0;
            // Gross values are summed unrounded and passed through cents() once, after the loop.
            prod += q * v;
            discount += d;
            anfe1[i_numero] = k + 1;
            // The prefix increment means the first item tests with 1. Rows chosen here get the
            // text and no product code. The order note just below can still replace that text, and
            // the code stays absent.
            if (every(++missingCode, 40, 21))
                anfe1[i_info] = QStringLiteral("ITEM SEM CADASTRO"); // and without a product code
            else
                anfe1[i_codigo] = p.code;
            if (r.chance(0.2))
                anfe1[i_info] = QStringLiteral("PEDIDO %1").arg(r.range(1000, 9999));
            anfe1[i_item] = it + 1;
            // Substitution items in sales use 405. Every other item keeps the invoice's CFOP, and
            // the prefix is added at i_cfopcod.
            const QString itemCfop = st && out ? QStringLiteral("405") : cfop;
            anfe1[i_cfop] = itemCfop;
            anfe1[i_ref] = p.ref;
            if (!p.barcode.isEmpty())
                anfe1[i_barra] = p.barcode;
            anfe1[i_descricao] = p.description;
            anfe1[i_un] = p.unit;
            anfe1[i_qtde] = q;
            anfe1[i_bruto] = cents(q * v);
            anfe1[i_desconto] = d;
            anfe1[i_valor] = v;
            // CSOSN 500 for substitution items, 102 for the rest, matching the substitution flag
            // in ProductGroup.
            anfe1[i_st] = st ? QStringLiteral("500") : QStringLiteral("102");
            anfe1[i_mod] = 3;
            anfe1[i_modst] = 4;
            anfe1[i_ipi] = 0;
            anfe1[i_aipi] = 0.0;
            anfe1[i_baseipi] = 0.0;
            anfe1[i_vlipi] = 0.0;
            anfe1[i_aissqn] = 0.0;
            anfe1[i_vlissqn] = 0.0;
            anfe1[i_servico] = 0;
            anfe1[i_mo] = false;
            anfe1[i_despesas] = false;
            anfe1[i_cf] = 0;
            anfe1[i_ncm] = p.ncm;
            anfe1[i_aicms] = aicms;
            anfe1[i_vlbase] = base;
            anfe1[i_reducao] = 0.0;
            // Substitution items carry no own ICMS. Others pay base times rate; for example, base
            // 38.00 in-state gives 6.84.
            anfe1[i_vlicms] = st ? 0.0 : cents(base * aicms / 100.0);
            anfe1[i_mva] = st ? 35.0 : 0.0;
            anfe1[i_icmsinterno] = 18.0;
            anfe1[i_icmsvenda] = aicms;
            // The ST base is the item base raised by the 35% MVA written above. For example, 38.00
            // becomes 51.30. The ST value itself stays 0.
            anfe1[i_basesub] = st ? cents(base * 1.35) : 0.0;
            anfe1[i_vlsub] = 0.0;
            anfe1[i_cstipi] = QStringLiteral("53");
            anfe1[i_cstpis] = QStringLiteral("99");
            anfe1[i_cstcofins] = QStringLiteral("99");
            anfe1[i_apis] = 0.65;
            anfe1[i_acofins] = 3.0;
            anfe1[i_pliq] = cents(q * 0.8);
            anfe1[i_pbruto] = cents(q * 0.9);
            // Only items with this NCM get the fuel agency code, which is why the first invoice is
            // forced to carry a lubricant.
            if (p.ncm == QLatin1String("27101932"))
                anfe1[i_anp] = QStringLiteral("620501001");
            anfe1[i_ibptin] = 13.45;
            anfe1[i_ibptex] = 16.2;
            anfe1[i_origem] = 0;
            // The prefix is 5000 or 6000 for sales and 1000 or 2000 for entries, by state. For
            // example, an in-state sale of a substitution item gives 5405, and an out-of-state
            // return gives 2202.
            anfe1[i_cfopcod] = (out ? (inState ? 5000 : 6000) : (inState ? 1000 : 2000)) + itemCfop.toInt();
            anfe1[i_frete] = 0.0;
            anfe1[i_desp] = 0.0;
            anfe1.insert();
        }
        // The invoice totals are rounded once, here, from the unrounded sums built over the items.
        prod = cents(prod);
        discount = cents(discount);
        const double freight = r.chance(0.3) ? 35.0 : 0.0;
        anfe[vlprod] = prod;
        anfe[vl_desconto] = discount;
        anfe[vlfrete] = freight;
        anfe[vldespesas] = 0.0;
        anfe[vlipi] = 0.0;
        // The header's ICMS base and value come from the whole net product value, not from the
        // item rows. Substitution items are therefore counted here too.
        anfe[baseicms] = cents(prod - discount);
        anfe[vlicms] = cents((prod - discount) * (inState ? 0.18 : 0.12));
        anfe[baseicmssub] = 0.0;
        anfe[vlicmssub] = 0.0;
        // The invoice total is products minus discount plus freight. Freight is a flat 35 on about
        // 30% of invoices. For example, 40 - 2 + 35 gives 73.00.
        anfe[vlnf] = cents(prod - discount + freight);
        // Three states, tested in order. Positions every(k, 10, 7) selects are false, then
        // every(k, 12, 5) gives null, and the rest are true.
        anfe[enviada] = every(k, 10, 7) ? QVariant(false) : (every(k, 12, 5) ? QVariant() : QVariant(true));
        // Positions every(k, 8, 3) selects are cancelled. Of the rest, about 20% are null and the
        // others false.
        anfe[cancelada] = every(k, 8, 3) ? QVariant(true) : (r.chance(0.2) ? QVariant() : QVariant(false));
        anfe[anulada] = false;
        anfe[nfe_cce] = r.chance(0.05);
        anfe.insert();
    }
}

// Builds purchase headers in compra and their lines in compra1. Past count it adds a few purchases
// that write lines only. Their numbers, count + 1000 + k, match no header.
void DemoShop::purchases() {
    Rng r = rng(6);
    // compra1 capacity is 7 lines per purchase, the mean of range(2, 12).
    const int count = int(scaled(100, 30));
    Writer compra(db_, "compra", {}, count);
    Writer compra1(db_, "compra1", {"numero"}, count * 7);
    const auto a = [&](const char *f) { return compra.col(f); };
    const int numero = a("numero"), emissao = a("emissao"), documento = a("documento"), chave = a("chave"),
              codigo = a("codigo"), icms = a("ICMS_Valor"), vbcst = a("ICMS_VBCST"), vst = a("ICMS_VST"),
              vlprod = a("ICMS_VlProd"), vlfrete = a("ICMS_VlFrete"), vlseguro = a("ICMS_VlSeguro"),
              vldesconto = a("ICMS_VlDesconto"), vlipi = a("ICMS_VlIPI"), vloutros = a("ICMS_VlOutros"),
              vlnf = a("ICMS_VlNF"), tipo = a("tipo"), status = a("status"), movimento = a("movimento"),
              data = a("data"), lctofinanceiro = a("lctofinanceiro"), lctofiscal = a("lctofiscal"),
              acessorias = a("despesas_acessorias_compra"), margem = a("margem_padrao_produtos"),
              adicional = a("valor_adicional"), soma = a("Valor_Soma_Produtos"), xml = a("Arquivo_XML"),
              id = a("id");
    const auto b = [&](const char *f) { return compra1.col(f); };
    const int i_numero = b("numero"), i_codigo = b("codigo"), i_ref = b("ref"), i_barra = b("barra"),
              i_descricao = b("descricao"), i_ncm = b("ncm"), i_extipi = b("extipi"), i_cfop = b("cfop"),
              i_un = b("un"), i_qtde = b("qtde"), i_custo = b("custo"), i_frete = b("VL_Frete"),
              i_seguro = b("VL_Seguro"), i_desconto = b("VL_Desconto"), i_inf = b("INF_Adicional"),
              i_cst = b("ICMS_CST"), i_modbcst = b("ICMS_modBCST"), i_reducao = b("ICMS_ReducaoBase"),
              i_vbc = b("ICMS_VBC"), i_aliq = b("ICMS_Aliquota"), i_icms = b("ICMS_Valor"),
              i_mva = b("ICMS_MVA"), i_basest = b("ICMS_BASEST"), i_aliqst = b("ICMS_ALIQ_ICMSST"),
              i_vlst = b("ICMS_VL_ICMSST"), i_piscst = b("PIS_CST"), i_pisvbc = b("PIS_VBC"),
              i_pisaliq = b("PIS_Aliquota"), i_pisvalor = b("PIS_Valor"), i_cofcst = b("COFINS_CST"),
              i_cofvbc = b("COFINS_VBC"), i_cofaliq = b("COFINS_Aliquota"), i_cofvalor = b("COFINS_Valor"),
              i_ipicst = b("IPI_CST"), i_ipivbc = b("IPI_VBC"), i_ipialiq = b("IPI_Aliquota"),
              i_ipivalor = b("IPI_valor"), i_custoreal = b("custoreal"), i_margem = b("margem"),
              i_venda = b("venda"), i_estoque = b("estoque"), i_classe = b("classe"), i_linha = b("linha"),
              i_similar = b("similar"), i_refnfe = b("refnfe"), i_descnfe = b("descricaonfe"),
              i_ncmnfe = b("ncmnfe"), i_unnfe = b("unnfe"), i_barranfe = b("barranfe"),
              i_atpreco = b("atualizarpreco"), i_atcusto = b("atualizarcusto"), i_item = b("item"),
              i_qnfe = b("qtde_nfe"), i_cnfe = b("vl_custo_nfe"), i_fnfe = b("vl_frete_nfe"),
              i_snfe = b("vl_seguro_nfe"), i_stnfe = b("vl_icms_st_nfe"), i_aipinfe = b("aliquota_ipi_nfe"),
              i_ipinfe = b("vl_ipi_nfe"), i_dnfe = b("vl_desconto_nfe"), i_sttotal = b("vl_icms_st_total"),
              i_fornecedor = b("codigo_fornecedor"), i_datacompra = b("data_compra"),
              i_dataentrada = b("data_entrada"), i_baixado = b("baixado");

    std::vector<int> days;
    for (int k = 0; k < count; ++k)
        days.push_back(someDay(r));
    std::sort(days.begin(), days.end());
    int64_t item = 0;
    // At least 3 header-less purchases, or count / 50 when that is larger. For example, count 300
    // gives 6.
    const int orphans = std::max(3, count / 50);
    for (int k = 0; k < count + orphans; ++k) {
        const bool orphan = k >= count; // lines whose invoice record is missing
        const Client &s = r.pick(suppliers_);
        // Orphan lines take a fresh, unsorted day, since the sorted list only covers the count
        // headers.
        const int day = orphan ? someDay(r) : days[size_t(k)];
        // Entry is 0 to 4 days after the purchase, clamped to the last calendar day.
        const int entry = std::min(day + r.range(0, 4), cal_.days() - 1);
        // For example, with count 100 the first orphan (k 100) is numbered 1200. Headers use 1 to
        // 100, so the two never meet.
        const int number = orphan ? count + 1000 + k : k + 1;
        // Kinds 0 (normal) and 1 (express), another kind, and none; statuses B (posted), A, C and none.
        const int kindPick = k % 11;
        // Per 11 consecutive k: 7 are kind 0, 2 are kind 1, 1 is kind 2 and 1 is -1. Kind -1
        // leaves tipo unwritten.
        const int kind = kindPick <= 6 ? 0 : kindPick <= 8 ? 1 : kindPick == 9 ? 2 : -1;
        // 7 and 13 share no factor, so each block of 13 consecutive k hits every residue once.
        // That gives ten B, one A, one C and one null. For example, k 11 gives 77 % 13 = 12, which
        // is null.
        const int statusPick = (k * 7) % 13;
        const QVariant state = statusPick <= 9    ? QVariant(QStringLiteral("B"))
                               : statusPick == 10 ? QVariant(QStringLiteral("A"))
                               : statusPick == 11 ? QVariant(QStringLiteral("C"))
                                                  : QVariant();
        const int lineCount = r.range(2, 12);
        double prod = 0, freightTotal = 0, ipiTotal = 0, stTotal = 0, discountTotal = 0, icmsTotal = 0,
               stBase = 0;
        // Freight on about 40% of purchases, 30 to 250. It is split evenly over the lines, each
        // share rounded on its own, so freightTotal can differ from freight by cents.
        const double freight = r.chance(0.4) ? cents(r.range(30.0, 250.0)) : 0.0;
        for (int it = 0; it < lineCount; ++it) {
            // Up to five redraws to avoid deleted products; the last draw is kept even if deleted.
            // products_ must not be empty.
            const Product *pp = &products_[r.next() % products_.size()];
            for (int tries = 0; tries < 5 && pp->deleted; ++tries)
                pp = &products_[r.next() % products_.size()];
            const Product &p = *pp;
            // Products costing under 10 come in 12 to 120 units, dearer ones in 1 to 12.
            const double q = p.cost < 10 ? double(r.range(12, 120)) : double(r.range(1, 12));
            // The unit cost varies within 5% of the product's cost.
            const double c = cents(p.cost * r.range(0.95, 1.05));
            const double value = cents(q * c);
            const double lineFreight = cents(freight / lineCount);
            // IPI of 5% applies only to product groups 2 and 16.
            const double ipiRate = p.group == 2 || p.group == 16 ? 5.0 : 0.0;
            const double ipiValue = cents(value * ipiRate / 100.0);
            const double aliq = s.inState ? 18.0 : 12.0;
            const double icmsValue = p.substitution ? 0.0 : cents(value * aliq / 100.0);
            const double baseSt = p.substitution ? cents(value * 1.4) : 0.0;
            // ST is 18% of a base raised 40% (the MVA written below), less the own ICMS at the
            // supplier's rate. For example, value 100 in-state gives base 140 and ST 25.20 - 18.00
            // = 7.20. Out of state it is 13.20.
            const double st = p.substitution ? cents(baseSt * 0.18 - value * aliq / 100.0) : 0.0;
            const double discount = r.chance(0.1) ? cents(value * 0.03) : 0.0;
            // The real unit cost spreads freight, IPI and ST, less discount, over the quantity.
            // For example, c 10, q 10, freight 5 and discount 3 give 10 + 2/10 = 10.20.
            const double real = cents(c + (lineFreight + ipiValue + st - discount) / q);
            prod += value;
            freightTotal += lineFreight;
            ipiTotal += ipiValue;
            stTotal += st;
            stBase += baseSt;
            discountTotal += discount;
            icmsTotal += icmsValue;

            compra1[i_numero] = number;
            compra1[i_codigo] = p.code;
            compra1[i_ref] = p.ref;
            if (!p.barcode.isEmpty())
                compra1[i_barra] = p.barcode;
            compra1[i_descricao] = p.description;
            compra1[i_ncm] = p.ncm;
            compra1[i_cfop] = QString::number((s.inState ? 1000 : 2000) + (p.substitution ? 403 : 102));
            compra1[i_un] = p.unit;
            compra1[i_qtde] = q;
            compra1[i_custo] = c;
            compra1[i_frete] = lineFreight;
            compra1[i_seguro] = 0.0;
            compra1[i_desconto] = discount;
            if (r.chance(0.05))
                compra1[i_inf] = QStringLiteral("LOTE %1").arg(r.range(100, 999));
            compra1[i_cst] = p.substitution ? QStringLiteral("060") : QStringLiteral("000");
            compra1[i_modbcst] = 4;
            compra1[i_reducao] = 0.0;
            compra1[i_vbc] = p.substitution ? 0.0 : value;
            compra1[i_aliq] = aliq;
            compra1[i_icms] = icmsValue;
            compra1[i_mva] = p.substitution ? 40.0 : 0.0;
            compra1[i_basest] = baseSt;
            compra1[i_aliqst] = p.substitution ? 18.0 : 0.0;
            compra1[i_vlst] = st;
            compra1[i_piscst] = QStringLiteral("50");
            compra1[i_pisvbc] = value;
            compra1[i_pisaliq] = 1.65;
            compra1[i_pisvalor] = cents(value * 0.0165);
            compra1[i_cofcst] = QStringLiteral("50");
            compra1[i_cofvbc] = value;
            compra1[i_cofaliq] = 7.6;
            compra1[i_cofvalor] = cents(value * 0.076);
            compra1[i_ipicst] = ipiRate > 0 ? QStringLiteral("50") : QStringLiteral("53");
            compra1[i_ipivbc] = ipiRate > 0 ? value : 0.0;
            compra1[i_ipialiq] = ipiRate;
            compra1[i_ipivalor] = ipiValue;
            compra1[i_custoreal] = real;
            // Margin is the sale price over the real cost, as a percent. For example, 15 over
            // 10.20 gives 47.06. The real > 0 test keeps the division away from zero.
            compra1[i_margem] = real > 0 ? cents((p.price / real - 1.0) * 100.0) : 0.0;
            compra1[i_venda] = p.price;
            compra1[i_estoque] = p.stock;
            compra1[i_classe] = p.brand;
            compra1[i_linha] = p.line;
            if (!p.similar.isEmpty())
                compra1[i_similar] = p.similar;
            compra1[i_refnfe] = QString::fromStdString("F" + r.digits(7));
            compra1[i_descnfe] = p.description + QStringLiteral(" - CX");
            compra1[i_ncmnfe] = p.ncm;
            compra1[i_unnfe] = r.chance(0.3) ? QStringLiteral("CX") : p.unit;
            if (!p.barcode.isEmpty())
                compra1[i_barranfe] = p.barcode;
            compra1[i_atpreco] = r.chance(0.3);
            compra1[i_atcusto] = r.chance(0.8);
            // The line counter runs across all purchases, orphans included, and also drives the
            // extipi pattern below.
            compra1[i_item] = qlonglong(++item);
            compra1[i_qnfe] = q;
            compra1[i_cnfe] = c;
            compra1[i_fnfe] = lineFreight;
            compra1[i_snfe] = 0.0;
            compra1[i_stnfe] = st;
            compra1[i_aipinfe] = ipiRate;
            compra1[i_ipinfe] = ipiValue;
            compra1[i_dnfe] = discount;
            compra1[i_sttotal] = st;
            compra1[i_fornecedor] = s.code;
            compra1[i_datacompra] = cal_.day(day);
            compra1[i_dataentrada] = cal_.day(entry);
            compra1[i_baixado] = !r.chance(0.1);
            if (every(item, 400, 7))
                compra1[i_extipi] = QStringLiteral("01");
            compra1.insert();
        }
        // Orphan lines are already written; they get no header.
        if (orphan)
            continue;
        prod = cents(prod);
        compra[numero] = number;
        compra[emissao] = cal_.day(day);
        // The number is zero-padded to six digits; for example, k 2 gives "010006". The same 10000
        // + k*3 is reused, at nine digits, inside the key.
        compra[documento] = QString::asprintf("%06d", 10000 + k * 3);
        // The access key joins 2 + 4 + 14 + 5 + 9 + 1 + 9 = 44 characters. The month comes from
        // the purchase day.
        const std::string key = "35" + cal_.date(day).toString(QStringLiteral("yyMM")).toStdString() +
                                r.digits(14) + "55001" + formatted("%09lld", 10000 + k * 3) + "1" +
                                r.digits(9);
        compra[chave] = QString::fromStdString(key);
        compra[codigo] = s.code;
        compra[icms] = cents(icmsTotal);
        compra[vbcst] = cents(stBase);
        compra[vst] = cents(stTotal);
        compra[vlprod] = prod;
        compra[vlfrete] = cents(freightTotal);
        compra[vlseguro] = 0.0;
        compra[vldesconto] = cents(discountTotal);
        compra[vlipi] = cents(ipiTotal);
        const double others = r.chance(0.1) ? 12.5 : 0.0;
        compra[vloutros] = others;
        // Invoice total is products plus freight, IPI, ST and other costs, less discount. All
        // parts are rounded sums of the line values.
        compra[vlnf] = cents(prod + freightTotal + ipiTotal + stTotal + others - discountTotal);
        if (kind >= 0)
            compra[tipo] = kind;
        compra[status] = state;
        // movimento is the day index plus one, stored as a double.
        compra[movimento] = double(day + 1);
        compra[data] = cal_.day(entry);
        compra[lctofinanceiro] = !r.chance(0.15);
        // Normal purchases are entered in the fiscal books, the express ones are not.
        compra[lctofiscal] = kind == 0 ? (every(k, 13, 6) ? QVariant() : QVariant(true))
                                       : (every(k, 2, 1) ? QVariant() : QVariant(false));
        compra[acessorias] = cents(freightTotal + others);
        compra[margem] = 80.0;
        compra[adicional] = others;
        compra[soma] = prod;
        // The file name embeds the same key as chave, so the two fields stay consistent.
        compra[xml] = QString::fromStdString("NFe" + key + ".xml");
        if (r.chance(0.3))
            compra[id] = QString::number(number);
        compra.insert();
    }
}

// Writes stock movements to estoque, one product each, on sorted days. About 70% are counts whose
// difference becomes entry or exit. The rest are loose entries or exits, and half the exits link
// to a sale coupon.
void DemoShop::stockCounts() {
    Rng r = rng(7);
    const int count = int(scaled(40, 40));
    Writer w(db_, "estoque", {}, count);
    const auto c = [&](const char *f) { return w.col(f); };
    const int numero = c("numero"), data = c("data"), hora = c("hora"), codigo = c("codigo"),
              estoque = c("estoque"), contagem = c("contagem"), entrada = c("entrada"), saida = c("saida"),
              custo = c("custo"), venda = c("venda"), destino = c("destino"), status = c("status"),
              cupom = c("cupom"), atendente = c("atendente"), vendedor = c("vendedor"), coo = c("coo"),
              similar = c("similar");
    std::vector<int> days;
    for (int k = 0; k < count; ++k)
        days.push_back(someDay(r));
    std::sort(days.begin(), days.end());
    for (int k = 0; k < count; ++k) {
        // Any product can be drawn here, deleted ones included, unlike the redraw in purchases.
        const Product &p = products_[r.next() % products_.size()];
        const double before = double(r.range(0, 120));
        w[numero] = k + 1;
        w[data] = cal_.day(days[size_t(k)]);
        // The time falls between 07:00 and 18:00, given in seconds.
        w[hora] = cal_.time(r.range(7 * 3600, 18 * 3600));
        w[codigo] = p.code;
        w[estoque] = before;
        w[custo] = p.cost;
        w[venda] = p.price;
        w[destino] = 1;
        w[atendente] = r.chance(0.8) ? 13 : 1;
        if (!p.similar.isEmpty())
            w[similar] = p.similar;
        if (r.chance(0.7)) {
            // An inventory count and the adjustment it made.
            const double counted = std::max(0.0, before + double(r.range(-5, 3)));
            w[status] = 1;
            w[contagem] = counted;
            w[entrada] = counted > before ? counted - before : 0.0;
            w[saida] = counted < before ? before - counted : 0.0;
        } else {
            // A loose movement: goods in, or out for a sale's delivery.
            const bool in = r.chance(0.5);
            w[status] = in ? 2 : 3;
            // The ternary picks the column index, so one assignment fills either entrada or saida.
            w[in ? entrada : saida] = double(r.range(1, 24));
            // The n_ > 0 test keeps the modulo from dividing by zero; coupons then fall in 1 to
            // n_. r.pick needs sellers to be non-empty.
            if (!in && r.chance(0.5) && n_ > 0) {
                w[cupom] = int(1 + r.next() % uint64_t(n_));
                w[vendedor] = r.pick(sellers);
                w[coo] = r.range(1, 99999);
            }
        }
        w.insert();
    }
}

// Writes client events to eventos. Attended events also get one or two follow-up rows in eventos1,
// sharing numero and client code.
void DemoShop::events() {
    Rng r = rng(8);
    const int count = int(scaled(60, 30));
    Writer w(db_, "eventos", {}, count);
    Writer x(db_, "eventos1", {"numero"}, count);
    const int numero = w.col("numero"), data = w.col("data"), codigo = w.col("codigo"),
              evento = w.col("evento"), codigo_evento = w.col("codigo_evento"), status = w.col("status");
    const int x_numero = x.col("numero"), x_descricao = x.col("descricao"), x_data = x.col("data"),
              x_funcion = x.col("funcion"), x_codigo = x.col("codigo");
    // The draws below use % 4 and % 7 to match these array sizes. Changing an array means changing
    // its modulo.
    static const char *const kinds[] = {"L", "V", "E", "W"};
    static const char *const notes[] = {"CLIENTE CONFIRMOU A ENTREGA",      "ORCAMENTO APROVADO POR TELEFONE",
                                        "NAO ATENDEU, RETORNAR AMANHA",     "VISITA REALIZADA, MEDICAO FEITA",
                                        "ENVIADO BOLETO POR E-MAIL",        "CLIENTE SATISFEITO COM A COMPRA",
                                        "PEDIU NOVO ORCAMENTO COM DESCONTO"};
    const std::vector<int> staffOnCall = {1, 2, 3, 4, 7, 8, 11};
    std::vector<int> days;
    for (int k = 0; k < count; ++k)
        days.push_back(someDay(r));
    std::sort(days.begin(), days.end());
    for (int k = 0; k < count; ++k) {
        const int day = days[size_t(k)];
        const int seconds = r.range(8 * 3600, 18 * 3600);
        const int client = someClient(r);
        w[numero] = k + 1;
        w[data] = cal_.moment(day, seconds);
        w[codigo] = client;
        w[evento] = QString::fromLatin1(kinds[r.next() % 4]);
        w[codigo_evento] = r.range(1, 6);
        // Positions every(k, 6, 2) selects, plus about 10% more, go unattended. Those get status 0
        // or 2 with equal odds; attended ones get 1.
        const bool attended = !every(k, 6, 2) && !r.chance(0.1);
        w[status] = attended ? 1 : (r.chance(0.5) ? 0 : 2);
        w.insert();
        // The event row is already inserted, so unattended events keep it and only lose the
        // follow-ups.
        if (!attended)
            continue; // an event nobody attended
        const int visits = r.chance(0.15) ? 2 : 1;
        for (int v = 0; v < visits; ++v) {
            x[x_numero] = k + 1;
            x[x_descricao] = QString::fromLatin1(notes[r.next() % 7]);
            // Follow-up v falls v days later and v+1 hours after the event. The day is clamped to
            // the calendar and the seconds to 86399. For example, 63000 (17:30) with v 1 gives
            // 70200 (19:30).
            x[x_data] =
                cal_.moment(std::min(day + v, cal_.days() - 1), std::min(seconds + 3600 * (v + 1), 86399));
            x[x_funcion] = r.pick(staffOnCall);
            x[x_codigo] = client;
            x.insert();
        }
    }
}

} // namespace demo
