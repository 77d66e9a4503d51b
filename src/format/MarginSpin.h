#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace qdl {

// The largest page margin, in inches: with two of them a letter page keeps 2.5 inches for
// the columns and rows.
inline constexpr double MaxMargin = 3.0;

// The unit the Format dialog shows margins in: inches where the system measures in inches,
// centimetres elsewhere. Report files hold inches either way.
struct MarginUnit {
  double perInch = 1.0;
  double step = 0.05;  // of a spin click
  QString name;        // "inches", "cm"
};
MarginUnit LocaleMarginUnit();

// A stored margin (inches, "0.30") as the dialog shows it: in the locale's unit with its decimal
// separator and two decimals ("0,76" in Germany). A text that is no number shows as it is.
QString ShownMargin(const QString& storedInches);

// The stored form of a margin typed in the dialog, in inches with a point ("0.30"); the stored
// text before is kept when the shown text is still its own, so an unchanged margin stays byte
// for byte. Nothing when the text is no number.
std::optional<QString> StoredMargin(const QString& shown, const QString& storedBefore);

// The margin a spin click gives, in the shown unit and form: the box's text (empty or letters
// read as 0.30 inches) plus or minus a step (0.05 inch, 0.1 cm), kept between 0 and
// MaxMargin: "0.30" up gives "0.35" in inches, "0,76" up "0,86" in cm.
QString SpinMargin(const QString& text, int direction);

// Why the four shown margin texts cannot be stored: a text that is not a number or lies outside
// 0 to MaxMargin ("The page margins must be numbers from 0.00 to 3.00 inches", "... from 0,00
// to 7,62 cm"); nothing when all are fit.
std::optional<QString> MarginProblem(std::initializer_list<QString> margins);

}  // namespace qdl
