// Embedded TrueType subsets and their font descriptors.
#include "output/pdf/FontProgram.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace qdl::pdf {

namespace {

// The tables a TrueType renderer reads and the names viewers show, in tag order as the table
// directory wants them.
constexpr std::array<const char*, 14> EmbeddedTables = {"OS/2", "cmap", "cvt ", "fpgm", "gasp",
                                                        "glyf", "head", "hhea", "hmtx", "loca",
                                                        "maxp", "name", "post", "prep"};

// Reads past either end of the table give 0, so the parsers below can follow offsets from a short
// or damaged table without checking each one.
quint16 U16(const QByteArray& table, int at) {
  if (at < 0 || at + 2 > table.size())
    return 0;
  return qFromBigEndian<quint16>(table.constData() + at);
}

qint16 S16(const QByteArray& table, int at) {
  return static_cast<qint16>(U16(table, at));
}

quint32 U32(const QByteArray& table, int at) {
  if (at < 0 || at + 4 > table.size())
    return 0;
  return qFromBigEndian<quint32>(table.constData() + at);
}

// The sum of the big-endian 32-bit words, wrapping on overflow. A last partial word is filled with
// zeros, so padding a table does not change its sum: the bytes 00 00 00 01 02 give 1 + 0x02000000
// = 0x02000001.
quint32 Checksum(const QByteArray& data) {
  quint32 sum = 0;
  const int whole = data.size() / 4 * 4;
  for (int i = 0; i < whole; i += 4)
    sum += qFromBigEndian<quint32>(data.constData() + i);
  if (whole < data.size()) {
    unsigned char tail[4] = {0, 0, 0, 0};
    std::memcpy(tail, data.constData() + whole, static_cast<size_t>(data.size() - whole));
    sum += qFromBigEndian<quint32>(tail);
  }
  return sum;
}

void PutU16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToBigEndian(value, bytes);
  out.append(bytes, 2);
}

void PutU32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

// The PostScript name (name ID 6) from a name table, in its Windows (UTF-16) or Mac (Roman)
// form; empty when the table has none.
QByteArray PostScriptName(const QByteArray& name) {
  // The header holds the record count at 2 and the start of the string storage at 4. Records of 12
  // bytes follow from 6, each with a string offset relative to that storage.
  const int count = U16(name, 2);
  const int strings = U16(name, 4);
  for (int i = 0; i < count; ++i) {
    const int record = 6 + i * 12;
    const int platform = U16(name, record);
    const int nameId = U16(name, record + 6);
    const int length = U16(name, record + 8);
    const int offset = strings + U16(name, record + 10);
    // The length test also protects the Mac branch below, which reads bytes with at() and has no
    // bounds check of its own.
    if (nameId != 6 || offset + length > name.size())
      continue;
    QByteArray result;
    if (platform == 3 || platform == 0) {
      for (int at = offset; at + 1 < offset + length; at += 2) {
        const quint16 unit = U16(name, at);
        // Only printable ASCII without the space is kept, so each UTF-16 unit fits in one byte. A
        // record that leaves nothing is passed over for the next.
        if (unit > 0x20 && unit < 0x7F)
          result.append(static_cast<char>(unit));
      }
    } else if (platform == 1) {
      for (int at = offset; at < offset + length; ++at) {
        const char c = name.at(at);
        if (c > 0x20 && c < 0x7F)
          result.append(c);
      }
    }
    if (!result.isEmpty())
      return result;
  }
  return {};
}

}  // namespace

// The head table is kept because Matches compares it for every lookup and Metrics and
// TrueTypeSubset read it too.
FontProgram::FontProgram(const QRawFont& font)
    : font_(font),
      head_(font_.fontTable("head")),
      hasGlyf_(!font_.fontTable("glyf").isEmpty() && !font_.fontTable("loca").isEmpty()) {}

bool FontProgram::Matches(const QRawFont& font) const {
  return font.familyName() == font_.familyName() && font.styleName() == font_.styleName() &&
         font.fontTable("head") == head_;
}

QByteArray FontProgram::TrueTypeFile() const {
  return Build({});
}

