// The main window.
#include "main/QdlMain.h"

#include "definition/QdlTable.h"
#include "editor/QdlEdit.h"
#include "files/ReportFlows.h"
#include "format/QdlFormt.h"
#include "main/MainLayout.h"
#include "main/ProgramMemory.h"
#include "main/ToolbarIcons.h"
#include "reportsql/RegenerateSql.h"
#include "widgets/GridWords.h"
#include "widgets/PreviewPaintBox.h"
#include "widgets/SplitterBar.h"
#include "widgets/StringGridView.h"
#include "widgets/TablesOutlineView.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace qdl {

// Builds the main window and keeps it in step with the ReportSession, which holds the state.
// Session signals lead to methods that show that state, while user actions go back to the session,
// mostly wrapped in RunCommand. Where showing a state would fire the widget's own change signal,
// syncing_ is set so that the change is not reported back as the user's. The four views share one
// panel laid over the notebook, and the laid-out view decides which controls are visible there.
// ProgramMemory is optional: without it nothing is restored or stored.
TfrmQdlMain::TfrmQdlMain(ReportSession& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
  setObjectName(QStringLiteral("frmQdlMain"));
  setMinimumSize(590, 304);
  setWindowIcon(MakeApplicationIcon());
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("frmQdlMainClient"));
  setCentralWidget(central);
  // The tool panel must exist before the commands and the toolbar are made, since the buttons and
  // the page label are its children.
  panTools_ = new QWidget(central);
  panTools_->setObjectName(QStringLiteral("panTools"));
  CreateCommands();
  CreateToolbar();
  CreateViews();
  ConnectViews();
  statusBar()->setSizeGripEnabled(true);

  connect(&session_, &ReportSession::ViewLaidOut, this, [this] {
    ApplySwitches();
    LayoutViewPanel();
  });
  connect(&session_, &ReportSession::NotebookPageMoved, this, [this] {
    // setCurrentIndex emits currentChanged; without the flag the handler in CreateViews would send
    // the page back to the session as a choice of the user.
    syncing_ = true;
    tabMain_->setCurrentIndex(session_.NotebookPage());
    syncing_ = false;
  });
  connect(&session_, &ReportSession::CaptionChanged, this,
          [this] { setWindowTitle(session_.Caption()); });
  connect(&session_, &ReportSession::SqlChanged, this, [this] { ShowSqlText(); });
  connect(&session_, &ReportSession::SqlCaretPlaced, this, [this](int offset) {
    QTextCursor cursor = memViewCode_->textCursor();
    // characterCount includes the closing paragraph mark, so the last valid position is one less:
    // "abc" counts 4 and allows 0 to 3, an empty text counts 1 and allows only 0.
    cursor.setPosition(std::clamp(offset, 0, memViewCode_->document()->characterCount() - 1));
    memViewCode_->setTextCursor(cursor);
    memViewCode_->ensureCursorVisible();
  });
  connect(&session_, &ReportSession::StatusChanged, this, [this] { ShowStatus(); });
  connect(&session_, &ReportSession::PageBoxChanged, this,
          [this] { txtPage_->setText(session_.PageBox()); });
  connect(&session_, &ReportSession::PreviewSizeChanged, this, [this] { ApplyZoom(); });
  connect(&session_, &ReportSession::PreviewRepaintRequested, this,
          [this] { pntCanvas_->update(); });
  connect(&session_, &ReportSession::PrintControlsChanged, this, [this] {
    // The caption is set before the shortcut is cleared, because setting a button's text derives
    // its shortcut anew from the "&" in it.
    printButtonAction_->setIconText(session_.PrintCaption());
    if (!session_.Printing())
      findChild<QToolButton*>(QStringLiteral("cmdPrint"))
          ->setShortcut(QKeySequence());  // Alt+P is the tab's
    CommandAction(Command::FilePrintReport)->setEnabled(session_.PrintMenuEnabled());
  });
  connect(&session_, &ReportSession::PreviewScrollReset, this, [this] {
    scrCanvas_->horizontalScrollBar()->setValue(0);
    scrCanvas_->verticalScrollBar()->setValue(0);
  });

  connect(&session_, &ReportSession::ReportFileNamed, this, [this](const QString& path) {
    if (memory_ == nullptr)
      return;
    memory_->AddRecentReport(path);
    // The values given last to this report's parameters are proposed again; those given since
    // it opened stay.
    ParameterValues& given = session_.Parameters();
    // try_emplace skips a label that is already there: a "Year" of 2024 given in this session is
    // not replaced by a remembered 2023. The loop runs over a fresh copy, so its values can be
    // moved out.
    for (auto& [label, value] : memory_->ReportParameters(path))
      given.try_emplace(label, std::move(value));
    memory_->Sync();
    ShowRecentReports();
  });
  connect(&session_, &ReportSession::ParametersGiven, this, [this] {
    // A report still called "Untitled" has no path under which its values could be found again.
    const QString& file = session_.Setting(SettingIndex::ReportFile);
    if (memory_ == nullptr || file == QLatin1String("Untitled"))
      return;
    memory_->SetReportParameters(file, session_.Parameters());
    memory_->Sync();
  });

  session_.SetSqlRegenerator(
      [this](bool run) { RunCommand([this, run] { RegenerateSql(session_, run); }); });

  // The views are set up first; clearing the definition then fills them.
  ApplySwitches();
  session_.SelectView(View::DefineSearch, true);
  InitDefinition(session_.Definition());
  ClearDefinition(session_);
  session_.SetPageBox(QStringLiteral("1"));
  setWindowTitle(session_.Caption());
  ShowStatus();
  // The window is not shown yet; Qt delivers this resize to resizeEvent just before it first
  // appears, and the final layout is made there.
  resize(780, 520);
}

