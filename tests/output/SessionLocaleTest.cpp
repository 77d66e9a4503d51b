// Run under each test locale (LANG and LC_ALL set): the preview and the printer show the report
// in the forms of the locale the session sets, as the program takes it from the environment.
#include "ReportFixture.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

using test::ReportColumn;
using test::ReportFixture;

struct SessionForms {
  const char* locale;  // QLocale::name() of the environment
  const char16_t* money;
  const char16_t* count;
  const char16_t* footer;
};

// Written out from each locale's conventions; the footer date is Monday 21 December 2026.
const SessionForms Forms[] = {
    {"en_US", u"$1,234.50", u"5,000", u"Monday, December 21, 2026, Page 1"},
    {"de_DE", u"1.234,50\u00A0\u20AC", u"5.000", u"Montag, 21. Dezember 2026, Page 1"},
    {"fr_FR", u"1\u202F234,50\u00A0\u20AC", u"5\u202F000", u"lundi 21 décembre 2026, Page 1"},
    {"ru_RU", u"1\u00A0234,50\u00A0\u20BD", u"5\u00A0000",
     u"понедельник, 21 декабря 2026 г., Page 1"},
};

TEST(SessionLocaleTest, PreviewAndPrinterShowTheEnvironmentsForms) {
  const QString name = SystemLocale::FromEnvironment().name();
  const SessionForms* forms = nullptr;
  for (const SessionForms& candidate : Forms) {
    if (name == QLatin1String(candidate.locale))
      forms = &candidate;
  }
  if (forms == nullptr)
    GTEST_SKIP() << "no expected forms for the locale " << name.toStdString();
  ReportFixture r;
  SystemLocale::Set(SystemLocale::FromEnvironment());
  r.AddColumn({QStringLiteral("Money"), 7, QStringLiteral("14"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  r.AddColumn({QStringLiteral("Count"), 3, QStringLiteral("8"), QStringLiteral("Right"),
               QStringLiteral("Column")});
  r.Open({{1000.25, 4999}, {234.25, 1}});
  r.Preview(1);
  r.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
  r.engine.RenderReport(r.printer.PrinterCanvas(), 0, 0);
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const QStringList& texts : {r.preview.Texts(), r.printer.Recorder().Texts()}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf16(forms->money))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf16(forms->count))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf16(forms->footer)))
        << texts.join(u'|').toStdString();
  }
}

}  // namespace
}  // namespace qdl
