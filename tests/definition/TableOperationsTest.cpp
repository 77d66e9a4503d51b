// Tests of adding and removing report tables.
#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "definition/TableOperations.h"
#include "platform/Conversion.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how tables enter and leave the report outline. AddTable derives an alias that must not
// clash with those present, stores the table and its fields as outline items with a hidden line
// each, and sets the changed flag; when it refuses a table it reports a message and clears the
// whole report. DropTable removes a table together with the field columns and links that use it.
// The fake database supplies the definitions, so the sample tables have to be declared before a
// test adds one.
class TableOperationsTest : public ::testing::Test, public test::SessionFixture {
 protected:
  void SetUp() override { DeclareSampleTables(); }
  // Collects the aliases in outline order, which is the order in which the tables were added.
  QStringList Aliases() {
    QStringList aliases;
    for (int item : session.Tables().TableItems())
      aliases.append(session.Tables().Text(item));
    return aliases;
  }
  // Puts a bare table item into the outline without asking the database, which is enough where
  // only the names present matter.
  void AddAlias(const QString& alias) {
    session.Tables().AddTable(alias, QStringLiteral(":X:") + alias);
  }
};

TEST_F(TableOperationsTest, AddsATableWithItsFieldsAndLocation) {
  ASSERT_TRUE(
      AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
  const TablesOutline& outline = session.Tables();
  // One table item and its seven fields.
  ASSERT_EQ(outline.ItemCount(), 8);
  EXPECT_EQ(outline.Text(1), QStringLiteral("CUSTOMER"));
  // Hidden lines count from 0 and items from 1, so item n has hidden line n - 1. The directory was
  // given without a trailing backslash and one is added when the location is stored.
  EXPECT_EQ(outline.HiddenLine(0), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
  EXPECT_EQ(outline.FullPath(3), QStringLiteral("CUSTOMER:Name"));
  // Size 0 takes the type's default width: 10 for Integer, 8 for Date, 50 for Memo, 10 for Blob.
  const QStringList descriptors = {"3:10", "1:30", "1:40", "1:2", "9:8", "15:50", "14:10"};
  for (int i = 0; i < descriptors.size(); ++i)
    EXPECT_EQ(outline.HiddenLine(i + 1), descriptors.at(i)) << i;
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));

  ASSERT_TRUE(
      AddTable(session, QStringLiteral("C:\\DATA\\"), QStringLiteral("ORDERS.DB"), QString()));
  // ORDERS is item 9. Its directory already ends in a backslash, which is not doubled.
  EXPECT_EQ(outline.HiddenLine(8), QStringLiteral("C:\\DATA\\ORDERS.DB"));
  ASSERT_TRUE(AddTable(session, QStringLiteral("SALES"), QStringLiteral("CUSTOMER"), QString()));
  // A table reached through a database alias is stored as :alias:table instead of as a path.
  EXPECT_EQ(outline.HiddenLine(outline.TableItems().back() - 1), QStringLiteral(":SALES:CUSTOMER"));
  EXPECT_EQ(Aliases(), (QStringList{"CUSTOMER", "ORDERS", "CUSTOMER_1"}));
}

TEST_F(TableOperationsTest, AliasesAreDerivedFromTheTableName) {
  struct Case {
    const char* table;
    const char* alias;
  };
  // The endings .DB, .DBF and .TXT are cut off; with another ending, the part after the dot is the
  // alias. Case matters, so "cust.db" gives "db". Only one ending is cut: "A.DB.DBF" becomes
  // "A.DB" and is not split again.
  const Case cases[] = {{"CUSTOMER.DB", "CUSTOMER"}, {"ORDERS.DBF", "ORDERS"},
                        {"ITEMS.TXT", "ITEMS"},      {"PLAIN", "PLAIN"},
                        {"OWNER.TABLE", "TABLE"},    {"cust.db", "db"},
                        {"A.DB.DBF", "A.DB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&c - std::data(cases)));
    // Each case gets an empty outline, so no number is added because of an earlier name.
    TablesOutline empty;
    EXPECT_EQ(DeriveTableAlias(empty, QString::fromLatin1(c.table), QString()),
              QString::fromLatin1(c.alias))
        << c.table;
  }
}

TEST_F(TableOperationsTest, RepeatedTablesAreNumbered) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
  }
  EXPECT_EQ(Aliases(), (QStringList{"CUSTOMER", "CUSTOMER_1", "CUSTOMER_2"}));
}

