/*
 * Looks up each libpq function named in the list through the platform's library loader and keeps
 * the filled table in a static, so the library is mapped on the first call of functions().
 */
#include "libpq.h"

#include "base/platform.h"
#include "connection.h"

namespace sql::libpq {

namespace {

Functions load() {
    const platform::Library library = platform::postgresClient();
    Functions f;
    try {
#define SQL_LIBPQ_LOAD(name)                                                                                 \
    f.name = reinterpret_cast<decltype(f.name)>(platform::libraryFunction(library, #name));
        SQL_LIBPQ_FUNCTIONS(SQL_LIBPQ_LOAD)
#undef SQL_LIBPQ_LOAD
    } catch (const platform::LibraryMissing &e) {
        throw Error(std::string("Biblioteca do PostgreSQL indisponível (") + e.what() + ")");
    }
    return f;
}

} // namespace

const Functions &functions() {
    // If load() throws, the static stays uninitialised and the next call of functions() tries the
    // load again; concurrent first calls wait for a single load.
    static const Functions loaded = load();
    return loaded;
}

} // namespace sql::libpq
