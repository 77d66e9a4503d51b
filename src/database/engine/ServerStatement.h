#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

// Whether a query's rows are chosen by a LIMIT, OFFSET, FETCH or FOR of its own outside
// parentheses, so that no order may be put around it; a text the lexer refuses counts as one.
// "SELECT a FROM t LIMIT 5" chooses, "SELECT a FROM (SELECT a FROM t LIMIT 5) q" does not.
bool ChoosesItsRows(const QString& statement);

// The query with its final ORDER BY reversed, each key the other way and its NULLS placed at the
// other end: "SELECT a, b FROM t ORDER BY a, b DESC NULLS LAST" gives
// "SELECT a, b FROM t ORDER BY a DESC, b ASC NULLS FIRST". Reversing the direction alone moves
// the NULLs of a key without NULLS to the other end on every server, as each sorts them. Nothing
// when the statement has no final ORDER BY a reversal can keep (none, one followed by LIMIT, a
// key ordered USING an operator) or the lexer refuses it.
std::optional<QString> WithReversedOrder(const QString& statement);

// The statement without trailing semicolons and comments, so that it can stand inside
// parentheses and take more words after it: "SELECT a FROM t ORDER BY a; -- by a" gives
// "SELECT a FROM t ORDER BY a".
QString BareStatement(const QString& text);

}  // namespace qdl::db
