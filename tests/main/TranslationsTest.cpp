// Which language the session asks for, read as glibc reads it, and which translation file
// answers it.
#include "main/Translations.h"

#include "support/TempDir.h"

#include <map>

namespace qdl {
namespace {

// Table-driven checks of two steps: turning locale variables into an ordered list of languages,
// and picking from such a list the first that has a translation file. The first suite feeds
// UiLanguages a lookup over a map, so the table and not the process environment supplies the
// values. The second writes empty .qm files to a temporary folder and passes its path to
// TranslationLanguage. The suites share no state.
struct LanguageCase {
  const char* name;
  std::map<std::string, QString> environment;
  // Order counts: the lists are compared element by element, most wanted language first.
  QStringList languages;
};

class UiLanguagesTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguagesTest, ReadsTheSessionsVariables) {
  const LanguageCase& c = GetParam();
  // A variable missing from the map comes back as a null QString, which stands for unset.
  const auto lookup = [&c](const char* name) {
    const auto found = c.environment.find(name);
    return found == c.environment.end() ? QString() : found->second;
  };
  EXPECT_EQ(UiLanguages(lookup), c.languages);
}

// In "fr:C:de" with LANG de_DE, the C entry drops both the later "de" and LANG's own language,
// leaving only "fr".
INSTANTIATE_TEST_SUITE_P(
    Sessions, UiLanguagesTest,
    testing::Values(
        LanguageCase{"nothing_set", {}, {}},
        LanguageCase{"lang_alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        LanguageCase{"modifier_dropped", {{"LANG", "fr_FR.UTF-8@euro"}}, {"fr_FR"}},
        LanguageCase{"lc_messages_before_lang",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
                     {"fr_FR"}},
        LanguageCase{"lc_all_before_both",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "en_GB"}},
                     {"en_GB"}},
        LanguageCase{"language_list_first",
                     {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_GB"}},
                     {"fr", "en_GB", "de_DE"}},
        LanguageCase{"c_locale_ignores_language", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        LanguageCase{"posix_locale", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, {}},
        LanguageCase{
            "c_in_the_list_ends_it", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:C:de"}}, {"fr"}},
        LanguageCase{"empty_entries_skipped",
                     {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", ":de::"}},
                     {"de", "fr_FR"}}),
    [](const testing::TestParamInfo<LanguageCase>& param) {
      // GoogleTest needs these names unique within the suite and free of spaces and punctuation.
      return std::string(param.param.name);
    });

struct FileCase {
  const char* name;
  QStringList wanted;
  // Empty both when English is reached first and when no wanted language has a file.
  QString language;
};

class TranslationLanguageTest : public testing::TestWithParam<FileCase> {};

// The folder holds German and French; a region falls back to its language, English is the
// source and stops the search, a language without a file passes to the next.
TEST_P(TranslationLanguageTest, PicksTheFirstLanguageWithAFile) {
  test::TempDir dir;
  // The files have no content, so the expected answers rest on their names alone.
  for (const char* name : {"quendel_de.qm", "quendel_fr.qm"})
    dir.Write(QString::fromLatin1(name), QByteArray());
  EXPECT_EQ(TranslationLanguage(GetParam().wanted, dir.Path()), GetParam().language);
}

// For "es_ES", "fr_CA" neither es_ES nor es has a file, so the search moves on and fr_CA falls
// back to "fr".
INSTANTIATE_TEST_SUITE_P(
    Files, TranslationLanguageTest,
    testing::Values(FileCase{"region_falls_back", {"de_AT"}, "de"},
                    FileCase{"language_alone", {"fr"}, "fr"},
                    FileCase{"missing_passes_on", {"es_ES", "fr_CA"}, "fr"},
                    FileCase{"english_first_is_source", {"en_US", "de_DE"}, ""},
                    FileCase{"nothing_wanted", {}, ""},
                    FileCase{"none_found", {"it_IT", "ru"}, ""}),
    [](const testing::TestParamInfo<FileCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qdl
