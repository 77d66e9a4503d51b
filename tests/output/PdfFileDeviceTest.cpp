// Tests of the program's PDF writer as a printer.
#include "ReportFixture.h"
#include "output/PainterCanvas.h"
#include "output/QtPrinterDevice.h"
#include "output/pdf/PdfFileDevice.h"
#include "support/Poppler.h"
#include "support/PrintValues.h"
#include "support/TempDir.h"

#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cmath>

namespace qdl {
namespace {

using test::PdfWord;
using test::Poppler;
using test::ReportColumn;
using test::ReportFixture;

// One text the report engine drew, on the page it drew it on.
struct TracedText {
  // Pages count from 1, as TracingPdfPrinter::StartJob sets it; 0 would mark a text drawn outside
  // a job.
  int page = 0;
  CanvasRect clip;
  QPoint origin;
  QString text;
  int width = 0;  // in the font it was drawn in
  // Pixels from the top of the text down to its baseline, so origin.y() + ascent is the baseline's
  // height on the page.
  int ascent = 0;
};

// Passes every call on to a PDF canvas and keeps the texts with their places.
class TracingCanvas final : public Canvas {
 public:
  // Keeps a reference and owns nothing: the inner canvas has to live as long as this one.
  explicit TracingCanvas(pdf::PdfCanvas& inner) : inner_(inner) {}
  // The canvas is not told about page changes. TracingPdfPrinter sets this number, and TextRect
  // copies it into the texts it keeps.
  int page = 0;
  // Grows in drawing order and is not cleared between jobs: after a second print it holds the
  // texts of both. Tests that count from its end depend on this order.
  std::vector<TracedText> texts;

  int Resolution() const override { return inner_.Resolution(); }
  void SetFont(const CanvasFont& font) override { inner_.SetFont(font); }
  const CanvasFont& Font() const override { return inner_.Font(); }
  int TextWidth(const QString& text) override { return inner_.TextWidth(text); }
  int TextHeight(const QString& text) override { return inner_.TextHeight(text); }
  void TextRect(const CanvasRect& clip, QPoint origin, const QString& text) override {
    // Width and ascent are taken here, while the font of this text is still the current one; after
    // the next SetFont they could no longer be found from the canvas.
    texts.push_back(
        {page, clip, origin, text, inner_.TextWidth(text), QFontMetrics(inner_.QtFont()).ascent()});
    inner_.TextRect(clip, origin, text);
  }
  void Rectangle(const CanvasRect& rect) override { inner_.Rectangle(rect); }
  void FillWhite(const CanvasRect& rect) override { inner_.FillWhite(rect); }
  void DrawImage(const CanvasRect& rect, const CanvasImage& image) override {
    inner_.DrawImage(rect, image);
  }
  void MoveTo(QPoint point) override { inner_.MoveTo(point); }
  void SetTextColors(CanvasColor text, CanvasColor background) override {
    inner_.SetTextColors(text, background);
  }
  void FillRect(const CanvasRect& rect, CanvasColor color) override {
    inner_.FillRect(rect, color);
  }

 private:
  pdf::PdfCanvas& inner_;
};

// A PDF file printer whose canvas records where the report engine put its texts.
class TracingPdfPrinter final : public PrinterDevice {
 public:
  // The canvas is built from the PDF canvas inside the device, so the device has to be declared,
  // and with that built, first.
  TracingPdfPrinter(const QString& path, pdf::PdfPageSetup setup)
      : device(path, std::move(setup)), canvas(device.Pdf()) {}
  pdf::PdfFileDevice device;
  TracingCanvas canvas;

