// Mazovia and Kamenicky are cp437 with national letters in place of some of its upper half.
#include "database/codepage/SingleByteTables.h"

#include <array>
#include <utility>

namespace qdl::db {

namespace {

using Table = std::array<char16_t, 128>;

// Copies the upper half of cp437 and then overwrites the listed bytes, so a byte left out keeps
// its cp437 character. Page 437 has to be among the generated tables, as its 128 entries are read
// here.
Table From437(std::initializer_list<std::pair<int, char16_t>> changes) {
  const char16_t* base = GeneratedSingleByteTable(437);
  Table table{};
  for (int i = 0; i < 128; ++i)
    table[i] = base[i];
  // Bytes are listed as they stand in the data, 0x80 to 0xFF, while the table starts at 0x80: 0x86
  // sets entry 6.
  for (const auto& [byte, character] : changes)
    table[byte - 0x80] = character;
  return table;
}

// Polish DOS page.
const Table& Mazovia() {
  // Built at the first call and kept until the program ends, so the pointer handed out stays good
  // for the CodePage objects that hold it.
  static const Table table = From437({
      {0x86, u'ą'},
      {0x8D, u'ć'},
      {0x8F, u'Ą'},
      {0x90, u'Ę'},
      {0x91, u'ę'},
      {0x92, u'ł'},
      {0x95, u'Ć'},
      {0x98, u'Ś'},
      {0x9C, u'Ł'},
      {0x9E, u'ś'},
      {0xA0, u'Ź'},
      {0xA1, u'Ż'},
      {0xA2, u'ó'},
      {0xA3, u'Ó'},
      {0xA4, u'ń'},
      {0xA5, u'Ń'},
      {0xA6, u'ź'},
      {0xA7, u'ż'},
  });
  return table;
}

// Czech and Slovak DOS page: 0x80 to 0xAF differ from cp437.
const Table& Kamenicky() {
  // The list covers 0x80 to 0xAF without a gap; 0xB0 and up, with the line-drawing characters,
  // come from cp437.
  static const Table table = From437({
      {0x80, u'Č'}, {0x81, u'ü'}, {0x82, u'é'}, {0x83, u'ď'}, {0x84, u'ä'}, {0x85, u'Ď'},
      {0x86, u'Ť'}, {0x87, u'č'}, {0x88, u'ě'}, {0x89, u'Ě'}, {0x8A, u'Ĺ'}, {0x8B, u'Í'},
      {0x8C, u'ľ'}, {0x8D, u'ĺ'}, {0x8E, u'Ä'}, {0x8F, u'Á'}, {0x90, u'É'}, {0x91, u'ž'},
      {0x92, u'Ž'}, {0x93, u'ô'}, {0x94, u'ö'}, {0x95, u'Ó'}, {0x96, u'ů'}, {0x97, u'Ú'},
      {0x98, u'ý'}, {0x99, u'Ö'}, {0x9A, u'Ü'}, {0x9B, u'Š'}, {0x9C, u'Ľ'}, {0x9D, u'Ý'},
      {0x9E, u'Ř'}, {0x9F, u'ť'}, {0xA0, u'á'}, {0xA1, u'í'}, {0xA2, u'ó'}, {0xA3, u'ú'},
      {0xA4, u'ň'}, {0xA5, u'Ň'}, {0xA6, u'Ů'}, {0xA7, u'Ô'}, {0xA8, u'š'}, {0xA9, u'ř'},
      {0xAA, u'ŕ'}, {0xAB, u'Ŕ'}, {0xAC, u'¼'}, {0xAD, u'§'}, {0xAE, u'«'}, {0xAF, u'»'},
  });
  return table;
}

}  // namespace

const char16_t* HandMadeSingleByteTable(int codePage) {
  switch (codePage) {
    case 620:
      return Mazovia().data();
    case 895:
      return Kamenicky().data();
    default:
      // A null result sends CodePage::ForNumber on to the multi-byte pages.
      return nullptr;
  }
}

}  // namespace qdl::db
