/*
 * Decides which rows of the code table stay visible. A row has to match the pattern, then be among
 * the passing numbers if such a set is given, then have its file count in the range if one is
 * given. Each setter stores its part and has the rows filtered again.
 */
#include "app/code_filter_proxy.h"

#include "app/code_table_model.h"

namespace vextora {

bool CodeMatches(const QString& code, const QString& pattern) {
  for (qsizetype at = 0; at + pattern.size() <= code.size(); ++at) {
    // k counts the characters matched from this place on: "*4" in "1234" fails at 0 and 1 and fits
    // at 2, where the star takes the 3.
    qsizetype k = 0;
    while (k < pattern.size() && (pattern[k] == u'*' || pattern[k] == code[at + k])) ++k;
    if (k == pattern.size()) return true;
  }
  return false;
}

CodeFilterProxy::CodeFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(CodeTableModel::kValueRole);
}

void CodeFilterProxy::SetPattern(const QString& pattern) {
  if (pattern == pattern_) return;
  pattern_ = pattern;
  invalidateRowsFilter();
}

void CodeFilterProxy::SetRange(std::optional<CountRange> range) {
  range_ = range;
  invalidateRowsFilter();
}

void CodeFilterProxy::SetPassing(std::optional<NumberSet> passing) {
  passing_ = passing;
  invalidateRowsFilter();
}

bool CodeFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  const QAbstractItemModel& model = *sourceModel();
  const QString code =
      model.index(sourceRow, CodeTableModel::kCode, sourceParent).data().toString();
  if (!CodeMatches(code, pattern_)) return false;
  if (passing_) {
    bool isNumber = false;
    const int number = code.toInt(&isNumber);
    // The set is indexed by the code's value, so "0012" asks for 12.
    if (!isNumber || number < 0 || static_cast<std::size_t>(number) >= passing_->size() ||
        !passing_->test(static_cast<std::size_t>(number))) {
      return false;
    }
  }
  if (!range_) return true;
  const qulonglong files = model.index(sourceRow, CodeTableModel::kFiles, sourceParent)
                               .data(CodeTableModel::kValueRole)
                               .toULongLong();
  return range_->Contains(files);
}

}  // namespace vextora
