#include "xlsxlib.h"

#include "base/platform.h"

#include <QLibrary>

#include <stdexcept>

namespace xlsxlib {

namespace {

[[noreturn]] void unavailable(const QLibrary &library, const char *what) {
    throw std::runtime_error(std::string("Biblioteca de planilhas indisponível (") + what +
                             "): " + library.errorString().toStdString());
}

Functions load() {
    const platform::Library name = platform::xlsxWriter();
    // Never unloaded: QLibrary keeps it to the end of the program, as the functions below are kept.
    static QLibrary library;
    if (name.version >= 0)
        library.setFileNameAndVersion(QString::fromLatin1(name.name), name.version);
    else
        library.setFileName(QString::fromLatin1(name.name));
    if (!library.load())
        unavailable(library, name.name);
    Functions f;
#define OUTPUT_XLSX_LOAD(name)                                                                               \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve(#name));                                     \
    if (!f.name)                                                                                             \
        unavailable(library, #name);
    OUTPUT_XLSX_FUNCTIONS(OUTPUT_XLSX_LOAD)
#undef OUTPUT_XLSX_LOAD
    return f;
}

} // namespace

const Functions &functions() {
    static const Functions loaded = load();
    return loaded;
}

} // namespace xlsxlib
