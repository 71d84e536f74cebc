#pragma once

#include <QIcon>
#include <QStyle>

namespace vextora {

// Icon 128, the program's own picture, from the resources built into it.
QIcon AppIcon();

// The desktop theme's icon of that name; where the theme has none, the
// style's own picture, which Qt carries with it.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback);

}  // namespace vextora
