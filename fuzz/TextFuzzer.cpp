// A text table: its .SCH schema first, then the .TXT data (see FuzzInput.h).
#include "FuzzInput.h"
#include "ReadAll.h"

#include "database/io/ByteSource.h"
#include "database/text/TextReader.h"
#include "database/text/TextSchema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qdl;
  const auto [schema, text] = fuzz::SplitInput(data, size);
  try {
    db::TextReader reader(db::ByteSource::FromBytes(text, QStringLiteral("fuzz.txt")),
                          db::ParseTextSchema(schema, QStringLiteral("fuzz.sch")));
    fuzz::ReadAll(reader);
  } catch (const db::TableError&) {
  }
  return 0;
}
