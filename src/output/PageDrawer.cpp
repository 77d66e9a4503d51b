// Drawing one page of a report: headings, rows, subtotals, totals and footer.
#include "output/PageDrawer.h"

#include "database/DatabaseAccess.h"
#include "definition/SettingsList.h"
#include "output/Canvas.h"
#include "output/DeviceArithmetic.h"
#include "output/ReportFonts.h"
#include "output/ValueFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qdl {

namespace {

// Lays out and draws the parts of one report page on a Canvas, moving a shared line position y_
// down as it goes. The caller gives the page's records and sums with SetPageContent, then the
// figures with SetPageFigures, and DrawPageHeader measures the body font and fits the columns from
// them. DrawRecordRow then draws the query's current record; it does not move the query, so the
// caller steps it between rows. DrawColumnTotals continues from y_, while DrawPageFooter takes its
// place from the layout height. FitColumns and DrawRecordRow both take their texts from CellText,
// so the widths suit what is drawn.
constexpr int MemoCharacters = 100;

const QString& LineHeightSample() {
  static const QString t = QStringLiteral("T");
  return t;
}

}  // namespace

// highlights_ ends up either empty or with one entry per column, so it can be indexed by column.
// Empty lets CurrentHighlights return at once for a report without rules.
PageDrawer::PageDrawer(PageContext context) : c_(context) {
  const bool any = std::any_of(c_.columns.begin(), c_.columns.end(),
                               [](const DisplayedColumn& c) { return !c.Highlights.empty(); });
  if (any) {
    for (const DisplayedColumn& column : c_.columns)
      highlights_.push_back(column.Highlights);
  }
}

// The column types are gathered anew at each call because DrawPageHeader may have changed them.
// Values come from the query's current record, so the query must already stand on the row in
// question.
RecordHighlights PageDrawer::CurrentHighlights() {
  if (highlights_.empty())
    return {};
  std::vector<int> types;
  types.reserve(c_.columns.size());
  for (const DisplayedColumn& column : c_.columns)
    types.push_back(column.FieldType);
  return HighlightRecord(highlights_, types, [&](int column) {
    return HighlightValue(c_.database.ColumnValue(column),
                          c_.columns[static_cast<size_t>(column)].FieldType);
  });
}

// An empty style after a styled cell restores the body font and black on white; after an unstyled
// one there is nothing to undo. Bold is added to the body font's own, so a style cannot make a
// bold body font lighter.
void PageDrawer::UseCellStyle(const HighlightStyle& style) {
  if (style.IsEmpty() && !styled_)
    return;
  CanvasFont font = bodyFont_;
  font.bold = bodyFont_.bold || style.bold;
  if (!(c_.canvas.Font() == font))
    c_.canvas.SetFont(font);
  c_.canvas.SetTextColors(style.text.value_or(CanvasBlack), style.background.value_or(CanvasWhite));
  styled_ = !style.IsEmpty();
}

int PageDrawer::SelectFont(SettingIndex index) {
  // The preview's fonts are the printer's, so that its lines are the printed ones.
  return SelectReportFont(c_.canvas, c_.settings.Get(index), true, c_.fontResolution);
}

int PageDrawer::LeftEdge() const {
  return MarginPixels(c_.measures.resolution, c_.page.left);
}

int PageDrawer::RightEdge() const {
  return c_.measures.width - MarginPixels(c_.measures.resolution, c_.page.right);
}

int PageDrawer::ColumnWidth(size_t column) const {
  // widths_ is empty until FitColumns fills it; until then the width follows from the column's
  // character count. FitColumns relies on this fallback to learn the widths before widening.
  if (column < widths_.size())
    return widths_[column];
  // Multiplied in 64 bits, so a large column width cannot overflow int before it is clamped.
  return Clamp16(static_cast<long long>(unit_) * c_.columns[column].Width);
}