  // Hands out the tracing canvas in place of the device's own. What the report engine draws
  // through it is recorded and then passed on to the PDF.
  Canvas& PrinterCanvas() override { return canvas; }
  void SetOrientation(PageOrientation orientation) override { device.SetOrientation(orientation); }
  void SetDocumentName(const QString& name) override { device.SetDocumentName(name); }
  QSize PageSize() const override { return device.PageSize(); }
  int Resolution() const override { return device.Resolution(); }
  void StartJob() override {
    device.StartJob();
    // A job begins on page 1 without a NewPage call, so the first NewPage makes it 2. The count
    // starts again with each job, unlike the recorded texts.
    canvas.page = 1;
  }
  void NewPage() override {
    device.NewPage();
    ++canvas.page;
  }
  void EndJob() override { device.EndJob(); }
  void AbortJob() override { device.AbortJob(); }
  bool IsPrinting() const override { return device.IsPrinting(); }
};

// Sets the sheet and leaves the rest of the page setup at its defaults.
pdf::PdfPageSetup Paper(QPageSize::PageSizeId paper) {
  pdf::PdfPageSetup setup;
  setup.paper = QPageSize(paper);
  return setup;
}

// A fixed day makes the footer predictable: the tests look for "Monday, December 21, 2026".
QDate Today() {
  return QDate(2026, 12, 21);
}

// A report printed through the PDF writer, with the texts it drew.
struct PdfDeviceFixture : ReportFixture {
  // The members are built in this order because each later one needs an earlier one: the path
  // comes from the directory, the printer takes the path, and the engine keeps a pointer to the
  // printer.
  test::TempDir dir;
  QString path;
  TracingPdfPrinter pdfPrinter;
  ReportEngine pdfEngine;

  // An empty target means report.pdf in the fixture's own directory. A test that needs a place
  // where no file can be made gives its own path.
  explicit PdfDeviceFixture(pdf::PdfPageSetup setup = Paper(QPageSize::Letter),
                            const QString& target = QString())
      : path(target.isEmpty() ? dir.File(QStringLiteral("report.pdf")) : target),
        pdfPrinter(path, std::move(setup)),
        pdfEngine(session, ReportEnvironment{&pdfPrinter, 96, Today}) {}

  // The answer to the print dialog is put in place first, so that it is ready when the engine asks
  // for the range. Without an argument the whole report is printed.
  RenderOutcome Print(PrintChoice choice = {PrintRangeKind::All, 1, 1}) {
    prompter.AnswerPrint(choice);
    return pdfEngine.RenderReport(pdfPrinter.PrinterCanvas(), 0, 0, stop);
  }
  // Handed to the engine by Print. A test cancels by requesting the stop from a callback that runs
  // during the print.
  StopToken stop;
  // The number of the page drawn last is also the number of pages of the latest job, since a job
  // starts at 1 and adds one for each new page.
  int PagesDrawn() const { return pdfPrinter.canvas.page; }
  // Device pixels as points from the top-left corner of the sheet.
  QPointF Points(QPointF pixel) const {
    // Pixels count from the corner of the printable area, which lies originLeft and originTop
    // points inside the sheet. At 1200 pixels an inch a pixel is 72 / 1200 = 0.06 points, so pixel
    // 1200 is 72 points right of originLeft. The geometry is read at the time of the call, so call
    // this after printing, when the report's orientation has been applied.
    const pdf::PageGeometry g = pdfPrinter.device.Geometry();
    return {g.originLeft + pixel.x() * g.pointsPerPixel,
            g.originTop + pixel.y() * g.pointsPerPixel};
  }
  double PointsPerPixel() const { return pdfPrinter.device.Geometry().pointsPerPixel; }
};

// The same report printed through Qt's PDF printer.
struct QtPdfFixture : ReportFixture {
  test::TempDir dir;
  QString path = dir.File(QStringLiteral("qt.pdf"));
  QPrinter qtPrinter{QPrinter::HighResolution};
  // Optional, because device and engine can be made only after the constructor has set up the
  // printer they work on.
  std::optional<QtPrinterDevice> device;
  std::optional<ReportEngine> qtEngine;

