#pragma once

#include <QString>

namespace qdl {

// Style codes of a font setting.
enum class FontStyleCode : int { Regular = 1, Bold = 2, Italic = 3, BoldItalic = 4 };

// A font held in a setting as "size\face\style", for example "20\Arial Narrow\4".
struct FontSpecification {
  int pointSize = 10;
  QString face = QStringLiteral("System");
  int styleCode = 1;  // 1 regular, 2 bold, 3 italic, 4 bold italic; other codes possible from files
  bool Bold() const { return styleCode == 2 || styleCode == 4; }
  bool Italic() const { return styleCode == 3 || styleCode == 4; }
};

// Splits a font setting at its backslashes. Empty parts take the defaults (10 points, face
// "System", style 1); style "0" reads as 1. Throws ConversionError ("'x' is not a valid integer
// value") when the size or style text is not a whole number.
FontSpecification ParseFontSpecification(const QString& text);

// The text of a font chosen in a font dialog: the face ("System" when empty), the size, and the
// first style code whose style is exactly the chosen one; with underline or strike-out no code
// matches and the previous code stays.
QString FormatFontSpecification(int pointSize, const QString& face, bool bold, bool italic,
                                bool underline, bool strikeOut, int previousStyleCode);

}  // namespace qdl
