// The Add Tables dialog.
#include "definition/QdlTable.h"

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/ReportSession.h"
#include "definition/TableOperations.h"
#include "platform/Conversion.h"
#include "platform/DosPath.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace qdl {

namespace {

constexpr int TableModeWidth = 185;  // 193 with the window border
constexpr int DirectoryModeWidth = 561;
constexpr int DialogHeight = 241;

// Captions arrive untranslated, marked with QT_TR_NOOP at the call, and are looked up here in the
// context of TfrmQdlTable; the context string must stay equal to the class name.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QCoreApplication::translate("qdl::TfrmQdlTable", caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  // Push buttons in a QDialog are auto-default, so without this Enter could press one of them.
  button->setAutoDefault(false);
  return button;
}

QLabel* Label(QWidget* parent, const char* caption, QPoint at, QWidget* buddy = nullptr) {
  auto* label = new QLabel(QCoreApplication::translate("qdl::TfrmQdlTable", caption), parent);
  label->move(at);
  // No layout manages these controls, so the label must take its size from its text.
  label->adjustSize();
  // The "&" shortcut of a label moves the focus to its buddy; captions without "&" need none.
  if (buddy != nullptr)
    label->setBuddy(buddy);
  return label;
}

QString DriveRoot(QChar letter) {
  return QString(letter) + QStringLiteral(":\\");
}

}  // namespace

