// DOS-style paths over the host file system.
#include "platform/DosPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace qdl {

// Translates between DOS paths and host paths. A path is first split into a host root and
// components purely as text, then each component is looked up on disk, exactly or without letter
// case, starting from the root. The way back picks the mapped drive with the longest matching root
// and upper-cases the rest. Failed lookups throw PathError with the path as the caller gave it.
DriveMap::DriveMap() {
  roots_.insert(QLatin1Char('C'), QStringLiteral("/"));
}

void DriveMap::Set(QChar letter, const QString& hostDirectory) {
  roots_.insert(letter.toUpper(), hostDirectory);
}

QString DriveMap::HostRoot(QChar letter) const {
  // An unmapped letter gives an empty text, which Split takes as the sign to throw.
  return roots_.value(letter.toUpper());
}

QList<QChar> DriveMap::Letters() const {
  return roots_.keys();
}

bool IsDrivePath(const QString& text) {
  return text.size() >= 3 && text.at(1) == QLatin1Char(':') && text.at(2) == QLatin1Char('\\');
}

namespace {

struct SplitPath {
  QString root;       // host directory the components start from
  QString shownRoot;  // how the root is written in messages: "C:\" or "/"
  QStringList components;
};

bool HasDriveLetter(const QString& path) {
  return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter();
}

// Only cuts the text and looks up the drive; whether the components exist is left to
// ResolveComponents.
SplitPath Split(const DriveMap& drives, const QString& path) {
  SplitPath split;
  QString rest;
  if (HasDriveLetter(path)) {
    const QChar letter = path.at(0).toUpper();
    split.root = drives.HostRoot(letter);
    split.shownRoot = QString(letter) + QStringLiteral(":\\");
    if (split.root.isEmpty()) {
      throw PathError(QCoreApplication::translate("qdl::Platform",
                                                  "Path not found: %1 (drive %2: is not mapped)")
                          .arg(path, letter));
    }
    // Drops the letter and colon. Empty parts are skipped below, so "C:DATA" and "C:\DATA" give
    // the same components.
    rest = path.mid(2);
  } else if (path.startsWith(QLatin1Char('/'))) {
    split.root = QStringLiteral("/");
    split.shownRoot = QStringLiteral("/");
    rest = path;
  } else {
    // A relative path starts from the process's current directory. Its shown root is empty, so
    // messages show the components alone.
    split.root = QDir::currentPath();
    split.shownRoot = QString();
    rest = path;
  }
  rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
  for (const QString& part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String("."))
      continue;
    // Resolved in the text before the disk is read: C:\DATA\..\X.DB leaves just X.DB, and DATA
    // need not exist. At the drive root ".." has no effect, as nothing is left to remove.
    if (part == QLatin1String("..")) {
      if (!split.components.isEmpty())
        split.components.removeLast();
      continue;
    }
    split.components.append(part);
  }
  return split;
}

// The entry of a directory that matches a name: exact first, then without letter case.
QString MatchEntry(const QString& directory, const QString& name) {
  // The exact name wins, so of two entries that differ only in case the one spelled as asked is
  // taken. Without it, the first match in Qt's listing order is used, and an empty result means
  // none.
  const QString exact = QDir(directory).filePath(name);
  if (QFileInfo::exists(exact))
    return exact;
  const QStringList entries = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0)
      return QDir(directory).filePath(entry);
  }
  return QString();
}

// Writes the first count components for a message. For C:\DATA\X.DB a count of 0 gives "C:\" and 1
// gives "C:\DATA"; a relative path with a count of 0 gives ".".
QString Shown(const SplitPath& split, int count) {
  QString text = split.shownRoot;
  const QString separator =
      split.shownRoot == QLatin1String("/") ? QStringLiteral("/") : QStringLiteral("\\");
  for (int i = 0; i < count; ++i) {
    if (i > 0)
      text += separator;
    text += split.components.at(i);
  }
  return text.isEmpty() ? QStringLiteral(".") : text;
}

