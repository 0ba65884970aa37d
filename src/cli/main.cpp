// The program's entry: the windows, or a command of the command line.
#include "app/entry.h"
#include "commands.h"
#include "engine/sql/vectorstate.h"
#include "configuration.h"
#include "lote.h"
#include "lookup/outrasbuscas.h"
#include "reports/registro.h"
#include "lookup/ufrmbuscacli.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Qt wants a private runtime folder for its windowing and warns on every run without one (a session
// with no login manager, the batch mode in a container): the working directory's temp/ gives one.
void ensureRuntimeDir() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString runtime = QDir::current().filePath(QStringLiteral("temp/runtime"));
    if (QDir().mkpath(runtime) &&
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

} // namespace

int main(int argc, char **argv) {
    // libpq reads a server password from the working directory's password file, never from local.db.
    const QString passfile = passwordFilePath(QDir::currentPath());
    if (qEnvironmentVariableIsEmpty("PGPASSFILE") && QFile::exists(passfile))
        qputenv("PGPASSFILE", QFile::encodeName(passfile));

    registraRelatorios();
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command.isEmpty()) {
        // "0" in a code field opens these; the batch mode registers none, so it never waits on a dialog.
        registerClientSearch();
        registerOtherSearches();
        ensureRuntimeDir();
        return runWindows(argc, argv);
    }
    if (command == QLatin1String("lote")) {
        // The batch mode never shows its window: it needs no display. Only a listing in PDF and the column
        // widths of a spreadsheet depend on fonts; without them, Qt's minimal platform spares setting
        // fonts up (some 5 ms of a short report).
        const bool fonts = std::any_of(argv + 2, argv + argc, [](const char *a) {
            return std::strcmp(a, "--pdf") == 0 || std::strcmp(a, "--xlsx") == 0;
        });
        qputenv("QT_QPA_PLATFORM", fonts ? "offscreen" : "minimal");
        ensureRuntimeDir();
        QApplication app(argc, argv);
        sql::clearUpperVectorState();
        const int status = comandoLote(app.arguments().mid(2));
        // Its windows and databases are closed and every file it wrote is complete: tearing the toolkit
        // down would only add some 5 ms to a short report's run.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    if (command == QLatin1String("--help"))
        return comandoAjuda();
    if (command == QLatin1String("--versao"))
        return comandoVersao();
    if (command == QLatin1String("demo"))
        return comandoDemo(args);
    if (command == QLatin1String("configurar"))
        return comandoConfigurar(args);
    std::fprintf(stderr, "Comando desconhecido: %s\n", command.toUtf8().constData());
    return 2;
}
