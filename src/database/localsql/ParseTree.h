#pragma once

#include <QString>

#include <memory>
#include <vector>

// The syntax tree of one SELECT statement, exactly as written: names are not resolved and
// nothing is typed. The binder turns it into the bound tree.
namespace qdl::db::sql {

enum class ParsedKind {
  Column,
  Star,
  Literal,
  Unary,
  Binary,
  InList,
  Between,
  Like,
  IsNull,
  Function,
  Substring,
  Trim,
  Extract,
  Cast,
};

enum class BinaryOp { Add, Subtract, Multiply, Divide, Concat, Eq, Ne, Lt, Le, Gt, Ge, And, Or };
enum class UnaryOp { Negate, Plus, Not };
enum class TrimSide { Leading, Trailing, Both };

struct ParsedExpr {
  explicit ParsedExpr(ParsedKind k) : kind(k) {}
  virtual ~ParsedExpr() = default;
  const ParsedKind kind;
  int begin = 0;  // offsets of the written text, for labels and error positions
  int end = 0;
};
using ParsedExprPtr = std::unique_ptr<ParsedExpr>;

// name, T.name, "quoted name", T."quoted name"
struct ParsedColumn : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Column;
  ParsedColumn() : ParsedExpr(Kind) {}
  QString qualifier;  // empty without a table
  QString name;
  bool quoted = false;  // the name was written in double quotes
};

// * or T.*
struct ParsedStar : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Star;
  ParsedStar() : ParsedExpr(Kind) {}
  QString qualifier;
};

struct ParsedLiteral : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Literal;
  enum class Type { String, Integer, Decimal, Null };
  ParsedLiteral() : ParsedExpr(Kind) {}
  Type type = Type::Null;
  QString text;
};

struct ParsedUnary : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Unary;
  ParsedUnary() : ParsedExpr(Kind) {}
  UnaryOp op = UnaryOp::Not;
  ParsedExprPtr operand;
};

struct ParsedBinary : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Binary;
  ParsedBinary() : ParsedExpr(Kind) {}
  BinaryOp op = BinaryOp::Eq;
  ParsedExprPtr left;
  ParsedExprPtr right;
};

struct ParsedInList : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::InList;
  ParsedInList() : ParsedExpr(Kind) {}
  ParsedExprPtr operand;
  std::vector<ParsedExprPtr> items;
  bool negated = false;
};

struct ParsedBetween : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Between;
  ParsedBetween() : ParsedExpr(Kind) {}
  ParsedExprPtr operand, low, high;
  bool negated = false;
};

struct ParsedLike : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Like;
  ParsedLike() : ParsedExpr(Kind) {}
  ParsedExprPtr operand, pattern, escape;  // escape may be empty
  bool negated = false;
};

struct ParsedIsNull : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::IsNull;
  ParsedIsNull() : ParsedExpr(Kind) {}
  ParsedExprPtr operand;
  bool negated = false;
};

// name(args), COUNT(*), COUNT(DISTINCT x)
struct ParsedFunction : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Function;
  ParsedFunction() : ParsedExpr(Kind) {}
  QString name;  // in upper case
  bool distinct = false;
  bool star = false;
  std::vector<ParsedExprPtr> args;
};

// SUBSTRING(x FROM start [FOR length])
struct ParsedSubstring : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Substring;
  ParsedSubstring() : ParsedExpr(Kind) {}
  ParsedExprPtr operand, start, length;  // length may be empty
};

// TRIM([LEADING|TRAILING|BOTH] [character] FROM x) or TRIM(x)
struct ParsedTrim : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Trim;
  ParsedTrim() : ParsedExpr(Kind) {}
  TrimSide side = TrimSide::Both;
  ParsedExprPtr character;  // may be empty: a blank
  ParsedExprPtr operand;
};

// EXTRACT(YEAR FROM x)
struct ParsedExtract : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Extract;
  ParsedExtract() : ParsedExpr(Kind) {}
  QString part;  // in upper case
  ParsedExprPtr operand;
};

// CAST(x AS type[(length[, scale])])
struct ParsedCast : ParsedExpr {
  static constexpr ParsedKind Kind = ParsedKind::Cast;
  ParsedCast() : ParsedExpr(Kind) {}
  ParsedExprPtr operand;
  QString typeName;  // in upper case, words joined by one blank ("DOUBLE PRECISION")
  int length = -1;
  int scale = -1;
  int typeBegin = 0;
};

// A table as the FROM list names it: a bare name, or a quoted text (a DOS path, ":ALIAS:TABLE"
// or a file name).
struct ParsedTableRef {
  QString name;
  bool quoted = false;
  QString correlation;  // empty without one
  int begin = 0;
};

enum class JoinType { Comma, Inner, Left, Right };

// One entry of the FROM list: the first has join type Comma and no condition.
struct ParsedFromItem {
  ParsedTableRef table;
  JoinType join = JoinType::Comma;
  ParsedExprPtr on;
};

struct ParsedSelectItem {
  ParsedExprPtr expr;
  QString alias;  // empty without one
  int begin = 0;
  int end = 0;
};

struct ParsedOrderItem {
  ParsedExprPtr expr;
  bool descending = false;
};

struct ParsedSelect {
  bool distinct = false;
  std::vector<ParsedSelectItem> items;
  std::vector<ParsedFromItem> from;
  ParsedExprPtr where;
  std::vector<ParsedExprPtr> groupBy;
  ParsedExprPtr having;
  std::vector<ParsedOrderItem> orderBy;
};

}  // namespace qdl::db::sql
