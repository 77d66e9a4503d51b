// The readers of the date and time texts a server writes: the plain forms become values, every
// other text stays the server's (nothing here).
#include "database/engine/ServerValues.h"

#include <gtest/gtest.h>

#include <string>

namespace qdl::test {
namespace {

std::string Shown(const std::optional<QDate>& date) {
  return date ? date->toString(Qt::ISODate).toStdString() : "none";
}
std::string Shown(const std::optional<QTime>& time) {
  return time ? time->toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() : "none";
}
std::string Shown(const std::optional<db::Timestamp>& stamp) {
  return stamp ? Shown(std::optional<QDate>(stamp->date)) + " " +
                     Shown(std::optional<QTime>(stamp->time))
               : "none";
}

struct Case {
  std::string_view text;
  std::string value;
};

TEST(ServerTexts, Dates) {
  const Case cases[] = {
      {"2024-01-31", "2024-01-31"}, {"0001-01-01", "0001-01-01"}, {"2024-02-30", "none"},
      {"2024-1-31", "none"},        {"10000-01-01", "none"},      {"0044-03-15 BC", "none"},
      {"infinity", "none"},         {"2024-01-3x", "none"},       {"", "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(db::ServerDate(c.text)), c.value) << c.text;
}

TEST(ServerTexts, Times) {
  const Case cases[] = {
      {"13:45:07", "13:45:07.000"},
      {"13:45:07.25", "13:45:07.250"},
      {"13:45:07.123456", "13:45:07.123"},  // to the millisecond, cut
      {"13:45:07.999999", "13:45:07.999"},
      {"13:45:07+02", "13:45:07.000"},
      {"13:45:07.5-05:30", "13:45:07.500"},
      {"00:00:00+05:45:30", "00:00:00.000"},
      {"24:00:00", "none"},
      {"13:45", "none"},
      {"13:45:07.", "none"},
      {"13:45:07 BC", "none"},
      {"13:45:07+0a", "none"},
      {"1a:45:07", "none"},
      {"13:61:07", "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(db::ServerTime(c.text)), c.value) << c.text;
}

TEST(ServerTexts, Timestamps) {
  const Case cases[] = {
      {"2024-01-31 13:45:07", "2024-01-31 13:45:07.000"},
      {"2024-01-31 13:45:07.123456+01", "2024-01-31 13:45:07.123"},
      {"2009-01-01 00:00:00", "2009-01-01 00:00:00.000"},
      {"2024-01-31T13:45:07", "none"},
      {"2024-01-31", "none"},
      {"0044-03-15 12:00:00 BC", "none"},
      {"10000-01-01 00:00:00", "none"},
      {"2024-02-30 00:00:00", "none"},
      {"infinity", "none"},
      {"-infinity", "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Shown(db::ServerTimestamp(c.text)), c.value) << c.text;
}

// The texts that go to a CSV as the server wrote them, and the part of them that goes: each
// is what the CSV writes for the value read from it; "none" must be read first.
TEST(ServerTexts, PlainForms) {
  const auto shown = [](const std::optional<std::string_view>& text) {
    return text ? std::string(*text) : std::string("none");
  };
  const Case decimals[] = {
      {"2328.60", "2328.6"},
      {"10.00", "10"},
      {"100", "100"},
      {"0.00", "0"},
      {"-0.00", "none"},  // the CSV writes 0
      {"-7.25", "-7.25"},
      {"0.000001", "0.000001"},
      {"0.0000001", "none"},  // written with an exponent
      {"12345678901234.50", "12345678901234.5"},
      {"123456789012345.50", "123456789012345.50"},        // 16 digits with the 5
      {"1234567890.1234567890", "1234567890.1234567890"},  // more than 15 digits: the text
      {"100000000000000000000", "100000000000000000000"},
      {"1e5", "none"},
      {".5", "none"},
      {"007", "none"},
      {"1.", "none"},
      {"-", "none"},
      {"", "none"},
      {"NaN", "none"},
  };
  for (const Case& c : decimals)
    EXPECT_EQ(shown(db::PlainDecimal(c.text)), c.value) << c.text;
  // With the column's scale: the text only where it has exactly those decimals.
  const struct {
    const char* text;
    int scale;
    const char* value;
  } scaled[] = {
      {"2328.60", 2, "2328.60"}, {"2328.6", 2, "none"},
      {"10", 0, "10"},           {"10.0", 0, "none"},
      {"0.00", 2, "0.00"},       {"-0.00", 2, "none"},  // the CSV writes 0.00
      {"-0.10", 2, "-0.10"},     {"123456789012345678.90", 2, "123456789012345678.90"},
      {"007.00", 2, "none"},
  };
  for (const auto& c : scaled)
    EXPECT_EQ(shown(db::PlainDecimal(c.text, c.scale)), c.value) << c.text << " " << c.scale;
  const Case dates[] = {
      {"2024-02-29", "2024-02-29"}, {"0001-01-01", "0001-01-01"}, {"2023-02-29", "none"},
      {"0000-00-00", "none"},       {"2024-00-15", "none"},       {"2024-05-00", "none"},
      {"10000-01-01", "none"},      {"2024-1-05", "none"},        {"infinity", "none"},
  };
  for (const Case& c : dates)
    EXPECT_EQ(shown(db::PlainDate(c.text)), c.value) << c.text;
  const Case texts[] = {
      {"M\xC3\xBCller", "M\xC3\xBCller"},
      {"", ""},
      {"a,\"b\"", "a,\"b\""},
      {"\xEF\xBB\xBF"
       "bom",
       "none"},  // QString::fromUtf8 drops the mark
      {"M\xC3ller", "none"},
      {"\xED\xA0\x80", "none"},  // a surrogate
  };
  for (const Case& c : texts)
    EXPECT_EQ(shown(db::PlainUtf8(c.text)), c.value) << c.text;
}

}  // namespace
}  // namespace qdl::test
