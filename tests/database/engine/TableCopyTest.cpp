// The table copy: every record and column into a new Paradox, dBase or text table, with fields
// chosen so that nothing is cut, read back through the engine.
#include "database/DatabaseError.h"
#include "database/support/EngineFixture.h"
#include "platform/SystemLocale.h"

#include <QDir>
#include <QFile>

#include <functional>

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
  struct Case {
    ExportKind kind;
    QString file;
    QString select;  // dBase and text tables keep timestamps as text, so they are left out there
  };
  const QString common = QStringLiteral(
      "C.CustNo, C.Company \"Company Name\", C.Since, C.Active, C.Balance, C.Notes, O.ShipTime, "
      "O.Amount * 1.5");
  const Case cases[] = {
      {ExportKind::Paradox, QStringLiteral("ANSWER.DB"), common + QStringLiteral(", O.Entered")},
      {ExportKind::DBase, QStringLiteral("ANSWER.DBF"), common},
      {ExportKind::Text, QStringLiteral("ANSWER.TXT"), common}};
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << "case " << (&test - std::data(cases)));
    const QString statement =
        QStringLiteral(
            "SELECT %1 FROM CUSTOMER C, ORDERS O WHERE C.CustNo = O.CustNo ORDER BY O.OrderNo")
            .arg(test.select);
    const auto original = fixture_.Rows(statement, QStringLiteral("DEMO"));
    ASSERT_GT(original.size(), 100u);
    ASSERT_EQ(CopyError(test.kind, QStringLiteral("ANSWER")), QString());
    ASSERT_TRUE(QFile::exists(fixture_.DataDir() + QLatin1Char('/') + test.file))
        << test.file.toStdString();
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
  fixture_.Rows(QStringLiteral("SELECT * FROM \"ANSWER.DB\""), QStringLiteral("DEMO"));
  EXPECT_EQ(fixture_.Access().ColumnLabel(1), QStringLiteral("Company Name"));
}

TEST_F(TableCopy, ChoosesFieldsThatHoldEveryValue) {
  WriteTable(fixture_.DataDir() + QStringLiteral("/WIDE.DB"),
             {MakeField(QStringLiteral("Half"), TypeCode::String, 150)},
             {{db::Value(QString(150, QLatin1Char('w')))}, {db::Value(QStringLiteral("short"))}});
  fixture_.Rows(
      QStringLiteral(
          "SELECT Half || Half \"Long Text\", Half, CustNo * 10000000 Big FROM WIDE, CUSTOMER "
          "WHERE CustNo = 1060"),
      QStringLiteral("DEMO"));
  ASSERT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("P.DB")), QString());
  const db::FieldList paradox = fixture_.Formats().LastWrittenFields();
  ASSERT_EQ(paradox.size(), 3u);
  EXPECT_EQ(paradox[0].native.type,
            QStringLiteral("M"));  // 300 characters: a memo, not a cut alpha field
  EXPECT_EQ(paradox[1].native.type, QStringLiteral("A"));
  EXPECT_EQ(paradox[1].native.length, 150);
  EXPECT_EQ(paradox[2].native.type, QStringLiteral("N"));  // beyond a long integer
  const auto copied =
      fixture_.Rows(QStringLiteral("SELECT * FROM P ORDER BY Half DESC"), QStringLiteral("DEMO"));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0][0], QString(300, QLatin1Char('w')));
  EXPECT_EQ(copied[1][2], QStringLiteral("10600000000"));

  ASSERT_EQ(CopyError(ExportKind::DBase, QStringLiteral("D")), QString());
  const db::FieldList dbase = fixture_.Formats().LastWrittenFields();
  EXPECT_EQ(dbase[0].name, QStringLiteral("LONG_TEXT"));
  EXPECT_EQ(dbase[1].native.length, 150);
  EXPECT_EQ(dbase[2].native.type, QStringLiteral("N"));
  EXPECT_GE(dbase[2].native.length, 11);
  const auto fromDbase = fixture_.Rows(
      QStringLiteral("SELECT LONG_TEXT, BIG FROM D WHERE HALF <> 'short'"), QStringLiteral("DEMO"));
  ASSERT_EQ(fromDbase.size(), 1u);
  EXPECT_EQ(fromDbase[0][0], QString(300, QLatin1Char('w')));
  EXPECT_EQ(fromDbase[0][1], QStringLiteral("10600000000"));
}

