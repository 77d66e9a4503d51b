#include "database/engine/CsvOutput.h"

#include "database/DatabaseError.h"
#include "database/TypeCode.h"
#include "database/engine/ValueText.h"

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
      // The exact number: the two decimals of a currency's text are for display.
      if (access.ColumnText(column).isEmpty())
        return QString();
      return NumberText(access.ColumnNumber(column));
    }
    case TypeCode::Boolean: {
      const QString text = access.ColumnText(column);
      return text.isEmpty() ? text : text.toUpper();
    }
    default:
      return access.ColumnText(column);
  }
}

void Write(QIODevice& out, const QString& line) {
  const QByteArray bytes = line.toUtf8();
  if (out.write(bytes) != bytes.size()) {
    throw DatabaseError(QStringLiteral("Cannot write the CSV output: %1").arg(out.errorString()));
  }
}

}  // namespace

QString CsvField(const QString& text) {
  if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
    return text;
  }
  QString quoted = text;
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void WriteQueryCsv(DatabaseAccess& access, QIODevice& out) {
  const int columns = access.ResultColumnCount();
  std::vector<TypeCode> types;
  QStringList header;
  for (int c = 0; c < columns; ++c) {
    header << CsvField(access.ColumnLabel(c));
    types.push_back(static_cast<TypeCode>(access.ColumnType(c)));
  }
  Write(out, header.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
  access.FirstRecord();
  while (!access.AtEnd()) {
    QStringList fields;
    for (int c = 0; c < columns; ++c)
      fields << CsvField(CsvValue(access, c, types[c]));
    Write(out, fields.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
    access.NextRecord();
  }
}

void RunQueryToCsv(DatabaseAccess& access, const QString& sql, const QString& database,
                   QIODevice& out) {
  access.CloseQuery();
  access.SetQueryDatabase(database);
  access.SetQueryText(sql.split(QLatin1Char('\n')));
  access.OpenQuery();
  WriteQueryCsv(access, out);
}

}  // namespace qdl::db
