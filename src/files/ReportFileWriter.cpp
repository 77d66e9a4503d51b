#include "definition/GridLayout.h"
#include "definition/ReportDefinition.h"
#include "files/ReportFile.h"
#include "files/ReportFileEncoding.h"
#include "files/ReportFileKeys.h"
#include "platform/OutputFile.h"
#include "platform/Text.h"
#include "platform/WriteFailure.h"

#include <cerrno>

namespace qdl {

namespace {

const char* const RowNames[FieldRow::Count] = {"heading",
                                               "table",
                                               "field",
                                               "show",
                                               "sort",
                                               "filter 1",
                                               "filter 2",
                                               "filter 3",
                                               "filter 4",
                                               "filter 5",
                                               "spare row",
                                               "table location",
                                               "type",
                                               "length",
                                               "filter record 1",
                                               "filter record 2",
                                               "filter record 3",
                                               "filter record 4",
                                               "filter record 5",
                                               "alignment",
                                               "total"};
const char* const LinkCellNames[] = {
    "", "left linking field", "link word", "right linking field", "left type", "right type"};

// Refuses a text the file cannot hold: "~" separates cells and a line break ends the line.
void CheckStorable(const QString& text, const QString& where, bool tildeSeparates) {
  const bool breaks = text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
  const bool tilde = tildeSeparates && text.contains(QLatin1Char('~'));
  if (!breaks && !tilde)
    return;
  throw ReportFileError(
      QStringLiteral("The report cannot be saved: %1 holds %2, which a report file cannot store.")
          .arg(where, breaks ? QStringLiteral("a line break") : QStringLiteral("the character ~")),
      ReportFileError::Box::Error);
}

}  // namespace

QByteArray ReportFileBytes(const ReportDefinition& definition) {
  QStringList lines;
  lines << QStringLiteral("[QUENDEL]") << QStringLiteral("FileVersion=1.0")
        << QStringLiteral("QdlVersion=") + definition.Setting(SettingIndex::Version)
        << QStringLiteral("[SETTINGS]");
  for (const ReportSettingKey& key : ReportSettingKeys) {
    const QString& value = definition.Setting(key.index);
    CheckStorable(value, QStringLiteral("the setting ") + QString::fromLatin1(key.name), false);
    lines << QString::fromLatin1(key.name) + QLatin1Char('=') + value;
  }
  lines << QStringLiteral("ColumnCount=") + QString::number(definition.fieldGrid.ColumnCount());
  lines << ReportOptionLines(definition.options);

  lines << QStringLiteral("[TABLES]");
  const TablesOutline& tables = definition.tables;
  for (int item : tables.TableItems()) {
    const QString& location = tables.HiddenLine(item - 1);
    const QString& alias = tables.Text(item);
    CheckStorable(location, QStringLiteral("the location of table ") + alias, true);
    CheckStorable(alias, QStringLiteral("the alias of table ") + alias, true);
    lines << location + QLatin1Char('~') + alias;
  }

  lines << QStringLiteral("[FILTERS]");
  const StringGrid& fields = definition.fieldGrid;
  for (int column = 1; column < fields.ColumnCount(); ++column) {
    if (IsBlank(fields.Cell(column, FieldRow::Header)))
      continue;
    QString line;
    for (int row = 0; row < FieldRow::Count; ++row) {
      const QString& cell = fields.Cell(column, row);
      CheckStorable(
          cell,
          QStringLiteral("the %1 of column %2").arg(QString::fromLatin1(RowNames[row])).arg(column),
          true);
      line += cell + QLatin1Char('~');
    }
    lines << line;  // written whole, also past 255 characters
  }

  lines << QStringLiteral("[LINKS]");
  const StringGrid& links = definition.linkGrid;
  for (int row = 1; row <= MaxLinks; ++row) {
    if (IsBlank(links.Cell(LinkColumn::Word, row)))
      continue;
    QString line;
    for (int column = LinkColumn::LeftField; column <= LinkColumn::RightType; ++column) {
      const QString& cell = links.Cell(column, row);
      CheckStorable(cell,
                    QStringLiteral("the %1 of link %2")
                        .arg(QString::fromLatin1(LinkCellNames[column]))
                        .arg(row),
                    true);
      line += cell + QLatin1Char('~');
    }
    lines << line;
  }

  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  return EncodeReportFileText(text);
}

void WriteReportFile(const ReportDefinition& definition, const QString& path) {
  const QByteArray bytes = ReportFileBytes(definition);
  OutputFile file(path);
  if (const QString reason = file.Create(); !reason.isEmpty()) {
    throw ReportFileError(QStringLiteral("Cannot create %1: %2").arg(path, reason),
                          ReportFileError::Box::Error);
  }
  QString reason = file.Write(bytes);
  if (reason.isEmpty())
    reason = file.Commit();
  if (reason.isEmpty())
    return;
  throw ReportFileError(
      QStringLiteral("Cannot write %1: %2. The file was not changed.").arg(path, reason),
      ReportFileError::Box::Error);
}

}  // namespace qdl