// A table file's bytes without the time it was written (a Paradox header's seconds, a dBase
// header's day).
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  if (path.endsWith(QLatin1String(".DB")) && bytes.size() > 0x64)
    bytes.replace(0x60, 4, QByteArray(4, '\0'));
  if (path.endsWith(QLatin1String(".DBF")) && bytes.size() > 4)
    bytes.replace(1, 3, QByteArray(3, '\0'));
  return bytes;
}

// However the result is open, the copy reads it in passes (record places and streamed rows run
// their statement again for each) and writes the table the stored result gives, byte for byte;
// the widest values come last, so a pass that missed a row would choose too narrow a field. A
// statement of plain fields is measured from the file itself, which must skip the deleted
// record holding the longest name and largest number as the engine does.
TEST_F(TableCopy, EveryWayOfReadingWritesTheSameTable) {
  std::vector<Row> rows;
  for (int i = 0; i < 5000; ++i) {
    rows.push_back({db::Value(std::int64_t{i}), db::Value(QStringLiteral("n%1").arg(i % 7)),
                    db::Value(i * 0.25)});
  }
  rows.push_back({db::Value(std::int64_t{5000}), db::Value(QStringLiteral("the longest name")),
                  db::Value(123456789.125)});
  rows.push_back({db::Value(std::int64_t{5001}), db::Value(QStringLiteral("a deleted long name")),
                  db::Value(98765432109.5)});
  const QString source = fixture_.DataDir() + QStringLiteral("/PASSES.DBF");
  WriteTable(source,
             {MakeField(QStringLiteral("N"), TypeCode::Integer),
              MakeField(QStringLiteral("NAME"), TypeCode::String, 20),
              MakeField(QStringLiteral("AMOUNT"), TypeCode::Float)},
             rows);
  {
    // The last record marked deleted, as dBase marks it.
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray head = file.read(12);
    const int headerLength =
        static_cast<unsigned char>(head[8]) | static_cast<unsigned char>(head[9]) << 8;
    const int recordLength =
        static_cast<unsigned char>(head[10]) | static_cast<unsigned char>(head[11]) << 8;
    ASSERT_TRUE(file.seek(headerLength + qint64{5001} * recordLength));
    ASSERT_EQ(file.write("*", 1), 1);
  }
  const struct {
    const char* sql;
    int nameWidth;
  } statements[] = {
      {"SELECT N, NAME || '!' Shout, AMOUNT * 2 Twice FROM PASSES ORDER BY N", 17},
      {"SELECT N, NAME, AMOUNT FROM PASSES ORDER BY NAME DESC", 20},
  };
  const struct {
    ExportKind kind;
    const char* file;
  } kinds[] = {{ExportKind::Paradox, "OUT.DB"},
               {ExportKind::DBase, "OUT.DBF"},
               {ExportKind::Text, "OUT.TXT"}};
  const db::ReadIntent intents[] = {db::ReadIntent::EveryRecord, db::ReadIntent::Pages,
                                    db::ReadIntent::InTurn, db::ReadIntent::InPasses};
  db::EngineAccess& access = fixture_.Access();
  access.SetQueryDatabase(QStringLiteral("DEMO"));
  for (const auto& statement : statements) {
    access.SetQueryText({QLatin1String(statement.sql)});
    for (const auto& kind : kinds) {
      const QString path = fixture_.DataDir() + QLatin1Char('/') + QLatin1String(kind.file);
      QByteArray stored;
      for (const db::ReadIntent intent : intents) {
        SCOPED_TRACE(::testing::Message() << statement.sql << " into " << kind.file << " read as "
                                          << static_cast<int>(intent));
        access.OpenQuery(intent);
        ASSERT_EQ(CopyError(kind.kind, QLatin1String(kind.file)), QString());
        const QByteArray written = FileBytes(path);
        ASSERT_FALSE(written.isEmpty());
        if (intent == db::ReadIntent::EveryRecord) {
          stored = written;
          const db::FieldList fields = fixture_.Formats().LastWrittenFields();
          ASSERT_EQ(fields.size(), 3u);
          if (kind.kind != ExportKind::Paradox) {
            EXPECT_EQ(fields[1].size, statement.nameWidth);
          }
        }
        EXPECT_TRUE(written == stored);
        // Exported again from the same open result, the table is the same once more.
        ASSERT_EQ(CopyError(kind.kind, QLatin1String(kind.file)), QString());
        EXPECT_TRUE(FileBytes(path) == stored);
        access.CloseQuery();
      }
    }
  }
  access.SetQueryDatabase(QString());
}

