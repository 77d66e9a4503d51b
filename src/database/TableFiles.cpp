#include "database/TableFiles.h"

#include "database/DatabaseError.h"
#include "database/codepage/CodePageNames.h"
#include "database/dbase/DbaseReader.h"
#include "database/dbase/DbaseWriter.h"
#include "database/io/ByteSource.h"
#include "database/io/Companion.h"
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
  char version = 0;
  dbf.ReadSome(0, &version, 1);
  const auto byte = static_cast<unsigned char>(version);
  const bool fox = byte == 0x30 || byte == 0x31 || byte == 0x32 || byte == 0xF5 || byte == 0xFB;
  const QStringList extensions = fox ? QStringList{QStringLiteral("fpt"), QStringLiteral("dbt")}
                                     : QStringList{QStringLiteral("dbt"), QStringLiteral("fpt")};
  for (const QString& extension : extensions) {
    const QString found = FindCompanion(hostPath, extension);
    if (!found.isEmpty())
      return ByteSource::Open(found);
  }
  return nullptr;
}

std::optional<CodePage> SidecarPage(const QString& hostPath) {
  const QString found = FindCompanion(hostPath, QStringLiteral("cpg"));
  if (found.isEmpty())
    return std::nullopt;
  QFile file(found);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const auto number = CodePageOfName(QString::fromLatin1(file.read(256)).trimmed());
  if (!number)
    return std::nullopt;
  return CodePage::ForNumber(*number);
}

std::unique_ptr<TableReader> OpenText(const QString& hostPath,
                                      const std::optional<CodePage>& unmarkedPage) {
  const QString schemaPath = FindCompanion(hostPath, QStringLiteral("sch"));
  if (schemaPath.isEmpty()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles",
                                    "%1: the schema file %2 is missing; a text table needs one "
                                    "to describe its fields")
            .arg(hostPath, QFileInfo(CompanionPath(hostPath, QStringLiteral("sch"))).fileName()));
  }
  auto schemaSource = ByteSource::Open(schemaPath);
  if (schemaSource->Size() > 1 << 20)
    schemaSource->Fail(
        QCoreApplication::translate("qdl::TableFiles", "the schema file is too large"));
  const QByteArray schemaBytes = schemaSource->ReadExact(
      0, schemaSource->Size(), QCoreApplication::translate("qdl::TableFiles", "the schema"));
  return std::make_unique<TextReader>(ByteSource::Open(hostPath),
                                      ParseTextSchema(schemaBytes, schemaPath), unmarkedPage);
}

}  // namespace

std::optional<TableKind> TableKindOfPath(const QString& hostPath) {
  const QString suffix = QFileInfo(hostPath).suffix().toLower();
  if (suffix == QLatin1String("db"))
    return TableKind::Paradox;
  if (suffix == QLatin1String("dbf"))
    return TableKind::DBase;
  if (suffix == QLatin1String("txt"))
    return TableKind::Text;
  return std::nullopt;
}

std::unique_ptr<TableReader> OpenTableReader(const QString& hostPath,
                                             std::optional<int> unmarkedCodePage) {
  const auto kind = TableKindOfPath(hostPath);
  std::optional<CodePage> unmarkedPage;
  if (unmarkedCodePage) {
    unmarkedPage = CodePage::ForNumber(*unmarkedCodePage);
    if (!unmarkedPage)
      throw TableError(
          QCoreApplication::translate("qdl::TableFiles", "%1: code page %2 is not known")
              .arg(hostPath)
              .arg(*unmarkedCodePage));
  }
  if (!kind) {
    throw TableError(
        QCoreApplication::translate(
            "qdl::TableFiles", "%1: not a table file (the extension must be .DB, .DBF or .TXT)")
            .arg(hostPath));
  }
  switch (*kind) {
    case TableKind::Paradox: {
      auto db = ByteSource::Open(hostPath);
      const QString mb = FindCompanion(hostPath, QStringLiteral("mb"));
      return std::make_unique<ParadoxReader>(std::move(db),
                                             mb.isEmpty() ? nullptr : ByteSource::Open(mb));
    }
    case TableKind::DBase: {
      auto dbf = ByteSource::Open(hostPath);
      auto memo = OpenDbaseMemo(hostPath, *dbf);
      return std::make_unique<DbaseReader>(std::move(dbf), std::move(memo), SidecarPage(hostPath),
                                           unmarkedPage);
    }
    case TableKind::Text:
      return OpenText(hostPath, unmarkedPage);
    default:
      break;
  }
  throw TableError(
      QCoreApplication::translate("qdl::TableFiles", "%1: not a table file").arg(hostPath));
}

TableIdentity TableFileIdentity(const QString& hostPath) {
  QStringList extensions;
  switch (TableKindOfPath(hostPath).value_or(TableKind::Sqlite)) {
    case TableKind::Paradox:
      extensions = {QStringLiteral("mb")};
      break;
    case TableKind::DBase:
      extensions = {QStringLiteral("dbt"), QStringLiteral("fpt"), QStringLiteral("cpg")};
      break;
    case TableKind::Text:
      extensions = {QStringLiteral("sch")};
      break;
    default:
      break;
  }
  TableIdentity identity;
  identity.table = IdentityOf(hostPath);
  for (const QString& extension : extensions) {
    const QString found = FindCompanion(hostPath, extension);
    if (!found.isEmpty())
      identity.companions.emplace_back(found, IdentityOf(found));
  }
  return identity;
}

FieldList ReadTableFields(const QString& hostPath) {
  return OpenTableReader(hostPath)->Fields();
}

std::unique_ptr<TableWriter> CreateTableWriter(TableKind kind, const QString& hostPath,
                                               const FieldList& fields,
                                               const WriterOptions& options) {
  switch (kind) {
    case TableKind::Paradox:
      return std::make_unique<ParadoxWriter>(hostPath, fields, options);
    case TableKind::DBase:
      return std::make_unique<DbaseWriter>(hostPath, fields, options);
    case TableKind::Text:
      return std::make_unique<TextWriter>(hostPath, fields, options);
    default:
      throw TableError(
          QCoreApplication::translate("qdl::TableFiles",
                                      "%1: tables of this kind are not written by the table files")
              .arg(hostPath));
  }
}

}  // namespace qdl::db
