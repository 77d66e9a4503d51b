// The engine's stored results and the cells on their way into and out of the local store.
#include "database/engine/ResultSet.h"
#include "database/engine/StoreCells.h"

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

using db::Timestamp;
using db::Value;

// A row of every kind of value; row n differs from every other row.
std::vector<Value> RowOf(int n) {
  const Value text = n % 3 == 0 ? Value() : Value(QStringLiteral("Zürich %1 \U0001F600").arg(n));
  return {Value(static_cast<std::int64_t>(n) * 1000003),
          Value(n * 0.25),
          text,
          Value(QDate(2000, 1, 1).addDays(n)),
          Value(QTime(0, 0).addMSecs(n * 1001)),
          Value(Timestamp{QDate(1999, 12, 31).addDays(n), QTime(12, 0).addSecs(n)}),
          Value(n % 2 == 0),
          n % 5 == 0 ? Value(QByteArray(n % 17, static_cast<char>(n))) : Value()};
}

std::vector<db::ResultColumn> Columns(size_t count) {
  return std::vector<db::ResultColumn>(count, db::ResultColumn{});
}

// Rows past the memory of the storage go to the temporary file and still read back exactly, in
// any order: those of full blocks in memory, in the file and of the block being filled.
TEST(ResultStorage, RowsBeyondItsMemoryReadBackExactly) {
  constexpr int rows = 1000;
  db::MaterializedResult result(
      Columns(RowOf(0).size()),
      db::ResultStorage{.blockRows = 64, .memoryBytes = 8192, .cachedBlocks = 2});
  for (int n = 0; n < rows; ++n) {
    for (const Value& value : RowOf(n))
      result.Append(value);
  }
  ASSERT_EQ(result.RowCount(), rows);
  EXPECT_GT(result.SpilledBlocks(), 5);
  for (const int n : {999, 0, 500, 63, 64, 959, 960, 1, 998, 0, 777}) {
    SCOPED_TRACE(n);
    const std::vector<Value> expected = RowOf(n);
    for (size_t c = 0; c < expected.size(); ++c)
      EXPECT_EQ(result.Get(n, static_cast<int>(c)), expected[c]) << "column " << c;
  }
}

TEST(ResultStorage, Utf8TextsReadAsTheirQStrings) {
  db::MaterializedResult result(Columns(2), db::ResultStorage{.blockRows = 2});
  const std::vector<QString> texts = {QString(), QStringLiteral("plain"),
                                      QStringLiteral("Größe ½ \U0001F600"), QStringLiteral("x")};
  for (const QString& text : texts) {
    std::string utf8;
    db::AppendUtf8(text, utf8);
    result.AppendUtf8(utf8);
    result.Append(Value(text));
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(result.Get(static_cast<int>(i), 0), Value(texts[i]));
    EXPECT_EQ(result.Get(static_cast<int>(i), 1), Value(texts[i]));
  }
}

TEST(StoreCells, Utf8AsQtWritesIt) {
  const std::vector<QString> texts = {
      QStringLiteral("abc"), QStringLiteral("é€"), QStringLiteral("\U0001F600 end"),
      QString(QChar(0xD800)) + QStringLiteral("lone"), QStringLiteral("tail") + QChar(0xDC00)};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    std::string out;
    db::AppendUtf8(text, out);
    EXPECT_EQ(QByteArray::fromStdString(out), text.toUtf8());
  }
}

TEST(StoreCells, IsoDates) {
  struct Case {
    const char* text;
    QDate date;
  };
  const Case cases[] = {{"2024-02-29", QDate(2024, 2, 29)},
                        {"0001-01-01", QDate(1, 1, 1)},
                        {"1999-12-31 23:59:59", QDate(1999, 12, 31)},
                        {"2023-02-29", QDate()},
                        {"2023-13-01", QDate()},
                        {"2023-1-01", QDate()},
                        {"20230101", QDate()},
                        {"", QDate()}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    const auto parsed = db::ParseIsoDate(test.text);
    EXPECT_EQ(parsed.has_value(), test.date.isValid());
    if (parsed) {
      EXPECT_EQ(*parsed, test.date);
    }
  }
}

}  // namespace
}  // namespace qdl::test
