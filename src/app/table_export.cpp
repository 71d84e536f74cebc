/*
 * Turns chosen rows of an item model into clipboard text, CSV bytes or an XLSX workbook. Row
 * numbers from SelectedRows or AllRows go to CellsOf, which copies the values into a TableCells;
 * the three writers work from that alone and never go back to the model. Both text forms render
 * values through CellText, whereas the workbook stores numeric values as numbers.
 */
#include "app/table_export.h"

#include <xlsxwriter.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFile>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <algorithm>

namespace vextora {

namespace {

// Doubles get one decimal and a "." whatever the locale, so 12.34 gives "12.3" and 5 gives "5.0".
QString CellText(const QVariant& value) {
  return value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'f', 1)
                                             : value.toString();
}

// Goes by the stored type, not the text: a string "012" is no number here, so the workbook keeps
// its leading zero.
bool IsNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
      return true;
    default:
      return false;
  }
}

// A field with a separator, a quote or a line end is quoted, its quotes doubled.
QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
    return text;
  }
  QString quoted = text;
  // Inner quotes are doubled before the outer pair is added, so that pair stays single: a"b
  // becomes "a""b".
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted.append(CsvField(field));
  return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QStringList RowTexts(const QVariantList& row) {
  QStringList texts;
  for (const QVariant& value : row) texts.append(CellText(value));
  return texts;
}

// Fills the workbook's one sheet; the library's first failure, if any.
lxw_error WriteSheet(lxw_workbook* workbook, const TableCells& cells) {
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  if (!sheet) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  // The workbook owns the format and frees it on closing.
  lxw_format* bold = workbook_add_format(workbook);
  format_set_bold(bold);
  for (qsizetype c = 0; c < cells.header.size(); ++c) {
    const lxw_error error = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                                                   cells.header[c].toUtf8().constData(), bold);
    if (error != LXW_NO_ERROR) return error;
  }
  for (qsizetype r = 0; r < cells.rows.size(); ++r) {
    // Sheet row 0 holds the header, so data row 0 lands in sheet row 1.
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (qsizetype c = 0; c < cells.rows[r].size(); ++c) {
      const QVariant& value = cells.rows[r][c];
      const auto col = static_cast<lxw_col_t>(c);
      const lxw_error error =
          IsNumber(value) ? worksheet_write_number(sheet, row, col, value.toDouble(), nullptr)
                          : worksheet_write_string(sheet, row, col,
                                                   value.toString().toUtf8().constData(), nullptr);
      // One refused cell, such as a string over the format's 32,767 characters, ends the filling,
      // and XlsxBytes then returns none instead of a partial table.
      if (error != LXW_NO_ERROR) return error;
    }
  }
  return LXW_NO_ERROR;
}

}  // namespace

QList<int> SelectedRows(const QAbstractItemView& view) {
  QList<int> rows;
  for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows.append(index.row());
  // selectedRows() follows the order of the selection, not of the rows: picking row 5 and then row
  // 2 must still give 2, 5.
  std::sort(rows.begin(), rows.end());
  return rows;
}

QList<int> AllRows(const QAbstractItemModel& model) {
  QList<int> rows;
  for (int row = 0; row < model.rowCount(); ++row) rows.append(row);
  return rows;
}

TableCells CellsOf(const QAbstractItemModel& model, const QList<int>& rows, int valueRole) {
  TableCells cells;
  for (int c = 0; c < model.columnCount(); ++c) {
    // Header texts come from the display role whatever valueRole is, so a role with raw values
    // does not affect the titles.
    cells.header.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  for (const int r : rows) {
    QVariantList row;
    for (int c = 0; c < model.columnCount(); ++c) row.append(model.index(r, c).data(valueRole));
    cells.rows.append(row);
  }
  return cells;
}

QString TabSeparatedRows(const TableCells& cells) {
  QString text;
  for (const QVariantList& row : cells.rows) text += RowTexts(row).join(QLatin1Char('\t')) + '\n';
  return text;
}

std::string CsvBytes(const TableCells& cells) {
  QString text = CsvLine(cells.header);
  for (const QVariantList& row : cells.rows) text += CsvLine(RowTexts(row));
  // The mark is put in front as bytes after the conversion to UTF-8. A table without rows still
  // yields the mark and the header line.
  return "\xEF\xBB\xBF" + text.toUtf8().toStdString();
}

// The library writes only to a named file: it writes into a folder of its
// own, and the bytes go to the user's file as every other save does.
std::optional<std::string> XlsxBytes(const TableCells& cells, std::string* error) {
  // Its destructor deletes the folder and the workbook in it on every return, so the bytes must be
  // read before this function ends.
  const QTemporaryDir folder;
  if (!folder.isValid()) {
    *error = folder.errorString().toStdString();
    return std::nullopt;
  }
  const QString path = folder.filePath(QStringLiteral("table.xlsx"));
  lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
  if (!workbook) {
    *error = lxw_strerror(LXW_ERROR_CREATING_XLSX_FILE);
    return std::nullopt;
  }
  const lxw_error written = WriteSheet(workbook, cells);
  // Closing also assembles and writes the file, so it can fail even when every cell was accepted;
  // both results are checked.
  const lxw_error closed = workbook_close(workbook);  // frees it in any case
  if (written != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
    *error = lxw_strerror(written != LXW_NO_ERROR ? written : closed);
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString().toStdString();
    return std::nullopt;
  }
  return file.readAll().toStdString();
}

}  // namespace vextora