TEST_F(TableOperationsTest, AnAliasContainedInAnotherIsNumbered) {
  AddAlias(QStringLiteral("ORDERS"));
  // The clash test for a derived alias looks for the name inside the existing ones: ORDER is part
  // of ORDERS and is numbered, although the two differ.
  EXPECT_EQ(DeriveTableAlias(session.Tables(), QStringLiteral("ORDER.DB"), QString()),
            QStringLiteral("ORDER_1"));
}

TEST_F(TableOperationsTest, NumbersAlreadyInUseMoveOnToAFreeOne) {
  AddAlias(QStringLiteral("CUSTOMER_1"));  // CUSTOMER was dropped
  // The plain name CUSTOMER is free here, but it is contained in CUSTOMER_1, so the derived alias
  // is numbered and goes on from 1 to 2.
  EXPECT_EQ(DeriveTableAlias(session.Tables(), QStringLiteral("CUSTOMER.DB"), QString()),
            QStringLiteral("CUSTOMER_2"));
  TablesOutline gap;
  gap.AddTable(QStringLiteral("CUSTOMER"), QString());
  gap.AddTable(QStringLiteral("CUSTOMER_2"), QString());
  gap.AddTable(QStringLiteral("CUSTOMER_3"), QString());
  // The free number 1 is not filled in; the result lies past the highest number present.
  EXPECT_EQ(DeriveTableAlias(gap, QStringLiteral("CUSTOMER.DB"), QString()),
            QStringLiteral("CUSTOMER_4"));
}

TEST_F(TableOperationsTest, AGivenAliasIsKeptUnlessItIsTaken) {
  AddAlias(QStringLiteral("ORDERS"));
  // A given alias clashes only with an equal one. ORDER stays beside ORDERS here, whereas the same
  // name derived from the table would become ORDER_1.
  EXPECT_EQ(DeriveTableAlias(session.Tables(), QStringLiteral("ORDER.DB"), QStringLiteral("ORDER")),
            QStringLiteral("ORDER"));
  EXPECT_EQ(DeriveTableAlias(session.Tables(), QStringLiteral("X.DB"), QStringLiteral("ORDERS")),
            QStringLiteral("ORDERS_1"));
}

TEST_F(TableOperationsTest, ANonNumberAfterTheUnderscoreIsAConversionError) {
  // ORDER is contained in ORDER_ITEMS, so the text after the underscore is read as the number in
  // use, and ITEMS is none.
  AddAlias(QStringLiteral("ORDER_ITEMS"));
  database.AddTable(QStringLiteral("C:\\DATA"), QStringLiteral("ORDER.DB"),
                    {{QStringLiteral("N"), 3, 0}});
  const int before = session.Tables().ItemCount();
  try {
    AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("ORDER.DB"), QString());
    FAIL() << "no conversion error";
  } catch (const ConversionError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("'ITEMS' is not a valid integer value"));
  }
  // The alias is worked out before the outline is touched, so the error leaves no partly added
  // table behind.
  EXPECT_EQ(session.Tables().ItemCount(), before);
}

TEST_F(TableOperationsTest, ATableThatCannotBeOpenedClearsTheReport) {
  ASSERT_TRUE(
      AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
  EXPECT_FALSE(
      AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("MISSING.DB"), QString()));
  EXPECT_EQ(prompter.Messages(),
            QStringList{QStringLiteral("Table does not exist: C:\\DATAMISSING.DB")});
  // The failed add also removes CUSTOMER, which had loaded without trouble, and the flag returns
  // to N because the report is now an empty one.
  EXPECT_TRUE(session.Tables().IsEmpty());
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
}

