// The character encoding of report files: Windows-1252, or UTF-8 behind a byte order mark.
#include "files/ReportFileEncoding.h"

#include "database/codepage/CodePage.h"

namespace qdl {

namespace {

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
// Excludes the literal's terminating NUL, which sizeof would count as a fourth byte.
constexpr qsizetype Utf8MarkSize = 3;

const db::CodePage& Windows1252() {
  // Built once, at first use; the dereference needs ForNumber to know 1252.
  static const db::CodePage page = *db::CodePage::ForNumber(1252);
  return page;
}

}  // namespace

QByteArray EncodeReportFileText(const QString& text) {
  if (auto bytes = Windows1252().Encode(text))
    return *bytes;
  return QByteArray(Utf8Mark, Utf8MarkSize) + text.toUtf8();
}

QString DecodeReportFileText(const QByteArray& bytes) {
  if (bytes.startsWith(QByteArrayView(Utf8Mark, Utf8MarkSize)))
    return QString::fromUtf8(bytes.constData() + Utf8MarkSize, bytes.size() - Utf8MarkSize);
  return Windows1252().Decode(bytes);
}

}  // namespace qdl
