#include "database/engine/TableCopy.h"

#include "database/DatabaseError.h"
#include "database/engine/ValueText.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <set>

namespace qdl::db {

namespace {

// What the values of one column need.
struct ColumnNeeds {
  int maxChars = 0;
  int maxBytes = 0;
  int intDigits = 1;
  int decimals = 0;
  bool negative = false;
  bool wholeOnly = true;
  bool fitsInt32 = true;
  bool fitsInt16 = true;
  TypeCode seen = TypeCode::Expression;  // for columns without a type: the kind of their values
};

ColumnNeeds Measure(const ResultSet& result, int column) {
  ColumnNeeds needs;
  const int rows = result.RowCount();
  for (int row = 0; row < rows; ++row) {
    const Value value = result.Get(row, column);
    if (IsNull(value))
      continue;
    if (const auto* text = std::get_if<QString>(&value)) {
      needs.maxChars = std::max(needs.maxChars, static_cast<int>(text->size()));
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::String;
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
      needs.maxBytes = std::max(needs.maxBytes, static_cast<int>(bytes->size()));
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::Blob;
    } else if (std::holds_alternative<std::int64_t>(value) ||
               std::holds_alternative<double>(value)) {
      const double number = ValueNumber(value);
      const QString text = NumberText(std::fabs(number));
      const int point = static_cast<int>(text.indexOf(QLatin1Char('.')));
      needs.intDigits =
          std::max(needs.intDigits, point < 0 ? static_cast<int>(text.size()) : point);
      if (point >= 0) {
        needs.decimals = std::max(needs.decimals, static_cast<int>(text.size()) - point - 1);
        needs.wholeOnly = false;
      }
      needs.negative = needs.negative || number < 0;
      needs.fitsInt32 =
          needs.fitsInt32 && std::fabs(number) <= std::numeric_limits<std::int32_t>::max();
      needs.fitsInt16 =
          needs.fitsInt16 && std::fabs(number) <= std::numeric_limits<std::int16_t>::max();
      if (needs.seen == TypeCode::Expression || needs.seen == TypeCode::Integer) {
        needs.seen = std::holds_alternative<double>(value) && !needs.wholeOnly ? TypeCode::Float
                                                                               : TypeCode::Integer;
      }
      needs.maxChars = std::max(needs.maxChars, static_cast<int>(NumberText(number).size()));
    } else if (std::holds_alternative<bool>(value)) {
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::Boolean;
    } else if (std::holds_alternative<QDate>(value)) {
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::Date;
    } else if (std::holds_alternative<QTime>(value)) {
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::Time;
    } else if (std::holds_alternative<Timestamp>(value)) {
      if (needs.seen == TypeCode::Expression)
        needs.seen = TypeCode::DateTime;
    }
  }
  return needs;
}

QString KindName(ExportKind kind) {
  switch (kind) {
    case ExportKind::Paradox:
      return QStringLiteral("Paradox");
    case ExportKind::DBase:
      return QStringLiteral("dBase");
    case ExportKind::Text:
      return QStringLiteral("text");
  }
  return QString();
}

// A field name the format accepts, unique within the table.
QString FieldName(const QString& label, ExportKind kind, std::set<QString>& taken, int column) {
  QString name = label.trimmed();
  int limit = 25;
  if (kind == ExportKind::DBase) {
    limit = 10;
    QString clean;
    for (QChar c : name)
      clean.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    name = clean.toUpper();
  }
  if (name.isEmpty())
    name = QStringLiteral("FIELD%1").arg(column + 1);
  name = name.left(limit);
  QString unique = name;
  for (int n = 2; taken.count(unique.toUpper()); ++n) {
    const QString suffix = QString::number(n);
    unique = name.left(limit - static_cast<int>(suffix.size())) + suffix;
  }
  taken.insert(unique.toUpper());
  return unique;
}

[[noreturn]] void TooLong(const ResultColumn& column, const ColumnNeeds& needs, ExportKind kind,
                          int limit) {
  throw DatabaseError(
      QStringLiteral("The column %1 holds texts of up to %2 characters, but a %3 table's text "
                     "fields hold at most %4")
          .arg(column.label)
          .arg(needs.maxChars)
          .arg(KindName(kind))
          .arg(limit));
}

// Width and decimals of a number field that holds every value of the column.
void NumberWidth(const ColumnNeeds& needs, Field& field, int maxWidth) {
  int decimals = needs.decimals;
  int width = needs.intDigits + (needs.negative ? 1 : 0) + (decimals > 0 ? decimals + 1 : 0);
  if (width > maxWidth) {
    decimals = std::max(0, decimals - (width - maxWidth));
    width = needs.intDigits + (needs.negative ? 1 : 0) + (decimals > 0 ? decimals + 1 : 0);
  }
  if (width > maxWidth) {
    throw DatabaseError(
        QStringLiteral("The column %1 holds numbers of %2 digits, more than a field can hold")
            .arg(field.name)
            .arg(needs.intDigits));
  }
  field.native.length = std::max(width, 1);
  field.native.decimals = decimals;
}

Field MapField(const ResultColumn& column, const ColumnNeeds& needs, ExportKind kind) {
  Field field;
  TypeCode type = column.type == TypeCode::Expression ? needs.seen : column.type;
  if (type == TypeCode::Expression)
    type = TypeCode::String;
  field.type = type;
  field.native.kind = kind == ExportKind::Paradox ? TableKind::Paradox
                      : kind == ExportKind::DBase ? TableKind::DBase
                                                  : TableKind::Text;
  const int chars = std::max(1, needs.maxChars);
  const auto set = [&](const char* native, int length = 0, int decimals = 0) {
    field.native.type = QString::fromLatin1(native);
    field.native.length = length;
    field.native.decimals = decimals;
  };
  switch (kind) {
    case ExportKind::Paradox:
      switch (type) {
        case TypeCode::String:
          if (needs.maxChars > 255)
            TooLong(column, needs, kind, 255);
          set("A", chars);
          field.size = chars;
          break;
        case TypeCode::SmallInt:
          needs.fitsInt16 ? set("S") : set("I");
          break;
        case TypeCode::Integer:
        case TypeCode::Word:
          needs.fitsInt32 ? set("I") : set("N");
          break;
        case TypeCode::Float:
          set("N");
          break;
        case TypeCode::Currency:
          set("$");
          break;
        case TypeCode::BCD:
          set("#", 17, std::min(needs.decimals, 32));
          break;
        case TypeCode::Boolean:
          set("L");
          break;
        case TypeCode::Date:
          set("D");
          break;
        case TypeCode::Time:
          set("T");
          break;
        case TypeCode::DateTime:
          set("@");
          break;
        case TypeCode::Byte:
          set("Y", std::max(1, needs.maxBytes));
          break;
        case TypeCode::Memo:
          set("M", 10);
          break;
        case TypeCode::Graphic:
          set("G", 10);
          break;
        default:
          set("B", 10);
          break;
      }
      if (type == TypeCode::Integer && !needs.fitsInt32)
        field.type = TypeCode::Float;
      if (type == TypeCode::SmallInt && !needs.fitsInt16)
        field.type = TypeCode::Integer;
      break;
    case ExportKind::DBase:
      switch (type) {
        case TypeCode::String:
          if (needs.maxChars > 254)
            TooLong(column, needs, kind, 254);
          set("C", chars);
          field.size = chars;
          break;
        case TypeCode::SmallInt:
        case TypeCode::Integer:
        case TypeCode::Word:
        case TypeCode::Float:
        case TypeCode::Currency:
        case TypeCode::BCD: {
          set("N");
          ColumnNeeds number = needs;
          if (type == TypeCode::Currency)
            number.decimals = std::max(2, number.decimals);
          NumberWidth(number, field, 20);
          break;
        }
        case TypeCode::Boolean:
          set("L", 1);
          break;
        case TypeCode::Date:
          set("D", 8);
          break;
        case TypeCode::Time:
          // dBase has no time field: the time goes as HH:MM:SS.ZZZ text.
          field.type = TypeCode::String;
          field.size = 12;
          set("C", 12);
          break;
        case TypeCode::DateTime:
          set("@", 8);
          break;
        case TypeCode::Memo:
          set("M", 10);
          break;
        case TypeCode::Graphic:
          set("G", 10);
          break;
        default:
          set("B", 10);
          break;
      }
      break;
    case ExportKind::Text:
      switch (type) {
        case TypeCode::String:
        case TypeCode::Memo:
          field.type = TypeCode::String;
          field.size = chars;
          set("CHAR", chars);
          break;
        case TypeCode::SmallInt:
        case TypeCode::Integer:
        case TypeCode::Word:
          if (needs.fitsInt32) {
            set("LONGINT", std::max(11, needs.intDigits + 1));
            field.type = TypeCode::Integer;
            break;
          }
          [[fallthrough]];
        case TypeCode::Float:
        case TypeCode::Currency:
        case TypeCode::BCD: {
          set("FLOAT");
          field.type = TypeCode::Float;
          ColumnNeeds number = needs;
          if (type == TypeCode::Currency)
            number.decimals = std::max(2, number.decimals);
          NumberWidth(number, field, 40);
          break;
        }
        case TypeCode::Boolean:
          set("BOOL", 5);
          break;
        case TypeCode::Date:
          set("DATE", 10);
          break;
        case TypeCode::Time:
          set("TIME", 12);
          break;
        case TypeCode::DateTime:
          set("TIMESTAMP", 23);
          break;
        default:
          throw DatabaseError(
              QStringLiteral("The column %1 holds %2 data, which a text table cannot hold")
                  .arg(column.label, type == TypeCode::Graphic ? QStringLiteral("graphic")
                                                               : QStringLiteral("binary")));
      }
      break;
  }
  return field;
}

// A value in the form its new field takes.
Value Converted(const Value& value, const Field& target, TypeCode sourceType) {
  if (IsNull(value))
    return value;
  if (target.type == TypeCode::String && !std::holds_alternative<QString>(value)) {
    if (const auto* time = std::get_if<QTime>(&value))
      return Value(time->toString(QStringLiteral("HH:mm:ss.zzz")));
    return Value(ValueText(value, sourceType));
  }
  if (target.type == TypeCode::Float || target.type == TypeCode::Currency ||
      target.type == TypeCode::BCD) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
      return Value(static_cast<double>(*whole));
  }
  if (target.type == TypeCode::Integer || target.type == TypeCode::SmallInt ||
      target.type == TypeCode::Word) {
    if (const auto* number = std::get_if<double>(&value))
      return Value(static_cast<std::int64_t>(std::llround(*number)));
  }
  return value;
}

}  // namespace

