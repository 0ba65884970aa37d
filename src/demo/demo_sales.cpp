// The sales of the demo shop: receipts, their items, payments, services, checking, cash movements and
// consumer invoices, day by day over the period.
#include "demo_shop.h"

namespace demo {

namespace {

// One product line of a receipt. The QVariant fields are what the item row stores, and q, v and d
// are the numbers the sums use. Where a stored quantity or price is left null, its number is set
// to 0, so the line's total and its invoice line come out as 0.
struct Line {
    const Product *product;
    int code;
    QVariant qtde, valor, desconto; // null possible
    // total is q times v less d percent, rounded to cents. d is a percentage: negative for an
    // increase and 100 for a gift.
    double q = 0, v = 0, d = 0, total = 0;
    bool promo = false;
    // The item number counts across the whole period, not within the receipt; the serial, return,
    // credit and NF-e choices refer to it.
    int64_t item = 0;
};

// One service of a receipt, kept in Receipt::serviceLines. net is q times v less d percent,
// rounded to cents, and executor is drawn from technicians.
struct ServiceLine {
    const Service *s;
    double q, v, d, net; // d: the discount percentage, as the service lines store it
    int executor;
};

// One part of what a receipt is paid with; writePayments splits each part further into
// installments.
struct Payment {
    Form form;
    double amount;
};

// A receipt as its parts are drawn: who, when and where, then its services and values.
struct Receipt {
    int64_t i = 0; // its place in the period, from 0
    int day = 0, seconds = 0;
    int numero = 0;
    // cancelled, courtesy, fiscalCase and serviceOnly are settled in drawWho. serviceOnly is never
    // set together with courtesy or fiscalCase.
    bool cancelled = false, courtesy = false, fiscalCase = false, serviceOnly = false;
    // branchNumber stays 0 until writeReceipt counts the receipt in its branch; the item and
    // movement writers read it afterwards.
    int terminal = 0, branch = 0, branchNumber = 0;
    int client = 0, seller = 0, attendant = 0;
    QString date, time;
    // These are the rounded sums of the item lines and the service lines; servicos stays 0 when
    // the receipt has no services.
    double produtos = 0, servicos = 0;
    int serviceCount = 0;
    std::vector<ServiceLine> serviceLines;
    // Each of these stays 0 when not drawn. total is produtos plus servicos plus encargos plus
    // despesas, less desconto and arred, as drawValues works it out.
    double desconto = 0, encargos = 0, despesas = 0, arred = 0, total = 0;
    bool store = false;
    // Both are decided in writeReceipt and read by writeServices and writeInvoice, so the receipt
    // row must be written first.
    bool withNfce = false, withOrder = false;
};

} // namespace

// The sale tables, written receipt by receipt from one sequence of random draws: the parts below run in
// the order a receipt is made, so that a seed gives the same shop.
class DemoShop::Sales {
public:
    // Terminal names and printers are kept by terminal index, and form names in the order of the
    // list below. formNames[size_t(form)] elsewhere needs each form's value to equal its place in
    // that list.
    explicit Sales(DemoShop &shop) : shop_(shop) {
        for (const Terminal &t : terminals) {
            terminalNames.push_back(QString::fromLatin1(t.name));
            printers.push_back(QString::fromLatin1(t.printer));
        }
        for (Form f : {Form::Cash, Form::Debit, Form::Credit, Form::Pix, Form::Store, Form::Cheque})
            formNames.push_back(QString::fromLatin1(formName(f)));
        // Cash is first in the list, so this is its name.
        cash = formNames[0];
    }

    // Every receipt of the period, each day closed by its other movements. Gives the number of consumer
    // invoices issued.
    int run() {
        // Receipts come in index order, with their days from dayOf. A day's other movements are
        // written when the first receipt of a new day turns up, and once more after the loop for
        // the last day. Every step below takes from the same dice, so reordering steps or adding a
        // draw changes every later value for the same seed. writeReceipt also sets withNfce,
        // withOrder and branchNumber, which the later writes read.
        for (int64_t i = 0; i < shop_.n_; ++i) {
            Receipt sale;
            sale.i = i;
            sale.day = shop_.dayOf(i);
            if (sale.day != currentDay) {
                if (currentDay >= 0)
                    closeDay(currentDay);
                currentDay = sale.day;
            }
            drawWho(sale);
            drawItems(sale);
            drawServices(sale);
            drawValues(sale);
            writeReceipt(sale);
            writeItems(sale);
            writeServices(sale);
            writeChecking(sale);
            writePayments(sale);
            writeInvoice(sale);
        }
        if (currentDay >= 0)
            closeDay(currentDay);
        // nfceNumber was raised once per invoice in writeReceipt, so it is the count of invoices
        // issued.
        return nfceNumber;
    }

private:
    DemoShop &shop_;
    // Members are built in declaration order, so shop_ must stay above everything here that reads
    // it, and itemsExpected must stay above the writers that use it.
    Rng dice = shop_.rng(4);
    // A receipt with products has 1 to 9 items, 5 on average, hence five per receipt plus 10. The
    // item-based writers take fractions of this figure.
    const int64_t itemsExpected = shop_.n_ * 5 + 10;
    Writer cupom{shop_.db_,
                 "cupom",
                 {"codigo", "produtos", "servicos", "desconto", "encargos", "despesas", "total",
                  "arredondamento", "estornado"},
                 shop_.n_};
    Writer cupom1{shop_.db_,
                  "cupom1",
                  {"numero", "qtde", "valor", "desconto", "codigocli", "codigo_cliente"},
                  itemsExpected};
    Writer cupom2{shop_.db_, "cupom2", {"numero", "valor"}, shop_.n_ * 6 / 5};
    Writer cupom3{shop_.db_, "cupom3", {"numero"}, shop_.n_ / 10 + 10};
    Writer cupom8{shop_.db_, "cupom8", {"numero"}, shop_.n_ * 7 / 10};
    Writer cupom13{shop_.db_, "cupom13", {"numero", "item"}, itemsExpected / 50};
    Writer cupom14{shop_.db_, "cupom14", {"numero", "item", "qtde_devolvida"}, itemsExpected / 60};
    Writer cupom15{shop_.db_, "cupom15", {"numero", "item", "codigo_vendedor"}, itemsExpected / 30};
    Writer os{shop_.db_, "os", {"numero_cupom"}, shop_.n_ / 12 + 5};
    Writer pdv1{shop_.db_, "pdv1", {"entrada", "saida", "cupom"}, shop_.n_ * 2};
    Writer nfce{shop_.db_, "nfce", {"nfce_cancelada", "NFCe_Transmitida"}, shop_.n_ / 2 + 5};
    Writer nfce1{shop_.db_, "nfce1", {"numero"}, itemsExpected / 2};

