#pragma once

#include <QStringView>

#include <span>
#include <string_view>

namespace qdl::db {

// The SQL a statement is read in: the program's own (directories, STANDARD and SQLITE aliases),
// a PostgreSQL server, MariaDB or MySQL, SQLite through ODBC, or a data source whose server is
// not known before connecting (every server word counts).
enum class KeywordDialect { Local, PostgreSql, MariaDb, Sqlite, AnyServer };

// The words of a dialect that cannot stand as a bare column alias, in upper case and sorted.
// AnyServer has no list of its own: see IsKeyword.
std::span<const std::string_view> Keywords(KeywordDialect dialect);

// Whether a name is one of the dialect's words, in any letter case: "Desc" on MariaDb is.
// AnyServer asks the lists of PostgreSql, MariaDb and Sqlite.
bool IsKeyword(KeywordDialect dialect, QStringView name);

}  // namespace qdl::db
