#include "app/start_arguments.h"

#include <QCommandLineParser>
#include <QStringList>

namespace vextora {

StartArguments ParseStartArguments(const std::vector<std::string>& arguments) {
  // Latin-1 gives each byte a character of its own, so the parser sees the
  // options as typed and a folder's name, whatever its encoding, converts
  // back to its very bytes.
  QStringList texts = {QStringLiteral("vextora")};
  for (const std::string& argument : arguments) texts << QString::fromLatin1(argument);

  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  parser.addOption(help);
  StartArguments start;
  if (!parser.parse(texts)) {
    start.error = parser.errorText();
    return start;
  }
  start.helpAsked = parser.isSet(help);
  for (const QString& folder : parser.positionalArguments()) {
    start.folders.push_back(folder.toLatin1().toStdString());
  }
  return start;
}

}  // namespace vextora