// A location past 255 characters would be cut when stored and then name another table: the
// add is refused with the limit, before the engine is asked, and 255 characters still work.
TEST_F(TableOperationsTest, ALocationTooLongToStoreIsRefusedWhole) {
  // 3 characters for the drive, 240 letters and a closing backslash. LONG.DB adds 7, LONGNAME.DB
  // 11 and LONGERNAME.DB 13, which gives 251, 255 and 257.
  const QString directory = QStringLiteral("C:\\") + QString(240, QLatin1Char('D')) +
                            QLatin1Char('\\');  // 244 characters
  database.AddTable(directory, QStringLiteral("LONGNAME.DB"), {{QStringLiteral("A"), 1, 5}});
  database.AddTable(directory, QStringLiteral("LONG.DB"), {{QStringLiteral("A"), 1, 5}});
  ASSERT_TRUE(AddTable(session, directory, QStringLiteral("LONG.DB"), QString()));      // 251
  ASSERT_TRUE(AddTable(session, directory, QStringLiteral("LONGNAME.DB"), QString()));  // 255
  ASSERT_EQ(prompter.Messages().size(), 0) << prompter.Messages().join('\n').toStdString();
  // The table is declared, so the refusal below can only come from its length and not from a
  // missing table.
  database.AddTable(directory, QStringLiteral("LONGERNAME.DB"), {{QStringLiteral("A"), 1, 5}});
  EXPECT_FALSE(AddTable(session, directory, QStringLiteral("LONGERNAME.DB"), QString()));
  ASSERT_EQ(prompter.Messages().size(), 1);
  EXPECT_EQ(prompter.Messages().first(),
            QStringLiteral("The table location ") + directory +
                QStringLiteral("LONGERNAME.DB is 257 characters long; a report holds at most 255. "
                               "Move the table to a shorter path or give it a shorter name."));
  // The refusal clears the two tables that did fit as well.
  EXPECT_TRUE(session.Tables().IsEmpty());

  // A field name too long to store (a SQLite table may have one) refuses its table too.
  database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("WIDE.DB"),
                    {{QString(300, QLatin1Char('f')), 1, 5}});
  EXPECT_FALSE(
      AddTable(session, QStringLiteral("C:\\DATA\\"), QStringLiteral("WIDE.DB"), QString()));
  ASSERT_EQ(prompter.Messages().size(), 2);
  EXPECT_TRUE(prompter.Messages().last().endsWith(
      QStringLiteral("has a name of 300 characters, and a report holds at most 255.")))
      << prompter.Messages().last().toStdString();
}

// Starts with both tables loaded, 8 items for CUSTOMER and 7 for ORDERS, and with the changed flag
// at N so that it shows what DropTable itself does.
class DropTableTest : public TableOperationsTest {
 protected:
  void SetUp() override {
    // The base declares the sample tables and has to run first, or the adds below would find
    // nothing to open.
    TableOperationsTest::SetUp();
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), QString()));
    ASSERT_TRUE(
        AddTable(session, QStringLiteral("C:\\DATA"), QStringLiteral("ORDERS.DB"), QString()));
    session.Settings().Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
  }
  // Fills just the table and field rows, which is what ties a column to a table.
  void Column(int column, const char* table, const char* field) {
    Fields().SetCell(column, FieldRow::Table, QString::fromLatin1(table));
    Fields().SetCell(column, FieldRow::Field, QString::fromLatin1(field));
  }
  void Link(int row, const char* left, const char* right) {
    Links().SetCell(1, row, QString::fromLatin1(left));
    Links().SetCell(2, row, QStringLiteral("Equals"));
    Links().SetCell(3, row, QString::fromLatin1(right));
  }
};

