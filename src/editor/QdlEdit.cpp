// The field editor dialog.
#include "editor/QdlEdit.h"

#include "definition/ColumnAdditions.h"
#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportOptions.h"
#include "definition/ReportSession.h"
#include "editor/FilterValueForms.h"
#include "editor/HighlightEditing.h"
#include "editor/QdlHighlights.h"
#include "platform/Conversion.h"
#include "platform/Text.h"
#include "widgets/SpinButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace qdl {

namespace {

const QString HelpFile = QStringLiteral("QDLHELP.HLP");
// The page numbers are the tab indexes, so they must follow the order in which the constructor
// adds the tabs.
constexpr int SettingsPage = 0;
constexpr int CustomPage = 1;

QFont BoldFont(const QWidget* widget) {
  QFont font = widget->font();
  font.setBold(true);
  return font;
}

const QColor MaroonColor(0x80, 0, 0);

// Maroon text for a group caption (and, through the palette, its hint label).
void Maroon(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, MaroonColor);
  widget->setPalette(palette);
}

// The plain text colour again for a label inside a maroon group.
void PlainText(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  widget->setPalette(palette);
}

// The size is adjusted after the bold font is set, because bold text is wider. The buddy is the
// widget that gets the focus when the caption's & shortcut is pressed.
QLabel* Label(QWidget* parent, const QString& caption, int x, int y, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setFont(BoldFont(label));
  label->move(x, y);
  label->adjustSize();
  label->setBuddy(buddy);
  return label;
}

// The words a drop-down stores stay English; the user sees them translated.
void AddItems(QComboBox* box, std::initializer_list<const char*> items) {
  for (const char* item : items)
    box->addItem(QCoreApplication::translate("qdl::TfrmQdlEdit", item), QString::fromLatin1(item));
}

// Each item carries its stored word as data, which SelectText searches and Commit reads. Boxes
// whose items come from a table are created empty and filled by the constructor.
QComboBox* DropDown(QWidget* parent, const char* name, QRect geometry,
                    std::initializer_list<const char*> items = {}) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  AddItems(box, items);
  return box;
}

// Selects the item with this stored text, or the first item when none has it.
void SelectText(QComboBox* box, const QString& text) {
  const int index = box->findData(text);
  box->setCurrentIndex(index >= 0 ? index : 0);
}

}  // namespace

// A double click inserts these texts as they stand, so Table.Field, start and length are places
// for the user to fill in.
const QStringList& ExpressionFunctions() {
  static const QStringList functions = {"+",
                                        "-",
                                        "*",
                                        "/",
                                        "( ",
                                        ")",
                                        "||",
                                        "COUNT(Table.Field)",
                                        "SUM(Table.Field)",
                                        "AVG(Table.Field)",
                                        "MIN(Table.Field)",
                                        "MAX(Table.Field)",
                                        "UPPER(Table.Field)",
                                        "LOWER(Table.Field)",
                                        "SUBSTRING(Table.Field FROM start FOR length)",
                                        "TRIM(LEADING \" \" FROM Table.Field)",
                                        "TRIM(TRAILING \" \" FROM Table.Field)",
                                        "TRIM(BOTH \" \" FROM Table.Field)",
                                        "EXTRACT(YEAR FROM Table.DateTime)",
                                        "EXTRACT(MONTH FROM Table.DateTime)",
                                        "EXTRACT(DAY FROM Table.DateTime)",
                                        "EXTRACT(HOUR FROM Table.DateTime)",
                                        "EXTRACT(MINUTE FROM Table.DateTime)",
                                        "EXTRACT(SECOND FROM Table.DateTime)"};
  return functions;
}

// The pages and buttons are created before the tab bar, and the lists are filled before
// ApplyOperatorPresentation, which reads both the type and the operator list. No column is loaded
// here; that waits for showEvent.
TfrmQdlEdit::TfrmQdlEdit(ReportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("frmQdlEdit"));
  // Two rows taller than the classic dialog, for the group check box and the cells' figure
  // under the settings.
  setFixedSize(473, 281);
  CreateSettingsPage();
  CreateValuesGroup();
  CreateExpressionPage();
  CreateButtons();
  tabField_ = new QTabBar(this);
  tabField_->setObjectName(QStringLiteral("tabField"));
  tabField_->addTab(tr("Settings"));
  tabField_->addTab(tr("Custom"));
  tabField_->setShape(QTabBar::RoundedSouth);
  tabField_->setDrawBase(false);
  tabField_->setGeometry(8, 259, 361, 21);
  // Connected after the tabs are added: the first added tab becomes current by itself, which would
  // otherwise call ShowPage during construction.
  connect(tabField_, &QTabBar::currentChanged, this, [this](int page) { ShowPage(page); });

  // The items follow the order of FieldTypes because the list index is used as the type code, both
  // in TypeCode and in Load.
  for (const FieldTypeInfo& type : FieldTypes)
    cmbType_->addItem(QCoreApplication::translate("qdl::FieldTypes", type.name));
  // Here too the index carries the meaning: ChosenOperator turns it into an operator, and Load
  // selects an item by NumberOf.
  for (const FilterOperatorInfo& op : FilterOperators)
    cmbCommands_->addItem(QCoreApplication::translate("qdl::FilterOperators", op.listText));
  cmbType_->setCurrentIndex(0);
  cmbShow_->setCurrentIndex(0);
  cmbSort_->setCurrentIndex(0);
  cmbCommands_->setCurrentIndex(0);
  ApplyOperatorPresentation();
  ShowPage(SettingsPage);
}

