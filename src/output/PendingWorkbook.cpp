// XLSX workbooks written under a temporary name, and the parts both workbook exports share.
#include "output/PendingWorkbook.h"

#include "database/DatabaseError.h"
#include "output/ValueFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace qdl {

// Creates the output's temporary file, lets libxlsxwriter write a workbook into it by name, and on
// Commit closes the workbook before the file is moved into place. Library and file errors both
// leave as TableError with the host path. The free functions fill in formats and page headers;
// CellFormatCache::Of combines SetNumberForm and ApplyHighlightStyle into one shared format for
// each form and style. Formats belong to the workbook, so neither they nor the cache may be used
// after Commit.
PendingWorkbook::PendingWorkbook(const QString& hostPath)
    : hostPath_(hostPath), pending_(hostPath) {
  if (const QString reason = pending_.Create(); !reason.isEmpty())
    throw db::TableError(QCoreApplication::translate("qdl::DataExport", "Cannot create %1: %2")
                             .arg(hostPath, reason));
  // libxlsxwriter writes the workbook by name into the output's temporary file.
  pending_.File().close();
  const QByteArray name = QFile::encodeName(pending_.WritePath());
  const QByteArray scratch = QFile::encodeName(QDir::tempPath());
  lxw_workbook_options options{};
  // Rows must be written in ascending order in this mode: once a later row is begun, the earlier
  // one can take no more cells.
  options.constant_memory = LXW_TRUE;
  options.tmpdir = const_cast<char*>(scratch.constData());
  workbook_.reset(workbook_new_opt(name.constData(), &options));
  if (!workbook_)
    Fail(LXW_ERROR_CREATING_XLSX_FILE);
}

void PendingWorkbook::Fail(lxw_error error) const {
  throw db::TableError(QCoreApplication::translate("qdl::DataExport", "Cannot write %1: %2")
                           .arg(hostPath_, QString::fromUtf8(lxw_strerror(error))));
}

void PendingWorkbook::Commit() {
  // workbook_close frees the workbook even when it fails, so the pointer gives it up first;
  // otherwise the exception from Check would lead Closer to close it again. Get() returns null
  // from here on.
  Check(workbook_close(workbook_.release()));
  if (const QString reason = pending_.Commit(); !reason.isEmpty())
    throw db::TableError(QCoreApplication::translate("qdl::DataExport", "Cannot write %1: %2")
                             .arg(hostPath_, reason));
}

void SetSheetHeaderImage(const PendingWorkbook& workbook, lxw_worksheet* sheet,
                         const SheetHeaderImage& image) {
  const QByteArray path = QFile::encodeName(image.path);
  lxw_header_footer_options header{};
  header.margin = 0.3;
  (image.right ? header.image_right : header.image_left) = const_cast<char*>(path.constData());
  // &L or &R opens a section and &G stands for the picture, so this string and the image field
  // above must follow the same flag.
  workbook.Check(worksheet_set_header_opt(sheet, image.right ? "&R&G" : "&L&G", &header));
}

void SetNumberForm(lxw_format* format, NumberForm form) {
  switch (form) {
    case NumberForm::Currency:
      format_set_num_format(format, CurrencyNumberFormat().constData());
      break;
    case NumberForm::Date:
      format_set_num_format(format, "yyyy-mm-dd");
      break;
    case NumberForm::Time:
      format_set_num_format(format, "hh:mm:ss");
      break;
    case NumberForm::Timestamp:
      format_set_num_format(format, "yyyy-mm-dd hh:mm:ss");
      break;
    case NumberForm::General:
      break;
  }
}

QByteArray CurrencyNumberFormat() {
  const auto literal = [](QString text) {
    // A quote inside the text would end the literal early.
    text.remove(QLatin1Char('"'));
    return text.isEmpty() ? text : QLatin1Char('"') + text + QLatin1Char('"');
  };
  const auto section = [&](bool negative) {
    const QString amount = QStringLiteral("#,##0.00");
    const std::optional<CurrencyPattern> pattern = CurrencyPatternOf(negative);
    // A second section replaces the automatic minus sign, so it brings its own: without a pattern
    // the result is #,##0.00;-#,##0.00.
    if (!pattern)
      return negative ? QLatin1Char('-') + amount : amount;
    return literal(pattern->before) + amount + literal(pattern->after);
  };
  return (section(false) + QLatin1Char(';') + section(true)).toUtf8();
}

void ApplyHighlightStyle(lxw_format* format, const HighlightStyle& style) {
  if (style.bold)
    format_set_bold(format);
  if (style.text)
    format_set_font_color(format, static_cast<lxw_color_t>(*style.text));
  if (style.background) {
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_bg_color(format, static_cast<lxw_color_t>(*style.background));
  }
}

lxw_format* CellFormatCache::Of(NumberForm form, const HighlightStyle& style) {
  // NoColor lies outside the 24-bit colours, so a missing colour and white (0xFFFFFF) get
  // different keys.
  const Key key{form, style.bold, style.text.value_or(NoColor), style.background.value_or(NoColor)};
  if (auto found = made_.find(key); found != made_.end())
    return found->second;
  lxw_format* format = workbook_add_format(workbook_);
  SetNumberForm(format, form);
  ApplyHighlightStyle(format, style);
  made_.emplace(key, format);
  return format;
}

}  // namespace qdl
