#pragma once

#include "definition/ReportSession.h"
#include "support/FakeDatabase.h"
#include "support/ScriptedPrompter.h"

namespace qdl::test {

// A session over a fake engine and a scripted prompter, initialised and cleared as the main
// window does at start.
struct SessionFixture {
  SessionFixture() {
    InitDefinition(session.Definition());
    ClearDefinition(session);
  }
  FakeDatabase database;
  ScriptedPrompter prompter;
  ReportSession session{database, prompter};

  StringGrid& Fields() { return session.FieldGrid(); }
  StringGrid& Links() { return session.LinkGrid(); }
};

}  // namespace qdl::test
