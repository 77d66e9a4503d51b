#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qdl::test {

// Splits RFC 4180 text into records of fields (quoted fields may hold commas, quotes, breaks).
std::vector<QStringList> ParseCsv(const QString& text);

}  // namespace qdl::test
