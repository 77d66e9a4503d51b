// Tests of the command line.
#include "main/CommandLine.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace qdl {
namespace {

// Feeds argument lists to ParseCommandLine and checks which half of the returned variant comes
// back: options for a good line, a message for a bad one. The tests go through two helpers that
// unwrap one alternative each. Here a failed expectation is followed by std::get, which throws
// when the variant holds a message, so a test never goes on with made-up options. The last test
// compares the usage text with the man page and then gives each listed option to the parser.
CommandLineOptions Parsed(const QStringList& arguments) {
  const auto result = ParseCommandLine(arguments);
  EXPECT_TRUE(std::holds_alternative<CommandLineOptions>(result));
  return std::get<CommandLineOptions>(result);
}

// Unlike Parsed, this returns an empty string when parsing succeeded, so the caller's comparison
// with the expected message fails as well and the test runs on.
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

TEST(CommandLineTest, PageRanges) {
  // The list ends with the option itself, so each case below appends only the range to be tried.
  const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("O.pdf"),
                           QStringLiteral("R.QDL"), QStringLiteral("--pages")};
  const CommandLineOptions options = Parsed(pdf + QStringList{QStringLiteral("2-5")});
  EXPECT_EQ(options.fromPage, 2);
  EXPECT_EQ(options.toPage, 5);
  // Equal bounds are a valid range of one page.
  EXPECT_EQ(Parsed(pdf + QStringList{QStringLiteral("3-3")}).toPage, 3);
  // Both numbers are good here and only their order is wrong, so the message is a different one
  // and offers the range turned round.
  EXPECT_EQ(Error(pdf + QStringList{QStringLiteral("5-2")}),
            QStringLiteral("--pages 5-2: the first page comes after the last (write 2-5)"));
  // In turn: a page below 1, a first bound that is no number, no dash, no last page, and a leading
  // minus sign.
  for (const char* bad : {"0-2", "x-2", "2", "2-", "-1-3"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Error(pdf + QStringList{QString::fromLatin1(bad)}),
              QStringLiteral("--pages needs a page range such as 2-5"));
  }
}

TEST(CommandLineTest, ParametersAreNamedValues) {
  const QStringList pdf = {QStringLiteral("--pdf"), QStringLiteral("O.pdf"),
                           QStringLiteral("R.QDL")};
  // The name ends at the first equals sign and is trimmed, so " Who =a=b" gives the name "Who" and
  // the value "a=b". An empty value is allowed.
  const CommandLineOptions options =
      Parsed(pdf + QStringList{"--param", "From date=1999-01-01", "--param", " Who =a=b", "--param",
                               "Empty="});
  EXPECT_EQ(options.parameters,
            (ParameterValues{{"From date", "1999-01-01"}, {"Who", "a=b"}, {"Empty", ""}}));
  // The last one has only a space before the equals sign, which counts as no name once trimmed.
  for (const char* bad : {"=1", "novalue", " =x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Error(pdf + QStringList{"--param", QString::fromLatin1(bad)}),
              QStringLiteral("--param needs NAME=VALUE, such as \"From date=1999-01-01\""));
  }
  EXPECT_EQ(Error(pdf + QStringList{"--param"}),
            QStringLiteral("--param needs NAME=VALUE, such as \"From date=1999-01-01\""));
  // A repeated name is an error; neither value silently wins.
  EXPECT_EQ(Error(pdf + QStringList{"--param", "A=1", "--param", "A=2"}),
            QStringLiteral("--param A is given twice"));
}

TEST(CommandLineTest, BurstGoesWithAFileOutput) {
  const CommandLineOptions options =
      Parsed({"--export", "out/{value}.CSV", "R.QDL", "--burst", "Region", "--skip-if-empty"});
  EXPECT_EQ(options.burst, QStringLiteral("Region"));
  EXPECT_TRUE(options.skipIfEmpty);
  const struct {
    QStringList arguments;
    const char* error;
  } cases[] = {
      {{"--sql", "R.QDL", "--burst", "Region"}, "--burst goes with --pdf or --export"},
      {{"--pdf", "{value}.pdf", "R.QDL", "--burst"},
       "--burst needs a column's heading or field name"},
      {{"--pdf", "{value}.pdf", "R.QDL", "--burst", "Region", "--pages", "1-2"},
       "--burst prints every page of each file: leave out --pages"},
      {{"--pdf", "a.pdf", "R.QDL", "--skip-if-empty"}, "--skip-if-empty goes with --burst"},
      {{"--pdf", "a.pdf", "R.QDL", "--as-report"}, "--as-report goes with --export"},
  };
  // The full message is compared, so a row whose arguments trip another check first also fails.
  for (const auto& c : cases)
    EXPECT_EQ(Error(c.arguments), QString::fromUtf8(c.error));
}

// The options a usage text lists: each line of its "Options:" part that starts with one.
QStringList HelpOptions(const QString& usage) {
  QStringList options;
  // Without the heading this is empty, and so is the returned list.
  const QString body = usage.section(QStringLiteral("Options:\n"), 1);
  // Exactly two spaces must come before the dashes, so deeper indented continuation lines are
  // passed over. The match stops at the first character that is neither a small letter nor a dash,
  // which leaves out the option's argument.
  static const QRegularExpression optionLine(QStringLiteral("^  (--[a-z-]+)"),
                                             QRegularExpression::MultilineOption);
  for (auto match = optionLine.globalMatch(body); match.hasNext();)
    options.append(match.next().captured(1));
  // Sorting makes the comparison independent of the order in each text; duplicates stay and would
  // show as a difference.
  options.sort();
  return options;
}

// The options a man page describes: the tag line after each .TP of its OPTIONS section.
QStringList ManPageOptions(const QString& page) {
  QStringList options;
  // The first call takes all that follows the heading, the second cuts it off at the next section.
  const QString section =
      page.section(QStringLiteral(".SH OPTIONS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
  // Dashes are escaped in the page's source: a tag such as \-\-engine\-config is captured whole,
  // and the loop below turns it into --engine-config.
  static const QRegularExpression tag(QStringLiteral("^\\.TP\n\\.BI? ((?:\\\\-)+[a-z\\\\-]+)"),
                                      QRegularExpression::MultilineOption);
  for (auto match = tag.globalMatch(section); match.hasNext();)
    options.append(match.next().captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")));
  options.sort();
  return options;
}

TEST(CommandLineTest, ManPageAndHelpListTheSameOptions) {
  QFile file(QStringLiteral(QDL_SOURCE_DIR "/data/man/quendel.1.in"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList documented = ManPageOptions(QString::fromUtf8(file.readAll()));
  const QStringList helped = HelpOptions(UsageText());
  // Two empty lists would compare equal, so a changed heading could otherwise pass unnoticed.
  ASSERT_FALSE(helped.isEmpty());
  EXPECT_EQ(documented, helped);
  // And the parser knows every one of them.
  for (const QString& option : helped) {
    // The extra X serves as a value for options that take one. Other complaints, such as a missing
    // companion option, are accepted; only the unknown option message fails.
    const auto parsed = ParseCommandLine({option, QStringLiteral("X")});
    const auto* error = std::get_if<QString>(&parsed);
    EXPECT_FALSE(error && error->startsWith(QStringLiteral("Unknown option")))
        << option.toStdString();
  }
}

}  // namespace
}  // namespace qdl
