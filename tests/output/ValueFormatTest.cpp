// Tests of the texts of cells and totals in the locale's forms.
#include "output/ValueFormat.h"
#include "platform/SystemLocale.h"
#include "support/PrintValues.h"

#include <gtest/gtest.h>

#include <limits>

namespace qdl {
namespace {

// The locale set through SystemLocale outlasts a test, so it is put to US English both before and
// after each one. The tests may then switch to another locale without restoring it, even when an
// assertion ends them early.
class ValueFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(ValueFormatTest, NumbersHaveSeparatorsFixedDecimalsAndFifteenDigits) {
  // Rounding starts from the value's 15 significant digits, not from its exact binary form: 1.005
  // is stored slightly below itself and would otherwise give 1.00. The same limit turns the digits
  // after the fifteenth into zeros, so 123456789012345678 ends in 346,000. Halves go away from
  // zero, so -2.5 gives -3 where rounding to even would give -2.
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1234, 0, "1,234"},
      {1234.5, 2, "1,234.50"},
      {3.75, 2, "3.75"},
      {0, 2, "0.00"},
      {0, 0, "0"},
      {999.995, 2,
       "1,000.00"},  // 999.995 is 999.99499999999989... in binary; 15 digits round it up
      {1.005, 2, "1.01"},
      {2.675, 2, "2.68"},
      {-1234567.891, 2, "-1,234,567.89"},
      {-0.004, 2, "0.00"},  // no sign on a zero
      {0.5, 0, "1"},        // halves away from zero
      {-2.5, 0, "-3"},
      {123456789012345678.0, 0, "123,456,789,012,346,000"},
      {12345678901234567.0, 2, "12,345,678,901,234,600.00"},
      {0.000123, 2, "0.00"},
      {1e-300, 2, "0.00"},
      {100, 2, "100.00"},
      {1000000, 0, "1,000,000"},
  };
  for (const auto& c : cases) {
    // The distance from the start of the table gives the number of the failing case.
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    EXPECT_EQ(FormatNumber(c.value, c.decimals), QString::fromLatin1(c.text))
        << c.value << " " << c.decimals;
  }
}

TEST_F(ValueFormatTest, CurrencyUsesTheLocalesPattern) {
  EXPECT_EQ(FormatCurrency(1234.5), QStringLiteral("$1,234.50"));
  EXPECT_EQ(FormatCurrency(-3), QStringLiteral("($3.00)"));  // the English negative currency form
  EXPECT_EQ(FormatCurrency(0.005), QStringLiteral("$0.01"));
  // Currency has the same limit of 15 digits as plain numbers: ...234,567 becomes ...234,600.
  EXPECT_EQ(FormatCurrency(12345678901234567.0), QStringLiteral("$12,345,678,901,234,600.00"));
  // The formatting functions take up the new locale on their next call; nothing else has to be
  // refreshed.
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  const QString euros = FormatCurrency(1234.5);
  // Amount and symbol are looked for separately here, so this part does not depend on where the
  // symbol stands or on the space between them.
  EXPECT_TRUE(euros.contains(QStringLiteral("1.234,50"))) << euros.toStdString();
  EXPECT_TRUE(euros.contains(QStringLiteral("\u20AC"))) << euros.toStdString();
  EXPECT_EQ(FormatNumber(1234.5, 2), QStringLiteral("1.234,50"));
}

