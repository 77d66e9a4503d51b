// Binding arithmetic and concatenation: the types of operands and results.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"

#include <QCoreApplication>

// Arithmetic and text concatenation, with the type their operands give.
namespace qdl::db::sql {

namespace {

// The wider of two number types: whole numbers give Integer, then BCD, Currency, Float.
TypeCode WiderNumber(TypeCode a, TypeCode b) {
  // SmallInt and Integer are among the types that share rank 1 through the default, so only the
  // three listed types outrank another operand.
  auto rank = [](TypeCode t) {
    switch (t) {
      case TypeCode::Float:
        return 4;
      case TypeCode::Currency:
        return 3;
      case TypeCode::BCD:
        return 2;
      default:
        return 1;
    }
  };
  const TypeCode wider = rank(a) >= rank(b) ? a : b;
  // Two operands of rank 1 give Integer whatever they were, so SmallInt + SmallInt is Integer. BCD
  // with Float compares 2 with 4 and gives Float.
  return rank(wider) == 1 ? TypeCode::Integer : wider;
}

// Lets TypeCode::Expression through beside the numbers, because that is the type BindLiteral gives
// to NULL. Otherwise Fail throws, so code after the call can count on one of the two.
void RequireNumber(BindContext& context, const ParsedExpr& operand, const BoundExpr& bound) {
  if (IsNumeric(bound.type) || bound.type == TypeCode::Expression)
    return;
  context.Fail(operand.begin, QCoreApplication::translate(
                                  "qdl::LocalSql", "arithmetic needs numbers, but %1 is a %2 value")
                                  .arg(context.Written(operand), TypeName(bound.type)));
}

}  // namespace

BoundExprPtr BindArithmetic(BindContext& context, const ParsedExpr& expr) {
  if (const auto* unary = TryCast<ParsedUnary>(expr)) {
    BoundExprPtr operand = context.BindExpr(*unary->operand);
    // A quoted operand is read as Float before the check, so -'5' binds as a number while -'abc'
    // fails here.
    operand = CoerceLiteral(context, std::move(operand), TypeCode::Float, context.Written(expr));
    RequireNumber(context, *unary->operand, *operand);
    const TypeCode type = operand->type;
    return std::make_unique<BoundUnary>(type, unary->op, std::move(operand));
  }
  const auto& binary = Cast<ParsedBinary>(expr);
  // Only concatenation lets a double-quoted text fall back to a literal; in A + "B" the B must be
  // a column.
  const Slot slot = binary.op == BinaryOp::Concat ? Slot::Value : Slot::Name;
  BoundExprPtr left = context.BindExpr(*binary.left, slot);
  BoundExprPtr right = context.BindExpr(*binary.right, slot);
  if (binary.op == BinaryOp::Concat) {
    return std::make_unique<BoundBinary>(TypeCode::String, binary.op, std::move(left),
                                         std::move(right));
  }
  RequireNumber(context, *binary.left, *left);
  RequireNumber(context, *binary.right, *right);
  TypeCode type = TypeCode::Expression;
  // An operand without a known type takes no part in the ranking: NULL + a Currency field is
  // Currency, and NULL + NULL stays Expression.
  if (left->type == TypeCode::Expression || right->type == TypeCode::Expression) {
    type = left->type == TypeCode::Expression ? right->type : left->type;
  } else {
    type = WiderNumber(left->type, right->type);
  }
  return std::make_unique<BoundBinary>(type, binary.op, std::move(left), std::move(right));
}

}  // namespace qdl::db::sql
