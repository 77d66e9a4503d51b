#pragma once

#include "output/Canvas.h"
#include "output/pdf/FontProgram.h"
#include "output/pdf/PdfFile.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qdl::pdf {

// Where a page's device pixels lie on the sheet: the sheet in points (the MediaBox), the size of
// a device pixel in points and the sheet position of device pixel (0, 0), from its top-left.
struct PageGeometry {
  double sheetWidth = 612;
  double sheetHeight = 792;
  double pointsPerPixel = 72.0 / 1200;
  double originLeft = 0;
  double originTop = 0;
};

// A glyph as a document's page content writes it: /F<resource> and its character code (two
// bytes in a Type0 font, one in a Type3 font).
struct GlyphCode {
  int resource = -1;
  std::uint16_t code = 0;
  bool twoBytes = true;
};

// A PDF file of pages being written. Each page's content is collected in memory, compressed and
// written when the page ends; fonts, the page tree and the cross-reference table follow at the
// end. Text uses font resources, one per face and em size, whose widths are the advances the
// layout measured: TrueType faces are embedded as CIDFontType2 fonts with Identity-H and an
// identity glyph map, their files cut down to the outlines of the glyphs used; other faces
// become Type3 fonts of their glyph outlines. Every font has a ToUnicode map, so the text can
// be extracted again.
class PdfDocument {
 public:
  // Creates the file and begins page 1. Throws PrinterError when the file cannot be created.
  // The title goes into the document information, as readers show it.
  PdfDocument(const QString& path, const FontPrograms& programs, PageGeometry geometry,
              QString title = QString());

  // A number no other document of this process has.
  int Id() const { return id_; }
  // The content of the page being drawn, in device pixels (the page matrix is in place).
  std::string& Content() { return content_; }
  // The code of a glyph of a program at an em size, registered for the fonts on first use.
  GlyphCode UseGlyph(int program, int pixelSize, std::uint16_t glyph, int advance64,
                     char32_t unicode);
  // The resource number of a picture (drawn as /Im<number>): written once a document, on first
  // use, so a logo on every page is one object.
  int UseImage(const CanvasImage& image);
  // Writes the page drawn and begins the next one.
  void NewPage();
  // Writes the last page, the fonts and the document structure, and puts the file in place.
  void Finish();

 private:
  struct UsedGlyph {
    std::uint16_t glyph = 0;
    int advance64 = 0;
    char32_t unicode = 0;
  };
  struct Resource {
    int program = 0;
    int pixelSize = 0;
    bool type3 = false;
    int object = 0;
    std::map<std::uint16_t, UsedGlyph> glyphs;  // by character code
  };
  // What the fonts of one program share: its glyphs in this document and its objects.
  struct ProgramObjects {
    std::set<std::uint16_t> glyphs;
    std::string name;  // of the subset
    int descriptor = 0;
    int toUnicode = 0;
  };

  void BeginPage();
  void WritePage();
  void WriteFonts();
  void WriteCidFont(const Resource& resource, const ProgramObjects& objects);
  void WriteType3Font(const Resource& resource);
  void WriteProgram(int program, const ProgramObjects& objects);

  int id_;
  PdfFile file_;
  const FontPrograms& programs_;
  PageGeometry geometry_;
  std::string pagePrefix_;
  std::string content_;
  std::string compressed_;
  int catalog_ = 0;
  int pages_ = 0;
  int resources_ = 0;
  int info_ = 0;
  QString title_;
  std::vector<int> pageObjects_;
  std::vector<Resource> resourceList_;
  // (program, em size) -> the open resource: for Type3 the last, which may be full.
  std::map<std::pair<int, int>, int> openResource_;
  // Type3 codes already given: (program, em size, glyph) -> code.
  std::map<std::tuple<int, int, std::uint16_t>, GlyphCode> type3Codes_;
  // The image objects by resource number, and the resource of each picture's pixels.
  std::vector<int> imageObjects_;
  std::map<qint64, int> imageResources_;
};

}  // namespace qdl::pdf
