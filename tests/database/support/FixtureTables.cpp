/*
 * Turns records into lines of tab-separated text and back, so that a table can live in a readable
 * file. Format chooses the spelling by the type a value holds, Parse by the field's type code, so
 * the codes in the header decide what comes back. FixtureReader loads the whole file when it is
 * constructed and then steps through the records, while FixtureWriter gathers its lines in memory
 * and replaces the target at Commit. WriteFixtureTable shares the header and record code with the
 * writer but makes no check of lengths or counts.
 */
#include "database/support/FixtureTables.h"

#include "database/DatabaseError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace qdl::test {

namespace {

using db::TypeCode;
using db::Value;

// Tabs and newlines separate values and records, so they must not stand raw in a text. The
// backslash is doubled too; otherwise a text with a backslash followed by t would come back as a
// tab.
QString Escape(const QString& text) {
  QString result;
  for (QChar c : text) {
    if (c == QLatin1Char('\\')) {
      result += QLatin1String("\\\\");
    } else if (c == QLatin1Char('\t')) {
      result += QLatin1String("\\t");
    } else if (c == QLatin1Char('\n')) {
      result += QLatin1String("\\n");
    } else {
      result += c;
    }
  }
  return result;
}

// Takes two characters for each escape in a single pass, so a doubled backslash followed by t
// gives a backslash and a t, not a tab. A lone backslash at the very end is kept.
QString Unescape(const QString& text) {
  QString result;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
      const QChar next = text[++i];
      result += next == QLatin1Char('t')   ? QLatin1Char('\t')
                : next == QLatin1Char('n') ? QLatin1Char('\n')
                                           : next;
    } else {
      result += text[i];
    }
  }
  return result;
}

QString Format(const Value& value) {
  // NULL becomes an empty cell. An empty QString does so too, and therefore reads back as NULL.
  if (db::IsNull(value))
    return QString();
  if (const auto* flag = std::get_if<bool>(&value))
    return *flag ? QStringLiteral("T") : QStringLiteral("F");
  if (const auto* whole = std::get_if<std::int64_t>(&value))
    return QString::number(*whole);
  // Seventeen significant digits are enough to get the same double back: 0.1 is written as
  // 0.10000000000000001.
  if (const auto* number = std::get_if<double>(&value))
    return QString::number(*number, 'g', 17);
  if (const auto* text = std::get_if<QString>(&value))
    return Escape(*text);
  if (const auto* date = std::get_if<QDate>(&value))
    return date->toString(Qt::ISODate);
  if (const auto* time = std::get_if<QTime>(&value))
    return time->toString(QStringLiteral("HH:mm:ss.zzz"));
  if (const auto* stamp = std::get_if<db::Timestamp>(&value)) {
    return stamp->date.toString(Qt::ISODate) + QLatin1Char(' ') +
           stamp->time.toString(QStringLiteral("HH:mm:ss.zzz"));
  }
  if (const auto* bytes = std::get_if<QByteArray>(&value))
    return QString::fromLatin1(bytes->toHex());
  return QString();
}

Value Parse(const QString& text, TypeCode type) {
  if (text.isEmpty())
    return Value();
  switch (type) {
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Word:
      return Value(static_cast<std::int64_t>(text.toLongLong()));
    case TypeCode::Float:
    case TypeCode::Currency:
    case TypeCode::BCD:
      return Value(text.toDouble());
    case TypeCode::Boolean:
      return Value(text == QLatin1String("T"));
    case TypeCode::Date:
      return Value(QDate::fromString(text, Qt::ISODate));
    case TypeCode::Time: {
      QTime time = QTime::fromString(text, QStringLiteral("HH:mm:ss.zzz"));
      // Format writes milliseconds, but a file typed by hand may give just HH:MM:SS, so the ISO
      // form is tried when the first pattern does not fit.
      return Value(time.isValid() ? time : QTime::fromString(text, Qt::ISODate));
    }
    case TypeCode::DateTime: {
      // The date fills characters 0 to 9 and a blank stands at 10, so the time starts at 11.
      QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss.zzz"));
      if (!time.isValid())
        time = QTime::fromString(text.mid(11), Qt::ISODate);
      return Value(db::Timestamp{QDate::fromString(text.left(10), Qt::ISODate), time});
    }
    case TypeCode::Byte:
    case TypeCode::VarByte:
    case TypeCode::Blob:
    case TypeCode::Graphic:
      return Value(QByteArray::fromHex(text.toLatin1()));
    // Character types such as String and Memo land here, the counterpart of the Escape call in
    // Format.
    default:
      return Value(Unescape(text));
  }
}

QString FieldHeader(const db::FieldList& fields) {
  QStringList parts;
  for (const db::Field& field : fields) {
    // Names go in as they are, so a name must hold neither a colon nor a tab, on which the reader
    // splits.
    parts << QStringLiteral("%1:%2:%3").arg(field.name).arg(db::ToInt(field.type)).arg(field.size);
  }
  return parts.join(QLatin1Char('\t'));
}

