// Copying a result into a new Paradox, dBase or text table.
#include "database/engine/TableCopy.h"

#include "database/CopyFields.h"
#include "database/DatabaseError.h"
#include "database/ExportKinds.h"
#include "database/ValueText.h"
#include "database/codepage/CodePage.h"
#include "database/engine/RecordScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qdl::db {

namespace {

QString KindName(ExportKind kind) {
  return QLatin1String(ExportKindOf(kind).name);
}

// A number kept as its exact decimal text goes into a number field as a number; every other
// value as it is, for the writer to store or refuse.
Value ExportValue(Value value, TypeCode type) {
  const auto* text = std::get_if<QString>(&value);
  if (!text || (type != TypeCode::BCD && type != TypeCode::Currency && type != TypeCode::Float))
    return value;
  bool ok = false;
  const double number = text->toDouble(&ok);
  return ok ? Value(number) : value;
}

// A value as the copy writes it: numbers without the noise of binary arithmetic, so that their
// decimals are the ones the report shows.
Value CopiedValue(Value value) {
  if (auto* number = std::get_if<double>(&value))
    *number = RoundToFifteenDigits(*number);
  return value;
}

// Tells the progress and asks the stop every so many records: often enough for the window,
// rarely enough to cost nothing measurable.
void AskProgress(const RowProgress& progress, const StopToken& stop, int row, qint64 written) {
  constexpr int RowsBetweenQuestions = 4096;
  if ((row + 1) % RowsBetweenQuestions != 0)
    return;
  if (progress)
    progress(written);
  if (stop.Requested())
    throw CanceledError();
}

}  // namespace

namespace {

// The profiles of every column, from one pass over the rows in order; with a page, also whether
// each text has its bytes in it. rows, when given, receives the number of rows.
std::vector<ColumnProfile> Profiles(const ResultSet& result, const RowProgress& progress,
                                    const StopToken& stop, const std::optional<CodePage>& page,
                                    bool* fitsPage, int* rows = nullptr) {
  const auto& columns = result.Columns();
  std::vector<ColumnProfile> profiles(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) {
    profiles[c].name = columns[c].label;
    profiles[c].type = columns[c].type;
    // A text column is as wide as its source field, also when no value (or no long one) is seen.
    if (columns[c].type == TypeCode::String)
      profiles[c].maxTextLength = std::max(columns[c].size, 0);
  }
  // Widths and types do not hang on the order of the rows: this pass need not sort them.
  result.Restart(PassOrder::Any);
  int row = 0;
  for (; result.HasRow(row); ++row) {
    for (size_t c = 0; c < columns.size(); ++c) {
      const Value value =
          CopiedValue(ExportValue(result.Get(row, static_cast<int>(c)), columns[c].type));
      profiles[c].Observe(value);
      if (const auto* text = std::get_if<QString>(&value);
          text && page && fitsPage && *fitsPage && page->FirstUnencodable(*text)) {
        *fitsPage = false;
      }
    }
    AskProgress(progress, stop, row, 0);
  }
  if (rows != nullptr)
    *rows = row;
  return profiles;
}

// A dBase table of texts no single page holds (Stanisław beside São José) is written in UTF-8:
// its text fields are as wide as the longest text's bytes.
std::vector<ColumnProfile> InUtf8(std::vector<ColumnProfile> profiles) {
  for (ColumnProfile& profile : profiles)
    profile.maxTextLength = profile.maxUtf8Length;
  return profiles;
}

}  // namespace

FieldList ExportFields(const ResultSet& result, ExportKind kind, const RowProgress& progress,
                       const StopToken& stop) {
  return ChooseCopyFields(ToTableKind(kind),
                          Profiles(result, progress, stop, std::nullopt, nullptr));
}

void CopyResultToTable(const ResultSet& result, TableFormats& formats, ExportKind kind,
                       const QString& hostDirectory, const QString& tableName,
                       const QStringList& sourceFiles, const RowProgress& progress,
                       const StopToken& stop, int codePage) {
  // The stop may come before the first record, which no question would reach in a short result.
  if (stop.Requested())
    throw CanceledError();
  QString name = tableName.trimmed();
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    throw DatabaseError(
        QCoreApplication::translate("qdl::Engine", "%1 is not a table name").arg(tableName));
  }
  const QString extension = TableExtension(kind);
  const QString suffix = QFileInfo(name).suffix();
  if (suffix.isEmpty()) {
    name += extension;
  } else if (QLatin1Char('.') + suffix.toUpper() != extension) {
    throw DatabaseError(QCoreApplication::translate(
                            "qdl::Engine", "%1 is not a name for a %2 table (they end in %3)")
                            .arg(name, KindName(kind), extension));
  }
  // Replace an existing table of any letter case rather than leave two.
  QString path = QDir(hostDirectory).filePath(name);
  for (const QString& entry : QDir(hostDirectory).entryList(QDir::Files)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      path = QDir(hostDirectory).filePath(entry);
  }
  // Replacing a table the result came from would destroy the data the report is made of.
  const QString target = QFileInfo(path).canonicalFilePath();
  for (const QString& source : sourceFiles) {
    if (!target.isEmpty() && QFileInfo(source).canonicalFilePath() == target) {
      throw DatabaseError(
          QCoreApplication::translate(
              "qdl::Engine", "%1 is a table the report reads; export to a table of another name.")
              .arg(QDir::toNativeSeparators(path)));
    }
  }
  // Paradox and text tables have one single-byte page, and refuse a text it cannot hold.
  bool fitsPage = true;
  std::optional<CodePage> page;
  if (kind == ExportKind::DBase)
    page = CodePage::ForNumber(codePage);
  // The second pass runs the statement again: its rows must be the ones the fields were chosen
  // for, or a table changed in between.
  const auto changed = [&] {
    return DatabaseError(
        QCoreApplication::translate(
            "qdl::Engine", "The tables of the report changed while %1 was written; export again.")
            .arg(QDir::toNativeSeparators(path)));
  };
  int rows = 0;
  std::vector<ColumnProfile> profiles;
  try {
    profiles = Profiles(result, progress, stop, page, &fitsPage, &rows);
  } catch (const TableChangedError&) {
    throw changed();  // found by a measuring pass read from the file
  }
  if (!fitsPage) {
    codePage = CodePage::Utf8;
    profiles = InUtf8(std::move(profiles));
  }
  const FieldList fields = ChooseCopyFields(ToTableKind(kind), profiles);
  std::unique_ptr<TableWriter> writer = formats.CreateWriter(kind, path, fields, codePage, rows);
  std::vector<Value> record(fields.size());
  result.Restart();
  int row = 0;
  for (; result.HasRow(row); ++row) {
    if (row == rows)
      throw changed();
    for (size_t c = 0; c < fields.size(); ++c)
      record[c] =
          CopiedValue(ExportValue(result.Get(row, static_cast<int>(c)), result.Columns()[c].type));
    writer->Append(record);
    AskProgress(progress, stop, row, row + 1);
  }
  if (row != rows)
    throw changed();
  writer->Commit();
}

}  // namespace qdl::db
