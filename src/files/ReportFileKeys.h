#pragma once

#include "definition/SettingIndex.h"

#include <array>

namespace qdl {

// A settings line of a report file: its key and the setting it holds. The key belongs to the
// index, not to the position: FontFooter comes before FontPageDate.
struct ReportSettingKey {
  const char* name;
  SettingIndex index;
};

inline constexpr std::array<ReportSettingKey, 16> ReportSettingKeys{{
    {"Distinct", SettingIndex::Distinct},
    {"Title", SettingIndex::Title},
    {"SubTitle", SettingIndex::SubTitle},
    {"Footer", SettingIndex::Footer},
    {"FontTitle", SettingIndex::FontTitle},
    {"FontSubTitle", SettingIndex::FontSubTitle},
    {"FontFooter", SettingIndex::FontFooter},
    {"FontPageDate", SettingIndex::FontPageDate},
    {"FontHeading", SettingIndex::FontHeading},
    {"FontBody", SettingIndex::FontBody},
    {"FontTotals", SettingIndex::FontTotals},
    {"PageOrient", SettingIndex::PageOrient},
    {"PageTop", SettingIndex::PageTop},
    {"PageBottom", SettingIndex::PageBottom},
    {"PageLeft", SettingIndex::PageLeft},
    {"PageRight", SettingIndex::PageRight},
}};

}  // namespace qdl
