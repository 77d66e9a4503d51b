#pragma once

#include "output/Canvas.h"

#include <QRect>

namespace qdl {

// Whether opaque text stays inside its cell, so that it can be drawn without a clip: its ink,
// from a pixel left of the origin to the advance plus a quarter of the font's widest glyph
// (italic overhang) and the line height down, lies within the clip rectangle. Clipping costs a
// state change per cell on printers and in PDF files; only text that reaches an edge pays it.
inline bool TextStaysInCell(const CanvasRect& clip, QPoint origin, int advance, int maxWidth,
                            int lineHeight) {
  const QRect area(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
  const QRect ink(origin.x() - 1, origin.y(), advance + maxWidth / 4 + 2, lineHeight);
  return area.contains(ink);
}

}  // namespace qdl
