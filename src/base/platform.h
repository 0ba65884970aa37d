#pragma once
// The one place that knows which system the program runs on. Everything else uses Qt or the C++
// standard library; what differs between Windows and the Unix systems stands here, each call with
// its branches side by side.

#include <QtGlobal>

#include <stdexcept>

class QString;

namespace platform {

// The PostgreSQL client library as QLibrary looks it up: its name, and the interface version to ask
// for (-1: the name is the whole file name but for the suffix).
struct Library {
    const char *name;
    int version;
};
Library postgresClient();
// libxlsxwriter, which writes the workbooks, as QLibrary looks it up.
Library xlsxWriter();

// A library not found, or without a function the program calls: what was looked for, and the system's
// reason.
struct LibraryMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The address of `function` in `library`, loaded on the first call for it and kept to the end of the program
// (the functions handed out stay valid); throws LibraryMissing.
QFunctionPointer libraryFunction(const Library &library, const char *function);

// Gives the memory the heap freed back to the system (a report window that read many rows has
// closed), so the shop's other programs see it free.
void trimMemory();

// Makes the console show the UTF-8 the program writes (the batch mode's messages and file names).
void useUtf8Console();

// Gives the windowing system a private runtime folder under workDir where it wants one and the
// session gives none (a desktop session without a login manager, a container).
void prepareRuntimeFolder(const QString &workDir);

// True when windows cannot be shown: no display to show them on and no toolkit platform chosen.
bool noDisplay();

} // namespace platform
