#pragma once

#include "database/Value.h"

#include <QByteArray>
#include <QString>

namespace qdl::db {

// A server's decimal text as a double; with exact, a number of more than 15 significant digits
// stays its text. NaN and Infinity read as doubles; a text that is no number stays text.
Value DecimalValue(const QByteArray& text, bool exact);

// A date of our era with a four-digit year ("2024-01-31", maybe a time after a blank): not BC,
// not infinity, not beyond 9999.
bool IsOrdinaryDate(const QString& text);

}  // namespace qdl::db
