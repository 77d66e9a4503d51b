// The engine behind the program's database access: configuration, local statements, servers.
#include "database/engine/EngineAccess.h"

#include "database/DatabaseError.h"
#include "database/codepage/CodePage.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/LocalQuery.h"
#include "database/engine/Postgres.h"
#include "database/engine/PostgresCursor.h"
#include "database/engine/TableCopy.h"
#include "database/engine/TableLocator.h"
#include "database/engine/drivers/OdbcSource.h"
#include "database/engine/drivers/PostgresSession.h"

#include <QCoreApplication>
#include <QDir>

namespace qdl::db {

EngineAccess::EngineAccess(EngineConfig config, std::shared_ptr<TableFormats> formats)
    : config_(std::move(config)),
      store_(std::move(formats),
             [this](const QString& hostPath) { return db::UnmarkedCodePage(config_, hostPath); }),
      servers_(ConnectServer, [this](ServerSession& session) { WatchServer(session); }) {
  if (config_.engine.loadCache)
    store_.EnableLoadCache(DefaultCacheDirectory(), config_.engine.cacheMegabytes << 20);
  if (config_.engine.connections > 0) {
    Parallelism parallel = LocalStore::DefaultParallelism();
    parallel.connections = config_.engine.connections;
    store_.SetParallelism(parallel);
  }
}

EngineAccess::~EngineAccess() = default;

std::unique_ptr<EngineAccess> EngineAccess::FromConfigFile(const QString& file,
                                                           std::shared_ptr<TableFormats> formats) {
  return std::make_unique<EngineAccess>(LoadEngineConfig(file), std::move(formats));
}

std::unique_ptr<EngineAccess> EngineAccess::FromDefaultConfig(
    const QString& samplesDirectory, std::shared_ptr<TableFormats> formats) {
  return std::make_unique<EngineAccess>(
      LoadOrCreateEngineConfig(DefaultEngineConfigPath(), samplesDirectory), std::move(formats));
}

PgConnection& EngineAccess::Postgres(const AliasConfig& alias) {
  // Only the tables of POSTGRES aliases are read by the local engine.
  auto* session = dynamic_cast<PostgresSession*>(servers_.Get(alias).get());
  if (!session)
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Alias %1 is no PostgreSQL alias")
            .arg(alias.name));
  return session->Connection();
}

void EngineAccess::WatchServer(ServerSession& session) {
  if (!progress_ && !stop_) {
    session.SetInterruptCheck(nullptr);
    return;
  }
  session.SetInterruptCheck([this] {
    if (progress_)
      progress_(QString(), -1);
    return !stop_ || !stop_->Requested();
  });
}

QStringList EngineAccess::ListAliases() {
  QStringList names;
  for (const AliasConfig& alias : config_.aliases)
    names << alias.name;
  return names;
}

QStringList EngineAccess::ListTables(const QString& database) {
  const DatabasePlace place = ResolveDatabase(config_, database);
  if (place.IsDirectory()) {
    const QStringList files = ListDirectoryFiles(place.hostDirectory, QStringLiteral("*.*"));
    QStringList tables;
    for (const QString& file : files) {
      if (!IsTableFileName(file))
        continue;
      // A text table is its data with a schema beside it; a .TXT alone is no table.
      if (file.endsWith(QLatin1String(".TXT")) &&
          !files.contains(file.chopped(4) + QStringLiteral(".SCH"))) {
        continue;
      }
      tables << file;
    }
    return tables;
  }
  return servers_.Run(*place.alias, [](const std::shared_ptr<ServerSession>& session) {
    return session->Tables();
  });
}

QStringList EngineAccess::AliasParameters(const QString& name) {
  const AliasConfig* alias = config_.FindAlias(name);
  if (!alias)
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "Unknown database alias %1 (see %2)")
            .arg(name, config_.file));
  const DriverFacts& facts = FactsOf(alias->driver);
  if (facts.directory)
    return {QStringLiteral("PATH=") + alias->path};
  QStringList lines = {QStringLiteral("DRIVER=") + QLatin1String(facts.keyword)};
  const auto add = [&](const char* key, const QString& value) {
    if (!value.isEmpty())
      lines << QLatin1String(key) + QLatin1Char('=') + value;
  };
  add("DATABASE", alias->database);
  add("HOST", alias->host);
  add("PORT", alias->port);
  add("USER", alias->user);
  add("SERVICE", alias->service);
  add("DSN", alias->dsn);
  add("CONNECTIONSTRING", alias->connectionString);
  return lines;
}

