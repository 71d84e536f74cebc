#pragma once

#include <QHeaderView>

class QTableView;

namespace vextora {

// A table header whose sort indicator points up (▲) while the column sorts
// ascending, as desktops show it; Qt hands the style the opposite.
class SortHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit SortHeader(QWidget* parent = nullptr);

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

// A table of results as the window shows them: a SortHeader, every column
// sortable (in the order given until a header is clicked), rows as tall as the style draws a line
// of text in a list (not the taller header default) and no last column stretched past its contents.
void ShapeResultTable(QTableView& table);

}  // namespace vextora
