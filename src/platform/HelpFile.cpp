// The help file: its topics, contexts and keywords.
#include "platform/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace qdl {

// Reads the help text into topics and answers lookups on them by context, by search text and as a
// keyword list. Parse goes line by line with at most one topic open: @topic opens it, @title and
// @keywords fill it, other lines become its HTML, and @end moves it into the file. Structural
// mistakes throw with the line number, which Load turns into an empty result. LocateDataFile finds
// data files on disk independently of any help file.
HelpFile HelpFile::Parse(const QString& text) {
  HelpFile file;
  std::optional<HelpTopic> topic;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype number = 0; number < lines.size(); ++number) {
    QString line = lines.at(number);
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    auto fail = [&](const char* what) {
      throw std::runtime_error(QStringLiteral("help file line %1: %2")
                                   .arg(number + 1)
                                   .arg(QLatin1String(what))
                                   .toStdString());
    };
    // Commands count only at the very start of a line and with the space after the word. Text
    // outside a topic that is no command is ignored.
    if (line.startsWith(QLatin1String("@help "))) {
      file.title_ = line.mid(6).trimmed();
    } else if (line.startsWith(QLatin1String("@topic "))) {
      // An open topic here means its @end is missing; going on would overwrite it.
      if (topic)
        fail("topic without @end");
      bool ok = false;
      topic = HelpTopic{};
      topic->context = line.mid(7).trimmed().toInt(&ok);
      if (!ok)
        fail("the topic has no numeric context");
    } else if (line.startsWith(QLatin1String("@title "))) {
      if (!topic)
        fail("@title outside a topic");
      topic->title = line.mid(7).trimmed();
    } else if (line.startsWith(QLatin1String("@keywords "))) {
      if (!topic)
        fail("@keywords outside a topic");
      // Appends, so several @keywords lines in one topic add up.
      for (const QString& keyword : line.mid(10).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        topic->keywords.append(keyword.trimmed());
      }
    } else if (line == QLatin1String("@end")) {
      if (!topic)
        fail("@end outside a topic");
      file.topics_.push_back(std::move(*topic));
      // Moving the topic out leaves the optional filled, so without the reset the next @topic
      // would be refused.
      topic.reset();
    } else if (topic) {
      topic->html += line + QLatin1Char('\n');
    }
  }
  if (topic)
    throw std::runtime_error("help file: the last topic has no @end");
  return file;
}

// An unreadable file and a malformed one both give nothing; the parse message is not passed on.
std::optional<HelpFile> HelpFile::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  try {
    return Parse(QString::fromUtf8(file.readAll()));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// When two topics share a context, the first in the file is found. The pointer leads into this
// object's topics and must not outlive them.
const HelpTopic* HelpFile::Find(int context) const {
  for (const HelpTopic& topic : topics_) {
    if (topic.context == context)
      return &topic;
  }
  return nullptr;
}

namespace {

// The words of a topic as the reader sees them: tags dropped, the common entities decoded,
// runs of white space made one space.
QString PlainText(const QString& html) {
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  // A space in place of each tag keeps "one<br>two" from joining into one word. It also parts a
  // word that has a tag inside it.
  QString text = QString(html).replace(tags, QStringLiteral(" "));
  // The ampersand is decoded last, so "&amp;lt;" ends as the text "&lt;" and is not decoded a
  // second time to "<".
  const std::pair<const char*, const char*> entities[] = {{"&nbsp;", " "}, {"&lt;", "<"},
                                                          {"&gt;", ">"},   {"&quot;", "\""},
                                                          {"&#39;", "'"},  {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    text.replace(QLatin1String(entity), QLatin1String(character));
  return text.simplified();
}

}  // namespace

// Keywords and titles match from their start, the topic's words anywhere, all without letter case.
// A blank keyword finds every topic. The pointers lead into this object's topics, as with Find.
std::vector<const HelpTopic*> HelpFile::Search(const QString& keyword) const {
  std::vector<const HelpTopic*> found;
  const QString wanted = keyword.trimmed();
  for (const HelpTopic& topic : topics_) {
    const bool matches = std::any_of(
        topic.keywords.begin(), topic.keywords.end(),
        [&](const QString& word) { return word.startsWith(wanted, Qt::CaseInsensitive); });
    // The HTML is stripped only when neither the keywords nor the title match.
    if (matches || topic.title.startsWith(wanted, Qt::CaseInsensitive) ||
        PlainText(topic.html).contains(wanted, Qt::CaseInsensitive))
      found.push_back(&topic);
  }
  std::sort(found.begin(), found.end(),
            [](const HelpTopic* a, const HelpTopic* b) { return a->title < b->title; });
  return found;
}

QStringList HelpFile::Keywords() const {
  QStringList keywords;
  for (const HelpTopic& topic : topics_)
    keywords.append(topic.keywords);
  keywords.sort(Qt::CaseInsensitive);
  // Duplicates are compared with letter case, so "Print" and "print" both stay in the list.
  keywords.removeDuplicates();
  return keywords;
}

// Returns the first existing match, trying the place relative to the program first: a program in
// /opt/q/bin looks in /opt/q/share/quendel. The directories set at build time follow, and an empty
// text means that none holds the file.
QString LocateDataFile(const QString& relativePath) {
  QStringList directories;
  // Qt can tell the program's directory only once an application object exists.
  if (QCoreApplication::instance() != nullptr) {
    directories.append(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/quendel"));
  }
#ifdef QDL_INSTALL_DATA_DIR
  directories.append(QStringLiteral(QDL_INSTALL_DATA_DIR));
#endif
#ifdef QDL_SOURCE_DATA_DIR
  directories.append(QStringLiteral(QDL_SOURCE_DATA_DIR));
#endif
  for (const QString& directory : directories) {
    const QString path = QDir(directory).filePath(relativePath);
    if (QFileInfo::exists(path))
      return QDir::cleanPath(path);
  }
  return QString();
}

}  // namespace qdl
