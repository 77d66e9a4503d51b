// Burst file names: a group value never leaves the template's folder nor overwrites another's.
#include "main/BurstFileNames.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Checks how a group value becomes part of a file name and how the names of one run are kept
// apart. SafeNamePart works on a single value; BurstFileNames puts its result into the template
// and remembers the names given out, so the order of the For calls decides which gets a number.
TEST(BurstFileNamesTest, ValuesBecomeSafeNameParts) {
  const struct {
    const char* value;
    const char* part;
  } cases[] = {
      {"North", "North"},
      {"Nord-Ost Süd", "Nord-Ost Süd"},
      {"../../etc/passwd", "___.._etc_passwd"},
      {"..", "__"},
      {".", "_"},
      {".hidden", "_hidden"},
      {"-rf", "_rf"},
      {"--all", "__all"},
      {"a\\b/c", "a_b_c"},
      {"tab\there\nline\x7f", "tab_here_line_"},
      {"  padded  ", "padded"},
      {"", "_"},
      {"   ", "_"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SafeNamePart(QString::fromUtf8(c.value)), QString::fromUtf8(c.part)) << c.value;
  // Long values are cut to 200 bytes of UTF-8, never inside a character.
  const QString longValue = QString(300, QChar(u'ü'));
  EXPECT_EQ(SafeNamePart(longValue), QString(100, QChar(u'ü')));
  const QString emoji = QString::fromUtf8("\U0001F600").repeated(60);
  EXPECT_EQ(SafeNamePart(emoji), QString::fromUtf8("\U0001F600").repeated(50));
}

TEST(BurstFileNamesTest, NamesThatReadTheSameAreNumbered) {
  BurstFileNames names(QStringLiteral("out/{value}.pdf"));
  EXPECT_EQ(names.For(QStringLiteral("North")), QStringLiteral("out/North.pdf"));
  EXPECT_EQ(names.For(QStringLiteral("a/b")), QStringLiteral("out/a_b.pdf"));
  EXPECT_EQ(names.For(QStringLiteral("a\\b")), QStringLiteral("out/a_b_2.pdf"));
  // a_b_2 was already given to the value before it, so a value that really reads so is numbered in
  // turn.
  EXPECT_EQ(names.For(QStringLiteral("a_b_2")), QStringLiteral("out/a_b_2_2.pdf"));
  EXPECT_EQ(names.For(QStringLiteral("NORTH")), QStringLiteral("out/NORTH_2.pdf"))
      << "letter case aside, for file systems that ignore it";
  // Every {value} in the template is replaced, in folder names too.
  BurstFileNames twice(QStringLiteral("{value}/{value}.csv"));
  EXPECT_EQ(twice.For(QStringLiteral("..")), QStringLiteral("__/__.csv"));
}

}  // namespace
}  // namespace qdl