    // Column positions are looked up once, after the writers exist, and every row below is filled
    // through them.
    const int c_numero = cupom.col("numero"), c_data = cupom.col("data"), c_hora = cupom.col("hora"),
              c_codigo = cupom.col("codigo"), c_produtos = cupom.col("produtos"),
              c_servicos = cupom.col("servicos"), c_desconto = cupom.col("desconto"),
              c_encargos = cupom.col("encargos"), c_despesas = cupom.col("despesas"),
              c_total = cupom.col("total"), c_vendedor = cupom.col("vendedor"),
              c_atendente = cupom.col("atendente"), c_movimento = cupom.col("movimento"),
              c_terminal = cupom.col("terminal"), c_id = cupom.col("id"),
              c_estornado = cupom.col("estornado"), c_nrf = cupom.col("numero_receita_filial"),
              c_filial = cupom.col("filial_geradora_da_receita"), c_arred = cupom.col("arredondamento"),
              c_nfce = cupom.col("nfce_numero"), c_os = cupom.col("osnumero"),
              c_turno = cupom.col("Turno_Numero"), c_marca = cupom.col("marca");

    const int i_numero = cupom1.col("numero"), i_codigo = cupom1.col("codigo"), i_ref = cupom1.col("ref"),
              i_descricao = cupom1.col("descricao"), i_un = cupom1.col("un"), i_classe = cupom1.col("classe"),
              i_linha = cupom1.col("linha"), i_qtde = cupom1.col("qtde"), i_custo = cupom1.col("custo"),
              i_valor = cupom1.col("valor"), i_desconto = cupom1.col("desconto"), i_ipi = cupom1.col("ipi"),
              i_serie = cupom1.col("serie"), i_estoque = cupom1.col("estoque"),
              i_estoqueatual = cupom1.col("estoqueatual"), i_promocao = cupom1.col("promocao"),
              i_venda = cupom1.col("venda"), i_balanca = cupom1.col("balanca"), i_marca = cupom1.col("marca"),
              i_devolucao = cupom1.col("devolucao"), i_destino = cupom1.col("destino"),
              i_nrvenda = cupom1.col("nrvenda"), i_tipo = cupom1.col("tipo"),
              i_codigocli = cupom1.col("codigocli"), i_atendente = cupom1.col("codigo_atendente"),
              i_vendedor = cupom1.col("codigo_vendedor"), i_devolvida = cupom1.col("qtde_devolvida"),
              i_item = cupom1.col("item"), i_grupo = cupom1.col("codigo_grupo"),
              i_cliente = cupom1.col("codigo_cliente"), i_data = cupom1.col("data_venda"),
              i_hora = cupom1.col("hora_venda"), i_nfe = cupom1.col("NFe_emitido"),
              i_nfenro = cupom1.col("NFe_nro"), i_estornado = cupom1.col("estornado"),
              i_vprod = cupom1.col("valor_produtos_cupom"), i_varred = cupom1.col("valor_arredondamento"),
              i_vdesc = cupom1.col("valor_descontos"), i_filial = cupom1.col("filial_geradora_da_receita"),
              i_nrf = cupom1.col("numero_receita_filial"), i_similar = cupom1.col("similar");

    const int p_numero = cupom2.col("numero"), p_dup = cupom2.col("dup"), p_venc = cupom2.col("venc"),
              p_valor = cupom2.col("valor"), p_forma = cupom2.col("forma"), p_pgto = cupom2.col("pgto"),
              p_evento = cupom2.col("evento"), p_adicional = cupom2.col("imprimiradicional"),
              p_carne = cupom2.col("imprimircarne"), p_vale = cupom2.col("pgto_com_vale"),
              p_nvale = cupom2.col("numero_do_vale"), p_liquido = cupom2.col("vl_pgto_liquido"),
              p_integra = cupom2.col("tpIntegra"), p_cnpj = cupom2.col("CNPJ"), p_band = cupom2.col("tBand"),
              p_aut = cupom2.col("cAut");

    const int s_numero = cupom3.col("numero"), s_codigo = cupom3.col("codigo"),
              s_descricao = cupom3.col("descricao"), s_valor = cupom3.col("valor"),
              s_desconto = cupom3.col("desconto"), s_liquido = cupom3.col("vlliquido"),
              s_issqn = cupom3.col("issqn"), s_funcion = cupom3.col("funcion"), s_un = cupom3.col("un"),
              s_qtde = cupom3.col("qtde"), s_tempo = cupom3.col("tempo");

    const int k_numero = cupom8.col("numero"), k_aprovada = cupom8.col("Conferencia_Aprovada"),
              k_conferente = cupom8.col("Conferente"), k_data = cupom8.col("data_conferencia"),
              k_hora = cupom8.col("hora_conferencia"), k_dpre = cupom8.col("data_prevenda"),
              k_hpre = cupom8.col("hora_prevenda");

    const int x13_numero = cupom13.col("numero"), x13_item = cupom13.col("item"),
              x13_serie = cupom13.col("serie"), x13_desc = cupom13.col("descricao_alternativa");
    const int x14_numero = cupom14.col("numero"), x14_item = cupom14.col("item"),
              x14_qtde = cupom14.col("qtde_devolvida");
    const int x15_numero = cupom15.col("numero"), x15_item = cupom15.col("item"),
              x15_vendedor = cupom15.col("codigo_vendedor");
    const int o_numero = os.col("numero"), o_cupom = os.col("numero_cupom");

    const int m_numero = pdv1.col("numero"), m_serie = pdv1.col("serie"), m_coo = pdv1.col("coo"),
              m_terminal = pdv1.col("terminal"), m_data = pdv1.col("data"), m_hora = pdv1.col("hora"),
              m_entrada = pdv1.col("entrada"), m_saida = pdv1.col("saida"), m_status = pdv1.col("status"),
              m_forma = pdv1.col("forma"), m_cupom = pdv1.col("cupom"), m_evento = pdv1.col("evento"),
              m_movimento = pdv1.col("movimento"), m_operador = pdv1.col("operador");

