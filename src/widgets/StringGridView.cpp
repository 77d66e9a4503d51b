// The grid widget over a string grid.
#include "widgets/StringGridView.h"

#include "widgets/StringGridModel.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace qdl {

// Couples a Qt table view to a StringGrid in both directions. Grid signals flow in through
// ApplyShape and ShowCurrent, while column resizes, section moves, scrolling and changes of the
// current cell are written back to the grid. Both directions share applying_, which is set while
// the view is brought into line with the grid, so that the Qt signals this raises are not taken
// for user actions. Model and header sections count from 0 without the fixed row and column, hence
// the + 1 and - 1 between the two. Drops on cells and headers end in DropAt.
StringGridView::StringGridView(StringGrid& grid, Moving moving, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(std::make_unique<StringGridModel>(grid)),
      moving_(moving) {
  setModel(model_.get());
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setMinimumSectionSize(4);
  verticalHeader()->setMinimumSectionSize(4);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    // Qt sends drag events only to widgets that accept drops, so without this the drag branch of
    // eventFilter would not be reached through the header.
    header->setAcceptDrops(true);
    header->installEventFilter(this);
  }
  if (moving_ == Moving::Columns) {
    horizontalHeader()->setSectionsMovable(true);
  } else {
    verticalHeader()->setSectionsMovable(true);
    // Fixed stops the user from resizing columns here; ApplyShape can still set the widths from
    // code.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  }

  // The corner shows the grid's top left cell, as the headers show the other fixed cells.
  if (auto* corner = findChild<QAbstractButton*>())
    corner->installEventFilter(this);
  // Grid cell (0, 0) has no model index, since model cell (0, 0) is grid cell (1, 1), so a change
  // to it is shown by a repaint.
  connect(&grid_, &StringGrid::CellChanged, this, [this](int column, int row) {
    if (column == 0 && row == 0)
      update();
  });
  connect(&grid_, &StringGrid::ShapeChanged, this, [this] { ApplyShape(); });
  connect(&grid_, &StringGrid::CurrentChanged, this, [this] { ShowCurrent(); });
  connect(model_.get(), &QAbstractItemModel::modelReset, this, [this] { ApplyShape(); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int, int size) {
            // Qt reports size 0 when a section is hidden, and that must not replace the stored
            // width. Section 2 dragged to 80 pixels is stored as the width of grid column 3.
            if (!applying_ && size > 0)
              grid_.SetColumnWidth(section + 1, size);
          });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncScroll(); });
  // The ignored first argument is the logical index. It equals the old visual index, because each
  // move is undone in the header at once.
  auto onMoved = [this](int, int oldVisual, int newVisual) {
    if (applying_)
      return;
    QHeaderView* header = moving_ == Moving::Columns ? horizontalHeader() : verticalHeader();
    // Moving the section back raises sectionMoved again; without the flag this handler would run a
    // second time. Dragging section 0 to 2 moves it back from 2 to 0, then moves grid column 1 to
    // 3.
    applying_ = true;
    header->moveSection(newVisual, oldVisual);  // the state moves; the header keeps its order
    applying_ = false;
    if (moving_ == Moving::Columns) {
      grid_.MoveColumn(oldVisual + 1, newVisual + 1);
    } else {
      // The range starts at column 1, so the labels in column 0 are left out of the move.
      grid_.MoveRowCells(oldVisual + 1, newVisual + 1, 1, grid_.ColumnCount() - 1);
    }
    if (movedHandler_)
      movedHandler_();
  };
  connect(horizontalHeader(), &QHeaderView::sectionMoved, this, onMoved);
  connect(verticalHeader(), &QHeaderView::sectionMoved, this, onMoved);
  // The signals connected above report later changes only, so the shape the grid already has is
  // applied here.
  ApplyShape();
}

// Defined here because deleting model_ needs the complete StringGridModel, which the header only
// declares.
StringGridView::~StringGridView() = default;

// The grid's width for its labels, wider when their translation needs it.
int StringGridView::LabelColumnWidth() const {
  int width = grid_.ColumnWidth(0);
  const QFontMetrics metrics(verticalHeader()->font());
  for (int row = 0; row < grid_.RowCount(); ++row) {
    const QString shown = model_->Shown(0, row);
    // A label shown as stored never widens the column, even if it is too long for it. With a
    // stored width of 64, a translated label 70 pixels wide gives 78.
    if (shown != grid_.Cell(0, row))
      width = std::max(width, metrics.horizontalAdvance(shown) + 8);
  }
  return width;
}

