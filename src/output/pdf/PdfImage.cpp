// Pictures as PDF image XObjects.
#include "output/pdf/PdfImage.h"

#include "output/pdf/Deflate.h"
#include "output/pdf/PdfSyntax.h"

#include <string>
#include <string_view>

namespace qdl::pdf {

namespace {

// Writes pictures as PDF image objects by one of two routes. A JPEG whose header shows one or
// three components goes into the file byte for byte; any other picture is unpacked into RGB bytes,
// compressed, and given a separate grey mask object when it has alpha. Both routes share the same
// dictionary entries, which take the size from the decoded pixels, so the pixels and the JPEG
// bytes of an image must have the same dimensions.
constexpr int ImageLevel = 6;

std::string ImageEntries(int width, int height, const char* colourSpace) {
  std::string entries("/Type /XObject /Subtype /Image /Width ");
  AppendInt(entries, width);
  entries.append(" /Height ");
  AppendInt(entries, height);
  entries.append(" /ColorSpace ");
  entries.append(colourSpace);
  entries.append(" /BitsPerComponent 8");
  return entries;
}

}  // namespace

// Walks the segments that follow the two start bytes FF D8 until it meets a frame header.
// Truncated or malformed data gives nothing, which sends the picture down the pixel route.
std::optional<int> JpegComponents(const QByteArray& jpeg) {
  const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(jpeg.at(at)); };
  if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
    return std::nullopt;
  qsizetype at = 2;
  while (at + 4 <= jpeg.size()) {
    if (byte(at) != 0xFF)
      return std::nullopt;
    const unsigned char marker = byte(at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // Big-endian, and it counts its own two bytes but not the marker: 00 10 is 16, so the next
    // marker lies 18 bytes on.
    const int length = byte(at + 2) << 8 | byte(at + 3);
    // SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC) carry the frame header.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (at + 10 > jpeg.size())
        return std::nullopt;
      // After marker (2), length (2), precision (1), height (2) and width (2), the component count
      // is at offset 9.
      return byte(at + 9);
    }
    // The end of the image or the start of scan data means that no frame header came first. A
    // length below 2 cannot cover its own field.
    if (marker == 0xD9 || marker == 0xDA || length < 2)
      return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

void WriteImageObject(PdfFile& file, int number, const CanvasImage& image) {
  const int width = image.pixels.width();
  const int height = image.pixels.height();
  const std::optional<int> components = JpegComponents(image.jpeg);
  // An empty optional equals neither number, so pictures without JPEG data and four-component
  // files continue below.
  if (components == 1 || components == 3) {
    std::string entries =
        ImageEntries(width, height, *components == 1 ? "/DeviceGray" : "/DeviceRGB");
    entries.append(" /Filter /DCTDecode");
    file.WriteStream(
        number, entries,
        std::string_view(image.jpeg.constData(), static_cast<size_t>(image.jpeg.size())), false);
    return;
  }
  const bool alpha = image.pixels.hasAlphaChannel();
  // This format is not premultiplied, so the colours stay independent of the alpha that goes into
  // the mask.
  const QImage argb = image.pixels.convertToFormat(QImage::Format_ARGB32);
  std::string rgb;
  std::string mask;
  rgb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  if (alpha)
    mask.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<char>(qRed(line[x])));
      rgb.push_back(static_cast<char>(qGreen(line[x])));
      rgb.push_back(static_cast<char>(qBlue(line[x])));
      if (alpha)
        mask.push_back(static_cast<char>(qAlpha(line[x])));
    }
  }
  std::string entries = ImageEntries(width, height, "/DeviceRGB");
  std::string compressed;
  if (alpha) {
    // The mask needs its own object number, and its stream is written whole before the image's
    // stream begins, as objects do not nest.
    const int smask = file.Reserve();
    Deflate(mask, ImageLevel, compressed);
    file.WriteStream(smask, ImageEntries(width, height, "/DeviceGray"), compressed, true);
    entries.append(" /SMask ");
    AppendRef(entries, smask);
  }
  Deflate(rgb, ImageLevel, compressed);
  file.WriteStream(number, entries, compressed, true);
}

}  // namespace qdl::pdf
