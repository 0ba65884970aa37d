/*
 * Declares, on tables and on report query objects, the type each field has in the shop schema, so
 * that the set reads a field by that type whatever the column says. declaraTabela walks a table
 * definition, declaring every field and making the auto-increment ones its key. declaraConsulta
 * matches the set's name, without regard to case, against a fixed list of query objects. It
 * resolves each listed "tabela.campo" through findShopTable and declares it under its own name or
 * under the alias written after it.
 */
#include "fieldtypes.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace fieldtypes {

namespace {

// The shop fields a query object returns: "tabela.campo", or "tabela.*" for all of a table's fields.
// A sum keeps the name and type of the field it adds up.
struct Consulta {
    // Compared with the data set's name without regard to case.
    const char *objeto;
    // An entry may carry a second word after a space, the name the result gives the column
    // ("produtos.codigo codigo_produto"); the type still comes from the schema field before it.
    std::initializer_list<const char *> campos;
};

// clang-format off
const Consulta consultas[] = {
    {"qrreceitas", {"cupom.*", "cupom8.Conferencia_Aprovada", "cupom8.Conferente", "cupom8.data_conferencia",
                    "cupom8.hora_conferencia", "cupom8.data_prevenda", "cupom8.hora_prevenda"}},
    {"qrresumoformas", {"pdv1.forma", "pdv1.entrada", "pdv1.saida"}},
    {"qrlistavenda", {"cupom1.numero", "cupom1.codigo", "cupom1.item", "cupom1.qtde", "cupom1.valor",
                      "cupom1.desconto", "cupom.data data_venda", "cupom.hora hora_venda", "cupom.produtos",
                      "cupom.arredondamento", "produtos.ref", "produtos.descricao", "produtos.apagado",
                      "produtos.un", "produtos.codigo codigo_produto", "produtos.custo", "produtos.venda",
                      "cupom.atendente", "cupom.vendedor", "cupom.codigo codigo_cliente", "produtos.marca classe",
                      "produtos.codigo_grupo", "produtos.linha", "produtos.qtde qtde_estoque",
                      "funcion.nome nome_vendedor", "cliente.nome nome_cliente", "produtos.comissao",
                      "produtos.barra"}},
    {"qrlistaserv", {"cupom3.*", "os.numero os", "cupom.data", "cupom.hora", "cupom.codigo codigo_cli"}},
    {"qrmonitoramento", {"eventos.*", "eventos1.descricao", "eventos1.data data_execucao", "eventos1.funcion",
                         "cliente.nome", "cliente.endereco", "cliente.numero nro", "cliente.complemento",
                         "cliente.bairro", "cliente.cidade", "cliente.uf", "funcion.nome nomefunc",
                         "ceventos.descricao descevento", "ceventos.cor_frente", "ceventos.cor_fundo"}},
    {"qrprodcompras", {"compra1.codigo", "compra1.qtde", "compra1.custo", "compra1.custoreal", "compra1.data_compra",
                       "produtos.ref", "produtos.descricao", "produtos.un", "produtos.qtde estoque_atual",
                       "produtos.barra", "produtos.apagado"}},
};
// clang-format on

void declara(dataset::DataSet &ds, const schema::FieldDef &f) {
    // Declares under the schema's own field name, the name a column takes when the query does not
    // rename it.
    ds.declareFieldType(QString::fromLatin1(f.name), f.type);
}

} // namespace

void declaraTabela(dataset::Table &t, const schema::TableDef &def) {
    QStringList chave;
    for (const schema::FieldDef &f : def.fields) {
        declara(t, f);
        // Only auto-increment fields join the key; a table without one gets an empty key list.
        if (f.autoIncrement)
            chave << QString::fromLatin1(f.name);
    }
    t.setKeyFields(chave);
}

void declaraConsulta(dataset::DataSet &q) {
    // An object absent from the list gets no declarations at all.
    for (const Consulta &c : consultas) {
        if (q.name().compare(QLatin1String(c.objeto), Qt::CaseInsensitive) != 0)
            continue;
        for (const char *campo : c.campos) {
            // Splits at spaces: for "cupom.data data_venda" the first part gives tabela cupom and
            // qual data, and the last part is the name declared.
            const QList<QByteArray> partes = QByteArray(campo).split(' ');
            const QByteArray &texto = partes.first();
            const QByteArray tabela = texto.left(texto.indexOf('.')),
                             qual = texto.mid(texto.indexOf('.') + 1);
            const schema::TableDef *def = schema::findShopTable(tabela.constData());
            const schema::FieldDef *f = def ? def->field(qual.constData()) : nullptr;
            // "*" is tested apart because no schema field bears that name, so f is null for it.
            if (def && qual == "*") {
                for (const schema::FieldDef &todos : def->fields)
                    declara(q, todos);
            } else if (f && partes.size() == 2) {
                q.declareFieldType(QString::fromLatin1(partes.last()), f->type);
            } else if (f) {
                declara(q, *f);
            } else {
                // A table or field the schema does not have throws, so the list and the schema
                // cannot drift apart unnoticed.
                throw std::logic_error(std::string("Campo de consulta fora do esquema: ") + campo);
            }
        }
    }
}

} // namespace fieldtypes
