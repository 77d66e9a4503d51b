// Writing the open result into an XLSX workbook laid out as the report: titles, group headings,
// subtotals as formulas.
#include "output/ReportWorkbook.h"

#include "database/DatabaseError.h"
#include "database/SpreadsheetText.h"
#include "database/TypeCode.h"
#include "definition/ReportSession.h"
#include "output/GroupLayout.h"
#include "output/Highlights.h"
#include "output/PendingWorkbook.h"
#include "output/TotalTally.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace qdl {

using db::TableError;
using db::TypeCode;

// Gathers what the workbook needs from the session. Types are matched by position: the displayed
// column at index j gets the type of result column j, so both have to run in the same order.
ReportWorkbookInput ReportWorkbookInputOf(ReportSession& session,
                                          const ReportEnvironment& environment) {
  ReportWorkbookInput input;
  input.columns = CollectDisplayedColumns(session.FieldGrid());
  for (size_t j = 0; j < input.columns.size(); ++j)
    input.columns[j].FieldType = session.Database().ColumnType(static_cast<int>(j));
  input.page = ReadPageSettings(session.Settings());
  input.codes =
      ReportFieldCodes(session, input.page.title, 1, environment.today(), environment.now());
  // Titles go once on a named sheet and not on each printed page, so the page in the field codes
  // is fixed at 1.
  input.codes.page = 1;
  input.pagePerGroup = session.Definition().options.pagePerGroup;
  return input;
}

// Cleans the value, cuts it to 31 characters and numbers it until no taken name matches, ignoring
// case. "A/B" becomes "A B", and if "a b" is taken already, "A B (2)".
QString SheetNameFor(const QString& value, int number, const std::vector<QString>& taken) {
  QString name;
  // Characters a sheet name may not hold turn into spaces instead of vanishing, so the words
  // around them stay apart.
  for (const QChar c : value)
    name +=
        QStringLiteral("[]:*?/\\").contains(c) || c.category() == QChar::Other_Control ? u' ' : c;
  name = name.trimmed();
  // A leading or trailing apostrophe is refused by spreadsheets too.
  while (name.startsWith(u'\''))
    name = name.mid(1).trimmed();
  while (name.endsWith(u'\''))
    name.chop(1);
  if (name.isEmpty())
    name = QStringLiteral("Sheet%1").arg(number);
  // Spreadsheets accept sheet names of at most 31 characters.
  name.truncate(31);
  const auto isTaken = [&](const QString& candidate) {
    return std::any_of(taken.begin(), taken.end(), [&](const QString& other) {
      return other.compare(candidate, Qt::CaseInsensitive) == 0;
    });
  };
  QString unique = name;
  for (int n = 2; isTaken(unique); ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    // The base is shortened to make room for the suffix: a 31-character name keeps its first 27
    // characters before " (2)".
    unique = name.left(31 - suffix.size()) + suffix;
  }
  return unique;
}

