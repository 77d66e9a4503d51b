// Writing the session's report into a report file.
#include "definition/GridLayout.h"
#include "definition/ReportDefinition.h"
#include "files/ReportFile.h"
#include "files/ReportFileEncoding.h"
#include "files/ReportFileKeys.h"
#include "platform/OutputFile.h"
#include "platform/Text.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>

#include <cerrno>

namespace qdl {

namespace {

// Indexed by the row of the column grid, so the order must follow the FieldRow values; the name
// becomes %1 of the ColumnPlace sentences. An entry too few would still compile and leave a null
// pointer at the end.
const char* const RowNames[FieldRow::Count] = {
    QT_TRANSLATE_NOOP("qdl::ReportFile", "heading"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "table"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "field"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "show"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "sort"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 1"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 2"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 3"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 4"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 5"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "spare row"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "table location"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "type"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "length"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter record 1"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter record 2"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter record 3"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter record 4"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "filter record 5"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "alignment"),
    QT_TRANSLATE_NOOP("qdl::ReportFile", "total")};
// Indexed by LinkColumn value. The link cells start at 1 (LeftField), so entry 0 only fills the
// gap.
const char* const LinkCellNames[] = {"",
                                     QT_TRANSLATE_NOOP("qdl::ReportFile", "left linking field"),
                                     QT_TRANSLATE_NOOP("qdl::ReportFile", "link word"),
                                     QT_TRANSLATE_NOOP("qdl::ReportFile", "right linking field"),
                                     QT_TRANSLATE_NOOP("qdl::ReportFile", "left type"),
                                     QT_TRANSLATE_NOOP("qdl::ReportFile", "right type")};

// The sentences that refuse a text of one place in the file, whole for the translations; %1 and
// %2 name the place. Without a tilde sentence, "~" is no separator there.
struct StorePlace {
  const char* lineBreak;
  const char* tilde;
};

// No tilde sentence, because the parser cuts a settings line at its first "=" and takes the rest
// whole: "Title=A=B~C" comes back as the title "A=B~C".
constexpr StorePlace SettingPlace{
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the setting %1 holds a line break, which a "
                      "report file cannot store."),
    nullptr};
// The parser cuts a table line at its first "~", so a "~" in the location would push the rest of
// the location into the alias.
constexpr StorePlace TableLocationPlace{
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the location of table %1 holds a line break, "
                      "which a report file cannot store."),
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the location of table %1 holds the character "
                      "~, which a report file cannot store.")};
constexpr StorePlace TableAliasPlace{
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the alias of table %1 holds a line break, "
                      "which a report file cannot store."),
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the alias of table %1 holds the character ~, "
                      "which a report file cannot store.")};
constexpr StorePlace ColumnPlace{
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the %1 of column %2 holds a line break, which "
                      "a report file cannot store."),
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the %1 of column %2 holds the character ~, "
                      "which a report file cannot store.")};
constexpr StorePlace LinkPlace{
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the %1 of link %2 holds a line break, which a "
                      "report file cannot store."),
    QT_TRANSLATE_NOOP("qdl::ReportFile",
                      "The report cannot be saved: the %1 of link %2 holds the character ~, "
                      "which a report file cannot store.")};

// Looks up a text at run time in the context under which QT_TRANSLATE_NOOP marked it; the tables
// above hold only the untranslated texts.
QString Translated(const char* text) {
  return QCoreApplication::translate("qdl::ReportFile", text);
}

// Refuses a text the file cannot hold: "~" separates cells and a line break ends the line.
void CheckStorable(const QString& text, const StorePlace& place, const QString& name,
                   const QString& number = QString()) {
  // Either character counts on its own, not just the pair CR LF.
  const bool breaks = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
  const bool tilde = place.tilde != nullptr && text.contains(QLatin1Char('~'));
  if (!breaks && !tilde)
    return;
  // A text with both faults is reported for its line break. The tilde sentence is reached only
  // when tilde is true, so it is not null here.
  const QString sentence = Translated(breaks ? place.lineBreak : place.tilde);
  // Settings and tables have one place marker and pass no number; columns and links have two. The
  // two-argument arg fills both markers in one pass, so a "%2" inside the name stays as it is.
  throw ReportFileError(number.isEmpty() ? sentence.arg(name) : sentence.arg(name, number),
                        ReportFileError::Box::Error);
}

}  // namespace

