/*
 * Empties a local.db scratch table with a fixed statement looked up by table name, then fills it
 * row by row by key. esvazia runs that statement through the given query and closes and reopens
 * each table object passed in, so none of them keeps showing removed rows. A Preenchimento is then
 * built on the reopened table and sets the key order that findKey in grava searches. posiciona
 * comes last and picks the order the report shows.
 */
#include "scratchfill.h"

#include <stdexcept>

namespace scratch {

QString comandoEsvazia(const QString &tabela) {
    // Matched by table name with letter case ignored. A name not listed here yields an empty
    // string, which esvazia rejects with invalid_argument.
    static const std::pair<const char *, const char *> comandos[] = {
        {"rmovprod", "delete from rmovprod"},
        {"resumoc", "delete from resumoc;"},
        {"movabc", "delete from movabc"},
        {"movfiscalnf", "delete from movfiscalnf;"},
        {"rfiscal", "delete from rfiscal;"},
        {"comissao", "delete from comissao;delete from movcomis;"},
        {"movcomis", "delete from comissao;delete from movcomis;"},
    };
    for (const auto &[t, c] : comandos)
        if (tabela.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(c);
    return QString();
}

void esvazia(dataset::Query &qrul, const std::vector<dataset::Table *> &tabelas) {
    if (tabelas.empty())
        return;
    // Only the first table's name picks the statement. The other tables given are just closed and
    // reopened.
    const QString comando = comandoEsvazia(tabelas.front()->tableName());
    if (comando.isEmpty())
        throw std::invalid_argument("Tabela local sem comando de limpeza: " +
                                    tabelas.front()->tableName().toStdString());
    qrul.close();
    qrul.setSql(comando.toStdString());
    qrul.execSql();
    for (dataset::Table *t : tabelas) {
        t->close();
        t->open();
    }
}

Preenchimento::Preenchimento(dataset::Table &tabela, QStringList chave)
    : tabela_(tabela), chave_(std::move(chave)) {
    // Rejected at construction because grava finds and appends rows by these fields alone.
    if (chave_.isEmpty())
        throw std::invalid_argument("Preenchimento sem campos de chave: " + tabela.name().toStdString());
    tabela_.open();
    tabela_.setIndexFieldNames(chave_.join(QLatin1Char(';')));
}

void Preenchimento::grava(const std::vector<QVariant> &chave, const Campos &campos) {
    const bool achou = tabela_.findKey(chave);
    if (achou) {
        tabela_.edit();
    } else {
        tabela_.append();
        // Key values are paired with key fields by position, so chave must hold at least as many
        // values as the key has fields.
        for (int i = 0; i < chave_.size(); ++i)
            tabela_.fieldByName(chave_[i]).setValue(chave[size_t(i)]);
    }
    // Without a Campos the row is posted as it is: unchanged when found, and holding only its key
    // fields when new.
    if (campos)
        campos(tabela_, !achou);
    tabela_.post();
}

void Preenchimento::posiciona(const QString &indice) {
    if (indice.isEmpty())
        tabela_.setIndexFieldNames(QString());
    else
        tabela_.setIndexName(indice);
    tabela_.first();
}

} // namespace scratch
