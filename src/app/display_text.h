#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace vextora {

// Number files and results keep their bytes; only what the user sees is
// decoded: UTF-8 when the bytes are valid UTF-8, otherwise GB18030, the
// superset of the GBK that the files usually carry. "\r\n" shows as one break.
QString TextForDisplay(std::string_view bytes);

// A path as the user reads it: decoded as TextForDisplay decodes a text, so a
// GBK name from a Windows archive shows its Chinese rather than boxes. For
// showing only: the bytes do not come back from it.
QString PathForDisplay(const std::string& path);

// A path's bytes as Qt's file classes and dialogs name them, and back.
QString PathForQt(const std::string& path);
std::string PathBytes(const QString& path);

}  // namespace vextora