QString EngineAccess::TableCodePageName(const QString& database, const QString& table) {
  // Only table files have a code page of their own; a data source is not even located here.
  if (const AliasConfig* alias = config_.FindAlias(database.trimmed());
      alias && !FactsOf(alias->driver).directory) {
    return {};
  }
  const TablePlace place = LocateTable(config_, database, table);
  if (!place.IsFile())
    return {};
  return store_.Formats()
      .OpenReader(place.hostPath, db::UnmarkedCodePage(config_, place.hostPath))
      ->CodePageName();
}

bool EngineAccess::IsKeywordOfAlias(const QString& name, QStringView word) {
  const AliasConfig* alias = config_.FindAlias(name);
  if (!alias)
    return IsKeyword(KeywordDialect::AnyServer, word);
  switch (alias->driver) {
    case DriverKind::Standard:
    case DriverKind::Sqlite:
      return IsKeyword(KeywordDialect::Local, word);
    case DriverKind::Postgres:
      return IsKeyword(PostgresBehavior().keywords, word);
    case DriverKind::Odbc:
      return IsKeyword(OdbcDriverBehavior(*alias).keywords, word);
  }
  return IsKeyword(KeywordDialect::AnyServer, word);
}

std::vector<FieldDefinition> EngineAccess::OpenFieldDefinitions(const QString& database,
                                                                const QString& table) {
  const auto fieldsOf = [&](const AliasConfig& alias, const QString& name) {
    return servers_.Run(alias, [&](const std::shared_ptr<ServerSession>& session) {
      return session->Fields(name);
    });
  };
  // The tables of an alias that does not join locally are not even located here.
  FieldList fields;
  if (const AliasConfig* alias = config_.FindAlias(database.trimmed());
      alias && RunsOnServer(*alias)) {
    fields = fieldsOf(*alias, table);
  } else if (const TablePlace place = LocateTable(config_, database, table);
             place.alias && HasServerSession(*place.alias)) {
    fields = fieldsOf(*place.alias, place.table);
  } else {
    fields = store_.FileFields(place.hostPath);
  }
  std::vector<FieldDefinition> definitions;
  for (const Field& field : fields) {
    const bool sized = field.type == TypeCode::String || field.type == TypeCode::Byte ||
                       field.type == TypeCode::VarByte;
    definitions.push_back({field.name, ToInt(field.type), sized ? field.size : 0});
  }
  return definitions;
}

void EngineAccess::CloseQuery() {
  result_.reset();
  access_.reset();
  sourceFiles_.clear();
  position_ = 0;
}

void EngineAccess::SetQueryDatabase(const QString& database) {
  if (result_)
    throw DatabaseError(QCoreApplication::translate(
        "qdl::Engine", "The query's database can only change while the query is closed"));
  database_ = database;
}

void EngineAccess::SetQueryText(const QStringList& lines) {
  lines_ = lines;
}

void EngineAccess::OpenQuery(ReadIntent intent) {
  CloseQuery();
  // Said before the opening, a reading in turn or of every record holds for it.
  const bool everyRecord =
      std::exchange(everyRecordNext_, false) || intent == ReadIntent::EveryRecord;
  const bool inTurn = std::exchange(inTurnNext_, false) || intent == ReadIntent::InTurn ||
                      intent == ReadIntent::InPasses;
  const QString text = lines_.join(QLatin1Char('\n'));
  if (text.trimmed().isEmpty())
    throw DatabaseError(QCoreApplication::translate("qdl::Engine", "The query has no SQL text"));
  const AliasConfig* alias =
      database_.trimmed().isEmpty() ? nullptr : config_.FindAlias(database_.trimmed());
  if (alias && RunsOnServer(*alias)) {
    // Read once in order, a server's rows come as it gives them; a table copy's two passes and a
    // reading said before the opening (which may be a table copy's) read one run of the statement.
    const bool once = intent == ReadIntent::InTurn;
    result_ = servers_.Run(*alias, [&](const std::shared_ptr<ServerSession>& session) {
      std::unique_ptr<ResultSet> none;
      return once ? session->ReadInTurn(text, none) : session->Run(text);
    });
  } else if (inTurn) {
    result_ = RunLocalInTurn(text, intent == ReadIntent::InPasses ? intent : ReadIntent::InTurn);
    access_ = ResultAccess::Streamed;
  } else {
    ResultAccess access = ResultAccess::Stored;
    result_ = RunLocal(text, everyRecord ? ReadIntent::EveryRecord : ReadIntent::Pages, &access);
    access_ = access;
  }
  position_ = 0;
  ++resultId_;
}

