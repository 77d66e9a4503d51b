#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace qdl {

// The languages the user's session asks for, most wanted first, as glibc reads them: the
// colon-separated LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("de_DE.UTF-8" gives "de_DE"). The C and POSIX locales ask for the source texts: nothing
// after them counts, and LANGUAGE is ignored under them as glibc does.
QStringList UiLanguages(const std::function<QString(const char*)>& environment);

// The language among `wanted` whose translation file is in `directory` ("de" for
// quendel_de.qm), trying "de_DE" before "de"; empty for English or none found.
QString TranslationLanguage(const QStringList& wanted, const QString& directory);

// Installs the program's translation and Qt's own (the standard dialogs and buttons) for the
// session's language into `app`; returns the language loaded, empty for English.
QString InstallTranslations(QCoreApplication& app);

}  // namespace qdl
