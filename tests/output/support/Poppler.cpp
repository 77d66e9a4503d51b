// Reading PDF files back through Poppler's tools.
#include "support/Poppler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace qdl::test {

namespace {

const QString Bin = QStringLiteral("/usr/bin/");

std::optional<QByteArray> Run(const QString& tool, const QStringList& arguments) {
  // A tool that cannot start, takes over two minutes, crashes or returns an error gives nullopt. A
  // successful run without output gives an empty array, so callers can tell the two apart.
  QProcess process;
  process.start(Bin + tool, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return process.readAllStandardOutput();
}

}  // namespace

std::optional<QString> Poppler::Missing() {
  // The first tool not found is named in the answer; nullopt means that all three can be run.
  for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
    if (!QFileInfo(Bin + QLatin1String(tool)).isExecutable())
      return QStringLiteral("%1%2 of poppler-utils is not installed").arg(Bin, tool);
  }
  return std::nullopt;
}

std::optional<std::vector<QSizeF>> Poppler::PageSizes(const QString& path) {
  // Two runs are needed: the first tells the number of pages, and the second asks for the range
  // from 1 to that number, which makes pdfinfo print a size line for each page.
  const std::optional<QByteArray> summary = Run(QStringLiteral("pdfinfo"), {path});
  if (!summary)
    return std::nullopt;
  // With the multiline option the anchors match at every line of the summary, not only at the ends
  // of the whole text.
  static const QRegularExpression pagesLine(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                            QRegularExpression::MultilineOption);
  const QRegularExpressionMatch pages = pagesLine.match(QString::fromUtf8(*summary));
  if (!pages.hasMatch())
    return std::nullopt;
  const int count = pages.captured(1).toInt();
  const std::optional<QByteArray> sizes =
      Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QString::number(count), path});
  if (!sizes)
    return std::nullopt;
  static const QRegularExpression sizeLine(
      QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
      QRegularExpression::MultilineOption);
  std::vector<QSizeF> result;
  auto matches = sizeLine.globalMatch(QString::fromUtf8(*sizes));
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    // The figures are points, width first: a line with "612 x 792 pts" gives QSizeF(612, 792).
    result.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
  }
  // A size line that was missing or not understood would shift the later pages, so an incomplete
  // list is given up as a whole.
  if (static_cast<int>(result.size()) != count)
    return std::nullopt;
  return result;
}

QString Poppler::Text(const QString& path, int first, int last) {
  // The final "-" sends the text to standard output, where Run collects it. A failed run gives an
  // empty text.
  const std::optional<QByteArray> text =
      Run(QStringLiteral("pdftotext"),
          {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
           QString::number(last), QStringLiteral("-raw"), path, QStringLiteral("-")});
  return text ? QString::fromUtf8(*text) : QString();
}

std::vector<std::vector<PdfWord>> Poppler::Words(const QString& path) {
  const std::optional<QByteArray> xhtml =
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  std::vector<std::vector<PdfWord>> pages;
  if (!xhtml)
    return pages;
  QXmlStreamReader reader(*xhtml);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (reader.name() == QLatin1String("page")) {
      // A page gets its entry before its words are read, so a page without words keeps an empty
      // list and page n stays at index n - 1.
      pages.emplace_back();
    } else if (reader.name() == QLatin1String("word") && !pages.empty()) {
      // The attributes are taken first, because readElementText moves the reader on to the word's
      // end tag.
      const QXmlStreamAttributes attributes = reader.attributes();
      PdfWord word;
      word.xMin = attributes.value(QLatin1String("xMin")).toDouble();
      word.yMin = attributes.value(QLatin1String("yMin")).toDouble();
      word.xMax = attributes.value(QLatin1String("xMax")).toDouble();
      word.yMax = attributes.value(QLatin1String("yMax")).toDouble();
      word.text = reader.readElementText();
      pages.back().push_back(word);
    }
  }
  return pages;
}

QImage Poppler::Render(const QString& path, int page, int dpi) {
  // The directory and the picture in it are deleted on return; QImage has read the file into
  // memory by then.
  QTemporaryDir dir;
  const QString stem = dir.filePath(QStringLiteral("page"));
  // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly the stem
  // plus ".png".
  if (!Run(QStringLiteral("pdftoppm"),
           {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
            QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
            QString::number(page), QStringLiteral("-singlefile"), path, stem}))
    return {};
  return QImage(stem + QStringLiteral(".png"));
}

}  // namespace qdl::test
