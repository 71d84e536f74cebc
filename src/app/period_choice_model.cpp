/*
 * Presents a shared, ascending list of periods in reverse, below a first row that stands for no
 * period. PeriodAt and RowOf map between rows and that list in opposite directions, and data takes
 * its text through PeriodAt. SetPeriods swaps the list inside a model reset, so attached views
 * drop their old rows.
 */
#include "app/period_choice_model.h"

#include <algorithm>

#include "analysis/draws_file.h"

namespace vextora {

void PeriodChoiceModel::SetPeriods(std::shared_ptr<const std::vector<std::string>> periods) {
  beginResetModel();
  periods_ = std::move(periods);
  endResetModel();
}

std::optional<std::string> PeriodChoiceModel::PeriodAt(int row) const {
  if (row < 1 || row >= rowCount()) return std::nullopt;
  // With three periods, row 1 reads index 2 and row 3 reads index 0.
  return (*periods_)[periods_->size() - static_cast<std::size_t>(row)];
}

int PeriodChoiceModel::RowOf(const std::optional<std::string>& period) const {
  if (!period || !periods_) return 0;
  const auto found = std::ranges::lower_bound(*periods_, *period);
  if (found == periods_->end() || *found != *period) return 0;
  // The distance to the end undoes PeriodAt: index 2 of three gives row 1.
  return static_cast<int>(periods_->end() - found);
}

int PeriodChoiceModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return 1 + (periods_ ? static_cast<int>(periods_->size()) : 0);
}

QVariant PeriodChoiceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) return {};
  const std::optional<std::string> period = PeriodAt(index.row());
  return period ? QString::fromStdString(PeriodText(*period)) : tr("（到最新一期）");
}

}  // namespace vextora
