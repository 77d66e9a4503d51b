// A report's logo read from its image file, with the limits that keep a bad file harmless.
#include "output/LogoPicture.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace qdl {

namespace {

// Reads a logo file into a LogoPicture or a warning, and gives out its pixels for drawing.
// LoadLogoPicture checks in turn the path, the byte count, the format by content and the picture
// itself, and leaves through Refused at the first failure. A LogoPicture holds either decoded
// pixels or an SVG renderer; a set svg_ tells which. ImageFor draws an SVG when a size is asked
// for and keeps the last result.
enum class LogoFormat { Png, Jpeg, Svg, Unknown };

LogoFormat FormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
    return LogoFormat::Png;
  if (bytes.startsWith("\xFF\xD8\xFF"))
    return LogoFormat::Jpeg;
  // SVG is XML: it opens with a declaration, a comment or the svg element, after blanks or a
  // byte order mark.
  const QByteArray head = bytes.left(4096).trimmed();
  // The svg element must begin within the 4096 bytes looked at; XML without it there counts as
  // unknown.
  if (head.startsWith("<?xml") || head.startsWith("<svg") || head.startsWith("<!--") ||
      head.startsWith("\xEF\xBB\xBF<"))
    return head.contains("<svg") ? LogoFormat::Svg : LogoFormat::Unknown;
  return LogoFormat::Unknown;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the translations are not
// found.
QString Tr(const char* text) {
  return QCoreApplication::translate("qdl::ReportLogo", text);
}

LogoLoad Refused(const QString& path, const QString& reason) {
  return {
      std::nullopt,
      Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "The logo %1 is not shown: %2")).arg(path, reason)};
}

// Both limits apply: 8192 x 2048 is exactly MaxPixels and passes, 8192 x 8192 does not.
bool WithinLimits(QSize size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= LogoPicture::MaxSide &&
         size.height() <= LogoPicture::MaxSide &&
         static_cast<qint64>(size.width()) * size.height() <= LogoPicture::MaxPixels;
}

// Whether an SVG drawing names another file: an image element whose reference is not a data URI,
// which Qt's renderer would open. A logo file must never make the program read other files.
bool NamesOtherFiles(const QByteArray& svg) {
  QXmlStreamReader reader(svg);
  while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
    if (!reader.isStartElement() || reader.name() != QLatin1String("image"))
      continue;
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
      // name() leaves out the namespace prefix, so xlink:href is caught as well as href.
      if (attribute.name() == QLatin1String("href") &&
          !attribute.value().trimmed().startsWith(QLatin1String("data:")))
        return true;
    }
  }
  return false;
}

}  // namespace

LogoPicture::LogoPicture(QImage pixels, QByteArray jpeg)
    : image_{std::move(pixels), std::move(jpeg)} {}

LogoPicture::LogoPicture(std::shared_ptr<QSvgRenderer> svg) : svg_(std::move(svg)) {}

QSize LogoPicture::NaturalSize() const {
  if (svg_ == nullptr)
    return image_.pixels.size();
  const QSizeF size = svg_->viewBoxF().size();
  // Scales the longer side to 1000 so that rounding to whole pixels hardly changes the
  // proportions: a view box of 1.5 x 1 gives 1000 x 667. A very thin drawing is raised to 1 pixel,
  // as PlaceLogo places nothing for an empty size.
  if (size.width() > 0 && size.height() > 0)
    return QSizeF(size * (1000.0 / std::max(size.width(), size.height())))
        .toSize()
        .expandedTo({1, 1});
  const QSize fallback = svg_->defaultSize();
  return fallback.isEmpty() ? QSize(1, 1) : fallback;
}

// The returned reference is to the one kept image, so a later call with another size changes what
// it shows.
const CanvasImage& LogoPicture::ImageFor(QSize pixels) const {
  if (svg_ == nullptr || pixels.isEmpty())
    return image_;
  QSize size = pixels;
  const double area = static_cast<double>(size.width()) * size.height();
  // The root spreads the reduction over both sides: 8192 x 8192 is four times MaxPixels, so each
  // side is halved to 4096.
  if (area > static_cast<double>(MaxPixels))
    size = (QSizeF(size) * std::sqrt(static_cast<double>(MaxPixels) / area)).toSize();
  if (size != rendered_) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg_->render(&painter);
    painter.end();
    image_.pixels = image;
    rendered_ = size;
  }
  return image_;
}

LogoLoad LoadLogoPicture(const QString& path) {
  // Comes before opening, because opening a named pipe can block.
  if (const QString problem = NotARegularFile(path); !problem.isEmpty())
    return Refused(path, problem);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Refused(path, file.errorString());
  if (file.size() > LogoPicture::MaxFileBytes)
    return Refused(path,
                   Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "the file is larger than 16 MB.")));
  // Asks for one byte more than allowed, so a file that grew after the size check is still
  // noticed.
  const QByteArray bytes = file.read(LogoPicture::MaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return Refused(path, file.errorString());
  if (bytes.size() > LogoPicture::MaxFileBytes)
    return Refused(path,
                   Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "the file is larger than 16 MB.")));

  const LogoFormat format = FormatOf(bytes);
  if (format == LogoFormat::Unknown)
    return Refused(path,
                   Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "it is no PNG, JPEG or SVG file.")));
  if (format == LogoFormat::Svg) {
    // Must come before load, which hands the bytes to the renderer.
    if (NamesOtherFiles(bytes))
      return Refused(path,
                     Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "the SVG file names other files.")));
    auto svg = std::make_shared<QSvgRenderer>();
    if (!svg->load(bytes) || !svg->isValid())
      return Refused(path, Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "the SVG file is damaged.")));
    return {LogoPicture(std::move(svg)), {}};
  }

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // The format is named, so no other image plugin ever reads the file.
  QImageReader reader(&buffer, format == LogoFormat::Png ? "png" : "jpeg");
  reader.setAutoTransform(false);  // the PDF embeds the JPEG as stored
  // The size is asked for before decoding, so an oversized image is refused before its pixels take
  // memory. If it is not known yet, the check after decoding decides.
  const QSize size = reader.size();
  if (size.isValid() && !WithinLimits(size))
    return Refused(path, Tr(QT_TRANSLATE_NOOP(
                             "qdl::ReportLogo",
                             "the image is larger than 8192 pixels a side or 16 million pixels.")));
  QImage image;
  if (!reader.read(&image) || image.isNull() || !WithinLimits(image.size()))
    return Refused(path, Tr(QT_TRANSLATE_NOOP("qdl::ReportLogo", "the image file is damaged.")));
  return {LogoPicture(std::move(image), format == LogoFormat::Jpeg ? bytes : QByteArray()), {}};
}

}  // namespace qdl
