/*
 * Builds the client table's filters as structured conditions, with typed text only ever a compared
 * value. prepararCamposBusca adds the two calculated fields that filtroCliente compares obs and
 * busca against, so it must run before such a filter is applied. filtroNenhum matches nothing, and
 * procuraNome shortens the typed text until some name begins with it.
 */
#include "filtrocli.h"

namespace lookup {

using dataset::Filter;

namespace {

// The fields the free-text expression searches, in the order they are concatenated.
const QStringList &camposExpressao() {
    static const QStringList campos{"nome",     "fantasia", "contato", "pagina",      "profissao",
                                    "endereco", "bairro",   "cidade",  "fone",        "email",
                                    "cnpj",     "ie",       "im",      "obs",         "referencia",
                                    "pai",      "mae",      "conjuge", "naturalidade"};
    return campos;
}

void escolha(std::vector<Filter> &parts, const QString &field, Escolha e) {
    if (e == Escolha::Sim)
        parts.push_back(Filter::isTrue(field));
    else if (e == Escolha::Nao) // a flag never set (null) is not set either
        parts.push_back(Filter::isNotTrue(field));
}

} // namespace

void prepararCamposBusca(dataset::DataSet &tblcli) {
    if (tblcli.findField(campoObs) && tblcli.findField(campoBusca))
        return;
    // New fields replace the field objects: not under the feet of an open set's readers.
    const bool active = tblcli.isActive();
    // The table is closed even if only one field is missing, and reopened only if it was open
    // before.
    tblcli.close();
    if (!tblcli.findField(campoObs))
        tblcli.addCalculatedField(campoObs, [](const dataset::DataSet &ds) {
            return ds.fieldByName(QStringLiteral("obs")).asString().toUpper();
        });
    if (!tblcli.findField(campoBusca))
        tblcli.addCalculatedField(campoBusca, [](const dataset::DataSet &ds) {
            // A null field adds nothing, so one empty field does not hide the others.
            QString all;
            // No separator goes between fields, so a text can match across two of them: "SILVA"
            // then "SAO PAULO" contains "ASAO".
            for (const QString &name : camposExpressao())
                all += ds.fieldByName(name).asString();
            return all.toUpper();
        });
    if (active)
        tblcli.open();
}

dataset::Filter filtroCliente(const FiltroCliente &f) {
    // This is always the first condition, so even an all-empty FiltroCliente drops records whose
    // codigo is 0 or below.
    std::vector<Filter> parts{Filter::compare(QStringLiteral("codigo"), Filter::Op::Greater, 0)};
    const auto begins = [&](const char *field, const QString &text) {
        if (!text.isEmpty())
            parts.push_back(Filter::beginsWith(QString::fromLatin1(field), text));
    };
    const auto inside = [&](const QString &field, const QString &text) {
        if (!text.isEmpty())
            parts.push_back(Filter::contains(field, text));
    };
    // Nome, fantasia, bairro, cidade, uf and profissao match from their start; contato, email,
    // fone and the two calculated fields match anywhere.
    begins("nome", f.nome);
    begins("fantasia", f.fantasia);
    inside(QStringLiteral("contato"), f.contato);
    begins("bairro", f.bairro);
    begins("cidade", f.cidade);
    begins("uf", f.uf);
    inside(QStringLiteral("email"), f.email);
    begins("profissao", f.profissao);
    inside(QStringLiteral("fone"), f.fone);
    inside(campoObs, f.obs);
    inside(campoBusca, f.busca);
    escolha(parts, QStringLiteral("cliente"), f.cliente);
    escolha(parts, QStringLiteral("fornecedor"), f.fornecedor);
    return Filter::all(std::move(parts));
}

dataset::Filter filtroNenhum() {
    return Filter::compare(QStringLiteral("codigo"), Filter::Op::Less, 0);
}

QString procuraNome(dataset::DataSet &tblcli, QString texto, const std::function<void()> &beep) {
    const dataset::LocateOptions prefix{false, true};
    // "SILVX", with no name starting so, beeps and becomes "SILV", and the loop stops at the first
    // name beginning with that. If no prefix matches, every character is dropped and "" is
    // returned.
    while (!texto.isEmpty() && !tblcli.locate(QStringLiteral("nome"), texto, prefix)) {
        beep();
        texto.chop(1);
    }
    return texto;
}

} // namespace lookup
