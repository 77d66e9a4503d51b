// Writing a new FIXED text table and its schema.
#include "database/text/TextWriter.h"

#include "database/DatabaseError.h"
#include "database/FieldValues.h"
#include "database/ValueText.h"
#include "database/io/Companion.h"
#include "database/io/TableCommit.h"
#include "database/text/TextValues.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <set>

namespace qdl::db {

namespace {

// Builds a fixed-width text table from records and puts it in place together with its schema. The
// constructor turns the field list into a layout with running offsets and throws on the first
// field it cannot store, so a bad layout is found before a record is written. Append lays each
// record into a line of blanks in memory and passes the lines on in blocks; Commit passes on the
// rest, writes the schema and places both files. Records must come before Commit: once it has
// succeeded, Append throws and another Commit does nothing.
constexpr qint64 FlushBytes = 256 * 1024;

// The CHARSET name a page is written as.
QString CharsetOf(int codePage) {
  switch (codePage) {
    case 437:
      return QStringLiteral("ascii");
    case 850:
      return QStringLiteral("intl850");
    case 1252:
      return QStringLiteral("ANSIINTL");
    default:
      return QStringLiteral("cp%1").arg(codePage);
  }
}

}  // namespace

TextWriter::TextWriter(const QString& hostPath, const FieldList& fields,
                       const WriterOptions& options)
    : path_(hostPath),
      page_(CodePage::ForWriting(hostPath, options.codePage)),
      data_(hostPath),
      schemaFile_(CompanionPath(hostPath, QStringLiteral("sch"))) {
  const auto fail = [&](const QString& what) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "%1: %2").arg(path_, what));
  };
  if (fields.empty())
    fail(QCoreApplication::translate("qdl::TableFiles", "a table needs at least one field"));
  schema_.tableName = QFileInfo(hostPath).completeBaseName();
  schema_.charset = CharsetOf(page_.Number());
  std::set<QString> names;
  int offset = 0;
  for (const Field& field : fields) {
    std::optional<NativeType> native = field.native;
    // A field that already has a text table type keeps its own width and decimals; one from
    // another format, or without a type name, is converted from its type code and size.
    if (field.native.kind != TableKind::Text || field.native.type.isEmpty())
      native = TextNativeFor(field.type, field.size);
    // A type without a text form and an unknown type name both end as nullptr, so one check
    // reports them.
    const TextType* type = native ? FindTextType(native->type) : nullptr;
    if (type == nullptr) {
      fail(QCoreApplication::translate(
               "qdl::TableFiles", "field %1: a text table cannot hold this type (type code %2)")
               .arg(field.name)
               .arg(ToInt(field.type)));
    }
    // In the schema a field is one line with its parts set off by commas, so either character in a
    // name would break that line apart.
    if (field.name.trimmed().isEmpty() || field.name.contains(QLatin1Char(',')) ||
        field.name.contains(QLatin1Char('\n')) || field.name.contains(QLatin1Char('\r'))) {
      fail(
          QStringLiteral(
              "field '%1': a text table field name must not be empty or hold commas or line breaks")
              .arg(field.name));
    }
    // The schema is written in this page at Commit. Trying each name now reports a bad one before
    // records are written.
    if (!page_.Encode(field.name))
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: the name cannot be written in code page %2")
               .arg(field.name)
               .arg(page_.Number()));
    // Names are compared trimmed and in upper case, so "Name" and " NAME" clash.
    if (!names.insert(field.name.trimmed().toUpper()).second)
      fail(QCoreApplication::translate("qdl::TableFiles", "field %1 is named twice")
               .arg(field.name));
    // Format relies on the limit of 30 decimals for the size of its number buffer.
    if (native->length < 1 || native->length > 65535 || native->decimals < 0 ||
        native->decimals > 30) {
      fail(QCoreApplication::translate("qdl::TableFiles",
                                       "field %1: width %2 with %3 decimals is not valid")
               .arg(field.name)
               .arg(native->length)
               .arg(native->decimals));
    }
    TextFieldLayout layout;
    layout.name = field.name.trimmed();
    layout.type = type;
    layout.width = native->length;
    layout.decimals = native->decimals;
    layout.offset = offset;
    // Fields lie side by side without gaps: widths 11, 20 and 10 give offsets 0, 11 and 31 and a
    // line width of 41, not counting CR LF.
    offset += layout.width;
    schema_.fields.push_back(layout);
  }
  lineWidth_ = offset;
}

TextWriter::~TextWriter() = default;

