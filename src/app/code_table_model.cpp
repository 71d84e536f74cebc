/*
 * Presents a tally as a flat table of the candidates with a count above zero. SetInput rebuilds
 * the rows and shares ownership of the input; a row keeps an index into that input, its group rank
 * and its mark, and the figures are looked up at each call. Value gives the raw figure and Text
 * the shown one, and data picks between them by role. New input clears the marks, so SetMarked has
 * to follow SetInput.
 */
#include "app/code_table_model.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "analysis/count_groups.h"
#include "analysis/percent_text.h"

namespace vextora {

namespace {

// A share as the table exports it: the percent the table shows, as a number.
double SharePercent(std::uint32_t files, std::size_t loaded) {
  // 123 tenths become 12.3.
  return static_cast<double>(PercentTenths(files, loaded)) / 10.0;
}

}  // namespace

QBrush MarkBrush() {
  // The palette's highlight, faint enough that a selected row, which shows
  // it in full, still stands apart from a marked one.
  QColor color = QGuiApplication::palette().color(QPalette::Highlight);
  color.setAlpha(90);
  return color;
}

void CodeTableModel::SetInput(std::shared_ptr<const AnalysisInput> input) {
  // The input and the rows change inside one reset, because the indexes in rows_ hold only for the
  // input they were made from.
  beginResetModel();
  input_ = std::move(input);
  rows_.clear();
  if (input_) {
    const CountGroups groups(input_->counts);
    for (std::size_t c = 0; c < input_->counts.size(); ++c) {
      // Skipping the zeros means that a row number is not a candidate index: with counts 0, 3, 5,
      // row 0 is candidate 1.
      if (input_->counts[c] > 0) rows_.push_back({c, groups.RankOf(input_->counts[c]), false});
    }
  }
  endResetModel();
}

void CodeTableModel::SetMarked(const std::vector<std::string>& candidates) {
  for (Row& row : rows_) {
    // A row whose candidate is not in the list loses its mark, so each call replaces the marking
    // before it.
    row.marked = std::find(candidates.begin(), candidates.end(),
                           input_->candidates[row.candidate]) != candidates.end();
  }
  // An empty table has no valid first and last index to report.
  if (!rows_.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1),
                     {Qt::BackgroundRole, Qt::FontRole});
  }
}

int CodeTableModel::RowOf(const std::string& candidate) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
    return input_->candidates[row.candidate] == candidate;
  });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int CodeTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no rows below them.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CodeTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant CodeTableModel::Value(const Row& row, int column) const {
  const std::uint32_t files = input_->counts[row.candidate];
  switch (column) {
    case kCode:
      return QString::fromStdString(input_->candidates[row.candidate]);
    case kFiles:
      return static_cast<qulonglong>(files);
    case kShare:
      return SharePercent(files, input_->paths.size());
    default:
      return row.groupRank;
  }
}

QString CodeTableModel::Text(const Row& row, int column) const {
  if (column == kShare) {
    return QString::fromStdString(PercentText(input_->counts[row.candidate], input_->paths.size()));
  }
  return Value(row, column).toString();
}

QVariant CodeTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return Text(row, index.column());
    case kValueRole:
      return Value(row, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == kCode ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                     : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
      if (row.marked) return MarkBrush();
      return {};
    case Qt::FontRole:
      if (row.marked) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    default:
      return {};
  }
}

QVariant CodeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case kCode:
      return tr("号码");
    case kFiles:
      return tr("文件数");
    case kShare:
      return tr("占比(%)");
    case kRank:
      return tr("组");
    default:
      return {};
  }
}

}  // namespace vextora
