// The highlights dialog: a column's rules of bold, colours and backgrounds.
#include "editor/QdlHighlights.h"

#include "platform/Prompter.h"
#include "platform/UserError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qdl {

namespace {

// The operator list of each rule row, in the order shown. The entry without an operator has to
// stay first, because Show() selects index 0 for a rule that is not used and for a code the list
// doesn't hold. The symbols carry no translation mark; the constructor passes every caption
// through tr() all the same.
const struct {
  const char* caption;
  std::optional<HighlightOperator> op;
} OperatorItems[] = {
    {QT_TRANSLATE_NOOP("qdl::TfrmQdlHighlights", "(not used)"), std::nullopt},
    {"=", HighlightOperator::Equal},
    {"<>", HighlightOperator::NotEqual},
    {"<", HighlightOperator::Less},
    {"<=", HighlightOperator::LessOrEqual},
    {">", HighlightOperator::Greater},
    {">=", HighlightOperator::GreaterOrEqual},
    {QT_TRANSLATE_NOOP("qdl::TfrmQdlHighlights", "between"), HighlightOperator::Between},
    {QT_TRANSLATE_NOOP("qdl::TfrmQdlHighlights", "is blank"), HighlightOperator::Blank},
};

// Item 0 carries an invalid QVariant, which stands for no colour of its own; the other items carry
// the palette's colour as data, so SelectColor() and ChosenColor() work on the number and never on
// the translated name.
QComboBox* ColorBox(QWidget* parent, const QString& name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItem(QCoreApplication::translate("qdl::TfrmQdlHighlights", "(as usual)"), QVariant());
  for (const NamedColor& named : HighlightPalette()) {
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(named.color));
    box->addItem(QIcon(swatch), QCoreApplication::translate("qdl::Highlights", named.name),
                 QVariant::fromValue(named.color));
  }
  return box;
}

void SelectColor(QComboBox* box, std::optional<HighlightColor> color) {
  if (!color) {
    box->setCurrentIndex(0);
    return;
  }
  // The search compares variants, so the data must be stored as the same type here, in ColorBox()
  // and in ChosenColor().
  int at = box->findData(QVariant::fromValue(*color));
  if (at < 0) {
    // A colour of the file that the palette lacks stays as it is.
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(*color));
    // The caption is the number in six hex digits padded with zeros: 0x00ff80 shows as "#00ff80".
    // Without the added item the rule would lose its colour on OK, even if the user never touched
    // the box.
    box->addItem(QIcon(swatch), QStringLiteral("#%1").arg(*color, 6, 16, QLatin1Char('0')),
                 QVariant::fromValue(*color));
    at = box->count() - 1;
  }
  box->setCurrentIndex(at);
}

std::optional<HighlightColor> ChosenColor(const QComboBox* box) {
  const QVariant data = box->currentData();
  // The test is on the variant's validity and not on its number, since black is 0 and a real
  // choice.
  if (!data.isValid())
    return std::nullopt;
  return data.value<HighlightColor>();
}

// Index 0 means that the operand is typed in the box beside this one; a later index means a
// column, with its heading as the item's data. ShowOperand(), OperandOf() and Enable() all rely on
// that position.
QComboBox* SourceBox(QWidget* parent, const QString& name, const QStringList& columns) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItem(QCoreApplication::translate("qdl::TfrmQdlHighlights", "the value"), QVariant());
  for (const QString& column : columns)
    box->addItem(column, column);
  return box;
}

void ShowOperand(QComboBox* source, QLineEdit* edit, const OperandDraft& draft) {
  source->setCurrentIndex(0);
  if (draft.column) {
    int at = source->findData(*draft.column);
    // A column the rule names but the list lacks is added, so that opening the dialog and pressing
    // OK keeps the operand as it was.
    if (at < 0) {
      source->addItem(*draft.column, *draft.column);
      at = source->count() - 1;
    }
    source->setCurrentIndex(at);
  }
  edit->setText(draft.typed);
}

