// The demo shop: "Casa & Construção Boa Vista", a building-materials and household store in Campinas (SP)
// with three branches and five cash registers, about two years of sales ending today.
//
// Login of the demo (an employee holding the right 500):
//     user GERENTE, password 1234, badge 5600000000014
// (constants demo::ManagerLogin, ManagerPassword and ManagerBadge of demo.h).
//
// Everything comes from one seed through our own generator, so a seed gives the same shop on every machine.
// Rows are written through bulk inserts reused for the whole run (COPY on PostgreSQL), in one transaction.
//
// Consistency kept throughout:
//  - cupom.produtos is the sum of the items' lines, each line qtde x valor less the item's own discount
//    (a percentage), rounded to cents; the receipt's own discount and rounding come on top of it;
//  - cupom.total = produtos + servicos + encargos + despesas - desconto - arredondamento (nulls as 0),
//    except for a few receipts whose total was stored as 0 or left empty (the revenues report repairs them);
//  - the payments (cupom2) of a receipt add up to that formula, and the cash movements (pdv1) of the
//    receipt (entrada - saida, change included) to the same amount; a cancelled receipt's movements are
//    reversed by an exit of status 8, a status the cash report does not know.
#include "demo_shop.h"

#include <algorithm>

namespace demo {

// Group codes are handed out from 1 in catalogue order, so the catalogue group at index gi gets
// code gi + 1. products() writes p.group as int(gi) + 1 on the same basis, so reordering
// productGroups() renumbers every product's group. The row after the loop takes the next code, one
// past the catalogue's size.
void DemoShop::groups() {
    Writer w(db_, "grupos", {"descricao"}, 20);
    const int codigo = w.col("codigo"), descricao = w.col("descricao");
    int code = 0;
    for (const ProductGroup &g : productGroups()) {
        w[codigo] = ++code;
        w[descricao] = QString::fromLatin1(g.name);
        w.insert();
    }
    w[codigo] = ++code; // a group without a name and without products
    w.insert();
}

// Product k goes to group k modulo the number of groups, so the groups fill in turn, and j = k /
// groups is the product's rank inside its group. Noun, variant and brand are all derived from j,
// so one seed always yields the same names. Example with the 18 catalogue groups: k = 20 gives gi
// = 2 and j = 1; that group has 8 nouns, so ni = (1 + 2) % 8 = 3, variant index (1/8 + 3) % 8 = 3,
// and brand index (1/8/8 + 1) % 5 = 1.
void DemoShop::products() {
    Rng r = rng(1);
    const auto &groups = productGroups();
    const int count = int(scaled(80, 60, 4000));
    Writer w(db_, "produtos", {"descricao"}, count); // a product's name, shown by every search
    const int codigo = w.col("codigo"), ref = w.col("ref"), descricao = w.col("descricao"), un = w.col("un"),
              barra = w.col("barra"), ref1 = w.col("ref1"), ref2 = w.col("ref2"), ref3 = w.col("ref3"),
              ref4 = w.col("ref4"), marca = w.col("marca"), custo = w.col("custo"), venda = w.col("venda"),
              balanca = w.col("balanca"), validade = w.col("validade"), comissao = w.col("comissao"),
              linha = w.col("linha"), ncm = w.col("ncm"), desconto = w.col("desconto"),
              minimo = w.col("minimo"), medio = w.col("medio"), prateleira = w.col("prateleira"),
              box = w.col("box"), similar = w.col("similar"), pis = w.col("pis"), cofins = w.col("cofins"),
              ipi = w.col("ipi"), cstipi = w.col("cstipi"), produto = w.col("produto"),
              codigo_grupo = w.col("codigo_grupo"), codigo_anp = w.col("codigo_anp"),
              data_ultima_compra = w.col("data_ultima_compra"),
              data_ultima_venda = w.col("data_ultima_venda"), origem = w.col("origem"),
              data_ultima_atualizacao = w.col("data_ultima_atualizacao"),
              hora_ultima_atualizacao = w.col("hora_ultima_atualizacao"),
              cstpis_cofins = w.col("cstpis_cofins"), qtde = w.col("qtde"), apagado = w.col("apagado"),
              aplicacao = w.col("aplicacao"), peso_unitario = w.col("peso_unitario");
    // This is the index of the calendar's final day. The last-purchase, last-sale and update dates
    // below are counted back from it by up to 120, 30 and 200 days.
    const int last = cal_.days() - 1;
    for (int k = 0; k < count; ++k) {
        const size_t gi = size_t(k) % groups.size();
        const ProductGroup &g = groups[gi];
        const size_t j = size_t(k) / groups.size();
        const size_t ni = (j + gi) % g.nouns.size(); // each group starts at another noun
        const char *noun = g.nouns[ni];
        const char *variant = g.variants[(j / g.nouns.size() + ni) % g.variants.size()];
        const char *brand = g.brands[(j / g.nouns.size() / g.variants.size() + j) % g.brands.size()];

        Product p;
        p.code = k + 1;
        p.group = int(gi) + 1;
        p.brand = QString::fromLatin1(brand);
        p.description = QStringLiteral("%1 %2 %3").arg(QLatin1String(noun), QLatin1String(variant), p.brand);
        p.unit = unitFor(g, noun, p.byWeight);
        p.line = QString::fromLatin1(g.name);
        p.ncm = QString::fromLatin1(g.ncm);
        p.substitution = g.substitution;
        // Squaring the uniform draw pulls costs toward the group's minimum. For a group spanning 8
        // to 180, u = 0.5 gives 8 + 172 × 0.25 = 51.00.
        const double u = r.real();
        p.cost = cents(g.minCost + (g.maxCost - g.minCost) * u * u);
        // Above 5 the price is floored and given a .90 ending; at or below 5 it is rounded to
        // cents. Example: 51.00 × 1.5 = 76.5 becomes 76.90.
        const double markup = p.cost * r.range(1.4, 2.1);
        p.price = markup > 5 ? std::floor(markup) + 0.90 : cents(markup);
        // If r.chance(0.5) holds, the commission stays 0. Otherwise r.chance(0.2) picks a flat 5,
        // and failing that the group's own rate is used.
        p.commission = r.chance(0.5) ? 0.0 : (r.chance(0.2) ? 5.0 : g.commission);
        // Three outcomes are possible: zero stock, a negative stock of 1 to 5 below zero, or 1 to
        // 150 units.
        p.stock = r.chance(0.08) ? 0.0 : (r.chance(0.03) ? -double(r.range(1, 5)) : double(r.range(1, 150)));
        // Deleted products are still written, and they stay in products_, byWeight_ and
        // popularity_ like any other product.
        p.deleted = every(k, 23, 5) || r.chance(0.02);
        // The reference is the brand's first three letters, a dash and five random digits.
        p.ref = QStringLiteral("%1-%2").arg(p.brand.left(3)).arg(r.range(10000, 99999));
        // When r.chance(0.03) holds, p.barcode stays empty and the barra column is not written for
        // that product.
        if (!r.chance(0.03)) {
            // Both branches build 12 data digits and append the check digit, giving 13 digits. For
            // a weighed product with code 42 the data is "200042000000", whose digit sum weighted
            // 3 and 1 from the right is 12, so the check is 8 and the barcode is "2000420000008".
            std::string digits =
                p.byWeight ? "2" + formatted("%05lld", p.code) + "000000" : "789" + r.digits(9);
            digits += gtinCheckDigit(digits);
            p.barcode = QString::fromStdString(digits);
        }
        // Only even noun indices get a similar code. It is built from group and noun alone, so
        // every product sharing both shares the code; for gi = 2 and ni = 4 it is "S0305".
        if (ni % 2 == 0)
            p.similar = QString::asprintf("S%02d%02d", int(gi) + 1, int(ni) + 1);

        w[codigo] = p.code;
        w[ref] = p.ref;
        w[descricao] = p.description;
        w[un] = p.unit;
        if (!p.barcode.isEmpty())
            w[barra] = p.barcode;
        if (r.chance(0.2))
            w[ref1] = QString::fromStdString("F" + r.digits(7));
        if (r.chance(0.05) || every(k, 13, 4))
            w[ref2] = p.ref + QStringLiteral("-A");
        if (r.chance(0.02) || every(k, 17, 8))
            w[ref3] = QString::fromStdString(r.digits(6));
        if (r.chance(0.02) || every(k, 29, 11))
            w[ref4] = QString::fromStdString(r.digits(4));
        w[marca] = p.brand;
        w[custo] = p.cost;
        w[venda] = p.price;
        w[balanca] = p.byWeight;
        // Groups whose substitution flag is set get 365 here; all other groups get 0.
        w[validade] = g.substitution ? 365 : 0;
        w[comissao] = p.commission;
        w[linha] = p.line;
        w[ncm] = p.ncm;
        w[desconto] = r.chance(0.6) ? 0.0 : (r.chance(0.5) ? 5.0 : 10.0);
        w[minimo] = double(r.range(2, 10));
        w[medio] = double(r.range(10, 40));
        // The shelf letter cycles A to H with the group index (gi = 10 gives 'C'), and the shelf
        // number is 01 to 20.
        w[prateleira] = QString::asprintf("%c-%02d", 'A' + int(gi % 8), r.range(1, 20));
        w[box] = QString::asprintf("B%02d", r.range(1, 40));
        if (!p.similar.isEmpty())
            w[similar] = p.similar;
        w[pis] = 0.65;
        w[cofins] = 3.0;
        w[ipi] = 0.0;
        w[cstipi] = QStringLiteral("99");
        if (r.chance(0.1))
            w[produto] =
                p.description + QStringLiteral(". Produto de primeira linha, garantia do fabricante.");
        w[codigo_grupo] = p.group;
        // Only a noun equal to exactly this text gets an ANP code, so renaming that noun in the
        // catalogue silently drops the code.
        if (QLatin1String(noun) == QLatin1String("OLEO DE MOTOR"))
            w[codigo_anp] = QStringLiteral("620501001");
        w[data_ultima_compra] = cal_.day(last - r.range(0, 120));
        w[data_ultima_venda] = cal_.day(last - r.range(0, 30));
        w[origem] = g.origin;
        w[data_ultima_atualizacao] = cal_.day(last - r.range(0, 200));
        // The draw is a count of seconds between 8 and 18 hours.
        w[hora_ultima_atualizacao] = cal_.time(r.range(8 * 3600, 18 * 3600));
        w[cstpis_cofins] = QStringLiteral("49");
        w[qtde] = p.stock;
        // Non-deleted products get null when r.chance(0.1) holds and false otherwise, so the
        // column holds true, false and null.
        w[apagado] = p.deleted ? QVariant(true) : (r.chance(0.1) ? QVariant() : QVariant(false));
        if (r.chance(0.08))
            w[aplicacao] = QStringLiteral("Uso residencial e profissional.");
        w[peso_unitario] = cents(r.range(0.05, 25.0));
        w.insert();
        // The size is read before push_back, so it equals the index the new product is about to
        // take in products_.
        if (p.byWeight)
            byWeight_.push_back(products_.size());
        products_.push_back(p);
    }
    // Sales favour some products, wherever they are in the register: the ABC curve has a shape.
    popularity_.resize(products_.size());
    for (size_t i = 0; i < popularity_.size(); ++i)
        popularity_[i] = i;
    for (size_t i = popularity_.size(); i > 1; --i)
        std::swap(popularity_[i - 1], popularity_[size_t(r.next() % i)]);
}

// Three tables are written from staff(): funcion, then funcion1 commissions, then acessos rights.
// The funcion1 rows read products_ and popularity_, so products() must already have run.
void DemoShop::employees() {
    Rng r = rng(2);
    Writer w(db_, "funcion", {"nome"}, int64_t(staff().size()));
    const int codigo = w.col("codigo"), nome = w.col("nome"), codenome = w.col("codenome"),
              senha = w.col("senha"), telefone = w.col("telefone"), codigo_cc = w.col("codigo_cc"),
              salario = w.col("salario"), comissao = w.col("comissao"), user_senha = w.col("user_senha"),
              id = w.col("id");
    for (const Employee &e : staff()) {
        w[codigo] = e.code;
        w[nome] = QString::fromLatin1(e.name);
        // Only employees with a login get a user name, password, mail user and badge.
        if (e.login) {
            w[codenome] = QString::fromLatin1(e.login);
            w[senha] = QString::fromLatin1(e.password);
        }
        w[telefone] = QStringLiteral("(19) 9%1-%2").arg(r.range(1000, 9999)).arg(r.range(1000, 9999));
        w[codigo_cc] = 1;
        // Code 1 has a fixed salary; everyone else gets a random amount rounded to cents.
        w[salario] = e.code == 1 ? 6500.0 : cents(r.range(1800.0, 3200.0));
        w[comissao] = e.commission;
        if (e.login)
            w[user_senha] = QString::fromLatin1(e.login).toLower() + QStringLiteral("@boavista");
        if (e.code == 1) {
            w[id] = QString::fromLatin1(ManagerBadge);
        } else if (e.login) {
            // The badge is "56" plus 500 + code padded to 10 digits, then the GTIN check digit.
            // For code 3 the data is "560000000503", whose weighted sum is 47, so the check is 3
            // and the badge is "5600000005033".
            std::string badge = "56" + formatted("%010lld", 500 + e.code);
            badge += gtinCheckDigit(badge);
            w[id] = QString::fromStdString(badge);
        }
        // The manager and the employee refused for want of the right keep every field.
        w.insert(e.code > 2);
    }

    // Commissions agreed with a seller on a product, over the seller's and the product's own.
    const int agreed = std::max(6, int(products_.size()) / 10);
    Writer c(db_, "funcion1", {"codigo_produto", "codigo_funcion"}, agreed);
    const int cproduto = c.col("codigo_produto"), cfuncion = c.col("codigo_funcion"),
              cpercentual = c.col("percentual_comissao");
    for (int k = 0; k < agreed; ++k) {
        // k / 2 makes each product among the most popular appear twice, once for each seller.
        // Example: k = 0 gives popularity_[0], seller 3 and 4.5%; k = 1 gives the same product,
        // seller 4 and 3.0%; k = 2 gives popularity_[1], seller 3 and 3.0%.
        c[cproduto] = products_[popularity_[size_t(k / 2)]].code;
        c[cfuncion] = k % 2 ? 4 : 3;
        c[cpercentual] = k % 3 ? 3.0 : 4.5;
        c.insert();
    }

    Writer a(db_, "acessos", {"codigo", "acesso"}, 30);
    const int acodigo = a.col("codigo"), acesso = a.col("acesso");
    // Each pair of an employee and one of their rights becomes one acessos row; an employee with
    // no rights gets none.
    for (const Employee &e : staff()) {
        for (int right : e.rights) {
            a[acodigo] = e.code;
            a[acesso] = right;
            a.insert();
        }
    }
}

// Code 1 is the anonymous consumer. Codes 2 to count are random people and companies, and the
// suppliers follow from count + 1. Each row is mirrored in clients_ or suppliers_ with its code,
// name, in-state flag and company flag.
void DemoShop::clients() {
    Rng r = rng(3);
    const int count = int(scaled(40, 40, 6000));
    const int total = count + int(suppliers().size());
    Writer w(db_, "cliente", {}, total);
    const int codigo = w.col("codigo"), id = w.col("id"), nome = w.col("nome"), endereco = w.col("endereco"),
              numero = w.col("numero"), complemento = w.col("complemento"), bairro = w.col("bairro"),
              cep = w.col("cep"), cidade = w.col("cidade"), uf = w.col("uf"), fone = w.col("fone"),
              email = w.col("email"), contato = w.col("contato"), pagina = w.col("pagina"),
              cnpjc = w.col("cnpj"), ie = w.col("ie"), dtnascim = w.col("dtnascim"), pai = w.col("pai"),
              mae = w.col("mae"), referencia = w.col("referencia"), fantasia = w.col("fantasia"),
              conjuge = w.col("conjuge"), naturalidade = w.col("naturalidade"), limite = w.col("limite"),
              limitar = w.col("limitar"), datacadastro = w.col("datacadastro"), cliente = w.col("cliente"),
              fornecedor = w.col("fornecedor"), im = w.col("im"), profissao = w.col("profissao"),
              obs = w.col("obs");
    const auto &cs = cities();

    // Code 1: the anonymous consumer of most counter sales.
    w[codigo] = 1;
    w[nome] = QStringLiteral("CONSUMIDOR FINAL");
    w[cidade] = QStringLiteral("CAMPINAS");
    w[uf] = QStringLiteral("SP");
    w[cliente] = true;
    w[fornecedor] = false;
    w.insert(false);
    clients_.push_back({1, QStringLiteral("CONSUMIDOR FINAL"), true, false});

    // The lambda writes into w and draws from r, so the draws continue the same stream as the
    // surrounding code. The CEP joins the city's prefix to a three-digit suffix padded with zeros,
    // e.g. "13010-007".
    auto address = [&](const City &c) {
        w[endereco] = QString::fromLatin1(r.pick(streets()));
        w[numero] = QString::number(r.range(10, 3500));
        if (r.chance(0.25))
            w[complemento] = QStringLiteral("APTO %1").arg(r.range(11, 184));
        w[bairro] = QString::fromLatin1(r.pick(districts()));
        w[cep] =
            QStringLiteral("%1-%2").arg(QLatin1String(c.cep)).arg(r.range(0, 999), 3, 10, QLatin1Char('0'));
        w[cidade] = QString::fromLatin1(c.name);
        w[uf] = QString::fromLatin1(c.uf);
    };

    for (int code = 2; code <= count; ++code) {
        // r.chance(0.85) is drawn first on every pass, so the random stream does not depend on
        // every(). When every(code, 9, 4) is true the client is out of state regardless of the
        // draw. In-state cities are the first citiesInState() entries of cities().
        const bool inState = r.chance(0.85) && !every(code, 9, 4);
        const City &c = inState ? cs[size_t(r.range(0, citiesInState() - 1))]
                                : cs[size_t(r.range(citiesInState(), int(cs.size()) - 1))];
        const bool company = r.chance(0.22);
        // One family name is drawn per client and reused for the company name, the parents, the
        // spouse and the e-mail, so they agree.
        const QString surname = QString::fromLatin1(r.pick(surnames()));
        QString name;
        w[codigo] = code;
        if (r.chance(0.5))
            w[id] = QString::number(code);
        address(c);
        w[fone] = QStringLiteral("(%1) 9%2-%3")
                      .arg(QLatin1String(c.ddd))
                      .arg(r.range(1000, 9999))
                      .arg(r.range(1000, 9999));
        if (company) {
            const QString kind = QString::fromLatin1(r.pick(companyKinds()));
            name = QStringLiteral("%1 %2 LTDA").arg(kind, surname);
            w[fantasia] = QStringLiteral("%1 %2").arg(kind, surname);
            w[cnpjc] = QString::fromStdString(cnpj(r));
            w[ie] = QString::fromStdString(r.digits(3) + "." + r.digits(3) + "." + r.digits(3) + "." +
                                           r.digits(3));
            if (!r.chance(0.3))
                w[im] = QString::fromStdString(r.digits(8));
            w[contato] = QString::fromLatin1(r.pick(maleNames())).toLower();
            if (r.chance(0.4))
                w[pagina] = QStringLiteral("www.%1%2.com.br").arg(kind.left(6).toLower(), surname.toLower());
            w[email] = QStringLiteral("contato@%1%2.com.br").arg(kind.left(6).toLower(), surname.toLower());
            w[profissao] = kind.toLower();
            // Companies register within the first half of the calendar, while people may register
            // on any of its days.
            w[datacadastro] = cal_.day(r.range(0, cal_.days() / 2));
        } else {
            const bool woman = r.chance(0.5);
            const QString first = QString::fromLatin1(woman ? r.pick(femaleNames()) : r.pick(maleNames()));
            name = QStringLiteral("%1 %2 %3").arg(first, QString::fromLatin1(r.pick(surnames())), surname);
            // People get a CPF in the same cnpj column where companies get a CNPJ.
            w[cnpjc] = QString::fromStdString(cpf(r));
            if (r.chance(0.4))
                w[ie] = QString::fromStdString(r.digits(2) + "." + r.digits(3) + "." + r.digits(3) + "-" +
                                               r.digits(1));
            // Days run only to 28, so every month yields a valid date.
            w[dtnascim] = QDate(r.range(1950, 2004), r.range(1, 12), r.range(1, 28));
            if (r.chance(0.3)) {
                w[pai] = QStringLiteral("%1 %2").arg(QLatin1String(r.pick(maleNames())), surname);
                w[mae] = QStringLiteral("%1 %2").arg(QLatin1String(r.pick(femaleNames())), surname);
            }
            if (r.chance(0.2))
                w[conjuge] = QStringLiteral("%1 %2").arg(
                    QLatin1String(woman ? r.pick(maleNames()) : r.pick(femaleNames())), surname);
            if (r.chance(0.3))
                w[naturalidade] = QString::fromLatin1(r.pick(cs).name);
            if (r.chance(0.6))
                w[email] = QStringLiteral("%1.%2%3@gmail.com")
                               .arg(first.toLower(), surname.toLower())
                               .arg(r.range(1, 99));
            if (r.chance(0.7))
                w[profissao] = QString::fromLatin1(r.pick(professions()));
            if (r.chance(0.1))
                w[fantasia] = first;
            w[datacadastro] = cal_.day(r.range(0, cal_.days() - 1));
        }
        w[nome] = name;
        if (r.chance(0.15))
            w[referencia] = QStringLiteral("CLIENTE DESDE A LOJA DO CENTRO");
        w[limite] = double(r.range(3, 50) * 100);
        w[limitar] = r.chance(0.3);
        w[cliente] = true;
        w[fornecedor] = every(code, 97, 50); // a few clients also supply the shop
        if (r.chance(0.1))
            w[obs] = QStringLiteral("PREFERE ENTREGA NO PERIODO DA MANHA");
        w.insert();
        clients_.push_back({code, name, inState, company});
    }

    // Supplier codes continue from count: count + 1, count + 2, and so on. Even codes are also
    // marked as clients. The in-state flag stored in suppliers_ comes from the city's state being
    // SP.
    int code = count;
    for (const Supplier &s : suppliers()) {
        // s.city is an index into cities(); for example, 15 is JOINVILLE.
        const City &c = cs[size_t(s.city)];
        w[codigo] = ++code;
        w[nome] = QString::fromLatin1(s.name);
        w[fantasia] = QString::fromLatin1(s.fantasy);
        address(c);
        w[fone] = QStringLiteral("(%1) 3%2-%3")
                      .arg(QLatin1String(c.ddd))
                      .arg(r.range(100, 999))
                      .arg(r.range(1000, 9999));
        // The address is the fantasy name in lower case with its spaces removed.
        w[email] = QStringLiteral("vendas@%1.com.br")
                       .arg(QString::fromLatin1(s.fantasy).toLower().remove(QLatin1Char(' ')));
        w[contato] = QString::fromLatin1(r.pick(femaleNames())).toLower();
        w[cnpjc] = QString::fromStdString(cnpj(r));
        w[ie] = QString::fromStdString(r.digits(12));
        w[profissao] = QStringLiteral("distribuidor");
        w[datacadastro] = cal_.day(0);
        w[cliente] = code % 2 == 0;
        w[fornecedor] = true;
        w.insert();
        suppliers_.push_back(
            {code, QString::fromLatin1(s.name), QLatin1String(c.uf) == QLatin1String("SP"), true});
    }
}

// There are eight kinds, numbered 1 to 8 in array order. The colours are stored as the text of
// colour-constant names. The back colour is written only together with the text colour.
void DemoShop::eventKinds() {
    Writer w(db_, "ceventos", {"descricao", "cor_frente", "cor_fundo"}, 8);
    const int codigo = w.col("codigo"), descricao = w.col("descricao"), frente = w.col("cor_frente"),
              fundo = w.col("cor_fundo");
    struct Kind {
        const char *name, *text, *back;
    };
    const Kind kinds[] = {{"RETORNO DE ORCAMENTO", "clNavy", "clWhite"},
                          {"POS-VENDA", "clGreen", "clWhite"},
                          {"COBRANCA", "clMaroon", "clYellow"},
                          {"ANIVERSARIO DO CLIENTE", "clPurple", "clWhite"},
                          {"VISITA TECNICA", "clBlack", "clSilver"},
                          {"ENTREGA AGENDADA", "clBlue", "clWhite"},
                          {"OUTROS", nullptr, nullptr},     // no colours
                          {nullptr, "clBlack", "clWhite"}}; // no name
    int code = 0;
    for (const Kind &k : kinds) {
        w[codigo] = ++code;
        if (k.name)
            w[descricao] = QString::fromLatin1(k.name);
        if (k.text) {
            w[frente] = QString::fromLatin1(k.text);
            w[fundo] = QString::fromLatin1(k.back);
        }
        w.insert();
    }
}

// This writes the single sistema row. The set lambda looks up each column by name on every call.
// numero_nfce is nfceFirst_ + nfceCount_, e.g. 1 + 500 gives 501, so its value depends on those
// members being set before this runs.
void DemoShop::company() {
    Writer w(db_, "sistema", {}, 1);
    const auto set = [&](const char *f, QVariant v) { w[w.col(f)] = std::move(v); };
    set("codigo", 1);
    set("fantasia", QStringLiteral("CASA & CONSTRUCAO BOA VISTA"));
    set("razao", QStringLiteral("BOA VISTA COMERCIO DE MATERIAIS DE CONSTRUCAO E UTILIDADES LTDA"));
    set("cnpj", QStringLiteral("12.345.678/0001-95"));
    set("ie", QStringLiteral("244.123.456.119"));
    set("endereco", QStringLiteral("AV. JOHN BOYD DUNLOP"));
    set("bairro", QStringLiteral("JARDIM IPAUSSURAMA"));
    set("cidade", QStringLiteral("CAMPINAS"));
    set("uf", QStringLiteral("SP"));
    set("cep", QStringLiteral("13060-904"));
    set("telefone", QStringLiteral("(19) 3232-4455"));
    set("email", QStringLiteral("contato@boavistaconstrucao.com.br"));
    set("pagina", QStringLiteral("www.boavistaconstrucao.com.br"));
    set("juro", 2.0);
    set("mora", 0.033);
    set("multa", 2.0);
    set("tolerancia", 5);
    set("movimento", 1);
    set("contacaixa", 1);
    set("filial", 1);
    set("contasangria", 2);
    set("obsos", QStringLiteral("Garantia de 90 dias para servicos executados."));
    set("nf", 1);
    set("ccvenda", 11);
    set("cccompra", 21);
    set("ccdespesas", 31);
    set("cccaixa", 1);
    set("ccfinanceiras", 41);
    set("nro", QStringLiteral("3100      ")); // fixed width, blank-padded
    set("complemento", QStringLiteral("LOJA 2         "));
    // codigo_cliente_responsavel_tecnico stays empty: the shop has none.
    set("numero_nfce", nfceFirst_ + nfceCount_);
    w.insert(false);
}

// PostgreSQL sequences of the keys written above, moved past the highest key so that the other programs
// can go on inserting.
void DemoShop::resetSequences() {
    // Other dialects return here without touching any sequence.
    if (db_.dialect() != sql::Dialect::PostgreSQL)
        return;
    for (const schema::TableDef &t : schema::shopTables())
        for (const schema::FieldDef &f : t.fields)
            if (f.autoIncrement) {
                const std::string table = schema::sqlName(t.name, db_.dialect());
                const std::string field = schema::sqlName(f.name, db_.dialect());
                // setval with false makes the next nextval return exactly the given value.
                // coalesce makes an empty table restart at 1, and a highest key of 4000 makes the
                // next one 4001. pg_get_serial_sequence receives the plain lower-cased column
                // name, while the table goes through sqlName.
                db_.query("SELECT setval(pg_get_serial_sequence('" + table + "', '" +
                          QString::fromLatin1(f.name).toLower().toStdString() + "'), coalesce(max(" + field +
                          "), 0) + 1, false) FROM " + table)
                    ->next();
            }
}

} // namespace demo

