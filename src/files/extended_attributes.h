#pragma once

#include <string>

namespace vextora {

// Gives the file open as fd every extended attribute of the file at path
// (links followed), its access ACL (system.posix_acl_access) included, so
// that a replacement keeps what the old file granted and carried. Returns 0,
// or the errno where an attribute cannot be read or the file system refuses
// it on fd (EOPNOTSUPP, EPERM...): the replacement would then lose it.
int CopyExtendedAttributes(const std::string& path, int fd);

}  // namespace vextora
