#include "output/PageDrawer.h"

#include "database/DatabaseAccess.h"
#include "definition/SettingsList.h"
#include "output/Canvas.h"
#include "output/DeviceArithmetic.h"
#include "output/ReportFonts.h"
#include "output/ValueFormat.h"

#include <QCoreApplication>

namespace qdl {

namespace {

constexpr int MemoCharacters = 100;

const QString& LineHeightSample() {
  static const QString t = QStringLiteral("T");
  return t;
}

}  // namespace

PageDrawer::PageDrawer(PageContext context) : c_(context) {}

int PageDrawer::SelectFont(SettingIndex index) {
  return SelectReportFont(c_.canvas, c_.settings.Get(index), c_.printMode, c_.fontResolution);
}

int PageDrawer::LeftEdge() const {
  return MarginPixels(c_.measures.resolution, c_.page.left);
}

int PageDrawer::RightEdge() const {
  return c_.measures.width - MarginPixels(c_.measures.resolution, c_.page.right);
}

int PageDrawer::ColumnWidth(const DisplayedColumn& column) const {
  return Clamp16(static_cast<long long>(unit_) * column.Width);
}

void PageDrawer::DrawPageHeader(int) {
  Canvas& canvas = c_.canvas;
  if (!c_.printMode)
    canvas.FillWhite({0, 0, c_.measures.width, c_.measures.layoutHeight});
  y_ = MarginPixels(c_.measures.resolution, c_.page.top);
  const int x0 = LeftEdge();
  auto drawTitle = [&](SettingIndex font, const QString& text) {
    SelectFont(font);
    const int width = canvas.TextWidth(text);
    const int height = canvas.TextHeight(text);
    canvas.TextRect({x0, y_, x0 + width, y_ + height}, {x0, y_}, text);
    y_ += height;
  };
  if (!c_.page.title.isEmpty())
    drawTitle(SettingIndex::FontTitle, c_.page.title);
  if (!c_.page.subTitle.isEmpty())
    drawTitle(SettingIndex::FontSubTitle, c_.page.subTitle);

  SelectFont(SettingIndex::FontBody);
  hB_ = canvas.TextHeight(LineHeightSample());
  unit_ = RoundHalfEven(canvas.TextWidth(LineHeightSample()) * 0.85);
  const int headingBottom = y_ + 2 * hB_;
  if (!c_.page.title.isEmpty() || !c_.page.subTitle.isEmpty())
    y_ += hB_;
  gap_ = RoundHalfEven(hB_ * 0.75);
  hB2_ = hB_ + RoundHalfEven(hB_ / 6.0);

  // Headings are left-aligned whatever the column's alignment, cut at its right edge.
  int x = x0;
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    DisplayedColumn& column = c_.columns[j];
    const int index = static_cast<int>(j);
    column.FieldType = c_.database.ColumnType(index);
    const int width = ColumnWidth(column);
    canvas.TextRect({x, y_, x + width, headingBottom}, {x, y_}, c_.database.ColumnLabel(index));
    x += width + gap_;
  }
  y_ += hB2_;
  x = x0;
  for (const DisplayedColumn& column : c_.columns) {
    const int width = ColumnWidth(column);
    canvas.Rectangle({x, y_, x + width, y_ + 1});
    x += width + gap_;
  }
  y_ -= RoundHalfEven(hB2_ / 2.0);
}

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

void PageDrawer::DrawRecordRow() {
  y_ += hB2_;
  int x = LeftEdge();
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const DisplayedColumn& column = c_.columns[j];
    const int width = ColumnWidth(column);
    // A group's value is in its heading, not repeated on each row.
    if (!column.Group)
      DrawAligned(x, width, hB2_, column.Align, CellText(static_cast<int>(j)));
    x += width + gap_;
  }
}

void PageDrawer::DrawColumnTotals() {
  y_ += RoundHalfEven(hB2_ * 1.5);
  int x = LeftEdge();
  for (const DisplayedColumn& column : c_.columns) {
    const int width = ColumnWidth(column);
    if (IsNumericType(column.FieldType) && column.IsTotalled())
      c_.canvas.Rectangle({x, y_, x + width, y_ + 1});
    x += width + gap_;
  }
  y_ += RoundHalfEven(hB2_ / 2.0);
  x = LeftEdge();
  for (const DisplayedColumn& column : c_.columns) {
    const int width = ColumnWidth(column);
    if (IsNumericType(column.FieldType) && column.IsTotalled()) {
      QString text;
      switch (column.FieldType) {
        case 7:
          text = FormatCurrency(column.Accumulator);
          break;
        case 6:
        case 8:
          text = FormatNumber(column.Accumulator, 2);
          break;
        default:
          text = FormatNumber(column.Accumulator, 0);
          break;
      }
      DrawAligned(x, width, hB2_, column.Align, text);
    }
    x += width + gap_;
  }
}

void PageDrawer::DrawPageFooter(int page) {
  Canvas& canvas = c_.canvas;
  SelectFont(SettingIndex::FontFooter);
  const QString& footer = c_.page.footer;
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