    const int n_numero = nfce.col("numero"), n_nfce = nfce.col("nfce_numero"),
              n_data = nfce.col("nfce_data_emissao"), n_hora = nfce.col("nfce_hora_emissao"),
              n_dest = nfce.col("destinatario_codigo"), n_nome = nfce.col("destinatario_nome"),
              n_prod = nfce.col("total_vl_prod"), n_desc = nfce.col("total_vl_desconto"),
              n_arred = nfce.col("total_vl_arradondamento"), n_descs = nfce.col("total_vl_descontos"),
              n_bicms = nfce.col("total_base_icms"), n_vicms = nfce.col("total_vl_icms"),
              n_bst = nfce.col("total_base_st"), n_vst = nfce.col("total_vl_st"),
              n_seguro = nfce.col("total_vl_seguro"), n_desp = nfce.col("total_vl_despesas"),
              n_bpis = nfce.col("total_base_pis"), n_vpis = nfce.col("total_vl_pis"),
              n_bcofins = nfce.col("total_base_cofins"), n_vcofins = nfce.col("total_vl_cofins"),
              n_cancelada = nfce.col("nfce_cancelada"), n_transmitida = nfce.col("NFCe_Transmitida"),
              n_contingencia = nfce.col("NFCE_Emitida_em_Contingencia"),
              n_venda = nfce.col("NFCE_Numero_da_Venda"), n_inutil = nfce.col("NFCE_Numero_Inutilizado"),
              n_protocolo = nfce.col("NFCE_protocolo");

    const int f_numero = nfce1.col("numero"), f_cfop = nfce1.col("cfop"), f_codigo = nfce1.col("codigo"),
              f_ref = nfce1.col("ref"), f_descricao = nfce1.col("descricao"), f_un = nfce1.col("un"),
              f_barra = nfce1.col("barra"), f_cst = nfce1.col("cst_csosn"), f_cf = nfce1.col("cf"),
              f_ncm = nfce1.col("ncm"), f_cstpis = nfce1.col("cst_pis"),
              f_cstcofins = nfce1.col("cst_cofins"), f_qtde = nfce1.col("qtde"),
              f_bruto = nfce1.col("valor_bruto_unitario"), f_dperc = nfce1.col("desconto_percentual"),
              f_dvalor = nfce1.col("desconto_valor"), f_liquido = nfce1.col("valor_liquido_unitario"),
              f_aicms = nfce1.col("aliquota_icms"), f_apis = nfce1.col("aliquota_pis"),
              f_acofins = nfce1.col("aliquota_cofins");

    // These are the tax codes written on invoice items. CFOP and CSOSN 102 go on ordinary goods,
    // 405 and 500 on products marked substitution, and 49 on both PIS and COFINS.
    const QString cfop102 = QStringLiteral("102"), cfop405 = QStringLiteral("405"),
                  csosn102 = QStringLiteral("102"), csosn500 = QStringLiteral("500"),
                  cst49 = QStringLiteral("49");
    std::vector<QString> terminalNames, printers;
    std::vector<QString> formNames;
    QString cash;
    // The CNPJ written on every card payment.
    const QString acquirer = QStringLiteral("01.027.058/0001-91");

    // Counters over the whole period. item and movement number the item rows and the cash movement
    // rows, and serviceOrder numbers the service orders. returns and credits count rows so that
    // every tenth one can leave its value out.
    int64_t item = 0, movement = 0, serviceOrder = 0, returns = 0, credits = 0;
    int nfceNumber = 0;
    // Receipts per branch, indexed by a terminal's branch, which must therefore lie from 0 to 3.
    int branchCount[4] = {0, 0, 0, 0};
    std::vector<Line> lines;
    std::vector<Payment> payments;
    // A terminal's flag is set when it takes a sale and cleared by closeDay once that terminal's
    // day is written. Only terminals that sold get opening, extra and closing movements.
    std::vector<bool> terminalUsed = std::vector<bool>(terminals.size());
    int currentDay = -1;
    // Installments due after this day are written as not yet paid.
    const int lastDay = shop_.cal_.days() - 1;
    // An invoice number is this base plus the running count, so the first invoice is base + 1.
    const int nfceNumberBase = shop_.nfceFirst_;

    // Starts a cash movement row with the next movement number, the terminal's printer and name,
    // the date and time, and the day counted from 1 in movimento.
    void movementRow(int terminal, int day, int seconds) {
        pdv1[m_numero] = qlonglong(++movement);
        pdv1[m_serie] = printers[size_t(terminal)];
        pdv1[m_terminal] = terminalNames[size_t(terminal)];
        pdv1[m_data] = shop_.cal_.day(day);
        pdv1[m_hora] = shop_.cal_.time(seconds);
        pdv1[m_movimento] = double(day + 1);
        pdv1[m_evento] = 0;
    }
    // An absent value is stored as null half the time and as 0.0 the other half, so both forms
    // occur.
    static QVariant emptyOrZero(Rng &rr) { return rr.chance(0.5) ? QVariant() : QVariant(0.0); }

    // The movements of a day that are not sales: opening float, withdrawals, receipts of accounts, and
    // now and then a status the cash report does not know.
    void closeDay(int day) {
        // Terminals are visited in index order, so a day's draws do not depend on the order in
        // which sales used them.
        for (size_t t = 0; t < terminals.size(); ++t) {
            if (!terminalUsed[t])
                continue;
            terminalUsed[t] = false;
            // One operator per terminal per day, written on all of that terminal's rows.
            const int op = dice.pick(attendants);
            // 7 * 3600 + 55 * 60 is 28500 seconds, which is 07:55, before the first receipt at
            // 08:00.
            movementRow(int(t), day, 7 * 3600 + 55 * 60);
            pdv1[m_entrada] = dice.chance(0.5) ? 100.0 : 200.0;
            pdv1[m_saida] = emptyOrZero(dice);
            pdv1[m_status] = 5; // SUPRIMENTO
            pdv1[m_forma] = cash;
            pdv1[m_operador] = op;
            pdv1.insert();
            struct Extra {
                double chance;
                QVariant status;
                bool in;
            };
            // Each extra has its own chance and status. in says whether the amount goes to entrada
            // or saida, and the last entry writes a null status.
            const Extra extras[] = {{0.30, 2, true}, {0.05, 3, true},  {0.03, 4, true},
                                    {0.03, 7, true}, {0.04, 9, true},  {0.015, 8, false},
                                    {0.01, 0, true}, {0.01, 99, true}, {0.01, QVariant(), true}};
            for (const Extra &e : extras) {
                // The chance is drawn first for every entry, so the number of draws does not
                // depend on the day. Status 99 is also written on each day that every(day, 97, 40)
                // picks.
                if (!dice.chance(e.chance) && !(e.status.toInt() == 99 && every(day, 97, 40)))
                    continue;
                // Extra movements fall between 09:00 and 19:00, in amounts from 20.00 to 600.00.
                movementRow(int(t), day, dice.range(9 * 3600, 19 * 3600));
                const double amount = cents(dice.range(20.0, 600.0));
                pdv1[e.in ? m_entrada : m_saida] = amount;
                pdv1[e.in ? m_saida : m_entrada] = emptyOrZero(dice);
                pdv1[m_status] = e.status;
                // 70% of extra rows are cash; otherwise the name at place 1 to 3 of the form list
                // is used, which is Debit, Credit or Pix.
                pdv1[m_forma] = dice.chance(0.7) ? cash : formNames[size_t(dice.range(1, 3))];
                // cupom is written as 0 on a fifth of the extra rows and is not set on the rest.
                if (dice.chance(0.2))
                    pdv1[m_cupom] = 0;
                pdv1[m_operador] = op;
                pdv1.insert();
            }
            // 20 * 3600 + 30 * 60 is 73800 seconds, which is 20:30, after the last receipt slot
            // ends at 20:00.
            movementRow(int(t), day, 20 * 3600 + 30 * 60);
            pdv1[m_entrada] = emptyOrZero(dice);
            pdv1[m_saida] = cents(dice.range(300.0, 3000.0));
            pdv1[m_status] = 21; // SANGRIA
            pdv1[m_forma] = cash;
            pdv1[m_operador] = op;
            pdv1.insert();
        }
    }

