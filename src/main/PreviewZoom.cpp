// The preview's zoom steps and fits.
#include "main/PreviewZoom.h"

#include <algorithm>

namespace qdl {

namespace {

constexpr int StepList[] = {50, 75, 100, 125, 150, 200, 300, 400};
constexpr double MinimumFit = 0.2;

}  // namespace

std::span<const int> PreviewZoom::Steps() {
  return StepList;
}

double PreviewZoom::Factor(QSize page, QSize viewport) const {
  // A fit may go below the lowest step: a small window still shows the whole page.
  const double lowest = MinimumFit;
  const double highest = StepList[std::size(StepList) - 1] / 100.0;
  if (mode_ == Mode::Step || page.isEmpty() || viewport.isEmpty())
    return percent_ / 100.0;
  const double width = static_cast<double>(viewport.width()) / page.width();
  const double height = static_cast<double>(viewport.height()) / page.height();
  const double fit = mode_ == Mode::FitWidth ? width : std::min(width, height);
  return std::clamp(fit, lowest, highest);
}

bool PreviewZoom::ZoomIn(QSize page, QSize viewport) {
  // A little above the factor shown, so a fit that lands on a step moves on to the next.
  const double shown = Factor(page, viewport) * 100.0 + 0.5;
  for (int step : StepList) {
    if (step > shown) {
      SetPercent(step);
      return true;
    }
  }
  return false;
}

bool PreviewZoom::ZoomOut(QSize page, QSize viewport) {
  const double shown = Factor(page, viewport) * 100.0 - 0.5;
  for (auto step = std::rbegin(StepList); step != std::rend(StepList); ++step) {
    if (*step < shown) {
      SetPercent(*step);
      return true;
    }
  }
  return false;
}

void PreviewZoom::SetPercent(int percent) {
  mode_ = Mode::Step;
  percent_ = std::clamp(percent, StepList[0], StepList[std::size(StepList) - 1]);
}

}  // namespace qdl