TfrmQdlMain::~TfrmQdlMain() = default;

QColor PreviewDeskColor() {
  return QColor(0xa0, 0xa0, 0xa0);
}

QAction* TfrmQdlMain::AddAction(QMenu* menu, const QString& name, const QString& caption) {
  auto* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

// The order matters: a caption's place is the page index that currentChanged reports and the
// session's NotebookPage must match.
QStringList TfrmQdlMain::TabCaptions() {
  return {tr("&Define Search"), tr("&Link Tables"), tr("View S&QL"), tr("&Preview Report")};
}

// Collects the letter after the first "&" of each tab and menu caption; the tabs give D, L, Q and
// P. Menus added after the call are not covered, and a caption without "&", or with it at the very
// end, adds nothing.
QString TfrmQdlMain::TakenAccessLetters() const {
  QString letters;
  QStringList captions = TabCaptions();
  for (const QAction* menu : menuBar()->actions())
    captions.append(menu->text());
  for (const QString& caption : captions) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 1 < caption.size())
      letters.append(caption.at(amp + 1).toUpper());
  }
  return letters;
}

// The x given here is only the starting place, as ShowStatus may push some of the buttons to the
// right. The name must match the one in the command table where ApplySwitches is to find the
// button.
QToolButton* TfrmQdlMain::AddButton(const QString& name, const QString& caption,
                                    const QString& hint, int x, int width, const QIcon& icon) {
  auto* button = new QToolButton(panTools_);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setIcon(icon);
  button->setIconSize(QSize(16, 16));
  button->setAutoRaise(true);
  // As on any toolbar: a key meant for the view must never press a button.
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                               : Qt::ToolButtonTextBesideIcon);
  button->setGeometry(x, 0, width, 25);
  QFont font = button->font();
  font.setPointSizeF(std::min(font.pointSizeF(), 8.5));
  button->setFont(font);
  return button;
}

void TfrmQdlMain::CreateToolbar() {
  labPage_ = new QLabel(tr("Page"), panTools_);
  labPage_->setObjectName(QStringLiteral("labPage"));
  labPage_->setAlignment(Qt::AlignCenter);
  QFont bold = labPage_->font();
  bold.setBold(true);
  labPage_->setFont(bold);
  labPage_->setGeometry(328, 0, 113, 25);
  // Stops a long query or export; shown only while one runs, over the print button.
  cmdCancel_ = new QPushButton(tr("Cancel"), panTools_);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setToolTip(tr("Stop the query or export (Esc)"));
  cmdCancel_->setGeometry(512, 0, 65, 25);
  cmdCancel_->setVisible(false);
  // Starts hidden and takes the text of the session's page box whenever that changes.
  txtPage_ = new QLineEdit(panTools_);
  txtPage_->setObjectName(QStringLiteral("txtPage"));
  txtPage_->setVisible(false);
  panTools_->setGeometry(0, 0, 600, 25);
}

