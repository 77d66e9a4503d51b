// Font settings as a report file stores them: size, face and style.
#include "definition/FontSetting.h"

#include "platform/Conversion.h"

namespace qdl {

// Splits at the first two backslashes. Text without one is taken as the style, so "3" gives 10
// points, "System", style 3, and "12\3" gives size 12 and style 3. A third backslash stays in the
// style text, which then fails in StrToInt.
FontSpecification ParseFontSpecification(const QString& text) {
  const qsizetype first = text.indexOf(QLatin1Char('\\'));
  QString sizeText = first < 0 ? QString() : text.left(first);
  const QString rest = first < 0 ? text : text.mid(first + 1);
  const qsizetype second = rest.indexOf(QLatin1Char('\\'));
  QString face = second < 0 ? QString() : rest.left(second);
  QString styleText = second < 0 ? rest : rest.mid(second + 1);

  if (sizeText.isEmpty())
    sizeText = QStringLiteral("10");
  if (face.isEmpty())
    face = QStringLiteral("System");
  if (styleText.isEmpty() || styleText == QLatin1String("0"))
    styleText = QStringLiteral("1");

  FontSpecification font;
  font.pointSize = StrToInt(sizeText);
  font.face = face;
  font.styleCode = StrToInt(styleText);
  return font;
}

QString FormatFontSpecification(int pointSize, const QString& face, bool bold, bool italic,
                                bool underline, bool strikeOut, int previousStyleCode) {
  int code = previousStyleCode;
  if (!underline && !strikeOut) {
    code = bold ? (italic ? 4 : 2) : (italic ? 3 : 1);
  }
  // Writing the default face out keeps the middle part filled, so 12 points, no face and bold give
  // "12\System\2", which ParseFontSpecification reads back as the same values.
  const QString shownFace = face.isEmpty() ? QStringLiteral("System") : face;
  return QStringLiteral("%1\\%2\\%3").arg(pointSize).arg(shownFace).arg(code);
}

}  // namespace qdl
