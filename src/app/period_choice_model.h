#pragma once

#include <QAbstractListModel>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vextora {

// The choice of where a window of draws ends, for a combo box: first "the
// latest" (no period), then every period of a draws file, the newest first.
// The list is a model rather than items, so a file of a million periods fills
// the box at once.
class PeriodChoiceModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // The periods in byte order, as SelectWindow sorts them; none: the latest alone.
  void SetPeriods(std::shared_ptr<const std::vector<std::string>> periods);

  // The period of a row; none for the first row (and beyond the last).
  std::optional<std::string> PeriodAt(int row) const;
  // The row of a period, or 0 when the list does not hold it.
  int RowOf(const std::optional<std::string>& period) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::shared_ptr<const std::vector<std::string>> periods_;
};

}  // namespace vextora
