// The prompter of the window: message boxes and the standard dialogs.
#include "main/QtPrompter.h"

#include "editor/QdlParams.h"
#include "output/PageMeasures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace qdl {

namespace {
// Not the application's display name: Qt would append that to every window title too.
QString Title() {
  return QStringLiteral("Quendel");
}
}  // namespace

// While long work runs: user input waits (it would start other commands in the middle of the
// work), Escape and the cancel button request its stop; painting and timers go on.
class QtPrompter::LongWorkFilter final : public QObject {
 public:
  // A filter on the application object sees the events of the GUI thread's objects before they do,
  // so one filter covers all windows and dialogs. Without a cancel button, Escape is the one way
  // left here to request the stop.
  LongWorkFilter(QAbstractButton* cancel, StopToken stop)
      : cancel_(cancel), stop_(std::move(stop)) {
    QCoreApplication::instance()->installEventFilter(this);
    if (cancel_) {
      // With this filter as the connection's context, the connection ends with the filter, and
      // repeated runs don't pile up handlers on the button.
      connect(cancel_, &QAbstractButton::clicked, this, [this] { stop_.Request(); });
      cancel_->show();
      cancel_->raise();
    }
  }
  // The button may have been destroyed during the work; the QPointer is then null and there is
  // nothing to hide.
  ~LongWorkFilter() override {
    QCoreApplication::instance()->removeEventFilter(this);
    if (cancel_)
      cancel_->hide();
  }
  LongWorkFilter(const LongWorkFilter&) = delete;
  LongWorkFilter& operator=(const LongWorkFilter&) = delete;

  // Events are handled at most every 50 ms: often enough to paint, rarely enough to cost little.
  bool Due() {
    // The timer is invalid until its first start, so the first call is always due. Calls at 0, 20,
    // 49 and 50 ms give true, false, false, true.
    if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 50)
      return false;
    sinceEvents_.start();
    return true;
  }

 protected:
  // Returning true swallows the event and false lets it go on to its receiver. A mouse press comes
  // through twice, first for the native window and then for the widget under the pointer, which is
  // why the two are told apart below.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
          stop_.Request();
        // Key presses are swallowed whatever the key, Escape too, so it can't also close a dialog.
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // The window passes a press on to the widget under it (which would take the focus):
        // only one over the cancel button goes on.
        if (watched->isWindowType())
          return !OverCancel(*static_cast<QMouseEvent*>(event));
        // At the widget stage only the cancel button may take the press; objects that are not
        // widgets are left alone.
        return watched->isWidgetType() && watched != cancel_;
      case QEvent::MouseButtonRelease:
        // Always to the window, so that a press ends; of the widgets only the button takes it.
        return watched->isWidgetType() && watched != cancel_;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::Wheel:
      case QEvent::Close:
        // Swallowing Close keeps a window open while the work that may depend on it runs. Objects
        // that are neither widgets nor windows still get these events.
        return watched->isWidgetType() || watched->isWindowType();
      default:
        return false;
    }
  }

 private:
  // The event's own position is relative to the window, so the global position is mapped into the
  // button's coordinates. With no button, or a hidden one, the answer is false and the window gets
  // no presses at all.
  bool OverCancel(const QMouseEvent& event) const {
    return cancel_ && cancel_->isVisible() &&
           cancel_->rect().contains(cancel_->mapFromGlobal(event.globalPosition().toPoint()));
  }

  // Becomes null by itself if the button is destroyed first.
  QPointer<QAbstractButton> cancel_;
  StopToken stop_;
  QElapsedTimer sinceEvents_;
};

// The constructor and destructor are defined here because the unique_ptr members need the full
// types of QPrinter and LongWorkFilter to delete them, and the header only declares those.
QtPrompter::QtPrompter() = default;
QtPrompter::~QtPrompter() = default;

// The filter's lifetime is the long work: its constructor starts holding input back and its
// destructor stops. End one run before beginning the next, since the assignment builds the new
// filter first and the old one's destructor would then hide the button just shown.
void QtPrompter::BeginLongWork(const StopToken& stop) {
  longWork_ = std::make_unique<LongWorkFilter>(cancel_, stop);
}

// Does nothing when no long work is running, so an extra call is harmless.
void QtPrompter::EndLongWork() {
  longWork_.reset();
}

