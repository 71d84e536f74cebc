/*
 * Holds one row of figures per value of an event and answers a view's, sorter's or exporter's
 * requests for them by role. SetFigures replaces the whole content; data then picks the form of a
 * cell. Text is the base form, Value turns it or the raw figure into a typed variant, and SortKey
 * falls back on Value where no separate key is needed. A figure without a value passes through
 * these as an empty string or an invalid variant, and only the display role turns it into a dash.
 */
#include "app/history_table_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

#include "analysis/evidence_text.h"
#include "analysis/history_text.h"
#include "app/trend_model.h"

namespace vextora {

namespace {

// A figure as text, from the function every front end rounds it with.
QString Shown(const std::string& text) { return QString::fromStdString(text); }

// Shown for a figure that is not defined.
const QString kNoFigure = QStringLiteral("\u2014");

}  // namespace

QBrush HistoryTableModel::HotBrush() {
  // Faint, so that a selected row, which shows the highlight in full, stands apart.
  QColor color = QGuiApplication::palette().color(QPalette::Highlight);
  // 90 of 255, about a third opaque, so the view's own background shows through.
  color.setAlpha(90);
  return color;
}

QBrush HistoryTableModel::ColdBrush() {
  return QGuiApplication::palette().brush(QPalette::PlaceholderText);
}

QString HistoryTableModel::EventTitle(HistoryEvent event) {
  switch (event) {
    case HistoryEvent::Straight:
      return tr("直码");
    case HistoryEvent::Three:
      return tr("三定");
    case HistoryEvent::Two:
      return tr("二定");
    case HistoryEvent::Position:
      return tr("定位");
    case HistoryEvent::Digit:
      return tr("数字");
    case HistoryEvent::Sum:
      return tr("和值");
    case HistoryEvent::Span:
      return tr("跨度");
    case HistoryEvent::Form:
      return tr("形态");
    case HistoryEvent::Route:
      return tr("012路");
    case HistoryEvent::Four:
      return tr("四定");
  }
  return {};
}

QString HistoryTableModel::HeatTitle(Heat heat) {
  return heat == Heat::Hot ? tr("热") : heat == Heat::Cold ? tr("冷") : tr("温");
}

// Each row index is used for both values and figures, so the two must match in order and length,
// and values may be null only when figures is empty. The reset calls enclose every change, because
// views must not read rows or keep indexes while the members disagree.
void HistoryTableModel::SetFigures(std::shared_ptr<const EventValues> values,
                                   std::vector<ValueFigures> figures) {
  beginResetModel();
  values_ = std::move(values);
  figures_ = std::move(figures);
  hottestPlace_.assign(figures_.size(), 0);
  const std::vector<std::size_t> hottest = HottestFirst(figures_);
  // Turns the list of rows by heat into a place for each row, so that SortKey needs no search: an
  // order of 2, 0, 1 gives row 0 place 1, row 1 place 2 and row 2 place 0.
  for (std::size_t place = 0; place < hottest.size(); ++place) {
    hottestPlace_[hottest[place]] = static_cast<int>(place);
  }
  endResetModel();
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(figures_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

// A position is named in the window's language ("千=3"); every other value as
// the core writes it.
QString HistoryTableModel::ValueText(std::size_t row) const {
  if (values_->event() != HistoryEvent::Position) {
    return QString::fromStdString(values_->values()[row].text);
  }
  // Positions come in blocks of ten rows, one per digit: row 13 is position index 1 with digit 3.
  // This relies on the rows keeping the event's natural order.
  return PositionTitle(static_cast<int>(row / 10), values_->digits()) + QLatin1Char('=') +
         QString::number(row % 10);
}

QString HistoryTableModel::Text(std::size_t row, int column) const {
  const ValueFigures& f = figures_[row];
  switch (column) {
    case kValue:
      return ValueText(row);
    case kCount:
      return QString::number(f.count);
    case kCurrentGap:
      return QString::number(f.currentGap);
    case kLastGap:
      return f.lastGap ? QString::number(*f.lastGap) : QString();
    case kMaxGap:
      return QString::number(f.maxGap);
    case kMeanGap:
      return Shown(MeanGapText(f.meanGap));
    case kDue:
      return f.due ? Shown(DueText(*f.due)) : QString();
    case kExpected:
      return Shown(ExpectedText(f.expected));
    default:
      return HeatTitle(f.heat);
  }
}

QVariant HistoryTableModel::Value(std::size_t row, int column) const {
  const ValueFigures& f = figures_[row];
  switch (column) {
    case kValue:
      // A value that has a number goes out as that number, the others as their text.
      if (const std::optional<int> number = values_->values()[row].number) return *number;
      return ValueText(row);
    case kCount:
      return f.count;
    case kCurrentGap:
      return f.currentGap;
    case kLastGap:
      return f.lastGap ? QVariant(*f.lastGap) : QVariant();
    case kMaxGap:
      return f.maxGap;
    // Rounded as shown: the workbook holds what the window and the command line show.
    case kMeanGap:
    case kExpected:
      return Text(row, column).toDouble();
    case kDue:
      // Tested first, because the empty text of an undefined figure would otherwise become 0.
      return f.due ? QVariant(Text(row, column).toDouble()) : QVariant();
    default:
      return Text(row, column);
  }
}

QVariant HistoryTableModel::SortKey(std::size_t row, int column) const {
  const ValueFigures& f = figures_[row];
  switch (column) {
    case kValue:
      // The row number keeps the natural order, where sorting by text would put "10" before "2".
      return static_cast<int>(row);
    case kMeanGap:
      return f.meanGap;
    case kDue:
      return f.due ? QVariant(*f.due) : QVariant();
    case kExpected:
      return f.expected;
    case kClass:
      return hottestPlace_[row];
    default:
      return Value(row, column);
  }
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: {
      const QString text = Text(row, column);
      // The dash is for the screen only; the CSV role below leaves the same cell empty.
      return text.isEmpty() ? kNoFigure : text;
    }
    case kCsvRole:
      return Text(row, column);
    case kValueRole:
      return Value(row, column);
    case kSortRole:
      return SortKey(row, column);
    case Qt::TextAlignmentRole:
      return column == kValue || column == kClass ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      return figures_[row].heat == Heat::Hot ? QVariant(HotBrush()) : QVariant();
    case Qt::ForegroundRole:
      return figures_[row].heat == Heat::Cold ? QVariant(ColdBrush()) : QVariant();
    default:
      return {};
  }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Sections count from 0, the rows shown from 1.
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case kValue:
      // Before the first SetFigures there is no event to name, so a general title stands in.
      return values_ ? EventTitle(values_->event()) : tr("值");
    case kCount:
      return tr("出现次数");
    case kCurrentGap:
      return tr("当前遗漏");
    case kLastGap:
      return tr("上次遗漏");
    case kMaxGap:
      return tr("最大遗漏");
    case kMeanGap:
      return tr("平均遗漏");
    case kDue:
      return tr("当前/平均");
    case kExpected:
      return tr("随机期望");
    case kClass:
      return tr("冷热");
    default:
      return {};
  }
}

}  // namespace vextora
