// Safe, distinct file names for the parts of a report split by a column's values.
#include "main/BurstFileNames.h"

namespace qdl {

namespace {

constexpr qsizetype MaxPartBytes = 200;

}  // namespace

QString SafeNamePart(const QString& value) {
  QString part;
  for (const QChar c : value.trimmed()) {
    const bool unsafe = c == u'/' || c == u'\\' || c.category() == QChar::Other_Control ||
                        c.category() == QChar::Other_Format || c == QChar::ReplacementCharacter;
    part += unsafe ? QChar(u'_') : c;
  }
  for (qsizetype i = 0; i < part.size() && (part[i] == u'-' || part[i] == u'.'); ++i)
    part[i] = u'_';
  while (part.toUtf8().size() > MaxPartBytes) {
    part.chop(1);
    if (!part.isEmpty() && part.back().isHighSurrogate())
      part.chop(1);
  }
  return part.isEmpty() ? QStringLiteral("_") : part;
}

QString BurstFileNames::For(const QString& value) {
  const QString part = SafeNamePart(value);
  QString candidate = part;
  for (int n = 2; given_.count(candidate.toLower()) != 0; ++n)
    candidate = part + QStringLiteral("_%1").arg(n);
  // Letter case aside, so that a file system that ignores it keeps both too.
  given_.insert(candidate.toLower());
  QString name = pattern_;
  return name.replace(QLatin1String(BurstPlaceholder), candidate);
}

}  // namespace qdl
