#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <string>

class QAbstractItemModel;
class QAbstractItemView;

namespace vextora {

// A table as it is copied or exported: a header and rows of values (numbers
// stay numbers for a spreadsheet).
struct TableCells {
  QStringList header;
  QList<QVariantList> rows;
};

// The rows selected in view, top to bottom as it shows them; every row of model.
QList<int> SelectedRows(const QAbstractItemView& view);
QList<int> AllRows(const QAbstractItemModel& model);

// The given rows of model, in the order given, each cell's value taken from
// valueRole; the header from the model's horizontal header.
TableCells CellsOf(const QAbstractItemModel& model, const QList<int>& rows, int valueRole);

// The rows as a spreadsheet takes them from the clipboard: cells separated by
// tabs, rows ended by "\n", without the header.
QString TabSeparatedRows(const TableCells& cells);

// The table as CSV: UTF-8 with a byte-order mark (so spreadsheet programs
// read Chinese right), CR LF line ends, fields quoted where needed.
std::string CsvBytes(const TableCells& cells);

// The table as an XLSX workbook of one sheet, made with libxlsxwriter.
// None when the library failed, with its reason in *error.
std::optional<std::string> XlsxBytes(const TableCells& cells, std::string* error);

}  // namespace vextora
