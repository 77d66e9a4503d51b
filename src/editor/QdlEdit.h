#pragma once

#include "definition/HighlightRule.h"
#include "editor/FilterCriteria.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabBar;
class QToolButton;
class QTreeWidget;

namespace qdl {

class ReportSession;
class SpinButton;

// The field editor: edits one column of the field grid (heading, show mode, sort, width,
// alignment, total, one filter at a time, its highlights in a dialog of their own, and on its
// Custom page an SQL expression replacing the table field). It loads the grid's current column and
// filter row when it opens and when it moves to another field or filter, and writes them back on OK
// and before each move.
class TfrmQdlEdit final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmQdlEdit(ReportSession& session, QWidget* parent = nullptr);

  // Fills the dialog from the grid's current column and row; switchPage selects the page that
  // suits the column kind.
  void Load(bool switchPage);
  // Validates the dialog and writes it into the current column and filter; true when written.
  bool Commit();
  // Puts a text into the expression at the caret, with blanks around it as typing would need.
  void InsertAtCaret(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateSettingsPage();
  void CreateValuesGroup();
  void CreateExpressionPage();
  void CreateButtons();
  void ShowPage(int page);
  void ApplyOperatorPresentation();
  void CopyOutline();
  void MoveField(int step);
  void MoveFilter(int step);
  void Clear();
  void SpinWidth(int step);
  void OpenHelp();
  // Edits the column's highlight rules in their dialog; they are written with the column.
  void EditHighlights();
  int Column() const;
  int TypeCode() const;
  // The operator chosen in the list; Is Equal To while none is.
  FilterOperator ChosenOperator() const;

  ReportSession& session_;
  QGroupBox* grpSettings_ = nullptr;
  QGroupBox* grpValues_ = nullptr;
  QGroupBox* grpExpr_ = nullptr;
  QLineEdit* txtHeading_ = nullptr;
  QComboBox* cmbType_ = nullptr;
  QLineEdit* txtWidth_ = nullptr;
  SpinButton* spnWidth_ = nullptr;
  QComboBox* cmbShow_ = nullptr;
  QComboBox* cmbAlign_ = nullptr;
  QComboBox* cmbSort_ = nullptr;
  QComboBox* cmbTotal_ = nullptr;
  QCheckBox* chkGroup_ = nullptr;   // "Start a group at each new value", row 10
  QComboBox* cmbFigure_ = nullptr;  // the value, a running total or a percent, row 10
  QLabel* labFigure_ = nullptr;
  QComboBox* cmbCommands_ = nullptr;
  std::array<QLineEdit*, 5> txtValue_{};
  std::array<QLabel*, 4> labOper_{};
  QLabel* labHint_ = nullptr;
  QLineEdit* txtExpr_ = nullptr;
  QTreeWidget* outTables_ = nullptr;
  QListWidget* lstFunctions_ = nullptr;
  QTabBar* tabField_ = nullptr;
  QToolButton* cmdPrevField_ = nullptr;
  QToolButton* cmdNextField_ = nullptr;
  QToolButton* cmdNextFilter_ = nullptr;
  QToolButton* cmdPrevFilter_ = nullptr;
  QPushButton* cmdClear_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
  QPushButton* cmdHighlights_ = nullptr;
  // The rules the highlights dialog accepted for the column loaded, until it is written.
  std::optional<std::vector<HighlightRule>> pendingHighlights_;
};

// The items of the operators and functions list, inserted into an expression as they stand.
const QStringList& ExpressionFunctions();

}  // namespace qdl
