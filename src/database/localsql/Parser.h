#pragma once

#include "database/localsql/ParseTree.h"

#include <QString>

namespace qdl::db::sql {

// Parses one SELECT statement (an optional ";" may end it) into its syntax tree.
// Example: "SELECT Name FROM \"C:\\DATA\\CUSTOMER.DB\" C WHERE C.State = 'CA'".
// Throws DatabaseError naming what was expected, the token found and its position:
// "SQL error at position 15 (line 1, column 15): expected FROM, found 'FORM'".
ParsedSelect ParseSelect(const QString& text);

}  // namespace qdl::db::sql
