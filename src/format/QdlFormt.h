#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace qdl {

class LogoPanel;
class ReportSession;
enum class SettingIndex;  // int, as every scoped enumeration

// The Format Report dialog: duplicate suppression, page orientation, margins, the title,
// subtitle and footer texts, the fonts of the title, subtitle, footer and records, and (tab
// "Options") the form of dates and a new page for each group, and (tab "Logo") the page header's
// logo. OK stores
// the settings and redraws the preview; fonts are stored as soon as the font dialog is confirmed.
class TfrmQdlFormat final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmQdlFormat(ReportSession& session, QWidget* parent = nullptr);

  // Loads the controls from the settings and marks the report changed, as each showing does.
  void FormActivate();
  // Lets the user choose the font of a font setting; stored at once when confirmed.
  void EditFontSetting(SettingIndex index);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateFormatTab();
  void CreateTitlesTab();
  void CreateOptionsTab();
  void ShowTab(int tab);
  void ShowOrientation();
  void StoreAndClose();

  ReportSession& session_;
  QTabBar* tabMain_ = nullptr;
  QGroupBox* grpQuery_ = nullptr;
  QGroupBox* grpOrientation_ = nullptr;
  QGroupBox* grpMargins_ = nullptr;
  QGroupBox* grpHeadings_ = nullptr;
  QGroupBox* grpOptions_ = nullptr;
  QCheckBox* chkUnique_ = nullptr;
  QRadioButton* optPortrait_ = nullptr;
  QRadioButton* optLandscape_ = nullptr;
  QLabel* imgPortrait_ = nullptr;
  QLabel* imgLandscape_ = nullptr;
  QLineEdit* txtTop_ = nullptr;
  QLineEdit* txtBottom_ = nullptr;
  QLineEdit* txtLeft_ = nullptr;
  QLineEdit* txtRight_ = nullptr;
  QLineEdit* txtTitle_ = nullptr;
  QLineEdit* txtSubTitle_ = nullptr;
  QLineEdit* txtFooter_ = nullptr;
  QComboBox* cmbDates_ = nullptr;
  QCheckBox* chkGroupPages_ = nullptr;
  QCheckBox* chkKeepGroups_ = nullptr;
  LogoPanel* grpLogo_ = nullptr;
};

}  // namespace qdl
