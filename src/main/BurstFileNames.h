#pragma once

#include <QString>

#include <set>

namespace qdl {

// The file names of a report split by the values of a column: the template with {value}
// replaced by the value made a safe part of a file name (SafeNamePart), each name given once.
// "out/{value}.pdf" gives "out/North.pdf", then for a second value that reads the same
// "out/North_2.pdf".
class BurstFileNames {
 public:
  explicit BurstFileNames(QString pattern) : pattern_(std::move(pattern)) {}

  QString For(const QString& value);

 private:
  QString pattern_;
  std::set<QString> given_;
};

// A value as a part of a file name that stays in the template's folder: no '/' or '\', no
// control characters, no leading '-' or '.' (so never "." or ".."), at most 200 bytes of UTF-8,
// never empty.
QString SafeNamePart(const QString& value);

// The placeholder a burst template holds.
inline constexpr const char* BurstPlaceholder = "{value}";

}  // namespace qdl
