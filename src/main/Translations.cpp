// Loading the program's and Qt's translations for the session's languages.
#include "main/Translations.h"

#include "platform/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qdl {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString LanguageOfLocaleName(QString name) {
  // Each cut leaves a name without that mark as it is, so "de_DE" comes through whole.
  name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
  return name.trimmed();
}

// These two names ask for untranslated texts, which here means the source language.
bool IsSourceLocale(const QString& language) {
  return language == QLatin1String("C") || language == QLatin1String("POSIX");
}

QString FromProcessEnvironment(const char* name) {
  // An unset variable reads as empty, so UiLanguages treats unset and empty alike.
  return qEnvironmentVariable(name);
}

// Where the .qm files are: installed beside the help file, else in the build tree.
QStringList TranslationDirectories() {
  QStringList directories;
  const QString installed = LocateDataFile(QStringLiteral("translations"));
  if (!installed.isEmpty())
    directories.append(installed);
#ifdef QDL_BUILD_TRANSLATION_DIR
  directories.append(QStringLiteral(QDL_BUILD_TRANSLATION_DIR));
#endif
  return directories;
}

// Translators live as long as the application; they are its children.
bool InstallTranslator(QCoreApplication& app, const QString& file, const QString& directory) {
  // Until the release below the unique_ptr owns the translator, so one whose file fails to load is
  // deleted at once and leaves no child behind in the application.
  auto translator = std::make_unique<QTranslator>(&app);
  if (!translator->load(file, directory))
    return false;
  QCoreApplication::installTranslator(translator.release());
  return true;
}

}  // namespace

// The first non-empty variable of the three decides the locale, and the entries of LANGUAGE go
// before it. With LANGUAGE "fr:de" and LANG "de_AT.UTF-8" the result is fr, de, de_AT.
QStringList UiLanguages(const std::function<QString(const char*)>& environment) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty())
      break;
  }
  const QString localeLanguage = LanguageOfLocaleName(locale);
  // A C or POSIX locale switches translation off, whatever LANGUAGE says.
  if (IsSourceLocale(localeLanguage))
    return {};
  QStringList languages;
  for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
    const QString language = LanguageOfLocaleName(entry);
    // The source language ends the list, since nothing after it could be preferred: "fr:C:de"
    // gives only fr, without the locale's own language.
    if (IsSourceLocale(language))
      return languages;
    if (!language.isEmpty())
      languages.append(language);
  }
  if (!localeLanguage.isEmpty())
    languages.append(localeLanguage);
  return languages;
}

QString TranslationLanguage(const QStringList& wanted, const QString& directory) {
  for (const QString& language : wanted) {
    QStringList candidates{language};
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    // A regional name falls back to its plain language before the next wish is tried: "de_AT"
    // looks for quendel_de_AT.qm, then quendel_de.qm.
    if (base != language)
      candidates.append(base);
    for (const QString& candidate : candidates) {
      // English is the source language: asking for it first means no translation.
      if (candidate == QLatin1String("en"))
        return QString();
      if (QFileInfo::exists(
              QDir(directory).filePath(QStringLiteral("quendel_%1.qm").arg(candidate))))
        return candidate;
    }
  }
  return QString();
}

// Call this before windows are built, because they fetch their texts as they are created. It
// returns the language installed, or an empty string when the texts stay in the source language.
QString InstallTranslations(QCoreApplication& app) {
  const QStringList wanted = UiLanguages(FromProcessEnvironment);
  for (const QString& directory : TranslationDirectories()) {
    const QString language = TranslationLanguage(wanted, directory);
    if (language.isEmpty())
      continue;
    // A file that exists but can't be loaded doesn't end the search; the next directory gets its
    // turn.
    if (!InstallTranslator(app, QStringLiteral("quendel_%1").arg(language), directory))
      continue;
    // The result is ignored on purpose of order: the program's own texts are already in place, and
    // without this file only Qt's standard texts stay untranslated.
    InstallTranslator(app, QStringLiteral("qtbase_%1").arg(language),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
  }
  return QString();
}

}  // namespace qdl