namespace {

HighlightStyle Bold() {
  HighlightStyle style;
  style.bold = true;
  return style;
}

NumberForm FormOf(int fieldType) {
  return static_cast<TypeCode>(fieldType) == TypeCode::Currency ? NumberForm::Currency
                                                                : NumberForm::General;
}

// The SUBTOTAL function number of a total kind: the total leaves out rows the filter hides
// and the subtotal rows inside its range.
int SubtotalFunction(TotalKind kind, bool numeric) {
  // Function 2 counts cells holding numbers and 3 counts cells that are not empty, so a count over
  // text, dates or booleans needs 3.
  switch (kind) {
    case TotalKind::Sum:
      return 9;
    case TotalKind::Count:
      return numeric ? 2 : 3;
    case TotalKind::Average:
      return 1;
    case TotalKind::Minimum:
      return 5;
    case TotalKind::Maximum:
      return 4;
    case TotalKind::None:
      break;
  }
  return 9;
}

// Turns a zero-based column into letters by base 26 without a zero digit, hence the n - 1 in both
// places. Column 27 starts with n = 28, which gives B, then n = 1, which gives A: "AB".
QString ColumnLetters(int column) {
  QString letters;
  for (int n = column + 1; n > 0; n = (n - 1) / 26)
    letters.prepend(QChar(u'A' + (n - 1) % 26));
  return letters;
}

// Where a total's rows begin: the sheet and its row.
struct RowPlace {
  // An index into spans_; the row beside it is zero-based, as in the library calls.
  int sheet = 0;
  lxw_row_t row = 0;
};

// The rows of one sheet that hold the body: from first to the last written.
struct SheetSpan {
  // The name the sheet really got, after cleaning and numbering; formulas on later sheets refer to
  // it.
  QString name;
  lxw_row_t first = 0;
  lxw_row_t last = 0;  // one past the last written row
};

// Writes the rows strictly downwards, row_ being the next free one. OpenSheet has to come before
// any row, and CloseSheet after the last. Rows are taken from the database's current record, which
// the caller moves. The database, input and workbook are held by reference and must outlive this
// object.
class ReportSheets {
 public:
  // The minimum of 4 rows leaves a continuation sheet, whose heading takes row 0, three rows for
  // the body. It also keeps a negative limit from turning into a huge unsigned one.
  ReportSheets(db::DatabaseAccess& database, const ReportWorkbookInput& input,
               const PendingWorkbook& book, int rowsPerSheet)
      : database_(database),
        input_(input),
        book_(book),
        formats_(book.Get()),
        rowsPerSheet_(static_cast<lxw_row_t>(std::max(rowsPerSheet, 4))) {
    // types_ and rules_ run parallel to the columns, in the form HighlightRecord takes. Without
    // any rule marked_ stays false and Record skips the highlighting.
    for (const DisplayedColumn& column : input.columns) {
      types_.push_back(column.FieldType);
      rules_.push_back(column.Highlights);
      if (!column.Highlights.empty())
        marked_ = true;
    }
    tallies_.resize(input.columns.size());
  }

  // Counts texts altered by Text, titles and headings included, so an altered column label counts
  // again on each further sheet.
  int ChangedCells() const { return changedCells_; }

  // Starts a sheet named after value (empty: a plain name); titles only on the first sheet of
  // a name, the headings on every one.
  void OpenSheet(const QString& value, bool titles) {
    // The previous sheet is closed first, because its end and its filter are worked out from row_
    // and heading_, which are overwritten below.
    CloseSheet();
    // When Room continues a sheet, value refers to value_ itself; the assignment then changes
    // nothing.
    value_ = value;
    std::vector<QString> taken;
    for (const SheetSpan& span : spans_)
      taken.push_back(span.name);
    const int number = static_cast<int>(spans_.size()) + 1;
    const QString name = SheetNameFor(value, number, taken);
    sheet_ = workbook_add_worksheet(book_.Get(), name.toUtf8().constData());
    if (sheet_ == nullptr)
      book_.Fail(LXW_ERROR_SHEETNAME_ALREADY_USED);
    row_ = 0;
    filtered_ = false;
    const int columns = static_cast<int>(input_.columns.size());
    for (int c = 0; c < columns; ++c) {
      worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                           std::clamp(input_.columns[static_cast<size_t>(c)].Width, 1, 255),
                           nullptr);
    }
    if (titles) {
      // A blank title takes no row. With both texts the titles stand in rows 0 and 1, row 2 stays
      // empty and the headings go to row 3; with neither, the headings are in row 0.
      for (const QString& text : {input_.page.title, input_.page.subTitle}) {
        if (text.trimmed().isEmpty())
          continue;
        Text(0, ExpandFieldCodes(text, input_.codes), formats_.Of(NumberForm::General, Bold()));
        ++row_;
      }
      if (row_ > 0)
        ++row_;
    }
    heading_ = row_;
    for (int c = 0; c < columns; ++c)
      Text(c, database_.ColumnLabel(c), formats_.Of(NumberForm::General, Bold()));
    ++row_;
    // Freezes everything above the body, so the titles stay in view along with the headings.
    worksheet_freeze_panes(sheet_, row_, 0);
    worksheet_repeat_rows(sheet_, heading_, heading_);
    if (input_.page.portrait)
      worksheet_set_portrait(sheet_);
    else
      worksheet_set_landscape(sheet_);
    worksheet_set_margins(sheet_, input_.page.left, input_.page.right, input_.page.top,
                          input_.page.bottom);
    // One page wide; the 0 lets the height run to as many pages as needed.
    worksheet_fit_to_pages(sheet_, 1, 0);
    if (input_.headerImage)
      SetSheetHeaderImage(book_, sheet_, *input_.headerImage);
    // The span starts out empty. Its end is not known until CloseSheet, so code that needs the end
    // of the open sheet uses row_.
    spans_.push_back({name, row_, row_});
  }