  explicit QtPdfFixture(QPageSize::PageSizeId paper) {
    // Format, file and paper are set before the device wraps the printer, so that it meets the
    // printer in its final state.
    qtPrinter.setOutputFormat(QPrinter::PdfFormat);
    qtPrinter.setOutputFileName(path);
    qtPrinter.setPageSize(QPageSize(paper));
    device.emplace(qtPrinter);
    // The same 96 and the same day as in PdfDeviceFixture: the two prints may differ in the
    // printer and in nothing else.
    qtEngine.emplace(session, ReportEnvironment{&*device, 96, Today});
  }
  RenderOutcome Print() {
    prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    return qtEngine->RenderReport(device->PrinterCanvas(), 0, 0);
  }
};

// Rows of the names given, in a column wide enough for them.
void OpenRows(ReportFixture& f, const QStringList& names) {
  // The column is added before Open, and each row then brings one value for it.
  f.AddColumn({QStringLiteral("Name"), 1, QStringLiteral("20")});
  std::vector<std::vector<QVariant>> rows;
  for (const QString& name : names)
    rows.push_back({name});
  f.Open(std::move(rows));
}

// The words of a page whose text is exactly this.
std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& page, const QString& text) {
  // Whole words are compared, so "Monday," is found with its comma and a text with a space is not
  // found. The result may be empty or hold several words; callers check its size before they use
  // an element.
  std::vector<PdfWord> found;
  for (const PdfWord& word : page) {
    if (word.text == text)
      found.push_back(word);
  }
  return found;
}

// --- measures --------------------------------------------------------------------------------

struct MeasureCase {
  CanvasFont font;
  // Printed when a check fails, to tell which property of the font the case stands for.
  const char* why;
};

TEST(PdfCanvasTest, MeasuresAsTheQtCanvasOfAPdfPrinterAtItsResolution) {
  // Qt needs a GUI application before it can load and measure fonts; this test uses no report
  // fixture and asks for it directly.
  test::RequireGuiApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  PainterCanvas qt(printer, std::nullopt);
  // The PDF canvas below is made for 1200 pixels an inch. If Qt's printer had another resolution,
  // the measures could not be compared.
  ASSERT_EQ(printer.logicalDpiX(), 1200);
  pdf::PdfCanvas pdf(1200);
  // The first two cases differ in the sign of the height: negative gives the height of the em,
  // positive that of the whole cell, and both canvases have to turn it into the same pixel size.
  const MeasureCase cases[] = {
      {{QStringLiteral("Times New Roman"), -167, 1200, false, false}, "em height"},
      {{QStringLiteral("Times New Roman"), 90, 1200, false, false}, "cell height"},
      {{QStringLiteral("Arial Narrow"), 92, 1200, true, true}, "bold italic face"},
      {{QStringLiteral("Courier New"), -100, 1200, false, false}, "fixed pitch"},
      {{QStringLiteral("MS Sans Serif"), -81, 1200, false, false}, "a face with ligatures"},
      {{QStringLiteral("Courier"), -81, 1200, true, false}, "a face Qt may find as Type 1"},
  };
  // Texts whose width is not simply the sum of their letters: "fine flowers office" has the pairs
  // fi and fl and the triple ffi, which a font may join. The empty text must measure the same on
  // both canvases too.
  const QStringList texts = {
      QStringLiteral("T"),
      QStringLiteral("Total 1,234"),
      QStringLiteral("fine flowers office"),
      QStringLiteral("Müller Москва € Ελλάδα"),
      QStringLiteral("Monday, December 21, 2026, Page 3"),
      QString::fromUtf8("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"),  // Arabic joins its letters
      QString::fromUtf8("e\xcc\x81te"),                               // a combining accent
      QString(),
  };
  for (const MeasureCase& c : cases) {
    // The loop variable is a reference, so its address less the start of the array is the number
    // of the case, from 0. With a copy the subtraction would have no meaning.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    qt.SetFont(c.font);
    pdf.SetFont(c.font);
    // Checked before the texts: if the sizes differ, the differences in width that follow have
    // their cause here.
    EXPECT_EQ(pdf.QtFont().pixelSize(), qt.QtFont().pixelSize()) << c.why;
    for (const QString& text : texts) {
      // Compared without tolerance. Widths are whole pixels, and a difference of one already
      // counts as a different layout.
      EXPECT_EQ(pdf.TextWidth(text), qt.TextWidth(text)) << c.why << ": " << text.toStdString();
      EXPECT_EQ(pdf.TextHeight(text), qt.TextHeight(text)) << c.why;
    }
  }
}

// --- pages -----------------------------------------------------------------------------------

struct PaperCase {
  // The size is written as the finished sheet has it, so landscape cases have width and height
  // exchanged.
  QPageSize::PageSizeId paper;
  bool portrait;
  QSizeF points;
};

TEST(PdfFileDeviceTest, PagesAreTheSheetWithThePrintableAreaOfQtsPdfPrinter) {
  // Missing gives a message when the Poppler tools are not there. The test is then reported as
  // skipped with that message, not as failed.
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  // A4 is 210 by 297 mm, which is 595.28 by 841.89 points; the sheets are expected in whole
  // points, 595 by 842.
  const PaperCase cases[] = {
      {QPageSize::Letter, true, {612, 792}},
      {QPageSize::Letter, false, {792, 612}},
      {QPageSize::A4, true, {595, 842}},
      {QPageSize::A4, false, {842, 595}},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    PdfDeviceFixture f(Paper(c.paper));
    // Enough rows for a second page, which is checked below, so that the size is compared on later
    // pages as well as on the first.
    f.OpenNames(150);
    f.Set(SettingIndex::PageOrient, c.portrait ? QStringLiteral("P") : QStringLiteral("L"));
    ASSERT_EQ(f.Print().result, RenderResult::Drawn);

    // This printer prints nothing. It is asked for its printable area in pixels, with the same
    // paper and orientation as the report.
    QPrinter qt(QPrinter::HighResolution);
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setPageSize(QPageSize(c.paper));
    qt.setPageOrientation(c.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    EXPECT_EQ(f.pdfPrinter.PageSize(), QSize(qt.width(), qt.height())) << c.points.width();
    EXPECT_EQ(f.pdfPrinter.Resolution(), qt.logicalDpiX());

    const auto sizes = Poppler::PageSizes(f.path);
    // Has to hold before the sizes are dereferenced below.
    ASSERT_TRUE(sizes.has_value()) << "pdfinfo reads the file";
    EXPECT_EQ(static_cast<int>(sizes->size()), f.PagesDrawn());
    EXPECT_GE(f.PagesDrawn(), 2);
    for (const QSizeF& size : *sizes)
      EXPECT_EQ(size, c.points);
  }
}

TEST(PdfFileDeviceTest, TextsComeBackInTheOrderOfThePage) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  PdfDeviceFixture f;
  // Letters of three scripts, the euro sign, and the characters that PDF syntax uses itself:
  // parentheses, backslash and brackets.
  const QStringList names = {QStringLiteral("Müller"),     QStringLiteral("Москва"),
                             QStringLiteral("€ 12,50"),    QStringLiteral("Zoë Ångström"),
                             QStringLiteral("(x) \\ [y]"), QStringLiteral("Ελλάδα")};
  OpenRows(f, names);
  f.Set(SettingIndex::Footer, QStringLiteral("Straße 7"));
  ASSERT_EQ(f.Print().result, RenderResult::Drawn);
  const QString text = Poppler::Text(f.path, 1, 1);
  QStringList expected = {QStringLiteral("Title"), QStringLiteral("Sub Title"),
                          QStringLiteral("Name")};
  expected += names;
  expected += {QStringLiteral("Straße 7"), QStringLiteral("Monday, December 21, 2026, Page 1")};
  // Each search starts behind the previous match, so the order is tested and not just the
  // presence. Were "Sub Title" printed above "Title", then "Title" would be found at 4, the search
  // would go on from 9, and "Sub Title" would give -1.
  qsizetype at = 0;
  for (const QString& line : expected) {
    const qsizetype found = text.indexOf(line, at);
    ASSERT_GE(found, 0) << line.toStdString() << " after " << at << " in\n" << text.toStdString();
    at = found + line.size();
  }
}

TEST(PdfFileDeviceTest, TextLandsWhereTheLayoutPutsIt) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  PdfDeviceFixture f(Paper(QPageSize::A4));
  // The subtitle would bring a second word "Title" to the page, and the title could no longer be
  // matched to exactly one word.
  f.Set(SettingIndex::SubTitle, QString());
  f.AddColumn({QStringLiteral("Customer"), 1, QStringLiteral("14")});
  f.AddColumn({QStringLiteral("Amount"), 6, QStringLiteral("12"), QStringLiteral("Right")});
  f.AddColumn({QStringLiteral("City"), 1, QStringLiteral("12"), QStringLiteral("Center")});
  // The values are chosen so that each drawn text is one word and occurs once on the page; the
  // loop below insists on both.
  f.Open({{QStringLiteral("Müller"), 1234.5, QStringLiteral("Москва")},
          {QStringLiteral("Øster"), 7.25, QStringLiteral("Zürich")},
          {QStringLiteral("Ферзь"), 987654.32, QStringLiteral("Wien")}});
  ASSERT_EQ(f.Print().result, RenderResult::Drawn);
  const auto pages = Poppler::Words(f.path);
  ASSERT_EQ(pages.size(), 1u);
  // Two device pixels of 1200 per inch.
  const double tolerance = 2 * f.PointsPerPixel();
  int checked = 0;
  for (const TracedText& traced : f.pdfPrinter.canvas.texts) {
    // Poppler splits a text at its spaces, so a text with spaces has no single box to compare
    // with. The footer is checked separately below.
    if (traced.text.isEmpty() || traced.text.contains(u' '))
      continue;
    const std::vector<PdfWord> words = WordsOf(pages[0], traced.text);
    ASSERT_EQ(words.size(), 1u) << traced.text.toStdString();
    const QPointF start = f.Points(traced.origin);
    // Two measures in one point: x is the right edge of the text, y its baseline.
    const QPointF end = f.Points({static_cast<double>(traced.origin.x() + traced.width),
                                  static_cast<double>(traced.origin.y() + traced.ascent)});
    EXPECT_NEAR(words[0].xMin, start.x(), tolerance) << traced.text.toStdString();
    // The advance the layout measured is the advance the file gives.
    EXPECT_NEAR(words[0].xMax, end.x(), tolerance) << traced.text.toStdString();
    // The baseline (end.y) is inside the word's box, its top near the cell's top.
    EXPECT_LT(words[0].yMin, end.y()) << traced.text.toStdString();
    EXPECT_GT(words[0].yMax, end.y()) << traced.text.toStdString();
    // The top of Poppler's box depends on the ascent given for the font, which need not be Qt's,
    // so the top may be off by 30 percent of the ascent: 3 points for an ascent of 10.
    EXPECT_NEAR(words[0].yMin, start.y(), 0.3 * (end.y() - start.y())) << traced.text.toStdString();
    ++checked;
  }
  // 13 texts. The count guards the skip above: without it the test would pass even if no text had
  // been compared.
  EXPECT_EQ(checked, 1 + 3 + 3 * 3) << "title, headings, names, amounts and cities";
  // The footer's date and page end at the right margin.
  const TracedText footer = f.pdfPrinter.canvas.texts.back();
  // Relies on the engine drawing the date and page number as the last text of a page.
  ASSERT_EQ(footer.text, QStringLiteral("Monday, December 21, 2026, Page 1"));
  const std::vector<PdfWord> monday = WordsOf(pages[0], QStringLiteral("Monday,"));
  ASSERT_EQ(monday.size(), 1u);
  EXPECT_NEAR(monday[0].xMin, f.Points(footer.origin).x(), tolerance);
  const std::vector<PdfWord> page = WordsOf(pages[0], QStringLiteral("1"));
  ASSERT_EQ(page.size(), 1u);
  // The page number is the last word of the right-aligned footer, so its right edge is the edge of
  // the footer's cell. The y of the point is not used.
  EXPECT_NEAR(page[0].xMax, f.Points({static_cast<double>(footer.clip.right), 0}).x(), tolerance);
}

