#pragma once

#include <QStringList>

namespace qdl {

class ReportSession;

// Asks the values of the report's parameters in one dialog, the last values given proposed, and
// keeps them in the session. With always false it asks only when some parameter has no value
// yet (View SQL shows the statement with the values last asked). True when every parameter has
// a value; false when the dialog was cancelled. A report without parameters asks nothing.
bool AskReportParameters(ReportSession& session, bool always);

// The distinct values of a table's field in the report's tables, in order, at most 1,000. Closes
// the open query. Throws the engine's DatabaseError.
QStringList DistinctColumnValues(ReportSession& session, const QString& table,
                                 const QString& field);

}  // namespace qdl
