#pragma once

#include <string>
#include <string_view>

namespace vextora {

// Bytes made fit for a UTF-8 terminal or log: valid UTF-8 stays as it is,
// anything else is read as GB18030 (the superset of GBK that names and texts
// usually carry otherwise), with U+FFFD for a byte that decodes to nothing.
std::string DisplayUtf8(std::string_view bytes);

}  // namespace vextora
