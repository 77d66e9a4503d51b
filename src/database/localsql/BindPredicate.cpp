// Binding conditions: comparisons, BETWEEN, IN, LIKE and IS NULL.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"

// Conditions: comparisons, AND/OR/NOT, IN, BETWEEN, LIKE and IS NULL. A text literal on one
// side of a comparison is read as the type of the other side.
namespace qdl::db::sql {

namespace {

// Binds both sides of a comparison and converts a literal side to the other side's type.
void BindPair(BindContext& context, const ParsedExpr& leftExpr, const ParsedExpr& rightExpr,
              BoundExprPtr& left, BoundExprPtr& right) {
  // The order matters: the right side is converted to the left side's type first, and only then is
  // the left side converted to the type the right side has by that time. In a comparison of a Date
  // column with a text, the first conversion is given Date and the column's written name.
  left = context.BindExpr(leftExpr);
  // BindExpr passes the slot on to BindColumn alone, so Slot::Value matters only when this side is
  // itself written as a name.
  right = context.BindExpr(rightExpr, Slot::Value);
  right = CoerceLiteral(context, std::move(right), left->type, context.Written(leftExpr));
  left = CoerceLiteral(context, std::move(left), right->type, context.Written(rightExpr));
}

}  // namespace

// BindExpr sends only NOT here among the unary operators, so the unary branch does not look at the
// operator. The final Cast throws for a kind that none of the branches took.
BoundExprPtr BindPredicate(BindContext& context, const ParsedExpr& expr) {
  if (const auto* unary = TryCast<ParsedUnary>(expr)) {
    BoundExprPtr operand = context.BindExpr(*unary->operand);
    return std::make_unique<BoundUnary>(TypeCode::Boolean, UnaryOp::Not, std::move(operand));
  }
  if (const auto* binary = TryCast<ParsedBinary>(expr)) {
    BoundExprPtr left, right;
    if (binary->op == BinaryOp::And || binary->op == BinaryOp::Or) {
      // The sides of AND and OR are conditions of their own, so neither is converted to the
      // other's type.
      left = context.BindExpr(*binary->left);
      right = context.BindExpr(*binary->right);
    } else {
      BindPair(context, *binary->left, *binary->right, left, right);
    }
    return std::make_unique<BoundBinary>(TypeCode::Boolean, binary->op, std::move(left),
                                         std::move(right));
  }
  if (const auto* in = TryCast<ParsedInList>(expr)) {
    auto bound = std::make_unique<BoundInList>();
    bound->negated = in->negated;
    // The operand is bound before the list because its type is the one each item is converted to.
    // The operand itself is never converted.
    bound->operand = context.BindExpr(*in->operand);
    const QString against = context.Written(*in->operand);
    for (const auto& item : in->items) {
      bound->items.push_back(CoerceLiteral(context, context.BindExpr(*item, Slot::Value),
                                           bound->operand->type, against));
    }
    return bound;
  }
  if (const auto* between = TryCast<ParsedBetween>(expr)) {
    auto bound = std::make_unique<BoundBetween>();
    bound->negated = between->negated;
    bound->operand = context.BindExpr(*between->operand);
    const QString against = context.Written(*between->operand);
    // Both bounds are measured against the operand's type, not against each other.
    const TypeCode type = bound->operand->type;
    bound->low =
        CoerceLiteral(context, context.BindExpr(*between->low, Slot::Value), type, against);
    bound->high =
        CoerceLiteral(context, context.BindExpr(*between->high, Slot::Value), type, against);
    return bound;
  }
  if (const auto* like = TryCast<ParsedLike>(expr)) {
    auto bound = std::make_unique<BoundLike>();
    bound->negated = like->negated;
    bound->operand = context.BindExpr(*like->operand);
    bound->pattern = context.BindExpr(*like->pattern, Slot::Value);
    // Without an ESCAPE clause the pointer stays empty, and the emitter then writes none.
    if (like->escape)
      bound->escape = context.BindExpr(*like->escape, Slot::Value);
    return bound;
  }
  const auto& isNull = Cast<ParsedIsNull>(expr);
  auto bound = std::make_unique<BoundIsNull>();
  bound->negated = isNull.negated;
  bound->operand = context.BindExpr(*isNull.operand);
  return bound;
}

}  // namespace qdl::db::sql
