#pragma once

#include "definition/ReportLogo.h"
#include "definition/ReportOptions.h"
#include "definition/SettingsList.h"
#include "definition/StringGrid.h"
#include "definition/TablesOutline.h"

namespace qdl {

// The report definition: the field grid, the link grid, the settings list and the tables outline
// with its hidden table list. Cell positions, setting indexes and texts are those the report
// file stores.
struct ReportDefinition {
  StringGrid fieldGrid;  // grdQuery
  StringGrid linkGrid;   // grdLink
  SettingsList settings;
  TablesOutline tables;   // outTables with lstTables
  ReportOptions options;  // the settings beyond the classic ones
  ReportLogo logo;

  const QString& Setting(SettingIndex index) const { return settings.Get(index); }
};

// Gives both grids their shape and labels and fills the settings list; every data cell, the
// outline and the hidden list are left empty. Run once, before the first clear.
void InitDefinition(ReportDefinition& definition);

// Writes the defaults of the report settings; with first also the values set once per run.
void ApplyDefaultSettings(SettingsList& settings, bool first);

}  // namespace qdl
