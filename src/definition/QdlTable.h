#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qdl {

class ReportSession;

// The Add Tables dialog: a database (an alias, or a directory chosen in the directory panel of
// the same dialog) and its tables; the tables selected are added in list order. Created on first
// use and kept, so the chosen database and its table list stay between openings.
class TfrmQdlTable final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmQdlTable(ReportSession& session, QWidget* parent = nullptr);

  // Fills the table list with the tables of a database (upper-cased first); nothing for an
  // empty text. An unknown database shows the engine's error and leaves the list empty.
  void ListDatabaseTables(const QString& database);
  // Switches between table mode (left part only) and directory mode (the directory panel).
  void SetDirectoryMode(bool on);
  bool DirectoryMode() const { return directoryMode_; }
  // The directory shown in the directory panel, as a DOS path.
  const QString& Directory() const { return directory_; }
  // Moves the directory panel to a DOS path (as a click in the directory list does).
  void ChangeDirectory(const QString& dosPath);
  // The database in the combo box.
  QString Database() const;
  // Goes back to a database and directory remembered from an earlier run; either may be empty,
  // and one that no longer exists is passed over.
  void Resume(const QString& database, const QString& directory);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddSelectedTable();
  void ChangeDrive(int index);
  void ShowDirectory();
  void ShowFiles();
  QString HostDirectory() const;

  ReportSession& session_;
  QComboBox* cmbDatabase_ = nullptr;
  QToolButton* cmdPath_ = nullptr;
  QListWidget* lstTables_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QGroupBox* grpDirectory_ = nullptr;
  QListWidget* sysFiles_ = nullptr;
  QLabel* labDir_ = nullptr;
  QListWidget* sysDir_ = nullptr;
  QComboBox* cmbTypes_ = nullptr;
  QComboBox* sysDrives_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QString directory_;
  QString mask_ = QStringLiteral("*.DB");
  bool directoryMode_ = false;
};

}  // namespace qdl
