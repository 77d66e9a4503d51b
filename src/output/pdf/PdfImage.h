#pragma once

#include "output/Canvas.h"
#include "output/pdf/PdfFile.h"

#include <QByteArray>

#include <optional>

namespace qdl::pdf {

// The number of colour components of a baseline or progressive JPEG file (1 grey, 3 colour),
// read from its frame header; nothing when the bytes hold no frame header.
std::optional<int> JpegComponents(const QByteArray& jpeg);

// Writes a picture as an image XObject: a JPEG of one or three components as it is
// (/DCTDecode), anything else as 8-bit RGB through /FlateDecode with its alpha as an /SMask.
// Returns nothing; `number` must have been reserved.
void WriteImageObject(PdfFile& file, int number, const CanvasImage& image);

}  // namespace qdl::pdf
