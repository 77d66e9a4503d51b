#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace qdl::test {

// A word as pdftotext -bbox finds it: in points from the top-left corner of the page.
struct PdfWord {
  QString text;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
};

// poppler-utils as an independent reader of the PDF files the tests write. Every query runs the
// tool on the file; nullopt or an empty result when the tool failed.
class Poppler {
 public:
  // Why the tools cannot be used, or nothing when /usr/bin has pdfinfo, pdftotext and pdftoppm.
  static std::optional<QString> Missing();
  // The page count and the size of every page in points, from pdfinfo; nullopt when pdfinfo
  // does not read the file.
  static std::optional<std::vector<QSizeF>> PageSizes(const QString& path);
  // The text of pages first to last (raw reading order, no layout).
  static QString Text(const QString& path, int first, int last);
  // The words of every page, in reading order.
  static std::vector<std::vector<PdfWord>> Words(const QString& path);
  // One page rendered in gray at this resolution.
  static QImage Render(const QString& path, int page, int dpi);
};

}  // namespace qdl::test