  // Makes room for one more row, going on to a further sheet when this one is full.
  void Room() {
    // row_ is zero-based, so a sheet holds exactly rowsPerSheet_ rows: with a limit of 4, rows 0
    // to 3 are filled and row 4 opens the next sheet.
    if (row_ >= rowsPerSheet_)
      OpenSheet(value_, false);
  }

  // The place may lie just past a full sheet. That does no harm: the piece there is empty and
  // TotalFormula drops it.
  RowPlace Next() const { return {static_cast<int>(spans_.size()) - 1, row_}; }

  void Record() {
    Room();
    const int columns = static_cast<int>(input_.columns.size());
    // The rules are evaluated for the whole record before its first cell is written, as each cell
    // needs its finished style.
    const RecordHighlights marks =
        marked_ ? HighlightRecord(rules_, types_,
                                  [&](int c) {
                                    return HighlightValue(database_.ColumnValue(c),
                                                          types_[static_cast<size_t>(c)]);
                                  })
                : RecordHighlights{};
    for (int c = 0; c < columns; ++c) {
      const DisplayedColumn& column = input_.columns[static_cast<size_t>(c)];
      // The tallies run over the whole result, across sheets and groups, and supply the figures of
      // GrandTotals.
      if (column.IsTotalled())
        tallies_[static_cast<size_t>(c)].Add(database_, c, column.Kind);
      Cell(c, marked_ ? marks.cells[static_cast<size_t>(c)] : HighlightStyle{});
    }
    ++row_;
  }

  // Takes the group's value from the current record, so the caller must first move to a record of
  // that group.
  void Heading(int column) {
    Room();
    Text(column, database_.ColumnText(column), formats_.Of(NumberForm::General, Bold()));
    ++row_;
  }

  void Gap() {
    Room();
    ++row_;
  }

  // A row of totals over the rows from since to here, figures the values the report shows.
  void Totals(const RowPlace& since, const std::vector<double>& figures) {
    // Must come before the formula is built: it may open a further sheet, which changes both the
    // current sheet and the row where the range ends.
    Room();
    for (size_t c = 0; c < input_.columns.size(); ++c) {
      const DisplayedColumn& column = input_.columns[c];
      if (!ShowsTotal(column))
        continue;
      const QString formula = TotalFormula(since, static_cast<int>(c), column);
      lxw_format* format = formats_.Of(FormOf(column.FieldType), Bold());
      const QByteArray text = formula.toUtf8();
      const double figure = c < figures.size() ? figures[c] : 0;
      // The figure is stored as the formula's result for programs that show the file without
      // recalculating. NaN cannot be stored as a cell's number, so such a formula goes in without
      // one.
      const lxw_error error =
          std::isnan(figure) ? worksheet_write_formula(sheet_, row_, static_cast<lxw_col_t>(c),
                                                       text.constData(), format)
                             : worksheet_write_formula_num(sheet_, row_, static_cast<lxw_col_t>(c),
                                                           text.constData(), format, figure);
      Check(error);
    }
    ++row_;
  }

  // The grand totals over every sheet's body.
  void GrandTotals() {
    std::vector<double> figures;
    for (size_t c = 0; c < input_.columns.size(); ++c)
      figures.push_back(tallies_[c].Figure(input_.columns[c].Kind));
    // The filter and its sorting leave the grand totals below them. Rows above the one being
    // written are gone in constant memory mode: the filter is set before the totals go in.
    Room();
    // Set after Room, so that it lands on the sheet that takes the totals. It also sets filtered_,
    // which keeps CloseSheet from replacing it with a range that includes the totals row.
    SetFilter();
    // Starts at the first body row of the first sheet, so at least one sheet must have been
    // opened.
    Totals({0, spans_.front().first}, figures);
  }

