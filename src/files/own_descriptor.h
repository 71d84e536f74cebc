#pragma once

#include <optional>
#include <string>

namespace vextora {

// The descriptor of this program that path names in the kernel's folder of
// the program's descriptors, where /dev/stdout, /dev/stderr, /dev/fd/N and
// /proc/self/fd/N lead; nothing for any other path. Opening such a name opens
// its file anew, at the start and without the shell's ">>", and a pipe's name
// cannot be replaced: a save writes through the descriptor itself instead.
std::optional<int> OwnDescriptorNamed(const std::string& path);

}  // namespace vextora
