#pragma once

namespace qdl {

// Positions in the settings list. Only the report settings (15 to 30) and the version go into
// report files; the others live for one program run.
enum class SettingIndex : int {
  Version = 0,
  ProductName = 1,
  ReportFile = 2,
  ReportExtension = 3,
  ChangedFlag = 4,
  StartDatabase = 5,
  LocalTables = 6,
  Distinct = 15,
  PageOrient = 16,
  PageTop = 17,
  PageBottom = 18,
  PageLeft = 19,
  PageRight = 20,
  Title = 21,
  SubTitle = 22,
  Footer = 23,
  FontTitle = 24,
  FontSubTitle = 25,
  FontPageDate = 26,
  FontHeading = 27,
  FontBody = 28,
  FontTotals = 29,
  FontFooter = 30,
};

inline constexpr int SettingCount = 35;

}  // namespace qdl
