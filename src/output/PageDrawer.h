#pragma once

#include "definition/ReportOptions.h"
#include "definition/SettingIndex.h"
#include "output/Canvas.h"
#include "output/DisplayedColumn.h"
#include "output/FieldCodes.h"
#include "output/Highlights.h"
#include "output/LogoPlacement.h"
#include "output/PageMeasures.h"

#include <QDate>

#include <vector>

namespace qdl {

class Canvas;
class SettingsList;

namespace db {
class DatabaseAccess;
}

// Everything the drawing steps of one render read.
struct PageContext {
  Canvas& canvas;
  db::DatabaseAccess& database;
  const SettingsList& settings;
  const ReportOptions& options;
  std::vector<DisplayedColumn>& columns;
  const PageSettings& page;
  const PageMeasures& measures;
  bool printMode = false;
  int fontResolution = 96;  // the screen's: what fonts are sized for before DeviceResolution
  QDate today;
  // The field codes' values but the page, which each page sets; its date is today.
  FieldCodeValues codes = {};
  HeaderLogo logo;
};

// Draws the parts of report pages: the header (logo, title, subtitle, column headings and their
// rules), body rows, the totals line and the footer. It keeps the current line y and the body
// font's measures between the steps of one render; DrawPageHeader must start every page.
// Positions are device pixels from the top-left corner of the page (the printable area).
class PageDrawer {
 public:
  explicit PageDrawer(PageContext context);

  // What the next page holds besides its headings: its records, from the query's current
  // record on, and its sum lines (subtotals, the totals), one value per displayed column.
  void SetPageContent(int records, std::vector<std::vector<double>> sums);
  // The figures the page's records show in the columns of a running total or a percent, as
  // FormPageFigures forms them; set after SetPageContent.
  void SetPageFigures(std::vector<std::vector<double>> figures) { figures_ = std::move(figures); }
  // Starts page `page`: in preview mode clears it to white first; measures the body font, sets
  // every column's FieldType from its result column and fits the columns to the page's values.
  void DrawPageHeader(int page);
  // Draws the query's current record one row below the last.
  void DrawRecordRow();
  // Draws the rules and the sums of the totalled numeric columns below the last row, with the
  // label "Total" left of the first sum when there is room.
  void DrawColumnTotals();
  // Draws the rule, the footer text and the date with the page number at the page bottom.
  void DrawPageFooter(int page);

  // Grouped reports (group columns stay empty in body rows). A group heading one row below the
  // last: the column's heading and the current record's value in the bold body font, indented
  // by the group's level; "(continued)" after it at the top of a page the group runs onto.
  void DrawGroupHeading(int level, int column, bool continued = false);
  // The subtotal line of a group that ended with the record before the current one, one row
  // below the last: "Total " and the group's value, a rule above each summed column and the sums
  // (one per displayed column, as the totals line formats them).
  void DrawGroupSubtotals(int level, int column, const std::vector<double>& sums);
  // Leaves one row empty.
  void SkipRow() { y_ += hB2_; }

 private:
  int SelectFont(SettingIndex index);
  int LeftEdge() const;
  int RightEdge() const;
  int ColumnWidth(size_t column) const;
  // Widens each number and date column to its widest text on the page (records and sums), the
  // columns after it moving right, as long as the row stays within the right margin; a number
  // or date cannot be cut, so one that still does not fit prints as "###".
  void FitColumns();
  // A cell's text as it fits its column: numbers and dates whole or "###", other texts as
  // they are (cut by the cell).
  QString Fitted(size_t column, const QString& text);
  // A sum in the form of the totals line.
  static QString SumText(int fieldType, double value);
  // The figure of a total line in the form of its kind; empty for NaN (no values).
  static QString TotalText(const DisplayedColumn& column, double value);
  // A running total in the form of the column's sums, a percent with two decimals and "%";
  // empty for NaN.
  static QString FigureText(const DisplayedColumn& column, double value);
  // Text drawn in a cell from x to x + width, y to y + height, placed by the column's alignment.
  void DrawAligned(int x, int width, int height, QChar align, const QString& text);
  QString CellText(int column);
  int GroupIndent(int level) const;
  // The highlights of the query's current record; empty when no column has rules.
  RecordHighlights CurrentHighlights();
  // Draws the next texts in a cell's style (bold, colours), or as usual for an empty style.
  void UseCellStyle(const HighlightStyle& style);

  PageContext c_;
  int pageRecords_ = 0;
  std::vector<std::vector<double>> pageSums_;
  std::vector<std::vector<double>> figures_;  // per column, per record of the page
  int figureRow_ = 0;                         // the record of the page CellText shows
  std::vector<int> widths_;                   // of the columns on this page, in device pixels
  int y_ = 0;
  int hB_ = 0;                                            // body line height
  int hB2_ = 0;                                           // body row height
  int unit_ = 0;                                          // width of one character of a column
  int gap_ = 0;                                           // between columns
  std::vector<std::vector<ColumnHighlight>> highlights_;  // per column; empty: no rules at all
  CanvasFont bodyFont_;
  bool styled_ = false;  // a cell style other than the body font black on white is set
};

}  // namespace qdl
