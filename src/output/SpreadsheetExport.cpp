// Exporting the open query as CSV and XLSX files for spreadsheets.
#include "output/SpreadsheetExport.h"

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "database/SpreadsheetText.h"
#include "database/TypeCode.h"
#include "database/engine/CsvOutput.h"
#include "output/PendingWorkbook.h"
#include "platform/OutputFile.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <xlsxwriter.h>

#include <clocale>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

namespace qdl {

using db::TableError;
using db::TypeCode;

void ExportQueryCsv(db::DatabaseAccess& database, const QString& hostPath,
                    const db::RowProgress& progress, const StopToken& stop) {
  OutputFile output(hostPath);
  if (const QString reason = output.Create(); !reason.isEmpty())
    throw TableError(QCoreApplication::translate("qdl::DataExport", "Cannot create %1: %2")
                         .arg(hostPath, reason));
  db::WriteQueryCsv(database, output.File(), progress, stop, db::CsvTexts::AsSpreadsheetText);
  if (const QString reason = output.Commit(); !reason.isEmpty())
    throw TableError(QCoreApplication::translate("qdl::DataExport", "Cannot write %1: %2")
                         .arg(hostPath, reason));
}

namespace {

// The formats the cells use: one a number form, and one a number form and highlight style,
// made when first used. The workbook owns them all.
class CellFormats {
 public:
  explicit CellFormats(lxw_workbook* workbook) : styled_(workbook) {
    heading = workbook_add_format(workbook);
    format_set_bold(heading);
    for (const NumberForm form :
         {NumberForm::Currency, NumberForm::Date, NumberForm::Time, NumberForm::Timestamp}) {
      lxw_format* format = workbook_add_format(workbook);
      SetNumberForm(format, form);
      plain_.at(static_cast<size_t>(form)) = format;
    }
  }

  // The format of a cell of this form in the style the current record gives it.
  lxw_format* Of(NumberForm form) {
    if (style_.IsEmpty())
      return plain_.at(static_cast<size_t>(form));
    return styled_.Of(form, style_);
  }
  // The style the cells written next are in.
  void SetStyle(const HighlightStyle& style) { style_ = style; }
  bool Styled() const { return !style_.IsEmpty(); }

  lxw_format* heading = nullptr;

 private:
  std::array<lxw_format*, 5> plain_{};
  CellFormatCache styled_;
  HighlightStyle style_;
};

// Without a date, year, month and day stay zero, which the library takes as a bare time: 06:00 is
// stored as 0.25 of a day. Milliseconds become a fraction of the seconds, so 5 s and 250 ms give
// 5.25.
lxw_datetime ToLxw(const QDateTime& value, bool withDate) {
  lxw_datetime out{};
  if (withDate) {
    out.year = value.date().year();
    out.month = value.date().month();
    out.day = value.date().day();
  }
  out.hour = value.time().hour();
  out.min = value.time().minute();
  out.sec = value.time().second() + value.time().msec() / 1000.0;
  return out;
}

// Writes a text cell without the characters XML cannot carry (libxlsxwriter would end the text
// at a NUL); counts the cells that lost some.
lxw_error WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QString& text,
                    lxw_format* format, int* changedCells) {
  bool changed = false;
  const QString kept = db::WithoutXmlForbidden(text, &changed);
  if (changed)
    ++*changedCells;
  return worksheet_write_string(sheet, row, col, kept.toUtf8().constData(), format);
}

// Writes a date, time or timestamp cell.
lxw_error WriteDateTime(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, TypeCode type,
                        const QDateTime& value, CellFormats& formats) {
  if (type == TypeCode::Time) {
    lxw_datetime time = ToLxw(value, false);
    return worksheet_write_datetime(sheet, row, col, &time, formats.Of(NumberForm::Time));
  }
  // Spreadsheet dates start in 1900; earlier ones keep their ISO text.
  if (value.date().year() < 1900) {
    const QString iso = type == TypeCode::Date
                            ? value.date().toString(Qt::ISODate)
                            : value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return worksheet_write_string(sheet, row, col, iso.toUtf8().constData(),
                                  formats.Of(NumberForm::General));
  }
  lxw_datetime stamp = ToLxw(value, true);
  return worksheet_write_datetime(
      sheet, row, col, &stamp,
      formats.Of(type == TypeCode::Date ? NumberForm::Date : NumberForm::Timestamp));
}

// Writes the current record's value of one column into a cell.
lxw_error WriteCell(db::DatabaseAccess& database, lxw_worksheet* sheet, lxw_row_t row, int column,
                    TypeCode type, CellFormats& formats, int* changedCells) {
  const auto col = static_cast<lxw_col_t>(column);
  switch (type) {
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Word:
    case TypeCode::Float:
    case TypeCode::BCD:
    case TypeCode::Currency: {
      // A number goes in without being made a text first.
      const db::Value value = database.ColumnValue(column);
      const auto* text = std::get_if<QString>(&value);
      if (std::holds_alternative<std::monostate>(value) || (text && text->isEmpty())) {
        // NULL stays an empty cell; in a highlighted row it keeps the row's background.
        if (formats.Styled())
          return worksheet_write_blank(sheet, row, col, formats.Of(NumberForm::General));
        return LXW_NO_ERROR;
      }
      const auto* number = std::get_if<double>(&value);
      return worksheet_write_number(
          sheet, row, col, number ? *number : database.ColumnNumber(column),
          formats.Of(type == TypeCode::Currency ? NumberForm::Currency : NumberForm::General));
    }
    case TypeCode::Date:
    case TypeCode::Time:
    case TypeCode::DateTime: {
      // A date held as one goes in without its text in the locale's form, which only the
      // emptiness of a NULL needed.
      const db::Value value = database.ColumnValue(column);
      if (std::holds_alternative<QDate>(value) || std::holds_alternative<QTime>(value) ||
          std::holds_alternative<db::Timestamp>(value)) {
        if (const std::optional<QDateTime> when = database.ColumnDateTime(column))
          return WriteDateTime(sheet, row, col, type, *when, formats);
      }
      break;
    }
    default:
      break;
  }
  const QString text = database.ColumnText(column);
  if (text.isEmpty()) {
    // NULL stays an empty cell; in a highlighted row it keeps the row's background.
    if (formats.Styled())
      return worksheet_write_blank(sheet, row, col, formats.Of(NumberForm::General));
    return LXW_NO_ERROR;
  }
  switch (type) {
    case TypeCode::Expression: {
      // A computed column is a number when its text is one.
      bool number = false;
      const double value = QLocale::c().toDouble(text, &number);
      if (number)
        return worksheet_write_number(sheet, row, col, value, formats.Of(NumberForm::General));
      break;
    }
    case TypeCode::Boolean:
      return worksheet_write_boolean(sheet, row, col,
                                     text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
                                     formats.Of(NumberForm::General));
    case TypeCode::Date:
    case TypeCode::Time:
    case TypeCode::DateTime:
      if (const std::optional<QDateTime> value = database.ColumnDateTime(column))
        return WriteDateTime(sheet, row, col, type, *value, formats);
      break;
    default:
      break;
  }
  return WriteText(sheet, row, col, text, formats.Of(NumberForm::General), changedCells);
}

}  // namespace

