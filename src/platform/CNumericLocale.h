#pragma once

#include <locale.h>

namespace qdl {

// The C locale's numbers for this thread while the guard lives. Libraries that format or parse
// numbers with the C library's printf and strtod (libxlsxwriter, ODBC drivers) follow the process
// locale, which Qt sets from the environment: under a German one they would write and read
// "0,7".
class CNumericLocale {
 public:
  CNumericLocale() : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
    if (c_ != static_cast<locale_t>(nullptr))
      previous_ = uselocale(c_);
  }
  ~CNumericLocale() {
    if (c_ == static_cast<locale_t>(nullptr))
      return;
    uselocale(previous_);
    freelocale(c_);
  }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

 private:
  locale_t c_;
  locale_t previous_ = static_cast<locale_t>(nullptr);
};

}  // namespace qdl
