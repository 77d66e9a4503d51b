// The .SCH schema file of a text table.
#include "database/text/TextSchema.h"

#include "database/DatabaseError.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QRegularExpression>

namespace qdl::db {

namespace {

// Reads a schema file into a TextSchema and writes one back as text. Parsing goes in two passes:
// the first takes the settings and collects the field lines by number, the second checks that the
// numbers run from 1 without a gap and works out each layout. Offsets may be left out, so each
// field's default depends on the one before it, which is why the second pass must run in number
// order. Errors are thrown as TableError with the file name and, where one line is to blame, its
// number.
QChar SingleCharacter(const QString& value) {
  QString text = value.trimmed();
  if (text.size() == 3 && text.front() == text.back() &&
      (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\''))) {
    return text.at(1);
  }
  return text.isEmpty() ? QChar() : text.at(0);
}

}  // namespace

// Settings and field lines may come in any order, and where a setting is repeated the last one
// holds. A returned schema has at least one field, each with a known type, a name and a width of
// at least 1.
TextSchema ParseTextSchema(const QByteArray& bytes, const QString& fileName) {
  TextSchema schema;
  const auto fail = [&](int line, const QString& what) {
    throw TableError(QCoreApplication::translate("qdl::TableFiles", "%1: line %2: %3")
                         .arg(fileName)
                         .arg(line)
                         .arg(what));
  };
  // The map sorts by field number, so Field2 may stand before Field1 in the file. The line number
  // is kept for errors found in the second pass.
  QMap<int, std::pair<int, QString>> fieldLines;  // number -> (line, value)
  const QList<QByteArray> lines = bytes.split('\n');
  static const QRegularExpression fieldKey(QStringLiteral("^field(\\d+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
  for (int i = 0; i < lines.size(); ++i) {
    // Latin-1 maps each byte to one character, so no byte is lost and the reader can decode the
    // names again with the table's page. Trimming also removes the CR left by the split at LF.
    const QString line = QString::fromLatin1(lines[i]).trimmed();
    const int number = i + 1;
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
      continue;
    if (line.startsWith(QLatin1Char('['))) {
      if (!line.endsWith(QLatin1Char(']')))
        fail(number,
             QCoreApplication::translate("qdl::TableFiles", "the section name has no closing ]"));
      schema.tableName = line.mid(1, line.size() - 2).trimmed();
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Covers both a line without an equals sign (-1) and one with nothing before it (0). Only the
    // first equals sign divides, so a value may contain more.
    if (equals <= 0)
      fail(number,
           QCoreApplication::translate("qdl::TableFiles", "'%1' is not a 'key = value' line")
               .arg(line.left(60)));
    const QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    if (key.compare(QLatin1String("FILETYPE"), Qt::CaseInsensitive) == 0) {
      if (value.compare(QLatin1String("FIXED"), Qt::CaseInsensitive) == 0) {
        schema.varying = false;
      } else if (value.compare(QLatin1String("VARYING"), Qt::CaseInsensitive) == 0) {
        schema.varying = true;
      } else {
        fail(number, QCoreApplication::translate("qdl::TableFiles",
                                                 "FILETYPE must be FIXED or VARYING, not '%1'")
                         .arg(value));
      }
    } else if (key.compare(QLatin1String("CHARSET"), Qt::CaseInsensitive) == 0) {
      schema.charset = value;
    } else if (key.compare(QLatin1String("DELIMITER"), Qt::CaseInsensitive) == 0) {
      // An empty DELIMITER is allowed and gives a null character, which the reader takes as no
      // enclosing at all.
      schema.delimiter = SingleCharacter(value);
    } else if (key.compare(QLatin1String("SEPARATOR"), Qt::CaseInsensitive) == 0) {
      // The value is already trimmed, so a bare blank would count as empty. A blank separator has
      // to be written in quotes, as " ", from which the middle character is taken.
      schema.separator = SingleCharacter(value);
      if (schema.separator.isNull())
        fail(number, QCoreApplication::translate("qdl::TableFiles", "SEPARATOR is empty"));
    } else if (auto match = fieldKey.match(key); match.hasMatch()) {
      bool ok = false;
      const int field = match.captured(1).toInt(&ok);
      // ok is false when the digits overflow an int. The upper bound of 4096 also limits how many
      // fields a schema can have.
      if (!ok || field < 1 || field > 4096)
        fail(number, QCoreApplication::translate("qdl::TableFiles", "'%1' is no valid field number")
                         .arg(key));
      // Compared by number, not by spelling: Field1 and field01 are the same field.
      if (fieldLines.contains(field))
        fail(number, QCoreApplication::translate("qdl::TableFiles", "%1 is given twice").arg(key));
      fieldLines.insert(field, {number, value});
    }
    // Other keys (Comment and the like) carry nothing the table needs.
  }
  if (fieldLines.isEmpty()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: the schema defines no fields")
            .arg(fileName));
  }
  int expected = 1;
  int nextOffset = 0;
  for (auto it = fieldLines.cbegin(); it != fieldLines.cend(); ++it, ++expected) {
    const int line = it.value().first;
    // The keys come in ascending order, so the first mismatch is a gap: with Field1 and Field3,
    // expected is 2 when the key is 3, and the message names Field2 as missing.
    if (it.key() != expected)
      fail(line, QCoreApplication::translate("qdl::TableFiles", "Field%1 is missing before Field%2")
                     .arg(expected)
                     .arg(it.key()));
    const QStringList parts = it.value().second.split(QLatin1Char(','));
    // Name, type and width are required; decimals and offset may be left out or left blank. The
    // split is at every comma, so a name cannot contain one.
    if (parts.size() < 3 || parts.size() > 5) {
      fail(line, QCoreApplication::translate(
                     "qdl::TableFiles", "a field is 'Name,Type,Width,Decimals,Offset', not '%1'")
                     .arg(it.value().second));
    }
    TextFieldLayout layout;
    layout.name = parts[0].trimmed();
    if (layout.name.isEmpty())
      fail(line, QCoreApplication::translate("qdl::TableFiles", "the field has no name"));
    layout.type = FindTextType(parts[1]);
    if (layout.type == nullptr) {
      fail(line, QCoreApplication::translate(
                     "qdl::TableFiles",
                     "field %1 has the unknown type '%2' (CHAR, FLOAT, NUMBER, LONGINT, "
                     "BOOL, DATE, TIME, TIMESTAMP or MONEY)")
                     .arg(layout.name, parts[1].trimmed()));
    }
    bool ok = false;
    layout.width = parts[2].trimmed().toInt(&ok);
    if (!ok || layout.width < 1 || layout.width > 65535) {
      fail(line,
           QCoreApplication::translate("qdl::TableFiles", "field %1 has the invalid width '%2'")
               .arg(layout.name, parts[2].trimmed()));
    }
    if (parts.size() >= 4 && !parts[3].trimmed().isEmpty()) {
      layout.decimals = parts[3].trimmed().toInt(&ok);
      if (!ok || layout.decimals < 0 || layout.decimals > 30) {
        fail(line, QCoreApplication::translate("qdl::TableFiles",
                                               "field %1 has the invalid decimals '%2'")
                       .arg(layout.name, parts[3].trimmed()));
      }
    }
    // Without an offset of its own a field follows directly on the one before. Widths 10 and 5
    // give offsets 0 and 10; if the second states offset 20, a third field starts at 25.
    layout.offset = nextOffset;
    if (parts.size() == 5 && !parts[4].trimmed().isEmpty()) {
      layout.offset = parts[4].trimmed().toInt(&ok);
      // The shift binds tighter than the comparison, so the limit is 16777216. Together with the
      // limits on width and field count it keeps nextOffset well within an int.
      if (!ok || layout.offset < 0 || layout.offset > 1 << 24) {
        fail(line,
             QCoreApplication::translate("qdl::TableFiles", "field %1 has the invalid offset '%2'")
                 .arg(layout.name, parts[4].trimmed()));
      }
    }
    nextOffset = layout.offset + layout.width;
    schema.fields.push_back(layout);
  }
  // Checked only after all lines are read, because SEPARATOR may stand before or after FILETYPE.
  if (schema.varying && schema.separator.isNull()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: a VARYING schema needs a SEPARATOR")
            .arg(fileName));
  }
  return schema;
}

// Writes what ParseTextSchema reads, with CR LF line ends. Each field needs a non-null type, since
// its name is written.
QString FormatTextSchema(const TextSchema& schema) {
  // Pads to at least two digits and cuts nothing: 5 becomes 05, 120 stays 120.
  const auto two = [](int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
  };
  QString text = QStringLiteral("[%1]\r\n").arg(schema.tableName);
  text += QStringLiteral("FILETYPE = %1\r\n")
              .arg(schema.varying ? QStringLiteral("VARYING") : QStringLiteral("FIXED"));
  if (!schema.charset.isEmpty())
    text += QStringLiteral("CHARSET = %1\r\n").arg(schema.charset);
  // Delimiter and separator mean nothing in a FIXED file, so they are written for VARYING only.
  if (schema.varying) {
    text += QStringLiteral("DELIMITER = %1\r\nSEPARATOR = %2\r\n")
                .arg(schema.delimiter)
                .arg(schema.separator);
  }
  for (std::size_t i = 0; i < schema.fields.size(); ++i) {
    const TextFieldLayout& field = schema.fields[i];
    // Field numbers start at 1, as the parser demands. The offset is written even where it equals
    // the running default, so reading it back does not depend on the fields before. The texts go
    // into one arg call so that a percent sign in a name is not taken for a placeholder.
    text += QStringLiteral("Field%1 = %2,%3,%4,%5,%6\r\n")
                .arg(i + 1)
                .arg(field.name, QLatin1String(field.type->name), two(field.width),
                     two(field.decimals), two(field.offset));
  }
  return text;
}

}  // namespace qdl::db
