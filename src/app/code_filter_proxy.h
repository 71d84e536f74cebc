#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

#include "analysis/count_range.h"
#include "analysis/number_filter.h"

namespace vextora {

// True when pattern (digits and "*", up to the code's length) occurs in code at some
// place, a "*" of the pattern standing for any one character: "12" finds
// 1234 and 0012, "*4" every code with a 4 after its first character. An empty
// pattern finds every code.
bool CodeMatches(const QString& code, const QString& pattern);

// Sorts the code table by value and keeps the rows whose code matches the
// filter and, when a range is set, whose file count lies in it, and when
// numbers that pass are set (a 缩水 filter over 直码), whose code is one.
class CodeFilterProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit CodeFilterProxy(QObject* parent = nullptr);

  void SetPattern(const QString& pattern);
  void SetRange(std::optional<CountRange> range);
  void SetPassing(std::optional<NumberSet> passing);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  QString pattern_;
  std::optional<CountRange> range_;
  std::optional<NumberSet> passing_;
};

}  // namespace vextora
