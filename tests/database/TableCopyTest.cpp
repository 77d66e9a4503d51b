// The table copy: every record and column into a new Paradox, dBase or text table, with fields
// chosen so that nothing is cut, read back through the engine.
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

// Runs a query on the DEMO tables, copies its result into a table file, and compares what was
// written with the query's rows. The engine fixture is the shared state: Rows leaves its query
// open and CopyError copies whichever query is open, so a call to Rows has to come before each
// copy that should succeed. CopyError turns a DatabaseError into its message, and an empty string
// means the copy went through. The copies are checked by querying them again, by their field list,
// or by the files left in the data directory.
class TableCopy : public ::testing::Test {
 protected:
  // Runs after fixture_ is built, so the locale covers the test's queries and copies but not the
  // fixture's construction.
  void SetUp() override { SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // The target is given as C:\DATA while the tests look for the files under DataDir(), so both
  // must name the same directory.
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
  struct Case {
    ExportKind kind;
    QString file;
    QString select;  // dBase and text tables keep timestamps as text, so they are left out there
  };
  // The checks below go by position: 1 is the company, 4 the balance, 5 the notes.
  const QString common = QStringLiteral(
      "C.CustNo, C.Company \"Company Name\", C.Since, C.Active, C.Balance, C.Notes, O.ShipTime, "
      "O.Amount * 1.5");
  const Case cases[] = {
      {ExportKind::Paradox, QStringLiteral("ANSWER.DB"), common + QStringLiteral(", O.Entered")},
      {ExportKind::DBase, QStringLiteral("ANSWER.DBF"), common},
      {ExportKind::Text, QStringLiteral("ANSWER.TXT"), common}};
  for (const Case& test : cases) {
    // The subtraction gives the case's index only because the loop takes test by reference.
    SCOPED_TRACE(::testing::Message() << "case " << (&test - std::data(cases)));
    const QString statement =
        QStringLiteral(
            "SELECT %1 FROM CUSTOMER C, ORDERS O WHERE C.CustNo = O.CustNo ORDER BY O.OrderNo")
            .arg(test.select);
    // Read before the copy, both to keep the expected rows and to leave the query open for
    // CopyError.
    const auto original = fixture_.Rows(statement, QStringLiteral("DEMO"));
    // Keeps the row comparison from passing on an empty or tiny result.
    ASSERT_GT(original.size(), 100u);
    ASSERT_EQ(CopyError(test.kind, QStringLiteral("ANSWER")), QString());
    ASSERT_TRUE(QFile::exists(fixture_.DataDir() + QLatin1Char('/') + test.file))
        << test.file.toStdString();
    // The extension stays in the quoted name because ANSWER.DB, ANSWER.DBF and ANSWER.TXT end up
    // side by side.
    const auto copied = fixture_.Rows(QStringLiteral("SELECT * FROM \"%1\"").arg(test.file),
                                      QStringLiteral("DEMO"));
    ASSERT_EQ(copied.size(), original.size()) << test.file.toStdString();
    for (size_t i = 0; i < original.size(); ++i) {
      QStringList expected = original[i];
      // Fixed-width text fields are padded with blanks, so their trailing blanks do not come
      // back: the company in dBase and text tables, the memo too in a text table (no memos there).
      const auto chopBlanks = [](QString& field) {
        while (field.endsWith(QLatin1Char(' ')))
          field.chop(1);
      };
      if (test.kind != ExportKind::Paradox)
        chopBlanks(expected[1]);
      if (test.kind == ExportKind::Text)
        chopBlanks(expected[5]);
      // dBase and text tables have no currency type: the amount comes back as a number.
      QStringList actual = copied[i];
      // Both sides are brought to two decimals, so 1234.5 and 1234.50 compare equal. A text that
      // is not a number stays as it is and must match exactly.
      for (QStringList* row : {&actual, &expected}) {
        bool ok = false;
        const double number = (*row)[4].toDouble(&ok);
        if (ok)
          (*row)[4] = QString::number(number, 'f', 2);
      }
      ASSERT_EQ(actual.join(QLatin1String(" | ")).toStdString(),
                expected.join(QLatin1String(" | ")).toStdString())
          << test.file.toStdString() << " row " << i;
    }
  }
  // Opens the Paradox copy again, since ColumnLabel describes the open query. Columns count from
  // 0, so 1 is the company, whose label keeps its space.
  fixture_.Rows(QStringLiteral("SELECT * FROM \"ANSWER.DB\""), QStringLiteral("DEMO"));
  EXPECT_EQ(fixture_.Access().ColumnLabel(1), QStringLiteral("Company Name"));
}

TEST_F(TableCopy, ChoosesFieldsThatHoldEveryValue) {
  WriteTable(fixture_.DataDir() + QStringLiteral("/WIDE.DB"),
             {MakeField(QStringLiteral("Half"), TypeCode::String, 150)},
             {{db::Value(QString(150, QLatin1Char('w')))}, {db::Value(QStringLiteral("short"))}});
  // The join pairs both WIDE rows with one customer, giving two records: texts of 300 and 10
  // characters, and 1060 * 10000000 = 10600000000, above the 2147483647 a 32-bit integer can hold.
  fixture_.Rows(
      QStringLiteral(
          "SELECT Half || Half \"Long Text\", Half, CustNo * 10000000 Big FROM WIDE, CUSTOMER "
          "WHERE CustNo = 1060"),
      QStringLiteral("DEMO"));
  ASSERT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("P.DB")), QString());
  // Holds the fields of the latest copy only, so it is read before the dBase copy below.
  const db::FieldList paradox = fixture_.Formats().LastWrittenFields();
  ASSERT_EQ(paradox.size(), 3u);
  EXPECT_EQ(paradox[0].native.type,
            QStringLiteral("M"));  // 300 characters: a memo, not a cut alpha field
  EXPECT_EQ(paradox[1].native.type, QStringLiteral("A"));
  EXPECT_EQ(paradox[1].native.length, 150);
  EXPECT_EQ(paradox[2].native.type, QStringLiteral("N"));  // beyond a long integer
  // Descending order puts the row of w's before 'short', which fixes the indexes used below.
  const auto copied =
      fixture_.Rows(QStringLiteral("SELECT * FROM P ORDER BY Half DESC"), QStringLiteral("DEMO"));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0][0], QString(300, QLatin1Char('w')));
  EXPECT_EQ(copied[1][2], QStringLiteral("10600000000"));

  // The open query is now the SELECT on P, so this copies the Paradox copy, memo field included,
  // and not the join on WIDE.
  ASSERT_EQ(CopyError(ExportKind::DBase, QStringLiteral("D")), QString());
  const db::FieldList dbase = fixture_.Formats().LastWrittenFields();
  // The label "Long Text" becomes a dBase name in capitals, with an underscore for the space.
  EXPECT_EQ(dbase[0].name, QStringLiteral("LONG_TEXT"));
  EXPECT_EQ(dbase[1].native.length, 150);
  EXPECT_EQ(dbase[2].native.type, QStringLiteral("N"));
  // 10600000000 has eleven digits, so a narrower field would cut it.
  EXPECT_GE(dbase[2].native.length, 11);
  const auto fromDbase = fixture_.Rows(
      QStringLiteral("SELECT LONG_TEXT, BIG FROM D WHERE HALF <> 'short'"), QStringLiteral("DEMO"));
  ASSERT_EQ(fromDbase.size(), 1u);
  EXPECT_EQ(fromDbase[0][0], QString(300, QLatin1Char('w')));
  EXPECT_EQ(fromDbase[0][1], QStringLiteral("10600000000"));
}

