#pragma once

namespace qdl {

// Rows of a field column of the field grid. Rows 11 to 20 are hidden.
namespace FieldRow {
inline constexpr int Header = 0;
inline constexpr int Table = 1;
inline constexpr int Field = 2;
inline constexpr int Show = 3;
inline constexpr int Sort = 4;
inline constexpr int FirstFilterSummary = 5;  // summaries of filters 1 to 5: rows 5 to 9
inline constexpr int Spare = 10;
inline constexpr int Location = 11;
inline constexpr int Type = 12;
inline constexpr int Length = 13;
inline constexpr int FirstFilterRecord = 14;  // records of filters 1 to 5: rows 14 to 18
inline constexpr int Align = 19;
inline constexpr int Total = 20;
inline constexpr int Count = 21;

inline constexpr int FilterSummary(int filter) {
  return FirstFilterSummary + filter - 1;
}
inline constexpr int FilterRecord(int filter) {
  return FirstFilterRecord + filter - 1;
}
}  // namespace FieldRow

inline constexpr int FilterCount = 5;
inline constexpr int InitialFieldColumns = 30;  // the label column and 29 field columns

// Columns of a link row of the link grid; rows 1 to 20 are the links.
namespace LinkColumn {
inline constexpr int Number = 0;
inline constexpr int LeftField = 1;
inline constexpr int Word = 2;
inline constexpr int RightField = 3;
inline constexpr int LeftType = 4;
inline constexpr int RightType = 5;
inline constexpr int Count = 6;
}  // namespace LinkColumn

inline constexpr int MaxLinks = 20;

}  // namespace qdl
