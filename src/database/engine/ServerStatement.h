#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qdl::db {

// How the server spells the names a statement may use. Given names in lower case, it answers
// every name of a table or column of the database whose lower case is one of them.
using ServerNames = std::function<QStringList(const QStringList& lowerCaseNames)>;

// How a server reads an unquoted name.
enum class NameFolding { None, Lower, Upper };

// The text a server that folds unquoted names to lower case receives for a statement of the
// program's dialect (the SQL view keeps the text as written):
// - "a NOT = b" becomes "a <> b";
// - a column alias written as a bare name is quoted, so the heading keeps its letter case;
// - a name the server has only in another letter case is quoted in the server's spelling, so
//   tables and fields created with quoted mixed-case names are found; a quoted column alias is
//   a heading, not a name, and keeps its letter case exactly.
// A server that keeps the letter case of names gets its aliases as written. Without names every
// name goes as written. A text the lexer refuses goes unchanged: the server gives its own message.
QString ServerStatementText(const QString& text, const ServerNames& names = {},
                            NameFolding folding = NameFolding::Lower);

// A query without the ORDER BY that ends it, for counting or adding up its rows, which the
// order does not change: "SELECT a FROM t ORDER BY a" gives "SELECT a FROM t". A statement whose
// ORDER BY is followed by LIMIT, OFFSET, FETCH or FOR (the order chooses the rows), or that the
// lexer refuses, comes back unchanged.
QString WithoutFinalOrderBy(const QString& statement);

// The statement without trailing semicolons, so that it can stand inside parentheses.
QString BareStatement(const QString& text);

}  // namespace qdl::db
