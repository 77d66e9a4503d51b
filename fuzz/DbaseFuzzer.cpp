// A .DBF with an optional memo file (.DBT or .FPT, by the table's version): see FuzzInput.h.
#include "FuzzInput.h"
#include "ReadAll.h"

#include "database/dbase/DbaseReader.h"
#include "database/io/ByteSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qdl;
  const auto [dbf, memo] = fuzz::SplitInput(data, size);
  try {
    db::DbaseReader reader(
        db::ByteSource::FromBytes(dbf, QStringLiteral("fuzz.dbf")),
        memo.isEmpty() ? nullptr : db::ByteSource::FromBytes(memo, QStringLiteral("fuzz.dbt")));
    fuzz::ReadAll(reader);
  } catch (const db::TableError&) {
  }
  return 0;
}