void TfrmQdlEdit::CreateSettingsPage() {
  grpSettings_ = new QGroupBox(tr("Field Settings"), this);
  grpSettings_->setObjectName(QStringLiteral("grpSettings"));
  grpSettings_->setFont(BoldFont(grpSettings_));
  grpSettings_->setGeometry(8, 8, 193, 206);
  Maroon(grpSettings_);
  QFont plain = font();
  plain.setBold(false);  // set explicitly, so the bold group font does not pass down
  // Puts a box at the common left edge of 56 and three pixels above its label's top, so the tops
  // given here match the label rows of 24, 48, 72 and so on further down.
  auto place = [&](QWidget* box, int top) {
    box->setFont(plain);
    box->move(56, top - 3);
  };
  txtHeading_ = new QLineEdit(grpSettings_);
  txtHeading_->setObjectName(QStringLiteral("txtHeading"));
  txtHeading_->resize(129, 21);
  place(txtHeading_, 24);
  cmbType_ = DropDown(grpSettings_, "cmbType", QRect(0, 0, 129, 21));
  // The user cannot choose the type. Load sets it from the grid, and Commit writes it back or sets
  // it to 0 for an expression.
  cmbType_->setEnabled(false);
  place(cmbType_, 48);
  cmbShow_ = DropDown(
      grpSettings_, "cmbShow", QRect(0, 0, 129, 21),
      {QT_TR_NOOP("Show"), QT_TR_NOOP("Group"), QT_TR_NOOP("Hide"), QT_TR_NOOP("Sum"),
       QT_TR_NOOP("Count"), QT_TR_NOOP("Average"), QT_TR_NOOP("Minimum"), QT_TR_NOOP("Maximum")});
  place(cmbShow_, 72);
  txtWidth_ = new QLineEdit(grpSettings_);
  txtWidth_->setObjectName(QStringLiteral("txtWidth"));
  txtWidth_->resize(113, 21);
  place(txtWidth_, 96);
  // The width box is 113 wide instead of 129 to leave room for this button at its right edge.
  spnWidth_ = new SpinButton(QStringLiteral("spnWidth"), grpSettings_);
  spnWidth_->setGeometry(56 + 113, 96 - 3, 17, 21);
  connect(spnWidth_, &SpinButton::UpClicked, this, [this] { SpinWidth(1); });
  connect(spnWidth_, &SpinButton::DownClicked, this, [this] { SpinWidth(-1); });
  cmbAlign_ = DropDown(grpSettings_, "cmbAlign", QRect(0, 0, 129, 21),
                       {QT_TR_NOOP("Left"), QT_TR_NOOP("Center"), QT_TR_NOOP("Right")});
  place(cmbAlign_, 120);
  cmbSort_ =
      DropDown(grpSettings_, "cmbSort", QRect(0, 0, 129, 21), {QT_TR_NOOP("None"), "A-Z", "Z-A"});
  place(cmbSort_, 144);
  cmbTotal_ = DropDown(grpSettings_, "cmbTotal", QRect(0, 0, 129, 21),
                       {QT_TR_NOOP("None"), QT_TR_NOOP("Column"), QT_TR_NOOP("Count"),
                        QT_TR_NOOP("Average"), QT_TR_NOOP("Minimum"), QT_TR_NOOP("Maximum")});
  place(cmbTotal_, 168);
  // Groups follow the sort order, so only a sorted column can start them.
  chkGroup_ = new QCheckBox(tr("Start a &group at each new value"), this);
  chkGroup_->setObjectName(QStringLiteral("chkGroup"));
  chkGroup_->setFont(plain);
  chkGroup_->setGeometry(16, 216, 353, 18);
  // The index is also -1 for a moment when Load clears the list, which unticks the box as well.
  // Load therefore sets the group mark after it has selected the sort order.
  connect(cmbSort_, &QComboBox::currentIndexChanged, this, [this](int index) {
    chkGroup_->setEnabled(index > 0);
    if (index <= 0)
      chkGroup_->setChecked(false);
  });
  // What a numeric column's cells show; the list keeps the stored word behind each item.
  cmbFigure_ = new QComboBox(this);
  cmbFigure_->setObjectName(QStringLiteral("cmbFigure"));
  cmbFigure_->setFont(plain);
  const std::pair<const char*, CellFigure> figures[] = {
      {QT_TR_NOOP("Value"), CellFigure::Value},
      {QT_TR_NOOP("Running total"), CellFigure::Running},
      {QT_TR_NOOP("Percent of group"), CellFigure::GroupPercent},
      {QT_TR_NOOP("Percent of whole"), CellFigure::Percent}};
  for (const auto& [caption, figure] : figures)
    cmbFigure_->addItem(tr(caption), CellFigureWord(figure));
  labFigure_ = Label(this, tr("Fig&ure"), 16, 240, cmbFigure_);
  labFigure_->setObjectName(QStringLiteral("labFigure"));
  PlainText(labFigure_);
  // The box starts after the translated label and normally ends at 201, the right edge of the
  // settings group. A label 40 wide gives a left of 64 and a width of 137; one 70 wide gives a
  // left of 94, where the minimum of 129 applies and the box ends at 223.
  const int figureLeft = 16 + labFigure_->width() + 8;
  cmbFigure_->setGeometry(figureLeft, 237, std::max(129, 201 - figureLeft), 21);
  const std::pair<const char*, QWidget*> labels[] = {
      {QT_TR_NOOP("H&eader"), txtHeading_}, {QT_TR_NOOP("T&ype"), cmbType_},
      {QT_TR_NOOP("&Show"), cmbShow_},      {QT_TR_NOOP("&Width"), txtWidth_},
      {QT_TR_NOOP("&Align"), cmbAlign_},    {QT_TR_NOOP("So&rt"), cmbSort_},
      {QT_TR_NOOP("Tota&l"), cmbTotal_}};
  int top = 24;
  int widest = 0;
  for (const auto& [caption, buddy] : labels) {
    QLabel* label = Label(grpSettings_, tr(caption), 8, top, buddy);
    PlainText(label);
    // The & only marks the shortcut letter and is not drawn, so it is left out of the measured
    // width.
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text().remove(u'&')));
    top += 24;
  }
  // Longer translated labels push the boxes right; they give up that much of their width.
  const int shift = std::max(0, 8 + widest + 3 - 56);
  for (const auto& [caption, buddy] : labels)
    buddy->setGeometry(buddy->geometry().adjusted(shift, 0, 0, 0));
  spnWidth_->raise();
}

