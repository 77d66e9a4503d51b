// Feeds arbitrary bytes to the report file parser. Every input must end in a parsed file, a
// ReportFileError or a ConversionError, never a crash or a hang.
#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "files/ReportFile.h"
#include "files/ReportFileParser.h"
#include "platform/Conversion.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const qdl::ParsedReportFile parsed = qdl::ParseReportFile(bytes);
    // What the session is given keeps the shape it relies on.
    for (const QStringList& cells : parsed.columns) {
      if (cells.size() != qdl::FieldRow::Count)
        __builtin_trap();
      // Row 10 reads into additions whose cell reads back the same.
      const qdl::ColumnAdditions additions =
          qdl::ReadColumnAdditions(cells.at(qdl::FieldRow::Spare));
      if (additions.highlights.size() > static_cast<size_t>(qdl::MaxHighlightRules) ||
          qdl::ReadColumnAdditions(qdl::ColumnAdditionsCell(QString(), additions)) != additions)
        __builtin_trap();
    }
    if (parsed.links.size() > static_cast<size_t>(qdl::MaxLinks))
      __builtin_trap();
  } catch (const qdl::ReportFileError& error) {
    if (error.Message().isEmpty())
      __builtin_trap();
  } catch (const qdl::ConversionError&) {
  }
  return 0;
}
