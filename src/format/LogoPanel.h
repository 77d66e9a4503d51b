#pragma once

#include "definition/ReportLogo.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace qdl {

class Prompter;

// The Logo page of the Format dialog: the image file (typed or chosen), its corner and height.
class LogoPanel final : public QGroupBox {
 public:
  // reportFile gives the report's path when asked, to store the image relative to it.
  LogoPanel(Prompter& ui, std::function<QString()> reportFile, QWidget* parent);

  void Load(const ReportLogo& logo);
  // The logo the controls give, or nothing after telling the user why the height is refused.
  std::optional<ReportLogo> Stored() const;

 private:
  void ChooseFile();

  Prompter& ui_;
  std::function<QString()> reportFile_;
  QLineEdit* txtLogo_ = nullptr;
  QComboBox* cmbLogoSide_ = nullptr;
  QLineEdit* txtLogoHeight_ = nullptr;
  double loadedHeight_ = ReportLogo::DefaultHeight;
};

}  // namespace qdl