void PageDrawer::SetPageContent(int records, std::vector<std::vector<double>> sums) {
  pageRecords_ = records;
  pageSums_ = std::move(sums);
  // The last page's figures would otherwise show in this page's rows, which is why SetPageFigures
  // has to come after this call.
  figures_.clear();
  figureRow_ = 0;
}

// The kind is looked at before the field type: a count has no decimals even in a currency column.
// The average of the whole numbers 1 and 2 goes to SumText as type 6 and keeps two decimals for
// 1.5, where the column's own type would give none.
QString PageDrawer::TotalText(const DisplayedColumn& column, double value) {
  if (std::isnan(value))
    return QString();
  switch (column.Kind) {
    case TotalKind::Count:
      return FormatNumber(value, 0);
    case TotalKind::Average:
      // An average of whole numbers has a fraction: shown as a Float's sum is.
      return SumText(column.FieldType == 7 ? 7 : 6, value);
    default:
      return SumText(column.FieldType, value);
  }
}

QString PageDrawer::FigureText(const DisplayedColumn& column, double value) {
  if (std::isnan(value))
    return QString();
  if (column.Figure == CellFigure::Running)
    return SumText(column.FieldType, value);
  return FormatNumber(value, 2) + QLatin1Char('%');
}

QString PageDrawer::SumText(int fieldType, double value) {
  switch (fieldType) {
    case 7:
      return FormatCurrency(value);
    case 6:
    case 8:
      return FormatNumber(value, 2);
    default:
      return FormatNumber(value, 0);
  }
}

// Works in three steps: measure the page's cells and sums, bring the query back to the page's
// first record, then share out the free room from left to right. The body font must be selected
// and the field types set before the call.
void PageDrawer::FitColumns() {
  const size_t count = c_.columns.size();
  // With widths_ empty, ColumnWidth gives the unwidened widths; otherwise the last page's widening
  // would be the starting point.
  widths_.clear();
  std::vector<int> own(count);
  std::vector<int> widest(count, 0);
  for (size_t j = 0; j < count; ++j)
    own[j] = ColumnWidth(j);
  bool anyMeasured = false;
  for (const DisplayedColumn& column : c_.columns)
    anyMeasured = anyMeasured || IsNumericType(column.FieldType) || IsDateType(column.FieldType);
  auto measured = [](int fieldType) { return IsNumericType(fieldType) || IsDateType(fieldType); };
  db::DatabaseAccess& database = c_.database;
  for (int row = 0; anyMeasured && row < pageRecords_; ++row) {
    // Steps before each record but the first, so the query ends on the page's last record and not
    // past it.
    if (row > 0)
      database.NextRecord();
    // CellText picks running totals and percents by this index, so it has to follow the query.
    figureRow_ = row;
    // A bold cell is measured in the bold font it is drawn in.
    const RecordHighlights marks = CurrentHighlights();
    for (size_t j = 0; j < count; ++j) {
      if (measured(c_.columns[j].FieldType) && !c_.columns[j].Group) {
        if (!marks.cells.empty())
          UseCellStyle(marks.cells[j]);
        widest[j] = std::max(widest[j], c_.canvas.TextWidth(CellText(static_cast<int>(j))));
      }
    }
    // The next sums are measured in the body font, as the totals line draws them; a bold cell must
    // not leave its font behind.
    UseCellStyle({});
  }
  // Undoes the steps of the loop: after 3 records the query has moved 2, so it goes back by 2.
  // DrawRecordRow then starts at the page's first record.
  if (anyMeasured && pageRecords_ > 1)
    database.MoveBy(1 - pageRecords_);
  figureRow_ = 0;
  for (const std::vector<double>& sums : pageSums_) {
    for (size_t j = 0; j < count && j < sums.size(); ++j) {
      const DisplayedColumn& column = c_.columns[j];
      if (ShowsTotal(column))
        widest[j] = std::max(widest[j], c_.canvas.TextWidth(TotalText(column, sums[j])));
    }
  }
  // The row's width with the columns as they are, and the room the margins leave.
  long long row = 0;
  for (size_t j = 0; j < count; ++j)
    row += own[j] + (j > 0 ? gap_ : 0);
  // A row already wider than the margins allow counts as its own room. With a row of 700 and 650
  // between the margins the room is 700, so no column is widened further.
  const long long room = std::max<long long>(RightEdge() - LeftEdge(), row);
  widths_ = own;
  for (size_t j = 0; j < count; ++j) {
    const long long more = static_cast<long long>(widest[j]) - own[j];
    // A column gets all it needs or nothing, and a later one may still fit. With room 600 and a
    // row of 580, a column needing 30 more keeps its width, and the next, needing 15, gets it.
    if (more > 0 && row + more <= room) {
      widths_[j] = Clamp16(widest[j]);
      row += more;
    }
  }
}