FieldList ExportFields(const ResultSet& result, ExportKind kind) {
  FieldList fields;
  std::set<QString> taken;
  const auto& columns = result.Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    Field field = MapField(columns[c], Measure(result, static_cast<int>(c)), kind);
    field.name = FieldName(columns[c].label, kind, taken, static_cast<int>(c));
    fields.push_back(field);
  }
  return fields;
}

void CopyResultToTable(const ResultSet& result, TableFormats& formats, ExportKind kind,
                       const QString& hostDirectory, const QString& tableName) {
  QString name = tableName.trimmed();
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    throw DatabaseError(QStringLiteral("%1 is not a table name").arg(tableName));
  }
  const QString extension = TableExtension(kind);
  const QString suffix = QFileInfo(name).suffix();
  if (suffix.isEmpty()) {
    name += extension;
  } else if (QLatin1Char('.') + suffix.toUpper() != extension) {
    throw DatabaseError(QStringLiteral("%1 is not a name for a %2 table (they end in %3)")
                            .arg(name, KindName(kind), extension));
  }
  // Replace an existing table of any letter case rather than leave two.
  QString path = QDir(hostDirectory).filePath(name);
  for (const QString& entry : QDir(hostDirectory).entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      path = QDir(hostDirectory).filePath(entry);
  }
  const FieldList fields = ExportFields(result, kind);
  std::unique_ptr<TableWriter> writer = formats.CreateWriter(kind, path, fields);
  const int rows = result.RowCount();
  const auto& columns = result.Columns();
  std::vector<Value> record(fields.size());
  for (int row = 0; row < rows; ++row) {
    for (size_t c = 0; c < fields.size(); ++c) {
      record[c] = Converted(result.Get(row, static_cast<int>(c)), fields[c], columns[c].type);
    }
    writer->Append(record);
  }
  writer->Commit();
}

}  // namespace qdl::db
