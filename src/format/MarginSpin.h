#pragma once

#include <QString>

namespace qdl {

// The margin a spin click gives: the box's text (empty reads as 0.30, letters as 0.30) plus or
// minus 0.05, never below 0, in fixed notation with two decimals: "0.30" up gives "0.35".
QString SpinMargin(const QString& text, int direction);

}  // namespace qdl
