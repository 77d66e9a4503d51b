// Running a statement and writing its result as CSV, for --query and exports.
#include "database/engine/CsvOutput.h"

#include "database/CsvWriter.h"
#include "database/DatabaseError.h"
#include "database/SpreadsheetText.h"
#include "database/TypeCode.h"
#include "database/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

namespace qdl::db {

namespace {

// A number with exactly this many digits after the point, in the C form.
QString FixedDecimals(double number, int scale) {
  char text[400];
  const auto written = std::to_chars(text, text + sizeof text, number == 0 ? 0.0 : number,
                                     std::chars_format::fixed, scale);
  if (written.ec != std::errc())
    return FormatComputedNumber(number);
  return QString::fromLatin1(text, written.ptr - text);
}

QString CsvValue(DatabaseAccess& access, int column, TypeCode type) {
  switch (type) {
    case TypeCode::Date:
    case TypeCode::Time:
    case TypeCode::DateTime: {
      const auto value = access.ColumnDateTime(column);
      if (!value)
        return access.ColumnText(column);
      if (type == TypeCode::Date)
        return value->date().toString(QStringLiteral("yyyy-MM-dd"));
      if (type == TypeCode::Time)
        return value->time().toString(QStringLiteral("HH:mm:ss"));
      return value->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case TypeCode::Float:
    case TypeCode::Currency:
    case TypeCode::BCD: {
      // The number itself, not the two decimals a currency's text shows; computed results
      // (sums, averages) without the noise of binary arithmetic.
      if (const auto exact = access.ColumnExactNumber(column))
        return *exact;
      // NULL reads as 0: only a 0 needs the look at the text.
      const double number = access.ColumnNumber(column);
      if (number == 0 && access.ColumnText(column).isEmpty())
        return QString();
      // A fixed-decimal column as its type prints it: numeric(10,2) gives 2328.60.
      if (const auto scale = access.ColumnScale(column); scale && std::isfinite(number))
        return FixedDecimals(number, *scale);
      return FormatComputedNumber(number);
    }
    case TypeCode::Boolean: {
      const QString text = access.ColumnText(column);
      return text.isEmpty() ? text : text.toUpper();
    }
    default:
      return access.ColumnText(column);
  }
}

// The text of a cell as a spreadsheet should show it: only values the engine holds as texts
// are guarded, so a negative number stays a number.
QString SpreadsheetCell(DatabaseAccess& access, int column, QString text) {
  if (!RunsAsFormula(text) || !std::holds_alternative<QString>(access.ColumnValue(column)))
    return text;
  return AsSpreadsheetText(text);
}

// Writes a value whose form the writer has for the column's type, a text that a spreadsheet
// would run guarded when asked; false leaves it to CsvValue.
bool WriteValue(CsvWriter& csv, const Value& value, TypeCode type, const std::optional<int>& scale,
                bool guarded) {
  switch (type) {
    case TypeCode::String:
    case TypeCode::Memo:
      if (const auto* text = std::get_if<QString>(&value);
          text && guarded && RunsAsFormula(*text)) {
        csv.AddText(AsSpreadsheetText(*text));
        return true;
      }
      if (!std::holds_alternative<QString>(value) && !IsNull(value))
        return false;
      break;
    case TypeCode::SmallInt:
    case TypeCode::Integer:
      if (!std::holds_alternative<std::int64_t>(value) && !IsNull(value))
        return false;
      break;
    case TypeCode::Date: {
      const auto* date = std::get_if<QDate>(&value);
      if (!IsNull(value) && (!date || date->year() < 1 || date->year() > 9999))
        return false;
      break;
    }
    case TypeCode::Time:
      if (!std::holds_alternative<QTime>(value) && !IsNull(value))
        return false;
      break;
    case TypeCode::DateTime: {
      const auto* stamp = std::get_if<Timestamp>(&value);
      if (!IsNull(value) && (!stamp || stamp->date.year() < 1 || stamp->date.year() > 9999))
        return false;
      break;
    }
    case TypeCode::Float:
    case TypeCode::BCD: {
      if (IsNull(value))
        break;
      // Without a scale, the exact text or the shortest form comes from CsvValue.
      const auto* number = std::get_if<double>(&value);
      if (!number || !std::isfinite(*number) || !scale)
        return false;
      csv.AddText(FixedDecimals(*number, *scale));
      return true;
    }
    default:
      return false;
  }
  csv.AddValue(value);
  return true;
}

}  // namespace

void WriteQueryCsv(DatabaseAccess& access, QIODevice& out, const RowProgress& progress,
                   const StopToken& stop, CsvTexts texts) {
  if (stop.Requested())
    throw CanceledError();
  const bool guarded = texts == CsvTexts::AsSpreadsheetText;
  access.PrepareToReadInTurn(progress, stop);
  const int columns = access.ResultColumnCount();
  std::vector<TypeCode> types;
  CsvWriter csv(out);
  for (int c = 0; c < columns; ++c) {
    csv.AddText(guarded ? AsSpreadsheetText(access.ColumnLabel(c)) : access.ColumnLabel(c));
    types.push_back(static_cast<TypeCode>(access.ColumnType(c)));
  }
  csv.EndLine();
  constexpr qint64 RowsBetweenQuestions = 4096;
  qint64 written = 0;
  std::vector<std::optional<int>> scales;
  scales.reserve(static_cast<size_t>(std::max(columns, 0)));
  for (int c = 0; c < columns; ++c)
    scales.push_back(access.ColumnScale(c));
  // The types a driver's text may be written as (ResultSet::PlainText); a text a spreadsheet
  // could run is guarded.
  std::vector<bool> plain;
  plain.reserve(static_cast<size_t>(std::max(columns, 0)));
  for (int c = 0; c < columns; ++c) {
    const bool text = types[c] == TypeCode::String || types[c] == TypeCode::Memo;
    plain.push_back(text ? !guarded : types[c] == TypeCode::Date || types[c] == TypeCode::BCD);
  }
  for (access.FirstRecord(); !access.AtEnd(); access.NextRecord()) {
    for (int c = 0; c < columns; ++c) {
      // The driver's own text where it is already the field's, with no value made of it.
      if (plain[c]) {
        if (const auto text = access.ColumnPlainText(c)) {
          csv.AddUtf8(*text);
          continue;
        }
      }
      // The engine's own value, read once and written without a text or a QDateTime made first.
      if (WriteValue(csv, access.ColumnValue(c), types[c], scales[c], guarded))
        continue;
      if (types[c] == TypeCode::SmallInt || types[c] == TypeCode::Integer) {
        // Whole numbers a double holds exactly, written without a text made first.
        const double number = access.ColumnNumber(c);
        if (number != 0 && std::fabs(number) < 9007199254740992.0 && number == std::floor(number)) {
          csv.AddValue(Value(static_cast<std::int64_t>(number)));
          continue;
        }
      }
      if (types[c] == TypeCode::Date) {
        // The writer's own date form is the same YYYY-MM-DD, without a text made first.
        const auto value = access.ColumnDateTime(c);
        if (value && value->date().year() >= 1 && value->date().year() <= 9999) {
          csv.AddValue(Value(value->date()));
          continue;
        }
      }
      if (guarded)
        csv.AddText(SpreadsheetCell(access, c, CsvValue(access, c, types[c])));
      else
        csv.AddText(CsvValue(access, c, types[c]));
    }
    csv.EndLine();
    if (++written % RowsBetweenQuestions == 0) {
      if (progress)
        progress(written);
      if (stop.Requested())
        throw CanceledError();
    }
  }
  csv.Flush();
}

void RunQueryToCsv(DatabaseAccess& access, const QString& sql, const QString& database,
                   QIODevice& out) {
  access.CloseQuery();
  access.SetQueryDatabase(database);
  access.SetQueryText(sql.split(QLatin1Char('\n')));
  access.OpenQuery(ReadIntent::InTurn);
  WriteQueryCsv(access, out);
}

}  // namespace qdl::db
