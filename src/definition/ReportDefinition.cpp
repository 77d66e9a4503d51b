// The report definition: field grid, link grid, settings and tables outline.
#include "definition/ReportDefinition.h"

#include "definition/GridLayout.h"

namespace qdl {

namespace {

// Gives an empty report definition its starting state: fixed labels in both grids, then a settings
// list of placeholders overwritten by defaults. InitDefinition shapes the two grids and sizes the
// settings list before it calls ApplyDefaultSettings with first true. ClearDefinition later calls
// ApplyDefaultSettings with first false, so the values set once per run outlast a new report while
// the report's own settings go back to their defaults. In both grids the labels sit in row 0 or
// column 0, and the current cell starts at 1, 1.
void InitFieldGrid(StringGrid& grid) {
  grid.SetRowCount(FieldRow::Count);
  grid.SetColumnCount(InitialFieldColumns);
  grid.SetFixed(1, 1);
  grid.SetDefaultRowHeight(18);
  grid.SetDefaultColumnWidth(90);
  grid.SetColumnWidth(0, 60);
  const char* labels[] = {" HEADER", " TABLE", " FIELD", " SHOW", " SORT"};
  for (int row = 0; row < 5; ++row)
    grid.SetCell(0, row, QString::fromLatin1(labels[row]));
  // Each filter owns two rows, a summary and a record, and both carry the same label: filter 1
  // writes " FILTER 1" twice.
  for (int filter = 1; filter <= FilterCount; ++filter) {
    const QString label = QStringLiteral(" FILTER %1").arg(filter);
    grid.SetCell(0, FieldRow::FilterSummary(filter), label);
    grid.SetCell(0, FieldRow::FilterRecord(filter), label);
  }
  grid.SetCell(0, FieldRow::Location, QStringLiteral(" TABLE"));
  grid.SetCell(0, FieldRow::Type, QStringLiteral(" TYPE"));
  grid.SetCell(0, FieldRow::Length, QStringLiteral(" LENGTH"));
  grid.SetCell(0, FieldRow::Align, QStringLiteral(" ALIGN"));
  grid.SetCell(0, FieldRow::Total, QStringLiteral(" TOTAL"));
  // The loop covers each row number from Location through Total, so a row inserted between them
  // gets height -1 too.
  for (int row = FieldRow::Location; row <= FieldRow::Total; ++row)
    grid.SetRowHeight(row, -1);
  grid.SetCurrent(1, 1);
}

void InitLinkGrid(StringGrid& grid) {
  grid.SetRowCount(MaxLinks + 1);
  grid.SetColumnCount(LinkColumn::Count);
  grid.SetFixed(1, 1);
  grid.SetDefaultRowHeight(18);
  // Indexed by column number, so the order must follow LinkColumn. Six widths are given; raising
  // LinkColumn::Count above six without adding widths would read past the array.
  const int widths[] = {22, 160, 50, 160, -1, -1};
  for (int column = 0; column < LinkColumn::Count; ++column)
    grid.SetColumnWidth(column, widths[column]);
  grid.SetCell(LinkColumn::LeftField, 0, QStringLiteral(" LINKING FIELD"));
  grid.SetCell(LinkColumn::Word, 0, QStringLiteral(" LINK"));
  grid.SetCell(LinkColumn::RightField, 0, QStringLiteral(" LINKING FIELD"));
  grid.SetCell(LinkColumn::LeftType, 0, QStringLiteral(" TYPE1"));
  grid.SetCell(LinkColumn::RightType, 0, QStringLiteral(" TYPE2"));
  for (int row = 1; row <= MaxLinks; ++row) {
    // One-digit numbers get three leading spaces and two-digit numbers one: 9 becomes "   9" and
    // 10 becomes " 10".
    grid.SetCell(LinkColumn::Number, row,
                 (row <= 9 ? QStringLiteral("   ") : QStringLiteral(" ")) + QString::number(row));
  }
  grid.SetCurrent(1, 1);
}

}  // namespace

void InitDefinition(ReportDefinition& definition) {
  InitFieldGrid(definition.fieldGrid);
  InitLinkGrid(definition.linkGrid);
  definition.settings.Clear();
  // A slot that the defaults do not write keeps this placeholder text.
  for (int i = 0; i < SettingCount; ++i)
    definition.settings.Add(QStringLiteral("Reserved"));
  ApplyDefaultSettings(definition.settings, true);
}

void ApplyDefaultSettings(SettingsList& settings, bool first) {
  if (first) {
    settings.Set(SettingIndex::Version, QStringLiteral("1.00.08"));
    settings.Set(SettingIndex::ProductName, QStringLiteral("Quendel"));
    settings.Set(SettingIndex::ReportExtension, QStringLiteral("QDL"));
    settings.Set(SettingIndex::StartDatabase, QString());
    // These settings are addressed by plain number: 6 to 13 inclusive become "Y", and 14 becomes
    // "N". Renumbering the settings means changing these bounds as well.
    for (int i = 6; i <= 13; ++i)
      settings.Set(i, QStringLiteral("Y"));
    settings.Set(14, QStringLiteral("N"));
  }
  settings.Set(SettingIndex::ReportFile, QStringLiteral("Untitled"));
  settings.Set(SettingIndex::ChangedFlag, QStringLiteral("N"));
  settings.Set(SettingIndex::Distinct, QStringLiteral("N"));
  settings.Set(SettingIndex::PageOrient, QStringLiteral("P"));
  for (SettingIndex margin : {SettingIndex::PageTop, SettingIndex::PageBottom,
                              SettingIndex::PageLeft, SettingIndex::PageRight}) {
    settings.Set(margin, QStringLiteral("0.30"));
  }
  settings.Set(SettingIndex::Title, QStringLiteral("Title"));
  settings.Set(SettingIndex::SubTitle, QStringLiteral("Sub Title"));
  settings.Set(SettingIndex::Footer, QString());
  // Three parts separated by one backslash; it is doubled here only as the C++ escape, so the
  // stored text is 20\Arial Narrow\4.
  settings.Set(SettingIndex::FontTitle, QStringLiteral("20\\Arial Narrow\\4"));
  settings.Set(SettingIndex::FontSubTitle, QStringLiteral("12\\Arial Narrow\\1"));
  settings.Set(SettingIndex::FontPageDate, QStringLiteral("10\\System\\1"));
  settings.Set(SettingIndex::FontHeading, QStringLiteral("10\\System\\1"));
  settings.Set(SettingIndex::FontBody, QStringLiteral("10\\Times New Roman\\1"));
  settings.Set(SettingIndex::FontTotals, QStringLiteral("10\\System\\1"));
  settings.Set(SettingIndex::FontFooter, QStringLiteral("10\\Arial Narrow\\1"));
}

}  // namespace qdl
