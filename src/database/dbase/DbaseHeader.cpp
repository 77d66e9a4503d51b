// The header and field descriptors of a .DBF file.
#include "database/dbase/DbaseHeader.h"

#include "database/codepage/CodePageNames.h"
#include "database/io/ByteSource.h"
#include "database/io/Endian.h"

#include <QByteArray>
#include <QCoreApplication>

namespace qdl::db {

namespace {

// Turns the start of a .DBF file into a DbaseHeader whose lengths, offsets and flag bits have been
// checked against each other and the file. ReadDbaseHeader takes the fixed 32 bytes, picks the
// flavor from the version byte, reads the whole header, collects the descriptors and then lays the
// fields out in the record. Names stay raw bytes until the end, since the code page that decodes
// them may depend on the driver name in the same header. Problems go to source.Fail, which must
// not return, as the code after it relies on the checked value.
constexpr int TerminatorByte = 0x0D;

// The switch must come first: 0xFB has 3 in its low three bits and would otherwise pass as dBase.
// The higher bits are ignored below, so 0x83 and 0x8B count as DBase and 0x8C as DBase7.
std::optional<DbaseFlavor> FlavorOf(int version) {
  switch (version) {
    case 0x30:
    case 0x31:
    case 0x32:
      return DbaseFlavor::VisualFoxPro;
    case 0xF5:
    case 0xFB:
      return DbaseFlavor::FoxPro;
    default:
      break;
  }
  if ((version & 0x07) == 3)
    return DbaseFlavor::DBase;
  if ((version & 0x07) == 4)
    return DbaseFlavor::DBase7;
  return std::nullopt;
}

// Takes the bytes before the first NUL, so leftovers behind it never reach a name. A name without
// a NUL uses the full size.
QByteArray NameBytes(const char* bytes, int size) {
  int length = 0;
  while (length < size && bytes[length] != 0)
    ++length;
  // Some writers pad names with spaces instead of NULs.
  while (length > 0 && bytes[length - 1] == ' ')
    --length;
  return QByteArray(bytes, length);
}

}  // namespace

QString DbaseVersionText(int version) {
  switch (version) {
    case 0x03:
      return QStringLiteral("dBase III");
    case 0x83:
      return QStringLiteral("dBase III with memo");
    case 0x8B:
      return QStringLiteral("dBase IV with memo");
    case 0x04:
      return QStringLiteral("dBase 7");
    case 0x8C:
      return QStringLiteral("dBase 7 with memo");
    case 0x30:
    case 0x31:
    case 0x32:
      return QStringLiteral("Visual FoxPro");
    case 0xF5:
      return QStringLiteral("FoxPro with memo");
    case 0xFB:
      return QStringLiteral("FoxBASE");
    default:
      return QStringLiteral("dBase (0x%1)").arg(version, 2, 16, QLatin1Char('0'));
  }
}

// A source counts only if CodePage::ForNumber knows its page; a driver byte with an unsupported
// page falls through to the name and then to unmarkedPage. The name is empty except for dBase 7,
// and an empty name gives nothing.
CodePage DbaseCodePage(const DbaseHeader& header, const std::optional<CodePage>& unmarkedPage) {
  if (auto number = CodePageOfLanguageDriverId(header.languageDriver)) {
    if (auto page = CodePage::ForNumber(*number))
      return *page;
  }
  if (auto number = CodePageOfName(header.languageDriverName)) {
    if (auto page = CodePage::ForNumber(*number))
      return *page;
  }
  if (unmarkedPage)
    return *unmarkedPage;
  return CodePage::GuessingUtf8(*CodePage::ForNumber(437));
}

DbaseHeader ReadDbaseHeader(ByteSource& source, const std::optional<CodePage>& sidecarPage,
                            const std::optional<CodePage>& unmarkedPage) {
  if (source.Size() < 32) {
    source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                            "the file is too short for a dBase table (%1 bytes)")
                    .arg(source.Size()));
  }
  const QByteArray fixed =
      source.ReadExact(0, 32, QCoreApplication::translate("qdl::TableFiles", "the header"));
  const char* h = fixed.constData();
  DbaseHeader header;
  header.version = static_cast<unsigned char>(h[0]);
  // FlavorOf would reject 0x02 as well, but with the message for files that are no dBase table.
  if (header.version == 0x02) {
    source.Fail(QCoreApplication::translate(
        "qdl::TableFiles",
        "dBase II (FoxBASE) tables are not supported; save the table as "
        "dBase III or later"));
  }
  const auto flavor = FlavorOf(header.version);
  if (!flavor) {
    source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                            "not a dBase table (version byte 0x%1 at byte 0)")
                    .arg(header.version, 2, 16, QLatin1Char('0')));
  }
  header.flavor = *flavor;
  header.recordCount = LoadLe32(h + 4);
  header.headerLength = LoadLe16(h + 8);
  header.recordLength = LoadLe16(h + 10);
  header.languageDriver = static_cast<unsigned char>(h[29]);

  const bool level7 = header.flavor == DbaseFlavor::DBase7;
  // dBase 7 puts a 32-byte driver name at byte 32 and uses longer field names, so its descriptors
  // start later and are larger.
  const int descriptorStart = level7 ? 68 : 32;
  const int descriptorSize = level7 ? 48 : 32;
  if (header.headerLength < descriptorStart || header.headerLength > source.Size()) {
    source.Fail(
        QCoreApplication::translate("qdl::TableFiles",
                                    "header length %1 at byte 8 does not fit the file (%2 bytes)")
            .arg(header.headerLength)
            .arg(source.Size()));
  }
  // DbaseReader divides by this length to count the records.
  if (header.recordLength < 1) {
    source.Fail(
        QCoreApplication::translate("qdl::TableFiles", "record length %1 at byte 10 is not valid")
            .arg(header.recordLength));
  }
  const QByteArray all = source.ReadExact(
      0, header.headerLength, QCoreApplication::translate("qdl::TableFiles", "the header"));
  const char* bytes = all.constData();
  if (level7)
    header.languageDriverName = QString::fromLatin1(NameBytes(bytes + 32, 32));

  // Descriptors run to the 0x0D terminator; files without one (or with a NUL in its place) end
  // where the header does.
  std::vector<QByteArray> rawNames;
  for (int position = descriptorStart; position + descriptorSize <= header.headerLength;
       position += descriptorSize) {
    const char* d = bytes + position;
    if (d[0] == TerminatorByte || d[0] == 0)
      break;
    DbaseFieldInfo field;
    if (level7) {
      rawNames.push_back(NameBytes(d, 32));
      field.letter = d[32];
      field.length = static_cast<unsigned char>(d[33]);
      field.decimals = static_cast<unsigned char>(d[34]);
    } else {
      rawNames.push_back(NameBytes(d, 11));
      field.letter = d[11];
      field.length = static_cast<unsigned char>(d[16]);
      field.decimals = static_cast<unsigned char>(d[17]);
      // Byte 18 is read as flags only for Visual FoxPro; elsewhere the flags stay 0.
      field.flags =
          header.flavor == DbaseFlavor::VisualFoxPro ? static_cast<unsigned char>(d[18]) : 0;
    }
    header.fields.push_back(field);
  }

  // FoxPro and Clipper keep the high byte of a long character field's width in the decimals.
  int plain = 1;
  int wide = 1;
  for (const DbaseFieldInfo& field : header.fields) {
    plain += field.length;
    wide += field.letter == 'C' ? field.length + 256 * field.decimals : field.length;
  }
  // The wide reading is taken only when the plain widths miss the record length and the wide ones
  // hit it exactly. One C field with length 44 and decimals 1 in a 301-byte record: plain is 1 +
  // 44 = 45, wide is 1 + 300 = 301, so the field becomes 300 bytes wide.
  const bool useWide = plain != header.recordLength && wide == header.recordLength;
  // Byte 0 of a record is the delete flag, so the first field starts at 1.
  int offset = 1;
  int nextBit = 0;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    DbaseFieldInfo& field = header.fields[i];
    if (useWide && field.letter == 'C') {
      field.length += 256 * field.decimals;
      field.decimals = 0;
    }
    field.offset = offset;
    offset += field.length;
    if (field.length == 0) {
      source.Fail(
          QCoreApplication::translate("qdl::TableFiles", "field %1 has length 0 at byte %2")
              .arg(i + 1)
              .arg(descriptorStart + descriptorSize * static_cast<int>(i) + (level7 ? 33 : 16)));
    }
    if (header.flavor == DbaseFlavor::VisualFoxPro) {
      // The flags field takes no bit itself, but its bytes still count in offset.
      if (field.letter == '0') {
        field.hidden = true;
        header.nullFlagsField = static_cast<int>(i);
        continue;
      }
      // Bits are handed out in field order, the length bit before the null bit. A nullable V field
      // that comes first gets bits 0 and 1; swapping the two tests would mix up NULL and short
      // values.
      if (field.letter == 'V' || field.letter == 'Q')
        field.lengthBit = nextBit++;
      if ((field.flags & 0x02) != 0)
        field.nullBit = nextBit++;
    }
    if (IsDbaseMemoType(field.letter, header.flavor))
      header.usesMemo = true;
  }
  // Fields may end before the record does; only running past it is refused, so field reads stay
  // inside the record.
  if (offset > header.recordLength) {
    source.Fail(
        QCoreApplication::translate(
            "qdl::TableFiles", "the fields need %1 bytes per record, the header (byte 10) gives %2")
            .arg(offset)
            .arg(header.recordLength));
  }
  // Keeps NullFlag inside the flags field: 9 bits need 2 bytes.
  if (header.nullFlagsField >= 0 && header.fields[header.nullFlagsField].length * 8 < nextBit) {
    source.Fail(QCoreApplication::translate(
                    "qdl::TableFiles", "the _NullFlags field has %1 bits for %2 nullable fields")
                    .arg(header.fields[header.nullFlagsField].length * 8)
                    .arg(nextBit));
  }
  // With no flags field there are no bits to look up, so none may stay assigned.
  if (header.nullFlagsField < 0) {
    for (DbaseFieldInfo& field : header.fields)
      field.nullBit = field.lengthBit = -1;
  }

  const CodePage page = sidecarPage ? *sidecarPage : DbaseCodePage(header, unmarkedPage);
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    header.fields[i].name = page.Decode(rawNames[i]);
  }
  header.codePage = page;
  return header;
}

}  // namespace qdl::db
