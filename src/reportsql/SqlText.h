#pragma once

#include <QString>

#include <functional>

namespace qdl {

class ReportSession;

// The nine-character keyword column of the SQL layout: "  SELECT ", "    FROM " and so on.
inline const QString ItemIndent = QStringLiteral("         ");

// A name in double quotes when it holds a space or is one of the reserved field names (exact
// letter case); else unchanged. Nothing inside is escaped.
QString QuoteName(const QString& name);

// Whether a name is a word of the SQL a statement is read in.
using KeywordTest = std::function<bool(const QString& name)>;

// The words of the SQL the statement is read in: the program's own for local tables, else
// those the engine knows for the first table's alias (the server's for a server alias, every
// server's where it cannot tell). Holds the session's database.
KeywordTest StatementKeywords(ReportSession& session);

// A column alias as the statement writes it: QuoteName's form, and in double quotes too when it
// is a word of the statement's SQL ("Group" everywhere, "Lines" on MariaDB).
QString QuoteHeading(const QString& heading, const KeywordTest& isKeyword);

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
