// The table copy: every record and column into a new table, with fields chosen so that
// nothing is cut.
#include "database/DatabaseError.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::ExportKind;
using db::TypeCode;

class TableCopy : public ::testing::Test {
 protected:
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  QString CopyError(ExportKind kind, const QString& name) {
    try {
      fixture_.Access().CopyQueryToTable(kind, QStringLiteral("C:\\DATA"), name);
    } catch (const db::DatabaseError& error) {
      return error.Message();
    }
    return QString();
  }
  EngineFixture fixture_;
};

TEST_F(TableCopy, CopiesEveryRecordAndColumn) {
  const QString statement = QStringLiteral(
      "SELECT C.CustNo, C.Company \"Company Name\", C.Since, C.Active, C.Balance, C.Notes, "
      "O.ShipTime, O.Entered "
      "FROM CUSTOMER C, ORDERS O WHERE C.CustNo = O.CustNo ORDER BY O.OrderNo");
  const auto original = fixture_.Rows(statement, QStringLiteral("DEMO"));
  ASSERT_GT(original.size(), 100u);
  for (const ExportKind kind : {ExportKind::Paradox, ExportKind::DBase, ExportKind::Text}) {
    ASSERT_EQ(CopyError(kind, QStringLiteral("ANSWER")), QString());
  }
  EXPECT_TRUE(QFile::exists(fixture_.DataDir() + QStringLiteral("/ANSWER.DB")));
  EXPECT_TRUE(QFile::exists(fixture_.DataDir() + QStringLiteral("/ANSWER.DBF")));
  EXPECT_TRUE(QFile::exists(fixture_.DataDir() + QStringLiteral("/ANSWER.TXT")));

  const auto copied =
      fixture_.Rows(QStringLiteral("SELECT * FROM \"ANSWER.DB\""), QStringLiteral("DEMO"));
  EXPECT_EQ(copied, original);
  EXPECT_EQ(fixture_.Access().ColumnLabel(1), QStringLiteral("Company Name"));
}

TEST_F(TableCopy, ChoosesFieldsThatHoldEveryValue) {
  fixture_.Rows(
      QStringLiteral(
          "SELECT Company \"Company Name\", Company, C.CustNo * 10000000 Big, Balance, SaleDate, "
          "ShipTime, Amount * 3 FROM CUSTOMER C, ORDERS O WHERE C.CustNo = O.CustNo"),
      QStringLiteral("DEMO"));
  int longest = 0;
  for (const auto& table : fixture_.Tables()) {
    if (table.file != QLatin1String("CUSTOMER.DB"))
      continue;
    for (const auto& row : table.rows)
      longest = std::max(longest, static_cast<int>(std::get<QString>(row[1]).size()));
  }

  ASSERT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("P.DB")), QString());
  const db::FieldList paradox = fixture_.Formats().LastWrittenFields();
  ASSERT_EQ(paradox.size(), 7u);
  EXPECT_EQ(paradox[0].name, QStringLiteral("Company Name"));
  EXPECT_EQ(paradox[0].native.type, QStringLiteral("A"));
  EXPECT_EQ(paradox[0].native.length, longest);
  EXPECT_EQ(paradox[2].native.type, QStringLiteral("N"));  // beyond a long integer
  EXPECT_EQ(paradox[3].native.type, QStringLiteral("$"));
  EXPECT_EQ(paradox[4].native.type, QStringLiteral("D"));
  EXPECT_EQ(paradox[5].native.type, QStringLiteral("T"));

  ASSERT_EQ(CopyError(ExportKind::DBase, QStringLiteral("D")), QString());
  const db::FieldList dbase = fixture_.Formats().LastWrittenFields();
  EXPECT_EQ(dbase[0].name, QStringLiteral("COMPANY_NA"));
  EXPECT_EQ(dbase[1].name, QStringLiteral("COMPANY"));
  EXPECT_EQ(dbase[2].native.type, QStringLiteral("N"));
  EXPECT_EQ(dbase[2].native.decimals, 0);
  EXPECT_EQ(dbase[2].native.length, 11);  // 10600000000
  EXPECT_EQ(dbase[3].native.decimals, 2);
  EXPECT_EQ(dbase[5].type, TypeCode::String);  // dBase has no time field
  EXPECT_EQ(dbase[6].name, QStringLiteral("AMOUNT___3"));

  ASSERT_EQ(CopyError(ExportKind::Text, QStringLiteral("T.TXT")), QString());
  const db::FieldList text = fixture_.Formats().LastWrittenFields();
  EXPECT_EQ(text[0].native.type, QStringLiteral("CHAR"));
  EXPECT_EQ(text[2].native.type, QStringLiteral("FLOAT"));
  EXPECT_EQ(text[4].native.type, QStringLiteral("DATE"));
}

TEST_F(TableCopy, RefusesWhatAFormatCannotHold) {
  WriteFixtureTable(fixture_.DataDir() + QStringLiteral("/WIDE.DB"),
                    {MakeField(QStringLiteral("Text"), TypeCode::String, 300),
                     MakeField(QStringLiteral("Pic"), TypeCode::Graphic)},
                    {{db::Value(QString(300, QLatin1Char('w'))), db::Value(QByteArray("png"))}});
  fixture_.Rows(QStringLiteral("SELECT Text FROM WIDE"), QStringLiteral("DEMO"));
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT")),
            QStringLiteral("The column Text holds texts of up to 300 characters, but a Paradox "
                           "table's text fields hold at most 255"));
  EXPECT_EQ(CopyError(ExportKind::DBase, QStringLiteral("OUT")),
            QStringLiteral("The column Text holds texts of up to 300 characters, but a dBase "
                           "table's text fields hold at most 254"));
  EXPECT_EQ(CopyError(ExportKind::Text, QStringLiteral("OUT")), QString());
  fixture_.Rows(QStringLiteral("SELECT Pic FROM WIDE"), QStringLiteral("DEMO"));
  EXPECT_EQ(CopyError(ExportKind::Text, QStringLiteral("OUT2")),
            QStringLiteral("The column Pic holds graphic data, which a text table cannot hold"));
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT.DBF")),
            QStringLiteral("OUT.DBF is not a name for a Paradox table (they end in .DB)"));
  EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.DB")));
  fixture_.Access().CloseQuery();
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT")),
            QStringLiteral("The query is not open"));
}

TEST_F(TableCopy, ReplacesAnExistingTableOfAnyLetterCase) {
  WriteFixtureTable(fixture_.DataDir() + QStringLiteral("/answer.db"),
                    {MakeField(QStringLiteral("Old"), TypeCode::Integer)}, {});
  fixture_.Rows(QStringLiteral("SELECT State FROM CUSTOMER"), QStringLiteral("DEMO"));
  ASSERT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("ANSWER")), QString());
  const QStringList answers =
      QDir(fixture_.DataDir()).entryList({QStringLiteral("answer.*"), QStringLiteral("ANSWER.*")});
  EXPECT_EQ(answers, QStringList{QStringLiteral("answer.db")});
  EXPECT_EQ(fixture_.Rows(QStringLiteral("SELECT COUNT(State) FROM ANSWER"), QStringLiteral("DEMO"))
                .at(0)
                .at(0),
            QStringLiteral("55"));
}

}  // namespace
}  // namespace qdl::test
