#pragma once

#include <vector>

#include "files/file_descriptor.h"

namespace vextora {

// Closes every descriptor, many at a time. Closing the last reference to a
// file that lost its last name frees its blocks, and where the file system
// discards freed blocks on the spot each such close waits for the device:
// one after another they would cost the device's latency each, while the
// device serves many of them in about the time of one.
void ReleaseFiles(std::vector<FileDescriptor> files);

}  // namespace vextora
