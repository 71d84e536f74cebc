#pragma once

#include <string>
#include <string_view>

namespace vextora {

// The path without the "/" that end it, as a folder typed or given with them
// is named: "/data//" is "/data". The root stays "/" however many "/" it is
// written with; "" stays "".
std::string WithoutFinalSlashes(std::string_view path);

}  // namespace vextora
