// Where a PostgreSQL server ends a statement: quotes, dollar quotes and comments as it reads them.
#include "database/engine/drivers/PostgresStatements.h"

namespace qdl::db {

namespace {

bool IsIdentifierChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
         c.unicode() >= 0x80;
}

// The end of a quoted text that opened at open (its quote), past its closing quote; text.size()
// when it does not close. Doubled quotes stay inside; with backslashes, \x escapes one character.
qsizetype QuotedEnd(const QString& text, qsizetype open, QChar quote, bool backslashes) {
  for (qsizetype i = open + 1; i < text.size(); ++i) {
    if (backslashes && text[i] == QLatin1Char('\\')) {
      ++i;
    } else if (text[i] == quote) {
      if (i + 1 < text.size() && text[i + 1] == quote)
        ++i;
      else
        return i + 1;
    }
  }
  return text.size();
}

// The tag of a dollar quote opening at i ("$$", "$body$"), or nothing.
QString DollarTag(const QString& text, qsizetype i) {
  if (i > 0 && IsIdentifierChar(text[i - 1]))
    return {};
  qsizetype end = i + 1;
  while (end < text.size() && text[end] != QLatin1Char('$')) {
    const QChar c = text[end];
    if (!(c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80 ||
          (end > i + 1 && c.isDigit()))) {
      return {};
    }
    ++end;
  }
  if (end >= text.size())
    return {};
  return text.mid(i, end - i + 1);
}

// The end of the blank or comment starting at i, or i when there is none.
qsizetype SkipComment(const QString& text, qsizetype i) {
  if (text.mid(i, 2) == QLatin1String("--")) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
    return end < 0 ? text.size() : end + 1;
  }
  if (text.mid(i, 2) == QLatin1String("/*")) {
    int depth = 0;
    for (qsizetype j = i; j < text.size(); ++j) {
      if (text.mid(j, 2) == QLatin1String("/*")) {
        ++depth;
        ++j;
      } else if (text.mid(j, 2) == QLatin1String("*/")) {
        ++j;
        if (--depth == 0)
          return j + 1;
      }
    }
    return text.size();
  }
  return i;
}

}  // namespace

bool HasSeveralPostgresStatements(const QString& text) {
  bool ended = false;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (const qsizetype after = SkipComment(text, i); after != i) {
      i = after;
      continue;
    }
    if (ended)
      return true;
    if (c == QLatin1Char(';')) {
      ended = true;
      ++i;
    } else if (c == QLatin1Char('\'')) {
      // E'...' keeps backslash escapes; plain and U&'...' texts do not (standard strings).
      const bool escapes = i > 0 &&
                           (text[i - 1] == QLatin1Char('E') || text[i - 1] == QLatin1Char('e')) &&
                           (i < 2 || !IsIdentifierChar(text[i - 2]));
      i = QuotedEnd(text, i, c, escapes);
    } else if (c == QLatin1Char('"')) {
      i = QuotedEnd(text, i, c, false);
    } else if (c == QLatin1Char('$')) {
      const QString tag = DollarTag(text, i);
      if (tag.isEmpty()) {
        ++i;
      } else {
        const qsizetype close = text.indexOf(tag, i + tag.size());
        i = close < 0 ? text.size() : close + tag.size();
      }
    } else {
      ++i;
    }
  }
  return false;
}

}  // namespace qdl::db
