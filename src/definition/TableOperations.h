#pragma once

#include <QString>

namespace qdl {

class ReportSession;
class TablesOutline;

// The alias a table gets in the report: the given alias, else the table name before its first
// ".DBF", ".DB" or ".TXT" (tried in this order, letter case exact), else the whole name when it
// has no ".", else the part after the first "."; then numbered "_n" against the aliases the
// outline holds (CUSTOMER, CUSTOMER_1, CUSTOMER_2). A given alias that no table uses is kept as
// it is, so a report file's aliases survive reading. A number that would repeat an alias in use
// moves on to the next free one. Throws ConversionError when a text after "_" in a containing
// alias is not a number (ORDER_ITEMS when ORDER is added).
QString DeriveTableAlias(const TablesOutline& outline, const QString& tableName,
                         const QString& alias);

// Adds a table with all its fields at the end of the tables outline. database is a drive path
// (C:\DATA) or an alias name. When the engine cannot read the table, its message is shown, the
// report is cleared and the result is false. Throws ConversionError from the alias numbering.
bool AddTable(ReportSession& session, const QString& database, const QString& tableName,
              const QString& alias);

// Removes the table of the selected outline item after confirmation, with its field columns
// and the links naming it.
void DropTable(ReportSession& session);

// A mouse press on outline item n: selects it; true when a field drag starts (field items only).
bool OutlineMousePress(ReportSession& session, int item);

}  // namespace qdl
