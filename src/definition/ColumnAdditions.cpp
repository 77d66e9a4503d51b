// The column settings kept in field grid row 10 behind the group mark.
#include "definition/ColumnAdditions.h"

#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/StringGrid.h"
#include "platform/Text.h"

#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace qdl {

namespace {

// Reads and writes the extra column settings that share one grid cell with the group mark. Reading
// splits the cell into a ColumnAdditions value and passes over what it does not know; writing
// reads the old cell first and rebuilds it only if the settings differ. A total kind is spread
// over two cells, the TOTAL cell for Sum and row 10 for the kinds beyond it, so the two functions
// at the end deal with both. The word tables serve both directions, so changing a word there makes
// cells that hold the old one fall back to the default.
constexpr QChar ItemSeparator = u'|';
const QLatin1String TotalKey("Total=");
const QLatin1String FigureKey("Figure=");
const QLatin1String MarkKey("Mark");

// The number of a "MarkN=" item, 1 to MaxHighlightRules; 0 for any other item.
int MarkNumber(const QString& item) {
  // The length test must come first, as it keeps the index inside the item. Only one digit is
  // allowed: "Mark12=" has a 2 where the '=' belongs and gives 0.
  if (!item.startsWith(MarkKey) || item.size() < MarkKey.size() + 2 ||
      item[MarkKey.size() + 1] != u'=')
    return 0;
  const int number = item[MarkKey.size()].unicode() - u'0';
  return number >= 1 && number <= MaxHighlightRules ? number : 0;
}

constexpr std::array<std::pair<CellFigure, const char*>, 4> FigureWords{{
    {CellFigure::Value, "Value"},
    {CellFigure::Running, "Running"},
    {CellFigure::GroupPercent, "GroupPercent"},
    {CellFigure::Percent, "Percent"},
}};

constexpr std::array<std::pair<TotalKind, const char*>, 6> KindWords{{
    {TotalKind::None, "None"},
    {TotalKind::Sum, "Column"},
    {TotalKind::Count, "Count"},
    {TotalKind::Average, "Average"},
    {TotalKind::Minimum, "Minimum"},
    {TotalKind::Maximum, "Maximum"},
}};

// The kinds row 10 may hold: those the TOTAL cell cannot.
bool KeptInRow10(TotalKind kind) {
  return kind != TotalKind::None && kind != TotalKind::Sum;
}

}  // namespace

QString TotalKindWord(TotalKind kind) {
  for (const auto& [k, word] : KindWords) {
    if (k == kind)
      return QString::fromLatin1(word);
  }
  return QStringLiteral("None");
}

TotalKind TotalKindOfWord(const QString& word) {
  for (const auto& [kind, text] : KindWords) {
    if (word == QLatin1String(text))
      return kind;
  }
  return TotalKind::None;
}

QString CellFigureWord(CellFigure figure) {
  for (const auto& [f, word] : FigureWords) {
    if (f == figure)
      return QString::fromLatin1(word);
  }
  return QStringLiteral("Value");
}

CellFigure CellFigureOfWord(const QString& word) {
  for (const auto& [figure, text] : FigureWords) {
    if (word == QLatin1String(text))
      return figure;
  }
  return CellFigure::Value;
}

ColumnAdditions ReadColumnAdditions(const QString& cell) {
  ColumnAdditions additions;
  const QStringList items = cell.split(ItemSeparator);
  // Splitting gives at least one item even for an empty cell, so first() is valid here.
  additions.group = items.first() == QLatin1String(GroupMark);
  std::array<std::optional<HighlightRule>, MaxHighlightRules> marks;
  std::array<bool, MaxHighlightRules> seen{};
  for (qsizetype i = 1; i < items.size(); ++i) {
    const QString& item = items[i];
    if (const int mark = MarkNumber(item); mark > 0) {
      const auto at = static_cast<size_t>(mark - 1);
      // A number counts as used even if its first rule did not parse, so a later item with the
      // same number cannot take its place.
      if (!seen.at(at))
        marks.at(at) = ParseHighlightRule(item.mid(MarkKey.size() + 2));
      seen.at(at) = true;
    } else if (item.startsWith(TotalKey)) {
      const TotalKind kind = TotalKindOfWord(item.mid(TotalKey.size()));
      // The last usable item wins: "Total=Count|Total=Average" gives Average, while a
      // "Total=Column" after it changes nothing.
      if (KeptInRow10(kind))
        additions.total = kind;
    } else if (item.startsWith(FigureKey)) {
      additions.figure = CellFigureOfWord(item.mid(FigureKey.size()));
    }
  }
  // Rules come out by number, not by their place in the cell, and unused numbers leave no gap.
  for (const std::optional<HighlightRule>& rule : marks) {
    if (rule)
      additions.highlights.push_back(*rule);
  }
  return additions;
}

QString ColumnAdditionsCell(const QString& cell, const ColumnAdditions& additions) {
  // Returning the old text keeps items the reader does not know. They are lost once a known
  // setting changes and the cell is rebuilt.
  if (ReadColumnAdditions(cell) == additions)
    return cell;
  // Without the group mark the text begins with the separator, which keeps the first item empty
  // for the reader.
  QString text = additions.group ? QString::fromLatin1(GroupMark) : QString();
  if (KeptInRow10(additions.total))
    text += ItemSeparator + TotalKey + TotalKindWord(additions.total);
  if (additions.figure != CellFigure::Value)
    text += ItemSeparator + FigureKey + CellFigureWord(additions.figure);
  int mark = 0;
  for (const HighlightRule& rule : additions.highlights) {
    // Invalid rules are skipped before a number is given out, so the marks written run from 1
    // without gaps.
    if (mark == MaxHighlightRules || !IsValidHighlightRule(rule))
      continue;
    ++mark;
    text += ItemSeparator + MarkKey + QString::number(mark) + QLatin1Char('=') +
            HighlightRuleText(rule);
  }
  // A column that was marked and is no more is blanked as before the additions.
  return text.isEmpty() ? QStringLiteral(" ") : text;
}

TotalKind ColumnTotalKind(const StringGrid& fieldGrid, int column) {
  const QString& total = fieldGrid.Cell(column, FieldRow::Total);
  if (total == QLatin1String("Column"))
    return TotalKind::Sum;
  if (!IsBlank(total) && total != QLatin1String("None"))
    return TotalKind::None;
  return ReadColumnAdditions(fieldGrid.Cell(column, FieldRow::Spare)).total;
}

void SetColumnTotalKind(StringGrid& fieldGrid, int column, TotalKind kind) {
  fieldGrid.SetCell(column, FieldRow::Total,
                    kind == TotalKind::Sum ? QStringLiteral("Column") : QStringLiteral("None"));
  const QString& cell = fieldGrid.Cell(column, FieldRow::Spare);
  ColumnAdditions additions = ReadColumnAdditions(cell);
  // None and Sum clear the kind in row 10. A "Total=Count" left there would count again as soon as
  // the TOTAL cell says "None".
  additions.total = KeptInRow10(kind) ? kind : TotalKind::None;
  fieldGrid.SetCell(column, FieldRow::Spare, ColumnAdditionsCell(cell, additions));
}

}  // namespace qdl