// Whether a rendered page has ink (dark pixels) in a rectangle of points.
bool HasInk(const QImage& image, QRectF points, int dpi) {
  // Pixels that lie only partly in the rectangle are left out: the near edges are rounded up, the
  // far ones down. The last pixel is part of a QRect made from two points, hence the - 1. At 100
  // dpi, 10 to 20 points are 13.9 to 27.8 pixels, and pixels 14 to 26 are examined. The rectangle
  // has to lie on the page; one too small for a whole pixel has no ink.
  const double scale = dpi / 72.0;
  const QRect area(QPoint(static_cast<int>(std::ceil(points.left() * scale)),
                          static_cast<int>(std::ceil(points.top() * scale))),
                   QPoint(static_cast<int>(std::floor(points.right() * scale)) - 1,
                          static_cast<int>(std::floor(points.bottom() * scale)) - 1));
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // Gray runs from 0 for black to 255 for white. Below 160 counts as ink, so the faint pixels
      // at smoothed edges do not.
      if (qGray(image.pixel(x, y)) < 160)
        return true;
    }
  }
  return false;
}

TEST(PdfFileDeviceTest, ValuesWiderThanTheirCellsAreCutAtTheCellEdges) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  PdfDeviceFixture f;
  f.AddColumn({QStringLiteral("L"), 1, QStringLiteral("4")});
  // Texts: a number or date column would be widened to its value instead.
  f.AddColumn({QStringLiteral("R"), 1, QStringLiteral("4"), QStringLiteral("Right")});
  f.AddColumn({QStringLiteral("C"), 1, QStringLiteral("4"), QStringLiteral("Center")});
  // Far wider than its column. Left, right and center alignment make it stick out on the right, on
  // the left and on both sides.
  const QString wide = QStringLiteral("WWWWWWWWWWWW");
  f.Open({{wide, QStringLiteral("123,456,789,012.00"), wide}});
  ASSERT_EQ(f.Print().result, RenderResult::Drawn);
  // A pixel is then 0.72 points, less than the one point left free between a cell and the strips
  // examined beside it.
  constexpr int Dpi = 100;
  const QImage image = Poppler::Render(f.path, 1, Dpi);
  ASSERT_FALSE(image.isNull());
  int cells = 0;
  for (const TracedText& traced : f.pdfPrinter.canvas.texts) {
    // Passes over title, headings and footer and keeps the three values of the row.
    if (traced.text != wide && !traced.text.startsWith(QStringLiteral("123,")))
      continue;
    const CanvasRect& cell = traced.clip;
    // If the text fitted its cell, the strips beside it would be empty without anything being cut.
    ASSERT_GT(traced.width, cell.right - cell.left) << "the text is wider than its cell";
    const QPointF topLeft =
        f.Points({static_cast<double>(cell.left), static_cast<double>(cell.top)});
    const QPointF bottomRight =
        f.Points({static_cast<double>(cell.right), static_cast<double>(cell.bottom)});
    const double band = 6;  // points beside the cell, inside the gap between columns
    // Shows that the value was drawn at all; an empty page would pass the two checks after it.
    EXPECT_TRUE(HasInk(image, QRectF(topLeft, bottomRight), Dpi)) << traced.text.toStdString();
    // The strip runs from 1 to 6 points beside the cell. The first point is left out because
    // smoothing may darken the pixels on the edge itself.
    EXPECT_FALSE(HasInk(image,
                        QRectF(QPointF(bottomRight.x() + 1, topLeft.y()),
                               QPointF(bottomRight.x() + band, bottomRight.y())),
                        Dpi))
        << "nothing right of the cell: " << traced.text.toStdString();
    EXPECT_FALSE(HasInk(
        image,
        QRectF(QPointF(topLeft.x() - band, topLeft.y()), QPointF(topLeft.x() - 1, bottomRight.y())),
        Dpi))
        << "nothing left of the cell: " << traced.text.toStdString();
    ++cells;
  }
  EXPECT_EQ(cells, 3);
}