void TfrmQdlMain::CreateViews() {
  tabMain_ = new QTabWidget(centralWidget());
  tabMain_->setObjectName(QStringLiteral("tabMain"));
  for (const QString& caption : TabCaptions()) {
    // The pages stay empty. The notebook supplies just the tabs; the views lie in panTab_, which
    // resizeEvent places and raises above it. The name uses the count before adding, so the first
    // page is tabPage0.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabPage%1").arg(tabMain_->count()));
    tabMain_->addTab(page, caption);
  }
  // Connected after the loop, because adding the first tab makes it current and emits the signal
  // before the window is ready to run a command.
  connect(tabMain_, &QTabWidget::currentChanged, this, [this](int page) {
    if (!syncing_)
      RunCommand([this, page] { session_.NotebookPageChanged(page); });
  });

  panTab_ = new QWidget(centralWidget());
  panTab_->setObjectName(QStringLiteral("panTab"));

  // The outline is made before the grids, since both take it as their drag source.
  outTables_ = new TablesOutlineView(session_.Tables(), panTab_);
  outTables_->setObjectName(QStringLiteral("outTables"));

  panSplit_ = new SplitterBar(panTab_);
  panSplit_->setObjectName(QStringLiteral("panSplit"));
  panSplit_->SetDragHandler([this](int x) { DragSplitterTo(x); });

  grdQuery_ = new StringGridView(session_.FieldGrid(), StringGridView::Moving::Columns, panTab_);
  grdQuery_->setObjectName(QStringLiteral("grdQuery"));
  grdQuery_->SetDragSource(outTables_);
  grdQuery_->SetCellPresenter(ShownFieldGridText);
  grdLink_ = new StringGridView(session_.LinkGrid(), StringGridView::Moving::Rows, panTab_);
  grdLink_->setObjectName(QStringLiteral("grdLink"));
  grdLink_->SetDragSource(outTables_);
  grdLink_->SetCellPresenter(ShownLinkGridText);

  memViewCode_ = new QPlainTextEdit(panTab_);
  memViewCode_->setObjectName(QStringLiteral("memViewCode"));
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setPointSize(10);
  memViewCode_->setFont(fixed);
  memViewCode_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memViewCode_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memViewCode_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(memViewCode_, &QPlainTextEdit::textChanged, this, [this] {
    if (!syncing_)
      RunCommand([this] { session_.SetSqlFromEditor(memViewCode_->toPlainText()); });
  });

  scrCanvas_ = new QScrollArea(panTab_);
  scrCanvas_->setObjectName(QStringLiteral("scrCanvas"));
  // The page lies as a sheet on the grey of the desk.
  scrCanvas_->setBackgroundRole(QPalette::Base);
  QPalette desk = scrCanvas_->palette();
  desk.setColor(QPalette::Base, PreviewDeskColor());
  desk.setColor(QPalette::Window, PreviewDeskColor());
  scrCanvas_->setPalette(desk);
  scrCanvas_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Wheel and resize events of the visible area arrive at the viewport, not at the scroll area, so
  // the filter has to sit there.
  scrCanvas_->viewport()->installEventFilter(this);
  scrCanvas_->horizontalScrollBar()->setSingleStep(40);
  scrCanvas_->verticalScrollBar()->setSingleStep(40);
  pntCanvas_ = new PreviewPaintBox;
  pntCanvas_->setObjectName(QStringLiteral("pntCanvas"));
  pntCanvas_->resize(session_.PreviewSize());
  scrCanvas_->setWidget(pntCanvas_);
  // The scroll area must not stretch the paint box: its size expresses the zoom and is set by
  // ApplyZoom.
  scrCanvas_->setWidgetResizable(false);
}

void TfrmQdlMain::ApplySwitches() {
  const ViewSwitches& switches = session_.Switches();
  for (const CommandEntry& entry : CommandTable()) {
    // A button that shares the action follows its enabled state.
    if (entry.enabledBy != nullptr)
      CommandAction(entry.command)->setEnabled(switches.*entry.enabledBy);
    // The button is used without a null check, so every table entry with shownBy needs a button of
    // that name in the panel by the time this runs.
    if (entry.button.shownBy != nullptr) {
      panTools_->findChild<QToolButton*>(QString::fromLatin1(entry.button.name))
          ->setVisible(switches.*entry.button.shownBy);
    }
  }
  labPage_->setVisible(switches.previewControlsVisible);
}