  // Does nothing when no sheet is open, so OpenSheet can call it before the first sheet too.
  void CloseSheet() {
    if (sheet_ == nullptr)
      return;
    spans_.back().last = row_;
    if (!filtered_)
      SetFilter();
    sheet_ = nullptr;
  }

 private:
  void Check(lxw_error error) const {
    if (error != LXW_NO_ERROR)
      book_.Fail(error);
  }

  // The autofilter over the headings and the body rows written so far.
  void SetFilter() {
    // With headings in row 3 and row_ at 10 the filter covers rows 3 to 9; with no body rows it
    // covers the headings alone.
    const lxw_row_t last = row_ > heading_ + 1 ? row_ - 1 : heading_;
    // The maximum keeps the unsigned subtraction from wrapping when there are no columns.
    Check(worksheet_autofilter(
        sheet_, heading_, 0, last,
        static_cast<lxw_col_t>(std::max<size_t>(input_.columns.size(), 1) - 1)));
    filtered_ = true;
  }

  void Text(int column, const QString& text, lxw_format* format) {
    bool changed = false;
    const QString kept = db::WithoutXmlForbidden(text, &changed);
    if (changed)
      ++changedCells_;
    // A string cell is never run as a formula, whatever it starts with.
    Check(worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column),
                                 kept.toUtf8().constData(), format));
  }

  // Writes the value in its own type rather than as text, so that totals, sorting and filters work
  // on it. What has no fitting cell type ends up in Text.
  void Cell(int column, const HighlightStyle& style) {
    const auto col = static_cast<lxw_col_t>(column);
    const int fieldType = types_[static_cast<size_t>(column)];
    const auto type = static_cast<TypeCode>(fieldType);
    const QString text = database_.ColumnText(column);
    // An empty value writes no cell, and counts and averages pass over it. A highlighted one gets
    // a blank cell, since the format needs a cell to sit on.
    if (text.isEmpty()) {
      if (!style.IsEmpty())
        Check(worksheet_write_blank(sheet_, row_, col, formats_.Of(NumberForm::General, style)));
      return;
    }
    if (IsNumericType(fieldType)) {
      Check(worksheet_write_number(sheet_, row_, col, database_.ColumnNumber(column),
                                   formats_.Of(FormOf(fieldType), style)));
      return;
    }
    if (type == TypeCode::Boolean) {
      Check(worksheet_write_boolean(sheet_, row_, col,
                                    text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0,
                                    formats_.Of(NumberForm::General, style)));
      return;
    }
    if (type == TypeCode::Date || type == TypeCode::DateTime) {
      const std::optional<QDateTime> value = database_.ColumnDateTime(column);
      // Sheet dates begin in 1900. An earlier date, or a value that yields no date, falls through
      // and is written as text.
      if (value && value->date().year() >= 1900) {
        lxw_datetime stamp{};
        stamp.year = value->date().year();
        stamp.month = value->date().month();
        stamp.day = value->date().day();
        // For a plain date the time fields keep the zeros they were initialised with.
        if (type == TypeCode::DateTime) {
          stamp.hour = value->time().hour();
          stamp.min = value->time().minute();
          stamp.sec = value->time().second();
        }
        Check(worksheet_write_datetime(
            sheet_, row_, col, &stamp,
            formats_.Of(type == TypeCode::Date ? NumberForm::Date : NumberForm::Timestamp, style)));
        return;
      }
    }
    Text(column, text, formats_.Of(NumberForm::General, style));
  }

  // SUBTOTAL over the body rows from since up to the row before this one, on every sheet they
  // run over; pieces on several sheets are added up (an average from their sums and counts).
  QString TotalFormula(const RowPlace& since, int column, const DisplayedColumn& total) const {
    struct Piece {
      int sheet;
      lxw_row_t first;
      lxw_row_t last;  // one past
    };
    std::vector<Piece> pieces;
    const int current = static_cast<int>(spans_.size()) - 1;
    // The first sheet counts from since.row, later ones from their first body row; the open sheet
    // ends at row_, as its span has no end yet. For a sum in column B from row 10 of a "Sheet1"
    // ending at 100, continued on a sheet with body from row 1 and row_ at 5, the result is
    // SUBTOTAL(9,'Sheet1'!B11:B100)+SUBTOTAL(9,B2:B5).
    for (int s = since.sheet; s <= current; ++s) {
      const SheetSpan& span = spans_[static_cast<size_t>(s)];
      const lxw_row_t first = s == since.sheet ? since.row : span.first;
      const lxw_row_t last = s == current ? row_ : span.last;
      if (first < last)
        pieces.push_back({s, first, last});
    }
    const QString letters = ColumnLetters(column);
    const auto range = [&](const Piece& piece) {
      QString prefix;
      if (piece.sheet != current) {
        QString name = spans_[static_cast<size_t>(piece.sheet)].name;
        // Inside a quoted sheet name an apostrophe has to be doubled.
        name.replace(QLatin1Char('\''), QStringLiteral("''"));
        prefix = QLatin1Char('\'') + name + QStringLiteral("'!");
      }
      // Formulas number rows from 1. The first row therefore gets 1 added, while last, being one
      // past the end, already is the right number.
      return QStringLiteral("%1%2%3:%2%4")
          .arg(prefix, letters)
          .arg(piece.first + 1)
          .arg(piece.last);
    };
    const auto joined = [&](int function, const QString& glue) {
      QStringList parts;
      for (const Piece& piece : pieces)
        parts << QStringLiteral("SUBTOTAL(%1,%2)").arg(function).arg(range(piece));
      return parts.join(glue);
    };
    const int function = SubtotalFunction(total.Kind, IsNumericType(total.FieldType));
    // Grand totals of a result without records come here, their start and row_ being the same row.
    if (pieces.empty()) {
      // No rows: the figure of no values, as the report shows it.
      return total.Kind == TotalKind::Sum || total.Kind == TotalKind::Count
                 ? QStringLiteral("0")
                 : QStringLiteral("NA()");
    }
    if (pieces.size() == 1)
      return joined(function, QString());
    switch (total.Kind) {
      // Averages of pieces cannot simply be averaged: 10 rows averaging 1 and 30 averaging 5 give
      // (10 + 150) / 40 = 4, not 3. Function 2 counts numbers, the same cells an average uses.
      case TotalKind::Average:
        return QStringLiteral("(%1)/(%2)")
            .arg(joined(9, QStringLiteral("+")), joined(2, QStringLiteral("+")));
      case TotalKind::Minimum:
        return QStringLiteral("MIN(%1)").arg(joined(function, QStringLiteral(",")));
      case TotalKind::Maximum:
        return QStringLiteral("MAX(%1)").arg(joined(function, QStringLiteral(",")));
      default:
        return joined(function, QStringLiteral("+"));
    }
  }

  db::DatabaseAccess& database_;
  const ReportWorkbookInput& input_;
  // Must stay declared above formats_, which is built from it; members are initialised in the
  // order of declaration.
  const PendingWorkbook& book_;
  CellFormatCache formats_;
  lxw_row_t rowsPerSheet_;
  lxw_worksheet* sheet_ = nullptr;
  // The next row to write, zero-based; also one past the last written row.
  lxw_row_t row_ = 0;
  lxw_row_t heading_ = 0;
  bool filtered_ = false;
  QString value_;  // what the sheet is named by; its continuations are too
  // One entry per sheet in the order of creation; RowPlace::sheet indexes it.
  std::vector<SheetSpan> spans_;
  std::vector<int> types_;
  std::vector<std::vector<ColumnHighlight>> rules_;
  bool marked_ = false;
  std::vector<TotalTally> tallies_;
  int changedCells_ = 0;
};