// Finds the closure of the glyphs over their components first, then writes new glyf and loca
// tables and has Build put them in place of the face's own.
QByteArray FontProgram::TrueTypeSubset(const std::set<std::uint16_t>& glyphs) const {
  if (!hasGlyf_)
    return {};
  const QByteArray glyf = font_.fontTable("glyf");
  const QByteArray loca = font_.fontTable("loca");
  // The field at 50 of the head table tells the form of loca: 1 for 32-bit offsets, otherwise
  // 16-bit offsets stored halved, so that a stored 50 means byte 100. loca has one entry more than
  // there are glyphs: 10 bytes in the short form are 5 entries for 4 glyphs.
  const bool longOffsets = S16(head_, 50) == 1;
  const int count = longOffsets ? loca.size() / 4 - 1 : loca.size() / 2 - 1;
  auto offset = [&](int glyph) {
    return longOffsets ? static_cast<int>(U32(loca, glyph * 4)) : U16(loca, glyph * 2) * 2;
  };
  // The glyphs kept: those asked for, glyph 0 and every component of a composite glyph.
  std::vector<bool> keep(static_cast<size_t>(std::max(count, 0)), false);
  std::vector<int> pending(glyphs.begin(), glyphs.end());
  pending.push_back(0);
  while (!pending.empty()) {
    const int glyph = pending.back();
    pending.pop_back();
    // Skipping glyphs already kept ends the loop even when composites share components or refer to
    // each other.
    if (glyph < 0 || glyph >= count || keep[static_cast<size_t>(glyph)])
      continue;
    keep[static_cast<size_t>(glyph)] = true;
    const int start = offset(glyph);
    const int end = std::min<int>(offset(glyph + 1), glyf.size());
    // A glyph starts with a 10-byte header whose first field is the number of contours; a negative
    // number marks a composite. Simple and empty glyphs have no components to follow.
    if (end - start < 10 || S16(glyf, start) >= 0)
      continue;
    // A composite glyph: flags, glyph index, arguments and transform of each component.
    int at = start + 10;
    while (at + 4 <= end) {
      const int flags = U16(glyf, at);
      pending.push_back(U16(glyf, at + 2));
      // Steps over the component by its flags: 0x0001 means two 16-bit arguments instead of two
      // bytes, then comes one scale (0x0008), two scales (0x0040) or a 2x2 matrix (0x0080). 0x0020
      // says that another component follows. Flags 0x0023 move 8 bytes on and continue.
      at += 4 + ((flags & 0x0001) ? 4 : 2);
      if (flags & 0x0008)
        at += 2;
      else if (flags & 0x0040)
        at += 4;
      else if (flags & 0x0080)
        at += 8;
      if (!(flags & 0x0020))
        break;
    }
  }
  QByteArray newGlyf;
  QByteArray newLoca;
  for (int glyph = 0; glyph < count; ++glyph) {
    // An offset is written for dropped glyphs too. Two equal offsets in a row mean an empty glyph,
    // which keeps the numbers of the glyphs after it unchanged.
    PutU32(newLoca, static_cast<quint32>(newGlyf.size()));
    const int start = offset(glyph);
    const int end = std::min<int>(offset(glyph + 1), glyf.size());
    if (keep[static_cast<size_t>(glyph)] && end > start) {
      newGlyf.append(glyf.constData() + start, end - start);
      // Glyph data is padded to four bytes, so after a glyph of 30 bytes the next starts 32 bytes
      // on.
      while (newGlyf.size() % 4 != 0)
        newGlyf.append('\0');
    }
  }
  // The extra last entry gives the end of the last glyph.
  PutU32(newLoca, static_cast<quint32>(newGlyf.size()));
  QByteArray head = head_;
  // The new loca has 32-bit offsets whatever the face used, so head must say so. Otherwise a
  // reader would take them for halved 16-bit ones.
  if (head.size() >= 52)
    qToBigEndian(static_cast<quint16>(1), head.data() + 50);
  return Build({{"glyf", newGlyf}, {"loca", newLoca}, {"head", head}});
}