    // Receipts of a day spread over opening hours, in number order.
    void drawWho(Receipt &sale) {
        const int64_t firstOfDay = shop_.firstOf(sale.day);
        // The max keeps the divisor at least 1; the max below keeps the step at least one second
        // when a day has more than 43200 receipts.
        const int64_t ofDay = std::max<int64_t>(1, shop_.firstOf(sale.day + 1) - firstOfDay);
        const int step = int(std::max<int64_t>(1, 12 * 3600 / ofDay));
        // The day's receipts get equal slots over the twelve hours from 08:00, each at a random
        // second inside its own slot, so times rise with the receipt number. For example, 120
        // receipts give a step of 360 seconds. The receipt 10 places after the first then falls
        // between 09:00:00 and 09:05:59.
        sale.seconds = 8 * 3600 + int(sale.i - firstOfDay) * step + dice.range(0, step - 1);

        // Receipt numbers are the index counted from 1, so they are unique and in time order.
        sale.numero = int(sale.i + 1);
        sale.cancelled = dice.chance(0.012) || every(sale.i, 60, 7);
        sale.courtesy = every(sale.i, 250, 137);
        sale.fiscalCase = every(sale.i, 90, 45); // an invoice left untransmitted
        // A service-only receipt has no items. Since courtesies and fiscal cases are never
        // service-only, they always get product lines.
        sale.serviceOnly =
            !sale.courtesy && !sale.fiscalCase && (dice.chance(0.025) || every(sale.i, 40, 11));
        const int branchPick = dice.range(1, 100);
        // 75% of receipts go to terminals 0 to 2, 15% to terminal 3 and 10% to terminal 4; the
        // terminal fixes the branch.
        sale.terminal = branchPick <= 75 ? dice.range(0, 2) : (branchPick <= 90 ? 3 : 4);
        sale.branch = terminals[size_t(sale.terminal)].branch;
        terminalUsed[size_t(sale.terminal)] = true;
        // 45% of receipts go to client 1. Invoices name no recipient for that client, and its
        // items are never marked as invoiced on an NF-e.
        sale.client = dice.chance(0.45) ? 1 : shop_.someClient(dice);
        // A former seller sold only in the first year.
        sale.seller = dice.pick(sellers);
        // Seller 14 is drawn at 10%, and only in the first half of the calendar's days. On later
        // days that 10% draw is not taken at all.
        if (sale.day < shop_.cal_.days() / 2 && dice.chance(0.1))
            sale.seller = 14;
        else if (dice.chance(0.02))
            sale.seller = 1;
        sale.attendant = dice.pick(attendants);
        sale.date = shop_.cal_.day(sale.day);
        sale.time = shop_.cal_.time(sale.seconds);
    }

    void drawItems(Receipt &sale) {
        // Fills lines for this receipt. A service-only receipt gets none and keeps produtos at 0.
        lines.clear();
        if (!sale.serviceOnly) {
            const int count = dice.range(1, 9);
            for (int k = 0; k < count; ++k) {
                Line l;
                // Item numbers run across receipts, so the every() choices below fall on fixed
                // items of the period, whatever the receipt.
                l.item = ++item;
                // Now and then an item whose product is no longer in the register.
                if (every(l.item, 1001, 500)) {
                    l.product = nullptr;
                    // These codes run past the register's size, size + 1 to size + 7 in turn by
                    // item number, with a fixed price of 19.90.
                    l.code = int(shop_.products_.size()) + 1 + int(l.item % 7);
                    l.v = 19.90;
                } else if (!shop_.byWeight_.empty() && every(l.item, 50, 25)) {
                    // Goods sold by weight turn up now and then, however unpopular.
                    l.product =
                        &shop_.products_[shop_.byWeight_[size_t(l.item / 50) % shop_.byWeight_.size()]];
                    l.code = l.product->code;
                    l.v = l.product->price;
                } else {
                    l.product = &shop_.popularProduct(dice);
                    l.code = l.product->code;
                    l.v = l.product->price;
                }
                const bool weight = l.product && l.product->byWeight;
                const bool meter = l.product && l.product->unit == QLatin1String("MT");
                // Quantities by kind of line: by weight, 0.1 to 3.0 rounded to three decimals; by
                // meter, 1.0 to 25.0 in halves. Items under 15.00 take 6 to 24 units one time in
                // five. Otherwise a line is 1 unit at 70%, else 2 to 6.
                if (weight)
                    l.q = std::round(dice.range(0.1, 3.0) * 1000.0) / 1000.0;
                else if (meter)
                    l.q = double(dice.range(2, 50)) / 2.0;
                else if (l.v < 15 && dice.chance(0.2))
                    l.q = double(dice.range(6, 24));
                else
                    l.q = dice.chance(0.7) ? 1.0 : double(dice.range(2, 6));
                // A promotion takes 10% off the price, rounded to cents, before any discount.
                l.promo = dice.chance(0.05);
                if (l.promo)
                    l.v = cents(l.v * 0.9);
                // Out of 1 to 1000: 1 to 3 give a 5% increase, 4 to 60 a 5% discount, 61 to 100
                // 10%, 101 to 120 15%, and the rest none. A courtesy overrides all of these with
                // 100.
                const int dk = dice.range(1, 1000);
                if (sale.courtesy)
                    l.d = 100; // a gift: the whole line discounted
                else if (dk <= 3)
                    l.d = -5; // an increase on the item
                else if (dk <= 120)
                    l.d = dk <= 60 ? 5 : (dk <= 100 ? 10 : 15);
                l.qtde = l.q;
                l.valor = l.v;
                // A line without a discount stores null 40% of the time, else 0.0.
                l.desconto = l.d != 0 ? QVariant(l.d) : (dice.chance(0.4) ? QVariant() : QVariant(0.0));
                // Fixed items store a null quantity or a null price. The number behind it becomes
                // 0, so the line is worth nothing.
                if (every(l.item, 701, 350)) {
                    l.qtde = QVariant();
                    l.q = 0;
                }
                if (every(l.item, 811, 555)) {
                    l.valor = QVariant();
                    l.v = 0;
                }
                // For example, 2 units at 10.00 with a 10% discount give 18.00; a -5 increase
                // would give 21.00.
                l.total = cents(l.q * l.v * (1.0 - l.d / 100.0));
                sale.produtos += l.total;
                lines.push_back(l);
            }
        }
        // The sum of the rounded line totals is rounded again to remove float drift.
        sale.produtos = cents(sale.produtos);
    }

