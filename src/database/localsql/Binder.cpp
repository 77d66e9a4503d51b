// The binder: a parse tree checked against the tables it names, into a bound tree.
#include "database/localsql/Binder.h"

#include "database/DatabaseError.h"
#include "database/localsql/BindContext.h"
#include "database/localsql/Cast.h"
#include "database/localsql/Lexer.h"

#include <QCoreApplication>

namespace qdl::db::sql {

// Picks the binder for one node by its kind. The binders call back here for their operands, so a
// whole condition is bound by recursion from its root.
BoundExprPtr BindContext::BindExpr(const ParsedExpr& expr, Slot slot) {
  switch (expr.kind) {
    case ParsedKind::Column:
      return BindColumn(*this, Cast<ParsedColumn>(expr), slot);
    case ParsedKind::Literal:
      return BindLiteral(*this, Cast<ParsedLiteral>(expr));
    case ParsedKind::Star:
      // Fail throws, so control does not run on into the Unary case. The stars that are allowed
      // must be taken out before this call, as BindSelectList does.
      Fail(expr.begin, QCoreApplication::translate(
                           "qdl::LocalSql", "* stands only in the select list and in COUNT(*)"));
    case ParsedKind::Unary:
      if (Cast<ParsedUnary>(expr).op == UnaryOp::Not)
        return BindPredicate(*this, expr);
      return BindArithmetic(*this, expr);
    case ParsedKind::Binary:
      switch (Cast<ParsedBinary>(expr).op) {
        case BinaryOp::Add:
        case BinaryOp::Subtract:
        case BinaryOp::Multiply:
        case BinaryOp::Divide:
        case BinaryOp::Concat:
          return BindArithmetic(*this, expr);
        // The operators left over are the comparisons, AND and OR, which all give a Boolean.
        default:
          return BindPredicate(*this, expr);
      }
    case ParsedKind::InList:
    case ParsedKind::Between:
    case ParsedKind::Like:
    case ParsedKind::IsNull:
      return BindPredicate(*this, expr);
    case ParsedKind::Function:
      // The comparison is case-sensitive, so a name must already be in upper case to count as an
      // aggregate. Any other name goes to BindFunction.
      if (const auto& function = Cast<ParsedFunction>(expr);
          function.name == QLatin1String("COUNT") || function.name == QLatin1String("SUM") ||
          function.name == QLatin1String("AVG") || function.name == QLatin1String("MIN") ||
          function.name == QLatin1String("MAX")) {
        return BindAggregate(*this, function);
      }
      return BindFunction(*this, expr);
    case ParsedKind::Substring:
    case ParsedKind::Trim:
    case ParsedKind::Extract:
    case ParsedKind::Cast:
      return BindFunction(*this, expr);
  }
  // A kind that has no case above ends in an error at its own place in the text, and no value is
  // returned because Fail throws.
  Fail(expr.begin,
       QCoreApplication::translate("qdl::LocalSql", "this expression is not supported"));
}

// Never returns. Callers rely on this and go on without a check, as BindOrderBy does after its
// range test. The offset counts characters from the start of the statement.
void BindContext::Fail(int offset, const QString& message) const {
  throw SqlErrorAt(text_, offset, message);
}

// The end offset is exclusive. Runs of white space become one blank, so an item written over two
// lines as "A +" and "B" is labelled "A + B".
QString BindContext::Written(const ParsedExpr& expr) const {
  return text_.mid(expr.begin, expr.end - expr.begin).simplified();
}

// The names of the field editor's type list, in its context.
QString TypeName(TypeCode type) {
  // The index is the numeric type code, so the entries must keep the order of TypeCode. The macro
  // only marks a name for translation; the lookup happens at the return.
  static const char* const names[] = {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Expression"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "String"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "SmallInt"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Integer"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Word"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Boolean"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Float"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Currency"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "BCD"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Date"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Time"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "DateTime"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Byte"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "VarByte"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Blob"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Memo"),
                                      QT_TRANSLATE_NOOP("qdl::FieldTypes", "Graphic")};
  // A code outside the table gives "?" instead of reading past its end. The array must hold at
  // least TypeCodeCount names.
  const int code = ToInt(type);
  return code >= 0 && code < TypeCodeCount
             ? QCoreApplication::translate("qdl::FieldTypes", names[code])
             : QStringLiteral("?");
}

bool IsTemporal(TypeCode type) {
  return type == TypeCode::Date || type == TypeCode::Time || type == TypeCode::DateTime;
}

// The FROM list comes first, as the later steps look up columns in its tables. The select list
// comes before ORDER BY, which checks positions against the bound items and also reads the bound
// GROUP BY and HAVING.
BoundSelect Bind(const ParsedSelect& select, const QString& text, TableResolver& resolver) {
  BindContext context(text, resolver);
  BoundSelect bound;
  bound.distinct = select.distinct;
  BindFromList(context, select.from);
  BindSelectList(context, select, bound);
  if (select.where) {
    // WHERE has no binder that sets the clause itself, so it is set here before the condition is
    // bound.
    context.SetClause(Clause::Where);
    bound.where = context.BindExpr(*select.where);
  }
  BindGrouping(context, select, bound);
  BindOrderBy(context, select, bound);
  // The tables move out last, since binding a clause still looks up fields in them and the select
  // list marks fields as used there.
  bound.tables = std::move(context.Tables());
  return bound;
}

}  // namespace qdl::db::sql
