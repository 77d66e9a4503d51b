// The main window's state without a widget: the definition, the views and the query.
#include "definition/ReportSession.h"

#include "definition/GridLayout.h"

namespace qdl {

// Holds the main window's state and announces changes through signals, so forms can follow it
// without being known here. The setters store first and emit afterwards, which lets a listener
// read the new value at once. SelectView and NotebookPageChanged work as a pair that keeps menu
// and notebook on the same view and has the SQL rebuilt when a view needs it. ClearDefinition uses
// these operations to return to an untitled report.
ReportSession::ReportSession(db::DatabaseAccess& database, Prompter& prompter, QObject* parent)
    : QObject(parent), database_(database), prompter_(prompter) {}

void ReportSession::SetSqlModified(bool modified) {
  if (sqlModified_ == modified)
    return;
  sqlModified_ = modified;
  Q_EMIT SqlChanged();
}

void ReportSession::GiveParameters(ParameterValues values) {
  parameters_ = std::move(values);
  Q_EMIT ParametersGiven();
}

void ReportSession::ClearSql() {
  sqlLines_.clear();
  // Set directly rather than through SetSqlModified, so that a single SqlChanged covers both
  // changes.
  sqlModified_ = false;
  Q_EMIT SqlChanged();
}

void ReportSession::AddSqlLine(const QString& line) {
  // Whole: a cut line would change the statement.
  sqlLines_.append(line);
  Q_EMIT SqlChanged();
}

void ReportSession::AppendToLastLine(const QString& text) {
  if (sqlLines_.isEmpty())
    return;
  sqlLines_.last() += text;
  Q_EMIT SqlChanged();
}

void ReportSession::SetSqlFromEditor(const QString& text) {
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Splitting an empty text would give one empty line, so it is turned into an empty list instead;
  // "a\r\nb" gives two lines.
  sqlLines_ = normalized.isEmpty() ? QStringList() : normalized.split(QLatin1Char('\n'));
  sqlModified_ = true;
  Q_EMIT SqlChanged();
}

void ReportSession::SetStatus(const QString& text) {
  status_ = text;
  Q_EMIT StatusChanged();
}

void ReportSession::SetPageBox(const QString& text) {
  if (pageBox_ == text)
    return;
  pageBox_ = text;
  Q_EMIT PageBoxChanged();
}

int ReportSession::CurrentPage() const {
  bool ok = false;
  const int page = pageBox_.trimmed().toInt(&ok);
  // " 3 " gives 3; an empty or non-numeric box gives 0.
  return ok ? page : 0;
}

void ReportSession::SetCaption(const QString& caption) {
  if (caption_ == caption)
    return;
  caption_ = caption;
  Q_EMIT CaptionChanged();
}

void ReportSession::SetPreviewSize(QSize size) {
  if (previewSize_ == size)
    return;
  previewSize_ = size;
  Q_EMIT PreviewSizeChanged();
}

QString PrintCaptionFor(bool printing) {
  return printing ? ReportSession::tr("&Cancel") : ReportSession::tr("&Print");
}

void ReportSession::SetPrinting(bool printing) {
  if (printing_ == printing)
    return;
  printing_ = printing;
  Q_EMIT PrintControlsChanged();
}

void ReportSession::SelectView(View view, bool fromMenu) {
  laidOutView_ = view;
  switches_ = SwitchesFor(view);
  Q_EMIT ViewLaidOut();
  // The regenerator may still be unset. Only a notebook change reaches it directly; a menu choice
  // gets there through the nested call below.
  if (!fromMenu && regenerate_) {
    if (view == View::ViewSql)
      regenerate_(false);
    if (view == View::PreviewReport)
      regenerate_(true);
  }
  // A menu choice of another page stores it, emits the move, and re-enters SelectView with
  // fromMenu false. That ends the recursion after one step, but ViewLaidOut is emitted twice.
  // Choosing the page already shown regenerates nothing.
  if (fromMenu && notebookPage_ != static_cast<int>(view)) {
    notebookPage_ = static_cast<int>(view);
    Q_EMIT NotebookPageMoved();
    NotebookPageChanged(notebookPage_);
  }
}

void ReportSession::NotebookPageChanged(int page) {
  notebookPage_ = page;
  // The page number is cast unchecked, so notebook pages must be numbered as the View values are.
  SelectView(static_cast<View>(page), false);
}

void ClearDefinition(ReportSession& session) {
  StringGrid& fields = session.FieldGrid();
  for (int column = 1; column < fields.ColumnCount(); ++column) {
    // Row 0 is cleared too, since in columns from 1 on it holds the report's headings; the labels
    // in column 0 stay.
    for (int row = 0; row < fields.RowCount(); ++row)
      fields.SetCell(column, row, QStringLiteral(" "));
  }
  StringGrid& links = session.LinkGrid();
  for (int row = 1; row <= MaxLinks; ++row) {
    for (int column = LinkColumn::LeftField; column <= LinkColumn::RightType; ++column) {
      links.SetCell(column, row, QStringLiteral(" "));
    }
  }
  session.Tables().Clear();
  session.ClearSql();
  ApplyDefaultSettings(session.Settings(), false);
  // Starts from the system-dependent options of a new report, not from the plain defaults.
  session.Definition().options = NewReportOptions();
  session.Parameters().clear();
  session.Definition().logo = ReportLogo();
  session.SetCaption(
      ReportSession::tr("%1: Untitled").arg(session.Setting(SettingIndex::ProductName)));
  // Define Search does not call the regenerator, so the SQL emptied above is not rebuilt here.
  session.SelectView(View::DefineSearch, true);
}

}  // namespace qdl