    void drawServices(Receipt &sale) {
        // The 7% draw is taken only for receipts that are neither service-only nor courtesies.
        // Service-only receipts always get one or two services.
        const bool withServices = sale.serviceOnly || (!sale.courtesy && dice.chance(0.07));
        sale.serviceCount = withServices ? dice.range(1, 2) : 0;
        for (int k = 0; k < sale.serviceCount; ++k) {
            const Service &s = dice.pick(services());
            ServiceLine sl{&s, double(dice.range(1, 3)), s.price, 0, 0, dice.pick(technicians)};
            if (dice.chance(0.15))
                sl.d = 10;
            // For example, 2 units at 50.00 with 10% off give 90.00.
            sl.net = cents(sl.q * sl.v * (100 - sl.d) / 100);
            sale.servicos += sl.net;
            sale.serviceLines.push_back(sl);
        }
        sale.servicos = cents(sale.servicos);
    }

    void drawValues(Receipt &sale) {
        const double sub = sale.produtos + sale.servicos;
        // 12% of receipts over 20.00 get a discount. Half the time it is 2% to 10% of the
        // subtotal; otherwise it is 10.00 above 60.00, or 5.00 below.
        if (!sale.courtesy && dice.chance(0.12) && sub > 20)
            sale.desconto =
                dice.chance(0.5) ? cents(sub * double(dice.range(2, 10)) / 100.0) : (sub > 60 ? 10.0 : 5.0);
        // store is drawn for every receipt, courtesies included, and is passed to pickForm. The 3%
        // charge is left off courtesies.
        sale.store = dice.chance(0.05);
        if (sale.store && !sale.courtesy)
            sale.encargos = cents(sub * 0.03);
        if (dice.chance(0.02) && !sale.courtesy)
            sale.despesas = dice.chance(0.5) ? 15.0 : 25.0;
        const double before = cents(sub + sale.encargos + sale.despesas - sale.desconto);
        // On a quarter of receipts, the cents past the last multiple of 5 are taken off. For
        // example, 37.43 gives 3743 % 5 = 3, so arred is 0.03 and the total 37.40.
        if (dice.chance(0.25) && before > 0)
            sale.arred = double(std::llround(before * 100) % 5) / 100.0;
        sale.total = cents(before - sale.arred);
    }

    // The receipt's row, with the numbers of its consumer invoice and service order.
    void writeReceipt(Receipt &sale) {
        // A few receipts store a total of 0 or null. sale.total itself is unchanged and still
        // drives the payments.
        const bool zeroTotal = every(sale.i, 150, 23);
        const bool nullTotal = every(sale.i, 150, 97);
        cupom[c_numero] = sale.numero;
        cupom[c_data] = sale.date;
        cupom[c_hora] = sale.time;
        cupom[c_codigo] = sale.client;
        // Service-only receipts store their empty products as null or 0.0; the others store the
        // sum, even when it is 0.
        cupom[c_produtos] = sale.serviceOnly ? emptyOrZero(dice) : QVariant(sale.produtos);
        cupom[c_servicos] =
            sale.serviceCount ? QVariant(sale.servicos) : (dice.chance(0.4) ? QVariant() : QVariant(0.0));
        cupom[c_desconto] =
            sale.desconto ? QVariant(sale.desconto) : (dice.chance(0.3) ? QVariant() : QVariant(0.0));
        cupom[c_encargos] = sale.encargos ? QVariant(sale.encargos) : emptyOrZero(dice);
        cupom[c_despesas] = sale.despesas ? QVariant(sale.despesas) : emptyOrZero(dice);
        cupom[c_arred] = sale.arred ? QVariant(sale.arred) : (dice.chance(0.4) ? QVariant() : QVariant(0.0));
        cupom[c_total] = nullTotal ? QVariant() : QVariant(zeroTotal ? 0.0 : sale.total);
        cupom[c_vendedor] = sale.seller;
        cupom[c_atendente] = sale.attendant;
        cupom[c_movimento] = double(sale.day + 1);
        cupom[c_terminal] = terminalNames[size_t(sale.terminal)];
        cupom[c_id] = double(sale.numero);
        cupom[c_estornado] =
            sale.cancelled ? QVariant(true) : (dice.chance(0.08) ? QVariant() : QVariant(false));
        // Counts the receipt in its branch. The number goes on the receipt and its items, and six
        // digits wide on its movements.
        sale.branchNumber = ++branchCount[sale.branch];
        cupom[c_nrf] = sale.branchNumber;
        cupom[c_filial] = sale.branch;
        // Shift 1 runs before 14:00, shift 2 from then on.
        cupom[c_turno] = sale.seconds < 14 * 3600 ? 1 : 2;
        cupom[c_marca] = dice.chance(0.03);

        // Consumer invoice: for most product sales, always for the cancelled ones (cancelled with them).
        sale.withNfce = !sale.serviceOnly && (sale.cancelled || sale.fiscalCase || dice.chance(0.5));
        // The number is the base plus the count just raised. writeInvoice uses the same count, as
        // nothing in between raises it.
        if (sale.withNfce)
            cupom[c_nfce] = nfceNumberBase + ++nfceNumber;
        // Service order: most service sales have one.
        sale.withOrder = sale.serviceCount > 0 && !every(sale.i, 4, 3) && !dice.chance(0.1);
        if (sale.withOrder)
            cupom[c_os] = int(++serviceOrder);
        cupom.insert();
    }

