#pragma once

#include "platform/OutputFile.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace qdl::pdf {

// The object layer of a PDF file being written: numbered objects in any order, then the
// cross-reference table and the trailer. Bytes collect in memory and go to disk in large
// writes. The file is written beside its target and takes its place only when Finish succeeds,
// so an abandoned file leaves nothing behind (and an earlier file of that name whole).
// Failures throw PrinterError with a message naming the file.
class PdfFile {
 public:
  // Creates the file; throws PrinterError ("The file /x/out.pdf cannot be written.") when it
  // cannot be created.
  explicit PdfFile(const QString& path);
  // An unfinished file is discarded.
  ~PdfFile();
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  // A fresh object number, to be written later (references may precede their objects).
  int Reserve();
  // Writes a whole object: "n 0 obj", the body, "endobj".
  void WriteObject(int number, std::string_view body);
  // Writes a stream object: the dictionary entries (without << >> and /Length) and the data,
  // as it is; flateCompressed adds /Filter /FlateDecode for data already compressed.
  void WriteStream(int number, std::string_view entries, std::string_view data,
                   bool flateCompressed);
  // Writes the cross-reference table and the trailer with this catalog and information
  // dictionary, and puts the file in place. Every reserved object must have been written.
  void Finish(int catalog, int info);

  const QString& Path() const { return path_; }

 private:
  void BeginObject(int number);
  void Put(std::string_view bytes);
  void Flush();
  // Throws PrinterError with the reason; systemError is errno after the failing call.
  [[noreturn]] void Fail(int systemError);

  QString path_;
  OutputFile output_;
  QFile& file_;
  std::string buffer_;
  long long offset_ = 0;            // bytes written so far, buffered ones included
  std::vector<long long> offsets_;  // of object n at n - 1; -1 while unwritten
  bool finished_ = false;
};

}  // namespace qdl::pdf
