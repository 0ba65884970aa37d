/*
 * Writes the program's settings into local.db and, for server mode, the database password into a
 * separate libpq password file in the working directory.
 */
#include "configuration.h"

#include "data/schema.h"
#include "engine/sql/connection.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

void writeConfiguration(const QString &workDir, const PathSettings &s) {
    auto db = sql::openSqlite(QDir(workDir).filePath(QStringLiteral("local.db")));
    schema::ensureLocalSchema(*db);
    // What is not given keeps its value.
    std::optional<bool> oldPreview, oldLogin;
    {
        auto c = db->query("SELECT preview FROM path LIMIT 1");
        if (c->next() && !c->isNull(0))
            oldPreview = c->intValue(0) != 0;
    }
    {
        auto c = db->query("SELECT senha FROM configs WHERE programa = ?", {QStringLiteral("RELATORIOS")});
        if (c->next() && !c->isNull(0))
            oldLogin = c->intValue(0) != 0;
    }
    // The given value wins, then the stored one, then the default: a first configurar without
    // --preview stores TRUE.
    const bool preview = s.preview.value_or(oldPreview.value_or(true));
    const bool login = s.login.value_or(oldLogin.value_or(false));
    // Both deletes and both inserts run in one transaction, which is committed only after all four
    // statements have run.
    sql::Transaction t(*db);
    db->execute("DELETE FROM path");
    db->execute(
        "INSERT INTO path (dados, local, preview, ipserver, hostserver, banco, portabanco, user, pw) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {s.dados, s.local, preview, s.ipserver, s.hostserver, s.banco, s.portabanco, s.user, QString()});
    db->execute("DELETE FROM configs WHERE programa = ?", {QStringLiteral("RELATORIOS")});
    db->execute("INSERT INTO configs (programa, senha) VALUES (?, ?)", {QStringLiteral("RELATORIOS"), login});
    t.commit();
}

QString passwordFilePath(const QString &workDir) {
    return QDir(workDir).filePath(QStringLiteral(".pgpass"));
}

namespace {
// The password file's fields escape ":" and "\".
QString escaped(QString v) {
    // Backslashes are doubled before colons are escaped, so the backslash added before a colon is
    // not doubled itself: a:b\c becomes a\:b\\c.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    v.replace(QLatin1Char(':'), QLatin1String("\\:"));
    return v;
}
} // namespace

void writePasswordFile(const QString &workDir, const PathSettings &s, const QString &password) {
    QSaveFile f(passwordFilePath(workDir));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("Não foi possível gravar " +
                                 QDir::toNativeSeparators(f.fileName()).toStdString());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Builds one line of the form host:port:database:user:password, with * as the host, so the
    // entry matches whatever server address is used.
    const QString line = QStringLiteral("*:") + escaped(s.portabanco) + QLatin1Char(':') + escaped(s.banco) +
                         QLatin1Char(':') + escaped(s.user) + QLatin1Char(':') + escaped(password) +
                         QLatin1Char('\n');
    f.write(line.toUtf8());
    if (!f.commit())
        throw std::runtime_error("Não foi possível gravar " +
                                 QDir::toNativeSeparators(f.fileName()).toStdString());
}
