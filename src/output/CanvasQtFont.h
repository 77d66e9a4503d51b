#pragma once

#include "output/Canvas.h"

#include <QFont>

class QPaintDevice;

namespace qdl {

// The Qt font a canvas font becomes on a device of this resolution: the face with its bold and
// italic, no kerning, sized in device pixels. A negative height is the em size; a positive one
// the cell height (ascent plus descent) the em is scaled to; 0 an em of an eighth of an inch.
// Every canvas that measures with Qt fonts builds them here, so they all measure alike.
QFont CanvasQtFont(const CanvasFont& font, int resolution, const QPaintDevice& device);

}  // namespace qdl
