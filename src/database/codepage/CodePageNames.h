#pragma once

#include <QString>

#include <optional>

namespace qdl::db {

// The code page of a dBase language driver id (header byte 29), or nothing for 0x00 ("not
// stated") and ids without a known page. Example: 0x57 gives 1252, 0xC9 gives 1251.
std::optional<int> CodePageOfLanguageDriverId(int id);

// The code page of a language driver name as Paradox headers, dBase 7 headers and text table
// schemas carry it ("ascii", "intl850", "ANSIINTL", "DBWINUS0", "DB866RU0", "china"), matched
// without letter case. Plain page names are accepted too: "cp1251", "1252", "utf-8",
// "windows-1250", "ISO-8859-1". Nothing when the name is unknown.
std::optional<int> CodePageOfName(const QString& name);

}  // namespace qdl::db
