// Reading a text table line by line as its schema describes it.
#include "database/text/TextReader.h"

#include "database/DatabaseError.h"
#include "database/codepage/CodePageNames.h"
#include "database/io/ByteSource.h"
#include "database/text/TextValues.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include <QCoreApplication>

namespace qdl::db {

namespace {
// Turns the lines of a text table into typed values, one record at a time. Next reads a line into
// line_ and, for a VARYING schema, splits it at once into varying_; for a FIXED schema nothing is
// cut until Get takes the field's columns from line_. Get converts on each call and keeps no
// result, so it reflects the line of the latest Next. Empty or absent values come back as null,
// and text that does not fit its type ends in Fail with the current line number.
constexpr qint64 ChunkBytes = 64 * 1024;
}

CodePage TextCodePage(const QString& charset, const std::optional<CodePage>& unmarkedPage) {
  // A name that maps to a number without a page falls through to the same fallback as an unknown
  // name.
  if (auto number = CodePageOfName(charset)) {
    if (auto page = CodePage::ForNumber(*number))
      return *page;
  }
  if (unmarkedPage)
    return *unmarkedPage;
  // Without a known CHARSET: Windows ANSI, or UTF-8 where a text is valid UTF-8.
  return CodePage::GuessingUtf8(*CodePage::ForNumber(1252));
}

// page_ is built from schema_.charset, so schema_ has to stay declared before page_ in the class;
// members are initialized in declaration order.
TextReader::TextReader(std::unique_ptr<ByteSource> data, TextSchema schema,
                       std::optional<CodePage> unmarkedPage)
    : data_(std::move(data)),
      schema_(std::move(schema)),
      page_(TextCodePage(schema_.charset, unmarkedPage)) {
  // The schema parser read the names as Latin-1, one character per byte, so toLatin1 gives back
  // the file's bytes and the page can decode them properly. The loop works on references, which
  // puts the decoded names into schema_ as well, where Fail takes them from.
  for (TextFieldLayout& layout : schema_.fields) {
    layout.name = page_->Decode(layout.name.toLatin1());
    fields_.push_back(MakeTextField(layout.name, *layout.type, layout.width, layout.decimals));
  }
}

TextReader::~TextReader() = default;

// Expects field to be a valid zero-based index. It is declared noreturn, so callers go on as if
// the bad value were ruled out.
void TextReader::Fail(int field, const QString& what) const {
  // Name and text go into one arg call, which replaces both in a single pass; a name containing %3
  // is therefore left as it is.
  data_->Fail(QCoreApplication::translate("qdl::TableFiles", "line %1, field %2: %3")
                  .arg(lineNumber_)
                  .arg(schema_.fields[field].name, what));
}

// The next line without its CR LF; false at the end of the file. A last line without a line end
// counts; a DOS end-of-file mark ends the data.
bool TextReader::ReadLine() {
  if (atEnd_)
    return false;
  line_.clear();
  for (;;) {
    // The buffer is used up, so the next chunk starts where it ended. On the first call both are
    // zero and reading starts at offset 0.
    if (bufferPos_ >= buffer_.size()) {
      bufferStart_ += buffer_.size();
      buffer_.resize(ChunkBytes);
      const qint64 got = data_->ReadSome(bufferStart_, buffer_.data(), ChunkBytes);
      buffer_.resize(std::max<qint64>(got, 0));
      bufferPos_ = 0;
      // What line_ has gathered so far is kept, since it may be a last line without a line end;
      // the check after the loop decides.
      if (got <= 0) {
        atEnd_ = true;
        break;
      }
    }
    const char* begin = buffer_.constData() + bufferPos_;
    const qsizetype left = buffer_.size() - bufferPos_;
    const char* newline =
        static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(left)));
    if (newline != nullptr) {
      line_.append(begin, newline - begin);
      bufferPos_ += (newline - begin) + 1;
      break;
    }
    // The line goes on in the next chunk: keep this part and mark the buffer as used up so that
    // the loop refills it.
    line_.append(begin, left);
    bufferPos_ = buffer_.size();
  }
  // Done on the assembled line, not on the buffer, because CR and LF can fall into different
  // chunks.
  if (line_.endsWith('\r'))
    line_.chop(1);
  // The mark counts only as the first byte of a line. Setting atEnd_ makes later calls return
  // false too, even if bytes follow.
  if (line_.startsWith('\x1A')) {
    atEnd_ = true;
    return false;
  }
  if (atEnd_ && line_.isEmpty())
    return false;
  ++lineNumber_;
  return true;
}

