// Splitting the lines of a report file into its parts.
#include "files/ReportFileParser.h"

#include "definition/GridLayout.h"
#include "files/ReportFile.h"
#include "files/ReportFileEncoding.h"
#include "files/ReportFileKeys.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// A grid wider than this is not a report someone made by hand or by dragging fields.
constexpr int MaxColumnCount = 10000;

[[noreturn]] void Damaged(const QString& what) {
  throw ReportFileError(
      QCoreApplication::translate("qdl::ReportFile", "The report file is damaged: %1").arg(what),
      ReportFileError::Box::Error);
}

// The lines of a file, read whole whatever their length, with their numbers for messages.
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
  QString Next() {
    if (AtEnd())
      return QString();
    const QString& line = lines_.at(next_++);
    // A text file holds no NUL: a title or cell with one would be cut wherever it is shown.
    if (line.contains(QChar(0)))
      Damaged(
          QCoreApplication::translate("qdl::ReportFile", "line %1 holds a NUL byte.").arg(next_));
    return line;
  }
  // The number of the line Next returned last, from 1.
  qsizetype LineNumber() const { return next_; }

 private:
  QStringList lines_;
  qsizetype next_ = 0;
};

// A line of a section with its number.
struct NumberedLine {
  qsizetype number;
  QString text;
};