namespace {

// Any row in cupom aborts the fill before the generator is built. The exception propagates to the
// caller, whose transaction then does not commit. The inner block ends the count query before
// generation starts.
void fill(sql::Connection &shop, const DemoOptions &o) {
    {
        auto c = shop.query("SELECT count(*) FROM " + schema::sqlName("cupom", shop.dialect()));
        if (c->next() && c->intValue(0) > 0)
            throw sql::Error("A loja já tem receitas: a demonstração só preenche uma loja vazia.");
    }
    demo::DemoShop generator(shop, o);
    generator.run();
}

} // namespace

// The schema is created before the transaction begins; only the fill runs inside it.
void createDemoShop(sql::Connection &shop, const DemoOptions &o) {
    schema::createShopSchema(shop);
    sql::Transaction tr(shop);
    fill(shop, o);
    tr.commit();
}

// A table counts as present when tableColumns reports any column for it. The search stops at the
// first such table.
bool hasShopTables(sql::Connection &db) {
    const auto &tables = schema::shopTables();
    return std::any_of(tables.begin(), tables.end(), [&](const schema::TableDef &t) {
        return !db.tableColumns(QString::fromLatin1(t.name)).empty();
    });
}

// The indexes are made after the rows are in: building them once costs less than keeping them up to date
// row by row.
void createServerDemoShop(sql::Connection &server, const DemoOptions &o) {
    // The tables are dropped and recreated plain here; createShopSchema runs only after fill has
    // loaded the rows.
    sql::Transaction tr(server);
    for (const schema::TableDef &t : schema::shopTables()) {
        server.executeScript("DROP TABLE IF EXISTS " + schema::sqlName(t.name, server.dialect()));
        server.executeScript(schema::createTableSql(t, server.dialect()));
    }
    fill(server, o);
    schema::createShopSchema(server);
    // ANALYZE refreshes the planner's statistics after the bulk load.
    server.executeScript("ANALYZE");
    tr.commit();
}
