/*
 * Attaches derived fields to a data module's object by matching its name, case ignored, against
 * static tables. Lookups take a value from another object whose key matches, calculated fields
 * compute a text from the row, some fields always show nothing, and hooked fields get their text
 * later from a report. adicionaLookups and adicionaCalculados run per object with a resolver that
 * gives the other objects they need. Ganchos keeps one shared slot per hooked field, so a report
 * can fill it in after the field has been declared.
 */
#include "derivedfields.h"

#include "base/ufuncoes.h"
#include "fieldcache.h"
#include "saleitem_fields.h"

#include <initializer_list>
#include <stdexcept>

namespace derivedfields {

// The negated test also gives no text when either value is NaN. Examples: custo 50, liquido 80
// gives 30 / 50 * 100 = 60; custo 0, liquido 10 gives 0, since a markup over no cost has no value;
// custo 50, liquido 40 gives no text.
QString margem(double custo, double liquido) {
    if (!(liquido - custo > 0))
        return QString();
    return formata2(custo > 0 ? (liquido - custo) / custo * 100 : 0.0);
}

// The commission is a percentage: comissao 5 and liquido 200 give 5 / 100 * 200 = 10.
QString vlComissao(double comissao, double liquido) {
    return formata2(comissao / 100 * liquido);
}

// An empty rate is checked first, so it shows a formatted 0 rather than ISENÇÃO; a rate such as 18
// shows 18 with two decimals.
QString descaicms(bool vazio, double aicms) {
    if (vazio)
        return formata2(0);
    if (aicms == 97)
        return QStringLiteral("ICMS ST");
    if (aicms == 98 || aicms == 0)
        return QStringLiteral("ISENÇÃO");
    if (aicms == 99)
        return QStringLiteral("NI");
    return formata2(aicms);
}

namespace {

bool mesmoNome(const QString &a, const char *b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A row of objeto gets each field in campos by matching its chave field against chaveFonte in the
// fonte object and taking that row's valor; for example, tblcupom's nomevendedor is the nome of
// the tblfunc row whose codigo equals the receipt's vendedor.
struct Lookup {
    const char *objeto;
    std::initializer_list<const char *> campos; // each takes the source field `valor`, or its own name
    // The field of this object that holds the key.
    const char *chave;
    const char *fonte;
    // The key field of the source object.
    const char *chaveFonte;
    const char *valor; // null: the field of the same name
};

// clang-format off
const Lookup lookups[] = {
    {"tblcupom", {"nomevendedor"}, "vendedor", "tblfunc", "codigo", "nome"},
    {"tblcupom", {"nomeatendente"}, "atendente", "tblfunc", "codigo", "nome"},
    {"tblcupom", {"endereco", "complemento", "bairro", "cidade", "uf", "cnpj", "ie", "fantasia", "email", "contato",
                  "cep"}, "codigo", "tblcli", "codigo", nullptr},
    {"tblcupom", {"telefone"}, "codigo", "tblcli", "codigo", "fone"},
    {"tblcupom", {"numerocli", "nro"}, "codigo", "tblcli", "codigo", "numero"},
    {"tblcupom", {"emailnfe"}, "codigo", "tblcli", "codigo", "email"},
    {"tblcupom", {"nome_cliente"}, "codigo", "tblcli", "codigo", "nome"},
    {"tblcupom1", {"barra", "ref", "descricao", "un", "venda", "linha", "custo", "apagado"}, "codigo", "tblprod",
     "codigo", nullptr},
    {"tblcupom1", {"classe"}, "codigo", "tblprod", "codigo", "marca"},
    {"tblcupom1", {"estoque"}, "codigo", "tblprod", "codigo", "qtde"},
    {"tblcupom1", {"qtde_devolvida"}, "item", "tblcupom14", "item", "qtde_devolvida"},
    {"tblcupom1", {"serie"}, "item", "tblcupom13", "item", "serie"},
    {"tblcupom1", {"descricao_alterada"}, "item", "tblcupom13", "item", "descricao_alternativa"},
    {"tblcupom1", {"codigo_vendedor"}, "item", "tblcupom15", "item", "codigo_vendedor"},
    {"tblcupom3", {"nome_funcion"}, "funcion", "tblfunc", "codigo", "nome"},
    {"tblcompra", {"nome", "fantasia", "cnpj"}, "codigo", "tblcli", "codigo", nullptr},
    {"tblcompra1", {"aliquotapis"}, "codigo", "tblprod", "codigo", "pis"},
    {"tblcompra1", {"aliquotacofins"}, "codigo", "tblprod", "codigo", "cofins"},
    {"tblcompra1", {"cstipi", "cstpis_cofins", "marca"}, "codigo", "tblprod", "codigo", nullptr},
    {"tblinventario", {"ref", "descricao", "un", "marca", "linha"}, "codigo", "tblprod", "codigo", nullptr},
    {"tblinventario", {"nome_atendente"}, "atendente", "tblfunc", "codigo", "nome"},
    {"tblinventario", {"nome_vendedor"}, "vendedor", "tblfunc", "codigo", "nome"},
    {"qrreceitas", {"nome"}, "codigo", "tblcli", "codigo", "nome"},
    {"qrreceitas", {"nome_conferente"}, "Conferente", "tblfunc", "codigo", "nome"},
    {"qrlistavenda", {"qtde_devolvida"}, "item", "tblcupom14", "item", "qtde_devolvida"},
    {"qrlistavenda", {"codigo_vendedor"}, "item", "tblcupom15", "item", "codigo_vendedor"},
    {"qrlistaserv", {"funcion_nome"}, "funcion", "tblfunc", "codigo", "nome"},
    {"qrlistaserv", {"nome_cli"}, "codigo_cli", "tblcli", "codigo", "nome"},
    {"qrresumonfe", {"uf"}, "cliente", "tblcli", "codigo", "uf"},
    {"tblresumomovprod", {"comissao"}, "codigo", "tblprod", "codigo", "comissao"},
};

// Fields of an object (an aggregate, so that the lists live as long as the table).
struct Campos {
    const char *objeto;
    std::initializer_list<const char *> campos;
};

// Calculated fields without a rule: they always show nothing.
const Campos vazios[] = {
    {"tblcupom", {"percentual_arredondamento", "percentual_desconto_total", "vl_descontos_geral", "vl_total_geral",
                  "descstatus"}},
    {"tblcupom1", {"total", "saldo_qtde_venda", "vl_desconto_percentual", "vl_descontos_geral"}},
    {"tblcupom3", {"total_bruto", "total_liquido"}},
};

// Calculated fields whose text the report named beside them gives.
const Campos ganchos[] = {
    {"tblcomissao", {"percentual_devolucao"}},   // sales commission
    {"qrresumoformas", {"saldo"}},               // payment forms summary
    {"qrprodcompras", {"adicional"}},            // purchased products
    {"tblpdv1", {"descricao"}},                  // payment forms summary
    {"tblprevisao", {"media_mensal", "periodo"}}, // stock forecast
    {"tblresumomoexecutor", {"comissao"}},       // service list
};

// Calculated fields whose text is a whole number: exports write them as numbers (the others with a
// decimal comma are numbers anyway; a text of digits alone, such as a code, stays a text).
const Campos inteiros[] = {
    {"tblprevisao", {"periodo"}}, // stock forecast: days from the first to the last sale
};
// clang-format on

QString chaveGancho(const QString &objeto, const QString &campo) {
    // Lower-casing lets declara and define meet whatever case each uses: ("TblPrevisao",
    // "Periodo") and ("tblprevisao", "periodo") both give "tblprevisao.periodo".
    return (objeto + u'.' + campo).toLower();
}

void adicionaResumoMovProd(dataset::DataSet &ds) {
    // The three calculated fields share this one FieldCache through the shared pointer, which
    // keeps it alive as long as any of them; the indexes below follow this list's order: 0 custo,
    // 1 liquido, 2 comissao, 3 aicms.
    auto campos = std::make_shared<FieldCache>(FieldCache{"custo", "liquido", "comissao", "aicms"});
    ds.addCalculatedField(QStringLiteral("descaicms"), [campos](const dataset::DataSet &d) {
        const dataset::Field *aicms = campos->of(d)[3];
        // An absent aicms field (null pointer) is read like an empty value and shows a formatted
        // 0.
        return descaicms(!aicms || aicms->isNull(), FieldCache::number(aicms));
    });
    ds.addCalculatedField(QStringLiteral("margem"), [campos](const dataset::DataSet &d) {
        const auto &f = campos->of(d);
        return margem(FieldCache::number(f[0]), FieldCache::number(f[1]));
    });
    ds.addCalculatedField(QStringLiteral("vl_comissao"), [campos](const dataset::DataSet &d) {
        const auto &f = campos->of(d);
        return vlComissao(FieldCache::number(f[2]), FieldCache::number(f[1]));
    });
}

// The receipt's general discount: its discount plus its rounding.
void adicionaReceitas(dataset::DataSet &ds) {
    auto campos = std::make_shared<FieldCache>(FieldCache{"desconto", "arredondamento"});
    ds.addCalculatedField(QStringLiteral("descontos_geral"), [campos](const dataset::DataSet &d) {
        const auto &f = campos->of(d);
        // Example: desconto 5 and arredondamento 0.10 show 5.10 with two decimals.
        return formata2(FieldCache::number(f[0]) + FieldCache::number(f[1]));
    });
}

} // namespace

// For each hooked field of this object a new empty slot is stored under its key, and the
// calculated field reads through that slot; text defined later takes effect without redeclaring
// the field and shows empty until then. Declaring again for an object of the same name replaces
// the stored slot, so define then reaches only the latest object's field.
void Ganchos::declara(dataset::DataSet &ds) {
    for (const auto &[objeto, campos] : ganchos) {
        if (!mesmoNome(ds.name(), objeto))
            continue;
        for (const char *c : campos) {
            const QString campo = QString::fromLatin1(c);
            auto slot = std::make_shared<dataset::CalcText>();
            slots_.insert(chaveGancho(ds.name(), campo), slot);
            ds.addCalculatedField(
                campo, [slot](const dataset::DataSet &d) { return *slot ? (*slot)(d) : QString(); });
        }
    }
}

// An unknown key throws before anything changes; otherwise the text is assigned through the shared
// pointer into the very slot the field's lambda reads.
void Ganchos::define(const QString &objeto, const QString &campo, dataset::CalcText texto) {
    auto it = slots_.find(chaveGancho(objeto, campo));
    if (it == slots_.end())
        throw std::invalid_argument("Campo calculado desconhecido: " + (objeto + u'.' + campo).toStdString());
    **it = std::move(texto);
}

// A missing source object throws std::logic_error naming it, before any field of that entry is
// added. When an entry's valor is null each field reads the source field of its own name:
// tblcupom's endereco is tblcli's endereco for the client whose codigo equals the receipt's
// codigo.
void adicionaLookups(dataset::DataSet &ds, const Resolver &objeto) {
    for (const auto &l : lookups) {
        if (!mesmoNome(ds.name(), l.objeto))
            continue;
        dataset::DataSet *fonte = objeto(QString::fromLatin1(l.fonte));
        if (!fonte)
            throw std::logic_error(std::string("Objeto de consulta ausente: ") + l.fonte);
        for (const char *c : l.campos) {
            const QString campo = QString::fromLatin1(c);
            ds.addLookupField(campo, {{QString::fromLatin1(l.chave)},
                                      fonte,
                                      {QString::fromLatin1(l.chaveFonte)},
                                      l.valor ? QString::fromLatin1(l.valor) : campo});
        }
    }
}

// The order is: rule-based fields, sale item fields, always-empty fields, hooks, then the integer
// types. Setting the types comes after the hooks, so tblprevisao's hooked periodo already exists
// when it is declared an integer.
void adicionaCalculados(dataset::DataSet &ds, const Resolver &objeto, Ganchos &g) {
    const QString &nome = ds.name();
    if (mesmoNome(nome, "tblresumomovprod"))
        adicionaResumoMovProd(ds);
    if (mesmoNome(nome, "qrlistavenda"))
        saleitem::adicionaCamposListaVenda(ds);
    if (mesmoNome(nome, "qrreceitas"))
        adicionaReceitas(ds);
    if (mesmoNome(nome, "tblcupom1")) {
        dataset::DataSet *cupom = objeto(QStringLiteral("tblcupom"));
        // The sale item fields of tblcupom1 read values from the receipt object, so without a
        // tblcupom object this throws std::logic_error.
        if (!cupom)
            throw std::logic_error("Objeto de consulta ausente: tblcupom");
        saleitem::adicionaCamposCupom1(ds, *cupom);
    }
    for (const auto &[o, campos] : vazios)
        if (mesmoNome(nome, o))
            for (const char *c : campos)
                ds.addCalculatedField(QString::fromLatin1(c),
                                      [](const dataset::DataSet &) { return QString(); });
    g.declara(ds);
    for (const auto &[o, campos] : inteiros)
        if (mesmoNome(nome, o))
            for (const char *c : campos)
                ds.declareFieldType(QString::fromLatin1(c), sql::ColumnType::Integer);
}

} // namespace derivedfields
