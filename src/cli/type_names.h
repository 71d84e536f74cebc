#pragma once

#include <optional>
#include <string>

namespace vextora {

// The statistic type a command-line name picks: direct, three or two.
std::optional<int> TypeIndexByName(const std::string& name);

// The command-line name of a type, as JSON gives it.
std::string TypeName(int typeIndex);

// The type's Chinese name, as the window labels it (直码, 三定, 二定).
std::string TypeTitle(int typeIndex);

}  // namespace vextora
