/*
 * Draws a row of hit, miss and absent marks in an item view's cell from a string stored under
 * kSeriesRole. SeriesCode writes that string, one character per period, and MarksOf reads it back.
 * On painting, the style draws the cell without its text, then MarkRect places each mark and
 * MarkColor colours it. WidthFor and MarkRect rest on the same margin and pitch, so a cell of the
 * width asked for holds the whole series; a narrower one loses marks from the front.
 */
#include "app/series_strip_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace vextora {

namespace {

constexpr int kMark = 7;  // odd, so that a mark has a middle pixel
constexpr int kPitch = kMark + 3;
constexpr int kMargin = 4;
constexpr QChar kHit = u'1';
constexpr QChar kMiss = u'0';
constexpr QChar kAbsent = u'-';

// The last mark needs no gap after it, so one gap is added back before dividing: a width of 35
// gives (35 - 8 + 3) / 10 = 3 marks, 34 gives 2. A negative result is held at 0, since the cast
// would make it huge.
std::size_t MarksThatFit(int width) {
  return static_cast<std::size_t>(std::max(0, (width - 2 * kMargin + kPitch - kMark) / kPitch));
}

void PaintMark(QPainter& painter, const QRect& place, SeriesMark mark, const QColor& color) {
  switch (mark) {
    case SeriesMark::Hit:
      painter.setRenderHint(QPainter::Antialiasing, true);
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawEllipse(place);
      break;
    case SeriesMark::Miss:
      // Without antialiasing, so the crossing is solid to its middle.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(color, 2));
      painter.drawLine(place.topLeft(), place.bottomRight());
      painter.drawLine(place.topRight(), place.bottomLeft());
      break;
    case SeriesMark::Absent:
      // A dash 5 pixels wide and 3 high in the middle of the place; fillRect uses neither the pen
      // nor the brush an earlier mark left.
      painter.fillRect(QRect(place.left() + 1, place.center().y() - 1, kMark - 2, 3), color);
      break;
  }
}

}  // namespace

QString SeriesStripDelegate::SeriesCode(const std::vector<std::optional<bool>>& series) {
  QString code;
  code.reserve(static_cast<qsizetype>(series.size()));
  for (const std::optional<bool>& period : series) {
    // The empty case is tested first, because an empty optional must not be dereferenced. A hit, a
    // miss and an empty period give "10-".
    code.append(!period ? kAbsent : *period ? kHit : kMiss);
  }
  return code;
}

std::vector<SeriesMark> SeriesStripDelegate::MarksOf(const QString& code) {
  std::vector<SeriesMark> marks;
  marks.reserve(static_cast<std::size_t>(code.size()));
  for (const QChar c : code) {
    // Any character other than the hit and miss ones reads as absent.
    marks.push_back(c == kHit    ? SeriesMark::Hit
                    : c == kMiss ? SeriesMark::Miss
                                 : SeriesMark::Absent);
  }
  return marks;
}

QRect SeriesStripDelegate::MarkRect(const QRect& cell, std::size_t index, std::size_t count) {
  const std::size_t shown = std::min(count, MarksThatFit(cell.width()));
  const std::size_t first = count - shown;
  // With 5 marks in a cell 35 wide, 3 are shown and first is 2: index 2 takes slot 0, while 0 and
  // 1 get an empty rectangle, which paint skips.
  if (index < first || index >= count) return {};
  const int slot = static_cast<int>(index - first);
  return {cell.left() + kMargin + slot * kPitch, cell.center().y() - kMark / 2, kMark, kMark};
}

QColor SeriesStripDelegate::MarkColor(SeriesMark mark, const QPalette& palette, bool selected) {
  // On a selected row hits and misses share one colour and differ by shape alone.
  if (selected) {
    return palette.color(mark == SeriesMark::Absent ? QPalette::Midlight
                                                    : QPalette::HighlightedText);
  }
  switch (mark) {
    case SeriesMark::Hit:
      return palette.color(QPalette::Highlight);
    case SeriesMark::Miss:
      return palette.color(QPalette::Text);
    case SeriesMark::Absent:
      break;
  }
  return palette.color(QPalette::Mid);
}

int SeriesStripDelegate::WidthFor(std::size_t count) {
  return 2 * kMargin + static_cast<int>(count) * kPitch - (kPitch - kMark);
}

void SeriesStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem background = option;
  initStyleOption(&background, index);
  // Cleared after initStyleOption, which fills the text in from the model; otherwise it would show
  // beneath the marks.
  background.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

  const std::vector<SeriesMark> marks = MarksOf(index.data(kSeriesRole).toString());
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  // PaintMark changes the pen, brush and antialiasing, and the view goes on using this painter for
  // other cells.
  painter->save();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const QRect place = MarkRect(option.rect, i, marks.size());
    if (!place.isEmpty()) {
      PaintMark(*painter, place, marks[i], MarkColor(marks[i], option.palette, selected));
    }
  }
  painter->restore();
}

QSize SeriesStripDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const QSize text = QStyledItemDelegate::sizeHint(option, index);
  const auto count = static_cast<std::size_t>(index.data(kSeriesRole).toString().size());
  // At least 11 pixels high, which leaves 2 above and below a mark.
  return {WidthFor(count), std::max(text.height(), kMark + 4)};
}

}  // namespace vextora
