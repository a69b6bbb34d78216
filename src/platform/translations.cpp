/*
 * Installs Qt's zh_CN base translations from Qt's own translations path. The application owns the
 * translator. If loading fails, the translator is deleted and false is returned; otherwise the
 * result of installing it is returned.
 */
#include "platform/translations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace pelvoro {

bool installQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace pelvoro