// The fields are chosen in the first pass and the records written in the second: a table
// written again in between ends the copy with a message and no table, whether the rows grew or
// only a number did (the field chosen for the old rows would not hold it).
TEST_F(TableCopy, ATableChangedBetweenThePassesWritesNothing) {
  const db::FieldList fields = {MakeField(QStringLiteral("N"), TypeCode::Integer),
                                MakeField(QStringLiteral("NAME"), TypeCode::String, 20)};
  const struct {
    const char* what;
    std::function<void(std::vector<Row>&)> change;
  } changes[] = {
      {"one record more",
       [](std::vector<Row>& rows) {
         rows.push_back({db::Value(std::int64_t{10000}), db::Value(QStringLiteral("one more"))});
       }},
      {"a number of more digits",
       [](std::vector<Row>& rows) { rows[7][0] = db::Value(std::int64_t{1234567890}); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    std::vector<Row> rows;
    for (int i = 0; i < 10000; ++i)
      rows.push_back({db::Value(std::int64_t{i}), db::Value(QStringLiteral("n%1").arg(i))});
    const QString source = fixture_.DataDir() + QStringLiteral("/GROWS.DBF");
    WriteTable(source, fields, rows);
    db::EngineAccess& access = fixture_.Access();
    access.SetQueryText({QStringLiteral("SELECT N, NAME FROM \"C:\\DATA\\GROWS.DBF\" ORDER BY N")});
    access.OpenQuery();
    change.change(rows);
    bool rewritten = false;
    int questions = 0;
    const db::RowProgress progress = [&](qint64 written) {
      // The copy asks once before it starts; the measuring pass next after 4096 records.
      if (++questions == 2 && written == 0) {
        rewritten = true;
        WriteTable(source, fields, rows);
      }
      return true;
    };
    QString message;
    try {
      access.CopyQueryToTable(ExportKind::DBase, QStringLiteral("C:\\DATA"), QStringLiteral("OUT"),
                              progress);
    } catch (const db::DatabaseError& error) {
      message = error.Message();
    }
    EXPECT_TRUE(rewritten);
    EXPECT_EQ(message,
              QStringLiteral("The tables of the report changed while %1 was written; export again.")
                  .arg(QDir::toNativeSeparators(fixture_.DataDir() + QStringLiteral("/OUT.DBF"))));
    EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.DBF")));
    access.CloseQuery();
  }
}

TEST_F(TableCopy, RefusesWhatAFormatCannotHold) {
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
  EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.TXT")));
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT.DBF")),
            QStringLiteral("OUT.DBF is not a name for a Paradox table (they end in .DB)"));
  EXPECT_FALSE(QFile::exists(fixture_.DataDir() + QStringLiteral("/OUT.DB")));
  fixture_.Access().CloseQuery();
  EXPECT_EQ(CopyError(ExportKind::Paradox, QStringLiteral("OUT")),
            QStringLiteral("The query is not open"));
}

TEST_F(TableCopy, ReplacesAnExistingTableOfAnyLetterCase) {
  WriteTable(fixture_.DataDir() + QStringLiteral("/answer.db"),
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

// An export onto a table the result was read from would replace the report's own data: it is
// refused before anything is written, in any letter case and through any path to the file.
TEST_F(TableCopy, NeverWritesOntoATableTheResultReads) {
  const QString customer = fixture_.DataDir() + QStringLiteral("/CUSTOMER.DB");
  QFile file(customer);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  fixture_.Rows(
      QStringLiteral("SELECT C.Company, O.Amount FROM CUSTOMER C, ORDERS O WHERE C.CustNo = "
                     "O.CustNo"),
      QStringLiteral("DEMO"));
  for (const char* name : {"CUSTOMER", "customer.db", "ORDERS.DB"}) {
    SCOPED_TRACE(name);
    const QString message = CopyError(ExportKind::Paradox, QString::fromLatin1(name));
    EXPECT_TRUE(message.endsWith(
        QStringLiteral(" is a table the report reads; export to a table of another name.")))
        << message.toStdString();
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // Another kind of table of the same name is another file.
  EXPECT_EQ(CopyError(ExportKind::DBase, QStringLiteral("CUSTOMER")), QString());
}

// Sums of cents carry binary noise (0.1 + 0.2 = 0.30000000000000004): rounded to the 15 digits
// the report shows, they give two decimals, not seventeen, and fit a dBase numeric field.
TEST_F(TableCopy, ComputedNumbersLoseTheirBinaryNoise) {
  WriteTable(fixture_.DataDir() + QStringLiteral("/CENTS.DB"),
             {MakeField(QStringLiteral("Grp"), TypeCode::Integer),
              MakeField(QStringLiteral("Amount"), TypeCode::Float)},
             {{db::Value(std::int64_t{1}), db::Value(0.1)},
              {db::Value(std::int64_t{1}), db::Value(0.2)},
              {db::Value(std::int64_t{2}), db::Value(401752.1)},
              {db::Value(std::int64_t{2}), db::Value(0.23)}});
  const auto sums = fixture_.Rows(
      QStringLiteral("SELECT Grp, SUM(Amount) Total FROM CENTS GROUP BY Grp ORDER BY Grp"),
      QStringLiteral("DEMO"));
  ASSERT_EQ(sums.size(), 2u);
  for (const ExportKind kind : {ExportKind::DBase, ExportKind::Paradox, ExportKind::Text}) {
    ASSERT_EQ(CopyError(kind, QStringLiteral("SUMS")), QString());
    const db::FieldList fields = fixture_.Formats().LastWrittenFields();
    ASSERT_EQ(fields.size(), 2u);
    if (kind != ExportKind::Paradox) {
      EXPECT_EQ(fields[1].native.decimals, 2);
    }
  }
  const auto copied = fixture_.Rows(QStringLiteral("SELECT TOTAL FROM \"SUMS.DBF\" ORDER BY GRP"),
                                    QStringLiteral("DEMO"));
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0][0], QStringLiteral("0.3"));
  EXPECT_EQ(copied[1][0], QStringLiteral("401752.33"));
}

// Text fields are as wide as the result column's field, also when no row is copied.
TEST_F(TableCopy, TextFieldsKeepTheWidthOfTheirSourceField) {
  fixture_.Rows(QStringLiteral("SELECT Company, State FROM CUSTOMER WHERE CustNo < 0"),
                QStringLiteral("DEMO"));
  for (const ExportKind kind : {ExportKind::Paradox, ExportKind::DBase, ExportKind::Text}) {
    ASSERT_EQ(CopyError(kind, QStringLiteral("EMPTY")), QString());
    const db::FieldList fields = fixture_.Formats().LastWrittenFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].native.length, 30);
    EXPECT_EQ(fields[1].native.length, 2);
  }
}

}  // namespace
}  // namespace qdl::test
