// Tests of reading logo files and of the logo in the PDF writer's pages.
#include "ReportFixture.h"
#include "output/LogoPicture.h"
#include "output/pdf/PdfFileDevice.h"
#include "output/pdf/PdfImage.h"
#include "support/Poppler.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

namespace qdl {
namespace {

using test::Poppler;
using test::TempDir;

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// 100 x 50: the left half black, the right half of this colour, transparent (opaque in a JPEG):
// black behind a mask that must hide it, white for a JPEG.
QImage HalfBlack(QColor right = QColor(0, 0, 0, 0)) {
  QImage image(100, 50, QImage::Format_ARGB32);
  image.fill(right);
  QPainter(&image).fillRect(0, 0, 50, 50, Qt::black);
  return image;
}

const QByteArray BlackSvg =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
    "<rect width=\"50\" height=\"50\" fill=\"black\"/></svg>";

// A PNG whose header claims width x height, its checksum right, so only the size is wrong.
QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray png = Encoded(QImage(8, 8, QImage::Format_RGB32), "png");
  // The signature (8), the IHDR length (4) and type (4), then width and height.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17);
  for (int i = 0; i < 4; ++i)
    png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

TEST(LogoPictureTest, PngJpegAndSvgFilesAreReadByTheirContent) {
  TempDir dir;
  const struct {
    const char* name;
    QByteArray bytes;
    QSize natural;
    bool keepsJpeg;
  } cases[] = {
      {"logo.png", Encoded(HalfBlack(), "png"), {100, 50}, false},
      // the name says nothing: a JPEG called .png is read as the JPEG it is
      {"photo.png", Encoded(HalfBlack(), "jpeg"), {100, 50}, true},
      {"logo.svg", BlackSvg, {1000, 500}, false},
  };
  for (const auto& c : cases) {
    const LogoLoad load = LoadLogoPicture(dir.Write(QString::fromLatin1(c.name), c.bytes));
    ASSERT_TRUE(load.picture) << c.name << ": " << load.warning.toStdString();
    EXPECT_TRUE(load.warning.isEmpty()) << c.name;
    EXPECT_EQ(load.picture->NaturalSize(), c.natural) << c.name;
    const CanvasImage& image = load.picture->ImageFor({80, 40});
    EXPECT_EQ(image.jpeg == c.bytes, c.keepsJpeg) << c.name;
    // Raster files as they are; the drawing rendered at the size it is drawn.
    EXPECT_EQ(image.pixels.size(),
              c.keepsJpeg || c.natural == QSize(100, 50) ? QSize(100, 50) : QSize(80, 40))
        << c.name;
    EXPECT_EQ(qGray(image.pixels.pixel(image.pixels.width() / 4, 20)), 0) << c.name;
  }
}

TEST(LogoPictureTest, AFileThatGivesNoPictureIsAWarning) {
  TempDir dir;
  const QString fifo = dir.File(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big = dir.Write(QStringLiteral("big.png"), Encoded(HalfBlack(), "png"));
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(LogoPicture::MaxFileBytes + 1));
  }
  QByteArray cut = Encoded(HalfBlack(), "png");
  cut.truncate(cut.size() / 2);
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {dir.File(QStringLiteral("gone.png")), QStringLiteral("No such file or directory")},
      {dir.Path(), QStringLiteral("it is a directory")},
      // a report naming a pipe or a device must not hang or read without end
      {fifo, QStringLiteral("it is not a regular file (a pipe, a device or a socket)")},
      {big, QStringLiteral("the file is larger than 16 MB.")},
      {dir.Write(QStringLiteral("cut.png"), cut), QStringLiteral("the image file is damaged.")},
      {dir.Write(QStringLiteral("words.png"), "not a picture"),
       QStringLiteral("it is no PNG, JPEG or SVG file.")},
      {dir.Write(QStringLiteral("bad.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"),
       QStringLiteral("the SVG file is damaged.")},
      // a drawing that would make the renderer open another file (a pipe would hang it)
      {dir.Write(QStringLiteral("outside.svg"),
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                 "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 10 10\">"
                 "<image width=\"10\" height=\"10\" xlink:href=\"" +
                     QFile::encodeName(
                         dir.Write(QStringLiteral("other.png"), Encoded(HalfBlack(), "png"))) +
                     "\"/></svg>"),
       QStringLiteral("the SVG file names other files.")},
      {dir.Write(QStringLiteral("huge.png"), PngClaiming(100000, 100000)),
       QStringLiteral("the image is larger than 8192 pixels a side or 16 million pixels.")},
      {dir.Write(QStringLiteral("tall.png"), PngClaiming(5000, 5000)),
       QStringLiteral("the image is larger than 8192 pixels a side or 16 million pixels.")},
  };
  for (const auto& c : cases) {
    const LogoLoad load = LoadLogoPicture(c.path);
    EXPECT_FALSE(load.picture) << c.path.toStdString();
    EXPECT_EQ(load.warning, QStringLiteral("The logo %1 is not shown: %2").arg(c.path, c.reason));
  }
}

TEST(LogoPictureTest, JpegComponentsAreReadFromTheFrameHeader) {
  QImage grey(16, 8, QImage::Format_Grayscale8);
  grey.fill(128);
  EXPECT_EQ(pdf::JpegComponents(Encoded(HalfBlack(), "jpeg")), 3);
  EXPECT_EQ(pdf::JpegComponents(Encoded(grey, "jpeg")), 1);
  EXPECT_EQ(pdf::JpegComponents(Encoded(HalfBlack(), "png")), std::nullopt);
  EXPECT_EQ(pdf::JpegComponents(QByteArray("\xFF\xD8\xFF\xE0\x00", 5)), std::nullopt);
}

// A report of three pages printed by the PDF writer on Letter paper with a logo of 100 x 50 at
// the top left, half an inch high: the logo takes 1 x 0.5 inch from the corner of the margins.
struct PdfLogoReport : test::ReportFixture {
  TempDir dir;
  QString path = dir.File(QStringLiteral("report.pdf"));
  pdf::PdfFileDevice device{path, [] {
                              pdf::PdfPageSetup setup;
                              setup.paper = QPageSize(QPageSize::Letter);
                              return setup;
                            }()};
  ReportEngine pdfEngine{session,
                         ReportEnvironment{&device, 96, [] { return QDate(2026, 12, 21); }}};

