#pragma once

#include "platform/Prompter.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

namespace qdl {

// The dialog that asks the values of a report's parameters when it runs, one row a parameter:
// a date with a calendar, a number in the locale's form, a text with the column's values to pick
// from (read when the list is first opened). OK keeps the dialog open, with the reason in
// labError, until every value is one its column can take.
class TfrmQdlParams final : public QDialog {
  Q_OBJECT

 public:
  // ui shows the errors of reading a pick list.
  TfrmQdlParams(ParameterRequest request, Prompter& ui, QWidget* parent = nullptr);

  // Checks every row; true when all hold a value, which Values then gives.
  bool Commit();
  // The values in the form filter records keep ("1999-01-01", "1234.5"), in the questions' order.
  const std::vector<QString>& Values() const { return values_; }

 private:
  QString RowText(size_t row) const;

  ParameterRequest request_;
  std::vector<QWidget*> editors_;
  std::vector<QString> values_;
  QLabel* labError_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace qdl
