#pragma once

#include "database/Value.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace qdl::db {

class CodePage;

// Conversions writers apply to the values given for a field. Each returns nothing for NULL and
// throws TableError "FILE: field NAME: ..." when the value cannot become the field's kind, so
// no value is stored as something it is not.
class FieldValues {
 public:
  FieldValues(QString fileName, QString fieldName)
      : file_(std::move(fileName)), field_(std::move(fieldName)) {}

  std::optional<double> Number(const Value& value) const;
  // Whole numbers; a double with a fraction is refused.
  std::optional<std::int64_t> Integer(const Value& value) const;
  std::optional<bool> Logical(const Value& value) const;
  std::optional<QDate> Date(const Value& value) const;
  std::optional<QTime> Time(const Value& value) const;
  std::optional<Timestamp> Stamp(const Value& value) const;
  // Texts; numbers, dates and logicals in their CSV forms.
  std::optional<QString> Text(const Value& value) const;
  std::optional<QByteArray> Bytes(const Value& value) const;

  // A text in the bytes of a code page; a character the page lacks fails, naming it (and the
  // text, or "the memo" for a memo).
  QByteArray Encode(const QString& text, const CodePage& page, bool memo = false) const;
  // What a memo (text encoded in the page) or a blob (bytes as they are) field stores; nothing
  // for NULL or an empty value, which store no memo at all.
  std::optional<QByteArray> MemoData(const Value& value, const CodePage& page, bool text) const;

  // Throws TableError "FILE: field NAME: what".
  [[noreturn]] void Fail(const QString& what) const;

 private:
  [[noreturn]] void Refuse(const Value& value, const char* wanted) const;

  QString file_;
  QString field_;
};

}  // namespace qdl::db
