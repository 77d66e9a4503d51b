// The lines of grouped reports: group headings and subtotal lines.
#include "database/DatabaseAccess.h"
#include "definition/FontSetting.h"
#include "definition/SettingsList.h"
#include "output/Canvas.h"
#include "output/DeviceArithmetic.h"
#include "output/PageDrawer.h"
#include "output/ReportFonts.h"
#include "output/ValueFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace qdl {

namespace {

// The body font made bold (bold italic when it is italic).
QString BoldVariant(const QString& setting) {
  const FontSpecification font = ParseFontSpecification(setting);
  return QStringLiteral("%1\\%2\\%3").arg(font.pointSize).arg(font.face).arg(font.Italic() ? 4 : 2);
}

}  // namespace

int PageDrawer::GroupIndent(int level) const {
  return Wrap16(static_cast<long long>(unit_) * 2 * level);
}

void PageDrawer::DrawGroupHeading(int level, int column, bool continued) {
  Canvas& canvas = c_.canvas;
  y_ += hB2_;
  const int x = LeftEdge() + GroupIndent(level);
  QString text = c_.database.ColumnLabel(column) + QStringLiteral(": ") + CellText(column);
  if (continued)
    text += QLatin1Char(' ') + QCoreApplication::translate("qdl::ReportPage", "(continued)");
  SelectReportFont(canvas, BoldVariant(c_.settings.Get(SettingIndex::FontBody)), true,
                   c_.fontResolution);
  canvas.TextRect({x, y_, std::max(x, RightEdge()), y_ + hB2_}, {x, y_}, text);
  SelectFont(SettingIndex::FontBody);
}

void PageDrawer::DrawGroupSubtotals(int level, int column, const std::vector<double>& sums) {
  Canvas& canvas = c_.canvas;
  y_ += hB2_;
  // The rules sit at the top of the line and the figures just below them, inside the row.
  const int rule = y_;
  const int textTop = y_ + (hB2_ - hB_);
  int firstSummed = RightEdge();
  int x = LeftEdge();
  for (size_t j = 0; j < c_.columns.size(); ++j) {
    const DisplayedColumn& displayed = c_.columns[j];
    const int width = ColumnWidth(j);
    if (ShowsTotal(displayed)) {
      firstSummed = std::min(firstSummed, x);
      canvas.Rectangle({x, rule, x + width, rule + 1});
      const int saved = y_;
      y_ = textTop;
      DrawAligned(x, width, hB_, displayed.Align,
                  Fitted(j, TotalText(displayed, j < sums.size() ? sums[j] : 0.0)));
      y_ = saved;
    }
    x += width + gap_;
  }
  // The group's value is that of its last record, the one before the current record.
  c_.database.MoveBy(-1);
  const QString label =
      QCoreApplication::translate("qdl::ReportPage", "Total %1").arg(CellText(column));
  c_.database.MoveBy(1);
  const int labelX = LeftEdge() + GroupIndent(level);
  const int labelRight = std::max(labelX, firstSummed - gap_);
  canvas.TextRect({labelX, textTop, labelRight, textTop + hB_}, {labelX, textTop}, label);
}

}  // namespace qdl
