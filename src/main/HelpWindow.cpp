// The help viewer window.
#include "main/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace qdl {

// Qt::Window makes this a top-level window even when it has a parent, which still owns and deletes
// it. List items carry their topic's context number under Qt::UserRole, and clicks, search results
// and links all lead through that number to ShowContext.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmHelp"));
  // An open help window does not keep the program running once the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(760, 520);
  auto* splitter = new QSplitter(this);
  // The order of creation matters: the tabs become splitter index 0 and the text browser index 1,
  // which setStretchFactor below refers to. Likewise ShowSearch expects the search page at tab
  // index 1.
  tabs_ = new QTabWidget(splitter);
  contents_ = new QListWidget;
  contents_->setObjectName(QStringLiteral("lstHelpContents"));
  tabs_->addTab(contents_, tr("&Contents"));
  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("txtHelpSearch"));
  search_->setPlaceholderText(tr("Type a word to look for"));
  results_ = new QListWidget;
  results_->setObjectName(QStringLiteral("lstHelpResults"));
  searchLayout->addWidget(search_);
  searchLayout->addWidget(results_);
  tabs_->addTab(searchPage, tr("&Search"));
  text_ = new QTextBrowser(splitter);
  text_->setObjectName(QStringLiteral("txtHelpTopic"));
  // The browser must not follow links itself; anchorClicked is still emitted and handled below.
  text_->setOpenLinks(false);
  splitter->setStretchFactor(1, 3);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(splitter);

  auto showItem = [this](QListWidgetItem* item) {
    if (item != nullptr)
      ShowContext(item->data(Qt::UserRole).toInt());
  };
  // Where a single click also activates an item, both signals arrive and the same topic is just
  // set twice.
  connect(contents_, &QListWidget::itemActivated, this, showItem);
  connect(contents_, &QListWidget::itemClicked, this, showItem);
  connect(results_, &QListWidget::itemActivated, this, showItem);
  connect(results_, &QListWidget::itemClicked, this, showItem);
  connect(search_, &QLineEdit::textChanged, this,
          [this](const QString& text) { FillResults(text); });
  connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A link such as "topic:12" has the path "12" and shows context 12. Links with other schemes
    // do nothing.
    if (url.scheme() == QLatin1String("topic"))
      ShowContext(url.path().toInt());
  });
}

bool HelpWindow::Open(const QString& path) {
  // A file already loaded is not read again, so changes on disk go unseen while the path stays the
  // same.
  if (path == path_ && !file_.Topics().empty())
    return true;
  auto loaded = HelpFile::Load(path);
  if (!loaded)
    return false;
  // Replaced only after a successful load, so a failure leaves the previous help file, its path
  // and its lists in place.
  file_ = std::move(*loaded);
  path_ = path;
  setWindowTitle(file_.Title().isEmpty() ? tr("Help") : file_.Title());
  contents_->clear();
  for (const HelpTopic& topic : file_.Topics()) {
    auto* item = new QListWidgetItem(topic.title, contents_);
    item->setData(Qt::UserRole, topic.context);
  }
  // The old results hold context numbers of the previous file, so the search is run again on the
  // new one.
  FillResults(search_->text());
  return true;
}

bool HelpWindow::Present(const QString& path, int context, const QString& keyword) {
  if (path.isEmpty() || !Open(path))
    return false;
  if (context > 0) {
    ShowContext(context);
  } else {
    ShowSearch(keyword);
  }
  QWidget* owner = QApplication::activeModalWidget();
  // A modal dialog takes precedence over the active window because it blocks the others. If help
  // itself is active there is no owner, as a window cannot be its own transient parent.
  if (owner == nullptr)
    owner = QApplication::activeWindow();
  if (owner == this)
    owner = nullptr;
  // A transient child of the modal dialog is not blocked by it and stays above it.
  winId();
  // winId() has created the native window, so windowHandle() is not null here even before the
  // first show.
  if (owner != nullptr && owner->windowHandle() != nullptr)
    windowHandle()->setTransientParent(owner->window()->windowHandle());
  // A window already open stays where the user put it.
  if (!isVisible())
    PlaceBeside(owner);
  show();
  raise();
  activateWindow();
  return true;
}

void HelpWindow::PlaceBeside(const QWidget* owner) {
  QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
  if (screen == nullptr)
    return;
  const QRect available = screen->availableGeometry();
  QRect frame = frameGeometry();
  // Bounding the size first keeps the lower limit of both clamps below from exceeding the upper
  // one, which std::clamp requires.
  frame.setSize(frame.size().boundedTo(available.size()));
  if (owner != nullptr) {
    const QRect beside = owner->window()->frameGeometry();
    // Right of the dialog when it fits, else left of it, else over it.
    if (beside.right() + frame.width() < available.right()) {
      // On a screen from 0 to 1919 with a frame 760 wide, an owner from 100 to 699 puts help at
      // 700. An owner from 1100 to 1699 leaves no room there, so help takes 340 to 1099.
      frame.moveTopLeft(QPoint(beside.right() + 1, beside.top()));
    } else if (beside.left() - frame.width() >= available.left()) {
      frame.moveTopRight(QPoint(beside.left() - 1, beside.top()));
    } else {
      frame.moveTopLeft(beside.topLeft());
    }
  }
  // Inside the screen on every side.
  frame.moveLeft(std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
  frame.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
  const QMargins border(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  // resize() takes the size without the window frame while move() takes the frame's corner, so the
  // borders come off first: a frame of 762 by 551 with borders of 1, 30, 1 and 1 leaves 760 by
  // 520.
  resize(frame.size().shrunkBy(border));
  move(frame.topLeft());
}

void HelpWindow::ShowContext(int context) {
  const HelpTopic* topic = file_.Find(context);
  // An unknown context falls back to the first topic; with no topics the view stays unchanged.
  if (topic == nullptr && !file_.Topics().empty())
    topic = &file_.Topics().front();
  if (topic != nullptr)
    ShowTopic(*topic);
}

void HelpWindow::ShowTopic(const HelpTopic& topic) {
  shown_ = topic.context;
  text_->setHtml(topic.html);
  for (int i = 0; i < contents_->count(); ++i) {
    // Selecting the row emits neither itemClicked nor itemActivated, so this does not lead back
    // into ShowContext.
    if (contents_->item(i)->data(Qt::UserRole).toInt() == topic.context)
      contents_->setCurrentRow(i);
  }
}

void HelpWindow::ShowSearch(const QString& keyword) {
  tabs_->setCurrentIndex(1);
  search_->setText(keyword);
  // setText() emits no textChanged when the text is the same, so the results are filled here as
  // well; FillResults clears the list first, so a second run adds no duplicates.
  FillResults(keyword);
  search_->setFocus();
}

void HelpWindow::FillResults(const QString& keyword) {
  results_->clear();
  for (const HelpTopic* topic : file_.Search(keyword)) {
    auto* item = new QListWidgetItem(topic->title, results_);
    // The number is stored rather than the topic pointer, which would dangle once Open replaces
    // file_.
    item->setData(Qt::UserRole, topic->context);
  }
}

}  // namespace qdl