    // Items, with their serial numbers, returns and credits to another seller.
    void writeItems(const Receipt &sale) {
        // One cupom1 row per line, inserted after that line's serial, return and credit rows.
        for (const Line &l : lines) {
            cupom1[i_numero] = sale.numero;
            cupom1[i_codigo] = l.code;
            // A line with a registered product copies the product's fields; a line without one
            // stores only the generic description and unit.
            if (l.product) {
                const Product &p = *l.product;
                cupom1[i_ref] = p.ref;
                cupom1[i_descricao] = p.description;
                cupom1[i_un] = p.unit;
                cupom1[i_classe] = p.brand;
                cupom1[i_linha] = p.line;
                cupom1[i_custo] = p.cost;
                cupom1[i_estoque] = p.stock;
                cupom1[i_estoqueatual] = p.stock;
                cupom1[i_venda] = p.price;
                cupom1[i_balanca] = p.byWeight;
                cupom1[i_grupo] = p.group;
                if (!p.similar.isEmpty())
                    cupom1[i_similar] = p.similar;
            } else {
                cupom1[i_descricao] = QStringLiteral("PRODUTO DIVERSO");
                cupom1[i_un] = QStringLiteral("UN");
            }
            cupom1[i_qtde] = l.qtde;
            cupom1[i_valor] = l.valor;
            cupom1[i_desconto] = l.desconto;
            cupom1[i_ipi] = 0.0;
            cupom1[i_promocao] = l.promo;
            cupom1[i_marca] = false;
            cupom1[i_destino] = 1;
            cupom1[i_nrvenda] = sale.numero;
            cupom1[i_tipo] = 0;
            cupom1[i_codigocli] = sale.client;
            cupom1[i_atendente] = sale.attendant;
            cupom1[i_vendedor] =
                sale.seller; // the seller of the sale; cupom15 says when an item is someone else's
            cupom1[i_item] = qlonglong(l.item);
            cupom1[i_cliente] = sale.client;
            cupom1[i_data] = sale.date;
            cupom1[i_hora] = sale.time;
            // Items invoiced afterwards on an NF-e at the client's request.
            const bool invoiced = !sale.cancelled && sale.client != 1 && every(l.item, 97, 13);
            cupom1[i_nfe] = invoiced;
            if (invoiced)
                cupom1[i_nfenro] = 2300 + int(l.item % 50);
            cupom1[i_estornado] = sale.cancelled;
            cupom1[i_vprod] = sale.produtos;
            cupom1[i_varred] = sale.arred;
            cupom1[i_vdesc] = sale.desconto;
            cupom1[i_filial] = sale.branch;
            cupom1[i_nrf] = sale.branchNumber;

            // Serials go only on registered products: SN plus ten drawn digits. Each is also
            // written to cupom13, half the time with a suffix added to the product description.
            const bool serial = l.product && (dice.chance(0.015) || every(l.item, 60, 5));
            if (serial) {
                const QString sn = QString::fromStdString("SN" + dice.digits(10));
                cupom1[i_serie] = sn;
                cupom13[x13_numero] = sale.numero;
                cupom13[x13_item] = qlonglong(l.item);
                cupom13[x13_serie] = sn;
                if (dice.chance(0.5))
                    cupom13[x13_desc] = l.product->description + QStringLiteral(" (MOSTRUARIO)");
                cupom13.insert();
            }
            // Returns happen only on sales that are not cancelled, and only on lines with a
            // quantity.
            const bool returned = !sale.cancelled && l.q > 0 && (dice.chance(0.012) || every(l.item, 70, 33));
            if (returned) {
                // The return is the whole quantity, or, 60% of the time when the quantity is over
                // 1, a part. A quantity of at least 2 gives half rounded down, so 5 gives 2.
                // Between 1 and 2 gives half to three decimals, so 1.5 gives 0.75.
                double back = l.q;
                if (l.q > 1 && dice.chance(0.6))
                    back = l.q >= 2 ? std::floor(l.q / 2) : std::round(l.q * 500.0) / 1000.0;
                cupom1[i_devolucao] = true;
                if (dice.chance(0.7))
                    cupom1[i_devolvida] = back; // the reports read the quantity from cupom14
                cupom14[x14_numero] = sale.numero;
                cupom14[x14_item] = qlonglong(l.item);
                // Every tenth return, counted from the third, leaves its quantity out of cupom14.
                if (++returns % 10 != 3)
                    cupom14[x14_qtde] = back;
                cupom14.insert();
            } else {
                cupom1[i_devolucao] = false;
            }
            if (dice.chance(0.025) || every(l.item, 40, 17)) {
                // Another seller gets the item's credit. The loop ends only if sellers holds some
                // code other than the sale's seller.
                int other = dice.pick(sellers);
                while (other == sale.seller)
                    other = dice.pick(sellers);
                cupom15[x15_numero] = sale.numero;
                cupom15[x15_item] = qlonglong(l.item);
                // Every tenth credit, counted from the fourth, leaves the seller out.
                if (++credits % 10 != 4)
                    cupom15[x15_vendedor] = other;
                cupom15.insert();
            }
            cupom1.insert();
        }
    }

    // Services and their order.
    void writeServices(const Receipt &sale) {
        // One cupom3 row per service line, with ISSQN at 5% of the net value and a time from 0.5
        // to 3.0 in halves.
        for (const ServiceLine &sl : sale.serviceLines) {
            cupom3[s_numero] = sale.numero;
            cupom3[s_codigo] = sl.s->code;
            cupom3[s_descricao] = QString::fromLatin1(sl.s->description);
            cupom3[s_valor] = sl.v;
            cupom3[s_desconto] = sl.d;
            cupom3[s_liquido] = sl.net;
            cupom3[s_issqn] = cents(sl.net * 0.05);
            cupom3[s_funcion] = sl.executor;
            cupom3[s_un] = QString::fromLatin1(sl.s->unit);
            cupom3[s_qtde] = sl.q;
            cupom3[s_tempo] = double(dice.range(1, 6)) / 2.0;
            cupom3.insert();
        }
        if (sale.withOrder) {
            // serviceOrder still holds the number writeReceipt gave this receipt.
            os[o_numero] = int(serviceOrder);
            os[o_cupom] = sale.numero;
            os.insert();
        }
        // An order opened and not yet billed.
        if (every(sale.i, 90, 44)) {
            // This number comes from the same counter, so the receipts' orders skip it, and its
            // row has no receipt.
            os[o_numero] = int(++serviceOrder);
            os.insert();
        }
    }

