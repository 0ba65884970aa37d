// A report window's first activation as the manager meets it: the program is up at its main menu (which
// paid Qt's first show: fonts, style, platform), the menu letter is pressed, and the window is created,
// shown, activated (its activation steps run: A lists the current month) and painted. Timed from the
// window's creation to the window on screen: wall clock and processor time of the whole process (the
// read-ahead thread included). Later openings of the same letter in the same process are given apart.
// Usage (from the working directory of a shop): bench_ativacao LETRA [vezes]
#include "aberturas.h"

#include "app/kit/registry.h"
#include "app/kit/reportwindow.h"
#include "app/uprinc.h"
#include "data/udm.h"
#include "data/udms.h"
#include "reports/registro.h"

#include <QApplication>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_ativacao LETRA [vezes]\n");
        return 2;
    }
    const QChar letra = QChar::fromLatin1(argv[1][0]).toUpper();
    const int vezes = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    Tdm data;
    dm = &data;
    Tdms results;
    dms = &results;
    registraRelatorios();

    Tfrmprinc menu;
    frmprinc = &menu;
    menu.show();
    if (!QTest::qWaitForWindowActive(&menu))
        return 1;
    QCoreApplication::processEvents();

    Aberturas aberturas;
    for (int i = 0; i < vezes; ++i) {
        QWidget *w = aberturas.abre([&]() -> QWidget * {
            ReportWindow *janela = createReport(letra, &menu);
            if (janela)
                janela->setAttribute(Qt::WA_DeleteOnClose, false);
            return janela;
        });
        if (!w)
            return 1;
        delete w;
        QCoreApplication::processEvents();
    }
    aberturas.imprime(QStringLiteral("janela %1").arg(letra).toUtf8());
    frmprinc = nullptr;
    return 0;
}
