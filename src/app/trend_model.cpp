/*
 * Serves the rows of a finished run to a table view, computing each cell when the view asks for
 * it. SetRows swaps in the window, its rows and the digit count together, and the column layout
 * follows from that count. Cell text, shading and headers all rest on the same split of a column
 * into a position and a digit.
 */
#include "app/trend_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace vextora {

namespace {

// With kFirstDigit 2, column 25 is 23 places in: position 2, digit 3. Callers check IsDigitColumn
// first, since column 0 would give -2 / 10 = 0 and pass for the first position.
int PositionOf(int column) { return (column - TrendModel::kFirstDigit) / 10; }
int DigitOf(int column) { return (column - TrendModel::kFirstDigit) % 10; }

}  // namespace

// Counts from the right end, so the last position is 个 at any length: for three digits, position 0
// gives case 2, 百.
QString PositionTitle(int position, int digits) {
  switch (position + kMaxDigits - digits) {
    case 0:
      return TrendModel::tr("万");
    case 1:
      return TrendModel::tr("千");
    case 2:
      return TrendModel::tr("百");
    case 3:
      return TrendModel::tr("十");
    default:
      return TrendModel::tr("个");
  }
}

// Text reads window_ by the row index of rows_, so both must describe the same draws. A new digit
// count changes the columns, hence a full reset.
void TrendModel::SetRows(std::shared_ptr<const HistoryWindow> window,
                         std::shared_ptr<const std::vector<TrendRow>> rows, int digits) {
  beginResetModel();
  window_ = std::move(window);
  rows_ = std::move(rows);
  digits_ = digits;
  endResetModel();
}

int TrendModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
}

int TrendModel::columnCount(const QModelIndex& parent) const {
  // The span is the last column: four digits give 2 + 40 + 2 = 44. The count does not depend on
  // rows, so an empty table keeps its headers.
  return parent.isValid() ? 0 : spanColumn() + 1;
}

bool TrendModel::Drawn(std::size_t row, int column) const {
  // The column test must come first: it keeps the index into digits within the positions.
  return IsDigitColumn(column) &&
         (*rows_)[row].digits[static_cast<std::size_t>(PositionOf(column))] == DigitOf(column);
}

QVariant TrendModel::Text(std::size_t row, int column) const {
  const TrendRow& trend = (*rows_)[row];
  if (column == kPeriod) return QString::fromStdString(PeriodText(window_->periods[row]));
  if (column == kNumber) {
    QString number;
    for (const std::uint8_t digit : trend.digits) number += QChar(u'0' + digit);
    return number;
  }
  if (column == sumColumn()) return trend.sum;
  if (column == spanColumn()) return trend.span;
  // The gaps lie in column order, ten per position, so column 25 reads gaps[23].
  return Drawn(row, column)
             ? DigitOf(column)
             : static_cast<int>(trend.gaps[static_cast<std::size_t>(column - kFirstDigit)]);
}

QVariant TrendModel::data(const QModelIndex& index, int role) const {
  // rowCount() is 0 without rows, so this check also keeps rows_ from being dereferenced while
  // null.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return Text(row, column);
    case Qt::TextAlignmentRole:
      return column == kPeriod ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                               : QVariant(Qt::AlignCenter);
    case Qt::BackgroundRole:
      if (Drawn(row, column)) return QGuiApplication::palette().brush(QPalette::Highlight);
      // Every other position shaded, so the blocks of ten stand apart.
      if (IsDigitColumn(column) && PositionOf(column) % 2 == 1) {
        return QGuiApplication::palette().brush(QPalette::AlternateBase);
      }
      return {};
    case Qt::ForegroundRole:
      if (Drawn(row, column)) return QGuiApplication::palette().brush(QPalette::HighlightedText);
      return {};
    default:
      return {};
  }
}

QVariant TrendModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical)
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
  if (IsDigitColumn(section)) {
    const int position = PositionOf(section);
    const int digit = DigitOf(section);
    if (role == Qt::ToolTipRole) {
      return tr("%1位，数字 %2").arg(PositionTitle(position, digits_)).arg(digit);
    }
    if (role != Qt::DisplayRole) return {};
    // The position's name heads its first column only.
    return (digit == 0 ? PositionTitle(position, digits_) : QString()) + QLatin1Char('\n') +
           QString::number(digit);
  }
  if (role != Qt::DisplayRole) return {};
  if (section == kPeriod) return tr("期号");
  if (section == kNumber) return tr("开奖号码");
  return section == sumColumn() ? tr("和值") : tr("跨度");
}

}  // namespace vextora
