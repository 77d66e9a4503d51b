#pragma once

#include <QString>

#include <cstddef>

namespace qdl::db::sql {

// SQL text that is safe to send: program-written keywords, identifiers and literals quoted by
// the dialect, and concatenations of these. Outside text (a user's value, a file's field name)
// only becomes SQL through SqlDialect's quoting functions, never by conversion.
class EscapedSql {
 public:
  EscapedSql() = default;
  // Text written in the program itself: only string literals convert.
  template <std::size_t N>
  EscapedSql(const char (&programText)[N]) : text_(QString::fromLatin1(programText, N - 1)) {}

  // For the dialect's quoting and number formatting alone.
  static EscapedSql FromTrusted(QString text) {
    EscapedSql sql;
    sql.text_ = std::move(text);
    return sql;
  }

  const QString& Text() const { return text_; }
  bool IsEmpty() const { return text_.isEmpty(); }

  EscapedSql& operator+=(const EscapedSql& other) {
    text_ += other.text_;
    return *this;
  }
  friend EscapedSql operator+(EscapedSql left, const EscapedSql& right) {
    left += right;
    return left;
  }
  friend bool operator==(const EscapedSql&, const EscapedSql&) = default;

 private:
  QString text_;
};

}  // namespace qdl::db::sql