void TfrmQdlMain::LayoutViewPanel() {
  for (QWidget* child : {static_cast<QWidget*>(outTables_), static_cast<QWidget*>(panSplit_),
                         static_cast<QWidget*>(grdQuery_), static_cast<QWidget*>(grdLink_),
                         static_cast<QWidget*>(memViewCode_), static_cast<QWidget*>(scrCanvas_)}) {
    if (child != ViewFiller() && !(OutlineShown() && (child == outTables_ || child == panSplit_)))
      child->setVisible(false);
  }
  // Controls of other views are hidden first and the remaining ones placed before they are shown,
  // so each appears at its final position.
  PlaceViewControls();
  if (OutlineShown()) {
    outTables_->setVisible(true);
    panSplit_->setVisible(true);
  }
  ViewFiller()->setVisible(true);
  // Keys go to the view just chosen, not to whatever held the focus before.
  if (isActiveWindow() && !ViewFiller()->hasFocus())
    ViewFiller()->setFocus();
  panTab_->update();
}

bool TfrmQdlMain::OutlineShown() const {
  const View view = session_.LaidOutView();
  return view == View::DefineSearch || view == View::LinkTables;
}

QWidget* TfrmQdlMain::ViewFiller() const {
  switch (session_.LaidOutView()) {
    case View::DefineSearch:
      return grdQuery_;
    case View::LinkTables:
      return grdLink_;
    case View::ViewSql:
      return memViewCode_;
    case View::PreviewReport:
      return scrCanvas_;
  }
  // Reached only for a value outside the enum; callers use the result without a null check.
  return grdQuery_;
}

void TfrmQdlMain::PlaceViewControls() {
  const QRect area = panTab_->rect();
  QRect rest = area;
  // In a panel 700 wide with an outline of 200, the splitter starts at 200 and the filler at 209
  // with a width of 491. If the panel is narrower than outline and splitter together, the filler's
  // width is 0, not negative.
  if (OutlineShown()) {
    outTables_->setGeometry(0, 0, outlineWidth_, area.height());
    panSplit_->setGeometry(outlineWidth_, 0, 9, area.height());
    rest =
        QRect(outlineWidth_ + 9, 0, std::max(area.width() - outlineWidth_ - 9, 0), area.height());
  }
  ViewFiller()->setGeometry(rest);
}

void TfrmQdlMain::DragSplitterTo(int panelX) {
  // A position that is not accepted gives no width, and the splitter stays at the last accepted
  // place.
  if (const auto width = AcceptedSplitterWidth(panelX, panTab_->width())) {
    outlineWidth_ = *width;
    // Only moved: hiding the splitter would end the mouse grab of the drag.
    PlaceViewControls();
  }
}

double TfrmQdlMain::PreviewZoomFactor() const {
  // Computed from the current sizes on each call and not stored, so a fit follows the window
  // without further bookkeeping.
  return zoom_.Factor(session_.PreviewSize(), scrCanvas_->viewport()->size());
}

void TfrmQdlMain::Zoom(ZoomChange change) {
  const QSize page = session_.PreviewSize();
  const QSize viewport = scrCanvas_->viewport()->size();
  // In and Out start from the factor shown, also in a fit: from a fit of 110 %, In goes to 125 %
  // and Out to 100 %. At the end of the range they change nothing, and the message just repeats
  // the factor.
  switch (change) {
    case ZoomChange::In:
      zoom_.ZoomIn(page, viewport);
      break;
    case ZoomChange::Out:
      zoom_.ZoomOut(page, viewport);
      break;
    case ZoomChange::FitWidth:
      zoom_.FitWidth();
      break;
    case ZoomChange::FitPage:
      zoom_.FitPage();
      break;
  }
  ApplyZoom();
  statusBar()->showMessage(tr("Zoom %1 %").arg(qRound(PreviewZoomFactor() * 100)), 2000);
}

