/*
 * Prints rectangles as their four edges and fonts in a form like "Arial -16px@96 bold".
 */
#pragma once

#include "output/Canvas.h"

#include "support/QtPrinting.h"

#include <ostream>

// Readable canvas values in GoogleTest failure messages.

namespace qdl {

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// printed type.
inline void PrintTo(const CanvasRect& rect, std::ostream* out) {
  *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

inline void PrintTo(const CanvasFont& font, std::ostream* out) {
  *out << font.face.toStdString() << ' ' << font.height << "px@" << font.pixelsPerInch
       << (font.bold ? " bold" : "") << (font.italic ? " italic" : "");
}

}  // namespace qdl