void EngineAccess::SetProgressHandler(ProgressHandler handler) {
  progress_ = handler;
  store_.SetProgressHandler(std::move(handler));
  servers_.ForEach([this](ServerSession& session) { WatchServer(session); });
}

void EngineAccess::SetStopToken(std::optional<StopToken> stop) {
  stop_ = stop;
  store_.SetStopToken(std::move(stop));
  servers_.ForEach([this](ServerSession& session) { WatchServer(session); });
}

// Translates the current text without running it; an open result and its position stay as they
// are.
QString EngineAccess::EmittedSql() {
  const PgConnector connector = [this](const AliasConfig& a) -> PgConnection& {
    return Postgres(a);
  };
  return EmitLocalQuery(config_, store_, connector, database_.trimmed(),
                        lines_.join(QLatin1Char('\n')));
}

const ResultSet& EngineAccess::OpenResult() const {
  if (!result_)
    throw DatabaseError(QCoreApplication::translate("qdl::Engine", "The query is not open"));
  return *result_;
}

const ResultSet& EngineAccess::Result() const {
  return OpenResult();
}

const ResultColumn& EngineAccess::Column(int column) const {
  const ResultSet& result = OpenResult();
  if (column < 0 || column >= static_cast<int>(result.Columns().size())) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "The query has no column %1 (it has %2)")
            .arg(column)
            .arg(result.Columns().size()));
  }
  return result.Columns()[column];
}

int EngineAccess::RecordCount() {
  return OpenResult().RowCount();
}

int EngineAccess::ResultColumnCount() {
  return static_cast<int>(OpenResult().Columns().size());
}

void EngineAccess::FirstRecord() {
  OpenResult();
  position_ = 0;
}

void EngineAccess::MoveBy(int records) {
  const int count = OpenResult().RowCount();
  // Added in a wider type so that a large step cannot overflow. The upper bound is one past the
  // last record: from position 8 of 10 records a step of 5 lands on 10, where AtEnd is true.
  const long long target = static_cast<long long>(position_) + records;
  position_ = static_cast<int>(std::clamp<long long>(target, 0, count));
}

void EngineAccess::NextRecord() {
  // Asks about the one record rather than for the total count. At the end further calls change
  // nothing.
  if (OpenResult().HasRow(position_))
    ++position_;
}

// A closed query counts as being at its end, so a loop over its records stops instead of throwing.
bool EngineAccess::AtEnd() const {
  return !result_ || !result_->HasRow(position_);
}

Value EngineAccess::Current(int column) const {
  // Called for its exceptions: after it result_ is known to be set and the column to be in range.
  // Beyond the last record the value is then NULL.
  Column(column);
  if (!result_->HasRow(position_))
    return Value();
  return result_->Get(position_, column);
}

int EngineAccess::ColumnType(int column) {
  return ToInt(Column(column).type);
}

QString EngineAccess::ColumnLabel(int column) {
  return Column(column).label;
}

QString EngineAccess::ColumnText(int column) {
  return ValueText(Current(column), Column(column).type);
}

double EngineAccess::ColumnNumber(int column) {
  return ValueNumber(Current(column));
}

std::optional<QDateTime> EngineAccess::ColumnDateTime(int column) {
  return ValueDateTime(Current(column));
}

