#pragma once

#include "database/engine/AccessPlan.h"
#include "database/engine/EngineConfig.h"
#include "database/engine/LocalStore.h"
#include "database/engine/ResultSet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qdl::db {

class PgConnection;

// Hands out the connection of a POSTGRES alias, made once and kept.
using PgConnector = std::function<PgConnection&(const AliasConfig&)>;

// Runs a statement of the local dialect: parses and binds it against the tables it names (by
// path, :ALIAS:TABLE, or bare in the database given), brings those tables into the store as
// PlanAccess says for intent (Pages or EveryRecord), emits SQLite SQL and keeps every row of the
// result, or, where the plan reads it as record places (a statement of plain fields over one
// table file whose records can be found again, read as pages), only the places of its records,
// reading each row when asked (RecordPlacesResult); ties of its ORDER BY come in file order
// either way. access, when given, receives how the result is read. A grouped statement over a
// big file scanned in place may be grouped in parts on several connections and merged
// (AccessPlan::groupConnections); groupConnections, when given, receives on how many it ran.
// Example: RunLocalQuery(config, store, pg, "", "SELECT COUNT(*) FROM \"C:\\T.DB\"").
// Throws DatabaseError with the position of a syntax error, the unknown table or column, or the
// engine's words. sourceFiles, when given, receives the host files the statement reads.
std::unique_ptr<ResultSet> RunLocalQuery(const EngineConfig& config, LocalStore& store,
                                         const PgConnector& postgres, const QString& database,
                                         const QString& text, QStringList* sourceFiles = nullptr,
                                         ReadIntent intent = ReadIntent::Pages,
                                         ResultAccess* access = nullptr,
                                         int* groupConnections = nullptr);

// The same, read in turn: its rows taken from the statement as they are read (StatementRows).
// Read in order from the first, nothing of the result is copied; a read further back gets the
// result from reopen, which it calls once. intent is InTurn, or InPasses for a result read from
// its first row more than once (ResultSet::Restart).
std::unique_ptr<ResultSet> RunLocalQueryInTurn(const EngineConfig& config, LocalStore& store,
                                               const PgConnector& postgres, const QString& database,
                                               const QString& text, QStringList* sourceFiles,
                                               std::function<std::unique_ptr<ResultSet>()> reopen,
                                               ReadIntent intent = ReadIntent::InTurn);

// The SQLite statement a local statement becomes, for tests and diagnostics.
QString EmitLocalQuery(const EngineConfig& config, LocalStore& store, const PgConnector& postgres,
                       const QString& database, const QString& text);

}  // namespace qdl::db
