// The program's entry: the command line's commands, or the windows.
#include "commands.h"

#include "configuration.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv) {
    // libpq reads a server password from the working directory's password file, never from local.db.
    const QString passfile = passwordFilePath(QDir::currentPath());
    if (qEnvironmentVariableIsEmpty("PGPASSFILE") && QFile::exists(passfile))
        qputenv("PGPASSFILE", QFile::encodeName(passfile));

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("--versao"))
        return comandoVersao();
    if (command == QLatin1String("demo"))
        return comandoDemo(args);
    if (command == QLatin1String("configurar"))
        return comandoConfigurar(args);
    if (command == QLatin1String("lote")) {
        std::fprintf(stderr, "O modo lote ainda não está disponível nesta versão.\n");
        return 2;
    }
    if (!command.isEmpty()) {
        std::fprintf(stderr, "Comando desconhecido: %s\n", command.toUtf8().constData());
        return 2;
    }
    // The windows come with the main menu; until then the program checks its configuration.
    return comandoVerificar();
}
