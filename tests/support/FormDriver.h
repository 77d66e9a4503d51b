#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace qdl::test {

// Finds the controls of a form by their object names and drives them with real key and mouse
// events. A name that no control has ends the test run.
class FormDriver {
 public:
  template <typename T>
  T* Find(const char* name) const {
    T* widget = form_ == nullptr ? nullptr : form_->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
      qFatal("no control named %s", name);
    return widget;
  }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  // Clears the box and types the text key by key.
  void Type(const char* name, const QString& text) const {
    Edit(name)->clear();
    QTest::keyClicks(Edit(name), text);
  }
  void Click(const char* name) const {
    QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton);
  }

 protected:
  // The form whose controls the driver finds.
  void Drive(QWidget& form) { form_ = &form; }

 private:
  QWidget* form_ = nullptr;
};

}  // namespace qdl::test
