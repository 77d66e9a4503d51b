// The parameter dialog: the values a report asks for when it runs.
#include "editor/QdlParams.h"

#include "definition/FieldTypeTable.h"
#include "editor/FilterValueForms.h"
#include "platform/SystemLocale.h"
#include "platform/UserError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>

namespace qdl {

namespace {

// A text's box: typed freely, its list read from the column the first time it opens.
class PickList final : public QComboBox {
 public:
  PickList(std::function<QStringList()> values, Prompter& ui, QWidget* parent)
      : QComboBox(parent), values_(std::move(values)), ui_(ui) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
  }

  void showPopup() override {
    if (values_) {
      const QString typed = currentText();
      const std::function<QStringList()> read = std::exchange(values_, nullptr);
      RunReportingErrors(ui_, [&] { addItems(read()); });
      setCurrentIndex(-1);
      setEditText(typed);
    }
    QComboBox::showPopup();
  }

 private:
  std::function<QStringList()> values_;
  Prompter& ui_;
};

// A date box that takes a date typed whole, separators and all ("01/01/1980"): QDateEdit moves
// to the next part by itself once a part is full, and would then take the separator typed after
// it as a second move and put the rest in the wrong part.
class TypedDateEdit final : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    if (typed.size() == 1 && !typed.front().isLetterOrNumber() && !typed.front().isSpace() &&
        currentSectionIndex() > 0) {
      const QLineEdit* edit = lineEdit();
      const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
      const QString text = edit->text();
      if (at > 0 && at <= text.size() && !text.at(at - 1).isLetterOrNumber()) {
        event->accept();  // already at the start of the part the separator leads to
        return;
      }
    }
    QDateEdit::keyPressEvent(event);
  }
};

// A date's form in the dialog: the locale's short date with two digits for the day and month
// and four for the year, so that each part is typed in full ("12/31/1999", "31.12.1999").
QString DateFormat() {
  QString format = SystemLocale::ShortDateFormat();
  static const QRegularExpression day(QStringLiteral("\\bd\\b"));
  static const QRegularExpression month(QStringLiteral("\\bM\\b"));
  static const QRegularExpression year(QStringLiteral("\\by{1,4}\\b"));
  format.replace(day, QStringLiteral("dd"));
  format.replace(month, QStringLiteral("MM"));
  format.replace(year, QStringLiteral("yyyy"));
  return format;
}

}  // namespace

TfrmQdlParams::TfrmQdlParams(ParameterRequest request, Prompter& ui, QWidget* parent)
    : QDialog(parent), request_(std::move(request)) {
  setObjectName(QStringLiteral("frmQdlParams"));
  setWindowTitle(request_.reportName.isEmpty() ? tr("Report Values")
                                               : tr("Report Values: %1").arg(request_.reportName));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("The report asks for these values:"), this);
  intro->setObjectName(QStringLiteral("labIntro"));
  layout->addWidget(intro);
  auto* form = new QFormLayout();
  layout->addLayout(form);
  for (size_t i = 0; i < request_.questions.size(); ++i) {
    const ParameterQuestion& question = request_.questions[i];
    const QString number = QString::number(i + 1);
    QWidget* editor = nullptr;
    switch (question.kind) {
      case ParameterKind::Date: {
        auto* date = new TypedDateEdit(this);
        date->setObjectName(QStringLiteral("dtpParam") + number);
        date->setCalendarPopup(true);
        date->setDisplayFormat(DateFormat());
        const QDate last = QDate::fromString(question.value, Qt::ISODate);
        date->setDate(last.isValid() ? last : QDate::currentDate());
        editor = date;
        break;
      }
      case ParameterKind::Number: {
        auto* line = new QLineEdit(ShownFilterValue(question.value, TypeClass::Numeric), this);
        line->setObjectName(QStringLiteral("txtParam") + number);
        editor = line;
        break;
      }
      case ParameterKind::Text: {
        auto* pick = new PickList(question.distinctValues, ui, this);
        pick->setObjectName(QStringLiteral("cmbParam") + number);
        pick->setEditText(question.value);
        editor = pick;
        break;
      }
    }
    // The label is the report's own text: an '&' in it is a character, not an access key.
    QString caption = question.label;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    if (!question.heading.isEmpty() && question.heading != question.label)
      caption = tr("%1 (%2):").arg(caption, question.heading);
    else
      caption = tr("%1:").arg(caption);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("labParam") + number);
    label->setTextFormat(Qt::PlainText);
    editor->setMinimumWidth(editor->fontMetrics().averageCharWidth() * 28);
    form->addRow(label, editor);
    editors_.push_back(editor);
  }
  labError_ = new QLabel(this);
  labError_->setObjectName(QStringLiteral("labError"));
  labError_->setStyleSheet(QStringLiteral("color: #b00020"));
  labError_->setWordWrap(true);
  layout->addWidget(labError_);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  cmdOk_ = new QPushButton(tr("&OK"), this);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setDefault(true);
  cmdCancel_ = new QPushButton(tr("&Cancel"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdOk_);
  buttons->addWidget(cmdCancel_);
  layout->addLayout(buttons);
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    if (Commit())
      accept();
  });
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmQdlParams::RowText(size_t row) const {
  QWidget* editor = editors_[row];
  if (const auto* date = qobject_cast<const QDateEdit*>(editor))
    return date->date().toString(Qt::ISODate);
  if (const auto* line = qobject_cast<const QLineEdit*>(editor))
    return StoredFilterValue(line->text().trimmed(), TypeClass::Numeric);
  return static_cast<const QComboBox*>(editor)->currentText();
}

bool TfrmQdlParams::Commit() {
  std::vector<QString> values;
  for (size_t row = 0; row < editors_.size(); ++row) {
    const QString value = RowText(row);
    const ParameterQuestion& question = request_.questions[row];
    if (const std::optional<QString> problem =
            question.problem ? question.problem(value) : std::nullopt) {
      labError_->setText(*problem);
      editors_[row]->setFocus();
      return false;
    }
    values.push_back(value);
  }
  labError_->clear();
  values_ = std::move(values);
  return true;
}

}  // namespace qdl
