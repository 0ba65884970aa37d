/*
 * Reads this program's login setting from the configs table and checks a login against funcion
 * joined with acessos. Both go through the data module's shared objects, so each one closes its
 * object before use.
 */
#include "acesso.h"

#include "base/ufuncoes.h"
#include "udm.h"

bool pedeSenhaConfigurada(Tdm &dm) {
    dataset::Table &configs = dm.tblconfigsenhas();
    configs.close();
    // Closing and then opening re-reads the table, so a setting changed since the last read is
    // seen.
    configs.open();
    // A missing row leaves the login on; only a row whose senha is not true switches it off.
    if (configs.locate(QStringLiteral("programa"), QStringLiteral("RELATORIOS")))
        return everdadeiro(configs.fieldByName(QStringLiteral("senha")).displayText());
    return true;
}

std::optional<Usuario> autenticar(Tdm &dm, const QString &usuario, const QString &senha, int acesso) {
    // An empty name or password is refused without a query.
    if (usuario.isEmpty() || senha.isEmpty())
        return std::nullopt;
    dataset::Query &q = dm.qru();
    q.close();
    q.setSql("select funcion.codigo,funcion.nome,acessos.acesso from funcion,acessos "
             "where acessos.codigo=funcion.codigo and acesso=? and funcion.codenome=? and funcion.senha=?",
             {acesso, usuario, senha});
    q.open();
    std::optional<Usuario> u;
    // A row whose codigo is null counts as no match; the query is closed afterwards so the shared
    // object holds no open result.
    if (!q.isEmpty() && !q.fieldByName(QStringLiteral("codigo")).isNull())
        u = Usuario{int(q.fieldByName(QStringLiteral("codigo")).asInteger()),
                    q.fieldByName(QStringLiteral("nome")).asString()};
    q.close();
    return u;
}