// Reads the lines of a section up to the header that ends it; a file that ends first is damaged.
std::vector<NumberedLine> SectionLines(LineReader& reader, const QString& endHeader) {
  std::vector<NumberedLine> lines;
  while (true) {
    if (reader.AtEnd()) {
      throw ReportFileError(
          QCoreApplication::translate("qdl::ReportFile",
                                      "The report file is damaged: it ends before its %1 section.")
              .arg(endHeader),
          ReportFileError::Box::Plain);
    }
    QString line = reader.Next();
    if (line == endHeader)
      return lines;
    lines.push_back({reader.LineNumber(), std::move(line)});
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

// Cells whose text the report's SQL is made of: the grid would cut them at 255 characters and
// so change what they say.
constexpr struct {
  int row;
  const char* name;
} MeaningfulColumnCells[] = {
    {FieldRow::Table, QT_TRANSLATE_NOOP("qdl::ReportFile", "table alias")},
    {FieldRow::Field, QT_TRANSLATE_NOOP("qdl::ReportFile", "field or expression")},
    {FieldRow::Location, QT_TRANSLATE_NOOP("qdl::ReportFile", "table location")},
    {FieldRow::FilterRecord(1), QT_TRANSLATE_NOOP("qdl::ReportFile", "record of filter 1")},
    {FieldRow::FilterRecord(2), QT_TRANSLATE_NOOP("qdl::ReportFile", "record of filter 2")},
    {FieldRow::FilterRecord(3), QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 3")},
    {FieldRow::FilterRecord(4), QT_TRANSLATE_NOOP("qdl::ReportFile", "record of filter 4")},
    {FieldRow::FilterRecord(5), QT_TRANSLATE_NOOP("qdl::ReportFile", "filter 5")},
};

void CheckColumnCells(const NumberedLine& line, const QStringList& cells) {
  for (const auto& cell : MeaningfulColumnCells) {
    if (cells.at(cell.row).size() > MaxTextLength) {
      Damaged(QCoreApplication::translate(
                  "qdl::ReportFile",
                  "line %1: the %2 is %3 characters long, more than the %4 a cell "
                  "holds.")
                  .arg(line.number)
                  .arg(QCoreApplication::translate("qdl::ReportFile", cell.name))
                  .arg(cells.at(cell.row).size())
                  .arg(MaxTextLength));
    }
  }
}

void CheckLinkCells(const NumberedLine& line, const QStringList& cells) {
  for (const QString& cell : cells) {
    if (cell.size() > MaxTextLength) {
      Damaged(QCoreApplication::translate(
                  "qdl::ReportFile",
                  "line %1: a link field is %2 characters long, more than the %3 a "
                  "cell holds.")
                  .arg(line.number)
                  .arg(cell.size())
                  .arg(MaxTextLength));
    }
  }
}

void ParseSetting(ParsedReportFile& parsed, const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals < 0)
    return;
  const QString key = line.left(equals);
  const QString value = line.mid(equals + 1);
  for (const ReportSettingKey& setting : ReportSettingKeys) {
    if (key == QLatin1String(setting.name)) {
      parsed.settings.emplace_back(setting.index, value);
      return;
    }
  }
  if (key != QLatin1String("ColumnCount")) {
    // The report options (ReadReportOption) and keys of later versions, kept for the session.
    parsed.options.emplace_back(key, value);
    return;
  }
  const int count = StrToInt(value);
  if (count < 1 || count > MaxColumnCount) {
    throw ReportFileError(
        QCoreApplication::translate("qdl::ReportFile",
                                    "The report file is damaged: ColumnCount %1 is out of range.")
            .arg(value),
        ReportFileError::Box::Error);
  }
  parsed.columnCount = count;
}

ReportFileTable ParseTable(const QString& line) {
  const qsizetype tilde = line.indexOf(QLatin1Char('~'));
  const QString location = tilde < 0 ? line : line.left(tilde);
  const QString alias = tilde < 0 ? QString() : line.mid(tilde + 1);
  if (location.size() >= 3 && location.at(1) == QLatin1Char(':') &&
      location.at(2) == QLatin1Char('\\')) {
    const qsizetype separator =
        std::max(location.lastIndexOf(QLatin1Char('\\')), location.lastIndexOf(QLatin1Char(':')));
    return {location.left(separator + 1), location.mid(separator + 1), alias};
  }
  const QString rest = location.mid(1);
  const qsizetype colon = rest.indexOf(QLatin1Char(':'));
  return {colon < 0 ? QString() : rest.left(colon), rest.mid(colon + 1), alias};
}

// A version text as this program writes them: digits and points.
bool LooksLikeVersion(const QString& text) {
  for (const QChar c : text) {
    if (!c.isDigit() && c != QLatin1Char('.'))
      return false;
  }
  return true;
}

}  // namespace

bool FileVersionAccepted(const QString& version) {
  return QString::compare(version, QStringLiteral("1.0"), Qt::CaseSensitive) <= 0;
}

ParsedReportFile ParseReportFile(const QByteArray& bytes) {
  LineReader reader(DecodeReportFileText(bytes));
  if (reader.Next() != QLatin1String("[QUENDEL]")) {
    throw ReportFileError(
        QCoreApplication::translate("qdl::ReportFile",
                                    "The file you have selected is not a valid report file."),
        ReportFileError::Box::Information);
  }
  const QString versionLine = reader.Next();
  const qsizetype equals = versionLine.indexOf(QLatin1Char('='));
  const QString version = equals < 0 ? versionLine : versionLine.mid(equals + 1);
  // Only a line that gives a version can say that the file is newer; another text in its place
  // (the program's version line when the format line is lost) means the file is damaged.
  if (!LooksLikeVersion(version) || versionLine.startsWith(QLatin1String("QdlVersion="))) {
    Damaged(
        QCoreApplication::translate("qdl::ReportFile",
                                    "line 2 should give the file format version (FileVersion=1.0), "
                                    "but reads \"%1\".")
            .arg(versionLine.left(80)));
  }
  if (!FileVersionAccepted(version)) {
    throw ReportFileError(
        QCoreApplication::translate("qdl::ReportFile",
                                    "ERROR: This is a version %1 report file format.  You need "
                                    "this version or later of Quendel to open this file.")
            .arg(version),
        ReportFileError::Box::Plain);
  }
  reader.Next();  // the program version that wrote the file
  if (reader.Next() != QLatin1String("[SETTINGS]")) {
    throw ReportFileError(QCoreApplication::translate(
                              "qdl::ReportFile", "The SETTINGS section is invalid or not found."),
                          ReportFileError::Box::Information);
  }

  ParsedReportFile parsed;
  for (const NumberedLine& line : SectionLines(reader, QStringLiteral("[TABLES]")))
    ParseSetting(parsed, line.text);
  for (const NumberedLine& line : SectionLines(reader, QStringLiteral("[FILTERS]")))
    parsed.tables.push_back(ParseTable(line.text));
  for (const NumberedLine& line : SectionLines(reader, QStringLiteral("[LINKS]"))) {
    QStringList cells = Cells(line.text, FieldRow::Count);
    CheckColumnCells(line, cells);
    parsed.columns.push_back(std::move(cells));
  }
  while (!reader.AtEnd()) {
    const QString text = reader.Next();
    if (static_cast<int>(parsed.links.size()) >= MaxLinks)
      continue;
    QStringList cells = Cells(text, LinkColumn::RightType);
    CheckLinkCells({reader.LineNumber(), text}, cells);
    parsed.links.push_back(std::move(cells));
  }
  return parsed;
}

}  // namespace qdl
