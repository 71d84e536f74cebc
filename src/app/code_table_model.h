#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/analysis_input.h"

class QBrush;

namespace vextora {

// The background of what the view marks (draw candidates, occurrences).
QBrush MarkBrush();

// The candidates of a tally held by at least one file, a row each in
// candidate order: code, files, share of the loaded files, group rank. Draw
// candidates can be marked; they show highlighted.
class CodeTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kCode, kFiles, kShare, kRank, kColumnCount };
  // Numbers as numbers (the code as text), for sorting and for export.
  static constexpr int kValueRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void SetInput(std::shared_ptr<const AnalysisInput> input);
  void SetMarked(const std::vector<std::string>& candidates);

  // The index into the input's candidates of a row.
  std::size_t CandidateOf(int row) const { return rows_[static_cast<std::size_t>(row)].candidate; }
  // The row of a candidate, or -1 when no file holds it.
  int RowOf(const std::string& candidate) const;
  const AnalysisInput* input() const { return input_.get(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    std::size_t candidate;
    int groupRank;
    bool marked;
  };
  QVariant Value(const Row& row, int column) const;
  QString Text(const Row& row, int column) const;

  std::shared_ptr<const AnalysisInput> input_;
  std::vector<Row> rows_;
};

}  // namespace vextora