// Splits line_ into varying_. With comma and double quote as separator and delimiter, the line "a
// ""b""", 12, gives three values: a "b", then 12, then an empty one after the last comma. An empty
// line gives one empty value.
void TextReader::SplitVarying() {
  varying_.clear();
  quoted_.clear();
  const QString line = page_->Decode(line_);
  const QChar separator = schema_.separator;
  const QChar delimiter = schema_.delimiter;
  qsizetype i = 0;
  const qsizetype n = line.size();
  for (;;) {
    QString value;
    bool quoted = false;
    // Blanks before a value are skipped so that a delimiter after them is still recognized, but
    // not where the blank is itself the separator.
    while (i < n && line.at(i) == QLatin1Char(' ') && line.at(i) != separator)
      ++i;
    // A null delimiter means the file encloses nothing; without the test a NUL character in the
    // line would match it.
    if (!delimiter.isNull() && i < n && line.at(i) == delimiter) {
      quoted = true;
      ++i;
      for (;;) {
        if (i >= n)
          break;  // an unclosed value runs to the end of the line
        if (line.at(i) == delimiter) {
          // A doubled delimiter inside an enclosed value stands for one such character and does
          // not end the value.
          if (i + 1 < n && line.at(i + 1) == delimiter) {
            value += delimiter;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += line.at(i++);
      }
      // Whatever stands between the closing delimiter and the next separator is dropped.
      while (i < n && line.at(i) != separator)
        ++i;
    } else {
      const qsizetype start = i;
      while (i < n && line.at(i) != separator)
        ++i;
      value = line.mid(start, i - start);
    }
    varying_.push_back(value);
    quoted_.push_back(quoted);
    if (i >= n)
      break;
    ++i;  // the separator
  }
}

bool TextReader::Next() {
  if (!ReadLine())
    return false;
  if (schema_.varying)
    SplitVarying();
  return true;
}

Value TextReader::Get(int field) {
  // lineNumber_ is 0 until Next has read a line, so there is no record to take a value from yet.
  if (field < 0 || field >= static_cast<int>(schema_.fields.size()) || lineNumber_ == 0)
    return {};
  const TextFieldLayout& layout = schema_.fields[field];
  QString text;
  if (schema_.varying) {
    // The line has fewer values than the schema has fields; the missing ones are null.
    if (static_cast<std::size_t>(field) >= varying_.size())
      return {};
    text = varying_[field];
  } else {
    // A short line may end before the field, which is then null, or inside it, in which case the
    // part that is there is used.
    if (layout.offset >= line_.size())
      return {};
    const qsizetype length = std::min<qsizetype>(layout.width, line_.size() - layout.offset);
    const char* bytes = line_.constData() + layout.offset;
    const TypeCode type = layout.type->type;
    if (type == TypeCode::SmallInt || type == TypeCode::Integer || type == TypeCode::Float) {
      // Plain numbers read straight from the bytes; anything else takes the general path.
      std::string_view digits(bytes, static_cast<std::size_t>(length));
      while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
      while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
      if (digits.empty())
        return {};
      if (type == TypeCode::Float) {
        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be consumed and the result finite, since from_chars also accepts inf
        // and nan. Otherwise the general path below decides, which also takes a leading plus and
        // reports errors.
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
            std::isfinite(value))
          return value == 0 ? 0.0 : value;
      } else {
        std::int64_t value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        const std::int64_t limit = type == TypeCode::SmallInt ? 32767 : 2147483647;
        // The lower bound is -limit - 1, so SmallInt takes -32768 to 32767. A value outside is not
        // returned here but reaches the general path, which names the range error.
        if (result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
            value <= limit && value >= -limit - 1)
          return value;
      }
    }
    text = page_->Decode(bytes, length);
  }
  // Only trailing blanks are padding in a string; leading ones belong to it. A string of nothing
  // but blanks is null.
  if (layout.type->type == TypeCode::String) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
      --end;
    if (end == 0)
      return {};
    text.truncate(end);
    return text;
  }
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return {};
  switch (layout.type->type) {
    case TypeCode::Float:
    case TypeCode::Currency: {
      QString number = trimmed;
      // Currency may carry a dollar sign and thousands commas: $1,234.50 is read as 1234.50.
      if (layout.type->type == TypeCode::Currency) {
        number.remove(QLatin1Char('$'));
        number.remove(QLatin1Char(','));
      }
      // from_chars accepts a minus but no plus sign.
      if (number.startsWith(QLatin1Char('+')))
        number.remove(0, 1);
      const QByteArray ascii = number.toLatin1();
      double value = 0;
      const auto result =
          std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
      // Comparing the end pointer rejects trailing text such as 12abc, of which from_chars alone
      // would accept the 12.
      if (result.ec != std::errc() || result.ptr != ascii.constData() + ascii.size() ||
          !std::isfinite(value)) {
        Fail(field,
             QCoreApplication::translate("qdl::TableFiles", "'%1' is no number").arg(trimmed));
      }
      return value;
    }
    case TypeCode::SmallInt:
    case TypeCode::Integer: {
      QByteArray ascii = trimmed.toLatin1();
      if (ascii.startsWith('+'))
        ascii.remove(0, 1);
      std::int64_t value = 0;
      const auto result =
          std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
      if (result.ec != std::errc() || result.ptr != ascii.constData() + ascii.size()) {
        Fail(
            field,
            QCoreApplication::translate("qdl::TableFiles", "'%1' is no whole number").arg(trimmed));
      }
      const std::int64_t limit = layout.type->type == TypeCode::SmallInt
                                     ? std::numeric_limits<std::int16_t>::max()
                                     : std::numeric_limits<std::int32_t>::max();
      // 40000 parses as a whole number but is refused for SmallInt, whose limit is 32767.
      if (value > limit || value < -limit - 1) {
        Fail(field, QCoreApplication::translate("qdl::TableFiles", "%1 is out of range for %2")
                        .arg(trimmed, QLatin1String(layout.type->name)));
      }
      return value;
    }
    case TypeCode::Boolean: {
      const auto value = ParseTextBool(trimmed);
      if (!value)
        Fail(field,
             QCoreApplication::translate("qdl::TableFiles", "'%1' is no logical value (T or F)")
                 .arg(trimmed));
      return *value;
    }
    case TypeCode::Date: {
      const auto value = ParseTextDate(trimmed);
      if (!value)
        Fail(field, QCoreApplication::translate("qdl::TableFiles",
                                                "'%1' is no date (YYYY-MM-DD or MM/DD/YYYY)")
                        .arg(trimmed));
      return *value;
    }
    case TypeCode::Time: {
      const auto value = ParseTextTime(trimmed);
      if (!value)
        Fail(field, QCoreApplication::translate("qdl::TableFiles", "'%1' is no time (HH:MM:SS)")
                        .arg(trimmed));
      return *value;
    }
    case TypeCode::DateTime: {
      const auto value = ParseTextTimestamp(trimmed);
      if (!value)
        Fail(field, QCoreApplication::translate("qdl::TableFiles",
                                                "'%1' is no timestamp (YYYY-MM-DD HH:MM:SS)")
                        .arg(trimmed));
      return Timestamp{value->first, value->second};
    }
    // A type without a case above yields null instead of an error.
    default:
      return {};
  }
}

}  // namespace qdl::db
