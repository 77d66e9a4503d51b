// Tests of the Qt painter canvas.
#include "output/PainterCanvas.h"
#include "support/GuiEnvironment.h"
#include "support/PrintValues.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Neither black nor white, so a pixel touched by text, rule or fill differs from one left alone.
const QRgb Gray = qRgb(128, 128, 128);

// The limit leaves some room for antialiasing, as strokes of text need not reach pure black.
bool IsBlack(QRgb pixel) {
  return qGray(pixel) < 60;
}

// A gray image to draw on at 96 pixels per inch.
struct ImageCanvas {
  // The canvas is built from the image, so the image has to be declared first. Members are
  // destroyed in reverse order, which also ends the painter before its image goes.
  QImage image{200, 120, QImage::Format_RGB32};
  QPainter painter;
  PainterCanvas canvas{image, 96,
                       CanvasFont{QStringLiteral("Times New Roman"), -13, 96, false, false}};
  ImageCanvas() {
    test::RequireGuiApplication();
    image.fill(Gray);
    painter.begin(&image);
    // The painter is attached once it is active on the image; a canvas without one measures but
    // does not draw.
    canvas.Attach(&painter);
  }
  // Ends the painting before the pixels are read, so a test has to make its drawing calls first.
  QImage Finish() {
    painter.end();
    return image;
  }
};

TEST(PainterCanvasTest, OpaqueTextFillsItsCellWhiteAndIsCutToIt) {
  ImageCanvas c;
  // The text starts 10 pixels left of its cell and is long enough to run out on the right, so both
  // sides have to be cut.
  c.canvas.TextRect({20, 10, 60, 30}, {10, 12}, QStringLiteral("WWWWWWWWWWWW"));
  const QImage image = c.Finish();
  int black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // The right and bottom edges lie outside the cell, so it covers x 20 to 59 and y 10 to 29.
      const bool inside = x >= 20 && x < 60 && y >= 10 && y < 30;
      if (!inside) {
        ASSERT_EQ(pixel, Gray) << x << "," << y;
      } else if (IsBlack(pixel)) {
        ++black;
      } else {
        ASSERT_GT(qGray(pixel), 60) << "background is white or an antialiased edge";
      }
    }
  }
  // Without this a cell that is merely white would pass.
  EXPECT_GT(black, 20) << "the text is drawn";
  EXPECT_EQ(image.pixel(21, 10), qRgb(255, 255, 255)) << "the cell's top row is background";
}

// The outline of {40, 60, 50, 70} runs over pixels 40 to 49 and 60 to 69. A rectangle one pixel
// high becomes a line, and one of no width draws nothing.
TEST(PainterCanvasTest, RulesAreOnePixelOutlinesEndingBeforeTheirRightEdge) {
  ImageCanvas c;
  c.canvas.Rectangle({10, 50, 30, 51});
  c.canvas.Rectangle({40, 60, 50, 70});
  c.canvas.Rectangle({80, 60, 80, 61});  // empty
  c.canvas.FillWhite({100, 10, 110, 20});
  const QImage image = c.Finish();
  for (int x = 10; x < 30; ++x)
    EXPECT_TRUE(IsBlack(image.pixel(x, 50))) << x;
  EXPECT_EQ(image.pixel(9, 50), Gray);
  EXPECT_EQ(image.pixel(30, 50), Gray);
  EXPECT_EQ(image.pixel(15, 49), Gray);
  EXPECT_EQ(image.pixel(15, 51), Gray);
  for (const QPoint corner : {QPoint(40, 60), QPoint(49, 60), QPoint(40, 69), QPoint(49, 69)}) {
    EXPECT_TRUE(IsBlack(image.pixel(corner))) << corner.x() << "," << corner.y();
  }
  EXPECT_EQ(image.pixel(45, 65), Gray) << "an outline, not filled";
  EXPECT_EQ(image.pixel(50, 65), Gray);
  EXPECT_EQ(image.pixel(45, 70), Gray);
  EXPECT_EQ(image.pixel(80, 60), Gray);
  EXPECT_EQ(image.pixel(105, 15), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(110, 15), Gray);
}

