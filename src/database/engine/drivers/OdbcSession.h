#pragma once

#include "database/engine/Odbc.h"
#include "database/engine/OdbcStreamedResult.h"
#include "database/engine/OdbcWindowResult.h"
#include "database/engine/drivers/ServerSession.h"

#include <memory>

namespace qdl::db {

// An ODBC alias: the driver manager, statements prepared one at a time, the back end's facts
// taken by the name the driver gives it. A sorted query's result shares the connection.
class OdbcSession : public ServerSession {
 public:
  explicit OdbcSession(const AliasConfig& alias)
      : connection_(std::make_shared<OdbcConnection>(alias)) {}

  const ServerBehavior& Behavior() const override { return connection_->Behavior(); }
  bool IsBroken() const override { return connection_->IsBroken(); }
  void SetInterruptCheck(std::function<bool()> check) override {
    connection_->SetInterruptCheck(std::move(check));
  }
  QStringList Tables() override { return connection_->Tables(); }
  FieldList Fields(const QString& table) override { return connection_->Fields(table); }
  std::unique_ptr<ResultSet> Run(const QString& text) override {
    return OdbcOpenStatement(connection_, text);
  }
  std::unique_ptr<ResultSet> ReadInTurn(const QString& text,
                                        std::unique_ptr<ResultSet>& open) override {
    return OdbcReadInTurn(connection_, text, open);
  }

 private:
  std::shared_ptr<OdbcConnection> connection_;
};

}  // namespace qdl::db
