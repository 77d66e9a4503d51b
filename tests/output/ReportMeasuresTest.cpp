// Tests of page measures and device arithmetic.
#include "definition/GridLayout.h"
#include "definition/ReportDefinition.h"
#include "output/DeviceArithmetic.h"
#include "output/DisplayedColumn.h"
#include "output/PageMeasures.h"
#include "output/ReportFonts.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"
#include "support/PrintValues.h"
#include "support/RecordingCanvas.h"
#include "support/RecordingPrinter.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::RecordingCanvas;

TEST(DeviceArithmeticTest, RoundsHalvesToEvenAndWrapsSixteenBits) {
  // A value halfway between two integers goes to the even one: 2.5 to 2 but 3.5 to 4, and 28.5 to
  // 28. Anything else goes to the nearest.
  const std::pair<double, int> rounds[] = {{2.5, 2},     {3.5, 4},   {-2.5, -2}, {-3.5, -4},
                                           {9.5, 10},    {28.8, 29}, {28.5, 28}, {95.04, 95},
                                           {0.49999, 0}, {-0.6, -1}};
  for (const auto& [value, expected] : rounds)
    EXPECT_EQ(RoundHalfEven(value), expected) << value;
  // Wrap16 keeps the low 16 bits as a signed number, so 40000 becomes 40000 - 65536 = -25536.
  // Clamp16 below stops at the ends of the same range instead, giving 32767 for 40000.
  EXPECT_EQ(Wrap16(32767), 32767);
  EXPECT_EQ(Wrap16(32768), -32768);
  EXPECT_EQ(Wrap16(40000), -25536);
  EXPECT_EQ(Wrap16(-5), -5);
  EXPECT_EQ(Clamp16(40000), 32767);
  EXPECT_EQ(Clamp16(-40000), -32768);
  EXPECT_EQ(Clamp16(-5), -5);
}

// A field grid with one field column per case, filled from the given cells.
struct GridCase {
  // The texts are put into the cells as typed; the parsing rules under test apply when the columns
  // are collected.
  const char* show;
  const char* length;
  const char* align;
  const char* total;
};

TEST(DisplayedColumnTest, CellsBecomeColumnsByTheirRules) {
  ReportDefinition definition;
  InitDefinition(definition);
  StringGrid& grid = definition.fieldGrid;
  const GridCase cases[] = {
      {"Show", "12", "Right", "Column"},  // only the first letter of ALIGN counts
      {"Hide", "5", "Left", "None"},      // hidden
      {"hide", "abc", " ", " "},   // lower case shows; no number gives 10; blanks give L, None
      {" ", "5", "Left", "None"},  // blank SHOW is skipped
      {"Sum", "0", "Center", "column"},  // width below 1 counts as 1; TOTAL kept as typed
      {"Group", "70000", "", "ColumnColumnColumn"},  // 16-bit width; TOTAL cut to 12
      {"Anything", " -4", "x", ""},
  };
  int column = 1;
  for (const GridCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    grid.SetCell(column, FieldRow::Field, QStringLiteral("F%1").arg(column));
    grid.SetCell(column, FieldRow::Show, QString::fromLatin1(c.show));
    grid.SetCell(column, FieldRow::Length, QString::fromLatin1(c.length));
    grid.SetCell(column, FieldRow::Align, QString::fromLatin1(c.align));
    grid.SetCell(column, FieldRow::Total, QString::fromLatin1(c.total));
    ++column;
  }
  const std::vector<DisplayedColumn> columns = CollectDisplayedColumns(grid);
  // Of the seven cases, "Hide" and the blank SHOW drop out. The loop below pairs results with
  // expectations by position, so a wrong count must end the test here.
  ASSERT_EQ(columns.size(), 5u);
  const struct {
    // Widths wrap to 16 bits, 70000 - 65536 = 4464, and 0 and -4 are raised to 1.
    int width;
    char align;
    const char* total;
    bool totalled;
  } expected[] = {
      {12, 'R', "Column", true},          {10, 'L', "None", false}, {1, 'C', "column", false},
      {4464, 'L', "ColumnColumn", false}, {1, 'x', "None", false},
  };
  for (size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].Width, expected[i].width) << i;
    EXPECT_EQ(columns[i].Align, QChar::fromLatin1(expected[i].align)) << i;
    EXPECT_EQ(columns[i].Total, QString::fromLatin1(expected[i].total)) << i;
    // A column is totalled when TOTAL is exactly "Column": neither "column" nor the cut
    // "ColumnColumn" counts.
    EXPECT_EQ(columns[i].IsTotalled(), expected[i].totalled) << i;
    EXPECT_EQ(columns[i].Accumulator, 0.0);
  }
  EXPECT_TRUE(HasTotals(columns));
}

