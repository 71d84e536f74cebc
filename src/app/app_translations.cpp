#include "app/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vextora {

AppTranslations::~AppTranslations() { Remove(); }

bool AppTranslations::Install(const QLocale& locale) {
  Remove();
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Built into the program by qt_add_translations, under ":/i18n".
  const bool translated = ourTranslator_.load(locale, QStringLiteral("vextora"),
                                              QStringLiteral("_"), QStringLiteral(":/i18n"));
  if (translated) {
    QCoreApplication::installTranslator(&ourTranslator_);
    // Qt's texts are English already when it has no translation for locale.
    if (qtTranslator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations)) {
      QCoreApplication::installTranslator(&qtTranslator_);
    }
  } else if (qtTranslator_.load(QStringLiteral("qtbase_zh_CN"), qtTranslations)) {
    // Without the translations installed, Qt's texts stay English.
    QCoreApplication::installTranslator(&qtTranslator_);
  }
  return translated;
}

void AppTranslations::Remove() {
  QCoreApplication::removeTranslator(&ourTranslator_);
  QCoreApplication::removeTranslator(&qtTranslator_);
}

}  // namespace vextora