// Asks at each 4096th record, first after record 4096. The exception leaves WriteReportWorkbook
// before the commit.
void AskStop(const StopToken& stop, long long& written) {
  constexpr long long RowsBetweenQuestions = 4096;
  if (++written % RowsBetweenQuestions == 0 && stop.Requested())
    throw db::CanceledError();
}

// The grouped report's lines, page by page as the group walk forms them; a page per outer
// group is a sheet per outer group.
void WriteGroupedLines(db::DatabaseAccess& database, const ReportWorkbookInput& input,
                       ReportSheets& sheets, const StopToken& stop) {
  const int records = database.RecordCount();
  const std::vector<int> groups = GroupColumns(input.columns);
  // Pages long enough that only a new outer group (with pagePerGroup) starts one.
  const long long lines =
      static_cast<long long>(records) * (static_cast<long long>(groups.size()) * 2 + 2) + 8;
  // Allows each record two lines per group and two more: 100 records in 2 groups give 100 x 6 + 8
  // = 608. The sum is made in 64 bits and capped, so it fits an int for huge results too.
  const int rows =
      static_cast<int>(std::min<long long>(lines, std::numeric_limits<int>::max() / 4));
  const GroupedPages pages =
      LayOutGroups(database, input.columns, records, rows, input.pagePerGroup, false, false);
  // For each group level, the row after its latest heading, where its subtotal range begins.
  std::vector<RowPlace> since(groups.size());
  long long written = 0;
  for (int page = 1; page <= pages.PageCount(); ++page) {
    const PageLines formed = FormPage(database, input.columns, pages, page);
    // Placed afresh for each page, once FormPage is done with the database. From here on current
    // must match the record the database stands on.
    database.FirstRecord();
    database.MoveBy(pages.PageRecord(page));
    int current = pages.PageRecord(page);
    // Without a page per group, later pages carry on below the rows already written.
    if (page == 1 || input.pagePerGroup) {
      QString name;
      if (input.pagePerGroup && !groups.empty() && !database.AtEnd())
        name = database.ColumnText(groups.front());
      sheets.OpenSheet(name, true);
    }
    for (const ReportLine& line : formed.lines) {
      switch (line.kind) {
        case ReportLine::Kind::Heading:
          // A heading may belong to a record other than the current one. The database goes there
          // and back, say 2 forward and 2 back, so the record rows that follow are not shifted.
          if (line.index != current)
            database.MoveBy(line.index - current);
          sheets.Heading(line.column);
          if (line.index != current)
            database.MoveBy(current - line.index);
          if (line.level < since.size())
            since[line.level] = sheets.Next();
          break;
        case ReportLine::Kind::Subtotal:
          // The level picks the start row and the line's index picks the figures; at() throws if
          // the level has no group.
          sheets.Totals(since.at(line.level), formed.subtotals[static_cast<size_t>(line.index)]);
          break;
        case ReportLine::Kind::Gap:
          // A new sheet per group needs no gap at its top.
          if (!input.pagePerGroup)
            sheets.Gap();
          break;
        // Left out here, because WriteReportWorkbook has GrandTotals write them after the walk.
        case ReportLine::Kind::Totals:
          break;
        case ReportLine::Kind::Record:
          sheets.Record();
          database.NextRecord();
          // Moves together with NextRecord, or the jumps to headings would miss their records.
          ++current;
          AskStop(stop, written);
          break;
      }
    }
  }
}

}  // namespace