void TfrmQdlEdit::CreateValuesGroup() {
  grpValues_ = new QGroupBox(tr("Filter 1 of 5"), this);
  grpValues_->setObjectName(QStringLiteral("grpValues"));
  grpValues_->setFont(BoldFont(grpValues_));
  grpValues_->setGeometry(204, 8, 165, 200);
  Maroon(grpValues_);
  QFont plain = font();
  plain.setBold(false);  // set explicitly, so the bold group font does not pass down
  cmbCommands_ = DropDown(grpValues_, "cmbCommands", QRect(8, 22, 149, 21));
  cmbCommands_->setFont(plain);
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so code that
  // selects an operator must call ApplyOperatorPresentation itself.
  connect(cmbCommands_, &QComboBox::activated, this, [this] { ApplyOperatorPresentation(); });
  for (int i = 0; i < 5; ++i) {
    auto* box = new QLineEdit(grpValues_);
    box->setObjectName(QStringLiteral("txtValue%1").arg(i + 1));
    box->setFont(plain);
    box->setGeometry(8, 46 + 24 * i, 121, 21);
    txtValue_[static_cast<size_t>(i)] = box;
  }
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(tr("Or"), grpValues_);
    label->setObjectName(QStringLiteral("labOper%1").arg(i + 1));
    PlainText(label);
    // Each label is set 12 pixels below the top of its box, so it stands between two boxes: box 1
    // begins at 46, label 1 at 58 and box 2 at 70.
    label->setGeometry(134, 58 + 24 * i, 30, 16);  // room for a translated "Or"
    labOper_[static_cast<size_t>(i)] = label;
  }
  labHint_ = new QLabel(grpValues_);
  labHint_->setObjectName(QStringLiteral("labHint"));
  labHint_->setWordWrap(true);
  labHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labHint_->setGeometry(8, 168, 149, 30);
  QFont small = labHint_->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  labHint_->setFont(small);
}