    // Checking of the pre-sale.
    void writeChecking(const Receipt &sale) {
        // About 70% of receipts are checked, but never those every(sale.i, 10, 9) picks. The 70%
        // draw is taken first either way.
        if (dice.chance(0.7) && !every(sale.i, 10, 9)) {
            cupom8[k_numero] = sale.numero;
            const int ck = dice.range(1, 100);
            // 85% are approved, 10% rejected and 5% left null.
            cupom8[k_aprovada] = ck <= 85 ? QVariant(true) : (ck <= 95 ? QVariant(false) : QVariant());
            if (!every(sale.i, 33, 8))
                cupom8[k_conferente] = dice.pick(checkers);
            cupom8[k_data] = sale.date;
            // Checking falls 1 to 10 minutes after the receipt's time and the pre-sale 5 to 30
            // minutes before. Since receipts run from 08:00 to 20:00, both stay within the day.
            cupom8[k_hora] = shop_.cal_.time(sale.seconds + dice.range(60, 600));
            cupom8[k_dpre] = sale.date;
            cupom8[k_hpre] = shop_.cal_.time(sale.seconds - dice.range(300, 1800));
            cupom8.insert();
        }
    }

    // Payments: what the customer pays is the receipt's formula, whatever total was stored.
    void writePayments(const Receipt &sale) {
        payments.clear();
        // A positive total is paid in one part, or, 5% of the time when over 20.00, in two. The
        // first part is 30% to 70% of the total, and the rest goes in a second form drawn without
        // the store flag.
        if (sale.total > 0) {
            Form f = pickForm(dice, sale.store);
            if (dice.chance(0.05) && sale.total > 20) {
                const double first = cents(sale.total * dice.range(0.3, 0.7));
                payments.push_back({f, first});
                Form g = pickForm(dice, false);
                payments.push_back({g, cents(sale.total - first)});
            } else {
                payments.push_back({f, sale.total});
            }
        }
        // A zero or negative total writes this single line with no value, and no cash movement
        // follows.
        if (payments.empty()) {
            // Nothing to pay (a gift): one payment line without value.
            cupom2[p_numero] = sale.numero;
            cupom2[p_dup] = QString::number(sale.numero);
            cupom2[p_venc] = sale.date;
            cupom2[p_forma] = cash;
            cupom2[p_pgto] = true;
            cupom2.insert();
        }
        // The cashier is the receipt's attendant 60% of the time, otherwise any attendant, on all
        // of this receipt's movements.
        const int op = dice.chance(0.6) ? sale.attendant : dice.pick(attendants);
        for (const Payment &pay : payments) {
            // Store payments come in 1 to 4 installments, and credit over 100.00 in 2 to 6 at 30%;
            // everything else is one part.
            int parts = 1;
            if (pay.form == Form::Store)
                parts = dice.range(1, 4);
            else if (pay.form == Form::Credit && dice.chance(0.3) && pay.amount > 100)
                parts = dice.range(2, 6);
            // Each part is floored to cents and the first part takes what is left, so the parts
            // add up to the amount. For example, 100.00 in 3 gives 33.34, 33.33 and 33.33.
            const double each = std::floor(pay.amount / parts * 100.0) / 100.0;
            const double firstPart = cents(pay.amount - each * (parts - 1));
            for (int k = 0; k < parts; ++k) {
                const double value = k == 0 ? firstPart : each;
                const bool card = pay.form == Form::Credit || pay.form == Form::Debit;
                // Store and credit parts fall due 30 days apart, debit the next day, and a cheque
                // half the time 30 days later; all others fall due on the day.
                int dueDay = sale.day;
                if (pay.form == Form::Store || pay.form == Form::Credit)
                    dueDay = sale.day + 30 * (k + 1);
                else if (pay.form == Form::Debit)
                    dueDay = sale.day + 1;
                else if (pay.form == Form::Cheque && dice.chance(0.5))
                    dueDay = sale.day + 30;
                cupom2[p_numero] = sale.numero;
                // For example, receipt 42 in three parts writes 000042-1/3 to 000042-3/3; a single
                // part writes the number alone.
                cupom2[p_dup] = parts > 1 ? QString::asprintf("%06d-%d/%d", sale.numero, k + 1, parts)
                                          : QString::number(sale.numero);
                cupom2[p_venc] = shop_.cal_.day(dueDay);
                cupom2[p_valor] = value;
                cupom2[p_forma] = formNames[size_t(pay.form)];
                // Parts due within the period are marked paid 90% of the time; later ones are
                // never marked paid.
                cupom2[p_pgto] = dueDay <= lastDay ? QVariant(!dice.chance(0.1)) : QVariant(false);
                cupom2[p_evento] = 0;
                cupom2[p_adicional] = false;
                cupom2[p_carne] = pay.form == Form::Store;
                cupom2[p_vale] = false;
                if (pay.form == Form::Cheque)
                    cupom2[p_nvale] = QString::fromStdString(dice.digits(6));
                // The net value after card fees is 97.1% on credit and 98.5% on debit, so 100.00
                // gives 97.10 and 98.50.
                cupom2[p_liquido] = card ? cents(value * (pay.form == Form::Credit ? 0.971 : 0.985)) : value;
                if (card) {
                    cupom2[p_integra] = 1;
                    cupom2[p_cnpj] = acquirer;
                    // Code 2 appears twice in the list, so it is picked twice as often.
                    static const std::vector<int> brands = {1, 2, 2, 3, 4, 99}; // 99: others
                    cupom2[p_band] = dice.pick(brands);
                    cupom2[p_aut] = QString::fromStdString(dice.digits(6));
                }
                cupom2.insert();
            }
            // Each payment's cash movements follow all of its installment rows.
            writeCashMovements(sale, pay, op);
        }
    }