// Returns the text without padding. An empty result stands for a missing value and Append leaves
// the field blank, so an empty text and a missing one look alike in the table.
QString TextWriter::Format(const TextFieldLayout& layout, const Value& value) const {
  const FieldValues values(path_, layout.name);
  switch (layout.type->type) {
    case TypeCode::String: {
      const auto text = values.Text(value);
      if (!text)
        return QString();
      if (text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r'))) {
        values.Fail(QCoreApplication::translate(
            "qdl::TableFiles", "a text table cannot hold a text with a line break"));
      }
      return *text;
    }
    case TypeCode::Float:
    case TypeCode::Currency: {
      const auto number = values.Number(value);
      if (!number)
        return QString();
      // The largest double has 309 digits before the point; with a sign, the point and 30 decimals
      // that makes 341 characters, so the conversion cannot run out of room.
      char text[400];
      // Negative zero equals 0 and is swapped for plain 0.0, which keeps its minus sign out of the
      // table.
      const auto result = std::to_chars(text, text + sizeof text, *number == 0 ? 0.0 : *number,
                                        std::chars_format::fixed, layout.decimals);
      return QString::fromLatin1(text, result.ptr - text);
    }
    case TypeCode::SmallInt:
    case TypeCode::Integer: {
      const auto number = values.Integer(value);
      if (!number)
        return QString();
      const std::int64_t limit = layout.type->type == TypeCode::SmallInt ? 32767 : 2147483647;
      // The lower bound reaches one further than the upper: NUMBER takes -32768 to 32767. The
      // 64-bit limit lets the subtraction pass without overflow for LONGINT too.
      if (*number > limit || *number < -limit - 1) {
        values.Fail(QCoreApplication::translate("qdl::TableFiles", "%1 is out of range for %2")
                        .arg(*number)
                        .arg(QLatin1String(layout.type->name)));
      }
      return QString::number(*number);
    }
    case TypeCode::Boolean: {
      const auto logical = values.Logical(value);
      if (!logical)
        return QString();
      return *logical ? QStringLiteral("T") : QStringLiteral("F");
    }
    case TypeCode::Date: {
      const auto date = values.Date(value);
      return date ? FormatTextDate(*date) : QString();
    }
    case TypeCode::Time: {
      const auto time = values.Time(value);
      if (!time)
        return QString();
      // "HH:mm:ss.zzz" takes 12 characters. In a narrower field the milliseconds would be lost, so
      // they are an error unless they are zero.
      if (time->msec() != 0 && layout.width < 12) {
        values.Fail(
            QCoreApplication::translate(
                "qdl::TableFiles", "the time %1 has milliseconds a field of width %2 cannot hold")
                .arg(FormatTextTime(*time, true))
                .arg(layout.width));
      }
      return FormatTextTime(*time, layout.width >= 12);
    }
    case TypeCode::DateTime: {
      const auto stamp = values.Stamp(value);
      if (!stamp)
        return QString();
      // The date, a blank and a time with milliseconds take 10 + 1 + 12 = 23 characters.
      if (stamp->time.msec() != 0 && layout.width < 23) {
        values.Fail(QCoreApplication::translate(
                        "qdl::TableFiles",
                        "the timestamp %1 has milliseconds a field of width %2 cannot hold")
                        .arg(FormatValue(*stamp))
                        .arg(layout.width));
      }
      return FormatTextDate(stamp->date) + QLatin1Char(' ') +
             FormatTextTime(stamp->time, layout.width >= 23);
    }
    default:
      return QString();
  }
}

void TextWriter::Append(const std::vector<Value>& record) {
  if (committed_)
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: the table is already finished")
            .arg(path_));
  if (record.size() != schema_.fields.size()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: a record has %2 values for %3 fields")
            .arg(path_)
            .arg(record.size())
            .arg(schema_.fields.size()));
  }
  const qsizetype start = pending_.size();
  pending_.resize(start + lineWidth_);
  // resize leaves the new bytes unset. Blanking the whole line first supplies the padding and the
  // content of missing values in one step.
  std::memset(pending_.data() + start, ' ', lineWidth_);
  for (std::size_t i = 0; i < schema_.fields.size(); ++i) {
    const TextFieldLayout& layout = schema_.fields[i];
    const QString text = Format(layout, record[i]);
    if (text.isEmpty())
      continue;
    const FieldValues values(path_, layout.name);
    const QByteArray bytes = values.Encode(text, page_);
    // The width is compared with the encoded bytes, because the offsets are byte positions in the
    // line.
    if (bytes.size() > layout.width) {
      values.Fail(QCoreApplication::translate("qdl::TableFiles",
                                              "'%1' is longer than the field's width of %2")
                      .arg(text.left(40))
                      .arg(layout.width));
    }
    const bool right = layout.type->type != TypeCode::String;
    // Everything but CHAR is pushed to the right edge, dates and logicals included: "42" in a
    // field 11 wide at offset 20 starts at byte 29.
    char* out = pending_.data() + start + layout.offset + (right ? layout.width - bytes.size() : 0);
    std::memcpy(out, bytes.constData(), bytes.size());
  }
  pending_.append("\r\n", 2);
  if (pending_.size() >= FlushBytes) {
    data_.Append(pending_);
    pending_.clear();
  }
}

void TextWriter::Commit() {
  if (committed_)
    return;
  // Lines below the flush limit are still in memory and must reach the file before it is flushed.
  data_.Append(pending_);
  pending_.clear();
  data_.Flush();
  // The constructor tried only the field names, so the whole schema text can still fail to encode;
  // that happens before either file is placed.
  const auto schemaBytes = page_.Encode(FormatTextSchema(schema_));
  if (!schemaBytes)
    throw TableError(QCoreApplication::translate("qdl::TableFiles",
                                                 "%1: the schema cannot be written in code page %2")
                         .arg(path_)
                         .arg(page_.Number()));
  schemaFile_.Append(*schemaBytes);
  TableCommit commit(path_);
  commit.Place(schemaFile_);
  commit.Place(data_);
  commit.Run();
  // Set last, so a throw above does not leave the table marked as finished.
  committed_ = true;
}

}  // namespace qdl::db
