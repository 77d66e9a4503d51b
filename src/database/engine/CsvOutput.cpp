#include "database/engine/CsvOutput.h"

#include "database/CsvWriter.h"
#include "database/DatabaseError.h"
#include "database/TypeCode.h"
#include "database/ValueText.h"

#include <cmath>

namespace qdl::db {

namespace {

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

}  // namespace

void WriteQueryCsv(DatabaseAccess& access, QIODevice& out, const RowProgress& progress) {
  access.PrepareToReadInTurn(progress);
  const int columns = access.ResultColumnCount();
  std::vector<TypeCode> types;
  CsvWriter csv(out);
  for (int c = 0; c < columns; ++c) {
    csv.AddText(access.ColumnLabel(c));
    types.push_back(static_cast<TypeCode>(access.ColumnType(c)));
  }
  csv.EndLine();
  constexpr qint64 RowsBetweenQuestions = 4096;
  qint64 written = 0;
  for (access.FirstRecord(); !access.AtEnd(); access.NextRecord()) {
    for (int c = 0; c < columns; ++c) {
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
      csv.AddText(CsvValue(access, c, types[c]));
    }
    csv.EndLine();
    if (progress && ++written % RowsBetweenQuestions == 0 && !progress(written))
      throw CanceledError();
  }
  csv.Flush();
}

void RunQueryToCsv(DatabaseAccess& access, const QString& sql, const QString& database,
                   QIODevice& out) {
  access.CloseQuery();
  access.SetQueryDatabase(database);
  access.SetQueryText(sql.split(QLatin1Char('\n')));
  access.PrepareToReadInTurn();
  access.OpenQuery();
  WriteQueryCsv(access, out);
}

}  // namespace qdl::db
