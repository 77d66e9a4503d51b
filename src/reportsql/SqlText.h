#pragma once

#include "database/localsql/SqlKeywords.h"

#include <QString>

namespace qdl {

class ReportSession;

// The nine-character keyword column of the SQL layout: "  SELECT ", "    FROM " and so on.
inline const QString ItemIndent = QStringLiteral("         ");

// A name in double quotes when it holds a space or is one of the reserved field names (exact
// letter case); else unchanged. Nothing inside is escaped.
QString QuoteName(const QString& name);

// The dialect the statement is read in: the program's own for local tables, else that of the
// first table's alias (a PostgreSQL server; an ODBC data source, whose server is not known
// before connecting, counts every server's words).
db::KeywordDialect StatementDialect(ReportSession& session);

// A column alias as the statement writes it: QuoteName's form, and in double quotes too when it
// is a word of the dialect ("Group" on every dialect, "Lines" on a data source).
QString QuoteHeading(const QString& heading, db::KeywordDialect dialect);

// Appends the opening of the SQL aggregate of a show value ("Sum" gives "SUM(") to a line;
// true when it appended one.
bool AppendAggregate(const QString& show, QString& line);

// The SQL item of a field column: "T.F" with both quoted as needed, or the expression itself
// of an expression column (blank table).
QString ColumnItem(const QString& table, const QString& field);

// Whether a show value takes part as a plain column (WHERE) rather than an aggregate (HAVING);
// a blank show value counts as "Show".
bool IsPlainShow(const QString& show);

}  // namespace qdl
