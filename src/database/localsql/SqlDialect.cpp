// What the emitter knows of the SQL it writes for one engine.
#include "database/localsql/SqlDialect.h"

namespace qdl::db::sql {

namespace {

// Turns names, values and operand templates into SQL text wrapped as EscapedSql, reading quote
// characters and date patterns from the SqlDialect fields. Names and texts pass through Doubled,
// and dates and times are first formatted and then quoted as texts. The SQLite dialect is one
// shared constant, so rendering changes no state and needs no order of calls.
QString Doubled(const QString& text, QChar quote) {
  QString result;
  result.reserve(text.size() + 2);
  result.append(quote);
  for (QChar c : text) {
    result.append(c);
    if (c == quote)
      result.append(quote);
  }
  result.append(quote);
  return result;
}

}  // namespace

EscapedSql SqlDialect::QuoteIdentifier(const QString& name) const {
  return EscapedSql::FromTrusted(Doubled(name, identifierQuote));
}

EscapedSql SqlDialect::QuoteString(const QString& text) const {
  // A zero character would end the text early in C interfaces; it cannot be in a stored text.
  QString clean = text;
  clean.remove(QChar(0));
  return EscapedSql::FromTrusted(Doubled(clean, stringQuote));
}

EscapedSql SqlDialect::Integer(std::int64_t value) const {
  return EscapedSql::FromTrusted(QString::number(value));
}

EscapedSql SqlDialect::Number(double value) const {
  // Seventeen significant digits are enough for a finite double to read back unchanged.
  QString text = QString::number(value, 'g', 17);
  // A whole number prints without a point, so 5 becomes 5.0 and stays a real number, not an
  // integer, in the SQL. Texts with an exponent (1e+300) already read as reals, and the letters n
  // and i keep inf and nan out.
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
      !text.contains(QLatin1Char('n')) && !text.contains(QLatin1Char('i'))) {
    text += QLatin1String(".0");
  }
  // Infinity and NaN have no numeric literal in SQL, so they are written as NULL.
  if (text.contains(QLatin1String("inf")) || text.contains(QLatin1String("nan"))) {
    text = QStringLiteral("NULL");
  }
  return EscapedSql::FromTrusted(text);
}

EscapedSql SqlDialect::Bytes(const QByteArray& bytes) const {
  // Two hex digits per byte: the bytes 01 AB give X'01ab'.
  return EscapedSql::FromTrusted(QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex())));
}

EscapedSql SqlDialect::Fill(const char* sqlTemplate, const EscapedSql& operand) {
  QString text = QString::fromLatin1(sqlTemplate);
  // Only the characters %1 are replaced, so strftime codes such as %Y survive: the year template
  // and x give CAST(strftime('%Y', x) AS INTEGER).
  text.replace(QLatin1String("%1"), operand.Text());
  return EscapedSql::FromTrusted(text);
}

EscapedSql SqlDialect::Date(QDate date) const {
  return QuoteString(date.toString(QString::fromLatin1(dateFormat)));
}

namespace {

// Whole seconds as HH:mm:ss, fractions only when there are some: text order stays time order.
QString TimeText(QTime time, const char* format) {
  QString text = time.toString(QString::fromLatin1(format));
  // Padding to three digits keeps the fraction's value: 5 ms after 09:30:00 gives 09:30:00.005,
  // not 09:30:00.5.
  if (time.msec() != 0)
    text += QStringLiteral(".%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
  return text;
}

}  // namespace

EscapedSql SqlDialect::Time(QTime time) const {
  return QuoteString(TimeText(time, timeFormat));
}

EscapedSql SqlDialect::Timestamp(QDate date, QTime time) const {
  // Going through TimeText gives timestamps the same optional milliseconds as plain times.
  return QuoteString(date.toString(QString::fromLatin1(dateFormat)) + QLatin1Char(' ') +
                     TimeText(time, timeFormat));
}

const SqlDialect& SqliteDialect() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The initializers must follow the field order of the struct, and extractTemplates is matched by
  // position alone. SQLite has no qdl_upper or qdl_lower of its own: they must be registered on a
  // connection before SQL using them runs there.
  static const SqlDialect dialect{
      .identifierQuote = QLatin1Char('"'),
      .stringQuote = QLatin1Char('\''),
      .trueLiteral = "1",
      .falseLiteral = "0",
      .notEqual = "<>",
      .concat = "||",
      .upperFunction = "qdl_upper",
      .lowerFunction = "qdl_lower",
      .substringFunction = "substr",
      .trimLeadingFunction = "ltrim",
      .trimTrailingFunction = "rtrim",
      .trimBothFunction = "trim",
      .extractTemplates = {"CAST(strftime('%Y', %1) AS INTEGER)",
                           "CAST(strftime('%m', %1) AS INTEGER)",
                           "CAST(strftime('%d', %1) AS INTEGER)",
                           "CAST(strftime('%H', %1) AS INTEGER)",
                           "CAST(strftime('%M', %1) AS INTEGER)",
                           "CAST(strftime('%S', %1) AS INTEGER)"},
      .castText = "CAST(%1 AS TEXT)",
      .castInteger = "CAST(%1 AS INTEGER)",
      .castReal = "CAST(%1 AS REAL)",
      .castDate = "date(%1)",
      .castTime = "time(%1)",
      .castTimestamp = "datetime(%1)",
      .castBoolean = "(CAST(%1 AS INTEGER) <> 0)",
      .castBlob = "CAST(%1 AS BLOB)",
      .dateFormat = "yyyy-MM-dd",
      .timeFormat = "HH:mm:ss",
      .timestampFormat = "yyyy-MM-dd HH:mm:ss",
  };
  return dialect;
}

}  // namespace qdl::db::sql