// Builds the text in the order ParseReportFile reads it and stops with an exception at the first
// text that cannot be stored. It touches no file itself.
QByteArray ReportFileBytes(const ReportDefinition& definition) {
  QStringList lines;
  // The parser expects these four lines at these positions: it checks the second as the format
  // version and skips the third unread.
  lines << QStringLiteral("[QUENDEL]") << QStringLiteral("FileVersion=1.0")
        << QStringLiteral("QdlVersion=") + definition.Setting(SettingIndex::Version)
        << QStringLiteral("[SETTINGS]");
  for (const ReportSettingKey& key : ReportSettingKeys) {
    const QString& value = definition.Setting(key.index);
    CheckStorable(value, SettingPlace, QString::fromLatin1(key.name));
    lines << QString::fromLatin1(key.name) + QLatin1Char('=') + value;
  }
  // The count includes column 0, which is not written. It keeps the grid's width when columns are
  // left out below: with a count of 6 and headings only in columns 1, 2 and 4, three lines are
  // written, which load as columns 1 to 3 of a grid still 6 wide.
  lines << QStringLiteral("ColumnCount=") + QString::number(definition.fieldGrid.ColumnCount());
  lines << ReportOptionLines(definition.options);
  CheckStorable(definition.logo.path, SettingPlace, QStringLiteral("Logo"));
  lines << ReportLogoLines(definition.logo);

  lines << QStringLiteral("[TABLES]");
  const TablesOutline& tables = definition.tables;
  for (int item : tables.TableItems()) {
    // The location stands in the hidden line one index before the table's item; the item's own
    // text is the alias.
    const QString& location = tables.HiddenLine(item - 1);
    const QString& alias = tables.Text(item);
    CheckStorable(location, TableLocationPlace, alias);
    CheckStorable(alias, TableAliasPlace, alias);
    lines << location + QLatin1Char('~') + alias;
  }

  lines << QStringLiteral("[FILTERS]");
  const StringGrid& fields = definition.fieldGrid;
  for (int column = 1; column < fields.ColumnCount(); ++column) {
    // A column without a heading is left out, whatever its other cells hold, and those cells are
    // not checked either.
    if (IsBlank(fields.Cell(column, FieldRow::Header)))
      continue;
    QString line;
    for (int row = 0; row < FieldRow::Count; ++row) {
      const QString& cell = fields.Cell(column, row);
      CheckStorable(cell, ColumnPlace, Translated(RowNames[row]), QString::number(column));
      // The last cell needs its "~" too: the parser takes only text that ends in one, so without
      // it the total would come back empty.
      line += cell + QLatin1Char('~');
    }
    lines << line;  // written whole, also past 255 characters
  }

  // Section headers are written even when nothing follows, since the parser treats a file that
  // ends before an expected header as damaged.
  lines << QStringLiteral("[LINKS]");
  const StringGrid& links = definition.linkGrid;
  for (int row = 1; row <= MaxLinks; ++row) {
    // A link counts as present when its link word is filled. Skipped rows leave no gap in the
    // file, so later links move up when it is read.
    if (IsBlank(links.Cell(LinkColumn::Word, row)))
      continue;
    QString line;
    for (int column = LinkColumn::LeftField; column <= LinkColumn::RightType; ++column) {
      const QString& cell = links.Cell(column, row);
      CheckStorable(cell, LinkPlace, Translated(LinkCellNames[column]), QString::number(row));
      line += cell + QLatin1Char('~');
    }
    lines << line;
  }

  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  // The encoding is chosen for the text as a whole: one character outside Windows-1252 in a single
  // cell makes the entire file UTF-8.
  return EncodeReportFileText(text);
}

void WriteReportFile(const ReportDefinition& definition, const QString& path) {
  // Built before the output file is created, so a text that cannot be stored is refused before
  // anything is written.
  const QByteArray bytes = ReportFileBytes(definition);
  OutputFile file(path);
  if (const QString reason = file.Create(); !reason.isEmpty()) {
    throw ReportFileError(
        QCoreApplication::translate("qdl::ReportFile", "Cannot create %1: %2").arg(path, reason),
        ReportFileError::Box::Error);
  }
  // Create, Write and Commit return the reason of a failure, empty on success. Commit runs only
  // after a complete Write, so a partly written file does not replace the earlier one.
  QString reason = file.Write(bytes);
  if (reason.isEmpty())
    reason = file.Commit();
  if (reason.isEmpty())
    return;
  throw ReportFileError(QCoreApplication::translate(
                            "qdl::ReportFile", "Cannot write %1: %2. The file was not changed.")
                            .arg(path, reason),
                        ReportFileError::Box::Error);
}

}  // namespace qdl
