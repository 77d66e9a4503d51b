// Tests of the help file.
#include "platform/HelpFile.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace qdl {
namespace {

// Checks the help file shipped with the program and the parser behind it. ProgramHelp loads the
// real file, and the first tests look in it for the contexts, topics and links that must be there.
// The later tests parse small texts written in place, which makes the exact search results and the
// rejected inputs predictable.
HelpFile ProgramHelp() {
  auto file = HelpFile::Load(QStringLiteral(QDL_SOURCE_DIR "/data/QDLHELP.HLP"));
  // The ASSERT macros need a function returning void, so a failed load is thrown and fails the
  // calling test.
  if (!file)
    throw std::runtime_error("the help file does not load");
  return *file;
}

TEST(HelpFileTest, TheProgramsHelpHasEveryContextItOpens) {
  const HelpFile help = ProgramHelp();
  for (int context : {1001, 1002, 1003, 1006, 1007})
    EXPECT_NE(help.Find(context), nullptr) << context;
  EXPECT_EQ(help.Find(1002)->title, QStringLiteral("7 Steps to Fabulous Reports"));
  const HelpTopic* tips = nullptr;
  for (const HelpTopic& topic : help.Topics()) {
    if (topic.title == QLatin1String("Troubleshooting Tips and Tricks"))
      tips = &topic;
  }
  // Must stop the test here, since the next lines dereference the pointer.
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->html.contains(QStringLiteral("Filter on a plain column")));
  EXPECT_TRUE(tips->html.contains(QStringLiteral("Use a server table")));
}

TEST(HelpFileTest, EveryLinkLeadsToATopic) {
  const HelpFile help = ProgramHelp();
  static const QRegularExpression link(QStringLiteral("href=\"topic:(\\d+)\""));
  int links = 0;
  for (const HelpTopic& topic : help.Topics()) {
    for (auto it = link.globalMatch(topic.html); it.hasNext();) {
      const int target = it.next().captured(1).toInt();
      EXPECT_NE(help.Find(target), nullptr) << topic.title.toStdString() << " links to " << target;
      ++links;
    }
  }
  // Without this the test would pass when the pattern matches nothing and the loop body never
  // runs.
  EXPECT_GT(links, 0);
}

TEST(HelpFileTest, KeywordSearchAndFaults) {
  const HelpFile help = HelpFile::Parse(
      QStringLiteral("@help Test\n@topic 5\n@title Printing\n@keywords print, pdf\n<p>x</p>\n@end\n"
                     "@topic 6\n@title Pages\n@keywords preview\n@end\n"));
  ASSERT_EQ(help.Topics().size(), 2u);
  EXPECT_EQ(help.Title(), QStringLiteral("Test"));
  // PR finds print in topic 5 and preview in topic 6, whatever the letter case. Pages comes first
  // although it stands second in the text, so the results are ordered by title.
  const auto found = help.Search(QStringLiteral("PR"));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->title, QStringLiteral("Pages"));
  EXPECT_EQ(help.Search(QStringLiteral("pdf")).size(), 1u);
  EXPECT_EQ(help.Keywords(), (QStringList{"pdf", "preview", "print"}));
  // A topic number that is not a number and a topic without its @end are both refused with an
  // exception.
  EXPECT_THROW(HelpFile::Parse(QStringLiteral("@topic x\n@end\n")), std::runtime_error);
  EXPECT_THROW(HelpFile::Parse(QStringLiteral("@topic 1\n<p>\n")), std::runtime_error);
}

// Words of a topic's text are found too; tags and entities are not words of the text.
TEST(HelpFileTest, SearchFindsWordsInTheTopicsText) {
  const HelpFile help = HelpFile::Parse(
      QStringLiteral("@help Test\n@topic 1\n@title Margins\n@keywords format\n"
                     "<p>Set the <b>page margins</b> in inches &amp; check the preview.</p>\n@end\n"
                     "@topic 2\n@title Links\n@keywords join\n<p class=\"margins\">Tables "
                     "&lt;linked&gt;</p>\n@end\n"));
  struct Case {
    const char* text;
    std::vector<int> contexts;
  };
  // Topic 2 has margins only in a class attribute, so "page margins" finds topic 1 alone. Entities
  // are decoded before the search: "& check" matches while "amp" does not. "b>page" would match
  // the raw markup, and "join" is found through the keywords.
  const Case cases[] = {{"page margins", {1}}, {"INCHES", {1}}, {"& check", {1}}, {"<linked>", {2}},
                        {"class", {}},         {"amp", {}},     {"join", {2}},    {"b>page", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<int> contexts;
    for (const HelpTopic* topic : help.Search(QString::fromUtf8(c.text)))
      contexts.push_back(topic->context);
    EXPECT_EQ(contexts, c.contexts);
  }
}

}  // namespace
}  // namespace qdl
