#include "appearance.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace conventions {

namespace {

// Texts of Qt's file dialog that its Portuguese catalogue lacks (their context is newer than the
// catalogue): the type column of a folder or file.
class FileTypesInPortuguese : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        static const std::pair<const char *, const char *> texts[] = {
            {"Folder", "Pasta"}, {"File", "Arquivo"}, {"%1 File", "Arquivo %1"}, {"Drive", "Unidade"}};
        for (const auto &[english, portuguese] : texts)
            if (qstrcmp(source, english) == 0)
                return QString::fromUtf8(portuguese);
        return QString();
    }
};

} // namespace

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
    // Portuguese (Brazil) whatever the system's locale: the calendar's months and days, the file dialog's
    // dates and sizes. Files keep their own formats: nothing written reads the toolkit's default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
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
    QApplication::installTranslator(new FileTypesInPortuguese(&app));
}

} // namespace conventions