TfrmQdlTable::TfrmQdlTable(ReportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("frmQdlTable"));
  setWindowTitle(tr("Add Tables"));
  QFont bold = font();
  bold.setBold(true);

  cmbDatabase_ = new QComboBox(this);
  cmbDatabase_->setObjectName(QStringLiteral("cmbDatabase"));
  cmbDatabase_->setEditable(true);
  // A typed database name is used but does not join the list of aliases.
  cmbDatabase_->setInsertPolicy(QComboBox::NoInsert);
  cmbDatabase_->setFont(bold);
  cmbDatabase_->setGeometry(8, 27, 137, 22);
  // Lets eventFilter see the Enter key before the line edit and the dialog do.
  cmbDatabase_->lineEdit()->installEventFilter(this);
  Label(this, QT_TR_NOOP("&Database"), QPoint(8, 8), cmbDatabase_);
  cmdPath_ = new QToolButton(this);
  cmdPath_->setObjectName(QStringLiteral("cmdPath"));
  cmdPath_->setText(QStringLiteral("..."));
  cmdPath_->setToolTip(tr("Find Directory"));
  cmdPath_->setGeometry(152, 27, 25, 22);

  lstTables_ = new QListWidget(this);
  lstTables_->setObjectName(QStringLiteral("lstTables"));
  lstTables_->setSortingEnabled(true);
  lstTables_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstTables_->setFont(bold);
  lstTables_->setGeometry(8, 72, 169, 132);
  Label(this, QT_TR_NOOP("&Tables"), QPoint(8, 56), lstTables_);
  cmdAdd_ = Button(this, "cmdAdd", QT_TR_NOOP("&Add"), QRect(8, 211, 81, 22));
  cmdClose_ = Button(this, "cmdClose", QT_TR_NOOP("C&lose"), QRect(96, 211, 81, 22));

  grpDirectory_ = new QGroupBox(tr("Select Database Directory"), this);
  grpDirectory_->setObjectName(QStringLiteral("grpDirectory"));
  grpDirectory_->setGeometry(192, 8, 361, 225);
  sysFiles_ = new QListWidget(grpDirectory_);
  sysFiles_->setObjectName(QStringLiteral("sysFiles"));
  sysFiles_->setGeometry(8, 40, 129, 137);
  Label(grpDirectory_, QT_TR_NOOP("Tables"), QPoint(8, 24));
  labDir_ = new QLabel(tr("Directory"), grpDirectory_);
  labDir_->setObjectName(QStringLiteral("labDir"));
  labDir_->setGeometry(146, 22, 130, 16);
  sysDir_ = new QListWidget(grpDirectory_);
  sysDir_->setObjectName(QStringLiteral("sysDir"));
  sysDir_->setGeometry(144, 40, 129, 137);
  cmbTypes_ = new QComboBox(grpDirectory_);
  cmbTypes_->setObjectName(QStringLiteral("cmbTypes"));
  cmbTypes_->addItems(
      {QStringLiteral("Paradox"), QStringLiteral("Dbase"), tr("Text"), tr("All Files")});
  cmbTypes_->setGeometry(8, 198, 129, 22);
  Label(grpDirectory_, QT_TR_NOOP("Table Type"), QPoint(10, 182));
  sysDrives_ = new QComboBox(grpDirectory_);
  sysDrives_->setObjectName(QStringLiteral("sysDrives"));
  sysDrives_->setGeometry(144, 198, 129, 22);
  Label(grpDirectory_, QT_TR_NOOP("Drives"), QPoint(146, 182));
  cmdOk_ = Button(grpDirectory_, "cmdOk", QT_TR_NOOP("&Ok"), QRect(280, 16, 73, 25));
  cmdCancel_ = Button(grpDirectory_, "cmdCancel", QT_TR_NOOP("&Cancel"), QRect(280, 48, 73, 25));
  cmdHelp_ = Button(grpDirectory_, "cmdHelp", QT_TR_NOOP("&Help"), QRect(280, 80, 73, 25));

  const DriveMap drives = session_.Database().Drives();
  for (QChar letter : drives.Letters()) {
    // The text is for display, with a lower-case letter and the host root; the item data holds the
    // plain letter, which ChangeDrive and ShowDirectory work with.
    sysDrives_->addItem(QString(letter.toLower()) + QStringLiteral(": [") +
                            drives.HostRoot(letter) + QLatin1Char(']'),
                        QVariant(QString(letter)));
  }
  // Starts in the process's current directory. When that has no DOS path, the first mapped drive's
  // root stands in; with no drives the path stays empty.
  directory_ = HostToDosPath(drives, QDir::currentPath());
  if (directory_.isEmpty() && !drives.Letters().isEmpty())
    directory_ = DriveRoot(drives.Letters().first());

  // The activated signal comes from a choice by the user, not from setEditText or setCurrentIndex,
  // so filling the controls in code starts no listing.
  connect(cmbDatabase_, &QComboBox::activated, this,
          [this] { ListDatabaseTables(cmbDatabase_->currentText()); });
  connect(cmdPath_, &QToolButton::clicked, this, [this] { SetDirectoryMode(true); });
  connect(sysDrives_, &QComboBox::activated, this, [this](int index) { ChangeDrive(index); });
  connect(sysDir_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChangeDirectory(item->data(Qt::UserRole).toString()); });
  // The choice, not a change of index: choosing the type shown applies its mask too.
  connect(cmbTypes_, &QComboBox::activated, this, [this](int index) {
    // In the order of the entries added to cmbTypes_; the two lists must change together.
    const char* masks[] = {"*.DB", "*.DBF", "*.TXT", "*.*"};
    if (index >= 0 && index < 4)
      mask_ = QString::fromLatin1(masks[index]);
    ShowFiles();
  });
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    // The chosen directory itself becomes the database name, so AddSelectedTable later passes it
    // on from the edit field like an alias.
    cmbDatabase_->setEditText(directory_.toUpper());
    ListDatabaseTables(directory_);
    SetDirectoryMode(false);
  });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { SetDirectoryMode(false); });
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { AddSelectedTable(); });
  connect(lstTables_, &QListWidget::itemDoubleClicked, this, [this] { AddSelectedTable(); });
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::close);

  // Creation: the aliases, the start database, then table mode.
  try {
    // A failure here is shown and construction goes on, so a database can still be typed or picked
    // as a directory.
    cmbDatabase_->addItems(session_.Database().ListAliases());
  } catch (const db::DatabaseError& error) {
    session_.Ui().ShowError(error.Message());
  }
  // Adding items to an empty combo box selects the first one; this clears that alias so that no
  // database seems chosen.
  cmbDatabase_->setEditText(QString());
  const QString start = session_.Setting(SettingIndex::StartDatabase);
  if (!start.isEmpty()) {
    cmbDatabase_->setEditText(start);
    ListDatabaseTables(start);
  }
  // Fills the directory lists once; SetDirectoryMode(false) does not refresh them.
  ShowDirectory();
  SetDirectoryMode(false);
}

