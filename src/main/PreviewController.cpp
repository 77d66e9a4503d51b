// The Preview Report view wired to the report engine.
#include "main/PreviewController.h"

#include "definition/ReportSession.h"
#include "main/QdlMain.h"
#include "output/DataExport.h"
#include "output/DeviceArithmetic.h"
#include "output/PageMeasures.h"
#include "output/PainterCanvas.h"
#include "output/PrinterDevice.h"
#include "output/ReportEngine.h"
#include "platform/UserError.h"
#include "widgets/PreviewPaintBox.h"

#include <QFontInfo>
#include <QPainter>
#include <QTimer>

#include <limits>

namespace qdl {

namespace {

// The Last button asks for this page; the engine stops at the last one, however many there are.
constexpr int LastPageRequest = std::numeric_limits<int>::max();

}  // namespace

PreviewController::PreviewController(TfrmQdlMain& window, ReportEngine& engine)
    : QObject(&window), window_(&window), session_(window.Session()), engine_(engine) {
  box_ = window.findChild<PreviewPaintBox*>(QStringLiteral("pntCanvas"));
  Q_ASSERT(box_ != nullptr);
  box_->SetPaintHandler([this](QWidget& target) { Paint(target); });

  window.AttachPreview(this);
  connect(&session_, &ReportSession::PreviewRepaintRequested, this, &PreviewController::Invalidate);
  // The page is drawn from the definition: a changed setting or field cell shows at the next paint.
  connect(&session_.Settings(), &SettingsList::SettingChanged, this,
          &PreviewController::Invalidate);
  connect(&session_.FieldGrid(), &StringGrid::CellChanged, this, &PreviewController::Invalidate);
}

PreviewController::~PreviewController() {
  if (box_)
    box_->SetPaintHandler(nullptr);
}

void PreviewController::Paint(QWidget& target) {
  QPainter painter(&target);
  if (!page_.isNull()) {
    const QSizeF drawn = QSizeF(page_.size()) / page_.devicePixelRatio() * zoom_;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), drawn), page_);
  }
  const double zoom = window_->PreviewZoomFactor();
  if (!valid_ || zoom != zoom_)
    QueueRender();
}

void PreviewController::DrawDesk(QImage& image, QSize page) {
  QPainter painter(&image);
  const QSizeF size = QSizeF(image.size()) / image.devicePixelRatio();
  const QRectF sheet(QPointF(0, 0), QSizeF(page));
  painter.setClipRegion(QRegion(QRect(QPoint(0, 0), size.toSize())) - QRegion(sheet.toRect()));
  painter.fillRect(QRectF(QPointF(0, 0), size), PreviewDeskColor());
  // A shadow right of and below the sheet, and its edge; lighter than the report's ink.
  painter.fillRect(sheet.translated(4, 4), QColor(0x78, 0x78, 0x78));
  painter.setPen(QColor(0x68, 0x68, 0x68));
  painter.drawLine(QPointF(sheet.right(), 0), sheet.bottomRight());
  painter.drawLine(QPointF(0, sheet.bottom()), sheet.bottomRight());
}

void PreviewController::Invalidate() {
  valid_ = false;
  box_->update();
}

void PreviewController::QueueRender() {
  if (queued_)
    return;
  queued_ = true;
  // Not from within the paint event: drawing may show an error box.
  QTimer::singleShot(0, this, [this] {
    queued_ = false;
    if (!valid_ || window_->PreviewZoomFactor() != zoom_)
      RunReportingErrors(session_.Ui(),
                         [this] { RenderPage(session_.CurrentPage(), Request::Repaint); });
  });
}