QString RecordLine(const Row& row) {
  QStringList parts;
  for (const Value& value : row)
    parts << Format(value);
  return parts.join(QLatin1Char('\t'));
}

class FixtureReader : public db::TableReader {
 public:
  explicit FixtureReader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      throw db::TableError(QStringLiteral("Cannot read %1").arg(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines[0].trimmed().isEmpty())
      throw db::TableError(QStringLiteral("%1 has no header").arg(path));
    for (const QString& spec : lines[0].split(QLatin1Char('\t'))) {
      // value() gives an empty string past the end of the list, so CustNo:3 without a size gets
      // size 0.
      const QStringList parts = spec.split(QLatin1Char(':'));
      fields_.push_back(MakeField(parts.value(0), static_cast<TypeCode>(parts.value(1).toInt()),
                                  parts.value(2).toInt()));
    }
    for (int i = 1; i < lines.size(); ++i) {
      // The newline after the last record leaves an empty piece at the end of the split, which is
      // no record.
      if (lines[i].isEmpty())
        continue;
      records_.push_back(lines[i].split(QLatin1Char('\t')));
    }
  }
  const db::FieldList& Fields() const override { return fields_; }
  // row_ starts at -1, so Next must be called before the first Get. With two records it returns
  // true, true, false.
  bool Next() override { return ++row_ < static_cast<int>(records_.size()); }
  // A record with fewer cells than there are fields reads as NULL in the missing ones.
  Value Get(int field) override { return Parse(records_[row_].value(field), fields_[field].type); }
  std::optional<std::int64_t> RecordCountHint() const override {
    return static_cast<std::int64_t>(records_.size());
  }

 private:
  db::FieldList fields_;
  std::vector<QStringList> records_;
  int row_ = -1;
};

class FixtureWriter : public db::TableWriter {
 public:
  FixtureWriter(const QString& path, const db::FieldList& fields) : file_(path), fields_(fields) {
    if (!file_.open(QIODevice::WriteOnly))
      throw db::TableError(QStringLiteral("Cannot create %1").arg(path));
    text_ = FieldHeader(fields) + QLatin1Char('\n');
  }
  void Append(const std::vector<Value>& record) override {
    if (record.size() != fields_.size())
      throw db::TableError(QStringLiteral("wrong number of values"));
    for (size_t i = 0; i < record.size(); ++i) {
      // Only texts in String fields have a limit, counted in UTF-16 units: size 30 accepts 30 and
      // refuses 31. All fields are checked before text_ grows, so a refused record leaves no
      // partial line.
      if (const auto* text = std::get_if<QString>(&record[i]);
          text && fields_[i].type == TypeCode::String && text->size() > fields_[i].size) {
        throw db::TableError(QStringLiteral("The value of %1 is too long").arg(fields_[i].name));
      }
    }
    text_ += RecordLine(record) + QLatin1Char('\n');
  }
  void Commit() override {
    // QSaveFile remembers a failed write and then fails in commit, so one check covers both.
    // Without Commit the new text is dropped and an existing file stays as it was.
    file_.write(text_.toUtf8());
    if (!file_.commit())
      throw db::TableError(QStringLiteral("Cannot write %1").arg(file_.fileName()));
  }

 private:
  QSaveFile file_;
  db::FieldList fields_;
  QString text_;
};

}  // namespace

db::Field MakeField(const QString& name, db::TypeCode type, int size) {
  db::Field field;
  field.name = name;
  field.type = type;
  field.size = size;
  return field;
}

std::unique_ptr<db::TableReader> FixtureFormats::OpenReader(const QString& hostPath) {
  // Counted before the file is read, so a reader whose constructor throws counts too.
  ++readersOpened_;
  return std::make_unique<FixtureReader>(hostPath);
}

std::unique_ptr<db::TableWriter> FixtureFormats::CreateWriter(db::ExportKind,
                                                              const QString& hostPath,
                                                              const db::FieldList& fields) {
  lastWritten_ = fields;
  return std::make_unique<FixtureWriter>(hostPath, fields);
}

void WriteFixtureTable(const QString& hostPath, const db::FieldList& fields,
                       const std::vector<Row>& rows) {
  QSaveFile file(hostPath);
  if (!file.open(QIODevice::WriteOnly))
    throw db::TableError(QStringLiteral("Cannot create %1").arg(hostPath));
  QString text = FieldHeader(fields) + QLatin1Char('\n');
  for (const Row& row : rows)
    text += RecordLine(row) + QLatin1Char('\n');
  file.write(text.toUtf8());
  if (!file.commit())
    throw db::TableError(QStringLiteral("Cannot write %1").arg(hostPath));
}

}  // namespace qdl::test
