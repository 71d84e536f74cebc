/*
 * Turns raw bytes into text for the screen and converts paths to and from Qt's form; the display
 * direction guesses the encoding, the path pair follows QFile's.
 */
#include "app/display_text.h"

#include <QFile>
#include <QStringDecoder>

namespace vextora {

namespace {

// Stateless makes a sequence cut off at the end an error too. The bytes C4 E3 are invalid UTF-8,
// so they are read as GB18030 and give 你.
QString Decode(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  if (!utf8.hasError()) return text;
  QStringDecoder gb18030("GB18030", QStringDecoder::Flag::Stateless);
  if (gb18030.isValid()) return gb18030.decode(view);
  return QString::fromLatin1(view);  // a Qt without ICU: still shows every byte
}

}  // namespace

QString TextForDisplay(std::string_view bytes) {
  QString text = Decode(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

QString PathForDisplay(const std::string& path) { return Decode(path); }

QString PathForQt(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace vextora