void TfrmQdlTable::ListDatabaseTables(const QString& database) {
  if (database.isEmpty())
    return;
  const QString name = database.toUpper();
  BusyCursor busy(session_.Ui());
  // Cleared before the query, so after an error the list is empty and does not show another
  // database's tables. Resume does the reverse and keeps the old list.
  lstTables_->clear();
  try {
    lstTables_->addItems(session_.Database().ListTables(name));
  } catch (const db::DatabaseError& error) {
    // Ends the busy state before the message is shown, not when the function returns.
    busy.Release();
    session_.Ui().ShowError(error.Message());
  }
}

void TfrmQdlTable::SetDirectoryMode(bool on) {
  directoryMode_ = on;
  setWindowTitle(on ? tr("Select Database Directory") : tr("Add Table"));
  // The directory group starts at x = 192, so a width of 185 leaves it out of sight. Its controls
  // are disabled as well, or the Tab key could still reach them.
  setFixedSize(on ? DirectoryModeWidth : TableModeWidth, DialogHeight);
  for (QWidget* control : {static_cast<QWidget*>(cmdPath_), static_cast<QWidget*>(cmbDatabase_),
                           static_cast<QWidget*>(lstTables_), static_cast<QWidget*>(cmdAdd_),
                           static_cast<QWidget*>(cmdClose_)}) {
    control->setEnabled(!on);
  }
  for (QWidget* control : {static_cast<QWidget*>(sysFiles_), static_cast<QWidget*>(sysDir_),
                           static_cast<QWidget*>(sysDrives_), static_cast<QWidget*>(cmbTypes_),
                           static_cast<QWidget*>(cmdOk_), static_cast<QWidget*>(cmdCancel_),
                           static_cast<QWidget*>(cmdHelp_)}) {
    control->setEnabled(on);
  }
  if (on) {
    // The type list starts at Paradox again; the file mask stays as it was.
    const QSignalBlocker blocker(cmbTypes_);
    cmbTypes_->setCurrentIndex(0);
    ShowDirectory();
  }
}

void TfrmQdlTable::ChangeDrive(int index) {
  const QString letter = sysDrives_->itemData(index).toString();
  // An index without item data gives an empty text, and the directory stays unchanged.
  if (!letter.isEmpty())
    ChangeDirectory(DriveRoot(letter.at(0)));
}

void TfrmQdlTable::ChangeDirectory(const QString& dosPath) {
  directory_ = dosPath;
  ShowDirectory();
}

// Turns a path that does not resolve into an empty string, which ShowDirectory, ShowFiles and
// Resume test for; it reads directory_, so that must be set first.
QString TfrmQdlTable::HostDirectory() const {
  try {
    return ResolveExistingPath(session_.Database().Drives(), directory_);
  } catch (const PathError&) {
    return QString();
  }
}