TEST_F(TableCopy, RefusesWhatAFormatCannotHold) {
  // One Paradox table supplies both values a text table has to refuse: a graphic and a memo with a
  // line break.
  WriteTable(fixture_.DataDir() + QStringLiteral("/PICS.DB"),
             {MakeField(QStringLiteral("Pic"), TypeCode::Graphic),
              MakeField(QStringLiteral("Memo"), TypeCode::Memo)},
             {{db::Value(QByteArray("png")), db::Value(QStringLiteral("two\nlines"))}});
  fixture_.Rows(QStringLiteral("SELECT Pic FROM PICS"), QStringLiteral("DEMO"));
  EXPECT_TRUE(CopyError(ExportKind::Text, QStringLiteral("OUT"))
                  .startsWith(QStringLiteral("Column Pic: ")));
  fixture_.Rows(QStringLiteral("SELECT Memo FROM PICS"), QStringLiteral("DEMO"));
  EXPECT_EQ(CopyError(ExportKind::Text, QStringLiteral("OUT")),
            QStringLiteral("Column Memo: a text table cannot hold texts with line breaks"));
  // Neither refused copy may leave a file behind.
  EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.TXT")));
  // The Memo query is still open and a Paradox table can hold its text, as PICS does, so only the
  // extension is at fault here.
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT.DBF")),
            QStringLiteral("OUT.DBF is not a name for a Paradox table (they end in .DB)"));
  EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.DB")));
  // With the query closed, even a valid name and kind must fail.
  fixture_.Access().CloseQuery();
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT")),
            QStringLiteral("The query is not open"));
}

TEST_F(TableCopy, ReplacesAnExistingTableOfAnyLetterCase) {
  // The old table has another field and no records, so anything read from State later must come
  // from the copy.
  WriteTable(fixture_.DataDir() + QStringLiteral("/answer.db"),
             {MakeField(QStringLiteral("Old"), TypeCode::Integer)}, {});
  fixture_.Rows(QStringLiteral("SELECT State FROM CUSTOMER"), QStringLiteral("DEMO"));
  ASSERT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("ANSWER")), QString());
  // Where file names are case-sensitive, a second ANSWER.DB could appear beside answer.db. The
  // single entry shows that the copy took over the existing name.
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