// This group covers the area of both settings groups, so ShowPage must keep one or the other
// hidden.
void TfrmQdlEdit::CreateExpressionPage() {
  grpExpr_ = new QGroupBox(tr("Custom Field Expression"), this);
  grpExpr_->setObjectName(QStringLiteral("grpExpr"));
  grpExpr_->setFont(BoldFont(grpExpr_));
  grpExpr_->setGeometry(8, 8, 361, 206);
  Maroon(grpExpr_);
  QFont plain = font();
  plain.setBold(false);  // set explicitly, so the bold group font does not pass down
  outTables_ = new QTreeWidget(grpExpr_);
  outTables_->setObjectName(QStringLiteral("outTables"));
  outTables_->setHeaderHidden(true);
  outTables_->setFont(plain);
  outTables_->setGeometry(10, 40, 167, 121);
  lstFunctions_ = new QListWidget(grpExpr_);
  lstFunctions_->setObjectName(QStringLiteral("lstFunctions"));
  lstFunctions_->setFont(plain);
  lstFunctions_->setGeometry(184, 40, 169, 121);
  lstFunctions_->addItems(ExpressionFunctions());
  txtExpr_ = new QLineEdit(grpExpr_);
  txtExpr_->setObjectName(QStringLiteral("txtExpr"));
  txtExpr_->setFont(plain);
  txtExpr_->setGeometry(8, 180, 345, 21);
  for (auto [caption, x, y, buddy] :
       {std::tuple{QT_TR_NOOP("&Tables/Fields"), 10, 22, static_cast<QWidget*>(outTables_)},
        std::tuple{QT_TR_NOOP("Operators/&Functions"), 184, 22,
                   static_cast<QWidget*>(lstFunctions_)},
        std::tuple{QT_TR_NOOP("Custom E&xpression"), 8, 163, static_cast<QWidget*>(txtExpr_)}}) {
    QLabel* label = Label(grpExpr_, tr(caption), x, y, buddy);
    PlainText(label);
  }
  // Only a field has a parent item, so a double click on a table inserts nothing. Field Amount
  // under table Orders gives "Orders.Amount".
  connect(outTables_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item != nullptr && item->parent() != nullptr)
      InsertAtCaret(item->parent()->text(0) + QLatin1Char('.') + item->text(0));
  });
  connect(lstFunctions_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item != nullptr)
      InsertAtCaret(item->text());
  });
}

void TfrmQdlEdit::CreateButtons() {
  auto picture = [this](const char* name, const char* hint, QStyle::StandardPixmap icon, int x,
                        int y) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(hint));
    button->setIcon(style()->standardIcon(icon));
    button->setGeometry(x, y, 41, 25);
    return button;
  };
  cmdPrevField_ =
      picture("cmdPrevField", QT_TR_NOOP("Move to previous field"), QStyle::SP_ArrowLeft, 376, 13);
  cmdNextField_ =
      picture("cmdNextField", QT_TR_NOOP("Move to next field"), QStyle::SP_ArrowRight, 424, 13);
  cmdNextFilter_ =
      picture("cmdNextFilter", QT_TR_NOOP("Move to next Filter"), QStyle::SP_ArrowDown, 376, 43);
  cmdPrevFilter_ =
      picture("cmdPrevFilter", QT_TR_NOOP("Move to previous filter"), QStyle::SP_ArrowUp, 424, 43);
  auto button = [this](const char* name, const char* caption, QStyle::StandardPixmap icon,
                       int top) {
    auto* b = new QPushButton(style()->standardIcon(icon), tr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(BoldFont(b));
    b->setGeometry(376, top, 89, 25);
    // Without this, a push button that has the focus would become the default one and Enter would
    // press it instead of Ok.
    b->setAutoDefault(false);
    return b;
  };
  cmdClear_ = button("cmdClear", QT_TR_NOOP("  Clear   "), QStyle::SP_DialogResetButton, 112);
  cmdOk_ = button("cmdOk", QT_TR_NOOP(" &Ok      "), QStyle::SP_DialogOkButton, 142);
  cmdOk_->setDefault(true);
  cmdCancel_ = button("cmdCancel", QT_TR_NOOP("&Cancel  "), QStyle::SP_DialogCancelButton, 172);
  cmdHelp_ = button("cmdHelp", QT_TR_NOOP("&Help     "), QStyle::SP_DialogHelpButton, 202);
  cmdHighlights_ = new QPushButton(tr("Highlights..."), this);
  cmdHighlights_->setObjectName(QStringLiteral("cmdHighlights"));
  cmdHighlights_->setGeometry(376, 232, 89, 25);
  cmdHighlights_->setAutoDefault(false);
  connect(cmdHighlights_, &QPushButton::clicked, this, [this] { EditHighlights(); });

  // The dialog closes only when Commit succeeds; after a refusal it stays open with the typed text
  // for the user to correct.
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    if (Commit())
      accept();
  });
  // Cancel drops only what was typed since the last commit. Moving to another field or filter has
  // already written the earlier changes to the grid.
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPrevField_, &QToolButton::clicked, this, [this] { MoveField(-1); });
  connect(cmdNextField_, &QToolButton::clicked, this, [this] { MoveField(1); });
  connect(cmdPrevFilter_, &QToolButton::clicked, this, [this] { MoveFilter(-1); });
  connect(cmdNextFilter_, &QToolButton::clicked, this, [this] { MoveFilter(1); });
  connect(cmdClear_, &QPushButton::clicked, this, [this] { Clear(); });
  connect(cmdHelp_, &QPushButton::clicked, this, [this] { OpenHelp(); });
}