// Writes the body, then the grand totals, then closes the last sheet and commits. Returns how many
// texts had to be altered. A stop request ends it with CanceledError.
int WriteReportWorkbook(db::DatabaseAccess& database, const ReportWorkbookInput& input,
                        const QString& hostPath, const StopToken& stop, int rowsPerSheet) {
  if (stop.Requested())
    throw db::CanceledError();
  // Declared before sheets, which keeps a reference to it and so must be destroyed first.
  PendingWorkbook workbook(hostPath);
  ReportSheets sheets(database, input, workbook, rowsPerSheet);
  // A result without records takes the plain path even when grouped, so it still gets a sheet with
  // titles and headings.
  if (GroupColumns(input.columns).empty() || database.RecordCount() == 0) {
    sheets.OpenSheet(QString(), true);
    long long written = 0;
    for (database.FirstRecord(); !database.AtEnd(); database.NextRecord()) {
      sheets.Record();
      AskStop(stop, written);
    }
  } else {
    WriteGroupedLines(database, input, sheets, stop);
  }
  // Needs the last sheet still open, so it has to come before CloseSheet.
  if (HasTotals(input.columns))
    sheets.GrandTotals();
  sheets.CloseSheet();

  // Comes last, so an error or a stop while the rows are written never reaches it.
  workbook.Commit();
  return sheets.ChangedCells();
}

}  // namespace qdl