TEST(DisplayedColumnTest, NumericTypesAreTheSummedOnes) {
  for (int type = 0; type <= 16; ++type) {
    // Type 5 lies inside the range but is not summed, so a plain comparison from 2 to 8 would be
    // wrong.
    const bool numeric = type == 2 || type == 3 || type == 4 || type == 6 || type == 7 || type == 8;
    EXPECT_EQ(IsNumericType(type), numeric) << type;
  }
}

TEST(ReportFontsTest, FontsAreSizedForTheirResolution) {
  RecordingCanvas canvas(96);
  // Points become pixels at 72 points an inch: 20 x 96 / 72 = 26.67, rounded to 27. The minus sign
  // marks a character height as opposed to a cell height. The last part is the style: 4 is bold
  // italic, 1 regular, 3 italic.
  ApplyFontSetting(canvas, QStringLiteral("20\\Arial Narrow\\4"), 96);
  EXPECT_EQ(canvas.Font(), (CanvasFont{QStringLiteral("Arial Narrow"), -27, 96, true, true}));
  ApplyFontSetting(canvas, QStringLiteral("10\\Times New Roman\\1"), 96);
  EXPECT_EQ(canvas.Font(), (CanvasFont{QStringLiteral("Times New Roman"), -13, 96, false, false}));
  ApplyFontSetting(canvas, QStringLiteral("9\\Courier New\\3"), 96);
  EXPECT_EQ(canvas.Font(), (CanvasFont{QStringLiteral("Courier New"), -12, 96, false, true}));
  ApplyFontSetting(canvas, QStringLiteral("12\\Arial\\7"), 96);  // an unknown style is regular
  EXPECT_FALSE(canvas.Font().bold || canvas.Font().italic);
  // Outside print mode nothing changes.
  EXPECT_EQ(DeviceResolution(canvas, false), 96);
  EXPECT_EQ(canvas.Font().height, -16);
  // As printed, the character height becomes the cell height also at the same resolution.
  EXPECT_EQ(DeviceResolution(canvas, true), 96);
  EXPECT_EQ(canvas.Font().height, 16);
}

TEST(ReportFontsTest, ThePrinterRescalesTheLastFontToACellHeight) {
  RecordingCanvas printer(600);
  ApplyFontSetting(printer, QStringLiteral("10\\Times New Roman\\2"), 96);
  // The size is rounded at the screen resolution first and scaled afterwards. Scaling the
  // unrounded 13.33 would give 83 instead of 81, so the two steps cannot be merged.
  EXPECT_EQ(printer.Font().height, -13);
  EXPECT_EQ(DeviceResolution(printer, true), 600);
  EXPECT_EQ(printer.Font(), (CanvasFont{QStringLiteral("Times New Roman"), 81, 600, true,
                                        false}));  // 13 x 600 / 96 = 81.25
  // DeviceResolution can run again without a new font in between; scaling the 81 once more would
  // give 506.
  DeviceResolution(printer, true);
  EXPECT_EQ(printer.Font().height, 81) << "a second call keeps the printer size";
  ApplyFontSetting(printer, QStringLiteral("12\\Arial\\1"), 96);  // 16 x 600 / 96 = 100
  DeviceResolution(printer, true);
  EXPECT_EQ(printer.Font().height, 100);
}

TEST(ReportFontsTest, ASizeOrStyleThatIsNoNumberIsAConversionError) {
  RecordingCanvas canvas;
  // Catching by hand gives access to the message, which quotes the offending part and not the
  // whole setting.
  try {
    ApplyFontSetting(canvas, QStringLiteral("big\\Arial\\1"), 96);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("'big' is not a valid integer value"));
  }
  EXPECT_THROW(ApplyFontSetting(canvas, QStringLiteral("10\\Arial\\bold"), 96), ConversionError);
}

