// Decoding and encoding table data in single-byte, East Asian and UTF-8 code pages.
#include "database/codepage/CodePage.h"

#include "database/DatabaseError.h"

#include "database/codepage/SingleByteTables.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace qdl::db {

namespace {

// The converter name Qt is asked for, or null when the number is none of the four multi-byte
// pages.
const char* MultiByteName(int number) {
  switch (number) {
    case 932:
      return "Shift_JIS";
    case 936:
      return "GBK";
    case 949:
      return "windows-949";
    case 950:
      return "Big5";
    default:
      return nullptr;
  }
}

// Bytes below 0x80 read the same in every page here, so Decode can skip both the UTF-8 check and
// the converter for such texts.
bool IsAscii(const char* data, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    if (static_cast<unsigned char>(data[i]) >= 0x80)
      return false;
  }
  return true;
}

// Strict UTF-8 check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const char* text, qsizetype size) {
  const auto* data = reinterpret_cast<const unsigned char*>(text);
  qsizetype i = 0;
  while (i < size) {
    const unsigned char lead = data[i];
    int extra = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // The lead byte sets how many bytes follow and the smallest code that needs that length. C3
      // A9 gives 3, then (3 << 6) | 0x29 = 0xE9, which is at least 0x80 and passes; C0 80 gives 0
      // and is rejected as overlong.
      extra = 1, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, minimum = 0x10000, code = lead & 0x07;
    } else {
      return false;
    }
    // The last continuation byte would be at i + extra, so a sequence cut off by the end of the
    // data is refused before anything past it is read.
    if (i + extra >= size)
      return false;
    for (int k = 1; k <= extra; ++k) {
      if ((data[i + k] & 0xC0) != 0x80)
        return false;
      code = (code << 6) | (data[i + k] & 0x3F);
    }
    // Lead bytes F5 to F7 pass the mask above but are caught here: F5 already starts at 0x140000.
    // ED A0 80 gives 0xD800, a surrogate, and fails too.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::optional<CodePage> CodePage::ForNumber(int number) {
  CodePage page;
  page.number_ = number;
  if (number == Utf8)
    return page;
  // At most one of table_ and multiByte_ is set, and UTF-8 has neither. The other methods tell the
  // three sorts of page apart by this.
  if (const char16_t* table = GeneratedSingleByteTable(number)) {
    page.table_ = table;
    return page;
  }
  if (const char16_t* table = HandMadeSingleByteTable(number)) {
    page.table_ = table;
    return page;
  }
  if (const char* name = MultiByteName(number)) {
    auto decoder = std::make_shared<QStringDecoder>(name);
    // Whether a converter exists depends on how Qt was built, so a listed page can still come back
    // as not known.
    if (!decoder->isValid())
      return std::nullopt;
    page.multiByte_ = std::move(decoder);
    return page;
  }
  return std::nullopt;
}

CodePage CodePage::GuessingUtf8(const CodePage& fallback) {
  // The copy keeps the fallback's number and table, so IsSingleByte and Encode behave as for the
  // fallback; only Decode and Name look at the flag.
  CodePage page = fallback;
  page.guessUtf8_ = true;
  return page;
}

QString CodePage::Name() const {
  if (number_ == Utf8)
    return QStringLiteral("utf-8");
  switch (number_) {
    case 620:
      return QStringLiteral("mazovia");
    case 895:
      return QStringLiteral("kamenicky");
    case 1051:
      return QStringLiteral("hp-roman8");
    default:
      break;
  }
  QString name = QStringLiteral("cp%1").arg(number_);
  if (guessUtf8_)
    name += QStringLiteral(" or utf-8");
  return name;
}

// Tries the cheapest way first. Plain single-byte pages never reach the UTF-8 check; a guessing
// page gets there only with a byte of 0x80 or more, and falls through to its table or converter
// when the check fails.
QString CodePage::Decode(const char* data, qsizetype size) const {
  if (size <= 0)
    return QString();
  if (table_ != nullptr && !guessUtf8_) {
    // One pass: ASCII stays, the upper half goes through the table.
    QString text(size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
      const auto byte = static_cast<unsigned char>(data[i]);
      // The table covers only the upper half, so byte 0xE9 is found at index 0x69.
      out[i] = byte < 0x80 ? char16_t{byte} : table_[byte - 0x80];
    }
    return text;
  }
  if (IsAscii(data, size))
    return QString::fromLatin1(data, size);
  if (number_ == Utf8 || (guessUtf8_ && IsValidUtf8(data, size))) {
    return QString::fromUtf8(data, size);
  }
  if (table_ != nullptr) {
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
      const unsigned char byte = static_cast<unsigned char>(data[i]);
      out[i] = byte < 0x80 ? QChar(byte) : QChar(table_[byte - 0x80]);
    }
    return text;
  }
  if (multiByte_) {
    // The converter keeps state between calls and is shared by copies of the page. Without the
    // reset, a lead byte cut off at the end of one field would be joined to the start of the next.
    multiByte_->resetState();
    return multiByte_->decode(QByteArrayView(data, size));
  }
  return QString::fromLatin1(data, size);
}

std::optional<QChar> CodePage::FirstUnencodable(const QString& text) const {
  if (number_ == Utf8) {
    for (QChar c : text) {
      if (c.isSurrogate())
        return c;  // a lone surrogate; pairs are checked below
    }
    return std::nullopt;
  }
  for (QChar c : text) {
    const char16_t unit = c.unicode();
    if (unit < 0x80)
      continue;
    // Without a table only ASCII counts as encodable, so the first other character of the text is
    // reported.
    if (table_ == nullptr)
      return c;
    bool found = false;
    for (int i = 0; i < 128 && !found; ++i)
      found = table_[i] == unit && unit != 0xFFFD;
    if (!found)
      return c;
  }
  return std::nullopt;
}

std::optional<QByteArray> CodePage::Encode(const QString& text) const {
  if (number_ == Utf8)
    return text.toUtf8();
  // Multi-byte pages stop here whatever the text, even if it is plain ASCII.
  if (table_ == nullptr)
    return std::nullopt;
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (unit < 0x80) {
      out[i] = static_cast<char>(unit);
      continue;
    }
    int found = -1;
    // The search stops at the first match, so a character that stands twice in a table is written
    // as its lower byte. Index 0x69 becomes byte 0xE9, the reverse of Decode.
    for (int k = 0; k < 128 && found < 0; ++k) {
      if (table_[k] == unit && unit != 0xFFFD)
        found = k;
    }
    if (found < 0)
      return std::nullopt;
    out[i] = static_cast<char>(0x80 + found);
  }
  return bytes;
}

CodePage CodePage::ForWriting(const QString& path, int number) {
  auto page = ForNumber(number);
  // UTF-8 is a known page but has no table, so it is refused here along with the East Asian pages.
  if (!page || !page->IsSingleByte()) {
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "%1: code page %2 cannot be written")
            .arg(path)
            .arg(number));
  }
  return *page;
}

}  // namespace qdl::db
