#include "libpq.h"

#include "base/platform.h"
#include "connection.h"

#include <QLibrary>

namespace sql::libpq {

namespace {

[[noreturn]] void unavailable(const QLibrary &library, const char *what) {
    throw Error(std::string("Biblioteca do PostgreSQL indisponível (") + what +
                "): " + library.errorString().toStdString());
}

Functions load() {
    const platform::Library name = platform::postgresClient();
    // Never unloaded: connections may outlive any caller, and QLibrary keeps it to the end of the program.
    static QLibrary library;
    if (name.version >= 0)
        library.setFileNameAndVersion(QString::fromLatin1(name.name), name.version);
    else
        library.setFileName(QString::fromLatin1(name.name));
    if (!library.load())
        unavailable(library, name.name);
    Functions f;
#define SQL_LIBPQ_LOAD(name)                                                                                 \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve(#name));                                     \
    if (!f.name)                                                                                             \
        unavailable(library, #name);
    SQL_LIBPQ_FUNCTIONS(SQL_LIBPQ_LOAD)
#undef SQL_LIBPQ_LOAD
    return f;
}

} // namespace

const Functions &functions() {
    static const Functions loaded = load();
    return loaded;
}

} // namespace sql::libpq
