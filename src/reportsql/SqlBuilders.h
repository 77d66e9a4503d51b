#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qdl {

class ReportSession;

// The clause builders of the SQL statement. Each adds its lines at the end of the SQL view;
// a false result means its error message has been shown and the statement is incomplete.

// The SELECT clause from the field columns, with aggregates, column aliases and DISTINCT.
bool BuildSelectList(ReportSession& session);

// Sets LocalTables: "Y" when some table is a file reached by path or through an alias of the
// local driver, else "N". An alias the engine cannot describe is shown and counts as a server.
void DetermineLocalTables(ReportSession& session);

// The FROM clause; also sets the query's database (the first table's alias for server tables).
bool BuildFromClause(ReportSession& session);
// The statement of the distinct values of a table's field, in order, and the database it runs
// in; nothing when the report holds no such table.
std::optional<QStringList> ColumnValuesStatement(ReportSession& session, const QString& table,
                                                 const QString& field, QString& queryDatabase);

enum class JoinMode { StartGlobal, StartRepeat, Repeat };
enum class JoinResult { None = 0, Written = 1, Error = 2 };

// One join condition line per link row, and the check that the tables form a linked set.
JoinResult BuildJoinConditions(ReportSession& session, JoinMode mode);

enum class FilterMode { Where, Having };

// The WHERE clause (with the join conditions) or the HAVING clause from the filter records:
// conditions of one filter number are joined by AND across the columns, the five filter numbers
// by OR. Throws ConversionError for a filter record or type cell that is no number.
bool BuildFilterConditions(ReportSession& session, FilterMode mode);

// The GROUP BY clause from the columns shown as "Group", and the ORDER BY clause from the sorts.
bool BuildGroupBy(ReportSession& session);
bool BuildOrderBy(ReportSession& session);

}  // namespace qdl