// Hands out the digits as the value holds them when a BCD or currency value is kept as text, which
// avoids rounding through a double. In the other cases the caller has to use ColumnNumber.
std::optional<QString> EngineAccess::ColumnExactNumber(int column) {
  const Value value = Current(column);
  const auto* text = std::get_if<QString>(&value);
  switch (Column(column).type) {
    case TypeCode::BCD:
    case TypeCode::Currency:
      if (text && !text->isEmpty())
        return *text;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<std::string_view> EngineAccess::ColumnPlainText(int column) {
  Column(column);
  if (!result_->HasRow(position_))
    return std::nullopt;
  return result_->PlainText(position_, column);
}

std::optional<int> EngineAccess::ColumnScale(int column) {
  const int scale = Column(column).scale;
  return scale >= 0 ? std::optional<int>(scale) : std::nullopt;
}

std::optional<double> EngineAccess::ColumnSum(int column) {
  const ResultSet& result = OpenResult();
  if (column < 0 || column >= static_cast<int>(result.Columns().size())) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "There is no result column %1").arg(column));
  }
  if (const auto total = result.ColumnTotal(column))
    return total;
  double sum = 0;
  const int rows = result.RowCount();
  for (int row = 0; row < rows; ++row)
    sum += ValueNumber(result.Get(row, column));
  return sum;
}

std::optional<double> EngineAccess::ColumnRangeSum(int column, int first, int count) {
  const ResultSet& result = OpenResult();
  if (column < 0 || column >= static_cast<int>(result.Columns().size())) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "There is no result column %1").arg(column));
  }
  const int begin = std::clamp(first, 0, result.RowCount());
  const int end = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(begin) + std::max(count, 0), 0, result.RowCount()));
  double sum = 0;
  for (int row = begin; row < end; ++row)
    sum += ValueNumber(result.Get(row, column));
  return sum;
}

// The whole text is made first and then cut; a negative count gives an empty text.
QString EngineAccess::ReadMemoText(int column, int count) {
  return ColumnText(column).left(std::max(0, count));
}

std::unique_ptr<ResultSet> EngineAccess::RunLocal(const QString& text, ReadIntent intent,
                                                  ResultAccess* access) {
  const PgConnector connector = [this](const AliasConfig& a) -> PgConnection& {
    return Postgres(a);
  };
  try {
    return RunLocalQuery(config_, store_, connector, database_.trimmed(), text, &sourceFiles_,
                         intent, access);
  } catch (const CanceledError&) {
    store_.TakeCanceled();
    throw;
  } catch (const DatabaseError&) {
    // SQLite's "interrupted" when the progress handler stopped the statement.
    if (store_.TakeCanceled())
      throw CanceledError();
    throw;
  }
}

void EngineAccess::PrepareToReadEveryRecord(const RowProgress& progress, const StopToken& stop) {
  if (!result_) {
    everyRecordNext_ = true;
    return;
  }
  if (!access_ || !RunsAgainFor(*access_, ReadIntent::EveryRecord))
    return;
  // The store holds one statement's tables at a time.
  if (*access_ == ResultAccess::Streamed) {
    result_.reset();
    access_.reset();
  }
  const StoreWatch watch(*this,
                         progress
                             ? ProgressHandler([&progress](const QString&, qint64) { progress(0); })
                             : ProgressHandler(),
                         stop);
  ResultAccess access = ResultAccess::Stored;
  result_ = RunLocal(lines_.join(QLatin1Char('\n')), ReadIntent::EveryRecord, &access);
  access_ = access;
}

