#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vextora::bench {

// Texts of `textBytes` bytes each: random numbers of 1 to 8 digits, separated by
// spaces and line ends, like the number files the tool is meant for.
std::vector<std::string> DigitCorpus(std::size_t textCount, std::size_t textBytes,
                                     std::uint64_t seed = 1);

// Texts of minBytes to maxBytes bytes mixing numbers, "*" patterns and Chinese
// words; every other text is GBK, the rest UTF-8, so both ways of scanning run.
std::vector<std::string> MixedCorpus(std::size_t textCount, std::size_t minBytes,
                                     std::size_t maxBytes, std::uint64_t seed = 2);

// Total bytes of the texts.
std::size_t TotalBytes(const std::vector<std::string>& texts);

}  // namespace vextora::bench
