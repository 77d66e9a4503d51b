// Feeds arbitrary text to the engine configuration reader. Every input must end in a
// configuration or a DatabaseError, never a crash or a hang.
#include "database/DatabaseError.h"
#include "database/engine/EngineConfig.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    qdl::db::ParseEngineConfig(text, QStringLiteral("fuzz.ini"));
  } catch (const qdl::db::DatabaseError& error) {
    if (error.Message().isEmpty())
      __builtin_trap();
  }
  return 0;
}
