#include "platform.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QString>
#include <QtGlobal>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>
#include <mutex>
#include <string>

namespace platform {

Library postgresClient() {
#ifdef _WIN32
    // The PostgreSQL installers and MSYS2 ship it as libpq.dll, with no version in the name.
    return {"libpq", -1};
#else
    // The major version is the library's interface: every libpq 5 has the functions the driver uses.
    return {"pq", 5};
#endif
}

Library xlsxWriter() {
#if defined(_MSC_VER)
    // vcpkg's build names its DLL without the "lib" prefix.
    return {"xlsxwriter", -1};
#elif defined(_WIN32)
    // MSYS2's MinGW build keeps the prefix.
    return {"libxlsxwriter", -1};
#else
    // The major version of its soname, as Debian ships it (libxlsxwriter4).
    return {"xlsxwriter", 4};
#endif
}

QFunctionPointer libraryFunction(const Library &library, const char *function) {
    static std::mutex guard;
    // Never unloaded, so never deleted: callers keep the functions to the end of the program.
    static std::map<std::string, QLibrary *> loaded;
    const std::lock_guard lock(guard);
    QLibrary *&l = loaded[library.name];
    if (!l) {
        auto *candidate = new QLibrary;
        if (library.version >= 0)
            candidate->setFileNameAndVersion(QString::fromLatin1(library.name), library.version);
        else
            candidate->setFileName(QString::fromLatin1(library.name));
        if (!candidate->load()) {
            const std::string why = candidate->errorString().toStdString();
            delete candidate;
            throw LibraryMissing(std::string(library.name) + ": " + why);
        }
        l = candidate;
    }
    if (QFunctionPointer f = l->resolve(function))
        return f;
    throw LibraryMissing(std::string(function) + ": " + l->errorString().toStdString());
}

void trimMemory() {
#ifdef _WIN32
    // Windows keeps freed pages in the process's working set until asked to let them go.
    SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1));
#elif defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void useUtf8Console() {
#ifdef _WIN32
    // A Windows console shows bytes in its own code page (850 on a Brazilian desktop) unless told.
    SetConsoleOutputCP(CP_UTF8);
#endif
}

void prepareRuntimeFolder(const QString &workDir) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's windowing on X11 and Wayland wants XDG_RUNTIME_DIR and warns on every run without one.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString runtime = QDir(workDir).filePath(QStringLiteral("temp/runtime"));
    if (QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
#else
    Q_UNUSED(workDir);
#endif
}

bool noDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // X11 and Wayland name their display in the environment; without one the toolkit aborts in English.
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace platform