// Column 0 of the grid is no field column, so with the cursor there the editor works on column 1.
int TfrmQdlEdit::Column() const {
  return std::max(session_.FieldGrid().CurrentColumn(), 1);
}

// An index that stands for no operator, such as -1 with no selection, counts as EqualTo.
FilterOperator TfrmQdlEdit::ChosenOperator() const {
  return FilterOperatorOf(cmbCommands_->currentIndex()).value_or(FilterOperator::EqualTo);
}

int TfrmQdlEdit::TypeCode() const {
  return std::max(cmbType_->currentIndex(), 0);
}

// Called both by the tab bar and by Load, so it switches the groups first and then brings the tab
// bar into line if it shows another page.
void TfrmQdlEdit::ShowPage(int page) {
  const bool settings = page == SettingsPage;
  grpSettings_->setVisible(settings);
  grpValues_->setVisible(settings);
  chkGroup_->setVisible(settings);
  labFigure_->setVisible(settings);
  cmbFigure_->setVisible(settings);
  grpExpr_->setVisible(!settings);
  cmdClear_->setToolTip(settings ? tr("Erase current filter values")
                                 : tr("Erase custom field expression"));
  if (tabField_ != nullptr && tabField_->currentIndex() != page) {
    // Setting the tab would emit currentChanged and call ShowPage a second time; the blocker holds
    // the signal back until the end of this block.
    const QSignalBlocker blocker(tabField_);
    tabField_->setCurrentIndex(page);
  }
}

// Only hides boxes and never clears them, so values return when the user goes back to an operator
// with more boxes. EncodeFilterCells leaves hidden boxes out.
void TfrmQdlEdit::ApplyOperatorPresentation() {
  const OperatorPresentation presentation =
      PresentOperator(ChosenOperator(), FieldTypeFor(TypeCode()).typeClass);
  for (size_t i = 0; i < 5; ++i)
    txtValue_[i]->setVisible(presentation.boxShown[i]);
  for (size_t i = 0; i < 4; ++i) {
    labOper_[i]->setVisible(presentation.labelShown[i]);
    // Only the first label takes the operator's own word, for example "And" for a range; the later
    // ones always join alternatives.
    labOper_[i]->setText(i == 0 ? presentation.labelWord : tr("Or"));
  }
  labHint_->setText(presentation.hint);
}

// Rebuilds the tree from the session's outline, whose items are numbered from 1.
void TfrmQdlEdit::CopyOutline() {
  outTables_->clear();
  const TablesOutline& outline = session_.Tables();
  QTreeWidgetItem* table = nullptr;
  for (int n = 1; n <= outline.ItemCount(); ++n) {
    // Level 1 starts a table and every other item goes under the latest one. The null test makes
    // the very first item a table whatever its level, so a field always finds a parent. The tree
    // owns the items, and the clear above deletes the old ones.
    if (outline.Level(n) == 1 || table == nullptr) {
      table = new QTreeWidgetItem(outTables_, {outline.Text(n)});
    } else {
      new QTreeWidgetItem(table, {outline.Text(n)});
    }
  }
}

void TfrmQdlEdit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Loads when the dialog opens, not when one of its own message boxes closes, so a refused
  // commit keeps what the user typed.
  if (event->spontaneous())
    return;
  // The tree is copied on each opening, so it follows the tables the session holds at that moment.
  CopyOutline();
  Load(true);
}

