/*
 * Resolves every function named in OUTPUT_XLSX_FUNCTIONS from platform::xlsxWriter() into one
 * Functions table, once, and shares it; a LibraryMissing from the platform becomes
 * std::runtime_error carrying its message.
 */
#include "xlsxlib.h"

#include "base/platform.h"

#include <stdexcept>
#include <string>

namespace xlsxlib {

namespace {

Functions load() {
    const platform::Library library = platform::xlsxWriter();
    Functions f;
    try {
#define OUTPUT_XLSX_LOAD(name)                                                                               \
    f.name = reinterpret_cast<decltype(f.name)>(platform::libraryFunction(library, #name));
        OUTPUT_XLSX_FUNCTIONS(OUTPUT_XLSX_LOAD)
#undef OUTPUT_XLSX_LOAD
    } catch (const platform::LibraryMissing &e) {
        throw std::runtime_error(std::string("Biblioteca de planilhas indisponível (") + e.what() + ")");
    }
    return f;
}

} // namespace

const Functions &functions() {
    // If load() throws, the static stays uninitialised and the next call tries to load again.
    static const Functions loaded = load();
    return loaded;
}

} // namespace xlsxlib
