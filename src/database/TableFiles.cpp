// Table formats by file extension: opening a reader and creating a writer.
#include "database/TableFiles.h"

#include "database/DatabaseError.h"
#include "database/codepage/CodePageNames.h"
#include "database/dbase/DbaseReader.h"
#include "database/dbase/DbaseWriter.h"
#include "database/io/ByteSource.h"
#include "database/io/Companion.h"
#include "database/io/TableCommit.h"
#include "database/paradox/ParadoxReader.h"
#include "database/paradox/ParadoxWriter.h"
#include "database/text/TextReader.h"
#include "database/text/TextWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace qdl::db {

namespace {

// The memo file of a dBase table: FoxPro keeps its memos in .FPT, dBase in .DBT; the one the
// version byte names is tried first.
std::unique_ptr<ByteSource> OpenDbaseMemo(const QString& hostPath, ByteSource& dbf) {
  // Starting at 0 keeps the byte defined for an empty file: 0 is none of the values tested, so
  // .dbt is then tried first.
  char version = 0;
  dbf.ReadSome(0, &version, 1);
  const auto byte = static_cast<unsigned char>(version);
  const bool fox = byte == 0x30 || byte == 0x31 || byte == 0x32 || byte == 0xF5 || byte == 0xFB;
  // The order matters only when both files lie beside the table. With 0xF5 as first byte and just
  // a .dbt present, the .fpt lookup comes back empty and the loop goes on to the .dbt.
  const QStringList extensions = fox ? QStringList{QStringLiteral("fpt"), QStringLiteral("dbt")}
                                     : QStringList{QStringLiteral("dbt"), QStringLiteral("fpt")};
  for (const QString& extension : extensions) {
    const QString found = FindCompanion(hostPath, extension);
    if (!found.isEmpty())
      return ByteSource::Open(found);
  }
  // No memo file is no error here: the reader is built with a null source and has to cope with it.
  return nullptr;
}

// The page named by the .cpg file beside the table. A missing file, one that cannot be opened and
// a name that is not recognised all give nothing, so a bad .cpg never keeps the table from
// opening.
std::optional<CodePage> SidecarPage(const QString& hostPath) {
  const QString found = FindCompanion(hostPath, QStringLiteral("cpg"));
  if (found.isEmpty())
    return std::nullopt;
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  // A .cpg holds just a short name, so 256 bytes bound the read whatever the file's size; trimming
  // drops the line end that may follow the name.
  const auto number = CodePageOfName(QString::fromLatin1(file.read(256)).trimmed());
  if (!number)
    return std::nullopt;
  return CodePage::ForNumber(*number);
}

// Opens the schema first, because the text reader takes its fields from it: without the .sch the
// table fails before its own file is touched.
std::unique_ptr<TableReader> OpenText(const QString& hostPath,
                                      const std::optional<CodePage>& unmarkedPage) {
  const QString schemaPath = FindCompanion(hostPath, QStringLiteral("sch"));
  if (schemaPath.isEmpty()) {
    // FindCompanion came back empty, so the message takes the expected file name from
    // CompanionPath instead.
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles",
                                    "%1: the schema file %2 is missing; a text table needs one "
                                    "to describe its fields")
            .arg(hostPath, QFileInfo(CompanionPath(hostPath, QStringLiteral("sch"))).fileName()));
  }
  auto schemaSource = ByteSource::Open(schemaPath);
  // Shift binds tighter than comparison, so the limit is 1,048,576 bytes and a schema of exactly
  // that size still passes. It is checked before the read below, which takes the whole file into
  // memory at once.
  if (schemaSource->Size() > 1 << 20)
    schemaSource->Fail(
        QCoreApplication::translate("qdl::TableFiles", "the schema file is too large"));
  const QByteArray schemaBytes = schemaSource->ReadExact(
      0, schemaSource->Size(), QCoreApplication::translate("qdl::TableFiles", "the schema"));
  return std::make_unique<TextReader>(ByteSource::Open(hostPath),
                                      ParseTextSchema(schemaBytes, schemaPath), unmarkedPage);
}

// The page goes unused, but the parameter has to stay: the function is stored in the openReader
// pointer that all formats share.
std::unique_ptr<TableReader> OpenParadox(const QString& hostPath,
                                         const std::optional<CodePage>& /*unmarkedPage*/) {
  auto db = ByteSource::Open(hostPath);
  const QString mb = FindCompanion(hostPath, QStringLiteral("mb"));
  return std::make_unique<ParadoxReader>(std::move(db),
                                         mb.isEmpty() ? nullptr : ByteSource::Open(mb));
}

std::unique_ptr<TableReader> OpenDbase(const QString& hostPath,
                                       const std::optional<CodePage>& unmarkedPage) {
  auto dbf = ByteSource::Open(hostPath);
  // The memo has to be looked up before dbf is moved into the reader, since OpenDbaseMemo reads
  // the version byte through it.
  auto memo = OpenDbaseMemo(hostPath, *dbf);
  return std::make_unique<DbaseReader>(std::move(dbf), std::move(memo), SidecarPage(hostPath),
                                       unmarkedPage);
}

