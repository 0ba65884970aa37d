#include "entry.h"

#include "data/udm.h"
#include "errorbox.h"
#include "uprinc.h"

#include <QDir>

#include <memory>

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // Engine errors (sql::Error), ConversionError and the rest: the message as the thrower wrote it.
        mostraerro(QString::fromUtf8(e.what()));
    }
    return false;
}

int runWindows(int &argc, char **argv) {
    Aplicacao app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Módulo de Relatórios"));

    // Created first, the menu is the main window.
    auto principal = std::make_unique<Tfrmprinc>();
    frmprinc = principal.get();

    std::unique_ptr<Tdm> dados;
    try {
        dados = std::make_unique<Tdm>(QDir::currentPath());
    } catch (const std::exception &e) {
        mostraerro(QString::fromUtf8(e.what()));
        frmprinc = nullptr;
        return 3;
    }
    dm = dados.get();

    // Here come the result-set module dms (Tdms) and the validator module dmacbr (Tdmacbr) once they
    // exist; until then validagtin stands alone in udmacbr.

    frmprinc->show();
    const int status = app.exec();

    // The windows go before the data they show.
    frmprinc = nullptr;
    principal.reset();
    dm = nullptr;
    dados.reset();
    return status;
}
