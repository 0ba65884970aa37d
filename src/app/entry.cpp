#include "entry.h"

#include "data/udm.h"
#include "data/udms.h"
#include "engine/sql/vectorstate.h"
#include "app/conventions/appearance.h"
#include "dialogs/errorbox.h"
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
    std::unique_ptr<Tfrmprinc> principal;
    std::unique_ptr<Tdm> dados;
    std::unique_ptr<Tdms> resultados;
    try {
        principal = std::make_unique<Tfrmprinc>();
        frmprinc = principal.get();
        dados = std::make_unique<Tdm>(QDir::currentPath());
        dm = dados.get();
        resultados = std::make_unique<Tdms>();
        dms = resultados.get();
    } catch (const std::exception &e) {
        // Any step of the start-up: the error box, then the program ends.
        mostraerro(QString::fromUtf8(e.what()));
        dms = nullptr;
        dm = nullptr;
        frmprinc = nullptr;
        return 3;
    }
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
