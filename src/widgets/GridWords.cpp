// The words the grids show for what they store in English.
#include "widgets/GridWords.h"

#include "definition/GridLayout.h"

#include <QCoreApplication>

namespace qdl {

namespace {

// Translates the English words of the grids for display and leaves the stored text alone. The two
// functions at the end choose a word list by the cell's position, and the helpers before them look
// the text up and return it unchanged when nothing matches. All lookups share one translation
// context with the marked lists, so a word added to a list needs the same mark for Qt's
// translation tools to collect it.
QString Translated(const char* text) {
  return QCoreApplication::translate("qdl::GridWords", text);
}

// A word of `words` the text is, translated; the text itself for any other.
template <size_t N>
QString WordOf(const char* const (&words)[N], const QString& text) {
  // The whole text must match in exact letter case, so "show" or "Show " with a trailing space
  // stays as stored.
  for (const char* word : words) {
    if (text == QLatin1String(word))
      return Translated(word);
  }
  return text;
}

// " HEADER" shows as " KOPFZEILE": the labels keep their leading space.
QString Label(const QString& text) {
  // The list holds the English keys without their leading space, which is cut off before the
  // lookup. The mark only flags a word for collection; the translation itself is fetched at each
  // call, so a newly installed translator takes effect the next time the text is asked for.
  static const char* const labels[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "HEADER"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "TABLE"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "FIELD"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "SHOW"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "SORT"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "TYPE"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "LENGTH"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "ALIGN"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "TOTAL"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "LINK"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "LINKING FIELD"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "TYPE1"),
                                       QT_TRANSLATE_NOOP("qdl::GridWords", "TYPE2")};
  // A label is recognised by its leading space, so an empty cell or other text passes through
  // here.
  if (!text.startsWith(QLatin1Char(' ')))
    return text;
  const QString word = text.mid(1);
  const QLatin1String filter("FILTER ");
  // The number is kept out of the translated phrase, so one entry serves every filter and a
  // translation may place the number where it likes. For " FILTER 2" the word is "FILTER 2", and
  // the seven characters of the prefix are cut to leave "2".
  if (word.startsWith(filter))
    return QLatin1Char(' ') +
           QCoreApplication::translate("qdl::GridWords", "FILTER %1").arg(word.mid(filter.size()));
  return QLatin1Char(' ') + WordOf(labels, word);
}

// "Not Equals  'CA'": the operator word of a filter summary, the values as they are.
QString FilterSummary(const QString& text) {
  // No word here is the beginning of another, so the order of the list does not affect the result.
  static const char* const words[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "Not Equals"),
                                      QT_TRANSLATE_NOOP("qdl::GridWords", "Not Between"),
                                      QT_TRANSLATE_NOOP("qdl::GridWords", "Not Contains"),
                                      QT_TRANSLATE_NOOP("qdl::GridWords", "Equals"),
                                      QT_TRANSLATE_NOOP("qdl::GridWords", "Between"),
                                      QT_TRANSLATE_NOOP("qdl::GridWords", "Contains")};
  for (const char* word : words) {
    const QLatin1String stored(word);
    // A space must follow the word, and the length is tested first so that the character read
    // stays within the text. "Equals  'CA'" keeps both spaces and the value behind the translated
    // word, while "Equals" alone stays as stored.
    if (text.startsWith(stored) && text.size() > stored.size() && text.at(stored.size()) == u' ')
      return Translated(word) + text.mid(stored.size());
  }
  return text;
}

}  // namespace

// The column is tested before the row, so the corner cell is treated as a label.
QString ShownFieldGridText(int column, int row, const QString& text) {
  static const char* const showModes[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "Show"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Group"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Hide"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Sum"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Count"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Average"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Minimum"),
                                          QT_TRANSLATE_NOOP("qdl::GridWords", "Maximum")};
  // Only None is translated for the sort row; any other sort text shows as stored.
  static const char* const sortWords[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "None")};
  static const char* const alignWords[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "Left"),
                                           QT_TRANSLATE_NOOP("qdl::GridWords", "Center"),
                                           QT_TRANSLATE_NOOP("qdl::GridWords", "Right")};
  static const char* const totalWords[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "None"),
                                           QT_TRANSLATE_NOOP("qdl::GridWords", "Column")};
  if (column == 0)
    return Label(text);
  // The rest of the top row shows as stored, even where a text happens to read "Show" or "Sum".
  if (row == 0)
    return text;
  if (row == FieldRow::Show)
    return WordOf(showModes, text);
  if (row == FieldRow::Sort)
    return WordOf(sortWords, text);
  if (row == FieldRow::Align)
    return WordOf(alignWords, text);
  if (row == FieldRow::Total)
    return WordOf(totalWords, text);
  // The test relies on the summary rows lying in one unbroken run, from filter 1 to FilterCount.
  if (row >= FieldRow::FilterSummary(1) && row <= FieldRow::FilterSummary(FilterCount))
    return FilterSummary(text);
  // Row 10 shows the group mark; the column's additions behind it are the field editor's.
  if (row == FieldRow::Spare)
    return text.section(QLatin1Char('|'), 0, 0);
  return text;
}

// Here the labels run along the top row, not down the first column as in the field grid, so the
// row is tested first. Only the link word column is translated below it.
QString ShownLinkGridText(int column, int row, const QString& text) {
  static const char* const linkWords[] = {QT_TRANSLATE_NOOP("qdl::GridWords", "Equals")};
  if (row == 0)
    return Label(text);
  if (column == LinkColumn::Word)
    return WordOf(linkWords, text);
  return text;
}

}  // namespace qdl
