// RFC 4180 CSV in UTF-8: quoting, line ends and the forms of values.
#include "database/CsvWriter.h"

#include "database/DatabaseError.h"
#include "database/ValueText.h"
#include "database/io/DayNumbers.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qdl::db {

namespace {
// Builds CSV lines in a growing buffer and hands them to the output device in large blocks. Each
// Add method opens a field through Separate, which places the comma, and then appends the value;
// EndLine closes the record and calls Flush once 256 KiB are waiting. size_ marks the used part of
// buffer_, and lineStarted_ tells whether the current line already has a field. Call Flush after
// the last line, because it reports a failed write and the destructor does not.
constexpr std::size_t FlushBytes = 256 * 1024;

bool NeedsQuotes(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == ',' || u == '"' || u == '\n' || u == '\r')
      return true;
  }
  return false;
}
}  // namespace

// Writes what is still buffered but ignores the result, so an error at this point goes unnoticed.
CsvWriter::~CsvWriter() {
  // Flushing may throw; a writer destroyed by an exception just drops its buffer.
  if (size_ > 0)
    out_.write(buffer_.data(), static_cast<qint64>(size_));
}

// Doubling keeps repeated growth cheap, and the second term covers a request larger than that.
// Resizing may move the storage, so pointers obtained from Reserve earlier must not be used
// afterwards.
void CsvWriter::Grow(std::size_t n) {
  buffer_.resize(std::max(buffer_.size() * 2, size_ + n + FlushBytes));
}

// The flag is set even if the field stays empty, so a NULL followed by 5 gives ",5" and the
// columns stay aligned.
void CsvWriter::Separate() {
  if (lineStarted_)
    *Reserve(1) = ',', ++size_;
  lineStarted_ = true;
}

// The caller decides on quoting; when quoted, inner quotes are doubled, so a"b becomes "a""b".
void CsvWriter::AppendUtf8(const QString& text, bool quote) {
  if (quote) {
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const QByteArray utf8 = escaped.toUtf8();
    Append("\"", 1);
    Append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    Append("\"", 1);
    return;
  }
  // ASCII, the common case, goes straight into the buffer.
  const auto size = static_cast<std::size_t>(text.size());
  // Reserve makes room without moving size_. If a non-ASCII unit turns up midway, the characters
  // copied so far are simply overwritten by the full UTF-8 text.
  char* out = Reserve(size);
  const QChar* in = text.constData();
  for (std::size_t i = 0; i < size; ++i) {
    const char16_t unit = in[i].unicode();
    if (unit >= 0x80) {
      const QByteArray utf8 = text.toUtf8();
      Append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
      return;
    }
    out[i] = static_cast<char>(unit);
  }
  Advance(size);
}

void CsvWriter::AddText(const QString& text) {
  Separate();
  AppendUtf8(text, NeedsQuotes(text));
}

namespace {

// Writes a date as YYYY-MM-DD into out (at least 16 bytes); returns the length.
int PutDate(char* out, QDate date) {
  // Invalid dates, and those FourDigitYearDate gives no result for, take FormatValue's text, as
  // the digit arithmetic below handles exactly four year digits.
  const auto civil = date.isValid() ? FourDigitYearDate(date.toJulianDay()) : std::nullopt;
  if (!civil) {
    const QByteArray text = FormatValue(date).toLatin1();
    std::memcpy(out, text.constData(), text.size());
    return static_cast<int>(text.size());
  }
  const int year = static_cast<int>(civil->year());
  const auto month = static_cast<unsigned>(civil->month());
  const auto day = static_cast<unsigned>(civil->day());
  out[0] = static_cast<char>('0' + year / 1000);
  out[1] = static_cast<char>('0' + year / 100 % 10);
  out[2] = static_cast<char>('0' + year / 10 % 10);
  out[3] = static_cast<char>('0' + year % 10);
  out[4] = '-';
  out[5] = static_cast<char>('0' + month / 10);
  out[6] = static_cast<char>('0' + month % 10);
  out[7] = '-';
  out[8] = static_cast<char>('0' + day / 10);
  out[9] = static_cast<char>('0' + day % 10);
  return 10;
}

// Returns 8, or 12 with milliseconds. For 3723045 ms the parts are 1, 62 % 60 = 2, 3723 % 60 = 3
// and 45, giving 01:02:03.045.
int PutTime(char* out, QTime time) {
  const auto two = [&](int at, int value) {
    out[at] = static_cast<char>('0' + value / 10);
    out[at + 1] = static_cast<char>('0' + value % 10);
  };
  const int ms = time.msecsSinceStartOfDay();
  two(0, ms / 3600000);
  out[2] = ':';
  two(3, ms / 60000 % 60);
  out[5] = ':';
  two(6, ms / 1000 % 60);
  const int fraction = ms % 1000;
  if (fraction == 0)
    return 8;
  out[8] = '.';
  out[9] = static_cast<char>('0' + fraction / 100);
  two(10, fraction % 100);
  return 12;
}

// The shortest fixed form of a double with up to 9 decimals, without the general algorithm:
// the fewest decimals d for which round(v * 10^d) / 10^d gives v back. Nothing when no such d
// is found within range (then FormatNumber decides).
int PutShortDouble(char* out, double value) {
  static constexpr double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  // FormatNumber writes magnitudes below 1e-6 with an exponent.
  if (!(std::fabs(value) < 1e15) || std::fabs(value) < 1e-6)
    return 0;
  for (int decimals = 0; decimals <= 9; ++decimals) {
    // Adding half away from zero before the truncating cast rounds to nearest. For 0.05 the tries
    // give 0, then 1 (0.1), then 5, and 5 / 100 matches.
    const double product = value * Powers[decimals];
    const double scaled =
        static_cast<double>(static_cast<std::int64_t>(product + (product >= 0 ? 0.5 : -0.5)));
    // Below this bound whole numbers are exact in a double. Stopping here also keeps the next
    // product, ten times larger, within int64.
    if (std::fabs(scaled) >= 9.0e15)
      return 0;
    if (scaled / Powers[decimals] != value)
      continue;
    auto units = static_cast<std::int64_t>(scaled);
    int length = 0;
    // The sign is written apart so that count covers digits alone; the position of the point
    // depends on that.
    if (units < 0) {
      out[length++] = '-';
      units = -units;
    }
    char digits[24] = {};
    const int count =
        static_cast<int>(std::to_chars(digits, digits + sizeof digits, units).ptr - digits);
    if (decimals == 0) {
      std::memcpy(out + length, digits, count);
      return length + count;
    }
    // Leading zeros for values below 1: 5 with 2 decimals is 0.05.
    const int whole = count - decimals;
    if (whole <= 0) {
      out[length++] = '0';
      out[length++] = '.';
      for (int i = whole; i < 0; ++i)
        out[length++] = '0';
      std::memcpy(out + length, digits, count);
      return length + count;
    }
    std::memcpy(out + length, digits, whole);
    length += whole;
    out[length++] = '.';
    std::memcpy(out + length, digits + whole, decimals);
    length += decimals;
    return length;
  }
  return 0;
}

}  // namespace

