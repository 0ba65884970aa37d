#pragma once
// What every window of the program shares and the application sets once: its title and icon, the font the
// windows' declared widths were measured in, and Qt's own Brazilian Portuguese texts for its standard
// dialogs, buttons and edit menus. The entry calls it, and so do the window tests, so they see what the user
// sees.

#include <QFont>

class QApplication;

namespace conventions {

// "Liberation Sans" (Arial's metrics) at 8 points: the column titles, cells and edits fit the widths the
// windows declare.
QFont applicationFont();

// Sets the application's title ("Módulo de Relatórios"), icon and font, makes Portuguese (Brazil) the
// toolkit's default locale whatever the system's, and loads Qt's pt_BR translations (once per application).
// The display name is left unset: the window system would append it to every title.
void setUpApplication(QApplication &app);

} // namespace conventions
