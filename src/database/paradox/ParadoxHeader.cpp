// The header of a Paradox .DB file and its field descriptions.
#include "database/paradox/ParadoxHeader.h"

#include "database/codepage/CodePageNames.h"
#include "database/io/ByteSource.h"
#include "database/io/Endian.h"

#include <QByteArray>
#include <QCoreApplication>

namespace qdl::db {

namespace {

constexpr int FixedHeaderSize = 0x58;
constexpr int DataHeaderSize = 0x78;  // with the 4.x and later data-file part

// Picks the code page by falling back from the most direct evidence: the code page field from
// version 5 on, then the sort order name, then the sort order byte, then 437. The caller must have
// filled sortOrderId before this runs.
int CodePageNumber(const ParadoxHeader& header, int codePageField) {
  if (header.version >= 5 && codePageField != 0)
    return codePageField;
  if (auto named = CodePageOfName(header.sortOrderId))
    return *named;
  // 3.x headers hold no code page; the sort order byte tells Cyrillic tables apart.
  if (header.sortOrder == 0xC0)
    return 866;
  return 437;
}

}  // namespace

QString ParadoxVersionText(int version) {
  if (version == 3)
    return QStringLiteral("3.0");
  if (version == 4)
    return QStringLiteral("3.5");
  if (version >= 5 && version <= 9)
    return QStringLiteral("4.x");
  if (version == 10 || version == 11)
    return QStringLiteral("5.x");
  if (version == 12)
    return QStringLiteral("7.x");
  return QStringLiteral("(unknown %1)").arg(version);
}

ParadoxHeader ReadParadoxHeader(ByteSource& source) {
  if (source.Size() < FixedHeaderSize) {
    source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                            "the file is too short for a Paradox table (%1 bytes)")
                    .arg(source.Size()));
  }
  const QByteArray fixed = source.ReadExact(
      0, FixedHeaderSize, QCoreApplication::translate("qdl::TableFiles", "the header"));
  const char* h = fixed.constData();

  ParadoxHeader header;
  header.recordSize = LoadLe16(h + 0x00);
  header.headerSize = LoadLe16(h + 0x02);
  header.fileType = static_cast<unsigned char>(h[0x04]);
  const int blockKb = static_cast<unsigned char>(h[0x05]);
  header.recordCount = LoadLe32(h + 0x06);
  header.firstBlock = LoadLe16(h + 0x0E);
  const int fieldCount = static_cast<std::int16_t>(LoadLe16(h + 0x21));
  const std::uint32_t encryption1 = LoadLe32(h + 0x25);
  header.sortOrder = static_cast<unsigned char>(h[0x29]);
  header.version = static_cast<unsigned char>(h[0x39]);

  if (header.fileType != 0 && header.fileType != 2) {
    source.Fail(
        QCoreApplication::translate("qdl::TableFiles",
                                    "not a Paradox data table (file type %1 at byte 4; index and "
                                    "other files cannot be opened as tables)")
            .arg(header.fileType));
  }
  if (header.version < 3 || header.version > 12) {
    source.Fail(
        QCoreApplication::translate("qdl::TableFiles", "unknown Paradox version byte %1 at byte 57")
            .arg(header.version));
  }
  if (blockKb < 1 || blockKb > 32) {
    source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                            "block size of %1 KB at byte 5 is not 1 to 32 KB")
                    .arg(blockKb));
  }
  header.blockSize = blockKb * 1024;
  if (fieldCount < 1 || fieldCount > 1024) {
    source.Fail(
        QCoreApplication::translate("qdl::TableFiles", "field count %1 at byte 33 is not valid")
            .arg(fieldCount));
  }

  const bool dataPart = header.version >= 5;
  if (dataPart) {
    if (source.Size() < DataHeaderSize) {
      source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                              "the file ends at byte %1 inside the header")
                      .arg(source.Size()));
    }
  }
  if (header.headerSize < (dataPart ? DataHeaderSize : FixedHeaderSize) ||
      header.headerSize > source.Size()) {
    source.Fail(QCoreApplication::translate(
                    "qdl::TableFiles", "header size %1 at byte 2 does not fit the file (%2 bytes)")
                    .arg(header.headerSize)
                    .arg(source.Size()));
  }

  const QByteArray all = source.ReadExact(
      0, header.headerSize, QCoreApplication::translate("qdl::TableFiles", "the header"));
  const char* bytes = all.constData();
  const int size = static_cast<int>(all.size());
  int codePageField = 0;
  if (dataPart) {
    const std::uint32_t encryption2 = LoadLe32(bytes + 0x5C);
    if (encryption2 != 0) {
      source.Fail(QCoreApplication::translate(
          "qdl::TableFiles",
          "the table is encrypted (password protected); encrypted Paradox "
          "tables cannot be read"));
    }
    codePageField = LoadLe16(bytes + 0x6A);
  } else if (encryption1 != 0) {
    source.Fail(QCoreApplication::translate(
        "qdl::TableFiles",
        "the table is encrypted (password protected); encrypted Paradox "
        "tables cannot be read"));
  }

  // Variable part: field types and sizes, the table name pointer, one name pointer per field,
  // the table name, the field names; 4.x and later add field numbers and the sort order name.
  int position = dataPart ? DataHeaderSize : FixedHeaderSize;
  const auto need = [&](int count, const char* what) {
    if (count < 0 || position + count > size) {
      source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                              "the header (%1 bytes) ends inside %2 at byte %3")
                      .arg(size)
                      .arg(QLatin1String(what))
                      .arg(position));
    }
  };
  need(fieldCount * 2, "the field types");
  int offset = 0;
  for (int i = 0; i < fieldCount; ++i) {
    const int code = static_cast<unsigned char>(bytes[position + 2 * i]);
    const int sizeByte = static_cast<unsigned char>(bytes[position + 2 * i + 1]);
    ParadoxFieldInfo field;
    field.type = FindParadoxType(code);
    if (field.type == nullptr) {
      source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                              "field %1 has the unknown type 0x%2 at byte %3")
                      .arg(i + 1)
                      .arg(code, 2, 16, QLatin1Char('0'))
                      .arg(position + 2 * i));
    }
    field.sizeByte = sizeByte;
    field.recordBytes = field.type->code == ParadoxBcdCode ? ParadoxBcdBytes : sizeByte;
    if (field.type->code == ParadoxBcdCode
            ? sizeByte > 32
            : (sizeByte < field.type->minSize || sizeByte > field.type->maxSize)) {
      source.Fail(QCoreApplication::translate(
                      "qdl::TableFiles", "field %1 (type %2) has the invalid size %3 at byte %4")
                      .arg(i + 1)
                      .arg(QLatin1Char(field.type->letter))
                      .arg(sizeByte)
                      .arg(position + 2 * i + 1));
    }
    field.offset = offset;
    offset += field.recordBytes;
    header.fields.push_back(field);
  }
  position += fieldCount * 2;
  if (offset != header.recordSize) {
    source.Fail(
        QCoreApplication::translate(
            "qdl::TableFiles", "record size %1 at byte 0 differs from the %2 bytes of its fields")
            .arg(header.recordSize)
            .arg(offset));
  }
  if (header.recordSize + 6 > header.blockSize) {
    source.Fail(QCoreApplication::translate("qdl::TableFiles",
                                            "a record of %1 bytes does not fit a block of %2 bytes")
                    .arg(header.recordSize)
                    .arg(header.blockSize));
  }

  const int tableNameSize = header.version >= 12 ? 261 : 79;
  need(4 + fieldCount * 4 + tableNameSize, "the table name");
  position += 4 + fieldCount * 4 + tableNameSize;

  std::vector<QByteArray> rawNames;
  for (int i = 0; i < fieldCount; ++i) {
    const int start = position;
    while (position < size && bytes[position] != 0)
      ++position;
    if (position >= size) {
      source.Fail(QCoreApplication::translate(
                      "qdl::TableFiles",
                      "the header (%1 bytes) ends inside the name of field %2 at byte %3")
                      .arg(size)
                      .arg(i + 1)
                      .arg(start));
    }
    rawNames.emplace_back(bytes + start, position - start);
    ++position;
  }
  if (dataPart) {
    // Field numbers, then the sort order name; an odd header without them is still readable.
    const int idStart = position + fieldCount * 2;
    int end = idStart;
    while (end < size && bytes[end] != 0)
      ++end;
    if (idStart < size && end < size)
      header.sortOrderId = QString::fromLatin1(bytes + idStart, end - idStart);
  }

  const int number = CodePageNumber(header, codePageField);
  header.codePage = CodePage::ForNumber(number);
  if (!header.codePage)
    header.codePage = CodePage::ForNumber(437);
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    header.fields[i].name = header.codePage->Decode(rawNames[i]);
  }
  return header;
}

}  // namespace qdl::db
