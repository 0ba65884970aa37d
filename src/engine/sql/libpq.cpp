#include "libpq.h"

#include "connection.h"

#include <dlfcn.h>

namespace sql::libpq {

namespace {

// The major version is the library's interface: every libpq 5 has these functions.
constexpr const char *Library = "libpq.so.5";

[[noreturn]] void unavailable(const char *what) {
    const char *detail = dlerror();
    throw Error(std::string("Biblioteca do PostgreSQL indisponível (") + what +
                "): " + (detail ? detail : "erro desconhecido"));
}

Functions load() {
    void *handle = dlopen(Library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        unavailable(Library);
    Functions f;
#define SQL_LIBPQ_LOAD(name)                                                                                 \
    f.name = reinterpret_cast<decltype(f.name)>(dlsym(handle, #name));                                       \
    if (!f.name)                                                                                             \
        unavailable(#name);
    SQL_LIBPQ_FUNCTIONS(SQL_LIBPQ_LOAD)
#undef SQL_LIBPQ_LOAD
    // The library stays loaded to the end of the program: connections may outlive any caller.
    return f;
}

} // namespace

const Functions &functions() {
    static const Functions loaded = load();
    return loaded;
}

} // namespace sql::libpq