void TfrmQdlMain::ApplyZoom() {
  const double factor = PreviewZoomFactor();
  const QSize size = (QSizeF(session_.PreviewSize()) * factor).toSize();
  // This also ends a chain of calls: resizing the paint box can show or hide a scroll bar, which
  // resizes the viewport and, in a fit, leads back here through eventFilter.
  if (pntCanvas_->size() == size)
    return;
  // The same part of the page stays in view.
  QScrollBar* horizontal = scrCanvas_->horizontalScrollBar();
  QScrollBar* vertical = scrCanvas_->verticalScrollBar();
  const QSize old = pntCanvas_->size();
  const QSize view = scrCanvas_->viewport()->size();
  // x and y are the view's centre as a fraction of the page. Scrolled to 200 in a view of 400 on a
  // page 800 wide, the centre is 0.5; at a width of 1600 the new scroll value is 0.5 * 1600 - 200
  // = 600.
  const double x = old.width() > 0 ? (horizontal->value() + view.width() / 2.0) / old.width() : 0;
  const double y = old.height() > 0 ? (vertical->value() + view.height() / 2.0) / old.height() : 0;
  // The resize comes before the scroll values, because a scroll bar limits a value to its range
  // and the range follows the paint box's size.
  pntCanvas_->resize(size);
  horizontal->setValue(qRound(x * size.width() - view.width() / 2.0));
  vertical->setValue(qRound(y * size.height() - view.height() / 2.0));
  session_.RequestPreviewRepaint();
}

bool TfrmQdlMain::eventFilter(QObject* watched, QEvent* event) {
  // Qt takes a close of the window while its close event runs (the close box clicked while the
  // save question is open) as agreed and ends the program unsaved: it waits for the answer.
  if (event->type() == QEvent::Close && watched == windowHandle() && closeQuestionOpen_) {
    event->ignore();
    return true;
  }
  if (watched == scrCanvas_->viewport()) {
    if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      // Only Ctrl with a vertical turn zooms, and the event is then consumed so the page does not
      // scroll as well. A plain or sideways turn passes on and scrolls.
      if (wheel->modifiers().testFlag(Qt::ControlModifier) && wheel->angleDelta().y() != 0) {
        Zoom(wheel->angleDelta().y() > 0 ? ZoomChange::In : ZoomChange::Out);
        return true;
      }
    } else if (event->type() == QEvent::Resize && zoom_.CurrentMode() != PreviewZoom::Mode::Step) {
      // A fit depends on the viewport's size and has to be worked out again; a fixed step does
      // not. The event itself still goes on to its receiver.
      ApplyZoom();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfrmQdlMain::ShowSqlText() {
  const QString text = session_.SqlLines().join(QLatin1Char('\n'));
  // Equal text is left alone: setPlainText would move the caret to the start and drop the undo
  // history, which would hit the user while typing, when the session reports back the text it just
  // got.
  if (memViewCode_->toPlainText() != text) {
    syncing_ = true;
    memViewCode_->setPlainText(text);
    syncing_ = false;
  }
  // Set last, since setPlainText clears the document's modified mark.
  memViewCode_->document()->setModified(session_.SqlModified());
}

void TfrmQdlMain::ShowStatus() {
  const QString text = session_.Status();
  // A status wider than the label widens it and moves the buttons after it, never back, so
  // that no status is cut ("Page 10000 of 18182") and the buttons stay put while paging.
  const int needed = labPage_->fontMetrics().horizontalAdvance(text) + 8;
  if (needed > labPage_->width()) {
    // With the label at its first width of 113, a text of 130 needs 138, so the label grows by 25
    // and the named buttons, where found, move by 25.
    const int shift = needed - labPage_->width();
    labPage_->resize(needed, labPage_->height());
    for (const char* name : {"cmdNext", "cmdLast", "cmdPrint", "cmdCancel"}) {
      if (auto* widget = panTools_->findChild<QWidget*>(QString::fromLatin1(name)))
        widget->move(widget->x() + shift, widget->y());
    }
    panTools_->resize(panTools_->width() + shift, panTools_->height());
  }
  labPage_->setText(text);
  // repaint draws at once, without waiting for the event loop, so a status set in the middle of
  // long work becomes visible.
  labPage_->repaint();
}

void TfrmQdlMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const MainLayoutGeometry geometry = ComputeMainLayout(width(), height());
  tabMain_->setGeometry(geometry.notebook);
  panTab_->setGeometry(geometry.viewPanel);
  panTab_->raise();
  // The tool panel stays at least 600 wide even when the window is at its minimum of 590.
  panTools_->setGeometry(0, 0, std::max(width(), 600), 25);
  LayoutViewPanel();
}

void TfrmQdlMain::UseMemory(ProgramMemory& memory) {
  // Only a pointer is kept, so the memory object must stay alive for as long as the window uses
  // it.
  memory_ = &memory;
  if (const QByteArray geometry = memory.WindowGeometry(); !geometry.isEmpty())
    restoreGeometry(geometry);
  // The 0 returned when nothing was kept, and any width up to 10, leave the present outline width
  // unchanged.
  if (const int width = memory.OutlineWidth(); width > 10)
    outlineWidth_ = width;
  session_.OpenDialog().directory = memory.Directory(QStringLiteral("open"));
  session_.SaveDialog().directory = memory.Directory(QStringLiteral("save"));
  LayoutViewPanel();
  ShowRecentReports();
}

void TfrmQdlMain::StoreMemory() {
  if (memory_ == nullptr)
    return;
  memory_->SetWindowGeometry(saveGeometry());
  memory_->SetOutlineWidth(outlineWidth_);
  memory_->SetDirectory(QStringLiteral("open"), session_.OpenDialog().directory);
  memory_->SetDirectory(QStringLiteral("save"), session_.SaveDialog().directory);
  memory_->Sync();
}

void TfrmQdlMain::ShowRecentReports() {
  // exchange empties the member and hands the old entries to the loop, so the list can be filled
  // afresh below.
  for (QAction* action : std::exchange(recentActions_, {})) {
    fileMenu_->removeAction(action);
    // Deletion waits for the event loop: OpenRecent can get here from the triggered signal of one
    // of these very actions, whose handler is still running.
    action->deleteLater();
  }
  if (memory_ == nullptr)
    return;
  QAction* before = CommandAction(Command::FileClose);
  const QStringList recent = memory_->RecentReports();
  for (qsizetype i = 0; i < recent.size(); ++i) {
    const QString& path = recent.at(i);
    QString name = QFileInfo(path).fileName();
    // A single "&" in a menu text marks an access key, so "A&B" has to be written "A&&B" to show
    // as it is.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The name is filled in last, so a "%1" or "%2" within it is not taken for a place to fill.
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), fileMenu_);
    action->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
    action->setStatusTip(path);
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    fileMenu_->insertAction(before, action);
    recentActions_.append(action);
  }
  // The separator joins the list too and is removed with the entries next time; without entries
  // there is none.
  if (!recent.isEmpty())
    recentActions_.append(fileMenu_->insertSeparator(before));
}

