#pragma once

#include "platform/UserError.h"

namespace qdl {

// An error a user caused with text that is not in the form a setting or cell needs,
// shown in the standard error box with its own message.
class ConversionError : public UserError {
 public:
  explicit ConversionError(const QString& message) : UserError(ErrorKind::Conversion, message) {}
};

// Converts a decimal integer text the way the platform's conversion does: optional sign,
// digits, surrounding blanks allowed. Throws "'abc' is not a valid integer value".
int StrToInt(const QString& text);

// Converts a decimal number text (a point as decimal separator). Throws
// "'abc' is not a valid floating point value".
double StrToFloat(const QString& text);

}  // namespace qdl
