#include "app/result_table.h"

#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace vextora {

SortHeader::SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As a table's own header is made.
  setSectionsClickable(true);
  setHighlightSections(true);
}

void SortHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  if (option->sortIndicator == QStyleOptionHeader::SortDown) {
    option->sortIndicator = QStyleOptionHeader::SortUp;
  } else if (option->sortIndicator == QStyleOptionHeader::SortUp) {
    option->sortIndicator = QStyleOptionHeader::SortDown;
  }
}

namespace {

// The height the style gives an item view's line of text.
int LineHeight(const QTableView& table) {
  QStyleOptionViewItem option;
  option.initFrom(&table);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("0");
  option.font = table.font();
  option.fontMetrics = table.fontMetrics();
  return table.style()
      ->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &table)
      .height();
}

}  // namespace

void ShapeResultTable(QTableView& table) {
  auto* header = new SortHeader(&table);
  table.setHorizontalHeader(header);
  header->setStretchLastSection(false);
  table.verticalHeader()->setMinimumSectionSize(1);
  // The grid line takes a pixel of the row, as in the table's own hint.
  table.verticalHeader()->setDefaultSectionSize(LineHeight(table) + (table.showGrid() ? 1 : 0));
  // In the order given until a header is clicked.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  table.setSortingEnabled(true);
}

}  // namespace vextora