// --- the same pages as Qt's PDF printer ------------------------------------------------------

struct LayoutCase {
  QPageSize::PageSizeId paper;
  QString orientation;
  // Size and face, separated by backslashes, with a style number at the end, as the report
  // settings hold a font.
  QString bodyFont;
  QString title;
};

// Takes the common base of the two fixtures, so the report printed through the PDF writer and the
// one printed through Qt are set up by the same code.
void SetUpLayoutReport(ReportFixture& f, const LayoutCase& c) {
  f.Set(SettingIndex::PageOrient, c.orientation);
  f.Set(SettingIndex::FontBody, c.bodyFont);
  f.Set(SettingIndex::Title, c.title);
  f.Set(SettingIndex::Footer, QStringLiteral("Überblick"));
  f.AddColumn({QStringLiteral("Name"), 1, QStringLiteral("12")});
  f.AddColumn({QStringLiteral("Amount"), 6, QStringLiteral("12"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  std::vector<std::vector<QVariant>> rows;
  // Enough rows for three pages on either paper, which the test checks. The names run from Kunde1
  // to Kunde260, so a row on the wrong page shows up as a different word.
  for (int i = 1; i <= 260; ++i)
    rows.push_back({QStringLiteral("Kunde%1").arg(i), i * 10.25});
  f.Open(std::move(rows));
}

TEST(PdfFileDeviceTest, PagesLayOutAsOnQtsPdfPrinter) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  // The two cases differ in paper, orientation, font and title together; the second has an empty
  // title, which moves the rows on the page.
  const LayoutCase cases[] = {
      {QPageSize::Letter, QStringLiteral("P"), QStringLiteral("10\\Times New Roman\\1"),
       QStringLiteral("Title")},
      {QPageSize::A4, QStringLiteral("L"), QStringLiteral("12\\Arial Narrow\\2"), QString()},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    PdfDeviceFixture ours(Paper(c.paper));
    SetUpLayoutReport(ours, c);
    ASSERT_EQ(ours.Print().result, RenderResult::Drawn);
    QtPdfFixture qt(c.paper);
    SetUpLayoutReport(qt, c);
    ASSERT_EQ(qt.Print().result, RenderResult::Drawn);

    const auto ourPages = Poppler::Words(ours.path);
    const auto qtPages = Poppler::Words(qt.path);
    // These size checks stop the test when they fail, because the loops use one index for both
    // lists.
    ASSERT_EQ(ourPages.size(), qtPages.size()) << c.bodyFont.toStdString();
    ASSERT_GE(ourPages.size(), 3u);
    for (size_t p = 0; p < ourPages.size(); ++p) {
      ASSERT_EQ(ourPages[p].size(), qtPages[p].size()) << "page " << p + 1;
      for (size_t w = 0; w < ourPages[p].size(); ++w) {
        const PdfWord& a = ourPages[p][w];
        const PdfWord& b = qtPages[p][w];
        ASSERT_EQ(a.text, b.text) << "page " << p + 1;
        // 0.15 points are two and a half pixels at 1200 an inch.
        EXPECT_NEAR(a.xMin, b.xMin, 0.15) << a.text.toStdString() << " on page " << p + 1;
        EXPECT_NEAR(a.xMax, b.xMax, 0.15) << a.text.toStdString() << " on page " << p + 1;
        // The middles of the boxes are compared, since their heights come from the font measures
        // each file states and may differ for the same baseline.
        EXPECT_NEAR((a.yMin + a.yMax) / 2, (b.yMin + b.yMax) / 2, 0.5)
            << a.text.toStdString() << " on page " << p + 1;
      }
    }
  }
}

// --- jobs ------------------------------------------------------------------------------------

TEST(PdfFileDeviceTest, ACancelledJobLeavesNoFileAndAnEarlierFileAsItWas) {
  // The same cancelled job is run with no file at the path and with one already there.
  for (const bool earlier : {false, true}) {
    PdfDeviceFixture f;
    // A long report, so that the job is still running when the stop is requested.
    f.OpenNames(2000);
    if (earlier) {
      // The file is closed at the end of this block, and its content is on disk before the job
      // begins.
      QFile old(f.path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("earlier");
    }
    int handed = 0;
    f.prompter.OnProcessEvents([&] {
      // The stop comes at the third time the engine lets events be processed, which is in the
      // middle of the job and not before it.
      if (++handed == 3)
        f.stop.Request();
    });
    EXPECT_EQ(f.Print().result, RenderResult::Canceled);
    EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Canceled"));
    EXPECT_FALSE(f.pdfPrinter.IsPrinting());
    QFile file(f.path);
    if (earlier) {
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_EQ(file.readAll(), QByteArray("earlier"));
    } else {
      EXPECT_FALSE(file.exists());
    }
    // The directory belongs to this fixture alone, so a file the job had written beside its target
    // and left there would raise the count.
    EXPECT_TRUE(QDir(f.dir.Path()).entryList(QDir::Files).size() == (earlier ? 1 : 0))
        << "no temporary file is left";
  }
}

TEST(PdfFileDeviceTest, AJobOpenWhenTheDeviceGoesLeavesNoFile) {
  test::RequireGuiApplication();
  test::TempDir dir;
  const QString path = dir.File(QStringLiteral("gone.pdf"));
  {
    // The inner block ends the device's life before the directory is examined. Neither EndJob nor
    // AbortJob is called, so the destructor has to give up the job.
    pdf::PdfFileDevice device(path, Paper(QPageSize::A4));
    device.StartJob();
    device.PrinterCanvas().TextRect({0, 0, 500, 100}, {0, 0}, QStringLiteral("unfinished"));
    // By now one page is complete and a second is open, so there is output to discard.
    device.NewPage();
  }
  EXPECT_TRUE(QDir(dir.Path()).entryList(QDir::Files).isEmpty());
}

TEST(PdfFileDeviceTest, AFileThatCannotBeCreatedIsAPrintingErrorNamingIt) {
  // The folder does not exist, so creating the file fails with the system's "No such file or
  // directory", which the message has to repeat after the path.
  PdfDeviceFixture f(Paper(QPageSize::Letter), QStringLiteral("/nonexistent-quendel-dir/out.pdf"));
  f.OpenNames(10);
  EXPECT_EQ(f.Print().result, RenderResult::Failed);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Printing Error"));
  EXPECT_EQ(
      f.prompter.Messages(),
      (QStringList{"The file /nonexistent-quendel-dir/out.pdf cannot be written: No such file "
                   "or directory."}));
  // The caption is back at its resting text after the failure, and the device no longer counts as
  // printing, so another job can be started.
  EXPECT_EQ(f.session.PrintCaption(), QStringLiteral("&Print"));
  EXPECT_FALSE(f.pdfPrinter.IsPrinting());
}

TEST(PdfFileDeviceTest, AJobThatDrawsNothingIsOneEmptyPage) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  PdfDeviceFixture f;
  f.OpenNames(300);
  // A range from 5 back to 3 contains no page. The job still counts as printed, and the file keeps
  // the page that a job begins with.
  EXPECT_EQ(f.Print({PrintRangeKind::Pages, 5, 3}).result, RenderResult::Drawn);
  EXPECT_EQ(f.session.Status(), QStringLiteral("Report Printed"));
  const auto sizes = Poppler::PageSizes(f.path);
  ASSERT_TRUE(sizes.has_value());
  EXPECT_EQ(sizes->size(), 1u);
  EXPECT_TRUE(Poppler::Text(f.path, 1, 1).trimmed().isEmpty());
}

TEST(PdfFileDeviceTest, EveryJobWritesAWholeFileOfItsOwn) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  PdfDeviceFixture f;
  OpenRows(f, {QStringLiteral("Müller"), QStringLiteral("Москва")});
  ASSERT_EQ(f.Print().result, RenderResult::Drawn);
  // The second job uses the same device and the same path, with a title that was not in the first
  // file.
  f.Set(SettingIndex::Title, QStringLiteral("Второй"));
  ASSERT_EQ(f.Print().result, RenderResult::Drawn);
  const QString text = Poppler::Text(f.path, 1, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Второй"))) << text.toStdString();
  // These letters were already drawn in the first job. The second file stands alone and has to
  // contain their glyphs again.
  EXPECT_TRUE(text.contains(QStringLiteral("Москва"))) << "glyphs used by an earlier job too";
}

TEST(PdfFileDeviceTest, FacesOfEveryFormatGiveTheirTextBack) {
  if (const auto missing = Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  // Courier is a Type 1 face on many systems, which cannot be embedded as TrueType.
  for (const QString& face : {QStringLiteral("Courier"), QStringLiteral("Courier New"),
                              QStringLiteral("MS Sans Serif")}) {
    PdfDeviceFixture f;
    // Gives for example 11\Courier\3.
    f.Set(SettingIndex::FontBody, QStringLiteral("11\\%1\\3").arg(face));
    OpenRows(f, {QStringLiteral("office"), QStringLiteral("Müller")});
    ASSERT_EQ(f.Print().result, RenderResult::Drawn);
    const QString text = Poppler::Text(f.path, 1, 1);
    // The ffi in "office" may be drawn as one glyph; the text read back must still have the three
    // letters, with the next row right below.
    EXPECT_TRUE(text.contains(QStringLiteral("office\nMüller"))) << face.toStdString() << "\n"
                                                                 << text.toStdString();
    const QImage image = Poppler::Render(f.path, 1, 72);
    // Counted from the end: the two rows are followed by two more texts, so "office" is the fourth
    // from last. The check below confirms it, and at() throws if fewer were drawn.
    const TracedText& row = f.pdfPrinter.canvas.texts.at(f.pdfPrinter.canvas.texts.size() - 4);
    ASSERT_EQ(row.text, QStringLiteral("office"));
    // Text can be read back from a file whose glyphs do not show, so the row is also looked for in
    // the rendered page. At 72 dpi a pixel is one point.
    EXPECT_TRUE(
        HasInk(image,
               QRectF(f.Points(row.origin), f.Points({static_cast<double>(row.clip.right),
                                                      static_cast<double>(row.clip.bottom)})),
               72))
        << face.toStdString();
  }
}

}  // namespace
}  // namespace qdl
