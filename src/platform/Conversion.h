#pragma once

#include <QString>

#include <stdexcept>

namespace qdl {

// An error a user caused with text that is not in the form a setting or cell needs,
// shown in the standard error box with its own message.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

// Converts a decimal integer text the way the platform's conversion does: optional sign,
// digits, surrounding blanks allowed. Throws "'abc' is not a valid integer value".
int StrToInt(const QString& text);

// Converts a decimal number text (a point as decimal separator). Throws
// "'abc' is not a valid floating point value".
double StrToFloat(const QString& text);

}  // namespace qdl