// Fills the widgets from the grid's current column and, for the filter group, from its current
// row. The steps depend on each other: the type decides the sort words and the form of the filter
// values, and the sort order decides whether grouping is possible. With switchPage false the
// visible tab stays, which MoveFilter needs.
void TfrmQdlEdit::Load(bool switchPage) {
  StringGrid& grid = session_.FieldGrid();
  const int c = Column();
  // Uncommitted highlights belong to the column and the opening they were made in; kept, they
  // would be written into the column loaded next.
  pendingHighlights_.reset();
  cmbCommands_->setCurrentIndex(0);
  cmbType_->setCurrentIndex(0);
  cmbAlign_->setCurrentIndex(0);
  cmbTotal_->setCurrentIndex(0);
  // Must be empty for a table field, because Commit turns a column with a non-blank expression
  // into a custom one.
  txtExpr_->clear();
  ApplyOperatorPresentation();

  const QString& table = grid.Cell(c, FieldRow::Table);
  const QString& field = grid.Cell(c, FieldRow::Field);
  // A blank table cell marks a custom column, whose Field cell then holds the expression instead
  // of a field name.
  if (IsBlank(table)) {
    setWindowTitle(tr("Edit Custom Field"));
    if (switchPage) {
      ShowPage(CustomPage);
      txtExpr_->setFocus();
    }
    if (!IsBlank(field))
      txtExpr_->setText(field);
  } else {
    setWindowTitle(tr("Edit %1.%2").arg(table, field));
    if (switchPage)
      ShowPage(SettingsPage);
  }
  const QString& heading = grid.Cell(c, FieldRow::Header);
  // Commit refuses a blank heading, so a new column starts with one that passes.
  txtHeading_->setText(IsBlank(heading) ? QStringLiteral("Custom") : heading);

  int type = 0;
  try {
    type = TypeCodeOfCell(grid.Cell(c, FieldRow::Type));
  } catch (const ConversionError&) {
    type = 0;  // a damaged type cell reads as an expression
  }
  cmbType_->setCurrentIndex(type >= 0 && type < cmbType_->count() ? type : 0);
  // The sort words depend on the type, so the list is rebuilt for each column before the stored
  // order is selected.
  cmbSort_->clear();
  if (FieldTypeFor(type).typeClass == TypeClass::Numeric) {
    AddItems(cmbSort_, {QT_TR_NOOP("None"), "1-9", "9-1"});
  } else {
    AddItems(cmbSort_, {QT_TR_NOOP("None"), "A-Z", "Z-A"});
  }
  const QString& width = grid.Cell(c, FieldRow::Length);
  txtWidth_->setText(IsBlank(width) ? QStringLiteral("10") : width);

  const QString& show = grid.Cell(c, FieldRow::Show);
  SelectText(cmbShow_, IsBlank(show) ? QStringLiteral("Show") : show);
  const QString& align = grid.Cell(c, FieldRow::Align);
  SelectText(cmbAlign_, IsBlank(align) ? QStringLiteral("Left") : align);
  SelectText(cmbTotal_, TotalKindWord(ColumnTotalKind(grid, c)));
  const QString& sort = grid.Cell(c, FieldRow::Sort);
  // The order is recognised in either spelling and selected by position. A cell with "A-Z" in a
  // column that is now numeric selects "1-9", and the next commit stores that word.
  if (sort == QLatin1String("A-Z") || sort == QLatin1String("1-9")) {
    cmbSort_->setCurrentIndex(1);
  } else if (sort == QLatin1String("Z-A") || sort == QLatin1String("9-1")) {
    cmbSort_->setCurrentIndex(2);
  } else {
    cmbSort_->setCurrentIndex(0);
  }
  chkGroup_->setEnabled(cmbSort_->currentIndex() > 0);
  const ColumnAdditions additions = ReadColumnAdditions(grid.Cell(c, FieldRow::Spare));
  // Comes after the sort selection, since choosing None unticks the box. A stored group mark on an
  // unsorted column is shown as unticked.
  chkGroup_->setChecked(cmbSort_->currentIndex() > 0 && additions.group);
  SelectText(cmbFigure_, CellFigureWord(additions.figure));

  int row = grid.CurrentRow();
  // The grid's cursor may be on a row that is no filter. It is then moved to the first filter,
  // because Commit and MoveFilter take the filter from this row.
  if (row < FieldRow::FilterSummary(1) || row > FieldRow::FilterSummary(FilterCount)) {
    row = FieldRow::FilterSummary(1);
    grid.SetCurrent(c, row);
  }
  // Filter k has its summary in row k + 4 and its record nine rows below: row 7 is filter 3, and
  // its record is in row 16.
  grpValues_->setTitle(tr("Filter %1 of 5").arg(row - 4));
  cmdPrevField_->setEnabled(c != 1);
  cmdNextField_->setEnabled(c != grid.ColumnCount() - 1);
  cmdPrevFilter_->setEnabled(row != FieldRow::FilterSummary(1));
  cmdNextFilter_->setEnabled(row != FieldRow::FilterSummary(FilterCount));

  const QString& record = grid.Cell(c, row + 9);
  // Cleared before the record is read, so an empty or unreadable one leaves no values of the
  // filter shown before.
  for (QLineEdit* box : txtValue_)
    box->clear();
  if (!IsBlank(record)) {
    // An unreadable record gives an error message and leaves the first operator with empty boxes.
    // An operator number that is not known falls back to EqualTo, with the record's values kept.
    try {
      const FilterRecord parsed = ParseFilterRecord(record);
      const FilterOperator op =
          FilterOperatorOf(parsed.operatorNumber).value_or(FilterOperator::EqualTo);
      cmbCommands_->setCurrentIndex(NumberOf(op));
      // Stored numbers and dates show in the user's form.
      const TypeClass typeClass = FieldTypeFor(TypeCode()).typeClass;
      for (size_t i = 0; i < 5; ++i)
        txtValue_[i]->setText(ShownFilterValue(parsed.values[i], typeClass));
    } catch (const ConversionError& error) {
      session_.Ui().ShowError(error.Message());
    }
  }
  // Needed a second time, as the type and the operator have been set by code since the call above,
  // and that does not trigger the signal.
  ApplyOperatorPresentation();
}

namespace {

// A width the spin button could give: a whole number from 1 to 255.
bool WidthFits(const QString& text) {
  try {
    const int width = StrToInt(text);
    return width >= 1 && width <= 255;
  } catch (const ConversionError&) {
    return false;
  }
}

}  // namespace

