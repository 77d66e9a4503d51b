// Tests of the number forms of Paradox records.
#include "database/io/FlippedNumbers.h"
#include "database/paradox/ParadoxBcd.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace qdl::db {
namespace {

// Pins the byte forms of Paradox numbers by encoding known values, comparing the bytes and
// decoding them again. Integers and doubles are stored high byte first with the sign bit flipped,
// which leaves the all-zero pattern free to mean blank. BCD numbers carry a head byte with sign,
// presence and decimals, then 32 digit nibbles, and the Bcd helper builds the expected bytes.
// Dates count days and timestamps count milliseconds. Blank or unusable input must decode to an
// empty optional, not to 0.
TEST(ParadoxEncodingTest, FlippedIntegers) {
  const struct {
    int size;
    std::int64_t value;
    QByteArray bytes;
  } cases[] = {
      {2, 1, QByteArray::fromHex("8001")},       {2, -1, QByteArray::fromHex("7fff")},
      {2, 256, QByteArray::fromHex("8100")},     {4, 0, QByteArray::fromHex("80000000")},
      {4, -40, QByteArray::fromHex("7fffffd8")}, {4, 2147483647, QByteArray::fromHex("ffffffff")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DecodeFlippedInt(c.bytes.constData(), c.size), c.value);
    // The buffer starts as the blank pattern, so an encoder that wrote nothing would fail the
    // comparison below.
    QByteArray out(c.size, '\0');
    EncodeFlippedInt(out.data(), c.size, c.value);
    EXPECT_EQ(out.toHex(), c.bytes.toHex());
  }
  EXPECT_FALSE(DecodeFlippedInt(QByteArray(4, '\0').constData(), 4).has_value());
}

TEST(ParadoxEncodingTest, FlippedDoubles) {
  for (double value : {0.0, 1.0, -1.0, 40.0, -1234.5678, 1e300, -1e-300}) {
    SCOPED_TRACE(value);
    char bytes[8];
    EncodeFlippedDouble(bytes, value);
    EXPECT_EQ(DecodeFlippedDouble(bytes), value);
  }
  char zero[8];
  EncodeFlippedDouble(zero, 0.0);
  EXPECT_EQ(QByteArray(zero, 8).toHex(), "8000000000000000");  // 0.0 is not blank
  EXPECT_FALSE(DecodeFlippedDouble(QByteArray(8, '\0').constData()).has_value());
}

// 17 bytes: the head, then 16 bytes of digit nibbles ending in the given last two bytes.
QByteArray Bcd(char head, char fill, char beforeLast, char last) {
  // Positions 1 to 14 keep the fill: 0 for positive numbers, FF for negative ones, whose nibbles
  // are inverted. So 01 23 becomes FE DC in the -1.23 case.
  QByteArray bytes(17, fill);
  bytes[0] = head;
  bytes[15] = beforeLast;
  bytes[16] = last;
  return bytes;
}

TEST(ParadoxEncodingTest, BcdWritesAndReadsItsDigits) {
  const struct {
    double value;
    int decimals;
    QByteArray bytes;
  } cases[] = {
      {1.23, 2, Bcd('\xC2', 0, 0x01, 0x23)},
      {-1.23, 2, Bcd(0x42, '\xFF', '\xFE', '\xDC')},
      {0, 2, Bcd('\xC2', 0, 0, 0)},
      {13.123457, 6, Bcd('\xC6', 0, 0x34, 0x57)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    char bytes[17];
    // Stops the test on failure, as DecodeBcd would otherwise read bytes that were never set.
    ASSERT_TRUE(EncodeBcd(bytes, c.value, c.decimals));
    // Bcd sets just the last four digits. 13.123457 has eight, 13 12 34 57, so its expected bytes
    // are incomplete and that case is checked by decoding alone.
    if (c.decimals == 2) {
      EXPECT_EQ(QByteArray(bytes, 17).toHex(), c.bytes.toHex());
    }
    EXPECT_DOUBLE_EQ(*DecodeBcd(bytes), c.value);
  }
  char bytes[17];
  EXPECT_FALSE(EncodeBcd(bytes, 1e31, 2));  // 32 digits before the point with 2 decimals
  // Blank: the presence bit is clear, even with the decimals set.
  QByteArray blank(17, '\0');
  blank[0] = 0x06;
  EXPECT_FALSE(DecodeBcd(blank.constData()).has_value());
  // A nibble above 9 is no digit.
  bool invalid = false;
  // The flag tells a broken number from a blank one, since both decode to an empty optional.
  EXPECT_FALSE(DecodeBcd(Bcd('\xC2', 0, 0x0A, 0).constData(), &invalid).has_value());
  EXPECT_TRUE(invalid);
}

TEST(ParadoxEncodingTest, DatesAndTimestamps) {
  // Day 1 is 0001-01-01, so the day number is the Julian day less 1721425: 2451545 - 1721425 =
  // 730120 for 2000-01-01.
  EXPECT_EQ(DateFromParadoxDays(1), QDate(1, 1, 1));
  EXPECT_EQ(ParadoxDaysFromDate(QDate(2000, 1, 1)), 730120);
  const Timestamp stamp{QDate(2020, 2, 1), QTime(1, 0, 1, 500)};
  EXPECT_EQ(TimestampFromParadoxMs(ParadoxMsFromTimestamp(stamp)), stamp);
  EXPECT_FALSE(TimestampFromParadoxMs(1e300).has_value());
}

}  // namespace
}  // namespace qdl::db
