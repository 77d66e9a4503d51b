#include "main/CommandLine.h"

#include <gtest/gtest.h>

namespace qdl {
namespace {

CommandLineOptions Parsed(const QStringList& arguments) {
  const auto result = ParseCommandLine(arguments);
  EXPECT_TRUE(std::holds_alternative<CommandLineOptions>(result));
  return std::get<CommandLineOptions>(result);
}

QString Error(const QStringList& arguments) {
  const auto result = ParseCommandLine(arguments);
  EXPECT_TRUE(std::holds_alternative<QString>(result));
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

}  // namespace
}  // namespace qdl
