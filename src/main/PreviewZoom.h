#pragma once

#include <QSize>

#include <span>

namespace qdl {

// The preview's zoom: a fixed step from 50 % to 400 %, or a fit to the viewport's width or to
// the whole page. It scales the drawing only; the page arithmetic is that of 100 %.
class PreviewZoom {
 public:
  enum class Mode { Step, FitWidth, FitPage };

  // The steps, in per cent.
  static std::span<const int> Steps();

  Mode CurrentMode() const { return mode_; }
  // The factor for a page of this size in a viewport of this size (fits from 20 % to 400 %).
  double Factor(QSize page, QSize viewport) const;

  // To the next step above or below the factor shown now; false at the end of the range.
  bool ZoomIn(QSize page, QSize viewport);
  bool ZoomOut(QSize page, QSize viewport);
  void FitWidth() { mode_ = Mode::FitWidth; }
  void FitPage() { mode_ = Mode::FitPage; }
  // A step in per cent; values between steps are taken as they are, within the range.
  void SetPercent(int percent);

 private:
  Mode mode_ = Mode::Step;
  int percent_ = 100;
};

}  // namespace qdl
