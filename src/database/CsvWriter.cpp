#include "database/CsvWriter.h"

#include "database/DatabaseError.h"
#include "database/ValueText.h"

#include <charconv>

namespace qdl::db {

namespace {
constexpr qsizetype FlushBytes = 256 * 1024;

bool NeedsQuotes(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == ',' || u == '"' || u == '\n' || u == '\r') return true;
  }
  return false;
}
}  // namespace

CsvWriter::~CsvWriter() {
  // Flushing may throw; a writer destroyed by an exception just drops its buffer.
  if (!buffer_.isEmpty()) out_.write(buffer_);
}

void CsvWriter::Separate() {
  if (lineStarted_) buffer_.append(',');
  lineStarted_ = true;
}

void CsvWriter::AppendUtf8(const QString& text, bool quote) {
  if (quote) buffer_.append('"');
  bool ascii = true;
  for (QChar c : text) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii && !quote) {
    const qsizetype start = buffer_.size();
    buffer_.resize(start + text.size());
    char* out = buffer_.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) out[i] = static_cast<char>(text.at(i).unicode());
  } else if (quote) {
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    buffer_.append(escaped.toUtf8());
  } else {
    buffer_.append(text.toUtf8());
  }
  if (quote) buffer_.append('"');
}

void CsvWriter::AddText(const QString& text) {
  Separate();
  AppendUtf8(text, NeedsQuotes(text));
}

void CsvWriter::AddValue(const Value& value) {
  Separate();
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, *number);
    buffer_.append(text, result.ptr - text);
  } else if (const auto* text = std::get_if<QString>(&value)) {
    AppendUtf8(*text, NeedsQuotes(*text));
  } else if (!IsNull(value)) {
    const QString formatted = FormatValue(value);
    AppendUtf8(formatted, NeedsQuotes(formatted));
  }
}

void CsvWriter::EndLine() {
  buffer_.append("\r\n", 2);
  lineStarted_ = false;
  if (buffer_.size() >= FlushBytes) Flush();
}

void CsvWriter::Flush() {
  if (buffer_.isEmpty()) return;
  if (out_.write(buffer_) != buffer_.size()) {
    buffer_.clear();
    throw TableError(QStringLiteral("Cannot write the table's rows: %1").arg(out_.errorString()));
  }
  buffer_.clear();
}

}  // namespace qdl::db