QByteArray FontProgram::SubsetName(const std::set<std::uint16_t>& glyphs) const {
  // The set iterates in ascending order, so equal glyph sets give equal tags.
  quint32 hash = 2166136261u;
  for (const std::uint16_t glyph : glyphs)
    hash = (hash ^ glyph) * 16777619u;
  QByteArray tag(6, 'A');
  for (int i = 0; i < 6; ++i) {
    // Takes the hash's base-26 digits, lowest first: a hash of 27 would give "BBAAAA".
    tag[i] = static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag + '+' + Metrics().postScriptName;
}

QByteArray FontProgram::Build(const std::map<QByteArray, QByteArray>& replaced) const {
  if (!hasGlyf_)
    return {};
  struct Table {
    QByteArray tag;
    QByteArray data;
  };
  std::vector<Table> tables;
  for (const char* tag : EmbeddedTables) {
    const QByteArray name(tag, 4);
    const auto replacement = replaced.find(name);
    QByteArray data = replacement != replaced.end() ? replacement->second : font_.fontTable(tag);
    // Tables the face lacks are left out, so the directory counts and lists only what is written.
    if (!data.isEmpty())
      tables.push_back({name, std::move(data)});
  }
  // Must come before the directory is written: the checksum of head and that of the whole file are
  // both taken with this field at zero.
  for (Table& table : tables) {
    // The whole-file checksum is worked out afresh below.
    if (table.tag == "head" && table.data.size() >= 12)
      std::memset(table.data.data() + 8, 0, 4);
  }
  const auto count = static_cast<quint16>(tables.size());
  // The directory header wants the largest power of two not above the table count, for binary
  // search. With 14 tables, power is 8 and log is 3, and the fields written are 128, 3 and 224 -
  // 128 = 96.
  quint16 power = 1;
  quint16 log = 0;
  while (power * 2 <= count) {
    power *= 2;
    ++log;
  }
  QByteArray file;
  PutU32(file, 0x00010000);
  PutU16(file, count);
  PutU16(file, static_cast<quint16>(power * 16));
  PutU16(file, log);
  PutU16(file, static_cast<quint16>(count * 16 - power * 16));
  // The data starts after the 12-byte header and 16 bytes per table, a multiple of four. Offsets
  // advance by padded lengths, 54 counting as 56, and must agree with the padding loop below,
  // while the directory states the unpadded length.
  quint32 offset = 12 + 16u * count;
  for (const Table& table : tables) {
    file.append(table.tag);
    PutU32(file, Checksum(table.data));
    PutU32(file, offset);
    PutU32(file, static_cast<quint32>(table.data.size()));
    offset += (static_cast<quint32>(table.data.size()) + 3) & ~3u;
  }
  int headAt = -1;
  for (const Table& table : tables) {
    if (table.tag == "head")
      headAt = static_cast<int>(file.size());
    file.append(table.data);
    while (file.size() % 4 != 0)
      file.append('\0');
  }
  // Chosen so that the finished file sums to 0xB1B0AFBA. This has to be the last change, since any
  // later one would break the sum.
  if (headAt >= 0 && headAt + 12 <= file.size())
    qToBigEndian(static_cast<quint32>(0xB1B0AFBAu - Checksum(file)), file.data() + headAt + 8);
  return file;
}

FontDescriptorMetrics FontProgram::Metrics() const {
  FontDescriptorMetrics metrics;
  // The lower bound keeps the division in scale valid when the head table is short and U16 gives
  // 0. With 2048 units per em, 1491 units become 728.
  const int unitsPerEm = std::max<int>(U16(head_, 18), 16);
  auto scale = [unitsPerEm](int units) {
    return static_cast<int>(std::lround(units * 1000.0 / unitsPerEm));
  };
  metrics.bboxLeft = scale(S16(head_, 36));
  metrics.bboxBottom = scale(S16(head_, 38));
  metrics.bboxRight = scale(S16(head_, 40));
  metrics.bboxTop = scale(S16(head_, 42));
  const QByteArray hhea = font_.fontTable("hhea");
  // When a table is too short for its fields, the defaults of FontDescriptorMetrics stay.
  if (hhea.size() >= 8) {
    metrics.ascent = scale(S16(hhea, 4));
    metrics.descent = scale(S16(hhea, 6));
  }
  const QByteArray post = font_.fontTable("post");
  if (post.size() >= 16) {
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    metrics.italicAngle = static_cast<qint32>(U32(post, 4)) / 65536.0;
    if (U32(post, 12) != 0)
      metrics.flags |= 1;
  }
  const QByteArray os2 = font_.fontTable("OS/2");
  // The ascent stands in for the capital height unless the OS/2 table is of version 2 or later,
  // where the field at 88 holds it.
  metrics.capHeight = metrics.ascent;
  if (os2.size() >= 90 && U16(os2, 0) >= 2)
    metrics.capHeight = scale(S16(os2, 88));
  if (os2.size() >= 6) {
    // A usual estimate of the dominant stem from the weight class.
    const int weight = U16(os2, 4);
    // Weight 400 gives 10 + 43 = 53 and weight 700 gives 10 + 133 = 143, in integer division.
    metrics.stemV = 10 + 220 * weight * weight / (900 * 900);
  }
  if (metrics.italicAngle != 0 || font_.style() != QFont::StyleNormal)
    metrics.flags |= 64;
  metrics.postScriptName = PostScriptName(font_.fontTable("name"));
  if (metrics.postScriptName.isEmpty()) {
    QString name = font_.familyName() + QLatin1Char('-') + font_.styleName();
    metrics.postScriptName = name.remove(QLatin1Char(' ')).toLatin1();
  }
  return metrics;
}

// Programs are only ever appended, so a number returned here stays valid for the glyphs that store
// it. The pointers keep each program at its address while the vector grows.
int FontPrograms::Find(const QRawFont& font) {
  for (size_t i = 0; i < programs_.size(); ++i) {
    if (programs_[i]->Matches(font))
      return static_cast<int>(i);
  }
  programs_.push_back(std::make_unique<FontProgram>(font));
  return static_cast<int>(programs_.size()) - 1;
}

}  // namespace qdl::pdf
