#pragma once

#include <QWidget>

class QToolButton;

namespace qdl {

// A pair of up and down arrow buttons beside an edit box, which the dialog reads and writes.
class SpinButton final : public QWidget {
  Q_OBJECT

 public:
  // The buttons are named name + "Up" and name + "Down".
  SpinButton(const QString& name, QWidget* parent);
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 Q_SIGNALS:
  void UpClicked();
  void DownClicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace qdl
