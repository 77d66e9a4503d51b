#pragma once

#include <QString>
#include <QStringList>

namespace qdl::db {

// The sibling of a table file with the same base name and another extension, matched without
// letter case ("orders.dbf" finds "ORDERS.DBT" for "dbt"), or an empty text when there is none.
QString FindCompanion(const QString& hostPath, const QString& extension);

// The path a new companion gets: the base name of the table with the extension in the letter
// case of the table's own extension ("ORDERS.DBF" gives "ORDERS.DBT", "x.db" gives "x.mb").
QString CompanionPath(const QString& hostPath, const QString& extension);

}  // namespace qdl::db
