#pragma once

#include <QString>

namespace qdl::db {

// Whether a spreadsheet opening a CSV file would run this text as a formula: it begins with
// =, +, -, @, a tab or a carriage return (the usual list against formula injection).
bool RunsAsFormula(const QString& text);

// The text as a spreadsheet shows it as text: with a leading apostrophe when it would
// otherwise run as a formula ("=HYPERLINK(...)" becomes "'=HYPERLINK(...)").
QString AsSpreadsheetText(const QString& text);

// The text without the characters XML cannot carry (NUL and the other C0 controls but tab,
// line feed and carriage return; U+FFFE and U+FFFF); changed tells whether any went.
QString WithoutXmlForbidden(const QString& text, bool* changed);

}  // namespace qdl::db
