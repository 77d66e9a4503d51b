// The preview shows the page that is printed: the same report drawn on the preview's canvas and
// printed to a PDF file (the --pdf path) has the same paper, the same rows on each page and the
// footer on both, in portrait and landscape, on Letter (en_US) and A4 (de_DE, and the locale the
// session's LANG sets when the suite runs under it).
#include "ReportFixture.h"
#include "output/PageMeasures.h"
#include "output/ValueFormat.h"
#include "output/pdf/PdfFileDevice.h"
#include "support/Poppler.h"
#include "support/TempDir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::CanvasCall;
using test::ReportFixture;

struct Paper {
  QLocale locale;
  bool portrait;
};

std::vector<Paper> Papers() {
  std::vector<Paper> papers;
  for (const QLocale& locale :
       {QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany), SystemLocale::FromEnvironment()}) {
    for (bool portrait : {true, false})
      papers.push_back({locale, portrait});
  }
  return papers;
}

// The "Row n" texts of a canvas, in drawing order.
QStringList RowsOf(const QStringList& texts) {
  return texts.filter(QRegularExpression(QStringLiteral("^Row \\d+$")));
}

TEST(PreviewIsPrintTest, ThePreviewHasThePrintedPaperRowsAndFooter) {
  if (const std::optional<QString> missing = test::Poppler::Missing())
    GTEST_SKIP() << missing->toStdString();
  for (const Paper& paper : Papers()) {
    SCOPED_TRACE(paper.locale.name().toStdString() + (paper.portrait ? " portrait" : " landscape"));
    ReportFixture r;
    SystemLocale::Set(paper.locale);
    r.OpenNames(150);
    r.Set(SettingIndex::PageOrient, paper.portrait ? QStringLiteral("P") : QStringLiteral("L"));
    r.Set(SettingIndex::Footer, QStringLiteral("Confidential"));
    test::TempDir dir;
    const QString path = dir.File(QStringLiteral("report.pdf"));
    pdf::PdfPageSetup setup;
    setup.paper = LocalePaper();
    pdf::PdfFileDevice device(path, setup);
    const QDate today(2026, 12, 21);
    ReportEngine engine(r.session, ReportEnvironment{&device, 96, [today] { return today; }});

    ASSERT_EQ(engine.RenderReport(r.preview, 1, 1).result, RenderResult::Drawn);
    const QString status = r.session.Status();
    const int pages = status.section(QLatin1Char(' '), 3).toInt();
    ASSERT_GE(pages, 2) << status.toStdString();
    const QSize previewPaper = r.session.PreviewSize() - QSize(48, 48);  // half an inch each way
    const QStringList previewRows = RowsOf(r.preview.Texts());
    const QString footer = FormatFooterDate(today) + QStringLiteral(", Page 1");
    ASSERT_TRUE(r.preview.HasText(footer));
    // The footer lies on the sheet: the preview's page starts at the printable origin.
    const QPoint origin = PreviewSheetAt(96, LocaleSheet(paper.portrait)).origin;
    EXPECT_LE(origin.y() + r.preview.TextCall(footer).rect.bottom, previewPaper.height());
    EXPECT_LE(origin.y() + r.preview.TextCall(QStringLiteral("Confidential")).rect.bottom,
              previewPaper.height());

    ASSERT_EQ(engine.PrintRange({PrintRangeKind::All, 0, 0}).result, RenderResult::Drawn);
    const std::optional<std::vector<QSizeF>> sizes = test::Poppler::PageSizes(path);
    ASSERT_TRUE(sizes.has_value());
    ASSERT_EQ(static_cast<int>(sizes->size()), pages) << "the preview's page count";
    // The same sheet, to a pixel of the screen.
    const QSizeF printedInches = sizes->front() / 72.0;
    EXPECT_NEAR(printedInches.width(), previewPaper.width() / 96.0, 1.0 / 96);
    EXPECT_NEAR(printedInches.height(), previewPaper.height() / 96.0, 1.0 / 96);
    EXPECT_EQ(printedInches.width() < printedInches.height(), paper.portrait);

    // The same rows on page 1, and the footer inside the printed sheet too.
    const std::vector<std::vector<test::PdfWord>> words = test::Poppler::Words(path);
    ASSERT_FALSE(words.empty());
    QStringList printedRows;
    bool printedFooter = false;
    const std::vector<test::PdfWord>& first = words.front();
    for (size_t i = 0; i + 1 < first.size(); ++i) {
      if (first[i].text == QLatin1String("Row"))
        printedRows << QStringLiteral("Row ") + first[i + 1].text;
      if (first[i].text == QLatin1String("Confidential")) {
        printedFooter = true;
        EXPECT_LE(first[i].yMax, sizes->front().height());
      }
    }
    EXPECT_TRUE(printedFooter);
    EXPECT_TRUE(first.back().text == QLatin1String("1") &&
                first[first.size() - 2].text == QLatin1String("Page"))
        << "the page number ends the page";
    EXPECT_EQ(printedRows, previewRows);
  }
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace qdl