// Writes the widgets into the current column and filter row. True lets the caller close the dialog
// or move on; on false the user has seen a message and must stay. The basic checks come before the
// settings are written, and the filter is encoded last, with the type that was just settled.
bool TfrmQdlEdit::Commit() {
  StringGrid& grid = session_.FieldGrid();
  const int c = Column();
  const int row = std::clamp(grid.CurrentRow(), FieldRow::FilterSummary(1),
                             FieldRow::FilterSummary(FilterCount));
  const QString expression = txtExpr_->text();
  if (IsBlank(grid.Cell(c, FieldRow::Table))) {
    const bool fieldBlank = IsBlank(grid.Cell(c, FieldRow::Field));
    if (!fieldBlank && IsBlank(expression)) {
      // The expression was erased: the column becomes empty, heading and filters included.
      for (int r = 0; r < FieldRow::Count; ++r)
        grid.SetCell(c, r, QString());
      session_.Settings().MarkChanged();
      return true;
    }
    // An empty column with nothing typed has nothing to store, so the user can step past it or
    // close the dialog without giving a heading.
    if (fieldBlank && IsBlank(expression))
      return true;
  }
  if (IsBlank(txtHeading_->text())) {
    session_.Ui().ShowMessage(tr("The Heading field cannot be blank"));
    return false;
  }
  // A width left blank or at 0 becomes 10, the same default Load uses, instead of being refused.
  if (txtWidth_->text() == QLatin1String("0") || IsBlank(txtWidth_->text()))
    txtWidth_->setText(QStringLiteral("10"));
  if (!WidthFits(txtWidth_->text())) {
    session_.Ui().ShowMessage(tr("The Width must be a whole number from 1 to 255"));
    return false;
  }
  if (expression.contains(QLatin1Char('~'))) {
    session_.Ui().ShowMessage(tr("The ~ character cannot be used in custom field expressions."));
    return false;
  }
  if (!IsBlank(expression)) {
    QString stored = expression;
    // The expression is stored in parentheses: "SUM(Orders.Amount)" becomes
    // "(SUM(Orders.Amount))". Load shows the stored text, so committing it again adds no second
    // pair.
    if (!(stored.startsWith(QLatin1Char('(')) && stored.endsWith(QLatin1Char(')')))) {
      stored = QLatin1Char('(') + stored + QLatin1Char(')');
    }
    // A blank table is what marks the column as custom, so a table field given an expression loses
    // its table and location here.
    grid.SetCell(c, FieldRow::Table, QString());
    grid.SetCell(c, FieldRow::Location, QString());
    grid.SetCell(c, FieldRow::Field, stored);
    grid.SetCell(c, FieldRow::Type, QStringLiteral("0"));
    // The type cell is written again below from the list, so the list must say 0 as well or the
    // old type would come back.
    cmbType_->setCurrentIndex(0);
  }
  grid.SetCell(c, FieldRow::Header, txtHeading_->text());
  grid.SetCell(c, FieldRow::Length, txtWidth_->text());
  // The item data is the stored English word; the shown text may be translated and must not reach
  // the grid.
  grid.SetCell(c, FieldRow::Show, cmbShow_->currentData().toString());
  grid.SetCell(c, FieldRow::Sort, cmbSort_->currentData().toString());
  grid.SetCell(c, FieldRow::Align, cmbAlign_->currentData().toString());
  grid.SetCell(c, FieldRow::Type, QString::number(TypeCode()));
  // Row 10 changes only when the mark or the total kind does, so an untouched column is stored
  // as it was.
  const QString& spare = grid.Cell(c, FieldRow::Spare);
  ColumnAdditions additions = ReadColumnAdditions(spare);
  // Unticking already follows the sort list, but the condition keeps a group mark from ever being
  // stored for an unsorted column.
  additions.group = chkGroup_->isChecked() && cmbSort_->currentIndex() > 0;
  additions.figure = CellFigureOfWord(cmbFigure_->currentData().toString());
  grid.SetCell(c, FieldRow::Spare, ColumnAdditionsCell(spare, additions));
  SetColumnTotalKind(grid, c, TotalKindOfWord(cmbTotal_->currentData().toString()));
  // Comes after the group mark, figure and total are written, because SetColumnHighlights reads
  // the cell again and keeps what it finds there.
  if (pendingHighlights_) {
    try {
      SetColumnHighlights(grid, c, *pendingHighlights_);
    } catch (const ConversionError& error) {
      // The rules stay pending after a refusal, so EditHighlights opens with them again and the
      // user can shorten their values.
      session_.Ui().ShowError(error.Message());
      return false;
    }
    pendingHighlights_.reset();
  }

  FilterValues values;
  for (size_t i = 0; i < 5; ++i)
    values[i] = txtValue_[i]->text();
  // EncodeFilter has already shown its reason, so no further message is needed here.
  if (!EncodeFilter(session_, c, row - 4, ChosenOperator(), values, TypeCode()))
    return false;
  session_.Settings().MarkChanged();
  return true;
}

