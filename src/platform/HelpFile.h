#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qdl {

// One topic of the help file: its numeric context, title, keywords and HTML text.
struct HelpTopic {
  int context = 0;
  QString title;
  QStringList keywords;
  QString html;
};

// The program's help file: topics between "@topic N" and "@end" lines, each with "@title" and
// "@keywords" lines before its HTML. Links between topics are written href="topic:N".
class HelpFile {
 public:
  // Reads the topics of a help text; throws std::runtime_error naming the line of a fault.
  static HelpFile Parse(const QString& text);
  // Reads a help file; nothing when it cannot be read.
  static std::optional<HelpFile> Load(const QString& path);

  const QString& Title() const { return title_; }
  const std::vector<HelpTopic>& Topics() const { return topics_; }
  const HelpTopic* Find(int context) const;
  // The topics one of whose keywords or whose title begins with the text, or whose text holds
  // it (letter case ignored), by title.
  std::vector<const HelpTopic*> Search(const QString& keyword) const;
  // Every keyword of every topic, sorted, for the search list.
  QStringList Keywords() const;

 private:
  QString title_;
  std::vector<HelpTopic> topics_;
};

// Where the help file of a name is: the data directories of the program and of its sources.
QString LocateDataFile(const QString& relativePath);

}  // namespace qdl