// Gives each writer class a plain function of the same signature, so that its address fits the
// createWriter pointer of a Formats row.
template <typename Writer>
std::unique_ptr<TableWriter> CreateWriter(const QString& hostPath, const FieldList& fields,
                                          const WriterOptions& options) {
  return std::make_unique<Writer>(hostPath, fields, options);
}

// These lists have to name the same extensions the open functions look for. TableFileIdentity
// walks them, so a companion that is opened but not listed could change without the table's
// identity changing.
constexpr const char* ParadoxCompanions[] = {"mb"};
constexpr const char* DbaseCompanions[] = {"dbt", "fpt", "cpg"};
constexpr const char* TextCompanions[] = {"sch"};

// Rows stay in the order TableFileFormats promises its callers. Extensions need their leading dot,
// because FileFormatOfPath skips the first character before comparing.
constexpr TableFileFormat Formats[] = {
    {TableKind::Paradox, ".DB", ParadoxCompanions, OpenParadox, CreateWriter<ParadoxWriter>},
    {TableKind::DBase, ".DBF", DbaseCompanions, OpenDbase, CreateWriter<DbaseWriter>},
    {TableKind::Text, ".TXT", TextCompanions, OpenText, CreateWriter<TextWriter>},
};

}  // namespace

std::span<const TableFileFormat> TableFileFormats() {
  return Formats;
}

const TableFileFormat* FileFormatOf(TableKind kind) {
  // Iterating by reference matters: the address returned is that of the static row, which stays
  // valid for the whole run, and not of a loop copy.
  for (const TableFileFormat& format : Formats) {
    if (format.kind == kind)
      return &format;
  }
  return nullptr;
}

const TableFileFormat* FileFormatOfPath(const QString& hostPath) {
  // Only the part after the last dot counts: "ORDERS.OLD.DBF" gives "DBF", while "ORDERS" gives an
  // empty suffix and so no format.
  const QString suffix = QFileInfo(hostPath).suffix();
  if (suffix.isEmpty())
    return nullptr;
  for (const TableFileFormat& format : Formats) {
    // Adding 1 steps over the dot, so ".DBF" is compared as "DBF" and matches "dbf" as well.
    if (suffix.compare(QLatin1String(format.extension + 1), Qt::CaseInsensitive) == 0)
      return &format;
  }
  return nullptr;
}

std::optional<TableKind> TableKindOfPath(const QString& hostPath) {
  if (const TableFileFormat* format = FileFormatOfPath(hostPath))
    return format->kind;
  return std::nullopt;
}

std::unique_ptr<TableReader> OpenTableReader(const QString& hostPath,
                                             std::optional<int> unmarkedCodePage) {
  const TableFileFormat* format = FileFormatOfPath(hostPath);
  std::optional<CodePage> unmarkedPage;
  if (unmarkedCodePage) {
    // The number is checked whatever the format, so an unknown page is an error even for a Paradox
    // table, which makes no use of it. It also comes ahead of the extension error below.
    unmarkedPage = CodePage::ForNumber(*unmarkedCodePage);
    if (!unmarkedPage)
      throw TableError(
          QCoreApplication::translate("qdl::TableFiles", "%1: code page %2 is not known")
              .arg(hostPath)
              .arg(*unmarkedCodePage));
  }
  if (!format) {
    throw TableError(
        QCoreApplication::translate(
            "qdl::TableFiles", "%1: not a table file (the extension must be .DB, .DBF or .TXT)")
            .arg(hostPath));
  }
  // A commit a kill interrupted is finished before any of the table's files is read.
  FinishPendingCommit(hostPath);
  return format->openReader(hostPath, unmarkedPage);
}

// Any pending commit is finished first, as in OpenTableReader; otherwise the identity could
// describe files that the next open replaces. A path of no known format skips that step and yields
// the identity of the file alone.
TableIdentity TableFileIdentity(const QString& hostPath) {
  if (FileFormatOfPath(hostPath))
    FinishPendingCommit(hostPath);
  TableIdentity identity;
  identity.table = IdentityOf(hostPath);
  const TableFileFormat* format = FileFormatOfPath(hostPath);
  if (!format)
    return identity;
  // Companions that do not exist add no entry, so one that appears or vanishes later changes the
  // identity too.
  for (const char* extension : format->companions) {
    const QString found = FindCompanion(hostPath, QLatin1String(extension));
    if (!found.isEmpty())
      identity.companions.emplace_back(found, IdentityOf(found));
  }
  return identity;
}

FieldList ReadTableFields(const QString& hostPath) {
  // The reader is a temporary that lives to the end of this statement. Fields() returns a
  // reference into it, and returning by value copies the list before the reader goes.
  return OpenTableReader(hostPath)->Fields();
}

std::unique_ptr<TableWriter> CreateTableWriter(TableKind kind, const QString& hostPath,
                                               const FieldList& fields,
                                               const WriterOptions& options) {
  const TableFileFormat* format = FileFormatOf(kind);
  if (!format) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles",
                                    "%1: tables of this kind are not written by the table files")
            .arg(hostPath));
  }
  // An earlier commit to this path that was cut short is completed before the new writer starts on
  // the same names.
  FinishPendingCommit(hostPath);
  return format->createWriter(hostPath, fields, options);
}

}  // namespace qdl::db
