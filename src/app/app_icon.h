#pragma once

#include <QIcon>

namespace vextora {

// Icon 128, the program's own picture, from the resources built into it.
QIcon AppIcon();

}  // namespace vextora