// Meant to be called often from inside the work; Due() lets few of the calls through, and outside
// long work it returns at once. Socket notifiers are left out, so their handlers don't run in the
// middle of the work; what they have to report is kept for a later round of events.
void QtPrompter::HandleLongWorkInput() {
  if (longWork_ && longWork_->Due())
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

// The printer is created on first use and then kept, so what is chosen in the setup dialog is
// still there in the print dialog and for the print job.
QPrinter& QtPrompter::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without a printer installed Qt prints to PDF on A4 in every locale: the locale's paper,
    // as --pdf uses.
    if (printer_->outputFormat() == QPrinter::PdfFormat)
      printer_->setPageSize(LocalePaper());
  }
  return *printer_;
}

void QtPrompter::ShowMessage(const QString& text, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                  Title(), text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtPrompter::ShowError(const QString& text) {
  QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok, parent_);
  box.exec();
}

bool QtPrompter::AskYesNo(const QString& text) {
  QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::Yes | QMessageBox::No,
                  parent_);
  // Anything but Yes, closing the box included, counts as no.
  return box.exec() == QMessageBox::Yes;
}

Answer QtPrompter::AskYesNoCancel(const QString& text, Answer defaultAnswer) {
  QMessageBox box(QMessageBox::Question, Title(), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  switch (defaultAnswer) {
    case Answer::Yes:
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case Answer::No:
      box.setDefaultButton(QMessageBox::No);
      break;
    case Answer::Cancel:
      box.setDefaultButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Closing the box or pressing Escape ends here as well, so a caller can treat both as Cancel.
    default:
      return Answer::Cancel;
  }
}

// Takes the parts in pairs and adds the pattern to a description that lacks it: "Text
// (*.txt)|*.txt|All|*.*" gives "Text (*.txt)" and "All (*.*)". A last part without a partner is
// dropped, and an empty string gives an empty list.
QStringList QtFileFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts.at(i);
    const QString& pattern = parts.at(i + 1);
    filters.append(description.contains(pattern)
                       ? description
                       : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return filters;
}

// Reads the second part of each pair, so entry i here belongs to filter i of QtFileFilters.
// "Text|*.txt|Images|*.bmp;*.gif" gives "txt" and an empty string; the empty entry has to stay to
// keep the two lists in step.
QStringList FilterExtensions(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList extensions;
  for (qsizetype i = 1; i < parts.size(); i += 2) {
    const QString& pattern = parts.at(i);
    extensions.append(pattern.startsWith(QLatin1String("*.")) && !pattern.contains(QLatin1Char(';'))
                          ? pattern.mid(2)
                          : QString());
  }
  return extensions;
}

// With the extensions "txt" and "csv" and index 1, "sales.TXT" becomes "sales.csv", while
// "sales.v2" stays because "v2" is not in the list. The index must be within the list.
QString WithExtension(const QString& name, const QStringList& extensions, qsizetype index) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A slash after the last dot means that the dot belongs to a directory, as in
  // "/data.old/report", and the file has no extension.
  if (dot < 0 || name.indexOf(QLatin1Char('/'), dot) >= 0)
    return name;
  if (!extensions.contains(name.mid(dot + 1), Qt::CaseInsensitive))
    return name;
  return name.left(dot + 1) + extensions.at(index);
}