// The text is measured in the font now on the canvas, so a cell's style must be set before this
// call.
QString PageDrawer::Fitted(size_t column, const QString& text) {
  const int type = c_.columns[column].FieldType;
  if ((IsNumericType(type) || IsDateType(type)) && c_.canvas.TextWidth(text) > ColumnWidth(column))
    return QStringLiteral("###");
  return text;
}

// The steps build on each other: the titles select fonts of their own, the body font is measured
// after them, and the column widths need its measures and the field types.
void PageDrawer::DrawPageHeader(int page) {
  Canvas& canvas = c_.canvas;
  c_.codes.page = page;
  if (!c_.printMode)
    canvas.FillWhite({0, 0, c_.measures.width, c_.measures.layoutHeight});
  y_ = MarginPixels(c_.measures.resolution, c_.page.top);
  const int x0 = LeftEdge();
  // The titles go beside the logo, cut clear of it; the block is at least the logo's height.
  const LogoPlacement logo = PlaceHeaderLogo(c_.logo, c_.measures, c_.page);
  // The picture is read only under a non-empty rectangle, so PlaceHeaderLogo must leave the
  // rectangle empty when there is no picture.
  if (!logo.logo.IsEmpty()) {
    const QSize size(logo.logo.right - logo.logo.left, logo.logo.bottom - logo.logo.top);
    canvas.DrawImage(logo.logo, c_.logo.picture->ImageFor(size));
  }
  // Taken before the titles move y_. With y_ at 29, a block height of 80 and titles 45 high, the
  // titles end at 74 and the headings start from 109.
  const int blockBottom = y_ + logo.height;
  auto drawTitle = [&](SettingIndex font, const QString& text) {
    SelectFont(font);
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    const int x = logo.titleLeft;
    canvas.TextRect({x, y_, std::min(x + width, logo.titleRight), y_ + height}, {x, y_}, text);
    y_ += height;
  };
  // A title whose codes print nothing keeps its line: the page count was made with it.
  if (!c_.page.title.isEmpty())
    drawTitle(SettingIndex::FontTitle, ExpandFieldCodes(c_.page.title, c_.codes));
  if (!c_.page.subTitle.isEmpty())
    drawTitle(SettingIndex::FontSubTitle, ExpandFieldCodes(c_.page.subTitle, c_.codes));
  y_ = std::max(y_, blockBottom);

  SelectFont(SettingIndex::FontBody);
  // Kept as the font UseCellStyle builds on and returns to.
  bodyFont_ = canvas.Font();
  hB_ = canvas.TextHeight(LineHeightSample());
  // A "T" 8 pixels wide gives 6.8, rounded to 7, so a column of 10 characters starts at 70 pixels.
  unit_ = RoundHalfEven(canvas.TextWidth(LineHeightSample()) * 0.85);
  // Fixed before the blank line under the titles is added: the headings' cells are one line high
  // below a title or logo, and two lines high without them.
  const int headingBottom = y_ + 2 * hB_;
  if (!c_.page.title.isEmpty() || !c_.page.subTitle.isEmpty() || logo.height > 0)
    y_ += hB_;
  gap_ = RoundHalfEven(hB_ * 0.75);
  hB2_ = hB_ + RoundHalfEven(hB_ / 6.0);
  // Must come before FitColumns, which chooses the columns to measure and the form of their texts
  // by FieldType.
  for (size_t j = 0; j < c_.columns.size(); ++j)
    c_.columns[j].FieldType = c_.database.ColumnType(static_cast<int>(j));
  widths_.clear();
  FitColumns();

  // Headings are left-aligned whatever the column's alignment, cut at its right edge.
  int x = x0;
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const int index = static_cast<int>(j);
    const int width = ColumnWidth(j);
    canvas.TextRect({x, y_, x + width, headingBottom}, {x, y_}, c_.database.ColumnLabel(index));
    x += width + gap_;
  }
  y_ += hB2_;
  x = x0;
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const int width = ColumnWidth(j);
    canvas.Rectangle({x, y_, x + width, y_ + 1});
    x += width + gap_;
  }
  // DrawRecordRow moves down a full row before it draws. With a row height of 14 and the rule at
  // 114, y_ becomes 107 and the first row starts at 121, half a row below the rule.
  y_ -= RoundHalfEven(hB2_ / 2.0);
}

