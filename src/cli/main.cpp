// The program's entry: the windows, or a command of the command line.
#include "app/entry.h"
#include "base/platform.h"
#include "commands.h"
#include "complain.h"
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

int main(int argc, char **argv) {
    // libpq reads a server password from the working directory's password file, never from local.db.
    const QString passfile = passwordFilePath(QDir::currentPath());
    if (qEnvironmentVariableIsEmpty("PGPASSFILE") && QFile::exists(passfile))
        qputenv("PGPASSFILE", QFile::encodeName(passfile));

    registraRelatorios();
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command.isEmpty()) {
        // Without a display the toolkit would abort with its own English message.
        if (platform::noDisplay()) {
            std::fputs(
                "Não há tela para mostrar as janelas (a variável DISPLAY ou WAYLAND_DISPLAY não está "
                "definida). Abra o programa numa sessão gráfica, ou use o modo lote: relatorios --help\n",
                stderr);
            return 3;
        }
        // "0" in a code field opens these; the batch mode registers none, so it never waits on a dialog.
        registerClientSearch();
        registerOtherSearches();
        platform::prepareRuntimeFolder(QDir::currentPath());
        return runWindows(argc, argv);
    }
    platform::useUtf8Console();
    if (command == QLatin1String("lote")) {
        // The batch mode never shows its window: it needs no display. Only a listing in PDF and the column
        // widths of a spreadsheet and a chart depend on fonts; without them, Qt's minimal platform spares
        // setting fonts up (some 5 ms of a short report).
        const bool fonts = std::any_of(argv + 2, argv + argc, [](const char *a) {
            return std::strcmp(a, "--pdf") == 0 || std::strcmp(a, "--xlsx") == 0 ||
                   std::strcmp(a, "--grafico") == 0;
        });
        qputenv("QT_QPA_PLATFORM", fonts ? "offscreen" : "minimal");
        platform::prepareRuntimeFolder(QDir::currentPath());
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
    if (command == QLatin1String("--help") || command == QLatin1String("-h"))
        return comandoAjuda();
    if (command == QLatin1String("--versao") || command == QLatin1String("--version"))
        return comandoVersao();
    if (command == QLatin1String("demo"))
        return comandoDemo(args);
    if (command == QLatin1String("configurar"))
        return comandoConfigurar(args);
    complain(QStringLiteral("Comando desconhecido: ") + command);
    return 2;
}
