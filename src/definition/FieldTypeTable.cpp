// The type classes of fields: which fields may be linked.
#include "definition/FieldTypeTable.h"

#include "platform/Conversion.h"
#include "platform/Text.h"

namespace qdl {

int TypeCodeOfCell(const QString& cell) {
  return IsBlank(cell) ? 0 : StrToInt(cell);
}

}  // namespace qdl
