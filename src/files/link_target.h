#pragma once

#include <string>

namespace vextora {

// The path a save of path writes to: path itself, or, when it is a symbolic
// link, the file at the end of its chain of links, existing or not, so that
// the links stay links; a chain ends at a name of one of the program's own
// descriptors (files/own_descriptor.h). Returns 0 and sets target, or the errno: ELOOP for a
// chain that does not end.
int FollowLinks(const std::string& path, std::string& target);

}  // namespace vextora
