// Texts a spreadsheet would run as formulas, and how a CSV file keeps them text.
#include "database/SpreadsheetText.h"

namespace qdl::db {

namespace {

// Prepares texts for spreadsheets in two independent ways: an apostrophe in front of a text that
// begins like a formula, and the removal of characters XML cannot carry.
bool XmlForbidden(char16_t c) {
  return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

bool RunsAsFormula(const QString& text) {
  if (text.isEmpty())
    return false;
  // Only the first character counts, so "-5" is treated just like "=A1".
  switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
      return true;
    default:
      return false;
  }
}

QString AsSpreadsheetText(const QString& text) {
  return RunsAsFormula(text) ? QLatin1Char('\'') + text : text;
}

QString WithoutXmlForbidden(const QString& text, bool* changed) {
  *changed = false;
  // Scanning first lets a text with nothing to remove return as it is, without building a second
  // string.
  for (const QChar c : text)
    *changed = *changed || XmlForbidden(c.unicode());
  if (!*changed)
    return text;
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text) {
    if (!XmlForbidden(c.unicode()))
      kept.append(c);
  }
  return kept;
}

}  // namespace qdl::db
