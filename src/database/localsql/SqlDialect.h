#pragma once

#include "database/localsql/EscapedSql.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>

namespace qdl::db::sql {

// What the emitter needs to know about the SQL it writes for one engine: quoting, the spelling
// of operators and functions, and how dates, times and logicals are stored. The emitter reads
// these facts and never asks which engine it writes for.
struct SqlDialect {
  QChar identifierQuote;
  QChar stringQuote;
  const char* trueLiteral;
  const char* falseLiteral;
  const char* notEqual;
  const char* concat;
  const char* upperFunction;  // letter case for every alphabet, not only ASCII
  const char* lowerFunction;
  const char* substringFunction;
  const char* trimLeadingFunction;
  const char* trimTrailingFunction;
  const char* trimBothFunction;
  // Templates with %1 for the operand.
  const char* extractTemplates[6];  // YEAR, MONTH, DAY, HOUR, MINUTE, SECOND
  const char* castText;
  const char* castInteger;
  const char* castReal;
  const char* castDate;
  const char* castTime;
  const char* castTimestamp;
  const char* castBoolean;
  const char* castBlob;
  const char* dateFormat;  // how dates, times and timestamps are stored as text (Qt patterns)
  const char* timeFormat;
  const char* timestampFormat;

  // "Company Name" -> "Company Name" in the identifier quotes, quotes inside doubled.
  EscapedSql QuoteIdentifier(const QString& name) const;
  // O'Brien -> 'O''Brien'
  EscapedSql QuoteString(const QString& text) const;
  EscapedSql Integer(std::int64_t value) const;
  // Shortest text that reads back as the same double: 0.1 -> 0.1, 1e300 -> 1e+300.
  EscapedSql Number(double value) const;
  EscapedSql Boolean(bool value) const {
    return value ? EscapedSql::FromTrusted(QString::fromLatin1(trueLiteral))
                 : EscapedSql::FromTrusted(QString::fromLatin1(falseLiteral));
  }
  EscapedSql Bytes(const QByteArray& bytes) const;
  // Fills a template's %1 with SQL: "CAST(%1 AS TEXT)" and x give CAST(x AS TEXT).
  static EscapedSql Fill(const char* sqlTemplate, const EscapedSql& operand);
  EscapedSql Date(QDate date) const;
  EscapedSql Time(QTime time) const;
  EscapedSql Timestamp(QDate date, QTime time) const;
};

// The in-memory SQLite database every local statement runs in. Dates are stored as ISO text so
// that text order is date order.
const SqlDialect& SqliteDialect();

}  // namespace qdl::db::sql