void TfrmQdlTable::ShowDirectory() {
  // A directory that cannot be resolved falls back to its drive root: "C:\DATA\OLD" becomes "C:\".
  // The root is not tested here, so the host path is asked for again below.
  if (HostDirectory().isEmpty() && directory_.size() >= 3)
    directory_ = directory_.left(3);
  labDir_->setText(directory_);
  labDir_->setToolTip(directory_);
  sysDir_->clear();
  // The path from the drive root down, then the sub-directories, as a directory list shows them.
  QStringList parts = directory_.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  QString path = directory_.left(3);
  auto add = [this](const QString& text, const QString& target, int depth) {
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + text, sysDir_);
    item->setData(Qt::UserRole, target);
    return item;
  };
  // For "C:\DATA\Q1" the rows are "C:\", "DATA" and "Q1", each indented two spaces more than the
  // last, with the targets "C:\", "C:\DATA" and "C:\DATA\Q1" for ChangeDirectory.
  add(path, path, 0);
  int depth = 1;
  for (const QString& part : parts) {
    // The root already ends in a backslash and deeper paths do not, so the separator is added just
    // where it is missing.
    path = path.endsWith(QLatin1Char('\\')) ? path + part : path + QLatin1Char('\\') + part;
    add(part, path, depth++);
  }
  // Must come before the sub-directories are added, while the last row is still the current
  // directory.
  sysDir_->setCurrentRow(sysDir_->count() - 1);
  const QString host = HostDirectory();
  if (!host.isEmpty()) {
    for (const QString& child : ListSubdirectories(host)) {
      // After the loop depth is one past the last part, so the sub-directories appear one level
      // below the current directory.
      add(child, path.endsWith(QLatin1Char('\\')) ? path + child : path + QLatin1Char('\\') + child,
          depth);
    }
  }
  const int drive = sysDrives_->findData(QVariant(QString(directory_.left(1).toUpper())));
  // Keeps the drive box in step with the path. It does not emit activated, so ChangeDrive is not
  // called back from here.
  if (drive >= 0)
    sysDrives_->setCurrentIndex(drive);
  ShowFiles();
}

void TfrmQdlTable::ShowFiles() {
  sysFiles_->clear();
  const QString host = HostDirectory();
  if (!host.isEmpty())
    sysFiles_->addItems(ListDirectoryFiles(host, mask_));
}

void TfrmQdlTable::AddSelectedTable() {
  QStringList tables;
  // Goes by row because the tables are to be added in the sorted order of the list, whatever order
  // they were selected in.
  for (int row = 0; row < lstTables_->count(); ++row) {
    if (lstTables_->item(row)->isSelected())
      tables.append(lstTables_->item(row)->text());
  }
  if (tables.isEmpty()) {
    session_.Ui().ShowError(tr("List index out of bounds"));
    return;
  }
  // In list order; a table that cannot be added clears the report and stops the rest.
  for (const QString& table : tables) {
    try {
      if (!AddTable(session_, cmbDatabase_->currentText(), table, QString())) {
        // Also drops the tables added in earlier passes of this loop. A ConversionError, by
        // contrast, ends the loop without clearing, so those tables stay.
        ClearDefinition(session_);
        return;
      }
    } catch (const ConversionError& error) {
      session_.Ui().ShowError(error.Message());
      return;
    }
  }
}

QString TfrmQdlTable::Database() const {
  return cmbDatabase_->currentText();
}

// Restores an earlier database and directory, each independently of the other; an empty argument
// leaves its part alone.
void TfrmQdlTable::Resume(const QString& database, const QString& directory) {
  if (!directory.isEmpty()) {
    // HostDirectory tests directory_ itself, so the new path is put in place first and the old one
    // restored when the new one does not resolve.
    const QString kept = std::exchange(directory_, directory);
    if (HostDirectory().isEmpty())
      directory_ = kept;
    ShowDirectory();
  }
  if (database.isEmpty())
    return;
  // A database that has gone since is left out silently: the list stays as it was.
  QStringList tables;
  try {
    // Read into a local list first, so that the edit field and the table list change together, and
    // only once the query has succeeded.
    tables = session_.Database().ListTables(database.toUpper());
  } catch (const db::DatabaseError&) {
    return;
  }
  cmbDatabase_->setEditText(database);
  lstTables_->clear();
  lstTables_->addItems(tables);
}

bool TfrmQdlTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cmbDatabase_->lineEdit() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ListDatabaseTables(cmbDatabase_->currentText());
      // Consumes the key, so that neither the line edit nor the dialog acts on the same Enter
      // again.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmQdlTable::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    session_.Ui().OpenHelp(QStringLiteral("QDLHELP.HLP"), 1001);
    return;
  }
  // Passes the other keys on, which keeps QDialog's own handling, such as closing on Escape.
  QDialog::keyPressEvent(event);
}

}  // namespace qdl
