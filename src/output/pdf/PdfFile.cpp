// The object layer of a PDF file being written.
#include "output/pdf/PdfFile.h"

#include "output/PrinterDevice.h"
#include "output/pdf/PdfSyntax.h"
#include "platform/WriteFailure.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace qdl::pdf {

namespace {
// Small pieces gather in memory until 4 MiB are reached, which saves a system call for each of the
// many short writes.
constexpr size_t FlushSize = 4 << 20;
}

// An empty path never reaches Create: the "-" only marks the failure and is turned back into an
// empty reason, which selects the message without one. The header is put as soon as the file
// exists, so object offsets count from its first byte.
PdfFile::PdfFile(const QString& path) : path_(path), output_(path), file_(output_.File()) {
  // Unbuffered: the file has its own buffer, and Qt's would lose the reason of a failed write.
  if (const QString created = path.isEmpty() ? QStringLiteral("-") : output_.Create();
      !created.isEmpty()) {
    const QString reason = path.isEmpty() ? QString() : created;
    throw PrinterError(
        reason.isEmpty()
            ? QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 cannot be written.")
                  .arg(QDir::toNativeSeparators(path))
            : QCoreApplication::translate("qdl::QtPrinterDevice",
                                          "The file %1 cannot be written: %2.")
                  .arg(QDir::toNativeSeparators(path), reason));
  }
  buffer_.reserve(FlushSize + (1 << 16));
  // The binary comment tells transfer programs that the file is not text.
  Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// A document abandoned before Finish, for instance by an exception, leaves its output discarded.
PdfFile::~PdfFile() {
  if (!finished_)
    output_.Discard();
}

// Never returns. The reason is determined before the output is discarded, and finished_ keeps the
// destructor from discarding it again.
void PdfFile::Fail(int systemError) {
  const QString reason = WriteFailureReason(file_, systemError);
  output_.Discard();
  finished_ = true;
  throw PrinterError(
      QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 could not be written: %2")
          .arg(QDir::toNativeSeparators(path_), reason));
}

// A piece of 4 MiB or more skips the buffer, which must be flushed first to keep the bytes in
// order. offset_ counts buffered bytes too, so it is the final file position of the next byte.
void PdfFile::Put(std::string_view bytes) {
  if (bytes.size() >= FlushSize) {
    Flush();
    // Cleared so that an error left by an earlier call is not reported as the reason.
    errno = 0;
    if (file_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
      Fail(errno);
  } else {
    buffer_.append(bytes);
    if (buffer_.size() >= FlushSize)
      Flush();
  }
  offset_ += static_cast<long long>(bytes.size());
}

void PdfFile::Flush() {
  if (buffer_.empty())
    return;
  errno = 0;
  if (file_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) !=
      static_cast<qint64>(buffer_.size()))
    Fail(errno);
  buffer_.clear();
}

// Numbers start at 1, because object 0 heads the free list in the cross-reference table. The -1
// marks an object not yet written.
int PdfFile::Reserve() {
  offsets_.push_back(-1);
  return static_cast<int>(offsets_.size());
}

void PdfFile::BeginObject(int number) {
  // The offset is noted before the header goes out, as the table must point at the object's
  // number. A number that was never reserved throws here.
  offsets_.at(static_cast<size_t>(number - 1)) = offset_;
  std::string head;
  AppendInt(head, number);
  head.append(" 0 obj\n");
  Put(head);
}

void PdfFile::WriteObject(int number, std::string_view body) {
  BeginObject(number);
  Put(body);
  Put("\nendobj\n");
}

void PdfFile::WriteStream(int number, std::string_view entries, std::string_view data,
                          bool flateCompressed) {
  BeginObject(number);
  std::string dictionary("<< /Length ");
  // The length covers the bytes as stored, after compression and without the line end before
  // endstream.
  AppendInt(dictionary, static_cast<long long>(data.size()));
  if (flateCompressed)
    dictionary.append(" /Filter /FlateDecode");
  if (!entries.empty()) {
    dictionary.push_back(' ');
    dictionary.append(entries);
  }
  dictionary.append(" >>\nstream\n");
  Put(dictionary);
  Put(data);
  Put("\nendstream\nendobj\n");
}

void PdfFile::Finish(int catalog, int info) {
  // Checked before the table is written; the exception leaves finished_ false, so the destructor
  // discards the file.
  for (const long long offset : offsets_) {
    if (offset < 0)
      throw std::logic_error("a PDF object was reserved but never written");
  }
  const long long xref = offset_;
  std::string table("xref\n0 ");
  AppendInt(table, static_cast<long long>(offsets_.size()) + 1);
  table.append("\n0000000000 65535 f \n");
  for (const long long offset : offsets_) {
    // Each entry is exactly 20 bytes, its line end included: ten digits with leading zeros.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, offset);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    // Offset 1234 gets six zeros in front. The minimum keeps the subtraction from wrapping round
    // for longer numbers.
    table.append(10 - std::min<std::size_t>(length, 10), '0');
    table.append(digits, length);
    table.append(" 00000 n \n");
  }
  table.append("trailer\n<< /Size ");
  AppendInt(table, static_cast<long long>(offsets_.size()) + 1);
  table.append(" /Root ");
  AppendRef(table, catalog);
  table.append(" /Info ");
  AppendRef(table, info);
  table.append(" >>\nstartxref\n");
  AppendInt(table, xref);
  table.append("\n%%EOF\n");
  Put(table);
  Flush();
  // An empty reason means success. After a failed commit finished_ is set as well, so the
  // destructor does not discard.
  if (const QString reason = output_.Commit(); !reason.isEmpty()) {
    finished_ = true;
    throw PrinterError(
        QCoreApplication::translate("qdl::QtPrinterDevice", "The file %1 could not be written: %2")
            .arg(QDir::toNativeSeparators(path_), reason));
  }
  finished_ = true;
}

}  // namespace qdl::pdf
