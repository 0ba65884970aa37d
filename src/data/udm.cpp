/*
 * Builds the program's data module. It opens local.db, reads the first row of its path table, and
 * from that row opens the shop database either as a read-only SQLite file or as a PostgreSQL
 * connection. It then creates the shop table objects and the report objects on those connections.
 * The constructor's order matters: openShop reads tblpath, which openLocal creates and opens, and
 * createReportObjects links objects that must all exist first. A writable SQLite connection to the
 * shop is opened only on the first call to shopWriter.
 */
#include "udm.h"

#include "base/ufuncoes.h"
#include "fieldtypes.h"
#include "indexorders.h"
#include "schema.h"

#include <QDir>
#include <QFileInfo>

// Null until assigned. The destructor resets it only while it still points to the instance being
// destroyed.
Tdm *dm = nullptr;

namespace {

// The shop table objects: object name, table, and whether the table grows with every sale (such a
// table is reached through SQL by key, range or filter, never read whole).
struct ShopObject {
    const char *object;
    const char *table;
    bool large;
};
// tblprod and tblsimilar both read produtos, each through a table object of its own.
const ShopObject shopObjects[] = {
    {"tblcupom", "cupom", true},       {"tblcupom1", "cupom1", true},      {"tblcupom2", "cupom2", true},
    {"tblcupom3", "cupom3", true},     {"tblcupom13", "cupom13", false},   {"tblcupom14", "cupom14", false},
    {"tblcupom15", "cupom15", false},  {"tblcli", "cliente", false},       {"tblprod", "produtos", false},
    {"tblsimilar", "produtos", false}, {"tblgrupos", "grupos", false},     {"tblfunc", "funcion", false},
    {"tblfunc1", "funcion1", false},   {"tblsistema", "sistema", false},   {"tblcompra", "compra", true},
    {"tblcompra1", "compra1", true},   {"tblinventario", "estoque", true}, {"tblpdv1", "pdv1", true},
};

} // namespace

Tdm::Tdm(const QString &workingDirectory) : workDir_(QDir(workingDirectory).absolutePath()) {
    // The shop session's private directory for the engine's temporary files.
    const QString temp = QDir(workDir_).filePath(QStringLiteral("temp"));
    // mkpath also succeeds when the folder already exists. A failure stops construction before any
    // connection is opened.
    if (!QDir().mkpath(temp))
        throw ConfigError("Não foi possível criar o diretório " + temp.toStdString());
    openLocal();
    openShop();
    createShopObjects();
    createReportObjects();
}

Tdm::~Tdm() {
    shopWriter_.reset();
    // Table objects write their pending rows before the connections close.
    scratchTables_.clear();
    queries_.clear();
    shopTables_.clear();
    tblpath_.reset();
    tblconfigsenhas_.reset();
    qrul_.reset();
    qru_.reset();
    qrubusca_.reset();
    // local_ and shop_ are not reset here. Being declared before every data set, they are
    // destroyed after this body, once no object uses them.
    if (dm == this)
        dm = nullptr;
}

void Tdm::openLocal() {
    const QString file = QDir(workDir_).filePath(QStringLiteral("local.db"));
    try {
        local_ = std::make_unique<dataset::Database>(sql::openSqlite(file));
        // An sql::Error from opening the file or from creating the missing tables resets local_
        // and becomes a ConfigError naming the file in native separators.
        schema::ensureLocalSchema(local_->connection());
    } catch (const sql::Error &e) {
        local_.reset();
        throw ConfigError(
            "O banco de dados local " + QDir::toNativeSeparators(file).toStdString() +
            " não pôde ser aberto (arquivo danificado ou que não é um banco de dados): " + e.what());
    }
    tblpath_ = std::make_unique<dataset::Table>(QStringLiteral("tblpath"), *local_, QStringLiteral("path"));
    tblconfigsenhas_ = std::make_unique<dataset::Table>(QStringLiteral("tblconfigsenhas"), *local_,
                                                        QStringLiteral("configs"));
    qrul_ = std::make_unique<dataset::Query>(QStringLiteral("qrul"), *local_);
    // Only tblpath is opened here, because openShop reads its first row right after.
    tblpath_->open();
}

