#pragma once

#include "database/codepage/CodePage.h"
#include "database/dbase/DbaseTypes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qdl::db {

class ByteSource;

// One field descriptor with its place in the record.
struct DbaseFieldInfo {
  QString name;
  char letter = 'C';
  int length = 0;
  int decimals = 0;
  int offset = 0;       // from the start of the record, after the delete flag
  int flags = 0;        // Visual FoxPro: 0x01 system, 0x02 nullable, 0x04 binary
  int nullBit = -1;     // bit of _NullFlags that marks NULL
  int lengthBit = -1;   // bit of _NullFlags that marks a varchar shorter than its width
  bool hidden = false;  // the _NullFlags system field itself
};

// The facts of a .DBF header that reading needs, each checked against the file.
struct DbaseHeader {
  int version = 0;
  DbaseFlavor flavor = DbaseFlavor::DBase;
  std::int64_t recordCount = 0;  // as announced
  int headerLength = 0;
  int recordLength = 0;
  int languageDriver = 0;      // byte 29
  QString languageDriverName;  // dBase 7 only
  std::vector<DbaseFieldInfo> fields;
  int nullFlagsField = -1;  // index of _NullFlags in fields
  bool usesMemo = false;    // some field points into a memo file
  std::optional<CodePage> codePage;
};

// Reads and checks a .DBF header. The code page is the sidecar's (a .cpg file) when given, else
// the header's; field names are decoded with it. Throws TableError naming the file: dBase II
// tables, unknown version bytes, header and record lengths that do not fit the file.
// unmarkedPage is the page the table's alias or directory names for tables without a mark.
DbaseHeader ReadDbaseHeader(ByteSource& source, const std::optional<CodePage>& sidecarPage,
                            const std::optional<CodePage>& unmarkedPage = std::nullopt);

// The page of a table when no sidecar says: the language driver byte, the dBase 7 driver name,
// else the unmarked page when given, else cp437 with UTF-8 recognised per value.
CodePage DbaseCodePage(const DbaseHeader& header,
                       const std::optional<CodePage>& unmarkedPage = std::nullopt);

// "dBase III", "dBase IV", "dBase 7", "FoxPro", "Visual FoxPro": for the schema listing.
QString DbaseVersionText(int version);

}  // namespace qdl::db
