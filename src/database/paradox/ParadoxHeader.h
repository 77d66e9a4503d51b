#pragma once

#include "database/Field.h"
#include "database/codepage/CodePage.h"
#include "database/paradox/ParadoxTypes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qdl::db {

class ByteSource;

// One field as the header describes it.
struct ParadoxFieldInfo {
  const ParadoxType* type = nullptr;
  int sizeByte = 0;     // the header's size byte (BCD: the decimals)
  int recordBytes = 0;  // bytes the field takes in a record
  int offset = 0;       // start within the record
  QString name;
};

// The facts of a Paradox .DB header that reading needs, each checked against the file.
struct ParadoxHeader {
  int recordSize = 0;
  int headerSize = 0;
  int fileType = 0;
  int blockSize = 0;
  std::int64_t recordCount = 0;  // as announced; the block chain is what counts
  int firstBlock = 0;
  int version = 0;  // the version byte: 3 = 3.0, 4 = 3.5, 5..9 = 4.x, 10/11 = 5.x, 12 = 7.x
  int sortOrder = 0;
  QString sortOrderId;
  std::optional<CodePage> codePage;
  std::vector<ParadoxFieldInfo> fields;
};

// Reads and checks the header of a Paradox table. Throws TableError naming the file and the
// fault: not a data table, an unknown version, an encrypted table, sizes that do not agree.
ParadoxHeader ReadParadoxHeader(ByteSource& source);

// A readable text of the version byte: "3.0", "3.5", "4.x", "5.x", "7.x".
QString ParadoxVersionText(int version);

}  // namespace qdl::db
