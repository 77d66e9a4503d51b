#pragma once

#include "database/engine/EngineAccess.h"
#include "definition/ReportSession.h"
#include "files/ReportFile.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace qdl::test {

// A session over the sample tables with a fresh definition, for tests that read and save report
// files.
class ReportFileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDefinition(session.Definition());
    ClearDefinition(session);
  }
  // Opens a report file into the cleared session.
  void Read(const QString& path) {
    ClearDefinition(session);
    ASSERT_TRUE(ReadReportFile(session, path));
  }
  TempDir dir;
  std::unique_ptr<db::EngineAccess> engine = SampleEngine(dir);
  ScriptedPrompter prompter;
  ReportSession session{*engine, prompter};
};

}  // namespace qdl::test
