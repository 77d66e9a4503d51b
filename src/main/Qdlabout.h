#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class QLabel;

namespace qdl {

// The colours of the product name and its shadow on a window of the given colour.
struct AboutLogoColors {
  QColor name;
  QColor shadow;
};
AboutLogoColors LogoColorsFor(const QColor& window);

// The About box: product name, version, a notice, the disclaimer, a button to the help
// topic "7 Steps to Fabulous Reports" and Close. Created, shown and destroyed for each showing.
class TfrmQdlAbout final : public QDialog {
  Q_OBJECT

 public:
  // version: the program version (setting 0); steps: opens the help at context 1002.
  TfrmQdlAbout(const QString& version, std::function<void()> steps, QWidget* parent = nullptr);

 private:
  std::function<void()> steps_;
};

}  // namespace qdl
