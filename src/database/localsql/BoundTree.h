#pragma once

#include "database/Field.h"
#include "database/TypeCode.h"
#include "database/Value.h"
#include "database/localsql/ParseTree.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The bound tree: every table resolved to a source, every column to a field of one of them,
// every expression typed with a program type code. The emitter writes SQL from it alone.
namespace qdl::db::sql {

enum class BoundKind {
  Column,
  Literal,
  Unary,
  Binary,
  InList,
  Between,
  Like,
  IsNull,
  Aggregate,
  Case,
  Substring,
  Trim,
  Extract,
  Cast,
};

enum class AggregateFunction { Count, Sum, Avg, Min, Max };
enum class CaseFunction { Upper, Lower };
enum class DatePart { Year, Month, Day, Hour, Minute, Second };

struct BoundExpr {
  BoundExpr(BoundKind k, TypeCode t) : kind(k), type(t) {}
  virtual ~BoundExpr() = default;
  const BoundKind kind;
  TypeCode type;
};
using BoundExprPtr = std::unique_ptr<BoundExpr>;

struct BoundColumn : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Column;
  BoundColumn(TypeCode t, int tableIndex, int fieldIndex)
      : BoundExpr(Kind, t), table(tableIndex), field(fieldIndex) {}
  int table;
  int field;
};

// A constant: its value is already in the form its type code stores (a date as QDate).
struct BoundLiteral : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Literal;
  BoundLiteral(TypeCode t, Value v) : BoundExpr(Kind, t), value(std::move(v)) {}
  Value value;
  bool fromText =
      false;  // written as a text ('...' or a double-quoted value): may be read as a date
  int begin = 0;
};

struct BoundUnary : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Unary;
  BoundUnary(TypeCode t, UnaryOp o, BoundExprPtr e)
      : BoundExpr(Kind, t), op(o), operand(std::move(e)) {}
  UnaryOp op;
  BoundExprPtr operand;
};

struct BoundBinary : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Binary;
  BoundBinary(TypeCode t, BinaryOp o, BoundExprPtr l, BoundExprPtr r)
      : BoundExpr(Kind, t), op(o), left(std::move(l)), right(std::move(r)) {}
  BinaryOp op;
  BoundExprPtr left, right;
};

struct BoundInList : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::InList;
  BoundInList() : BoundExpr(Kind, TypeCode::Boolean) {}
  BoundExprPtr operand;
  std::vector<BoundExprPtr> items;
  bool negated = false;
};

struct BoundBetween : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Between;
  BoundBetween() : BoundExpr(Kind, TypeCode::Boolean) {}
  BoundExprPtr operand, low, high;
  bool negated = false;
};

struct BoundLike : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Like;
  BoundLike() : BoundExpr(Kind, TypeCode::Boolean) {}
  BoundExprPtr operand, pattern, escape;
  bool negated = false;
};

struct BoundIsNull : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::IsNull;
  BoundIsNull() : BoundExpr(Kind, TypeCode::Boolean) {}
  BoundExprPtr operand;
  bool negated = false;
};

struct BoundAggregate : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Aggregate;
  BoundAggregate(TypeCode t, AggregateFunction f) : BoundExpr(Kind, t), function(f) {}
  AggregateFunction function;
  bool distinct = false;
  BoundExprPtr operand;  // empty for COUNT(*)
};

struct BoundCase : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Case;
  BoundCase(TypeCode t, CaseFunction f, BoundExprPtr e)
      : BoundExpr(Kind, t), function(f), operand(std::move(e)) {}
  CaseFunction function;
  BoundExprPtr operand;
};

struct BoundSubstring : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Substring;
  BoundSubstring() : BoundExpr(Kind, TypeCode::String) {}
  BoundExprPtr operand, start, length;
};

struct BoundTrim : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Trim;
  BoundTrim() : BoundExpr(Kind, TypeCode::String) {}
  TrimSide side = TrimSide::Both;
  BoundExprPtr character;  // empty: a blank
  BoundExprPtr operand;
};

struct BoundExtract : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Extract;
  BoundExtract(DatePart p, BoundExprPtr e)
      : BoundExpr(Kind, TypeCode::Integer), part(p), operand(std::move(e)) {}
  DatePart part;
  BoundExprPtr operand;
};

struct BoundCast : BoundExpr {
  static constexpr BoundKind Kind = BoundKind::Cast;
  BoundCast(TypeCode t, BoundExprPtr e, int len)
      : BoundExpr(Kind, t), operand(std::move(e)), length(len) {}
  BoundExprPtr operand;
  int length;  // characters for a text, -1 without
};

// A table the statement reads: where it lives and what the engine knows of it.
struct ResolvedTable {
  QString location;  // how messages name it: "C:\DATA\CUSTOMER.DB", ":SALES:ORDERS"
  QString name;      // the default correlation name: the file name without extension
  FieldList fields;
  int source = -1;  // the resolver's own number for the table's source
};

struct BoundTable {
  ResolvedTable resolved;
  QString correlation;     // as written, else the table's name
  std::vector<bool> used;  // per field: read by the statement
  JoinType join = JoinType::Comma;
  BoundExprPtr on;
};

struct BoundSelectItem {
  BoundExprPtr expr;
  QString label;
  int size = 0;   // characters of a text field, else 0
  int begin = 0;  // where the item is written
};

struct BoundOrderItem {
  int position = 0;  // select-list column from 1, or 0 when ordering by the expression
  BoundExprPtr expr;
  bool descending = false;
};

struct BoundSelect {
  bool distinct = false;
  std::vector<BoundSelectItem> items;
  std::vector<BoundTable> tables;
  BoundExprPtr where;
  std::vector<BoundExprPtr> groupBy;
  BoundExprPtr having;
  std::vector<BoundOrderItem> orderBy;
};

}  // namespace qdl::db::sql
