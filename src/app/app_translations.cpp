#include "app/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vextora {

AppTranslations::~AppTranslations() { Remove(); }

bool AppTranslations::Install(const QLocale& locale) {
  Remove();
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Built into the program by qt_add_translations, under ":/i18n".
  const bool translated =
      m_ours.load(locale, QStringLiteral("vextora"), QStringLiteral("_"), QStringLiteral(":/i18n"));
  if (translated) {
    QCoreApplication::installTranslator(&m_ours);
    // Qt's texts are English already when it has no translation for locale.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations)) {
      QCoreApplication::installTranslator(&m_qt);
    }
  } else if (m_qt.load(QStringLiteral("qtbase_zh_CN"), qtTranslations)) {
    // Without the translations installed, Qt's texts stay English.
    QCoreApplication::installTranslator(&m_qt);
  }
  return translated;
}

void AppTranslations::Remove() {
  QCoreApplication::removeTranslator(&m_ours);
  QCoreApplication::removeTranslator(&m_qt);
}

}  // namespace vextora
