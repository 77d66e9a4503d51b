#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "definition/TableOperations.h"
#include "files/ReportFile.h"
#include "files/ReportFileKeys.h"
#include "platform/Conversion.h"
#include "platform/RegularFile.h"
#include "platform/Text.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

namespace qdl {

namespace {

// A grid wider than this is not a report someone made by hand or by dragging fields.
constexpr int MaxColumnCount = 10000;

QString DecodeReportFile(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  if (!utf8.hasError())
    return text;
  return DecodeWindows1252(bytes);
}

// The lines of a file, read whole whatever their length.
class LineReader {
 public:
  explicit LineReader(const QString& text) {
    lines_ = text.split(QLatin1Char('\n'));
    for (QString& line : lines_) {
      if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    }
    if (!lines_.isEmpty() && lines_.last().isEmpty())
      lines_.removeLast();  // after the last CR LF
  }
  bool AtEnd() const { return next_ >= lines_.size(); }
  // The next line; past the end an empty text, as reading at the end of a file gives.
  QString Next() { return AtEnd() ? QString() : lines_.at(next_++); }

 private:
  QStringList lines_;
  qsizetype next_ = 0;
};

// Reads the lines of a section up to the header that ends it; a file that ends first is damaged.
QStringList SectionLines(LineReader& reader, const QString& endHeader) {
  QStringList lines;
  while (true) {
    if (reader.AtEnd()) {
      throw ReportFileError(
          QStringLiteral("The report file is damaged: it ends before its %1 section.")
              .arg(endHeader),
          ReportFileError::Box::Plain);
    }
    QString line = reader.Next();
    if (line == endHeader)
      return lines;
    lines.append(line);
  }
}

// Splits a line at "~" into count texts; texts missing at the end are empty.
QStringList Cells(const QString& line, int count) {
  QStringList cells;
  QString rest = line;
  for (int i = 0; i < count; ++i) {
    const qsizetype tilde = rest.indexOf(QLatin1Char('~'));
    if (tilde < 0) {
      cells.append(QString());
      rest.clear();
      continue;
    }
    cells.append(rest.left(tilde));
    rest = rest.mid(tilde + 1);
  }
  return cells;
}

void ReadSetting(ReportSession& session, const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals < 0)
    return;
  const QString key = line.left(equals);
  const QString value = line.mid(equals + 1);
  for (const ReportSettingKey& setting : ReportSettingKeys) {
    if (key == QLatin1String(setting.name)) {
      session.Settings().Set(setting.index, value);
      return;
    }
  }
  if (ReadReportOption(key, value, session.Definition().options))
    return;
  if (key == QLatin1String("ColumnCount")) {
    const int count = StrToInt(value);
    if (count < 1 || count > MaxColumnCount) {
      throw ReportFileError(
          QStringLiteral("The report file is damaged: ColumnCount %1 is out of range.").arg(value),
          ReportFileError::Box::Error);
    }
    session.FieldGrid().SetColumnCount(count);
  }
}

// Adds the table of a table line; false when AddTable failed.
bool ReadTable(ReportSession& session, const QString& line) {
  const qsizetype tilde = line.indexOf(QLatin1Char('~'));
  const QString location = tilde < 0 ? line : line.left(tilde);
  const QString alias = tilde < 0 ? QString() : line.mid(tilde + 1);
  if (location.size() >= 3 && location.at(1) == QLatin1Char(':') &&
      location.at(2) == QLatin1Char('\\')) {
    const qsizetype separator =
        std::max(location.lastIndexOf(QLatin1Char('\\')), location.lastIndexOf(QLatin1Char(':')));
    return AddTable(session, location.left(separator + 1), location.mid(separator + 1), alias);
  }
  const QString rest = location.mid(1);
  const qsizetype colon = rest.indexOf(QLatin1Char(':'));
  return AddTable(session, colon < 0 ? QString() : rest.left(colon), rest.mid(colon + 1), alias);
}

}  // namespace

bool FileVersionAccepted(const QString& version) {
  return QString::compare(version, QStringLiteral("1.0"), Qt::CaseSensitive) <= 0;
}

bool ReadReportFile(ReportSession& session, const QString& path) {
  if (const QString problem = NotARegularFile(path); !problem.isEmpty()) {
    throw ReportFileError(QStringLiteral("Cannot open %1: %2").arg(path, problem),
                          ReportFileError::Box::Error);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ReportFileError(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()),
                          ReportFileError::Box::Error);
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    throw ReportFileError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()),
                          ReportFileError::Box::Error);
  }
  file.close();
  LineReader reader(DecodeReportFile(bytes));

  if (reader.Next() != QLatin1String("[QUENDEL]")) {
    throw ReportFileError(QStringLiteral("The file you have selected is not a valid report file."),
                          ReportFileError::Box::Information);
  }
  const QString versionLine = reader.Next();
  const qsizetype equals = versionLine.indexOf(QLatin1Char('='));
  const QString version = equals < 0 ? versionLine : versionLine.mid(equals + 1);
  if (!FileVersionAccepted(version)) {
    throw ReportFileError(
        QStringLiteral("ERROR: This is a version ") + version +
            QStringLiteral(" report file format.") +
            QStringLiteral("  You need this version or later of Quendel to open this file."),
        ReportFileError::Box::Plain);
  }
  reader.Next();  // the program version that wrote the file
  if (reader.Next() != QLatin1String("[SETTINGS]")) {
    throw ReportFileError(QStringLiteral("The SETTINGS section is invalid or not found."),
                          ReportFileError::Box::Information);
  }

  // Every section is read before anything is added, so a damaged file adds no table.
  const QStringList settings = SectionLines(reader, QStringLiteral("[TABLES]"));
  const QStringList tables = SectionLines(reader, QStringLiteral("[FILTERS]"));
  const QStringList columns = SectionLines(reader, QStringLiteral("[LINKS]"));
  QStringList links;
  while (!reader.AtEnd())
    links.append(reader.Next());

  for (const QString& line : settings)
    ReadSetting(session, line);
  for (const QString& line : tables) {
    if (!ReadTable(session, line))
      return false;
  }
  StringGrid& fields = session.FieldGrid();
  int column = 1;
  for (const QString& line : columns) {
    if (column >= fields.ColumnCount())
      fields.SetColumnCount(column + 1);
    const QStringList cells = Cells(line, FieldRow::Count);
    for (int row = 0; row < FieldRow::Count; ++row)
      fields.SetCell(column, row, cells.at(row));
    ++column;
  }
  StringGrid& linkGrid = session.LinkGrid();
  int row = 1;
  for (const QString& line : links) {
    if (row > MaxLinks)
      break;
    const QStringList cells = Cells(line, LinkColumn::RightType);
    for (int cell = LinkColumn::LeftField; cell <= LinkColumn::RightType; ++cell) {
      linkGrid.SetCell(cell, row, cells.at(cell - 1));
    }
    ++row;
  }
  return true;
}

}  // namespace qdl
