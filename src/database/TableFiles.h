#pragma once

#include "database/Field.h"
#include "database/TableReader.h"
#include "database/WriterOptions.h"
#include "database/io/FileIdentity.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace qdl::db {

class CodePage;

// One table file format: everything the program knows of it by kind, in one row of
// TableFileFormats.
struct TableFileFormat {
  TableKind kind;
  const char* extension;  // ".DB": of its tables, in upper case; matched without letter case
  // The files a reader opens beside a table, by extension in lower case ("mb"): what a table's
  // identity takes in besides the table file.
  std::span<const char* const> companions;
  // Opens a table for reading, unmarked tables in the page given.
  std::unique_ptr<TableReader> (*openReader)(const QString& hostPath,
                                             const std::optional<CodePage>& unmarkedPage);
  // Starts a new table at a host path.
  std::unique_ptr<TableWriter> (*createWriter)(const QString& hostPath, const FieldList& fields,
                                               const WriterOptions& options);
};

// The program's table file formats, in the order a table named without an extension is looked
// for: Paradox (.DB), dBase (.DBF), text (.TXT).
std::span<const TableFileFormat> TableFileFormats();

// The format of a kind of table; nothing for the kinds that are no files (SQLite, PostgreSQL).
const TableFileFormat* FileFormatOf(TableKind kind);

// The format a file name's extension names, without letter case; nothing for any other.
const TableFileFormat* FileFormatOfPath(const QString& hostPath);

// The table format a file name's extension names, without letter case: .DB Paradox, .DBF dBase,
// .TXT text. Nothing for any other extension.
std::optional<TableKind> TableKindOfPath(const QString& hostPath);

// Opens a table file for reading by its extension, with its companions: the .MB of a Paradox
// table, the .DBT or .FPT and a .cpg of a dBase table, the .SCH schema of a text table (which
// must exist). Throws TableError naming the file: unknown extension, missing schema, damage.
// unmarkedCodePage is the page of dBase tables without a language driver (nor .cpg) and text
// tables without a known CHARSET, as the table's alias or directory names it; a table that
// states its page keeps it.
std::unique_ptr<TableReader> OpenTableReader(const QString& hostPath,
                                             std::optional<int> unmarkedCodePage = std::nullopt);

// The identity of a table file and of each companion file a reader of the table opens with it
// (memo, code page, schema): it changes when any of them does.
TableIdentity TableFileIdentity(const QString& hostPath);

// The fields of a table file in table order, without reading its records.
FieldList ReadTableFields(const QString& hostPath);

// Creates a new table of a format at a host path (its companions beside it). A field whose
// native type is of another format is given this format's type for its type code and size
// (DefaultNativeType). Everything is written under temporary names; Commit renames the files
// into place and removes memo and index files an earlier table of the name left. Throws
// TableError for fields the format cannot hold, naming the field.
std::unique_ptr<TableWriter> CreateTableWriter(TableKind kind, const QString& hostPath,
                                               const FieldList& fields,
                                               const WriterOptions& options = {});

}  // namespace qdl::db