// A text wider than its cell gets a negative offset and is cut by the cell: 60 pixels in a cell of
// 50 lose the first 10 when right-aligned, and 5 at each end when centred. Other alignments start
// at the left edge.
void PageDrawer::DrawAligned(int x, int width, int height, QChar align, const QString& text) {
  int offset = 0;
  if (align == u'R') {
    offset = Clamp16(static_cast<long long>(width) - c_.canvas.TextWidth(text));
  } else if (align == u'C') {
    offset = Clamp16(static_cast<long long>(width) - c_.canvas.TextWidth(text)) / 2;
  }
  c_.canvas.TextRect({x, y_, x + width, y_ + height}, {x + offset, y_}, text);
}

QString PageDrawer::CellText(int column) {
  const auto j = static_cast<size_t>(column);
  // A column with figures shows these instead of its database value; a row beyond the list becomes
  // NaN and so an empty cell.
  if (j < figures_.size() && !figures_[j].empty()) {
    const auto row = static_cast<size_t>(figureRow_);
    return FigureText(c_.columns[j], row < figures_[j].size()
                                         ? figures_[j][row]
                                         : std::numeric_limits<double>::quiet_NaN());
  }
  db::DatabaseAccess& database = c_.database;
  switch (c_.columns[static_cast<size_t>(column)].FieldType) {
    case 6:
    case 8:
    case 7: {
      // A NULL number stays an empty cell rather than reading as 0.00.
      if (database.ColumnText(column).isEmpty())
        return QString();
      const double value = database.ColumnNumber(column);
      return c_.columns[static_cast<size_t>(column)].FieldType == 7 ? FormatCurrency(value)
                                                                    : FormatNumber(value, 2);
    }
    case 9:
    case 11: {
      if (database.ColumnText(column).isEmpty())
        return QString();
      const auto value = database.ColumnDateTime(column);
      // A date the engine holds only as text (before Christ, infinity) shows as that text.
      return value ? FormatReportDate(value->date(), c_.options.dates)
                   : database.ColumnText(column);
    }
    case 15: {
      QString memo = database.ReadMemoText(column, MemoCharacters).left(MemoCharacters);
      const qsizetype zero = memo.indexOf(QChar(u'\0'));
      // The text ends at the first null character, even when more follows it.
      if (zero >= 0)
        memo.truncate(zero);
      return memo;
    }
    case 5:
      return ShownBoolean(database.ColumnText(column));
    default:
      return database.ColumnText(column);
  }
}