  PdfLogoReport(const QString& name, const QByteArray& bytes) {
    OpenNames(150);
    Set(SettingIndex::ReportFile, dir.File(QStringLiteral("REPORT.QDL")));
    dir.Write(name, bytes);
    session.Definition().logo = {name, LogoSide::Left, 0.5};
  }
  QByteArray Print() {
    prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    StopToken stop;
    EXPECT_EQ(pdfEngine.RenderReport(device.PrinterCanvas(), 0, 0, stop).result,
              RenderResult::Drawn);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // The grey of the rendered page at a point of the logo, in its own units (100 x 50).
  int GreyInLogo(const QImage& page, double x, double y) const {
    const pdf::PageGeometry g = device.Geometry();
    const double margin = 0.3 * 72;
    return qGray(page.pixel(static_cast<int>(g.originLeft + margin + x / 100.0 * 72.0),
                            static_cast<int>(g.originTop + margin + y / 50.0 * 36.0)));
  }
};

TEST(LogoPdfTest, EachKindOfImageIsEmbeddedOnceAndShowsOnEveryPage) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  const QByteArray jpeg = Encoded(HalfBlack(Qt::white), "jpeg");
  const struct {
    const char* name;
    QByteArray bytes;
    const char* filter;  // the image object's
    bool mask;           // a soft mask for its transparency
  } cases[] = {
      {"logo.jpg", jpeg, "/DCTDecode", false},
      {"logo.png", Encoded(HalfBlack(), "png"), "/FlateDecode", true},
      {"logo.svg", BlackSvg, "/FlateDecode", true},
  };
  for (const auto& c : cases) {
    PdfLogoReport r(QString::fromLatin1(c.name), c.bytes);
    const QByteArray pdf = r.Print();
    EXPECT_TRUE(r.prompter.Messages().isEmpty()) << c.name;
    ASSERT_GE(pdf.count("/Type /Page "), 3) << c.name;
    EXPECT_EQ(pdf.count("/Subtype /Image"), c.mask ? 2 : 1) << c.name << ": one logo a file";
    EXPECT_EQ(pdf.count("/SMask "), c.mask ? 1 : 0) << c.name;
    // The logo's own object is the last image written (its mask goes before it).
    const qsizetype image = pdf.lastIndexOf("<<", pdf.lastIndexOf("/Subtype /Image /Width"));
    const qsizetype stream = pdf.indexOf("stream\n", image);
    const QByteArray dictionary = pdf.mid(image, stream - image);
    EXPECT_TRUE(dictionary.contains(c.filter)) << c.name << ": " << dictionary.toStdString();
    EXPECT_TRUE(dictionary.contains("/DeviceRGB")) << c.name;
    if (c.bytes == jpeg) {
      EXPECT_TRUE(pdf.contains(jpeg)) << "the JPEG file is embedded as it is";
    }
    for (const int page : {1, 3}) {
      const QImage rendered = Poppler::Render(r.path, page, 72);
      ASSERT_FALSE(rendered.isNull()) << c.name;
      EXPECT_LT(r.GreyInLogo(rendered, 20, 25), 60) << c.name << " page " << page;
      EXPECT_GT(r.GreyInLogo(rendered, 80, 25), 230) << c.name << " page " << page;
      // Left of the logo, in the margin, the paper stays white.
      EXPECT_GT(r.GreyInLogo(rendered, -15, 25), 230) << c.name << " page " << page;
    }
  }
}

}  // namespace
}  // namespace qdl
