#pragma once

#include <QLocale>
#include <QTranslator>

namespace vextora {

// The program's language: Chinese, the language its texts are written in,
// unless a translation of ours matches the locale. Qt's own texts (message
// box buttons, the file dialog) follow the same choice.
class AppTranslations {
 public:
  AppTranslations() = default;
  AppTranslations(const AppTranslations&) = delete;
  AppTranslations& operator=(const AppTranslations&) = delete;
  ~AppTranslations();

  // Installs the translators for locale into the application, replacing
  // those of an earlier call; true when a translation of ours was found.
  bool Install(const QLocale& locale);

 private:
  void Remove();

  QTranslator ourTranslator_;
  QTranslator qtTranslator_;
};

}  // namespace vextora
