#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace vextora {

// The dialog font: "宋体" 9 pt where installed, otherwise a Chinese font that
// the machine has, so that every text of the window renders.
QFont DialogFont();

// Layouts are written in dialog units, which follow the dialog font: a
// horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its character height. So a larger font grows the
// window instead of clipping its texts.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int X(int units) const;
  int Y(int units) const;
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;

 private:
  double averageCharWidth_;
  double charHeight_;
};

}  // namespace vextora
