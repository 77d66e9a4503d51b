#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace qdl {

// The largest page margin, in inches: with two of them a letter page keeps 2.5 inches for
// the columns and rows.
inline constexpr double MaxMargin = 3.0;

// The margin a spin click gives: the box's text (empty reads as 0.30, letters as 0.30) plus or
// minus 0.05, kept between 0 and MaxMargin, in fixed notation with two decimals: "0.30" up
// gives "0.35".
QString SpinMargin(const QString& text, int direction);

// Why the four margin texts cannot be stored: a text that is not a number or lies outside 0 to
// MaxMargin ("The page margins must be numbers from 0.00 to 3.00 inches"); nothing when all are
// fit.
std::optional<QString> MarginProblem(std::initializer_list<QString> margins);

}  // namespace qdl