void Tdm::openShop() {
    dataset::Table &path = *tblpath_;
    if (path.isEmpty())
        throw ConfigError(
            "A configuração de acesso aos dados (tabela path de local.db) não tem nenhuma linha: "
            "use \"relatorios configurar\" ou \"relatorios demo\".");
    path.first();
    // Every setting is read as the display text of the first row. The local setting, through
    // everdadeiro, chooses between the two engines.
    auto text = [&](const char *f) { return path.fieldByName(QString::fromLatin1(f)).displayText(); };
    localMode_ = everdadeiro(text("local"));
    try {
        if (localMode_) {
            const QString dir = text("dados");
            // dados is resolved against the working folder, so "dados" with working folder /w
            // gives /w/dados/loja.db; an absolute folder stands as given.
            const QString file =
                QDir(QDir(workDir_).absoluteFilePath(dir)).filePath(QStringLiteral("loja.db"));
            // Checked before opening so the message names the file and the setting it came from.
            if (!QFileInfo::exists(file))
                throw ConfigError("O banco de dados da loja não foi encontrado: " +
                                  QDir::toNativeSeparators(file).toStdString() +
                                  " (configuração path.dados = \"" + dir.toStdString() + "\").");
            shop_ = std::make_unique<dataset::Database>(sql::openSqliteReadOnly(file));
            // Kept for shopWriter, which opens a second, writable connection on this same file.
            shopFile_ = file;
        } else {
            sql::ServerSettings s;
            s.hostaddr = text("ipserver");
            s.host = text("hostserver");
            const QString port = text("portabanco");
            bool ok = false;
            // toInt with ok rejects empty or non-numeric text such as "5432a", and also numbers
            // that do not fit an int.
            s.port = port.toInt(&ok);
            if (!ok)
                throw ConfigError("A porta do servidor (configuração path.portabanco = \"" +
                                  port.toStdString() + "\") não é um número inteiro.");
            s.user = text("user");
            s.password = text("pw");
            s.database = text("banco");
            try {
                shop_ = std::make_unique<dataset::Database>(sql::openPostgres(s));
            } catch (const sql::Error &e) {
                // The message lists every server setting except pw.
                throw ConfigError("Configuração do servidor da loja (path.ipserver = \"" +
                                  s.hostaddr.toStdString() + "\", path.hostserver = \"" +
                                  s.host.toStdString() + "\", path.portabanco = " + std::to_string(s.port) +
                                  ", path.banco = \"" + s.database.toStdString() + "\", path.user = \"" +
                                  s.user.toStdString() + "\"): " + e.what());
            }
        }
    } catch (const sql::Error &e) {
        // No half-open shop connection is kept.
        shop_.reset();
        throw ConfigError(std::string("O banco de dados da loja não pôde ser aberto: ") + e.what());
    }
}

void Tdm::createShopObjects() {
    for (const auto &o : shopObjects) {
        auto t = std::make_unique<dataset::Table>(QString::fromLatin1(o.object), *shop_,
                                                  QString::fromLatin1(o.table));
        // All shop table objects are read-only; the module's write to the shop goes through
        // shopWriter.
        t->setReadOnly(true);
        t->setLarge(o.large);
        // A table without a definition still gets its object. addIndexes receives the null
        // pointer, and field types are declared only when a definition exists.
        const schema::TableDef *def = schema::findShopTable(o.table);
        addIndexes(*t, def);
        if (def)
            fieldtypes::declaraTabela(*t, *def);
        shopTables_.push_back(std::move(t));
    }
    // The receipt's items, payments and services follow the receipt table's current record.
    dataset::Table *cupom = shopTable(QStringLiteral("tblcupom"));
    for (const char *detail : {"tblcupom1", "tblcupom2", "tblcupom3"}) {
        dataset::Table *t = shopTable(QString::fromLatin1(detail));
        // Each detail is put in numero order before it is linked by numero to tblcupom.
        t->setIndexName(QStringLiteral("numero"));
        t->setMaster(cupom, {QStringLiteral("numero")}, {QStringLiteral("numero")});
    }
    qru_ = std::make_unique<dataset::Query>(QStringLiteral("qru"), *shop_);
    qrubusca_ = std::make_unique<dataset::Query>(QStringLiteral("qrubusca"), *shop_);
}

// Linear search by object name with letter case ignored, so tblprod and tblsimilar are told apart
// even though they share a table.
dataset::Table *Tdm::shopTable(const QString &objectName) {
    for (auto &t : shopTables_)
        if (t->name().compare(objectName, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

sql::Connection &Tdm::shopWriter() {
    // On a server the reading connection is returned as it is, and no second connection is opened.
    if (!localMode_)
        return shop_->connection();
    if (!shopWriter_) {
        try {
            // Opened once and kept. A failed open leaves shopWriter_ null, so the next call tries
            // again.
            shopWriter_ = sql::openSqlite(shopFile_, true);
        } catch (const sql::Error &e) {
            throw sql::Error("o banco de dados da loja " + shopFile_.toStdString() +
                             " não pode ser aberto para gravação com as permissões desta conta (" + e.what() +
                             ")");
        }
    }
    return *shopWriter_;
}

bool Tdm::previsualizar() {
    tblpath_->close();
    tblpath_->open();
    // An empty path answers no preview instead of throwing.
    if (tblpath_->isEmpty())
        return false;
    tblpath_->first();
    return everdadeiro(tblpath_->fieldByName(QStringLiteral("preview")).displayText());
}
