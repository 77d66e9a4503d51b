#pragma once

#include <charconv>
#include <string>

namespace qdl::bench {

// A measured figure with a fixed number of decimals and a decimal point whatever the locale:
// QCoreApplication sets the C library's locale from the environment, so printf's "%.2f" would
// write "1,50" under a German one and scripts reading the output would misread it.
inline std::string Fixed(double value, int decimals) {
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

}  // namespace qdl::bench