// The preview shows the paper that is printed: the locale's when no printer is set up, Letter
// in the United States, A4 in Germany, each with Qt's 10-point border as the printable page.
TEST(PageMeasuresTest, ThePreviewPageIsThePrintedPaperAtTheScreenResolution) {
  struct Case {
    QLocale locale;
    bool portrait;
    QSize paper;
    QPoint origin;
    // The page is the paper less 10 points on each side: 816 - 26.67 = 789.33 gives 789. A4 is 595
    // x 842 points, so its width is 793.33 pixels and its page 575 x 96 / 72 = 766.67, rounded to
    // 767.
    QSize page;
    // 6 percent is added to the page height and rounded: 1029 x 0.06 = 61.74 gives 62.
    int layoutHeight;
  };
  const Case cases[] = {
      // Letter: 816 x 1056; 10 points are 13.33 pixels; page 8.22 x 10.72 inches
      {QLocale(QLocale::English, QLocale::UnitedStates),
       true,
       {816, 1056},
       {13, 13},
       {789, 1029},
       1029 + 62},
      {QLocale(QLocale::English, QLocale::UnitedStates),
       false,
       {1056, 816},
       {13, 13},
       {1029, 789},
       789 + 47},
      // A4: 210 x 297 mm
      {QLocale(QLocale::German, QLocale::Germany),
       true,
       {793, 1123},
       {13, 13},
       {767, 1096},
       1096 + 66},
      {QLocale(QLocale::German, QLocale::Germany),
       false,
       {1123, 793},
       {13, 13},
       {1096, 767},
       767 + 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + (c.portrait ? " portrait" : " landscape"));
    // The locale is shared by the whole program and decides the sheet, so it must be set before
    // LocaleSheet is called and put back after the loop.
    SystemLocale::Set(c.locale);
    PageSettings settings;
    settings.portrait = c.portrait;
    const PreviewSheet sheet = PreviewSheetAt(96, LocaleSheet(c.portrait));
    EXPECT_EQ(sheet.paper, c.paper);
    EXPECT_EQ(sheet.origin, c.origin);
    EXPECT_EQ(sheet.paintBox, c.paper + QSize(48, 48));
    RecordingCanvas screen(96);
    // With no printer passed, the page must come out equal to the printable part of the locale's
    // sheet.
    const PageMeasures page = MeasurePage(screen, settings, nullptr, false);
    EXPECT_EQ(QSize(page.width, page.height), c.page);
    EXPECT_EQ(page.layoutHeight, c.layoutHeight) << "6 % taller, as printed";
  }
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

// With a printer the preview measures the printer's page, at the printer's own pixels when it
// is drawn at the printer's resolution.
TEST(PageMeasuresTest, ThePreviewTakesThePrintersPage) {
  // The size is given for portrait; landscape swaps the two sides.
  test::RecordingPrinter printer(300, QSize(2400, 3150));
  PageSettings settings;
  settings.portrait = false;
  RecordingCanvas atPrinterResolution(300);
  const PageMeasures same = MeasurePage(atPrinterResolution, settings, &printer, false);
  // Measuring for a preview turns the printer too, so its page is read in the report's
  // orientation.
  EXPECT_EQ(printer.Orientation(), PageOrientation::Landscape);
  EXPECT_EQ(QSize(same.width, same.height), QSize(3150, 2400));
  RecordingCanvas screen(96);
  const PageMeasures reduced = MeasurePage(screen, settings, &printer, false);
  // Printer pixels are converted through inches: 3150 x 96 / 300 = 1008 and 2400 x 96 / 300 = 768.
  EXPECT_EQ(QSize(reduced.width, reduced.height), QSize(1008, 768));  // 10.5 x 8 inches
  EXPECT_EQ(reduced.layoutHeight, 768 + 46);
}

TEST(PageMeasuresTest, ThePrinterPageTakesTheReportsOrientation) {
  test::RecordingPrinter printer(300, QSize(2400, 3150));
  PageSettings settings;
  settings.portrait = false;
  const PageMeasures landscape = MeasurePage(printer.PrinterCanvas(), settings, &printer, true);
  EXPECT_EQ(printer.Orientation(), PageOrientation::Landscape);
  EXPECT_EQ(landscape.resolution, 300);
  EXPECT_EQ(landscape.width, 3150);
  EXPECT_EQ(landscape.height, 2400);
  // 2400 plus 6 percent is 2544; in portrait 3150 gives 3339.
  EXPECT_EQ(landscape.layoutHeight, 2544);
  settings.portrait = true;
  const PageMeasures portrait = MeasurePage(printer.PrinterCanvas(), settings, &printer, true);
  EXPECT_EQ(printer.Orientation(), PageOrientation::Portrait);
  EXPECT_EQ(portrait.height, 3150);
  EXPECT_EQ(portrait.layoutHeight, 3339);
}

TEST(PageMeasuresTest, MarginsAreDecimalNumbersOfInches) {
  ReportDefinition definition;
  InitDefinition(definition);
  const PageSettings defaults = ReadPageSettings(definition.settings);
  EXPECT_TRUE(defaults.portrait);
  EXPECT_DOUBLE_EQ(defaults.top, 0.3);
  EXPECT_EQ(defaults.title, QStringLiteral("Title"));
  EXPECT_EQ(defaults.subTitle, QStringLiteral("Sub Title"));
  EXPECT_EQ(MarginPixels(96, defaults.left), 29);
  definition.settings.Set(SettingIndex::PageOrient, QStringLiteral("p"));
  // A decimal comma is refused, and the error surfaces when the settings are read, not when they
  // are set.
  definition.settings.Set(SettingIndex::PageLeft, QStringLiteral("0,5"));
  try {
    ReadPageSettings(definition.settings);
    FAIL() << "no error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("'0,5' is not a valid floating point value"));
  }
  // The faulty text has to be replaced before the next read; the lower-case "p" set above stays
  // and gives landscape. 1.25 x 96 is 120 pixels.
  definition.settings.Set(SettingIndex::PageLeft, QStringLiteral("1.25"));
  const PageSettings changed = ReadPageSettings(definition.settings);
  EXPECT_FALSE(changed.portrait) << "only \"P\" is portrait";
  EXPECT_EQ(MarginPixels(96, changed.left), 120);
}

}  // namespace
}  // namespace qdl
