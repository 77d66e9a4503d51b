#pragma once

#include "output/Canvas.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QSvgRenderer;

namespace qdl {

// A logo read from its file: PNG or JPEG pixels (with the JPEG file itself, for a PDF), or an
// SVG drawing rendered at the size it is drawn.
class LogoPicture {
 public:
  // The limits that keep a damaged or hostile file from taking unbounded memory.
  static constexpr qint64 MaxFileBytes = 16LL << 20;
  static constexpr int MaxSide = 8192;
  static constexpr qint64 MaxPixels = 16LL << 20;

  LogoPicture(QImage pixels, QByteArray jpeg);
  explicit LogoPicture(std::shared_ptr<QSvgRenderer> svg);

  // The picture's own size, for its proportions; never empty.
  QSize NaturalSize() const;
  // The picture to draw into a rectangle of `pixels` device pixels: PNG and JPEG as they are,
  // SVG rendered at that size (within MaxPixels), the same image while the size stays.
  const CanvasImage& ImageFor(QSize pixels) const;

 private:
  mutable CanvasImage image_;
  std::shared_ptr<QSvgRenderer> svg_;
  mutable QSize rendered_;
};

// What reading a logo file gave: the picture, or the warning that says why there is none.
struct LogoLoad {
  std::optional<LogoPicture> picture;
  QString warning;
};

// Reads a PNG, JPEG or SVG file, told apart by its first bytes. Only ever reads the file: a
// path that is no regular file, a file larger than MaxFileBytes, an image larger than MaxSide
// or MaxPixels, or one that does not decode gives a warning ("The logo /x/logo.png is not
// shown: ...") and no picture.
LogoLoad LoadLogoPicture(const QString& path);

}  // namespace qdl