void EngineAccess::PrepareToReadInTurn(const RowProgress& progress, const StopToken& stop) {
  if (!result_) {
    inTurnNext_ = true;
    return;
  }
  if (const AliasConfig* alias =
          database_.trimmed().isEmpty() ? nullptr : config_.FindAlias(database_.trimmed());
      !access_ && alias && RunsOnServer(*alias)) {
    // The same rows in the same order, handed on as the server gives them; the open result stays
    // for a read further back.
    const QString text = lines_.join(QLatin1Char('\n'));
    std::unique_ptr<ResultSet> inTurn =
        servers_.Run(*alias, [&](const std::shared_ptr<ServerSession>& session) {
          return session->ReadInTurn(text, result_);
        });
    result_ = std::move(inTurn);
    return;
  }
  if (!access_ || !RunsAgainFor(*access_, ReadIntent::InTurn))
    return;
  // Only record places go again, and they hold no tables of the store: the result stays open
  // until the new one replaces it, so a stop leaves the query as the pages read it.
  Q_ASSERT(*access_ == ResultAccess::RecordPlaces);
  const StoreWatch watch(*this,
                         progress
                             ? ProgressHandler([&progress](const QString&, qint64) { progress(0); })
                             : ProgressHandler(),
                         stop);
  std::unique_ptr<ResultSet> inTurn = RunLocalInTurn(lines_.join(QLatin1Char('\n')));
  // A sorted statement reads and sorts every record before its first row: taken here, that
  // work tells the progress and stops on the token.
  inTurn->HasRow(0);
  result_ = std::move(inTurn);
  access_ = ResultAccess::Streamed;
}

void EngineAccess::PrepareToReadInPasses() {
  if (!result_ || !access_ || !RunsAgainFor(*access_, ReadIntent::InPasses))
    return;
  // Only record places go again, and they hold no tables of the store: the result stays
  // readable until the new one replaces it.
  Q_ASSERT(*access_ == ResultAccess::RecordPlaces);
  std::unique_ptr<ResultSet> passes =
      RunLocalInTurn(lines_.join(QLatin1Char('\n')), ReadIntent::InPasses);
  result_ = std::move(passes);
  access_ = ResultAccess::Streamed;
}

std::unique_ptr<ResultSet> EngineAccess::RunLocalInTurn(const QString& text, ReadIntent intent) {
  const PgConnector connector = [this](const AliasConfig& a) -> PgConnection& {
    return Postgres(a);
  };
  // The result made again for a read further back stays inside the streamed one.
  return RunLocalQueryInTurn(
      config_, store_, connector, database_.trimmed(), text, &sourceFiles_,
      [this, text] { return RunLocal(text, ReadIntent::Pages); }, intent);
}

void EngineAccess::CopyQueryToTable(ExportKind kind, const QString& directory,
                                    const QString& tableName, const RowProgress& progress,
                                    const StopToken& stop) {
  // Between the copy's questions (the loads, a sort before the first row) the store tells the
  // progress again with the count it last showed and asks the stop, so that a stop ends those
  // too.
  if (stop.Requested())
    throw CanceledError();
  qint64 shown = 0;
  RowProgress watched;
  if (progress) {
    // Told first here, where the caller may still read the open result (its count).
    progress(0);
    watched = [&](qint64 rows) {
      shown = rows;
      progress(rows);
    };
  }
  const StoreWatch watch(*this,
                         progress
                             ? ProgressHandler([&](const QString&, qint64) { progress(shown); })
                             : ProgressHandler(),
                         stop);
  // One pass measures the fields, another writes the records: neither keeps the rows.
  PrepareToReadInPasses();
  const ResultSet& result = OpenResult();
  QString hostDirectory;
  try {
    hostDirectory = ResolveExistingPath(config_.drives, directory);
  } catch (const PathError& error) {
    throw DatabaseError(error.Message());
  }
  // A directory or alias that names the page of its tables gets new tables in it too (marked),
  // when it is one a table can be written in.
  int codePage = 1252;
  const auto named = db::UnmarkedCodePage(config_, QDir(hostDirectory).filePath(tableName));
  if (const auto page = named ? CodePage::ForNumber(*named) : std::nullopt;
      page && page->IsSingleByte()) {
    codePage = *named;
  }
  CopyResultToTable(result, store_.Formats(), kind, hostDirectory, tableName, sourceFiles_, watched,
                    stop, codePage);
}

EngineAccess::StoreWatch::StoreWatch(EngineAccess& access, ProgressHandler handler,
                                     const StopToken& stop)
    : access_(access) {
  if (handler)
    access_.store_.SetProgressHandler(std::move(handler));
  access_.store_.SetStopToken(stop);
}

EngineAccess::StoreWatch::~StoreWatch() {
  access_.store_.SetProgressHandler(access_.progress_);
  access_.store_.SetStopToken(access_.stop_);
}

}  // namespace qdl::db
