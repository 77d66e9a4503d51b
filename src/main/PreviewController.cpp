#include "main/PreviewController.h"

#include "definition/ReportSession.h"
#include "main/QdlMain.h"
#include "output/DataExport.h"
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

// The Last button asks for this page; the engine stops at the last one.
constexpr int LastPageRequest = 10000;

}  // namespace

PreviewController::PreviewController(TfrmQdlMain& window, ReportEngine& engine)
    : QObject(&window), session_(window.Session()), engine_(engine) {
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
  if (!page_.isNull())
    painter.drawImage(QPoint(0, 0), page_);
  if (!valid_)
    QueueRender();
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
    if (!valid_)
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
  const bool portrait = session_.Setting(SettingIndex::PageOrient) == QLatin1String("P");
  const QSize size = PreviewPage(resolution, portrait).paintBox;
  const qreal ratio = box_->devicePixelRatioF();
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  valid_ = true;
  ++renderCount_;
  const QString status = session_.Status();
  std::optional<QString> error;
  {
    QPainter painter(&image);
    const QFontInfo widgetFont(box_->font());
    CanvasFont font;
    font.face = widgetFont.family();
    font.height = -widgetFont.pixelSize();
    font.pixelsPerInch = resolution;
    PainterCanvas canvas(image, resolution, font);
    canvas.Attach(&painter);
    // The box waits until the page is in place.
    error = RunCatchingErrors([&] {
      const RenderOutcome outcome = engine_.RenderReport(canvas, page, page);
      if (request == Request::Redraw && outcome.result == RenderResult::Drawn)
        session_.SetStatus(status);
    });
  }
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
    session_.SetStatus(QStringLiteral("Canceling..."));
    return;
  }
  PrinterDevice* printer = engine_.Printer();
  if (printer == nullptr)
    return;
  RunReportingErrors(session_.Ui(), [&] { engine_.RenderReport(printer->PrinterCanvas(), 0, 0); });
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
  RunReportingErrors(session_.Ui(), [this] { ExportQueryResult(session_); });
}

}  // namespace qdl
