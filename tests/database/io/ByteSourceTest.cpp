// Reads of a table file's bytes: small reads served from a window of the file, large ones
// straight, both the same bytes, and the end of the file reported with what was being read.
#include "database/DatabaseError.h"
#include "database/io/ByteSource.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qdl::test {
namespace {

QByteArray Pattern(qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

TEST(ByteSource, ReadsGiveTheFilesBytesAcrossItsWindows) {
  const QByteArray bytes = Pattern(700 * 1024 + 13);
  auto source = db::ByteSource::FromBytes(bytes, QStringLiteral("T.MB"));
  struct Read {
    qint64 offset, size;
  };
  const Read reads[] = {{0, 12},          {262140, 10},        {10, 9},          {262144, 16384},
                        {500000, 100000}, {262100, 200},       {700 * 1024, 13}, {3, 1},
                        {524287, 2},      {0, 700 * 1024 + 13}};
  for (const Read& read : reads) {
    SCOPED_TRACE(read.offset);
    QByteArray got(read.size, '\0');
    EXPECT_EQ(source->ReadSome(read.offset, got.data(), read.size), read.size);
    EXPECT_EQ(got, bytes.mid(read.offset, read.size));
  }
  char tail[40];
  EXPECT_EQ(source->ReadSome(bytes.size() - 5, tail, sizeof tail), 5);
  EXPECT_EQ(QByteArray(tail, 5), bytes.right(5));
  EXPECT_EQ(source->ReadSome(bytes.size(), tail, sizeof tail), 0);
}

TEST(ByteSource, ReadingPastTheEndNamesWhatWasRead) {
  auto source = db::ByteSource::FromBytes(Pattern(1000), QStringLiteral("T.MB"));
  int described = 0;
  const auto what = [&] {
    ++described;
    return QStringLiteral("the blob at byte 990");
  };
  EXPECT_EQ(source->ReadExactAs(10, 20, what), Pattern(1000).mid(10, 20));
  EXPECT_EQ(described, 0);
  try {
    source->ReadExactAs(990, 20, what);
    FAIL() << "no error";
  } catch (const db::TableError& error) {
    EXPECT_EQ(error.Message(), QStringLiteral("T.MB: the file ends at byte 1000 inside the blob "
                                              "at byte 990 (bytes 990 to 1010)"));
  }
}

// A file cut short while a statement reads it is a changed file, not an unknown error.
TEST(ByteSource, AFileCutShortUnderItsReaderIsChanged) {
  TempDir dir;
  const QString path = dir.Write(QStringLiteral("T.DBF"), Pattern(1 << 20));
  auto source = db::ByteSource::Open(path);
  ASSERT_TRUE(QFile::resize(path, 1000));
  QString error;
  try {
    source->ReadExactAs(900 * 1024, 4096, [] { return QStringLiteral("record 9"); });
  } catch (const db::TableError& failure) {
    error = failure.Message();
  }
  EXPECT_EQ(error, path + QStringLiteral(" changed after the statement ran; run it again"));
}

}  // namespace
}  // namespace qdl::test
