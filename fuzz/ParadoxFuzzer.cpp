// A Paradox .DB with an optional .MB: see FuzzInput.h for the input layout.
#include "FuzzInput.h"
#include "ReadAll.h"

#include "database/io/ByteSource.h"
#include "database/paradox/ParadoxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qdl;
  const auto [db, mb] = fuzz::SplitInput(data, size);
  try {
    db::ParadoxReader reader(
        db::ByteSource::FromBytes(db, QStringLiteral("fuzz.db")),
        mb.isEmpty() ? nullptr : db::ByteSource::FromBytes(mb, QStringLiteral("fuzz.mb")));
    fuzz::ReadAll(reader);
  } catch (const db::TableError&) {
  }
  return 0;
}