void CsvWriter::AddValue(const Value& value) {
  Separate();
  char text[64];
  int length = 0;
  switch (value.index()) {
    // NULL leaves the field empty after its comma, just as an empty string does.
    case 0:
      return;
    case 1:
      if (std::get<bool>(value)) {
        Append("TRUE", 4);
      } else {
        Append("FALSE", 5);
      }
      return;
    case 2: {
      const auto result = std::to_chars(text, text + sizeof text, std::get<std::int64_t>(value));
      length = static_cast<int>(result.ptr - text);
      break;
    }
    case 3: {
      const double number = std::get<double>(value);
      // PutShortDouble rejects zero as too small, so it is written here; negative zero also comes
      // out as 0.
      length = number == 0 ? 0 : PutShortDouble(text, number);
      if (number == 0)
        text[length++] = '0';
      if (length == 0) {
        const QByteArray formatted = FormatNumber(number).toLatin1();
        Append(formatted.constData(), static_cast<std::size_t>(formatted.size()));
        return;
      }
      break;
    }
    case 4: {
      const QString& string = std::get<QString>(value);
      AppendUtf8(string, NeedsQuotes(string));
      return;
    }
    case 5:
      length = PutDate(text, std::get<QDate>(value));
      break;
    case 6:
      length = PutTime(text, std::get<QTime>(value));
      break;
    case 7: {
      const Timestamp& stamp = std::get<Timestamp>(value);
      length = PutDate(text, stamp.date);
      text[length++] = ' ';
      length += PutTime(text + length, stamp.time);
      break;
    }
    // This text skips the quote test, so it relies on FormatValue giving no comma, quote or line
    // break for the remaining kind.
    default: {
      const QString formatted = FormatValue(value);
      AppendUtf8(formatted, false);
      return;
    }
  }
  Append(text, static_cast<std::size_t>(length));
}

// Testing single bytes works because the bytes of a multi-byte UTF-8 character are all 0x80 or
// above and cannot equal a delimiter.
void CsvWriter::AddUtf8(std::string_view text) {
  Separate();
  bool quote = false;
  for (const char c : text)
    quote = quote || c == ',' || c == '"' || c == '\r' || c == '\n';
  if (!quote) {
    Append(text.data(), text.size());
    return;
  }
  Append("\"", 1);
  for (const char c : text) {
    if (c == '"')
      Append("\"", 1);
    Append(&c, 1);
  }
  Append("\"", 1);
}

void CsvWriter::EndLine() {
  Append("\r\n", 2);
  lineStarted_ = false;
  // The size is tested at line ends, so a long record may push the buffer past the threshold, but
  // this flush hands over whole lines.
  if (size_ >= FlushBytes)
    Flush();
}

void CsvWriter::Flush() {
  if (size_ == 0)
    return;
  const auto size = static_cast<qint64>(size_);
  // Reset before writing, so that after a failure the destructor does not send the same bytes
  // again.
  size_ = 0;
  // Cleared so that an older error is not taken for this one; it is read straight after the write,
  // before other calls can change it.
  errno = 0;
  if (out_.write(buffer_.data(), size) != size) {
    const int systemError = errno;
    const auto* file = qobject_cast<const QFileDevice*>(&out_);
    throw TableError(
        QCoreApplication::translate("qdl::TableFiles", "Cannot write the table's rows: %1")
            .arg(file != nullptr ? WriteFailureReason(*file, systemError) : out_.errorString()));
  }
}

}  // namespace qdl::db