void StringGridView::ApplyShape() {
  // Without a row 0 and a column 0 there is nothing to size the headers from.
  if (grid_.RowCount() == 0 || grid_.ColumnCount() == 0)
    return;
  applying_ = true;
  horizontalHeader()->setFixedHeight(std::max(grid_.RowHeight(0), 1));
  verticalHeader()->setFixedWidth(std::max(LabelColumnWidth(), 1));
  verticalHeader()->setDefaultSectionSize(grid_.DefaultRowHeight());
  for (int column = 1; column < grid_.ColumnCount(); ++column) {
    const int width = grid_.ColumnWidth(column);
    // A negative width means hidden, while 0 still counts as shown. Rows below follow the same
    // rule with their heights.
    setColumnHidden(column - 1, width < 0);
    if (width >= 0)
      setColumnWidth(column - 1, width);
  }
  for (int row = 1; row < grid_.RowCount(); ++row) {
    const int height = grid_.RowHeight(row);
    setRowHidden(row - 1, height < 0);
    if (height >= 0)
      setRowHeight(row - 1, height);
  }
  // Cleared before the call, because ShowCurrent sets and clears the same flag itself.
  applying_ = false;
  ShowCurrent();
}

void StringGridView::ShowCurrent() {
  const GridCell cell = grid_.Current();
  // A current cell in the fixed row or column is shown as its nearest ordinary cell: grid column
  // 0, row 3 becomes model row 2, column 0. The flag below keeps that substitute from being
  // written to the grid. An empty model gives an invalid index and nothing changes.
  const QModelIndex index = model_->index(std::max(cell.row, 1) - 1, std::max(cell.column, 1) - 1);
  if (index.isValid() && index != currentIndex()) {
    applying_ = true;
    setCurrentIndex(index);
    applying_ = false;
  }
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // If SetCurrent raises CurrentChanged, ShowCurrent finds this index already current and stops,
  // so the two do not call each other endlessly.
  if (!applying_ && current.isValid())
    grid_.SetCurrent(current.column() + 1, current.row() + 1);
}

void StringGridView::SyncScroll() {
  // With ScrollPerItem the bars count items instead of pixels, so value 0 becomes grid position 1,
  // the first after the fixed cells.
  grid_.SetScrollPosition(horizontalScrollBar()->value() + 1, verticalScrollBar()->value() + 1);
}

// In the grid's own measure: a label column widened for its translation counts as stored.
QPoint StringGridView::GridPoint(const QPoint& viewportPoint) const {
  // With a label column of 50 and a header height of 18, viewport point (10, 4) is grid point (60,
  // 22).
  return viewportPoint + QPoint(grid_.ColumnWidth(0), horizontalHeader()->height());
}

QPoint StringGridView::ViewportPoint(const QPoint& gridPoint) const {
  return gridPoint - QPoint(grid_.ColumnWidth(0), horizontalHeader()->height());
}

std::optional<QPoint> StringGridView::CellCentre(int column, int row) const {
  const auto left = grid_.ColumnLeft(column);
  const auto top = grid_.RowTop(row);
  if (!left || !top)
    return std::nullopt;
  return QPoint(*left + grid_.ColumnWidth(column) / 2, *top + grid_.RowHeight(row) / 2);
}

void StringGridView::DropAt(const QPoint& gridPoint) {
  if (dropHandler_)
    dropHandler_(gridPoint.x(), gridPoint.y());
}

bool StringGridView::Accepts(const QDropEvent* event) const {
  // A drag from another application has a null source, which would equal an unset dragSource_; the
  // null test refuses it.
  return dragSource_ != nullptr && event->source() == dragSource_;
}

void StringGridView::dragEnterEvent(QDragEnterEvent* event) {
  if (Accepts(event)) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void StringGridView::dragMoveEvent(QDragMoveEvent* event) {
  if (Accepts(event)) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void StringGridView::dropEvent(QDropEvent* event) {
  if (!Accepts(event)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The base class is not called, so Qt does not try to drop the data into the model.
  DropAt(GridPoint(event->position().toPoint()));
}

bool StringGridView::eventFilter(QObject* watched, QEvent* event) {
  if (auto* corner = qobject_cast<QAbstractButton*>(watched);
      corner != nullptr && event->type() == QEvent::Paint) {
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.text = grid_.RowCount() > 0 && grid_.ColumnCount() > 0 ? model_->Shown(0, 0) : QString();
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    QPainter painter(corner);
    corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
    // Returning true keeps the button from painting itself over the text just drawn.
    return true;
  }
  // Drops on the headers (the fixed row and column) are drops on the grid too.
  auto* header = qobject_cast<QHeaderView*>(watched);
  if (header == nullptr)
    return QTableView::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // The cast also fits DragEnter, as QDragEnterEvent derives from QDragMoveEvent.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (Accepts(drag)) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!Accepts(drop))
        return true;
      drop->acceptProposedAction();
      // mapTo measures from the view's outer corner, so the frame is taken off both axes.
      const QPoint inTable =
          header->mapTo(this, drop->position().toPoint()) - QPoint(frameWidth(), frameWidth());
      DropAt(inTable);
      return true;
    }
    default:
      return QTableView::eventFilter(watched, event);
  }
}

void StringGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  Q_EMIT CellDoubleClicked();
}

void StringGridView::SetCellPresenter(
    std::function<QString(int column, int row, const QString& text)> shown) {
  model_->SetPresenter(std::move(shown));
}

}  // namespace qdl
