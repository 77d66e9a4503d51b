// Tests of the highlight rules between the dialog's drafts and row 10.
#include "definition/ColumnAdditions.h"
#include "definition/GridLayout.h"
#include "definition/StringGrid.h"
#include "editor/HighlightEditing.h"
#include "platform/Conversion.h"
#include "platform/SystemLocale.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks the way between highlight drafts, typed in the form of a locale, and the rules kept in a
// column's row 10. Draft gives its result bold, so it has a style unless a test clears it.
// RulesOfDrafts turns drafts into rules or throws ConversionError, DraftsOfRules goes the other
// way, and SetColumnHighlights writes rules into a grid cell that ReadColumnAdditions parses
// again. Numbers and dates are read in the locale set through SystemLocale, so that has to be set
// before converting.
HighlightDraft Draft(HighlightOperator op, const char* first, const char* second = "") {
  HighlightDraft draft;
  draft.op = op;
  draft.first.typed = QString::fromUtf8(first);
  draft.second.typed = QString::fromUtf8(second);
  draft.style.bold = true;
  return draft;
}

TEST(HighlightEditingTest, ConstantsAreStoredLocaleFreeAndShownInTheLocale) {
  SystemLocale::Set(QLocale(QLocale::German, QLocale::Germany));
  const struct {
    HighlightDraft draft;
    TypeClass typeClass;
    const char* first;
    const char* second;
  } cases[] = {
      {Draft(HighlightOperator::Greater, "1.234,5"), TypeClass::Numeric, "1234.5", ""},
      {Draft(HighlightOperator::Between, "31.12.1999", "1.2.2000"), TypeClass::Date, "1999-12-31",
       "2000-02-01"},
      {Draft(HighlightOperator::Equal, "Köln"), TypeClass::Text, "Köln", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const std::vector<HighlightRule> rules = RulesOfDrafts({c.draft}, c.typeClass);
    ASSERT_EQ(rules.size(), 1U);
    EXPECT_EQ(rules[0].first.text, QString::fromUtf8(c.first));
    EXPECT_EQ(rules[0].second.text, QString::fromUtf8(c.second));
    const std::vector<HighlightDraft> shown = DraftsOfRules(rules, c.typeClass);
    // The shown drafts are checked by converting them back and not by their text, so what counts
    // is that they still mean the same rule in German form.
    EXPECT_EQ(RulesOfDrafts(shown, c.typeClass), rules);
  }
  // The setting outlives this test, so US English is put back for tests that run later in the same
  // process.
  SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(HighlightEditingTest, RulesThatCannotBeKeptAreRefusedWithAMessage) {
  HighlightDraft noStyle = Draft(HighlightOperator::Equal, "x");
  noStyle.style = {};
  // The number in a message is the draft's position counted from one, unused drafts included: the
  // empty draft comes first, so the bad one is highlight 2. A single space counts as no value.
  const struct {
    const char* name;
    std::vector<HighlightDraft> drafts;
    const char* message;
  } cases[] = {
      {"no value",
       {HighlightDraft{}, Draft(HighlightOperator::Less, " ")},
       "Highlight 2 needs a value to compare with (use \"is blank\" for empty fields)."},
      {"no upper bound",
       {Draft(HighlightOperator::Between, "1")},
       "Highlight 1 needs a value to compare with (use \"is blank\" for empty fields)."},
      {"no style", {noStyle}, "Highlight 1 needs bold, a text colour or a background."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      RulesOfDrafts(c.drafts, TypeClass::Text);
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Message(), QString::fromLatin1(c.message));
    }
  }
  // Unused rules are left out, blank is kept without a value.
  EXPECT_EQ(RulesOfDrafts({HighlightDraft{}, Draft(HighlightOperator::Blank, "")}, TypeClass::Text)
                .size(),
            1U);
}

TEST(HighlightEditingTest, RulesTooLongForTheCellAreRefusedAndTheCellKept) {
  StringGrid grid;
  grid.SetColumnCount(2);
  grid.SetRowCount(FieldRow::Count);
  grid.SetCell(1, FieldRow::Spare, QStringLiteral("Group|Total=Average"));
  // Two Between rules carry four operands of the greatest length. Switching to Greater below
  // leaves one per rule, about half the text, and that fits.
  const QString value(MaxHighlightOperandLength, u'x');
  HighlightRule rule{HighlightOperator::Between,
                     {false, value},
                     {false, value},
                     {true, {}, {}},
                     HighlightTarget::Row};
  EXPECT_THROW(SetColumnHighlights(grid, 1, {rule, rule}), ConversionError);
  EXPECT_EQ(grid.Cell(1, FieldRow::Spare), QStringLiteral("Group|Total=Average"));
  rule.op = HighlightOperator::Greater;
  SetColumnHighlights(grid, 1, {rule, rule});
  const ColumnAdditions additions = ReadColumnAdditions(grid.Cell(1, FieldRow::Spare));
  EXPECT_TRUE(additions.group);
  EXPECT_EQ(additions.total, TotalKind::Average);
  EXPECT_EQ(additions.highlights.size(), 2U);
}

}  // namespace
}  // namespace qdl