std::optional<FileDialogResult> QtPrompter::RunFileDialog(const FileDialogRequest& request,
                                                          bool save) {
  QFileDialog dialog(parent_, request.title, request.directory);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  const QStringList filters = QtFileFilters(request.filter);
  dialog.setNameFilters(filters);
  // An index out of range leaves the dialog's own choice of filter. The filters must already be
  // set, or there would be nothing to select.
  if (request.selectedFilter >= 0 && request.selectedFilter < filters.size()) {
    dialog.selectNameFilter(filters.at(request.selectedFilter));
  }
  if (!request.defaultExtension.isEmpty())
    dialog.setDefaultSuffix(request.defaultExtension);
  // Choosing a file type makes its extension the default and puts it on the name typed, in
  // place of the extension of another of the types.
  const QStringList extensions = FilterExtensions(request.filter);
  if (!request.defaultExtension.isEmpty()) {
    // Connected only when the caller gave a default extension; otherwise changing the type leaves
    // the typed name alone.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, extensions, filters](const QString& filter) {
          const qsizetype index = filters.indexOf(filter);
          // Filters whose pattern is not a single extension have an empty entry and must not
          // change the suffix or the name.
          if (index < 0 || index >= extensions.size() || extensions.at(index).isEmpty())
            return;
          dialog.setDefaultSuffix(extensions.at(index));
          // Looks up the name field of Qt's own file dialog by its object name. Where no such
          // child exists, just the default suffix changes.
          auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          if (name != nullptr)
            name->setText(WithExtension(name->text(), extensions, index));
        });
  }
  if (!request.fileName.isEmpty())
    dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  // The filter comes back as its index in the request's list, or -1 when the dialog's filter is
  // not among them.
  return FileDialogResult{dialog.selectedFiles().constFirst(),
                          static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

std::optional<FileDialogResult> QtPrompter::ChooseSaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<FileDialogResult> QtPrompter::ChooseOpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<FontChoice> QtPrompter::ChooseFont(const FontChoice& preset) {
  QFont initial(preset.face, preset.pointSize);
  initial.setBold(preset.bold);
  initial.setItalic(preset.italic);
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, initial, parent_,
                                            QCoreApplication::translate("qdl::QtPrompter", "Font"),
                                            QFontDialog::ScalableFonts);
  if (!ok)
    return std::nullopt;
  FontChoice choice;
  choice.face = chosen.family();
  // A font sized in pixels reports a point size of -1; the preset size is kept then.
  choice.pointSize = chosen.pointSize() > 0 ? chosen.pointSize() : preset.pointSize;
  choice.bold = chosen.bold();
  choice.italic = chosen.italic();
  choice.underline = chosen.underline();
  choice.strikeOut = chosen.strikeOut();
  return choice;
}

std::optional<std::vector<QString>> QtPrompter::AskParameters(const ParameterRequest& request) {
  TfrmQdlParams dialog(request, *this, parent_);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Values();
}

std::optional<PrintChoice> QtPrompter::ChoosePrintRange(const PrintDialogRequest& request) {
  QPrintDialog dialog(&Printer(), parent_);
  dialog.setMinMax(request.minPage, request.maxPage);
  dialog.setFromTo(request.fromPage, request.toPage);
  // The options are read after setMinMax, because that call switches the page range on by itself;
  // setting the flag here takes it off again where page numbers are not allowed.
  QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
  options.setFlag(QAbstractPrintDialog::PrintPageRange, request.allowPageNumbers);
  options.setFlag(QAbstractPrintDialog::PrintSelection, request.allowSelection);
  dialog.setOptions(options);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  PrintChoice choice;
  switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
      choice.range = PrintRangeKind::Selection;
      break;
    case QAbstractPrintDialog::PageRange:
      choice.range = PrintRangeKind::Pages;
      break;
    // The ranges without a kind of their own, such as the current page, count as All.
    default:
      choice.range = PrintRangeKind::All;
      break;
  }
  choice.fromPage = dialog.fromPage();
  choice.toPage = dialog.toPage();
  return choice;
}

void QtPrompter::ShowPrinterSetup() {
  QPageSetupDialog dialog(&Printer(), parent_);
  // The result needs no check: accepting writes the settings into the shared printer, and
  // cancelling leaves it as it was.
  dialog.exec();
}

void QtPrompter::OpenHelp(const QString& helpFile, int context) {
  if (helpHandler_) {
    // The empty keyword marks a jump to a context; SearchHelp uses the same handler with context 0
    // and a keyword instead.
    helpHandler_(helpFile, context, QString());
  } else {
    ShowError(
        QCoreApplication::translate("qdl::QtPrompter", "The help file %1 could not be opened.")
            .arg(helpFile));
  }
}

void QtPrompter::SearchHelp(const QString& helpFile, const QString& keyword) {
  if (helpHandler_) {
    helpHandler_(helpFile, 0, keyword);
  } else {
    ShowError(
        QCoreApplication::translate("qdl::QtPrompter", "The help file %1 could not be opened.")
            .arg(helpFile));
  }
}

void QtPrompter::SetBusy(bool busy) {
  if (busy) {
    // Qt keeps override cursors on a stack, so each call with true needs its own call with false
    // before the normal cursor returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtPrompter::ProcessEvents() {
  // Unlike HandleLongWorkInput this has no time limit between calls and includes sockets. During
  // long work the filter still holds back user input.
  QApplication::processEvents();
}

}  // namespace qdl
