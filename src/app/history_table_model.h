#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "analysis/history_events.h"
#include "analysis/history_figures.h"

class QBrush;

namespace vextora {

// The 遗漏 and 冷热 of every value of an event, a row each in the event's
// natural order: the value, its count, current, last and largest gap, mean
// gap, how far past it the current gap is, the count a fair game gives, and
// its class by name. Hot rows show in the palette's highlight, cold ones in
// its placeholder colour, the class's name beside them so colour is not all.
class HistoryTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    kValue,
    kCount,
    kCurrentGap,
    kLastGap,
    kMaxGap,
    kMeanGap,
    kDue,
    kExpected,
    kClass,
    kColumnCount
  };
  // Numbers as numbers, a figure rounded as it shows; none where not defined.
  // For a workbook.
  static constexpr int kValueRole = Qt::UserRole;
  // What a column sorts by: the figures unrounded, values in their natural
  // order, classes hottest first (as the command line lists them).
  static constexpr int kSortRole = Qt::UserRole + 1;
  // The text a cell shows, empty where not defined, as the command line's CSV has it.
  static constexpr int kCsvRole = Qt::UserRole + 2;

  using QAbstractTableModel::QAbstractTableModel;

  // The figures of values (HistoryFigures, in their order); none: empty.
  void SetFigures(std::shared_ptr<const EventValues> values, std::vector<ValueFigures> figures);

  // The background of a hot row and the text colour of a cold one.
  static QBrush HotBrush();
  static QBrush ColdBrush();
  // An event's name, and a class's, in the window's language.
  static QString EventTitle(HistoryEvent event);
  static QString HeatTitle(Heat heat);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString ValueText(std::size_t row) const;
  QString Text(std::size_t row, int column) const;
  QVariant Value(std::size_t row, int column) const;
  QVariant SortKey(std::size_t row, int column) const;

  std::shared_ptr<const EventValues> values_;
  std::vector<ValueFigures> figures_;
  std::vector<int> hottestPlace_;  // per row, its place hottest first
};

}  // namespace vextora