void TfrmQdlMain::OpenRecent(const QString& path) {
  RunCommand([this, path] {
    // An entry is dropped only when opening failed and the file is gone. A file that exists but
    // was not opened stays in the list.
    if (!OpenRecentReport(session_, path) && !QFileInfo::exists(path) && memory_ != nullptr) {
      memory_->RemoveRecentReport(path);
      memory_->Sync();
      ShowRecentReports();
    }
  });
}

void TfrmQdlMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The native window exists only once the widget is being shown, so the constructor could not
  // install this filter. Remembering the handle avoids a second installation at later shows.
  if (QWindow* window = windowHandle(); window != nullptr && window != filteredWindow_) {
    window->installEventFilter(this);
    filteredWindow_ = window;
  }
}

void TfrmQdlMain::closeEvent(QCloseEvent* event) {
  if (closeQuestionOpen_) {
    event->ignore();
    return;
  }
  // Starts as false, so the window stays open unless ConfirmClose really returned true. The lambda
  // refers to this local, so RunCommand has to finish it before returning.
  bool confirmed = false;
  closeQuestionOpen_ = true;
  RunCommand([this, &confirmed] { confirmed = ConfirmClose(session_); });
  closeQuestionOpen_ = false;
  if (!confirmed) {
    event->ignore();
    return;
  }
  // Runs only after the close is agreed, while the window still has the geometry to store.
  StoreMemory();
  addTables_.reset();
  fieldEditor_.reset();
  formatDialog_.reset();
  event->accept();
}

}  // namespace qdl
