// Up and down arrow buttons beside an edit box.
#include "widgets/SpinButton.h"

#include <QToolButton>

namespace qdl {

// Stacks two arrow buttons and passes their clicks on as its own signals, holding no value itself.
SpinButton::SpinButton(const QString& name, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setObjectName(name);
  up_->setObjectName(name + QStringLiteral("Up"));
  down_->setObjectName(name + QStringLiteral("Down"));
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  // A button held down keeps sending clicks, so one long press gives many signals.
  up_->setAutoRepeat(true);
  down_->setAutoRepeat(true);
  // Without focus of their own, the buttons leave the keyboard in the edit box.
  up_->setFocusPolicy(Qt::NoFocus);
  down_->setFocusPolicy(Qt::NoFocus);
  connect(up_, &QToolButton::clicked, this, &SpinButton::UpClicked);
  connect(down_, &QToolButton::clicked, this, &SpinButton::DownClicked);
}

void SpinButton::resizeEvent(QResizeEvent*) {
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace qdl
