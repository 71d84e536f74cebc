#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "analysis/history_window.h"
#include "analysis/trend_rows.h"

namespace vextora {

// A position's name (千 百 十 个 for 0-3) in the window's language, short
// enough to head a column of two-digit gaps.
QString PositionTitle(int position);

// The 走势图 of a window of draws, a row per draw, oldest first: the period,
// the number, for each position (千 百 十 个) ten columns, then the sum and
// the span. The drawn digit's cell shows the digit in the palette's highlight;
// every other one its current 遗漏 as of that row. Rows are drawn as the view
// scrolls to them, so a window of any size scrolls alike.
class TrendModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kPeriod = 0;
  static constexpr int kNumber = 1;
  static constexpr int kFirstDigit = 2;  // position p, digit d: kFirstDigit + p * 10 + d
  static constexpr int kSum = kFirstDigit + 40;
  static constexpr int kSpan = kSum + 1;
  static constexpr int kColumnCount = kSpan + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // The window's draws and its rows (TrendRows of its numbers); none: empty.
  void SetRows(std::shared_ptr<const HistoryWindow> window,
               std::shared_ptr<const std::vector<TrendRow>> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant Text(std::size_t row, int column) const;
  bool Drawn(std::size_t row, int column) const;

  std::shared_ptr<const HistoryWindow> window_;
  std::shared_ptr<const std::vector<TrendRow>> rows_;
};

}  // namespace vextora
