// A PDF document of pages and embedded fonts.
#include "output/pdf/PdfDocument.h"

#include "output/pdf/Deflate.h"
#include "output/pdf/PdfImage.h"
#include "output/pdf/PdfSyntax.h"

#include <QDateTime>
#include <QPainterPath>

#include <atomic>
#include <charconv>

namespace qdl::pdf {

namespace {

// Page streams are many and repetitive: the fastest level gives most of the gain. Fonts are
// written once per file, so they get zlib's usual level.
constexpr int PageLevel = 1;
constexpr int FontLevel = 6;
// A Type3 font is addressed with one byte per character, so one resource holds at most 256 glyphs;
// the 257th opens another resource.
constexpr int Type3Codes = 256;
// The CMap format allows at most 100 entries between beginbfchar and endbfchar.
constexpr int CMapBlock = 100;

// Atomic, so that documents created on different threads still get different numbers. The count is
// raised before it is read, so the first id is 1 and 0 is never given.
std::atomic<int> documentCount{0};

// A number with up to six decimals, for the page matrix.
void AppendPrecise(std::string& out, double value) {
  // Locale-free: printf would write a German decimal comma into the page matrix.
  char buffer[400];
  // The largest double has 309 digits before the point; with sign, point and six decimals it still
  // fits the 400 bytes, so the result carries no error to check.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  // Fixed notation with six decimals always has a point for finite values, so stripping zeros
  // cannot eat into the whole part: "0.060000" becomes "0.06", and "100.000000" becomes "100." and
  // then "100".
  std::string text(buffer, result.ptr);
  while (!text.empty() && text.back() == '0')
    text.pop_back();
  if (!text.empty() && text.back() == '.')
    text.pop_back();
  // A tiny negative value rounds to "-0.000000", which the trimming leaves as "-0".
  out.append(text == "-0" ? "0" : text);
}

// Thousandths of the em of an advance measured at an em size.
double Thousandths(int advance64, int pixelSize) {
  // The advance is in 64ths of a pixel. 640 at an em of 20 pixels is 10 pixels, half an em, so
  // 500. The em size must not be zero.
  return advance64 / 64.0 * 1000.0 / pixelSize;
}

// ToUnicode values are UTF-16BE, so a character above U+FFFF is written as a surrogate pair:
// U+1F600 leaves 0xF600 after the subtraction and becomes <D83DDE00>.
void AppendUnicodeHex(std::string& out, char32_t unicode) {
  out.push_back('<');
  if (unicode > 0xFFFF) {
    const char32_t value = unicode - 0x10000;
    AppendHex4(out, static_cast<std::uint16_t>(0xD800 + (value >> 10)));
    AppendHex4(out, static_cast<std::uint16_t>(0xDC00 + (value & 0x3FF)));
  } else {
    AppendHex4(out, static_cast<std::uint16_t>(unicode));
  }
  out.push_back('>');
}

// A ToUnicode CMap of (code, unicode) pairs in code order, codes of one or two bytes.
std::string ToUnicodeCMap(const std::vector<std::pair<std::uint16_t, char32_t>>& pairs,
                          bool twoBytes) {
  std::string cmap(
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n");
  cmap.append(twoBytes ? "<0000> <FFFF>\n" : "<00> <FF>\n");
  cmap.append("endcodespacerange\n");
  // 250 pairs give blocks of 100, 100 and 50. Each block states its own count, and without pairs
  // no block is written at all.
  for (size_t start = 0; start < pairs.size(); start += CMapBlock) {
    const size_t end = std::min(pairs.size(), start + CMapBlock);
    AppendInt(cmap, static_cast<long long>(end - start));
    cmap.append(" beginbfchar\n");
    for (size_t i = start; i < end; ++i) {
      std::string code;
      AppendHex4(code, pairs[i].first);
      cmap.push_back('<');
      // A one-byte code drops the two leading hex digits, 0041 becoming 41, to match the <00> <FF>
      // code space. This needs codes below 256, which the Type3 limit ensures.
      cmap.append(twoBytes ? code : code.substr(2));
      cmap.append("> ");
      AppendUnicodeHex(cmap, pairs[i].second);
      cmap.push_back('\n');
    }
    cmap.append("endbfchar\n");
  }
  cmap.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
  return cmap;
}

// The outline of a path in glyph space: the path is in thousandths of the em with y down.
void AppendGlyphPath(std::string& out, const QPainterPath& path) {
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    switch (element.type) {
      case QPainterPath::MoveToElement:
        // A new contour first closes the one before it; the last contour is closed by the final "h
        // f".
        if (i > 0)
          out.append("h ");
        AppendReal(out, element.x);
        out.push_back(' ');
        AppendReal(out, -element.y);
        out.append(" m ");
        break;
      case QPainterPath::LineToElement:
        AppendReal(out, element.x);
        out.push_back(' ');
        AppendReal(out, -element.y);
        out.append(" l ");
        break;
      case QPainterPath::CurveToElement:
        // Qt stores a cubic curve as three elements, this one and two data elements, which
        // together are the operands of one "c". Stepping over the two keeps them from being
        // visited again; a curve cut short at the end of the path is left out.
        if (i + 2 < path.elementCount()) {
          for (int k = 0; k < 3; ++k) {
            const QPainterPath::Element point = path.elementAt(i + k);
            AppendReal(out, point.x);
            out.push_back(' ');
            AppendReal(out, -point.y);
            out.push_back(' ');
          }
          out.append("c ");
          i += 2;
        }
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  // A glyph without an outline, such as a space, gets no painting operator and only advances.
  if (path.elementCount() > 0)
    out.append("h f\n");
}

}  // namespace

// The font programs are kept by reference and read again when the fonts are written, so they must
// outlive the document. The file is created here, and page 1 is open when the constructor returns.
PdfDocument::PdfDocument(const QString& path, const FontPrograms& programs, PageGeometry geometry,
                         QString title)
    : id_(++documentCount),
      file_(path),
      programs_(programs),
      geometry_(geometry),
      title_(std::move(title)) {
  // These four numbers are taken before anything is written because each page refers to the page
  // tree and the shared resources, whose contents are complete only in Finish.
  catalog_ = file_.Reserve();
  pages_ = file_.Reserve();
  resources_ = file_.Reserve();
  info_ = file_.Reserve();
  // One matrix takes device pixels, y down, onto the sheet's points, y up.
  AppendPrecise(pagePrefix_, geometry_.pointsPerPixel);
  pagePrefix_.append(" 0 0 ");
  AppendPrecise(pagePrefix_, -geometry_.pointsPerPixel);
  pagePrefix_.push_back(' ');
  AppendPrecise(pagePrefix_, geometry_.originLeft);
  pagePrefix_.push_back(' ');
  // PDF measures from the bottom of the sheet, so the top offset is subtracted from its height.
  // With the default geometry the matrix is "0.06 0 0 -0.06 0 792": pixel row 0 lies at 792 points
  // and row 1200 at 720.
  AppendPrecise(pagePrefix_, geometry_.sheetHeight - geometry_.originTop);
  pagePrefix_.append(" cm 0 w\n");
  // Room for a megabyte of content up front, so that a full page seldom makes the string grow.
  content_.reserve(1 << 20);
  BeginPage();
}

void PdfDocument::BeginPage() {
  // Replaces the old page's content by the matrix and line width. Each page is its own content
  // stream and starts from the default graphics state, so the prefix has to be repeated.
  content_.assign(pagePrefix_);
}

// Gives the code to write for a glyph and notes it for WriteFonts. In a TrueType face the code is
// the glyph index itself, so one resource per program and em size is enough. In other faces codes
// are handed out in order of first use, and type3Codes_ remembers them because a glyph may sit in
// an earlier, full resource.
GlyphCode PdfDocument::UseGlyph(int program, int pixelSize, std::uint16_t glyph, int advance64,
                                char32_t unicode) {
  const bool type3 = !programs_.At(program).HasTrueTypeOutlines();
  if (type3) {
    const auto known = type3Codes_.find({program, pixelSize, glyph});
    if (known != type3Codes_.end())
      return known->second;
  }
  const auto key = std::make_pair(program, pixelSize);
  auto open = openResource_.find(key);
  // Only a new Type3 glyph can find its resource full. The fresh resource then takes over as the
  // open one, while the full one stays in resourceList_ under its old number, so codes already
  // written into pages remain valid.
  if (open == openResource_.end() ||
      (type3 && resourceList_[static_cast<size_t>(open->second)].glyphs.size() >= Type3Codes)) {
    Resource resource;
    resource.program = program;
    resource.pixelSize = pixelSize;
    resource.type3 = type3;
    // The object number is fixed now, though the font itself is written only when its glyphs are
    // all known.
    resource.object = file_.Reserve();
    resourceList_.push_back(std::move(resource));
    open = openResource_.insert_or_assign(key, static_cast<int>(resourceList_.size()) - 1).first;
  }
  const int index = open->second;
  Resource& resource = resourceList_[static_cast<size_t>(index)];
  if (!type3) {
    // On repeated use the first entry stays: its advance becomes the glyph's width and its
    // character the one extracted.
    resource.glyphs.try_emplace(glyph, UsedGlyph{glyph, advance64, unicode});
    return {index, glyph, true};
  }
  // The count before insertion is the next free code, so codes run from 0 without gaps.
  // WriteType3Font relies on this for its /Differences and /Widths arrays.
  const auto code = static_cast<std::uint16_t>(resource.glyphs.size());
  resource.glyphs.emplace(code, UsedGlyph{glyph, advance64, unicode});
  const GlyphCode result{index, code, false};
  type3Codes_.emplace(std::make_tuple(program, pixelSize, glyph), result);
  return result;
}

// Pictures are recognised by QImage's cache key, which copies sharing the same pixels have in
// common; equal pixels held in separate images are written separately. Writing the object in the
// middle of a page is possible because the page content is still only in memory.
int PdfDocument::UseImage(const CanvasImage& image) {
  const qint64 key = image.pixels.cacheKey();
  if (const auto known = imageResources_.find(key); known != imageResources_.end())
    return known->second;
  const int object = file_.Reserve();
  WriteImageObject(file_, object, image);
  imageObjects_.push_back(object);
  const int resource = static_cast<int>(imageObjects_.size()) - 1;
  imageResources_.emplace(key, resource);
  return resource;
}

// Writes the collected content as a stream and then the page object that points to it. All pages
// name the same resource dictionary, so a font or picture first used on a later page needs no
// change to pages already written.
void PdfDocument::WritePage() {
  Deflate(content_, PageLevel, compressed_);
  const int contents = file_.Reserve();
  file_.WriteStream(contents, {}, compressed_, true);
  const int page = file_.Reserve();
  std::string body("<< /Type /Page /Parent ");
  AppendRef(body, pages_);
  body.append(" /MediaBox [0 0 ");
  AppendPrecise(body, geometry_.sheetWidth);
  body.push_back(' ');
  AppendPrecise(body, geometry_.sheetHeight);
  body.append("] /Resources ");
  AppendRef(body, resources_);
  body.append(" /Contents ");
  AppendRef(body, contents);
  body.append(" >>");
  file_.WriteObject(page, body);
  // The order of this list becomes the page order in /Kids.
  pageObjects_.push_back(page);
}

// Meant for between pages: Finish writes the last one itself, so a call after the last page would
// add an empty page.
void PdfDocument::NewPage() {
  WritePage();
  BeginPage();
}

// Writes what all em sizes of one TrueType program share: the cut-down font file, its descriptor
// and the ToUnicode map. WriteFonts must have collected the glyphs of every size and reserved the
// objects first.
void PdfDocument::WriteProgram(int program, const ProgramObjects& objects) {
  const FontProgram& font = programs_.At(program);
  const FontDescriptorMetrics metrics = font.Metrics();
  const QByteArray trueType = font.TrueTypeSubset(objects.glyphs);
  std::string compressed;
  Deflate(std::string_view(trueType.constData(), static_cast<size_t>(trueType.size())), FontLevel,
          compressed);
  const int fontFile = file_.Reserve();
  // /Length1 is the size of the font file before compression, while the stream's own /Length
  // counts the compressed bytes.
  std::string entries("/Length1 ");
  AppendInt(entries, trueType.size());
  file_.WriteStream(fontFile, entries, compressed, true);

  std::string descriptor("<< /Type /FontDescriptor /FontName ");
  AppendName(descriptor, objects.name);
  descriptor.append(" /Flags ");
  AppendInt(descriptor, metrics.flags);
  descriptor.append(" /FontBBox [");
  for (const int value :
       {metrics.bboxLeft, metrics.bboxBottom, metrics.bboxRight, metrics.bboxTop}) {
    AppendInt(descriptor, value);
    descriptor.push_back(' ');
  }
  descriptor.append("] /ItalicAngle ");
  AppendReal(descriptor, metrics.italicAngle);
  descriptor.append(" /Ascent ");
  AppendInt(descriptor, metrics.ascent);
  descriptor.append(" /Descent ");
  AppendInt(descriptor, metrics.descent);
  descriptor.append(" /CapHeight ");
  AppendInt(descriptor, metrics.capHeight);
  descriptor.append(" /StemV ");
  AppendInt(descriptor, metrics.stemV);
  descriptor.append(" /FontFile2 ");
  AppendRef(descriptor, fontFile);
  descriptor.append(" >>");
  file_.WriteObject(objects.descriptor, descriptor);

  // Codes are glyph indices and mean the same at every em size, so one map serves all sizes. If
  // sizes noted different characters for a glyph, the earliest resource wins. The ordered map also
  // gives the code order ToUnicodeCMap expects.
  std::map<std::uint16_t, char32_t> unicodes;
  for (const Resource& resource : resourceList_) {
    if (resource.program != program)
      continue;
    for (const auto& [code, used] : resource.glyphs)
      unicodes.try_emplace(code, used.unicode);
  }
  const std::vector<std::pair<std::uint16_t, char32_t>> pairs(unicodes.begin(), unicodes.end());
  const std::string cmap = ToUnicodeCMap(pairs, true);
  Deflate(cmap, FontLevel, compressed);
  file_.WriteStream(objects.toUnicode, {}, compressed, true);
}

// Writes the two dictionaries of a composite font: the Type0 font the pages select and the CIDFont
// beneath it, which carries the widths of this em size. Name, descriptor and ToUnicode map are
// shared through the program's objects.
void PdfDocument::WriteCidFont(const Resource& resource, const ProgramObjects& objects) {
  const std::string& name = objects.name;
  const int cidFont = file_.Reserve();
  std::string type0("<< /Type /Font /Subtype /Type0 /BaseFont ");
  AppendName(type0, name);
  type0.append(" /Encoding /Identity-H /DescendantFonts [");
  AppendRef(type0, cidFont);
  type0.append("] /ToUnicode ");
  AppendRef(type0, objects.toUnicode);
  type0.append(" >>");
  file_.WriteObject(resource.object, type0);

  std::string cid("<< /Type /Font /Subtype /CIDFontType2 /BaseFont ");
  AppendName(cid, name);
  cid.append(
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
      "/FontDescriptor ");
  AppendRef(cid, objects.descriptor);
  cid.append(" /CIDToGIDMap /Identity /DW 0 /W [");
  // Runs of consecutive glyphs share one array: "36 [722 667 ...]".
  int previous = -2;
  // Starting from -2 makes even glyph 0 open an array, which -1 would take for a continuation.
  // Glyphs 36, 37 and 40 give "36 [a b] 40 [c]".
  for (const auto& [code, used] : resource.glyphs) {
    if (code != previous + 1) {
      if (previous >= 0)
        cid.append("] ");
      AppendInt(cid, code);
      cid.append(" [");
    } else {
      cid.push_back(' ');
    }
    AppendReal(cid, Thousandths(used.advance64, resource.pixelSize));
    previous = code;
  }
  if (previous >= 0)
    cid.push_back(']');
  cid.append("] >>");
  file_.WriteObject(cidFont, cid);
}

void PdfDocument::WriteType3Font(const Resource& resource) {
  QRawFont outlines = programs_.At(resource.program).Font();
  // At an em of 1000 pixels the outlines come out in thousandths of the em, the unit of the 0.001
  // /FontMatrix below. The size is set on a local copy, so the program's own font keeps its size.
  outlines.setPixelSize(1000);
  std::string procs("<< ");
  std::string widths;
  std::string differences;
  std::vector<std::pair<std::uint16_t, char32_t>> pairs;
  QRectF bounds;
  std::string compressed;
  for (const auto& [code, used] : resource.glyphs) {
    const QPainterPath path = outlines.pathForGlyph(used.glyph);
    const QRectF box = path.boundingRect();
    bounds = bounds.united(box);
    const double width = Thousandths(used.advance64, resource.pixelSize);
    std::string glyph;
    AppendReal(glyph, width);
    glyph.append(" 0 ");
    for (const double value : {box.left(), -box.bottom(), box.right(), -box.top()}) {
      AppendInt(glyph, static_cast<long long>(std::floor(value)));
      glyph.push_back(' ');
    }
    // The d1 operator declares width and bounding box and leaves the colour to the page, so the
    // glyph is painted in the fill colour current where the text is drawn.
    glyph.append("d1\n");
    AppendGlyphPath(glyph, path);
    Deflate(glyph, FontLevel, compressed);
    const int proc = file_.Reserve();
    file_.WriteStream(proc, {}, compressed, true);
    // The name made from the code ties the tables together: /Differences turns a code into the
    // name, and /CharProcs turns the name into the drawing procedure.
    std::string glyphName("g");
    AppendInt(glyphName, code);
    AppendName(procs, glyphName);
    procs.push_back(' ');
    AppendRef(procs, proc);
    procs.push_back(' ');
    AppendName(differences, glyphName);
    differences.push_back(' ');
    AppendReal(widths, width);
    widths.push_back(' ');
    pairs.emplace_back(code, used.unicode);
  }
  procs.append(">>");
  const int toUnicode = file_.Reserve();
  Deflate(ToUnicodeCMap(pairs, false), FontLevel, compressed);
  file_.WriteStream(toUnicode, {}, compressed, true);

  std::string font("<< /Type /Font /Subtype /Type3 /FontBBox [");
  for (const double value : {bounds.left(), -bounds.bottom(), bounds.right(), -bounds.top()}) {
    AppendInt(font, static_cast<long long>(std::floor(value)));
    font.push_back(' ');
  }
  font.append("] /FontMatrix [0.001 0 0 0.001 0 0] /Resources << >> /CharProcs ");
  font.append(procs);
  // The 0 is the code of the first name, and each following name takes the next code. That fits
  // only because the codes have no gaps and the map is walked in code order.
  font.append(" /Encoding << /Type /Encoding /Differences [0 ");
  font.append(differences);
  font.append("] >> /FirstChar 0 /LastChar ");
  AppendInt(font, static_cast<long long>(resource.glyphs.size()) - 1);
  font.append(" /Widths [");
  font.append(widths);
  font.append("] /ToUnicode ");
  AppendRef(font, toUnicode);
  font.append(" >>");
  file_.WriteObject(resource.object, font);
}

// Works in passes, since a program's subset and its name depend on the glyphs of all em sizes:
// collect the glyphs, name and reserve, write the shared parts, then write one font per resource.
// Type3 resources share nothing and skip the first passes.
void PdfDocument::WriteFonts() {
  std::map<int, ProgramObjects> programs;
  for (const Resource& resource : resourceList_) {
    if (resource.type3)
      continue;
    ProgramObjects& objects = programs[resource.program];
    for (const auto& [code, used] : resource.glyphs)
      objects.glyphs.insert(used.glyph);
  }
  for (auto& [program, objects] : programs) {
    objects.name = programs_.At(program).SubsetName(objects.glyphs).toStdString();
    objects.descriptor = file_.Reserve();
    objects.toUnicode = file_.Reserve();
  }
  for (const auto& [program, objects] : programs)
    WriteProgram(program, objects);
  for (const Resource& resource : resourceList_) {
    if (resource.type3)
      WriteType3Font(resource);
    else
      WriteCidFont(resource, programs.at(resource.program));
  }
}

// To be called once, after the last page is drawn. The page goes first, then the fonts, whose
// glyph sets are now final, and then the objects reserved in the constructor; the file layer
// closes last because it needs the offset of every object.
void PdfDocument::Finish() {
  WritePage();
  WriteFonts();
  std::string resources(imageObjects_.empty()
                            ? "<< /ProcSet [/PDF /Text] /Font << "
                            : "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << ");
  for (size_t i = 0; i < resourceList_.size(); ++i) {
    // The index is the resource number UseGlyph returned, so the name matches the /F<number>
    // already written into the pages.
    std::string name("F");
    AppendInt(name, static_cast<long long>(i));
    AppendName(resources, name);
    resources.push_back(' ');
    AppendRef(resources, resourceList_[i].object);
    resources.push_back(' ');
  }
  resources.append(">>");
  if (!imageObjects_.empty()) {
    resources.append(" /XObject << ");
    for (size_t i = 0; i < imageObjects_.size(); ++i) {
      // Likewise the number UseImage returned, as in /Im<number>.
      std::string name("Im");
      AppendInt(name, static_cast<long long>(i));
      AppendName(resources, name);
      resources.push_back(' ');
      AppendRef(resources, imageObjects_[i]);
      resources.push_back(' ');
    }
    resources.append(">>");
  }
  resources.append(" >>");
  file_.WriteObject(resources_, resources);

  std::string pages("<< /Type /Pages /Count ");
  AppendInt(pages, static_cast<long long>(pageObjects_.size()));
  pages.append(" /Kids [");
  for (const int page : pageObjects_) {
    AppendRef(pages, page);
    pages.push_back(' ');
  }
  pages.append("] >>");
  file_.WriteObject(pages_, pages);

  std::string catalog("<< /Type /Catalog /Pages ");
  AppendRef(catalog, pages_);
  catalog.append(" >>");
  file_.WriteObject(catalog_, catalog);

  std::string info("<< /Producer (Quendel) /Creator (Quendel)");
  if (!title_.isEmpty()) {
    info.append(" /Title ");
    // A text string in UTF-16BE is marked by its byte order mark.
    AppendUtf16Hex(info, QChar(0xFEFF) + title_);
  }
  info.append(" /CreationDate (D:");
  // The time is taken in UTC, which the Z appended after it declares.
  info.append(
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString());
  info.append("Z) >>");
  file_.WriteObject(info_, info);
  file_.Finish(catalog_, info_);
}

}  // namespace qdl::pdf