// Looks up the first count components one after the other, each in the directory found for the one
// before, so the result has the spelling used on disk. The original path serves only for messages.
QString ResolveComponents(const SplitPath& split, int count, const QString& original) {
  QString current = split.root;
  // A drive can be mapped to a directory that does not exist; this reports the root itself instead
  // of blaming the first component.
  if (!QFileInfo(current).isDir()) {
    throw PathError(
        QCoreApplication::translate("qdl::Platform", "Path not found: %1 (%2 is not a directory)")
            .arg(original, current));
  }
  for (int i = 0; i < count; ++i) {
    const QString next = MatchEntry(current, split.components.at(i));
    if (next.isEmpty()) {
      throw PathError(
          QCoreApplication::translate("qdl::Platform", "Path not found: %1 (no %2 in %3)")
              .arg(original, split.components.at(i), Shown(split, i)));
    }
    // May be a file. If more components follow, the next lookup finds nothing in it and throws.
    current = next;
  }
  return QDir::cleanPath(current);
}

}  // namespace

QString ResolveExistingPath(const DriveMap& drives, const QString& path) {
  const SplitPath split = Split(drives, path);
  return ResolveComponents(split, static_cast<int>(split.components.size()), path);
}

QString ResolvePathForWrite(const DriveMap& drives, const QString& path) {
  const SplitPath split = Split(drives, path);
  if (split.components.isEmpty()) {
    throw PathError(
        QCoreApplication::translate("qdl::Platform", "Path not found: %1 (no file name)")
            .arg(path));
  }
  const int count = static_cast<int>(split.components.size());
  // All but the last component must exist; the last is the file name.
  const QString directory = ResolveComponents(split, count - 1, path);
  // ResolveComponents checks that the last component it was given exists, not that it is a
  // directory.
  if (!QFileInfo(directory).isDir()) {
    throw PathError(
        QCoreApplication::translate("qdl::Platform", "Path not found: %1 (%2 is not a directory)")
            .arg(path, Shown(split, count - 1)));
  }
  // Reusing the spelling on disk makes a write to CUSTOMER.DB replace an existing customer.db
  // instead of creating a second file beside it.
  const QString existing = MatchEntry(directory, split.components.last());
  return existing.isEmpty() ? QDir(directory).filePath(split.components.last()) : existing;
}

QString HostToDosPath(const DriveMap& drives, const QString& hostPath) {
  const QString clean = QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
  QChar bestLetter;
  QString bestRoot;
  for (QChar letter : drives.Letters()) {
    const QString root = QDir::cleanPath(drives.HostRoot(letter));
    // The added slash keeps /srv/data2 from counting as under /srv/data. The root "/" is tested
    // apart because adding a slash would give "//", which no cleaned path here is expected to
    // match.
    const bool under =
        root == QLatin1String("/") || clean == root || clean.startsWith(root + QLatin1Char('/'));
    // With C: on / and D: on /srv/data, /srv/data/x.db becomes D:\X.DB. For equal roots the
    // earlier letter stays, as only a longer root replaces it.
    if (under && (bestRoot.isEmpty() || root.size() > bestRoot.size())) {
      bestRoot = root;
      bestLetter = letter;
    }
  }
  if (bestRoot.isEmpty())
    return QString();
  QString rest = clean.mid(bestRoot == QLatin1String("/") ? 1 : bestRoot.size());
  if (rest.startsWith(QLatin1Char('/')))
    rest.remove(0, 1);
  rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
  // Upper-casing loses the host spelling; ResolveExistingPath gets back to the file through its
  // match without letter case.
  return (QString(bestLetter) + QStringLiteral(":\\") + rest).toUpper();
}

QStringList ListDirectoryFiles(const QString& hostDirectory, const QString& mask) {
  // In DOS "*.*" also covers names without a dot, which the literal pattern would leave out. The
  // converted expression is anchored, so a mask must fit the whole name.
  const QString pattern = QRegularExpression::wildcardToRegularExpression(
      mask == QLatin1String("*.*") ? QStringLiteral("*") : mask);
  const QRegularExpression matcher(pattern, QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  const QFileInfoList entries =
      QDir(hostDirectory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
  for (const QFileInfo& entry : entries) {
    if (matcher.match(entry.fileName()).hasMatch())
      names.append(entry.fileName().toUpper());
  }
  std::sort(names.begin(), names.end());
  // Files a.db and A.DB become the same text once upper-cased. The sort must come first, since
  // unique only drops neighbours.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

QStringList ListSubdirectories(const QString& hostDirectory) {
  QStringList names;
  const QStringList entries = QDir(hostDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries)
    names.append(entry.toUpper());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qdl