// A draft gets either a column or a typed text. Text left in the box while a column is chosen is
// not passed on.
OperandDraft OperandOf(const QComboBox* source, const QLineEdit* edit) {
  OperandDraft draft;
  if (source->currentIndex() > 0)
    draft.column = source->currentData().toString();
  else
    draft.typed = edit->text();
  return draft;
}

}  // namespace

// Builds one row of widgets for each possible rule, fills it from the rules given and keeps the
// row's pointers in rows_, from which Drafts() later reads everything back. The widgets themselves
// are the only state until OK turns them into rules_.
TfrmQdlHighlights::TfrmQdlHighlights(Prompter& ui, const std::vector<HighlightRule>& rules,
                                     const QStringList& columns, TypeClass typeClass,
                                     QWidget* parent)
    : QDialog(parent), ui_(ui), typeClass_(typeClass) {
  setObjectName(QStringLiteral("frmQdlHighlights"));
  setWindowTitle(tr("Highlights"));
  auto* grid = new QGridLayout;
  // One entry for each widget of a row, in the order of the widgets list below; an empty one
  // leaves its grid column without a heading. Grid column 0 is kept for the "Rule 1" labels, so
  // counting starts at 1.
  const char* const headings[] = {QT_TR_NOOP("Highlight when"),
                                  QT_TR_NOOP("compared with"),
                                  "",
                                  QT_TR_NOOP("and"),
                                  "",
                                  "",
                                  QT_TR_NOOP("Text colour"),
                                  QT_TR_NOOP("Background"),
                                  QT_TR_NOOP("Applies to")};
  int column = 1;
  for (const char* heading : headings) {
    if (*heading != '\0')
      grid->addWidget(new QLabel(tr(heading), this), 0, column);
    ++column;
  }
  const std::vector<HighlightDraft> drafts = DraftsOfRules(rules, typeClass);
  for (int i = 0; i < MaxHighlightRules; ++i) {
    RuleRow& row = rows_.at(static_cast<size_t>(i));
    const QString n = QString::number(i + 1);
    row.op = new QComboBox(this);
    row.op->setObjectName(QStringLiteral("cmbOperator") + n);
    for (const auto& item : OperatorItems) {
      row.op->addItem(tr(item.caption),
                      item.op ? QVariant(HighlightOperatorCode(*item.op)) : QVariant());
    }
    row.firstSource = SourceBox(this, QStringLiteral("cmbFirstSource") + n, columns);
    row.first = new QLineEdit(this);
    row.first->setObjectName(QStringLiteral("txtFirst") + n);
    row.first->setMaxLength(MaxHighlightOperandLength);
    row.first->setMinimumWidth(110);
    row.secondSource = SourceBox(this, QStringLiteral("cmbSecondSource") + n, columns);
    row.second = new QLineEdit(this);
    row.second->setObjectName(QStringLiteral("txtSecond") + n);
    row.second->setMaxLength(MaxHighlightOperandLength);
    row.second->setMinimumWidth(110);
    row.bold = new QCheckBox(tr("Bold"), this);
    row.bold->setObjectName(QStringLiteral("chkBold") + n);
    row.text = ColorBox(this, QStringLiteral("cmbTextColor") + n);
    row.fill = ColorBox(this, QStringLiteral("cmbBackground") + n);
    row.target = new QComboBox(this);
    row.target->setObjectName(QStringLiteral("cmbTarget") + n);
    row.target->addItem(tr("the cell"));
    row.target->addItem(tr("the whole row"));
    grid->addWidget(new QLabel(tr("Rule %1").arg(i + 1), this), i + 1, 0);
    const QList<QWidget*> widgets{row.op,           row.firstSource, row.first,
                                  row.secondSource, row.second,      row.bold,
                                  row.text,         row.fill,        row.target};
    for (int w = 0; w < widgets.size(); ++w)
      grid->addWidget(widgets[w], i + 1, w + 1);
    // Rows beyond the rules that exist get an empty draft and so show "(not used)". Show() runs
    // before the signals are connected and calls Enable() itself once the row is filled.
    Show(row, static_cast<size_t>(i) < drafts.size() ? drafts[static_cast<size_t>(i)]
                                                     : HighlightDraft{});
    for (QComboBox* box : {row.op, row.firstSource, row.secondSource}) {
      // The lambda captures the index and looks the row up in rows_ when the signal comes.
      connect(box, &QComboBox::currentIndexChanged, this,
              [this, i] { Enable(rows_.at(static_cast<size_t>(i))); });
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("btnHighlights"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // rules_ is assigned only when the conversion returns, so a rule that fails it leaves the
    // earlier rules_ in place and the dialog open for correction. Until an OK succeeds, Rules() is
    // empty.
    if (RunReportingErrors(ui_, [this] { rules_ = RulesOfDrafts(Drafts(), typeClass_); }))
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

void TfrmQdlHighlights::Show(RuleRow& row, const HighlightDraft& draft) {
  row.op->setCurrentIndex(0);
  if (draft.op) {
    const int at = row.op->findData(HighlightOperatorCode(*draft.op));
    // findData() gives -1 for an unknown code, which would leave the box with no selection; the
    // lower bound turns it into the first item.
    row.op->setCurrentIndex(std::max(at, 0));
  }
  ShowOperand(row.firstSource, row.first, draft.first);
  ShowOperand(row.secondSource, row.second, draft.second);
  row.bold->setChecked(draft.style.bold);
  SelectColor(row.text, draft.style.text);
  SelectColor(row.fill, draft.style.background);
  row.target->setCurrentIndex(draft.target == HighlightTarget::Row ? 1 : 0);
  Enable(row);
}

// Opens only the widgets the chosen operator uses: "between" needs both operands, and a typed box
// also needs its source to stand at "the value". Disabling keeps the contents, so a user who
// changes the operator and then goes back finds the entries again.
void TfrmQdlHighlights::Enable(RuleRow& row) {
  const std::optional<HighlightOperator> op =
      HighlightOperatorOfCode(row.op->currentData().toString());
  const int operands = op ? HighlightOperandCount(*op) : 0;
  row.firstSource->setEnabled(operands >= 1);
  row.first->setEnabled(operands >= 1 && row.firstSource->currentIndex() == 0);
  row.secondSource->setEnabled(operands >= 2);
  row.second->setEnabled(operands >= 2 && row.secondSource->currentIndex() == 0);
  // The list's type is spelled out because the check box and the combo boxes have different
  // pointer types, from which none could be deduced.
  for (QWidget* widget : std::initializer_list<QWidget*>{row.bold, row.text, row.fill, row.target})
    widget->setEnabled(op.has_value());
}

// Returns one draft for each row, in row order, including unused rows and the contents of disabled
// boxes. Sorting out what counts is left to RulesOfDrafts().
std::vector<HighlightDraft> TfrmQdlHighlights::Drafts() const {
  std::vector<HighlightDraft> drafts;
  for (const RuleRow& row : rows_) {
    HighlightDraft draft;
    draft.op = HighlightOperatorOfCode(row.op->currentData().toString());
    draft.first = OperandOf(row.firstSource, row.first);
    draft.second = OperandOf(row.secondSource, row.second);
    // The values go in by position: bold, text colour, background. Reordering the style's members
    // would swap the two colours without a compile error.
    draft.style = {row.bold->isChecked(), ChosenColor(row.text), ChosenColor(row.fill)};
    draft.target = row.target->currentIndex() == 1 ? HighlightTarget::Row : HighlightTarget::Cell;
    drafts.push_back(draft);
  }
  return drafts;
}

}  // namespace qdl