    // The cash movement of this payment, with the change given back on cash.
    void writeCashMovements(const Receipt &sale, const Payment &pay, int op) {
        // The movement status by form, in the order of the form list: Cash, Debit, Credit, Pix,
        // Store, Cheque.
        static const int statusOf[] = {1, 6, 6, 1, 30, 1};
        double in = pay.amount;
        double change = 0;
        // On 40% of cash payments the customer hands over notes. The amount is raised to the next
        // multiple of 20, 50 or 100, by its size, and the difference is the change. For example,
        // 37.40 gives 50.00 in and 12.60 change; 137.40 gives 200.00 and 62.60.
        if (pay.form == Form::Cash && dice.chance(0.4)) {
            const double notes = pay.amount < 20 ? 20.0 : (pay.amount < 50 ? 50.0 : 100.0);
            in = std::ceil(pay.amount / notes) * notes;
            change = cents(in - pay.amount);
        }
        movementRow(sale.terminal, sale.day, sale.seconds);
        // The coo is the branch number, six digits wide, as on every movement of this receipt.
        pdv1[m_coo] = QString::asprintf("%06d", sale.branchNumber);
        pdv1[m_entrada] = in;
        pdv1[m_saida] = emptyOrZero(dice);
        pdv1[m_status] = statusOf[size_t(pay.form)];
        pdv1[m_forma] = formNames[size_t(pay.form)];
        pdv1[m_cupom] = sale.numero;
        pdv1[m_operador] = op;
        pdv1.insert();
        // No row is written when the notes matched the amount exactly.
        if (change > 0) {
            movementRow(sale.terminal, sale.day, sale.seconds);
            pdv1[m_coo] = QString::asprintf("%06d", sale.branchNumber);
            pdv1[m_entrada] = emptyOrZero(dice);
            pdv1[m_saida] = change;
            pdv1[m_status] = 20; // Troco
            pdv1[m_forma] = cash;
            pdv1[m_cupom] = sale.numero;
            pdv1[m_operador] = op;
            pdv1.insert();
        }
        if (sale.cancelled) {
            // The cancellation gives the money back.
            movementRow(sale.terminal, sale.day, std::min(sale.seconds + 900, 86399));
            pdv1[m_coo] = QString::asprintf("%06d", sale.branchNumber);
            pdv1[m_entrada] = emptyOrZero(dice);
            pdv1[m_saida] = pay.amount;
            pdv1[m_status] = 8;
            pdv1[m_forma] = formNames[size_t(pay.form)];
            pdv1[m_cupom] = sale.numero;
            pdv1[m_operador] = op;
            pdv1.insert();
        }
    }

    // The consumer invoice and its items.
    void writeInvoice(const Receipt &sale) {
        if (sale.withNfce) {
            // Gross and item discounts add up unrounded line values and are rounded once below, so
            // they can differ by a cent from the item rows. Service lines are not part of the
            // invoice.
            double gross = 0, itemDiscounts = 0;
            for (const Line &l : lines) {
                gross += l.q * l.v;
                itemDiscounts += l.q * l.v * l.d / 100.0;
            }
            // Fiscal cases are never transmitted; the others fail 2% of the time.
            const bool transmitted = !sale.fiscalCase && !dice.chance(0.02);
            // numero is the running count and nfce_numero the count plus the base, matching the
            // receipt's column.
            nfce[n_numero] = nfceNumber;
            nfce[n_nfce] = nfceNumberBase + nfceNumber;
            nfce[n_data] = sale.date;
            nfce[n_hora] = shop_.cal_.time(sale.seconds + 20);
            // Only an identified client is named as recipient.
            if (sale.client != 1) {
                nfce[n_dest] = sale.client;
                nfce[n_nome] = shop_.clientName(sale.client);
            }
            nfce[n_prod] = cents(gross);
            nfce[n_desc] = cents(itemDiscounts);
            nfce[n_arred] = sale.arred;
            // The total discount adds the receipt discount to the item discounts; an increase on a
            // line counts as a negative discount.
            nfce[n_descs] = cents(itemDiscounts + sale.desconto);
            nfce[n_bicms] = 0.0;
            nfce[n_vicms] = 0.0;
            nfce[n_bst] = 0.0;
            nfce[n_vst] = 0.0;
            nfce[n_seguro] = 0.0;
            nfce[n_desp] = sale.despesas;
            // PIS at 0.65% and COFINS at 3%, both on the products value.
            nfce[n_bpis] = sale.produtos;
            nfce[n_vpis] = cents(sale.produtos * 0.0065);
            nfce[n_bcofins] = sale.produtos;
            nfce[n_vcofins] = cents(sale.produtos * 0.03);
            nfce[n_cancelada] =
                sale.cancelled ? QVariant(true) : (dice.chance(0.1) ? QVariant() : QVariant(false));
            // An untransmitted invoice stores false, or null on the receipts that every(sale.i,
            // 180, 45) picks.
            nfce[n_transmitida] =
                transmitted ? QVariant(true) : (every(sale.i, 180, 45) ? QVariant() : QVariant(false));
            nfce[n_contingencia] = dice.chance(0.02);
            nfce[n_venda] = sale.numero;
            nfce[n_inutil] = false;
            if (transmitted)
                nfce[n_protocolo] = QString::fromStdString("135" + dice.digits(12));
            nfce.insert();
            // One invoice item per product line, in the receipt's order, with the line's quantity
            // and prices.
            for (const Line &l : lines) {
                // Products marked substitution get the 405 and 500 codes; all others get 102.
                const bool st = l.product && l.product->substitution;
                nfce1[f_numero] = nfceNumber;
                nfce1[f_cfop] = st ? cfop405 : cfop102;
                nfce1[f_codigo] = l.code;
                if (l.product) {
                    nfce1[f_ref] = l.product->ref;
                    nfce1[f_descricao] = l.product->description;
                    nfce1[f_un] = l.product->unit;
                    if (!l.product->barcode.isEmpty())
                        nfce1[f_barra] = l.product->barcode;
                    nfce1[f_ncm] = l.product->ncm;
                }
                nfce1[f_cst] = st ? csosn500 : csosn102;
                nfce1[f_cstpis] = cst49;
                nfce1[f_cstcofins] = cst49;
                nfce1[f_qtde] = l.q;
                nfce1[f_bruto] = l.v;
                nfce1[f_dperc] = l.d;
                nfce1[f_dvalor] = cents(l.q * l.v * l.d / 100.0);
                // For example, 10.00 with a 15% discount gives a unit net price of 8.50.
                nfce1[f_liquido] = cents(l.v * (1.0 - l.d / 100.0));
                nfce1[f_aicms] = 0.0;
                nfce1[f_apis] = 0.65;
                nfce1[f_acofins] = 3.0;
                if (dice.chance(0.01))
                    nfce1[f_cf] = 1;
                nfce1.insert();
            }
        }
    }
};

// Writes all the sale tables and keeps the number of consumer invoices issued for the shop.
void DemoShop::sales() {
    nfceCount_ = Sales(*this).run();
}

} // namespace demo
