#pragma once

#include <cstdint>
#include <string>

namespace vextora {

// part of whole in tenths of a percent, rounded half up: 1 of 16 is 63 (6.25 %
// up). Worked out on the integers, so a half never turns into a hair below it
// as a binary fraction can. 0 when whole is 0.
std::uint64_t PercentTenths(std::uint64_t part, std::uint64_t whole);

// The same as the front ends show every share and hit rate: the percentage
// with one decimal and without the sign, "6.3" for 1 of 16, "100.0" for all.
std::string PercentText(std::uint64_t part, std::uint64_t whole);

}  // namespace vextora
