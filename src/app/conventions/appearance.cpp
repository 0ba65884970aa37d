#include "appearance.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace conventions {

QFont applicationFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    return font;
}

void setUpApplication(QApplication &app) {
    // The task bar's title. Not the display name: the window system would append that to every title.
    QApplication::setApplicationName(QStringLiteral("Módulo de Relatórios"));
    QApplication::setFont(applicationFont());
    // The icon every window shows; on Linux the desktop entry's name ties the windows to its icon too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/relatorios/relatorios.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("relatorios"));
    if (app.findChild<QTranslator *>(QStringLiteral("qtbase_pt_BR")))
        return;
    auto *qt = new QTranslator(&app);
    qt->setObjectName(QStringLiteral("qtbase_pt_BR"));
    // Without the catalogue (the package missing) Qt's texts stay in English; nothing else changes.
    if (qt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace conventions
