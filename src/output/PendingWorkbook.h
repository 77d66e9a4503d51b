#pragma once

#include "output/Highlights.h"
#include "platform/CNumericLocale.h"
#include "platform/OutputFile.h"

#include <QByteArray>
#include <QString>

#include <xlsxwriter.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace qdl {

// A PNG or JPEG file drawn in a worksheet's page header, left or right.
struct SheetHeaderImage {
  QString path;
  bool right = false;
};

// An XLSX workbook being written under the output's temporary name, in libxlsxwriter's
// constant-memory mode (rows go to disk as they are written): Commit closes it and puts it in
// place; without Commit (an error, an exception) the file is left unfinished and thrown away, and
// an earlier file of the name stays. Numbers are written in the C locale's form while it lives,
// whatever the session's locale.
class PendingWorkbook {
 public:
  // Throws TableError when the temporary file cannot be made.
  explicit PendingWorkbook(const QString& hostPath);
  PendingWorkbook(const PendingWorkbook&) = delete;
  PendingWorkbook& operator=(const PendingWorkbook&) = delete;

  lxw_workbook* Get() const { return workbook_.get(); }
  // Throws TableError "Cannot write FILE: the library's reason" for a failed call.
  [[noreturn]] void Fail(lxw_error error) const;
  // Checks a call's result, failing as Fail does.
  void Check(lxw_error error) const {
    if (error != LXW_NO_ERROR)
      Fail(error);
  }
  // Closes the workbook and renames it into place. Throws TableError.
  void Commit();

 private:
  struct Closer {
    void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
  };
  QString hostPath_;
  OutputFile pending_;
  // libxlsxwriter writes its numbers (cell values, column widths, margins) with printf.
  CNumericLocale numbers_;
  std::unique_ptr<lxw_workbook, Closer> workbook_;
};

// Puts an image into the page header of a sheet. Throws TableError as PendingWorkbook::Fail.
void SetSheetHeaderImage(const PendingWorkbook& workbook, lxw_worksheet* sheet,
                         const SheetHeaderImage& image);

// The number format of the system's currency: the amount between the texts the page writes
// around it (CurrencyPatternOf), a section for each sign, so a cell shows what the page shows:
// "\"$\"#,##0.00;\"($\"#,##0.00\")\"" in English, "#,##0.00\" €\";\"-\"#,##0.00\" €\"" in
// German.
QByteArray CurrencyNumberFormat();

// The number formats of the cells both workbooks write.
enum class NumberForm : std::uint8_t { General, Currency, Date, Time, Timestamp };

// Gives a cell format the number format of a form (the currency's: CurrencyNumberFormat).
void SetNumberForm(lxw_format* format, NumberForm form);

// Gives a cell format a highlight's bold, text colour and background.
void ApplyHighlightStyle(lxw_format* format, const HighlightStyle& style);

// The cell formats of a workbook by number form and highlight style, each made when first asked
// for; the workbook owns them.
class CellFormatCache {
 public:
  explicit CellFormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

  lxw_format* Of(NumberForm form, const HighlightStyle& style);

 private:
  static constexpr std::uint32_t NoColor = 0xFFFFFFFFU;
  using Key = std::tuple<NumberForm, bool, std::uint32_t, std::uint32_t>;
  lxw_workbook* workbook_;
  std::map<Key, lxw_format*> made_;
};

}  // namespace qdl
