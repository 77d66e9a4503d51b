#pragma once

#include "database/engine/Postgres.h"
#include "database/engine/drivers/ServerSession.h"

namespace qdl::db {

// A POSTGRES alias: libpq, statements through the extended query protocol, queries kept on the
// server in a cursor.
class PostgresSession : public ServerSession {
 public:
  explicit PostgresSession(const AliasConfig& alias);

  const ServerBehavior& Behavior() const override { return PostgresBehavior(); }
  bool IsBroken() const override { return connection_->IsBroken(); }
  void SetInterruptCheck(std::function<bool()> check) override {
    connection_->SetInterruptCheck(std::move(check));
  }
  QStringList Tables() override;
  FieldList Fields(const QString& table) override;
  std::unique_ptr<ResultSet> Run(const QString& text) override;

  // For the local engine, which reads server tables to join them with tables of other places.
  PgConnection& Connection() { return *connection_; }

 private:
  std::shared_ptr<PgConnection> connection_;
};

}  // namespace qdl::db