TEST(PainterCanvasTest, MeasuresAreThePlatformsFontMetrics) {
  ImageCanvas c;
  // A negative height is the size of the em, so -13 gives a pixel size of 13; a positive one is
  // the height of the whole cell.
  const CanvasFont times{QStringLiteral("Times New Roman"), -13, 96, false, false};
  c.canvas.SetFont(times);
  EXPECT_EQ(c.canvas.Font(), times);
  const QFontMetrics metrics(c.canvas.QtFont(), &c.image);
  EXPECT_EQ(c.canvas.TextHeight(QStringLiteral("T")), metrics.ascent() + metrics.descent());
  EXPECT_EQ(c.canvas.TextWidth(QStringLiteral("Total 1,234")),
            metrics.horizontalAdvance(QStringLiteral("Total 1,234")));
  EXPECT_EQ(c.canvas.QtFont().pixelSize(), 13);
  // The report's faces are found through their metric-compatible stand-ins.
  EXPECT_EQ(QFontInfo(c.canvas.QtFont()).family(), QStringLiteral("Liberation Serif"));
  c.canvas.SetFont({QStringLiteral("Arial Narrow"), -27, 96, true, true});
  EXPECT_EQ(QFontInfo(c.canvas.QtFont()).family(), QStringLiteral("Liberation Sans Narrow"));
  EXPECT_TRUE(QFontInfo(c.canvas.QtFont()).bold());
  EXPECT_TRUE(QFontInfo(c.canvas.QtFont()).italic());
  // A positive height is the cell: ascent plus descent come out at it.
  for (int cell : {41, 81, 162}) {
    c.canvas.SetFont({QStringLiteral("Times New Roman"), cell, 300, false, false});
    // Pixel sizes are whole numbers, so the cell can be missed by one pixel.
    EXPECT_NEAR(c.canvas.TextHeight(QStringLiteral("T")), cell, 1) << cell;
    EXPECT_LT(c.canvas.QtFont().pixelSize(), cell) << "the em is smaller than the cell";
  }
}

// A picture fills its rectangle, scaled; its transparent part leaves what was below.
TEST(PainterCanvasTest, PicturesAreScaledIntoTheirRectangleOverWhatIsBelow) {
  ImageCanvas c;
  QImage picture(10, 5, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  // The temporary painter ends with this statement, before the picture is used. The left half
  // turns black; scaled four times, it covers x 20 to 39 and the transparent half x 40 to 59.
  QPainter(&picture).fillRect(0, 0, 5, 5, Qt::black);
  c.canvas.DrawImage({20, 10, 60, 30}, CanvasImage{picture, {}});
  const QImage image = c.Finish();
  EXPECT_TRUE(IsBlack(image.pixel(21, 11)));
  EXPECT_TRUE(IsBlack(image.pixel(37, 28)));
  EXPECT_EQ(image.pixel(43, 20), Gray) << "the transparent half";
  EXPECT_EQ(image.pixel(19, 20), Gray) << "left of the rectangle";
  EXPECT_EQ(image.pixel(30, 31), Gray) << "below the rectangle";
}

TEST(PainterCanvasTest, WithoutAPainterItMeasuresButDrawsNothing) {
  test::RequireGuiApplication();
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Gray);
  // With no resolution given, the canvas takes the one of the device it measures for.
  PainterCanvas canvas(image, std::nullopt);
  EXPECT_EQ(canvas.Resolution(), image.logicalDpiX());
  EXPECT_GT(canvas.TextWidth(QStringLiteral("abc")), 0);
  canvas.TextRect({0, 0, 50, 50}, {0, 0}, QStringLiteral("abc"));
  canvas.Rectangle({0, 0, 50, 50});
  canvas.FillWhite({0, 0, 50, 50});
  // Each of the three calls covers this corner, so one that drew would change it.
  EXPECT_EQ(image.pixel(0, 0), Gray);
}

}  // namespace
}  // namespace qdl
