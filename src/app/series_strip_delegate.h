#pragma once

#include <QStyledItemDelegate>
#include <cstddef>
#include <optional>
#include <vector>

namespace vextora {

// How a forecaster did in one period of a backtest.
enum class SeriesMark { Hit, Miss, Absent };

// Paints a forecaster's periods in a table cell as a strip of marks, oldest on
// the left: a hit a filled disc in the highlight colour, a miss a cross in the
// text colour, a period without their file a short dash in the mid colour, so
// that the shape tells them apart without the colour. A cell too narrow for
// every period shows the latest that fit. The periods are the cell's
// kSeriesRole, a string of one character per period (SeriesCode).
class SeriesStripDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kSeriesRole = Qt::UserRole + 1;

  using QStyledItemDelegate::QStyledItemDelegate;

  // A backtest's series (a hit, a miss, or none) as kSeriesRole holds it.
  static QString SeriesCode(const std::vector<std::optional<bool>>& series);
  static std::vector<SeriesMark> MarksOf(const QString& code);

  // Where the mark of period index (of count) stands in cell; empty for a
  // period that does not fit.
  static QRect MarkRect(const QRect& cell, std::size_t index, std::size_t count);
  // A mark's colour, on a selected row or not.
  static QColor MarkColor(SeriesMark mark, const QPalette& palette, bool selected);
  // The width that shows count periods.
  static int WidthFor(std::size_t count);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vextora