void PreviewController::RenderPage(int page, Request request) {
  if (engine_.Busy()) {
    deferred_ = true;
    if (request == Request::Page)
      deferredPage_ = page;
    return;
  }
  const int resolution = box_->logicalDpiX();
  PageSettings orientation;
  orientation.portrait = session_.Setting(SettingIndex::PageOrient) == QLatin1String("P");
  PrinterDevice* const printer = engine_.Printer();
  const PreviewSheet sheet = PreviewSheetAt(resolution, ReportSheet(orientation, printer));
  const QSize size = sheet.paintBox;
  // The page is laid out at the printer's resolution and shown reduced, so that every line,
  // break and cut falls where the printer puts it.
  const int layoutResolution = printer != nullptr ? printer->Resolution() : resolution;
  const double reduction = static_cast<double>(resolution) / layoutResolution;
  // Drawn at the zoomed pixel density, in the coordinates of 100 %: sharp, same arithmetic.
  // Below one image pixel to a page pixel Qt would not scale the drawing, and past four the
  // image grows too large: there it is reduced or enlarged on the screen instead.
  zoom_ = window_->PreviewZoomFactor();
  const qreal ratio = std::clamp(box_->devicePixelRatioF() * zoom_, 1.0, 4.0);
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  valid_ = true;
  ++renderCount_;
  const QString status = session_.Status();
  std::optional<QString> error;
  {
    QPainter painter(&image);
    painter.translate(sheet.origin);
    painter.scale(reduction, reduction);
    const QFontInfo widgetFont(box_->font());
    CanvasFont font;
    font.face = widgetFont.family();
    font.height = -RoundHalfEven(widgetFont.pixelSize() / reduction);
    font.pixelsPerInch = layoutResolution;
    PainterCanvas canvas(image, layoutResolution, font);
    canvas.Attach(&painter);
    // The box waits until the page is in place.
    error = RunCatchingErrors([&] {
      const RenderOutcome outcome = engine_.RenderReport(canvas, page, page);
      if (request == Request::Redraw && outcome.result == RenderResult::Drawn)
        session_.SetStatus(status);
    });
  }
  DrawDesk(image, sheet.paper);
  page_ = std::move(image);
  box_->update();
  if (error)
    session_.Ui().ShowError(*error);
  RunDeferred();
}

void PreviewController::RunDeferred() {
  if (!deferred_ || engine_.Busy())
    return;
  deferred_ = false;
  if (const std::optional<int> page = std::exchange(deferredPage_, std::nullopt)) {
    RenderPage(*page, Request::Page);
  } else {
    RenderPage(session_.CurrentPage(), Request::Redraw);
  }
}

void PreviewController::FirstPage() {
  RenderPage(1, Request::Page);
}

void PreviewController::PreviousPage() {
  const int page = session_.CurrentPage();
  if (page <= 1)
    return;
  RenderPage(page - 1, Request::Page);
}

void PreviewController::NextPage() {
  const int page = session_.CurrentPage();
  if (page == std::numeric_limits<int>::max())
    return;
  RenderPage(page + 1, Request::Page);
}

void PreviewController::LastPage() {
  RenderPage(LastPageRequest, Request::Page);
}

void PreviewController::PrintOrCancel() {
  if (session_.Printing()) {
    printStop_.Request();
    session_.SetStatus(CancelingStatus());
    return;
  }
  PrinterDevice* printer = engine_.Printer();
  if (printer == nullptr)
    return;
  printStop_ = StopToken();  // a new job for a request of its own
  RunReportingErrors(session_.Ui(),
                     [&] { engine_.RenderReport(printer->PrinterCanvas(), 0, 0, printStop_); });
  // A repaint asked for during the job, whether it reached the paint box yet or not, is
  // carried out now, keeping the job's last status.
  if (!valid_ && !deferred_)
    deferred_ = true;
  RunDeferred();
}

void PreviewController::PrinterSetup() {
  session_.Ui().ShowPrinterSetup();
}

void PreviewController::Export() {
  RunReportingErrors(session_.Ui(), [this] { ExportQueryResult(session_, engine_.Environment()); });
}

}  // namespace qdl