// Edits a copy of the rules and keeps the result in pendingHighlights_ until Commit writes it.
// Opened again before that, the dialog starts from the pending rules, not from those in the grid.
void TfrmQdlEdit::EditHighlights() {
  const StringGrid& grid = session_.FieldGrid();
  const int c = Column();
  const std::vector<HighlightRule> rules =
      pendingHighlights_ ? *pendingHighlights_
                         : ReadColumnAdditions(grid.Cell(c, FieldRow::Spare)).highlights;
  TfrmQdlHighlights dialog(session_.Ui(), rules, ComparableColumns(grid, c),
                           FieldTypeFor(TypeCode()).typeClass, this);
  if (dialog.exec() == QDialog::Accepted)
    pendingHighlights_ = dialog.Rules();
}

// Commits first, so a refused value keeps the user on the column it belongs to.
void TfrmQdlEdit::MoveField(int step) {
  if (!Commit())
    return;
  StringGrid& grid = session_.FieldGrid();
  const int column = Column() + step;
  QToolButton* button = step < 0 ? cmdPrevField_ : cmdNextField_;
  if (column < 1 || column > grid.ColumnCount() - 1) {
    button->setEnabled(false);
    return;
  }
  // The cursor must move before Load, which takes the column from the grid. Load then chooses the
  // tab that suits the new column.
  grid.SetCurrentColumn(column);
  Load(true);
}

// Commits the whole column, not just the filter, since Load afterwards fills every widget from the
// grid again and would lose uncommitted settings.
void TfrmQdlEdit::MoveFilter(int step) {
  if (!Commit())
    return;
  StringGrid& grid = session_.FieldGrid();
  const int row = grid.CurrentRow() + step;
  QToolButton* button = step < 0 ? cmdPrevFilter_ : cmdNextFilter_;
  if (row < FieldRow::FilterSummary(1) || row > FieldRow::FilterSummary(FilterCount)) {
    button->setEnabled(false);
    return;
  }
  grid.SetCurrentRow(row);
  // The tab is left alone because the column stays the same.
  Load(false);
}

// Empties only the widgets. The grid changes at the next commit, where empty boxes remove the
// filter and an erased expression empties a custom column.
void TfrmQdlEdit::Clear() {
  if (tabField_->currentIndex() == SettingsPage) {
    if (session_.Ui().AskYesNo(tr("Clear current Filter Values?"))) {
      for (QLineEdit* box : txtValue_)
        box->clear();
    }
  } else if (session_.Ui().AskYesNo(tr("Erase custom field expression?"))) {
    txtExpr_->clear();
  }
}

void TfrmQdlEdit::SpinWidth(int step) {
  try {
    // The clamp comes after the step, so 255 stays at 255 going up, and a typed 300 becomes 255
    // with either button. Text that is no number gives an error and stays as typed.
    const int width = std::clamp(StrToInt(txtWidth_->text()) + step, 1, 255);
    txtWidth_->setText(QString::number(width));
  } catch (const ConversionError& error) {
    session_.Ui().ShowError(error.Message());
  }
}

// Replaces the selection, or inserts at the caret with spaces that keep the parts of the
// expression apart.
void TfrmQdlEdit::InsertAtCaret(const QString& text) {
  QString expression = txtExpr_->text();
  const int position =
      txtExpr_->hasSelectedText() ? txtExpr_->selectionStart() : txtExpr_->cursorPosition();
  const int length = static_cast<int>(txtExpr_->selectedText().size());
  QString inserted = text;
  // A selection is replaced without extra spaces, past the start the text gets one on each side,
  // at the start of existing text only one behind, and in an empty box none. "A.B" with the caret
  // at its end and "+" gives "A.B + ".
  if (length > 0) {
    expression.remove(position, length);
  } else if (position > 0) {
    inserted = QLatin1Char(' ') + text + QLatin1Char(' ');
  } else if (!expression.isEmpty()) {
    inserted = text + QLatin1Char(' ');
  }
  expression.insert(position, inserted);
  txtExpr_->setText(expression);
  txtExpr_->setFocus();
  // Setting the text moves the caret to the end, so it is put back right behind the insertion and
  // the next double click continues there.
  txtExpr_->setCursorPosition(position + static_cast<int>(inserted.size()));
}

void TfrmQdlEdit::OpenHelp() {
  session_.Ui().OpenHelp(HelpFile, tabField_->currentIndex() == SettingsPage ? 1006 : 1003);
}

void TfrmQdlEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelp();
    return;
  }
  // Other keys go to QDialog, which handles Enter for the default button and Escape for
  // cancelling.
  QDialog::keyPressEvent(event);
}

}  // namespace qdl
