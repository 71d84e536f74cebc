#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "analysis/history_window.h"
#include "analysis/trend_rows.h"
#include "engine/number_length.h"

namespace vextora {

// A position's name (from the left: 千 百 十 个 for four digits, 万 千 百 十
// 个 for five, 百 十 个 for three) in the window's language, short enough to
// head a column of two-digit gaps.
QString PositionTitle(int position, int digits = kDefaultDigits);

// The 走势图 of a window of draws of L digits, a row per draw, oldest first:
// the period, the number, for each position ten columns, then the sum and
// the span. The drawn digit's cell shows the digit in the palette's highlight;
// every other one its current 遗漏 as of that row. Rows are drawn as the view
// scrolls to them, so a window of any size scrolls alike.
class TrendModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kPeriod = 0;
  static constexpr int kNumber = 1;
  static constexpr int kFirstDigit = 2;  // position p, digit d: kFirstDigit + p * 10 + d
  // The sum's and the span's columns, and the columns, for four digits.
  static constexpr int kSum = kFirstDigit + 40;
  static constexpr int kSpan = kSum + 1;
  static constexpr int kColumnCount = kSpan + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // The window's draws and its rows (TrendRows of its numbers); none: empty.
  // The draws are of `digits` digits, a block of ten columns each.
  void SetRows(std::shared_ptr<const HistoryWindow> window,
               std::shared_ptr<const std::vector<TrendRow>> rows, int digits = kDefaultDigits);

  int digits() const { return digits_; }
  int sumColumn() const { return kFirstDigit + 10 * digits_; }
  int spanColumn() const { return sumColumn() + 1; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QVariant Text(std::size_t row, int column) const;
  bool Drawn(std::size_t row, int column) const;
  bool IsDigitColumn(int column) const { return column >= kFirstDigit && column < sumColumn(); }

  std::shared_ptr<const HistoryWindow> window_;
  std::shared_ptr<const std::vector<TrendRow>> rows_;
  int digits_ = kDefaultDigits;
};

}  // namespace vextora