// Each locale's separators, group sizes and digits, written out from its conventions.
TEST_F(ValueFormatTest, NumbersTakeEveryPartOfTheLocalesForm) {
  // The separators are written as escapes because they are easily taken for plain characters:
  // French groups with a narrow no-break space, Russian with a no-break space and Swiss German
  // with a typographic apostrophe. Hindi groups three digits and then pairs, as in 12,34,56,789.
  // Spanish groups from five digits on, so 1234 stays whole and 12345 becomes 12.345. Egyptian
  // Arabic also has its own digits. In the last case 999.5 is rounded before it is grouped, which
  // gives 1,000.
  const struct {
    QLocale locale;
    double value;
    int decimals;
    const char16_t* text;
  } cases[] = {
      {QLocale(QLocale::French, QLocale::France), -1234567.891, 2, u"-1\u202F234\u202F567,89"},
      {QLocale(QLocale::German, QLocale::Switzerland), 1234567.891, 2, u"1\u2019234\u2019567.89"},
      {QLocale(QLocale::Russian, QLocale::Russia), 5000, 0, u"5\u00A0000"},
      {QLocale(QLocale::Hindi, QLocale::India), 123456789.5, 2, u"12,34,56,789.50"},
      {QLocale(QLocale::Spanish, QLocale::Spain), 1234, 0, u"1234"},
      {QLocale(QLocale::Spanish, QLocale::Spain), 12345, 0, u"12.345"},
      {QLocale(QLocale::Arabic, QLocale::Egypt), 1234.5, 2,
       u"\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660"},
      {QLocale(QLocale::English, QLocale::UnitedStates), 999.5, 0, u"1,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    SystemLocale::Set(c.locale);
    EXPECT_EQ(FormatNumber(c.value, c.decimals), QString::fromUtf16(c.text));
  }
}

TEST_F(ValueFormatTest, CurrencyTakesTheLocalesSymbolPlaceAndNegativeForm) {
  // A negative amount in German has a leading minus, unlike the parentheses of US English, and the
  // symbol follows the amount after a no-break space.
  const struct {
    QLocale locale;
    double value;
    const char16_t* text;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), -1234.5, u"-1.234,50\u00A0\u20AC"},
      {QLocale(QLocale::French, QLocale::France), 1234567.5, u"1\u202F234\u202F567,50\u00A0\u20AC"},
      {QLocale(QLocale::Russian, QLocale::Russia), 5000, u"5\u00A0000,00\u00A0\u20BD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    SystemLocale::Set(c.locale);
    EXPECT_EQ(FormatCurrency(c.value), QString::fromUtf16(c.text));
  }
}

TEST_F(ValueFormatTest, DatesAreMonthDayYearWithTheSystemSeparator) {
  // Called without a form, the report date has two digits for each part, so 3 February 2001 is
  // 02/03/01. The footer's long date does not pad the day: January 5, not January 05.
  EXPECT_EQ(FormatReportDate(QDate(2026, 12, 21)), QStringLiteral("12/21/26"));
  EXPECT_EQ(FormatReportDate(QDate(2001, 2, 3)), QStringLiteral("02/03/01"));
  EXPECT_EQ(FormatFooterDate(QDate(2026, 12, 21)), QStringLiteral("Monday, December 21, 2026"));
  EXPECT_EQ(FormatFooterDate(QDate(2027, 1, 5)), QStringLiteral("Tuesday, January 5, 2027"));
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  // The order stays month, day, year; where the locale writes the day first, with slashes, so
  // that 7 December is not read as 12 July.
  EXPECT_EQ(FormatReportDate(QDate(1997, 12, 7)), QStringLiteral("12/07/97"));
  // The footer is the locale's own long date.
  EXPECT_EQ(FormatFooterDate(QDate(2027, 1, 2)), QStringLiteral("Samstag, 2. Januar 2027"));
  // French puts the day first in its own dates, yet the report date is still 12/07/97; only the
  // footer changes with the locale.
  SystemLocale::Set(QLocale(QLocale::French, QLocale::France));
  EXPECT_EQ(FormatReportDate(QDate(1997, 12, 7)), QStringLiteral("12/07/97"));
  EXPECT_EQ(FormatFooterDate(QDate(2027, 1, 2)), QStringLiteral("samedi 2 janvier 2027"));
}

TEST_F(ValueFormatTest, DateFormsTellCenturiesApart) {
  // Classic shows 1900 and 2000 alike as 01/01/00, while SystemShort writes the whole year in the
  // locale's order and separators. Iso is the same in every locale tested and fills the year to
  // four digits, so the year 999 becomes 0999.
  const struct {
    QLocale locale;
    DateForm form;
    QDate date;
    const char* text;
  } cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::Classic, QDate(1900, 1, 1),
       "01/01/00"},
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::Classic, QDate(2000, 1, 1),
       "01/01/00"},
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::SystemShort, QDate(1900, 1, 1),
       "1/1/1900"},
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::SystemShort, QDate(2023, 12, 31),
       "12/31/2023"},
      {QLocale(QLocale::German, QLocale::Germany), DateForm::SystemShort, QDate(1995, 3, 7),
       "07.03.1995"},
      {QLocale(QLocale::French, QLocale::France), DateForm::SystemShort, QDate(1995, 3, 7),
       "07/03/1995"},
      {QLocale(QLocale::German, QLocale::Germany), DateForm::Iso, QDate(1995, 3, 7), "1995-03-07"},
      {QLocale(QLocale::English, QLocale::UnitedStates), DateForm::Iso, QDate(999, 12, 31),
       "0999-12-31"},
  };
  for (const auto& c : cases) {
    // Several cases share a locale, so the expected text is added to tell them apart.
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.text);
    SystemLocale::Set(c.locale);
    EXPECT_EQ(FormatReportDate(c.date, c.form), QString::fromLatin1(c.text));
  }
}

}  // namespace
}  // namespace qdl
