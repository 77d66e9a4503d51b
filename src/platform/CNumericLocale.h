#pragma once

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace qdl {

// The C locale's numbers for this thread while the guard lives. Libraries that format or parse
// numbers with the C library's printf and strtod (libxlsxwriter, ODBC drivers) follow the process
// locale, which Qt sets from the environment: under a German one they would write and read
// "0,7". Other categories stay as the process has them.
class CNumericLocale {
 public:
  enum class Characters { AsTheProcess, Utf8 };

  // Characters::Utf8 also makes the multibyte characters UTF-8 when the process's are not (a
  // session without LANG): ODBC drivers turn their UTF-8 texts into wide characters with
  // mbstowcs, which drops every non-ASCII letter under the plain C locale.
  explicit CNumericLocale(Characters characters = Characters::AsTheProcess) {
    locale_t base = duplocale(LC_GLOBAL_LOCALE);
    if (base == static_cast<locale_t>(nullptr))
      return;
    locale_t numbers = newlocale(LC_NUMERIC_MASK, "C", base);
    if (numbers == static_cast<locale_t>(nullptr)) {
      freelocale(base);
      return;
    }
    c_ = numbers;
    if (characters == Characters::Utf8 && std::strcmp(nl_langinfo_l(CODESET, c_), "UTF-8") != 0) {
      if (locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", c_);
          utf8 != static_cast<locale_t>(nullptr))
        c_ = utf8;
    }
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
  locale_t c_ = static_cast<locale_t>(nullptr);
  locale_t previous_ = static_cast<locale_t>(nullptr);
};

}  // namespace qdl
