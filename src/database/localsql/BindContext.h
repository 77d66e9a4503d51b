#pragma once

#include "database/TypeCode.h"
#include "database/localsql/Binder.h"

#include <QString>

#include <vector>

// Shared state of one binding and the entry points of the binding rules, one file per rule.
namespace qdl::db::sql {

// What may stand where an expression is bound.
enum class Slot {
  Name,   // a double-quoted text must be a column
  Value,  // a double-quoted text that names no column is a text literal: TRIM(LEADING " " FROM x)
};

// Where aggregates are allowed.
enum class Clause { Select, Where, On, GroupBy, Having, OrderBy };

class BindContext {
 public:
  BindContext(const QString& text, TableResolver& resolver) : text_(text), resolver_(resolver) {}

  const QString& Text() const { return text_; }
  TableResolver& Resolver() { return resolver_; }
  std::vector<BoundTable>& Tables() { return tables_; }
  Clause CurrentClause() const { return clause_; }
  void SetClause(Clause clause) { clause_ = clause; }
  // Column names resolve in the first count tables only (an ON condition sees the tables
  // joined so far); -1 for all of them.
  int VisibleTables() const { return visible_ < 0 ? static_cast<int>(tables_.size()) : visible_; }
  void SetVisibleTables(int count) { visible_ = count; }
  bool InAggregate() const { return inAggregate_; }
  void SetInAggregate(bool value) { inAggregate_ = value; }

  // Binds any expression; the rules below are its cases.
  BoundExprPtr BindExpr(const ParsedExpr& expr, Slot slot = Slot::Name);

  // Throws a DatabaseError "SQL error at position N (line L, column C): message".
  [[noreturn]] void Fail(int offset, const QString& message) const;
  // The statement's own text of a node, blanks collapsed: "SUM(ORDERS.Amount)".
  QString Written(const ParsedExpr& expr) const;

 private:
  const QString& text_;
  TableResolver& resolver_;
  std::vector<BoundTable> tables_;
  Clause clause_ = Clause::Select;
  bool inAggregate_ = false;
  int visible_ = -1;
};

// The rules, each in its own file.
void BindFromList(BindContext& context, const std::vector<ParsedFromItem>& from);
BoundExprPtr BindColumn(BindContext& context, const ParsedColumn& column, Slot slot);
BoundExprPtr BindLiteral(BindContext& context, const ParsedLiteral& literal);
BoundExprPtr BindArithmetic(BindContext& context, const ParsedExpr& expr);
BoundExprPtr BindPredicate(BindContext& context, const ParsedExpr& expr);
BoundExprPtr BindFunction(BindContext& context, const ParsedExpr& expr);
BoundExprPtr BindAggregate(BindContext& context, const ParsedFunction& function);
void BindSelectList(BindContext& context, const ParsedSelect& select, BoundSelect& bound);
void BindGrouping(BindContext& context, const ParsedSelect& select, BoundSelect& bound);
void BindOrderBy(BindContext& context, const ParsedSelect& select, BoundSelect& bound);

// A text literal compared with a typed value is read as that type: a date in the short date
// format or ISO 8601, a logical from T/TRUE/Y/YES and F/FALSE/N/NO, a number from its digits.
// Leaves other expressions as they are; throws naming the text when it is no such value.
BoundExprPtr CoerceLiteral(BindContext& context, BoundExprPtr value, TypeCode target,
                           const QString& against);

// Name of a type code for messages: "Date".
QString TypeName(TypeCode type);
// True for Date, Time and DateTime; the number types are db::IsNumeric.
bool IsTemporal(TypeCode type);
// A structural key of a bound expression, equal for expressions that compute the same value.
QString ExprKey(const BoundExpr& expr);

}  // namespace qdl::db::sql