TEST_F(DropTableTest, RemovesItsItemsColumnsAndLinks) {
  Column(1, "CUSTOMER", "Name");
  Column(2, "ORDERS", "Amount");
  Column(3, " ", "(CUSTOMER.CustNo + 1)");  // an expression column stays
  Column(4, "CUSTOMER", "State");
  Link(1, "CUSTOMER.CustNo", "ORDERS.CustNo");
  Link(2, "ORDERS.OrderNo", "ORDERS.OrderNo");
  Link(3, "ORDERS.CustNo", "CUSTOMER.CustNo");
  // A selected field stands for its table, so this drops CUSTOMER as a whole.
  session.Tables().Select(FieldItem(QStringLiteral("CUSTOMER"), QStringLiteral("State")));
  prompter.AnswerYesNo(true);

  DropTable(session);

  EXPECT_EQ(prompter.Log().front().text,
            QStringLiteral("Remove the CUSTOMER table from your report?"));
  // 15 items less the 8 of CUSTOMER.
  ASSERT_EQ(session.Tables().ItemCount(), 7);
  EXPECT_EQ(session.Tables().Text(1), QStringLiteral("ORDERS"));
  EXPECT_EQ(session.Tables().HiddenLine(0), QStringLiteral("C:\\DATA\\ORDERS.DB"));
  EXPECT_EQ(session.Tables().HiddenLine(6), QStringLiteral("7:10"));
  // Columns 1 and 4 go and the others close up. The expression column stays even though its text
  // names CUSTOMER, because its table cell is blank.
  EXPECT_EQ(Fields().ColumnCount(), 28);
  EXPECT_EQ(Fields().Cell(1, FieldRow::Field), QStringLiteral("Amount"));
  EXPECT_EQ(Fields().Cell(2, FieldRow::Field), QStringLiteral("(CUSTOMER.CustNo + 1)"));
  // Links 1 and 3 name CUSTOMER on one side each and are removed, so link 2 moves up to row 1
  // while the row numbers stay.
  EXPECT_EQ(Links().Cell(1, 1), QStringLiteral("ORDERS.OrderNo"));
  EXPECT_TRUE(IsBlank(Links().Cell(1, 2)));
  EXPECT_EQ(Links().Cell(0, 1), QStringLiteral("   1"));
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("Y"));
}

TEST_F(DropTableTest, WithoutColumnsOrLinksTheChangedFlagStays) {
  session.Tables().Select(1);
  prompter.AnswerYesNo(true);
  DropTable(session);
  EXPECT_EQ(session.Tables().Text(1), QStringLiteral("ORDERS"));
  // Removing a table that no column or link uses does not count as a change to the report.
  EXPECT_EQ(session.Setting(SettingIndex::ChangedFlag), QStringLiteral("N"));
}

TEST_F(DropTableTest, NoKeepsEverythingAndAnEmptyOutlineIsAnError) {
  prompter.AnswerYesNo(false);
  DropTable(session);
  EXPECT_EQ(session.Tables().ItemCount(), 15);
  TablesOutline& outline = session.Tables();
  outline.Clear();
  DropTable(session);
  // The earlier yes/no question is not among the messages, and with an empty outline the error
  // takes its place.
  EXPECT_EQ(prompter.Messages(),
            QStringList{QStringLiteral("ERROR: There are no tables to drop.")});
}

TEST_F(DropTableTest, PressingSelectsAndDragsOnlyFields) {
  // The result tells whether a drag may start. Pressing a table item still selects it, which is
  // how DropTable learns its table.
  EXPECT_FALSE(OutlineMousePress(session, 1));
  EXPECT_EQ(session.Tables().Selected(), 1);
  const int name = FieldItem(QStringLiteral("CUSTOMER"), QStringLiteral("Name"));
  EXPECT_TRUE(OutlineMousePress(session, name));
  EXPECT_EQ(session.Tables().Selected(), name);
}

}  // namespace
}  // namespace qdl