int ExportQueryXlsx(db::DatabaseAccess& database, const QString& hostPath,
                    const std::vector<int>& columnWidths, const db::RowProgress& progress,
                    const StopToken& stop, const std::optional<SheetHeaderImage>& headerImage,
                    const std::vector<std::vector<ColumnHighlight>>& highlights) {
  // The stop may come before the first record, which no question would reach in a short result.
  if (stop.Requested())
    throw db::CanceledError();
  int changedCells = 0;
  // The rows go in one pass in order, straight from the statement; one too many ends the export.
  database.PrepareToReadInTurn(progress, stop);
  const auto tooMany = [&] {
    return TableError(
        QCoreApplication::translate("qdl::DataExport",
                                    "%1 cannot hold %2 records: a worksheet holds at most %3.")
            .arg(QFileInfo(hostPath).fileName())
            .arg(database.RecordCount())
            .arg(MaxSpreadsheetRecords));
  };
  const int columns = database.ResultColumnCount();
  PendingWorkbook workbook(hostPath);
  lxw_worksheet* sheet = workbook_add_worksheet(workbook.Get(), nullptr);
  CellFormats formats(workbook.Get());

  std::vector<TypeCode> types;
  for (int c = 0; c < columns; ++c) {
    types.push_back(static_cast<TypeCode>(database.ColumnType(c)));
    const int width = c < static_cast<int>(columnWidths.size()) ? columnWidths[c] : 10;
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         std::clamp(width, 1, 255), nullptr);
    const lxw_error error = WriteText(sheet, 0, static_cast<lxw_col_t>(c), database.ColumnLabel(c),
                                      formats.heading, &changedCells);
    if (error != LXW_NO_ERROR)
      workbook.Fail(error);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  if (headerImage)
    SetSheetHeaderImage(workbook, sheet, *headerImage);

  const bool marked = static_cast<int>(highlights.size()) == columns &&
                      std::any_of(highlights.begin(), highlights.end(),
                                  [](const auto& rules) { return !rules.empty(); });
  std::vector<int> typeCodes;
  typeCodes.reserve(types.size());
  for (const TypeCode type : types)
    typeCodes.push_back(db::ToInt(type));
  auto valueOf = [&](int c) {
    return HighlightValue(database.ColumnValue(c), typeCodes[static_cast<size_t>(c)]);
  };

  lxw_row_t row = 1;
  for (database.FirstRecord(); !database.AtEnd(); database.NextRecord(), ++row) {
    if (row > static_cast<lxw_row_t>(MaxSpreadsheetRecords))
      throw tooMany();
    const RecordHighlights marks =
        marked ? HighlightRecord(highlights, typeCodes, valueOf) : RecordHighlights{};
    for (int c = 0; c < columns; ++c) {
      if (marked)
        formats.SetStyle(marks.cells[static_cast<size_t>(c)]);
      const lxw_error error = WriteCell(database, sheet, row, c, types[c], formats, &changedCells);
      if (error != LXW_NO_ERROR)
        workbook.Fail(error);
    }
    constexpr lxw_row_t RowsBetweenQuestions = 4096;
    if (row % RowsBetweenQuestions == 0) {
      if (progress)
        progress(row);
      if (stop.Requested())
        throw db::CanceledError();
    }
  }
  workbook.Commit();
  return changedCells;
}

}  // namespace qdl
