/*
 * Checks how ParseCommandLine turns arguments into either a set of options or an error text, the
 * two alternatives of the variant it returns. Parsed and Error each insist on one alternative, so
 * a test states which outcome it expects by the helper it calls.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

CommandLineOptions Parsed(const QStringList& arguments) {
  const auto result = ParseCommandLine(arguments);
  EXPECT_TRUE(std::holds_alternative<CommandLineOptions>(result));
  // If the parser returned an error text, std::get throws and the test ends here, after the
  // failure above is recorded.
  return std::get<CommandLineOptions>(result);
}

QString Error(const QStringList& arguments) {
  const auto result = ParseCommandLine(arguments);
  EXPECT_TRUE(std::holds_alternative<QString>(result));
  // The empty string lets the test go on to its other comparisons after a wrong outcome.
  return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
}

TEST(CommandLineTest, ModesReportAndEngineConfig) {
  EXPECT_EQ(Parsed({}).mode, CommandLineOptions::Mode::Window);
  EXPECT_EQ(Parsed({QStringLiteral("--version")}).mode, CommandLineOptions::Mode::Version);
  EXPECT_EQ(Parsed({QStringLiteral("--help")}).mode, CommandLineOptions::Mode::Help);
  const CommandLineOptions options =
      Parsed({QStringLiteral("--engine-config"), QStringLiteral("/tmp/e.ini"),
              QStringLiteral("SALES.QDL")});
  EXPECT_EQ(options.engineConfig, QStringLiteral("/tmp/e.ini"));
  EXPECT_EQ(options.report, QStringLiteral("SALES.QDL"));
}

TEST(CommandLineTest, MistakesAreExplained) {
  EXPECT_EQ(Error({QStringLiteral("--engine-config")}),
            QStringLiteral("--engine-config needs a file name"));
  EXPECT_EQ(Error({QStringLiteral("--frobnicate")}),
            QStringLiteral("Unknown option --frobnicate (see --help)"));
  EXPECT_EQ(Error({QStringLiteral("A.QDL"), QStringLiteral("B.QDL")}),
            QStringLiteral("Only one report file can be named: B.QDL"));
}

TEST(CommandLineTest, PageRanges) {
  // Ends with --pages, so each case only appends the value to try.
  const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("O.pdf"),
                           QStringLiteral("R.QDL"), QStringLiteral("--pages")};
  const CommandLineOptions options = Parsed(pdf + QStringList{QStringLiteral("2-5")});
  EXPECT_EQ(options.fromPage, 2);
  EXPECT_EQ(options.toPage, 5);
  // A range may be a single page, with both ends equal.
  EXPECT_EQ(Parsed(pdf + QStringList{QStringLiteral("3-3")}).toPage, 3);
  EXPECT_EQ(Error(pdf + QStringList{QStringLiteral("5-2")}),
            QStringLiteral("--pages 5-2: the first page comes after the last (write 2-5)"));
  // Pages count from 1 and both ends must be given. "-1-3" is taken as the value of --pages
  // despite its leading dash, so the error is about the range, not an unknown option.
  for (const char* bad : {"0-2", "x-2", "2", "2-", "-1-3"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Error(pdf + QStringList{QString::fromLatin1(bad)}),
              QStringLiteral("--pages needs a page range such as 2-5"));
  }
}

}  // namespace
}  // namespace qdl
