#pragma once

#include "database/engine/EngineAccess.h"
#include "support/TempDir.h"

#include <memory>

namespace qdl::test {

// Writes an engine configuration with the repository's sample tables as the DEMO alias into the
// directory; returns its path. Header-only: QDL_SOURCE_DIR comes from the test program.
inline QString WriteSampleEngineConfig(const TempDir& dir) {
  return dir.Write(QStringLiteral("engine.ini"),
                   QStringLiteral("[Alias DEMO]\nDriver=STANDARD\nPath=%1\n")
                       .arg(QStringLiteral(QDL_SOURCE_DIR "/data/samples"))
                       .toUtf8());
}

// An engine on that configuration.
inline std::unique_ptr<db::EngineAccess> SampleEngine(const TempDir& dir) {
  return db::EngineAccess::FromConfigFile(WriteSampleEngineConfig(dir));
}

}  // namespace qdl::test
