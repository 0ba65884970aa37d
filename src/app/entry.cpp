#include "entry.h"

#include "data/udm.h"
#include "data/udms.h"
#include "engine/sql/vectorstate.h"
#include "app/conventions/appearance.h"
#include "app/dialogs/errorbox.h"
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
    sql::clearUpperVectorState();
    conventions::setUpApplication(app);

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
    auto resultados = std::make_unique<Tdms>();
    dms = resultados.get();
    // The validator module's routine (validagtin) and the save dialog stand alone in udmacbr and
    // src/output: they need no module object.

    frmprinc->show();
    const int status = app.exec();

    // The windows go before the data they show.
    frmprinc = nullptr;
    principal.reset();
    dms = nullptr;
    resultados.reset();
    dm = nullptr;
    dados.reset();
    return status;
}
