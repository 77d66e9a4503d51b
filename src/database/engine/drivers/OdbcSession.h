#pragma once

#include "database/engine/Odbc.h"
#include "database/engine/drivers/ServerSession.h"

namespace qdl::db {

// An ODBC alias: the driver manager, statements prepared one at a time, the back end's facts
// taken by the name the driver gives it.
class OdbcSession : public ServerSession {
 public:
  explicit OdbcSession(const AliasConfig& alias) : connection_(alias) {}

  const ServerBehavior& Behavior() const override { return connection_.Behavior(); }
  bool IsBroken() const override { return connection_.IsBroken(); }
  void SetInterruptCheck(std::function<bool()> check) override {
    connection_.SetInterruptCheck(std::move(check));
  }
  QStringList Tables() override { return connection_.Tables(); }
  FieldList Fields(const QString& table) override { return connection_.Fields(table); }
  std::unique_ptr<ResultSet> Run(const QString& text) override { return connection_.Run(text); }

 private:
  OdbcConnection connection_;
};

}  // namespace qdl::db
