#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QStringDecoder;

namespace qdl::db {

// A character set of table data: one of the single-byte pages (own tables), a multi-byte East
// Asian page (932, 936, 949, 950, decoded by Qt's ICU converters) or UTF-8 (65001). Copies are
// cheap; a copy shares the converter of the original, so use one per thread.
class CodePage {
 public:
  static constexpr int Utf8 = 65001;

  // The page with this number (Windows/DOS numbering; 620 Mazovia, 895 Kamenicky, 10000 and up
  // the Mac pages, 1051 HP Roman-8), or nothing when it is not known.
  static std::optional<CodePage> ForNumber(int number);
  // The single-byte code page a writer of the file at path encodes in; throws TableError
  // "PATH: code page N cannot be written" for an unknown or multi-byte page.
  static CodePage ForWriting(const QString& path, int number);

  // A page for data whose character set the file does not say: each text is read as UTF-8 when
  // it is valid UTF-8, else in the fallback page. Old DOS data rarely forms valid UTF-8, so this
  // reads both the DOS files and the newer files written in UTF-8 without saying so.
  static CodePage GuessingUtf8(const CodePage& fallback);

  int Number() const { return number_; }
  // A short name for messages and the schema listing: "cp1252", "utf-8".
  QString Name() const;
  bool IsSingleByte() const { return table_ != nullptr; }

  // Decodes raw bytes; bytes the page does not define become U+FFFD.
  QString Decode(const char* data, qsizetype size) const;
  QString Decode(const QByteArray& bytes) const { return Decode(bytes.constData(), bytes.size()); }

  // Encodes a text, or nothing when a character has no byte in this page (never a silent "?").
  // Multi-byte pages are not offered for writing.
  std::optional<QByteArray> Encode(const QString& text) const;
  // The first character of a text that this page cannot encode, if any.
  std::optional<QChar> FirstUnencodable(const QString& text) const;

 private:
  CodePage() = default;

  int number_ = 0;
  const char16_t* table_ = nullptr;  // 0x80..0xFF of a single-byte page
  bool guessUtf8_ = false;
  std::shared_ptr<QStringDecoder> multiByte_;
};

}  // namespace qdl::db