// Must be called once per record in page order, since figureRow_ advances here and not with the
// query.
void PageDrawer::DrawRecordRow() {
  y_ += hB2_;
  const RecordHighlights marks = CurrentHighlights();
  int x = LeftEdge();
  if (marks.row.background) {
    // The band runs through the gaps and the group columns too.
    int right = x;
    for (size_t j = 0; j < c_.columns.size(); ++j)
      right += ColumnWidth(j) + (j > 0 ? gap_ : 0);
    // Painted before the cells, because the band would cover texts already drawn.
    c_.canvas.FillRect({x, y_, right, y_ + hB2_}, *marks.row.background);
  }
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const DisplayedColumn& column = c_.columns[j];
    const int width = ColumnWidth(j);
    // A group's value is in its heading, not repeated on each row.
    if (!column.Group) {
      if (!marks.cells.empty())
        UseCellStyle(marks.cells[j]);
      DrawAligned(x, width, hB2_, column.Align, Fitted(j, CellText(static_cast<int>(j))));
    }
    x += width + gap_;
  }
  UseCellStyle({});
  ++figureRow_;
}

// With a row height of 14 and the last row at 200, the rules stand at 221 and the sums at 228. The
// sums come from each column's Accumulator, but the widths from the sums given to SetPageContent;
// a number not among those may print as "###".
void PageDrawer::DrawColumnTotals() {
  y_ += RoundHalfEven(hB2_ * 1.5);
  int x = LeftEdge();
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const DisplayedColumn& column = c_.columns[j];
    const int width = ColumnWidth(j);
    if (ShowsTotal(column))
      c_.canvas.Rectangle({x, y_, x + width, y_ + 1});
    x += width + gap_;
  }
  y_ += RoundHalfEven(hB2_ / 2.0);
  x = LeftEdge();
  int firstSummed = -1;
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const DisplayedColumn& column = c_.columns[j];
    const int width = ColumnWidth(j);
    if (ShowsTotal(column)) {
      if (firstSummed < 0)
        firstSummed = x;
      DrawAligned(x, width, hB2_, column.Align, Fitted(j, TotalText(column, column.Accumulator)));
    }
    x += width + gap_;
  }
  // The word of the subtotal lines, left of the first figure, where their labels stand.
  const int x0 = LeftEdge();
  // A total in the first column leaves no room on its left, so the word is dropped.
  if (firstSummed - gap_ > x0) {
    c_.canvas.TextRect({x0, y_, firstSummed - gap_, y_ + hB2_}, {x0, y_},
                       QCoreApplication::translate("qdl::ReportPage", "Total"));
  }
}

// The place does not depend on y_. With a layout height of 1000, a bottom margin of 29 and a line
// of 15, the rule is at 911 and the text at 919. The footer font stays selected until the next
// DrawPageHeader.
void PageDrawer::DrawPageFooter(int page) {
  Canvas& canvas = c_.canvas;
  SelectFont(SettingIndex::FontFooter);
  c_.codes.page = page;
  const QString footer = ExpandFieldCodes(c_.page.footer, c_.codes);
  // An empty footer is measured by the sample letter, so the rule and the date keep a line height.
  const QString& measured = footer.isEmpty() ? LineHeightSample() : footer;
  const int hF = canvas.TextHeight(measured);
  const int wF = canvas.TextWidth(measured);
  const int x0 = LeftEdge();
  const int xR = RightEdge();
  const int yR =
      c_.measures.layoutHeight - MarginPixels(c_.measures.resolution, c_.page.bottom) - 4 * hF;
  canvas.Rectangle({x0, yR, xR, yR + 1});
  const int yT = yR + RoundHalfEven(hF / 2.0);
  canvas.TextRect({x0, yT, x0 + wF, yT + hF}, {x0, yT}, footer);
  const QString datePage = QCoreApplication::translate("qdl::ReportPage", "%1, Page %2")
                               .arg(FormatFooterDate(c_.today))
                               .arg(page);
  const int width = canvas.TextWidth(datePage);
  canvas.TextRect({xR - width, yT, xR, yT + hF}, {xR - width, yT}, datePage);
}

}  // namespace qdl
