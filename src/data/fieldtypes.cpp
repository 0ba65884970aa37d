#include "fieldtypes.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace fieldtypes {

namespace {

// The shop fields a query object returns: "tabela.campo", or "tabela.*" for all of a table's fields.
// A sum keeps the name and type of the field it adds up.
struct Consulta {
    const char *objeto;
    std::initializer_list<const char *> campos;
};

// clang-format off
const Consulta consultas[] = {
    {"qrreceitas", {"cupom.*", "cupom8.Conferencia_Aprovada", "cupom8.Conferente", "cupom8.data_conferencia",
                    "cupom8.hora_conferencia", "cupom8.data_prevenda", "cupom8.hora_prevenda"}},
    {"qrresumoformas", {"pdv1.forma", "pdv1.entrada", "pdv1.saida"}},
};
// clang-format on

void declara(dataset::DataSet &ds, const schema::FieldDef &f) {
    ds.declareFieldType(QString::fromLatin1(f.name), f.type);
}

} // namespace

void declaraTabela(dataset::Table &t, const schema::TableDef &def) {
    QStringList chave;
    for (const schema::FieldDef &f : def.fields) {
        declara(t, f);
        if (f.autoIncrement)
            chave << QString::fromLatin1(f.name);
    }
    t.setKeyFields(chave);
}

void declaraConsulta(dataset::DataSet &q) {
    for (const Consulta &c : consultas) {
        if (q.name().compare(QLatin1String(c.objeto), Qt::CaseInsensitive) != 0)
            continue;
        for (const char *campo : c.campos) {
            const QByteArray texto(campo);
            const QByteArray tabela = texto.left(texto.indexOf('.')),
                             qual = texto.mid(texto.indexOf('.') + 1);
            const schema::TableDef *def = schema::findShopTable(tabela.constData());
            const schema::FieldDef *f = def ? def->field(qual.constData()) : nullptr;
            if (def && qual == "*") {
                for (const schema::FieldDef &todos : def->fields)
                    declara(q, todos);
            } else if (f) {
                declara(q, *f);
            } else {
                throw std::logic_error(std::string("Campo de consulta fora do esquema: ") + campo);
            }
        }
    }
}

} // namespace fieldtypes
