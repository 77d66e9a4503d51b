#pragma once

#include <QString>

namespace qdl {

// Every cell, list line, setting and SQL line holds at most this many characters.
inline constexpr int MaxTextLength = 255;

// Cuts a text to the length a stored text may have; "stored" texts are never rejected for length.
inline QString CutText(const QString& text) {
  return text.size() > MaxTextLength ? text.left(MaxTextLength) : text;
}

// A text is blank when it is empty or exactly one space; cleared cells hold one space.
inline bool IsBlank(const QString& text) {
  return text.isEmpty() || text == QLatin1String(" ");
}

// The part of a text before the first occurrence of a character; empty when it does not occur.
inline QString TextBefore(const QString& text, QChar separator) {
  const qsizetype at = text.indexOf(separator);
  return at < 0 ? QString() : text.left(at);
}

}  // namespace qdl
