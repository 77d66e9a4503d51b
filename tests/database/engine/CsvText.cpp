// Reading CSV texts back into rows, for the tests that compare results.
#include "CsvText.h"

namespace qdl::test {

// Walks the text once, collecting characters into fields and fields into records, while a flag
// tells whether commas and line breaks are data or separators.
std::vector<QStringList> ParseCsv(const QString& text) {
  std::vector<QStringList> records;
  QStringList record;
  QString field;
  bool quoted = false, any = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        // Two quotes in a row stand for one quote character; a single one ends the quoted part.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
          field += c;
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == QLatin1Char('"')) {
      quoted = true;
      any = true;
    } else if (c == QLatin1Char(',')) {
      record << field;
      field.clear();
      any = true;
    } else if (c == QLatin1Char('\n')) {
      record << field;
      records.push_back(record);
      record.clear();
      field.clear();
      any = false;
    } else if (c != QLatin1Char('\r')) {
      field += c;
      any = true;
    }
  }
  // Saves a last record that has no line break. After a final newline the flag is false, so no
  // empty record is added.
  if (any) {
    record << field;
    records.push_back(record);
  }
  return records;
}

}  // namespace qdl::test
