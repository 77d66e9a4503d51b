#pragma once

#include "database/DatabaseAccess.h"
#include "database/engine/AccessPlan.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/LocalStore.h"
#include "database/engine/ResultSet.h"
#include "database/engine/TableFormats.h"
#include "database/engine/drivers/ServerSession.h"
#include "database/engine/drivers/ServerSessions.h"

#include <QHash>

#include <memory>
#include <optional>

namespace qdl::db {

class PgConnection;

// The database engine behind the program's database access layer: directories and aliases
// from an engine configuration, local statements run in an in-memory SQLite database, POSTGRES
// aliases on their server.
//
//   auto access = EngineAccess::FromConfigFile(file);       // --engine-config FILE
//   auto access = EngineAccess::FromDefaultConfig(samples);  // ~/.config/quendel/engine.ini
class EngineAccess : public DatabaseAccess {
 public:
  explicit EngineAccess(EngineConfig config,
                        std::shared_ptr<TableFormats> formats = BuiltInTableFormats());
  ~EngineAccess() override;

  // Reads an explicit configuration file; throws DatabaseError naming a bad line.
  static std::unique_ptr<EngineAccess> FromConfigFile(
      const QString& file, std::shared_ptr<TableFormats> formats = BuiltInTableFormats());
  // Reads the default configuration, creating it with a DEMO alias for the sample directory.
  static std::unique_ptr<EngineAccess> FromDefaultConfig(
      const QString& samplesDirectory,
      std::shared_ptr<TableFormats> formats = BuiltInTableFormats());

  const EngineConfig& Config() const { return config_; }
  DriveMap Drives() const override { return config_.drives; }

  QStringList ListAliases() override;
  QStringList ListTables(const QString& database) override;
  QStringList AliasParameters(const QString& alias) override;
  // Local for STANDARD and SQLITE aliases, whose statements the local front end reads; the
  // keywords of the server's ServerBehavior for POSTGRES and ODBC aliases, an ODBC source's
  // server told by the driver it names (OdbcDriverBehavior).
  bool IsKeywordOfAlias(const QString& alias, QStringView name) override;
  std::optional<int> UnmarkedCodePage(const QString& hostPath) const override {
    return db::UnmarkedCodePage(config_, hostPath);
  }
  QString TableCodePageName(const QString& database, const QString& table) override;
  std::vector<FieldDefinition> OpenFieldDefinitions(const QString& database,
                                                    const QString& table) override;

  void CloseQuery() override;
  void SetQueryDatabase(const QString& database) override;
  void SetQueryText(const QStringList& lines) override;
  void OpenQuery(ReadIntent intent = ReadIntent::Pages) override;
  void PrepareToReadEveryRecord(const RowProgress& progress = {},
                                const StopToken& stop = StopToken()) override;
  void PrepareToReadInTurn(const RowProgress& progress = {},
                           const StopToken& stop = StopToken()) override;
  void SetProgressHandler(ProgressHandler handler) override;
  void SetStopToken(std::optional<StopToken> stop) override;
  // How far grouped statements are spread over connections; the configuration's Connections
  // by default.
  void SetParallelism(const Parallelism& parallel) { store_.SetParallelism(parallel); }
  bool QueryIsOpen() const override { return result_ != nullptr; }
  std::uint64_t ResultId() const override { return resultId_; }

  int RecordCount() override;
  int ResultColumnCount() override;
  void FirstRecord() override;
  void MoveBy(int records) override;
  void NextRecord() override;
  bool AtEnd() const override;

  int ColumnType(int column) override;
  QString ColumnLabel(int column) override;
  QString ColumnText(int column) override;
  double ColumnNumber(int column) override;
  Value ColumnValue(int column) override { return Current(column); }
  std::optional<QDateTime> ColumnDateTime(int column) override;
  std::optional<QString> ColumnExactNumber(int column) override;
  std::optional<std::string_view> ColumnPlainText(int column) override;
  std::optional<int> ColumnScale(int column) override;
  QString ReadMemoText(int column, int count) override;
  std::optional<double> ColumnSum(int column) override;
  std::optional<double> ColumnRangeSum(int column, int first, int count) override;

  void CopyQueryToTable(ExportKind kind, const QString& directory, const QString& tableName,
                        const RowProgress& progress = {},
                        const StopToken& stop = StopToken()) override;

  // The SQLite statement the current text becomes (local statements only), for diagnostics.
  QString EmittedSql();
  // The open result as a whole, for the CSV output and the table copy.
  const ResultSet& Result() const;

 private:
  const ResultSet& OpenResult() const;
  const ResultColumn& Column(int column) const;
  // The current record's value in a column; NULL before the first and after the last record.
  Value Current(int column) const;
  PgConnection& Postgres(const AliasConfig& alias);
  // Runs a statement of the local dialect as the plan for intent says (Pages or EveryRecord),
  // telling access how its result is read; a requested stop is CanceledError.
  std::unique_ptr<ResultSet> RunLocal(const QString& text, ReadIntent intent,
                                      ResultAccess* access = nullptr);
  // The same, its rows taken from the statement as they are read (RunLocalQueryInTurn), for
  // intent InTurn or InPasses.
  std::unique_ptr<ResultSet> RunLocalInTurn(const QString& text,
                                            ReadIntent intent = ReadIntent::InTurn);
  // Makes the open result one to read in passes, in order from the first record each time.
  void PrepareToReadInPasses();
  // Lets the stop token end a session's statements (the server's cancel request, SQLCancel),
  // telling the progress handler while they run, while either is set.
  void WatchServer(ServerSession& session);
  // The store tells this handler (when there is one) and asks this stop while the watch lives;
  // the engine's own come back when it goes.
  class StoreWatch {
   public:
    StoreWatch(EngineAccess& access, ProgressHandler handler, const StopToken& stop);
    StoreWatch(const StoreWatch&) = delete;
    StoreWatch& operator=(const StoreWatch&) = delete;
    ~StoreWatch();

   private:
    EngineAccess& access_;
  };

  EngineConfig config_;
  LocalStore store_;
  ServerSessions<ServerSession> servers_;
  QString database_;
  QStringList lines_;
  ProgressHandler progress_;
  std::optional<StopToken> stop_;
  bool everyRecordNext_ = false;  // the next opening reads every record
  bool inTurnNext_ = false;       // the next opening reads the records once, in order
  std::unique_ptr<ResultSet> result_;
  std::optional<ResultAccess> access_;  // how result_ is read; nothing for a server's
  QStringList sourceFiles_;             // the host files the open result was read from
  int position_ = 0;
  std::uint64_t resultId_ = 0;
};

}  // namespace qdl::db
