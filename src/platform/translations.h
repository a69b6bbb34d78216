// Qt's own texts (the buttons of the standard dialogs, the context menus of
// text fields) in Chinese, like the rest of the program.
#pragma once

#include <QCoreApplication>

namespace pelvoro {

// Loads Qt's Chinese translations from Qt's translations folder (Debian:
// qt6-translations-l10n). False when they are not installed: Qt's texts then
// stay English and the program runs on.
bool installQtTranslations(QCoreApplication& app);

}  // namespace pelvoro
