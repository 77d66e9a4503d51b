// The window in the session's language, as a desktop session starts it (LANG set): the
// translations load, the main window, the field editor, the Format dialog and a message box
// show their captions in that language, no two controls of a menu or a dialog share an access
// key, and a report built through the translated controls is saved byte for byte as in English;
// the engine's messages on a faulty statement and a refused save come in that language too.
#include "database/engine/EngineAccess.h"
#include "database/engine/drivers/ServerBehavior.h"
#include "definition/FieldColumns.h"
#include "definition/GridLayout.h"
#include "definition/QdlTable.h"
#include "definition/ReportDefinition.h"
#include "definition/ReportOptions.h"
#include "editor/QdlEdit.h"
#include "format/QdlFormt.h"
#include "main/HelpWindow.h"
#include "main/PreviewController.h"
#include "main/QdlLogin.h"
#include "main/QdlMain.h"
#include "main/Qdlabout.h"
#include "main/QtPrompter.h"
#include "main/Translations.h"
#include "output/ReportEngine.h"
#include "platform/HelpFile.h"
#include "reportsql/RegenerateSql.h"
#include "support/FakeDatabase.h"
#include "support/RecordingPrinter.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "widgets/StringGridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

namespace qdl {

namespace {

// What each language shows; "" is the English of the sources.
struct Captions {
  // The key of the row: initTestCase compares it with what InstallTranslations returns, and a
  // language with no row here fails the run.
  const char* language;
  const char* fileMenu;
  const char* defineTab;
  const char* pageLabel;
  const char* editorTitle;
  const char* settingsGroup;
  const char* showItem;  // the drop-down's text for the stored "Sum"
  const char* blankHeading;
  const char* gridShow;  // the field grid's cell for the stored "Sum"
  // What the view's vertical header shows for the Show row; the label stored in column 0 of the
  // grid stays " SHOW" in every language.
  const char* gridLabel;
  const char* gridFilter;  // the field grid's cell for the stored "Contains  'C%'"
  const char* formatTitle;
  const char* titlesTab;
  const char* orientation;
  const char* question;
  const char* yesButton;
  const char* stringType;  // the field editor's type list for type code 1
  const char* textTables;  // the Add Tables dialog's type list for text tables
  const char* sqlError;
  const char* regenerate;
  const char* printCanceled;
  const char* helpContents;  // the help window's first tab
};

// The order of the rows, English, German, French, is also the order of each messages, reasons and
// said array below. The tests take expected - AllCaptions as the index into them, so German gives
// 1. A new language needs a row here and an entry at the same place in each of those arrays, whose
// size is fixed at 3.
const Captions AllCaptions[] = {
    {"",
     "&File",
     "&Define Search",
     "Page",
     "Edit CUSTOMER.State",
     "Field Settings",
     "Sum",
     "The Heading field cannot be blank",
     "Sum",
     " SHOW",
     "Contains  'C%'",
     "Format Report",
     "Titles",
     "Page Orie&ntation",
     "Delete current field?",
     "&Yes",
     "String",
     "Text",
     "SQL Error",
     "Regenerate SQL code from Define Search and Link Tables, overwriting manual changes?",
     "Printing Canceled",
     "&Contents"},
    {"de",
     "&Datei",
     "&Suche festlegen",
     "Seite",
     "CUSTOMER.State bearbeiten",
     "Feldeinstellungen",
     "Summe",
     "Die Überschrift darf nicht leer sein",
     "Summe",
     " ANZEIGE",
     "Enthält  'C%'",
     "Bericht formatieren",
     "Titel",
     "Seiten&ausrichtung",
     "Aktuelles Feld löschen?",
     "&Ja",
     "Text",
     "Text",
     "SQL-Fehler",
     "SQL-Code aus „Suche festlegen“ und „Tabellen verknüpfen“ neu erzeugen und die manuellen "
     "Änderungen überschreiben?",
     "Drucken abgebrochen",
     "&Inhalt"},
    {"fr",
     "&Fichier",
     "Définir la &recherche",
     "Page",
     "Modifier CUSTOMER.State",
     "Paramètres du champ",
     "Somme",
     "L'en-tête ne peut pas être vide",
     "Somme",
     " AFFICHAGE",
     "Contient  'C%'",
     "Mise en forme du rapport",
     "Titres",
     "Or&ientation de la page",
     "Supprimer le champ actuel ?",
     "&Oui",
     "Chaîne",
     "Texte",
     "Erreur SQL",
     "Régénérer le code SQL à partir de « Définir la recherche » et « Lier les tables », en "
     "écrasant les modifications manuelles ?",
     "Impression annulée",
     "&Sommaire"},
};

// A statement with a fault run from the SQL view, and the engine's message in each language.
struct FaultyStatement {
  // May hold a line break, which counts as one character in the position and starts a new line for
  // the column.
  const char* sql;
  const char*
      messages[3];  // English, German, French as AllCaptions; @SAMPLES@ the tables' directory
};

const FaultyStatement FaultyStatements[] = {
    {"SELECT * FROM \":DEMO:NOSUCH.DB\"",
     {"SQL error at position 15 (line 1, column 15): Table not found: :DEMO:NOSUCH.DB (no such "
      "table in @SAMPLES@)",
      "SQL-Fehler an Position 15 (Zeile 1, Spalte 15): Tabelle nicht gefunden: :DEMO:NOSUCH.DB "
      "(keine solche Tabelle in @SAMPLES@)",
      "Erreur SQL à la position 15 (ligne 1, colonne 15) : Table introuvable : :DEMO:NOSUCH.DB "
      "(aucune table de ce nom dans @SAMPLES@)"}},
    {"SELECT # FROM \":DEMO:CUSTOMER.DB\"",
     {"SQL error at position 8 (line 1, column 8): the character '#' is not part of the SQL "
      "language",
      "SQL-Fehler an Position 8 (Zeile 1, Spalte 8): das Zeichen '#' gehört nicht zur Sprache SQL",
      "Erreur SQL à la position 8 (ligne 1, colonne 8) : le caractère '#' ne fait pas partie du "
      "langage SQL"}},
    {"SELECT State\nFROM",
     {"SQL error at position 18 (line 2, column 5): expected a table name, found the end of the "
      "statement",
      "SQL-Fehler an Position 18 (Zeile 2, Spalte 5): erwartet: ein Tabellenname, gefunden: das "
      "Ende der Anweisung",
      "Erreur SQL à la position 18 (ligne 2, colonne 5) : attendu : un nom de table, trouvé : la "
      "fin de l'instruction"}},
    {"SELECT Stat FROM \":DEMO:CUSTOMER.DB\" CUSTOMER",
     {"SQL error at position 8 (line 1, column 8): unknown field Stat (not in CUSTOMER)",
      "SQL-Fehler an Position 8 (Zeile 1, Spalte 8): unbekanntes Feld Stat (nicht in CUSTOMER)",
      "Erreur SQL à la position 8 (ligne 1, colonne 8) : champ Stat inconnu (absent de CUSTOMER)"}},
    {"SELECT State + 1 FROM \":DEMO:CUSTOMER.DB\" CUSTOMER",
     {"SQL error at position 8 (line 1, column 8): arithmetic needs numbers, but State is a String "
      "value",
      "SQL-Fehler an Position 8 (Zeile 1, Spalte 8): Rechnen braucht Zahlen, aber State ist ein "
      "Wert vom Typ Text",
      "Erreur SQL à la position 8 (ligne 1, colonne 8) : le calcul demande des nombres, mais State "
      "est une valeur de type Chaîne"}},
    {"SELECT State, COUNT(*) FROM \":DEMO:CUSTOMER.DB\" CUSTOMER",
     {"SQL error at position 8 (line 1, column 8): CUSTOMER.State in the select list is neither "
      "grouped nor aggregated; add it to GROUP BY or use it in an aggregate",
      "SQL-Fehler an Position 8 (Zeile 1, Spalte 8): CUSTOMER.State in der Auswahlliste ist weder "
      "gruppiert noch aggregiert; nehmen Sie es in GROUP BY auf oder verwenden Sie es in einer "
      "Aggregatfunktion",
      "Erreur SQL à la position 8 (ligne 1, colonne 8) : CUSTOMER.State dans la liste de sélection "
      "n'est ni groupé ni agrégé ; ajoutez-le à GROUP BY ou utilisez-le dans un agrégat"}},
    {"SELECT * FROM \":DEMO:CUSTOMER.DB\" WHERE CustNo = 'abc'",
     {"SQL error at position 50 (line 1, column 50): 'abc' is not a valid number to compare with "
      "CustNo",
      "SQL-Fehler an Position 50 (Zeile 1, Spalte 50): 'abc' ist als Zahl ungültig für den "
      "Vergleich mit CustNo",
      "Erreur SQL à la position 50 (ligne 1, colonne 50) : 'abc' n'est pas valide comme nombre à "
      "comparer avec CustNo"}},
};

// A statement run on an alias of a driver, and the driver's message in each language; @DIR@ is
// the test's directory.
struct DriverFault {
  // Must name one of the aliases in DriverAliases, since the test's engine is configured from that
  // text alone.
  const char* database;
  const char* sql;
  const char* messages[3];  // English, German, French as AllCaptions
};

// The text of the configuration file, written out once @DIR@ has been replaced. Of the two SQLite
// files it names the test creates only shop.db, with a table t, so GONE fails on the missing file
// and SHOP on the missing table.
const char* const DriverAliases =
    "[Alias GONE]\nDriver=SQLITE\nDatabase=@DIR@/gone.db\n"
    "[Alias SHOP]\nDriver=SQLITE\nDatabase=@DIR@/shop.db\n"
    "[Alias MULTI]\nDriver=ODBC\nConnectionString=Driver={MariaDB Unicode};Server=db;"
    "OPTION=67108864\n"
    "[Alias NODSN]\nDriver=ODBC\nConnectionString=DSN=quendel-no-such-source\n";

// An expected text that ends in a space is only the start of the message; the others must match in
// full. A full message added here must therefore not end in a space, or the check would accept
// more text after it.
const DriverFault DriverFaults[] = {
    {"GONE",
     "SELECT * FROM t",
     {"SQL error at position 15 (line 1, column 15): Cannot open the SQLite database "
      "@DIR@/gone.db: "
      "no such file",
      "SQL-Fehler an Position 15 (Zeile 1, Spalte 15): Die SQLite-Datenbank @DIR@/gone.db kann "
      "nicht geöffnet werden: Die Datei gibt es nicht",
      "Erreur SQL à la position 15 (ligne 1, colonne 15) : Impossible d'ouvrir la base SQLite "
      "@DIR@/gone.db : ce fichier n'existe pas"}},
    {"SHOP",
     "SELECT * FROM nosuch",
     {"SQL error at position 15 (line 1, column 15): Table not found: nosuch (no such table in "
      "@DIR@/shop.db)",
      "SQL-Fehler an Position 15 (Zeile 1, Spalte 15): Tabelle nicht gefunden: nosuch (keine "
      "solche Tabelle in @DIR@/shop.db)",
      "Erreur SQL à la position 15 (ligne 1, colonne 15) : Table introuvable : nosuch (aucune "
      "table de ce nom dans @DIR@/shop.db)"}},
    {"MULTI",
     "SELECT * FROM t",
     {"The ODBC data source of alias MULTI lets one call run several statements (OPTION=67108864 "
      "holds the flag 67108864, multi statements): a report's text could then run a statement "
      "that writes. Clear that flag in the data source definition or the connection string",
      "Die ODBC-Datenquelle des Alias MULTI lässt einen Aufruf mehrere Anweisungen ausführen "
      "(OPTION=67108864 enthält das Flag 67108864, mehrere Anweisungen): Der Text eines Berichts "
      "könnte dann eine schreibende Anweisung ausführen. Löschen Sie dieses Flag in der Definition "
      "der Datenquelle oder in der Verbindungszeichenfolge",
      "La source de données ODBC de l'alias MULTI permet à un appel d'exécuter plusieurs "
      "instructions (OPTION=67108864 contient l'indicateur 67108864, instructions multiples) : le "
      "texte d'un rapport pourrait alors exécuter une instruction qui écrit. Retirez cet "
      "indicateur de la définition de la source de données ou de la chaîne de connexion"}},
    // The driver manager's own words follow the program's framing.
    {"NODSN",
     "SELECT * FROM t",
     {"Cannot connect to the ODBC data source of alias NODSN: [IM002] ",
      "Keine Verbindung zur ODBC-Datenquelle des Alias NODSN: [IM002] ",
      "Impossible de se connecter à la source de données ODBC de l'alias NODSN : [IM002] "}},
};

// A report the file cannot hold, refused on Save in each language.
struct RefusedSave {
  // Puts the fault into the session it is given. A plain function pointer is enough because the
  // lambdas below capture nothing.
  void (*fault)(ReportSession& session);
  const char* messages[3];  // English, German, French as AllCaptions
};

// In the order the file is written: each fault is found while the later ones stand.
const RefusedSave RefusedSaves[] = {
    {[](ReportSession& session) {
       // Column 1 is the State column that theFieldEditorIsTranslatedAndStoresEnglish dropped
       // there; the "column 1" of the message is this same number.
       session.FieldGrid().SetCell(1, FieldRow::Header, QStringLiteral("Sta~te"));
     },
     {"The report cannot be saved: the heading of column 1 holds the character ~, which a report "
      "file cannot store.",
      "Der Bericht kann nicht gespeichert werden: Die Zeile „Überschrift“ der Spalte 1 enthält das "
      "Zeichen ~, das eine Berichtsdatei nicht speichern kann.",
      "Impossible d'enregistrer le rapport : la ligne « En-tête » de la colonne 1 contient le "
      "caractère ~, qu'un fichier de rapport ne peut pas stocker."}},
    {[](ReportSession& session) {
       session.Settings().Set(SettingIndex::Title, QStringLiteral("one\ntwo"));
     },
     {"The report cannot be saved: the setting Title holds a line break, which a report file "
      "cannot store.",
      "Der Bericht kann nicht gespeichert werden: Die Einstellung Title enthält einen "
      "Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.",
      "Impossible d'enregistrer le rapport : le paramètre Title contient un saut de ligne, qu'un "
      "fichier de rapport ne peut pas stocker."}},
};

// A damaged table added through Add Tables: the reason after the file's name in each language.
struct DamagedTable {
  // Both the name the file is written under and the entry looked for in the dialog's table list.
  const char* file;
  const char* content;
  const char* schema;  // the text table's schema file, for a .TXT
  // Each text starts with the separator that follows the file's name, ": " or in French " : ". The
  // directory before the name changes from run to run, so the test compares only the end of the
  // message.
  const char* reasons[3];
};

const DamagedTable DamagedTables[] = {
    {"BROKEN.DB",
     "xxxxxxxxxx",
     nullptr,
     {": the file is too short for a Paradox table (10 bytes)",
      ": die Datei ist für eine Paradox-Tabelle zu kurz (10 Byte)",
      " : le fichier est trop court pour une table Paradox (10 octets)"}},
    {"LINES.TXT",
     "1\r\n",
     "[LINES]\r\nFILETYPE = CSV\r\nField1 = No,LONGINT,11,00,00\r\n",
     {": line 2: FILETYPE must be FIXED or VARYING, not 'CSV'",
      ": Zeile 2: FILETYPE muss FIXED oder VARYING sein, nicht 'CSV'",
      " : ligne 2 : FILETYPE doit être FIXED ou VARYING, pas 'CSV'"}},
};

// The literals hold umlauts, accents and typographic quotes as UTF-8 bytes; read as Latin-1 they
// would match no caption that has such a character.
QString Text(const char* text) {
  return QString::fromUtf8(text);
}

// A SQLite database with one table, t.
void SqliteFile(const QString& path) {
  // sqlite3_open creates the file if it is missing and takes its name in UTF-8. One sqlite3_exec
  // call runs both statements, and closing the handle releases the file before the engine under
  // test opens it.
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  sqlite3_exec(db, "CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (1);", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

// The letter after the single '&' of a caption, upper case; none for "&&" or no '&'.
std::optional<QChar> AccessKey(const QString& caption) {
  // Stops one short of the end, so a caption that ends in '&' has no key and at(i + 1) stays in
  // range; an empty caption never enters the loop.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != u'&')
      continue;
    // A doubled '&' is a literal ampersand. This step and the loop's own pass over both
    // characters, so "A && &B" yields B and not the second '&'.
    if (caption.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    // Upper case makes "&e" and "&E" count as the same key, as they are on the keyboard.
    // "Seiten&ausrichtung" gives A.
    return caption.at(i + 1).toUpper();
  }
  return std::nullopt;
}

// The captions of a scope that claim an access key, by key.
using KeyOwners = std::map<QChar, QStringList>;

// A caption without a key leaves the map alone; the first caption with a key creates the entry for
// it.
void Claim(KeyOwners& owners, const QString& caption) {
  if (const auto key = AccessKey(caption))
    owners[*key].append(caption);
}

// Every control of a dialog, shown or on a page not shown, that takes Alt plus a letter.
KeyOwners DialogKeys(const QWidget& dialog) {
  // findChildren searches the whole tree below the dialog, which is how controls on hidden pages
  // get in. The owners are kept by caption, so a collision can be reported with the texts that
  // cause it.
  KeyOwners owners;
  // A label acts on its access key only through its buddy; without one the '&' is plain text and
  // claims nothing.
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr)
      Claim(owners, label->text());
  }
  // Qt sets a button's shortcut from the '&' in its text. A button whose shortcut has been cleared
  // no longer answers to the letter, though its caption may still hold the '&', so the shortcut
  // decides.
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->shortcut().isEmpty())
      Claim(owners, button->text());
  }
  for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
    Claim(owners, group->title());
  // This also finds the tab bar inside a QTabWidget, so both kinds of tabs are covered.
  for (const QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
    for (int i = 0; i < tabs->count(); ++i)
      Claim(owners, tabs->tabText(i));
  }
  return owners;
}

// Takes the direct entries only. A submenu is a scope of its own, because its letters count only
// while it is open; its title still counts here, as an entry of this menu.
KeyOwners MenuKeys(const QMenu& menu) {
  KeyOwners owners;
  for (const QAction* action : menu.actions()) {
    if (!action->isSeparator())
      Claim(owners, action->text());
  }
  return owners;
}

// The main window's own keys: the menu titles, the tabs and the toolbar buttons that kept one.
KeyOwners WindowKeys(const TfrmQdlMain& window) {
  // Menu titles, tabs and toolbar buttons go into one map because they all answer to Alt in the
  // same window.
  KeyOwners owners;
  for (const QAction* menu : window.menuBar()->actions())
    Claim(owners, menu->text());
  // Used without a null check: the window has to keep a QTabWidget of this name.
  const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabMain"));
  for (int i = 0; i < tabs->count(); ++i)
    Claim(owners, tabs->tabText(i));
  for (const QToolButton* button : window.findChildren<QToolButton*>()) {
    if (!button->shortcut().isEmpty())
      Claim(owners, button->text());
  }
  return owners;
}

// Gives one line for each key claimed more than once, with all its captions joined by '|'. The map
// is sorted by key, so the lines come in the same order on every run.
QStringList Collisions(const QString& scope, const KeyOwners& owners) {
  QStringList found;
  for (const auto& [key, captions] : owners) {
    if (captions.size() > 1)
      found.append(scope + QStringLiteral(": Alt+%1 for ").arg(key) + captions.join(u'|'));
  }
  return found;
}

}  // namespace

// The slots run in the order they are declared and share one session, form and prompter. The field
// editor test builds the report that theSavedReportIsTheEnglishOne compares, and later slots
// overwrite the SQL and put faults into the same session. Moving a slot, or running one alone, can
// therefore change what it sees. Tests that need a clean state make their own session.
class TranslatedWindowTest : public QObject {
  Q_OBJECT

  test::TempDir dir;
  // Engine, prompter, session and form are declared in the order they are built on each other.
  // Members are destroyed in reverse, so the form goes before its session and the session before
  // its engine and prompter.
  std::unique_ptr<db::EngineAccess> engine;
  test::ScriptedPrompter prompter;
  std::unique_ptr<ReportSession> session;
  std::unique_ptr<TfrmQdlMain> form;
  // Points into AllCaptions and is null until initTestCase has found the language; the tests use
  // it unchecked.
  const Captions* expected = nullptr;

  // Searches all levels for a child of both this type and this name. The type matters: "tabMain"
  // is a QTabWidget in the main window and a QTabBar in the Format dialog. A missing control ends
  // the whole run through qFatal, so callers can use the result without a check.
  template <typename T>
  T* Find(QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr)
      qFatal("no control named %s", name);
    return widget;
  }
  // Items count from 1, and the path compared is alias and field with a colon between them, such
  // as "CUSTOMER:State". qFatal does not return, so the function needs no value after it.
  int FieldItem(const QString& alias, const QString& field) {
    const TablesOutline& outline = session->Tables();
    for (int n = 1; n <= outline.ItemCount(); ++n) {
      if (outline.FullPath(n) == alias + QLatin1Char(':') + field)
        return n;
    }
    qFatal("no field item");
  }
  // Does what a drag does: selects the field in the outline, then drops on the middle of the cell
  // in row 1 of the given column. The column counts as in the grid, from 1, and the view must be
  // able to give a centre for that cell, as the result is dereferenced unchecked.
  void DropField(const QString& alias, const QString& field, int column) {
    session->Tables().Select(FieldItem(alias, field));
    auto* view = Find<StringGridView>(form.get(), "grdQuery");
    view->DropAt(*view->CellCentre(column, 1));
  }

 private Q_SLOTS:
  void initTestCase() {
    // Comes before the session and the form are made, so that captions set in their constructors
    // already find the translations.
    const QString language = InstallTranslations(*qApp);
    for (const Captions& captions : AllCaptions) {
      if (language == QLatin1String(captions.language))
        expected = &captions;
    }
    QVERIFY2(expected != nullptr, qPrintable(QStringLiteral("no captions for ") + language));
    // Without this check a translation that fails to load would go unnoticed: the language would
    // come back as "", the English row would match and the whole run would pass in English. Only
    // values of LANG that start with de_DE or fr_FR are held to a language.
    const QByteArray lang = qgetenv("LANG");
    if (lang.startsWith("de_DE"))
      QCOMPARE(language, QStringLiteral("de"));
    if (lang.startsWith("fr_FR"))
      QCOMPARE(language, QStringLiteral("fr"));
    engine = test::SampleEngine(dir);
    session = std::make_unique<ReportSession>(*engine, prompter);
    form = std::make_unique<TfrmQdlMain>(*session);
    form->resize(900, 600);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }

  void theMainWindowIsTranslated() {
    QCOMPARE(form->menuBar()->actions().first()->text(), Text(expected->fileMenu));
    QCOMPARE(Find<QTabWidget>(form.get(), "tabMain")->tabText(0), Text(expected->defineTab));
    QCOMPARE(Find<QLabel>(form.get(), "labPage")->text(), Text(expected->pageLabel));
    // The stored label must still be English here, while the view's header for the same row shows
    // the translated one.
    QCOMPARE(session->FieldGrid().Cell(0, FieldRow::Show), QStringLiteral(" SHOW"));
    // The model leaves out the grid's row 0 and its label column, which is shown as the vertical
    // header. Model indexes are therefore one less than grid indexes: FieldRow::Show becomes
    // FieldRow::Show - 1, and grid column 2 becomes model column 1.
    const QAbstractItemModel* model = Find<StringGridView>(form.get(), "grdQuery")->model();
    QCOMPARE(model->headerData(FieldRow::Show - 1, Qt::Vertical, Qt::DisplayRole).toString(),
             Text(expected->gridLabel));
  }

  void theFieldEditorIsTranslatedAndStoresEnglish() {
    TfrmQdlTable& tables = form->AddTablesDialog();
    tables.show();
    auto* database = Find<QComboBox>(&tables, "cmbDatabase");
    database->setCurrentIndex(0);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal that makes the dialog list the tables is sent by hand.
    Q_EMIT database->activated(0);
    QCOMPARE(Find<QComboBox>(&tables, "cmbTypes")->itemText(2), Text(expected->textTables));
    auto* list = Find<QListWidget>(&tables, "lstTables");
    list->setCurrentItem(list->findItems(QStringLiteral("CUSTOMER.DB"), Qt::MatchExactly).first());
    QTest::mouseClick(Find<QPushButton>(&tables, "cmdAdd"), Qt::LeftButton);
    tables.close();
    // The two drops fix the columns for the rest of the run: State in 1 and CustNo in 2.
    DropField(QStringLiteral("CUSTOMER"), QStringLiteral("State"), 1);
    DropField(QStringLiteral("CUSTOMER"), QStringLiteral("CustNo"), 2);

    TfrmQdlEdit& editor = form->FieldEditor();
    // Column 1 is made current before the editor is shown, which is why the title expected next
    // names CUSTOMER.State.
    session->FieldGrid().SetCurrent(1, 5);
    editor.show();
    QCOMPARE(editor.windowTitle(), Text(expected->editorTitle));
    QCOMPARE(Find<QGroupBox>(&editor, "grpSettings")->title(), Text(expected->settingsGroup));
    QCOMPARE(Find<QComboBox>(&editor, "cmbType")->itemText(1), Text(expected->stringType));
    // Choices are made by index because the item texts differ by language. The indexes rely on the
    // order of the lists, which must be the same in every translation.
    auto* show = Find<QComboBox>(&editor, "cmbShow");
    show->setCurrentIndex(1);                                     // Group
    Find<QComboBox>(&editor, "cmbSort")->setCurrentIndex(1);      // A-Z
    Find<QComboBox>(&editor, "cmbCommands")->setCurrentIndex(6);  // Contains
    QTest::keyClicks(Find<QLineEdit>(&editor, "txtValue1"), QStringLiteral("C%"));
    // Moves the editor on to column 2. The choices made so far belong to State and are checked in
    // column 1 below; those that follow belong to CustNo.
    QTest::mouseClick(Find<QToolButton>(&editor, "cmdNextField"), Qt::LeftButton);
    show->setCurrentIndex(3);  // Sum
    QCOMPARE(show->currentText(), Text(expected->showItem));
    Find<QComboBox>(&editor, "cmbAlign")->setCurrentIndex(2);  // Right
    Find<QComboBox>(&editor, "cmbTotal")->setCurrentIndex(1);  // Column
    auto* heading = Find<QLineEdit>(&editor, "txtHeading");
    // With an empty heading OK must show the message and leave the editor open, so the next keys
    // still reach the heading field and the second OK can close it.
    heading->clear();
    QTest::mouseClick(Find<QPushButton>(&editor, "cmdOk"), Qt::LeftButton);
    // value(0) gives an empty string when no message was shown, so the comparison fails normally
    // and no index runs out of range.
    QCOMPARE(prompter.Messages().value(0), Text(expected->blankHeading));
    prompter.ClearLog();
    QTest::keyClicks(heading, QStringLiteral("Orders"));
    QTest::mouseClick(Find<QPushButton>(&editor, "cmdOk"), Qt::LeftButton);
    QVERIFY(!editor.isVisible());

    // The stored cells are compared with fixed English words in every language; only the model's
    // texts further down are compared with the captions of the language.
    const StringGrid& grid = session->FieldGrid();
    QCOMPARE(grid.Cell(1, FieldRow::Show), QStringLiteral("Group"));
    QCOMPARE(grid.Cell(1, FieldRow::FilterSummary(1)), QStringLiteral("Contains  'C%'"));
    QCOMPARE(grid.Cell(2, FieldRow::Show), QStringLiteral("Sum"));
    QCOMPARE(grid.Cell(2, FieldRow::Align), QStringLiteral("Right"));
    QCOMPARE(grid.Cell(2, FieldRow::Total), QStringLiteral("Column"));
    const QAbstractItemModel* model = Find<StringGridView>(form.get(), "grdQuery")->model();
    QCOMPARE(model->index(FieldRow::Show - 1, 1).data().toString(), Text(expected->gridShow));
    QCOMPARE(model->index(FieldRow::FilterSummary(1) - 1, 0).data().toString(),
             Text(expected->gridFilter));
  }

  void theFormatDialogIsTranslated() {
    TfrmQdlFormat& format = form->FormatDialog();
    format.show();
    QCOMPARE(format.windowTitle(), Text(expected->formatTitle));
    QCOMPARE(Find<QTabBar>(&format, "tabMain")->tabText(1), Text(expected->titlesTab));
    QCOMPARE(Find<QGroupBox>(&format, "grpOrientation")->title(), Text(expected->orientation));
    format.close();
  }

  void aMessageBoxIsTranslated() {
    // The scripted prompter shows no window, so this test needs the real one, with a session of
    // its own to ask through it.
    QtPrompter boxes;
    ReportSession asking(*engine, boxes);
    QString question;
    QString yes;
    // Set up before DeleteColumn because that call blocks in the box's own event loop, and the
    // timer fires inside that loop. The captured locals are still alive then, as the function has
    // not returned.
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr)
        return;
      // The texts are copied while the box exists. If another window or none is active, both
      // strings stay empty and the comparisons after the call fail.
      question = box->text();
      yes = box->button(QMessageBox::Yes)->text();
      // Closes the box so that DeleteColumn can return, with the answer that leaves the column in
      // place.
      box->button(QMessageBox::No)->click();
    });
    DeleteColumn(asking, true);
    QCOMPARE(question, Text(expected->question));
    QCOMPARE(yes, Text(expected->yesButton));
  }

  // Each menu and each dialog is a scope of its own, so the same letter in two menus is no
  // collision. All collisions are collected first and shown together, so one run lists every
  // caption to change.
  void noTwoControlsShareAnAccessKey() {
    QStringList found = Collisions(QStringLiteral("main window"), WindowKeys(*form));
    for (const QMenu* menu : form->menuBar()->findChildren<QMenu*>())
      found += Collisions(menu->title(), MenuKeys(*menu));
    found += Collisions(QStringLiteral("field editor"), DialogKeys(form->FieldEditor()));
    found += Collisions(QStringLiteral("format"), DialogKeys(form->FormatDialog()));
    found += Collisions(QStringLiteral("add tables"), DialogKeys(form->AddTablesDialog()));
    const TfrmQdlAbout about(QStringLiteral("1.0"), [] {});
    found += Collisions(QStringLiteral("about"), DialogKeys(about));
    const TfrmQdlLogin login(db::ServerLogin{}, true, true);
    found += Collisions(QStringLiteral("login"), DialogKeys(login));
    const HelpWindow help;
    found += Collisions(QStringLiteral("help"), DialogKeys(help));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
  }

  // Each dialog asks for its help topic by number, whatever the language, and the help window,
  // with its own controls in the language, finds that topic.
  void theHelpOpensAtEachContext() {
    TfrmQdlEdit& editor = form->FieldEditor();
    // Pairs of an action that asks for help and the topic number expected from it. The order
    // counts: the second entry works on the editor that the first one left open, then puts its tab
    // back to 0 and closes it.
    const std::pair<std::function<void()>, int> openings[] = {
        {[&] {
           editor.show();
           Find<QTabBar>(&editor, "tabField")->setCurrentIndex(0);
           QTest::keyClick(&editor, Qt::Key_F1);
         },
         1006},
        {[&] {
           Find<QTabBar>(&editor, "tabField")->setCurrentIndex(1);
           QTest::keyClick(&editor, Qt::Key_F1);
           Find<QTabBar>(&editor, "tabField")->setCurrentIndex(0);
           editor.close();
         },
         1003},
        {[&] { QTest::keyClick(&form->AddTablesDialog(), Qt::Key_F1); }, 1001},
        {[&] { QTest::keyClick(&form->FormatDialog(), Qt::Key_F1); }, 1007},
        {[&] { Find<QAction>(form.get(), "mnuHelpContents")->trigger(); }, 1002},
    };
    HelpWindow help;
    for (const auto& [open, context] : openings) {
      prompter.ClearLog();
      open();
      const QString asked = QStringLiteral("QDLHELP.HLP#%1").arg(context);
      // Exactly one request is allowed, so a key press that asked for help twice would fail here.
      QCOMPARE(prompter.Log().size(), size_t{1});
      QCOMPARE(prompter.Log().front(), (test::Interaction{QStringLiteral("help"), asked}));
      // The number alone does not show that the topic exists, so the help file itself is opened at
      // it and the window has to report the same context back.
      QVERIFY(help.Present(LocateDataFile(QStringLiteral("QDLHELP.HLP")), context, QString()));
      QCOMPARE(help.ShownContext(), context);
    }
    QCOMPARE(help.findChild<QTabWidget*>()->tabText(0), Text(expected->helpContents));
    help.close();
  }

  // The saved report holds the stored English words whatever the language showed.
  void theSavedReportIsTheEnglishOne() {
    const QString path = dir.File(QStringLiteral("ORDERS.QDL"));
    // The answer is queued before the click because the save asks for the file name while the
    // click is still being handled.
    prompter.AnswerFile(path);
    QTest::mouseClick(Find<QToolButton>(form.get(), "cmdSave"), Qt::LeftButton);
    QFile saved(path);
    // Opened without the text flag, so line ends are compared as they were written; the fixture's
    // lines end in \r\n.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QFile english(QStringLiteral(QDL_FIXTURE_DIR "/translated-window-report.QDL"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    // The fixture leaves the program's version open.
    const QByteArray version = session->Setting(SettingIndex::Version).toLatin1();
    QByteArray englishFile = english.readAll().replace("@VERSION@", version);
    // Where the system writes dates day first a new report prints the system's short date: a
    // setting of the locale's formats, not of the language, so it is written in English too.
    if (NewReportOptions().dates == DateForm::SystemShort)
      englishFile.replace("ColumnCount=30\r\n", "ColumnCount=30\r\nDatesAs=System\r\n");
    QCOMPARE(saved.readAll(), englishFile);
  }
  // Run last: the hand-written statements would otherwise be saved with the report.
  void theEnginesMessagesAreTranslated() {
    // The distance from the start of the table is the row number, 0 for English, 1 for German and
    // 2 for French, and picks the message.
    const int language = static_cast<int>(expected - AllCaptions);
    Find<QAction>(form.get(), "mnuViewSql")->trigger();
    for (const FaultyStatement& statement : FaultyStatements) {
      // The text counts as a manual change, so the switch to the preview has to ask whether to
      // regenerate the SQL; that question is the first entry expected in the log.
      session->SetSqlFromEditor(Text(statement.sql));
      // Clearing in each round also drops anything logged by the switch back to the SQL view, so
      // the first entry belongs to this round.
      prompter.ClearLog();
      prompter.AnswerYesNoCancel(Answer::No);  // keep the hand-written statement
      Find<QAction>(form.get(), "mnuViewPreview")->trigger();
      QVERIFY(!prompter.Log().empty());
      QCOMPARE(prompter.Log().front(),
               (test::Interaction{QStringLiteral("yesnocancel"), Text(expected->regenerate)}));
      // The engine's message comes after the question, so the last message is the one compared.
      QCOMPARE(prompter.Messages().value(prompter.Messages().size() - 1),
               Text(statement.messages[language])
                   .replace(QStringLiteral("@SAMPLES@"),
                            QStringLiteral(QDL_SOURCE_DIR "/data/samples")));
      Find<QAction>(form.get(), "mnuViewSql")->trigger();
    }
  }
  void theDriversMessagesAreTranslated() {
    const int language = static_cast<int>(expected - AllCaptions);
    // A directory apart from the class's own, with its own configuration file, so the shared
    // engine never sees these aliases.
    test::TempDir drivers;
    SqliteFile(drivers.File(QStringLiteral("shop.db")));
    const QString config = drivers.Write(
        QStringLiteral("engine.ini"),
        Text(DriverAliases).replace(QStringLiteral("@DIR@"), drivers.Path()).toUtf8());
    const auto access = db::EngineAccess::FromConfigFile(config);
    for (const DriverFault& fault : DriverFaults) {
      const QString want =
          Text(fault.messages[language]).replace(QStringLiteral("@DIR@"), drivers.Path());
      QString message;
      try {
        // Ends the query of the round before, so that each round sets its alias and text on a
        // closed query.
        access->CloseQuery();
        access->SetQueryDatabase(Text(fault.database));
        access->SetQueryText({Text(fault.sql)});
        access->OpenQuery();
      } catch (const db::DatabaseError& error) {
        message = error.Message();
      }
      // If nothing is thrown the message stays empty and matches neither case. Only NODSN has an
      // expected text ending in a space, so only there may more words follow.
      QVERIFY2(message == want || (want.endsWith(u' ') && message.startsWith(want)),
               qPrintable(message));
    }
  }
  // The privilege queries give their reasons in English words; the refusal says them in the
  // language.
  void aPrivilegedRoleIsRefusedInTheLanguage() {
    const int language = static_cast<int>(expected - AllCaptions);
    // The reason goes in as the English words that the privilege queries give. The expected parts
    // end in a colon, and only their presence is checked, because the message also holds the names
    // passed in and further text.
    const struct {
      const char* reason;
      const char* said[3];
    } reasons[] = {
        {"a superuser", {"is a superuser: ", "ist ein Superuser: ", "est un superutilisateur : "}},
        {"a member of pg_write_server_files",
         {"is a member of pg_write_server_files: ", "ist Mitglied von pg_write_server_files: ",
          "est membre de pg_write_server_files : "}},
        {"granted SUPER",
         {"is granted SUPER: ", "ist mit dem Recht SUPER ausgestattet: ",
          "est doté du privilège SUPER : "}},
    };
    for (const auto& [reason, said] : reasons) {
      const QString message =
          db::PrivilegedRoleMessage(QStringLiteral("PG"), QStringLiteral("boss"), Text(reason));
      QVERIFY2(message.contains(Text(said[language])), qPrintable(message));
    }
  }
  // A rebuild that finds no field says so in the status label.
  void aFailedRebuildIsTranslated() {
    test::ScriptedPrompter quiet;
    // A session of its own, as clearing the shared definition would destroy the report the other
    // slots use. Once cleared it has no field, which is the case RegenerateSql has to report in
    // the status.
    ReportSession empty(*engine, quiet);
    InitDefinition(empty.Definition());
    ClearDefinition(empty);
    RegenerateSql(empty, false);
    QCOMPARE(empty.Status(), Text(expected->sqlError));
  }
  // Cancel during a job: the job compares the status with the translated "Canceling...".
  void aPrintJobStopsOnCancel() {
    test::FakeDatabase database;
    test::ScriptedPrompter printing;
    ReportSession printed(database, printing);
    TfrmQdlMain window(printed);
    test::RecordingPrinter printer(300);
    ReportEngine reportEngine(printed, ReportEnvironment{&printer, 96});
    PreviewController preview(window, reportEngine);
    StringGrid& grid = printed.FieldGrid();
    // The column is filled in by hand because this session has no tables to drop from. Type 1 is
    // the code the field editor lists as String.
    grid.SetCell(1, FieldRow::Header, QStringLiteral("Name"));
    grid.SetCell(1, FieldRow::Field, QStringLiteral("Name"));
    grid.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
    grid.SetCell(1, FieldRow::Type, QStringLiteral("1"));
    grid.SetCell(1, FieldRow::Length, QStringLiteral("20"));
    std::vector<std::vector<QVariant>> rows;
    // Makes 20 * 57 = 1140 rows, enough that a job stopped early stays below the 20 pages the
    // check at the end allows.
    for (int i = 1; i <= 20 * 57; ++i)
      rows.push_back({QStringLiteral("Row %1").arg(i)});
    database.SetResult({test::FakeColumn{QStringLiteral("Name"), 1}}, std::move(rows));
    database.OpenQuery();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    printed.SelectView(View::PreviewReport, true);
    auto* print = Find<QToolButton>(&window, "cmdPrint");
    int handed = 0;
    // Runs each time the job lets events through. On the third call the Print button is clicked
    // again, now with the job under way, and that click cancels it. The count passes 3 only once,
    // so there is no second cancel.
    printing.OnProcessEvents([&] {
      if (++handed == 3)
        QTest::mouseClick(print, Qt::LeftButton);
    });
    // Queued before the click below, which returns only after the whole job, including the nested
    // click, is over.
    printing.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    QTest::mouseClick(print, Qt::LeftButton);
    // The last event must be the abort: a job that merely ran to its end would leave another one.
    QCOMPARE(printer.Events().last(), QStringLiteral("AbortJob"));
    QVERIFY(printer.PagesStarted() < 20);
    QCOMPARE(Find<QLabel>(&window, "labPage")->text(), Text(expected->printCanceled));
  }
  void aRefusedSaveIsTranslated() {
    const int language = static_cast<int>(expected - AllCaptions);
    for (const RefusedSave& refused : RefusedSaves) {
      // Nothing takes a fault back, so in the second round the heading with ~ is still there and
      // the message must nevertheless name the setting Title. An entry added to the table must be
      // one that is reported ahead of those before it. The shared session cannot be saved after
      // this slot.
      refused.fault(*session);
      prompter.ClearLog();
      prompter.AnswerFile(dir.File(QStringLiteral("REFUSED.QDL")));
      QTest::mouseClick(Find<QToolButton>(form.get(), "cmdSave"), Qt::LeftButton);
      QCOMPARE(prompter.Messages().value(0), Text(refused.messages[language]));
    }
    // Both rounds use the same name, so one check shows that neither refused save left a file
    // behind.
    QVERIFY(!QFile::exists(dir.File(QStringLiteral("REFUSED.QDL"))));
  }
  void aDamagedTableIsRefusedInTheLanguage() {
    const int language = static_cast<int>(expected - AllCaptions);
    for (const DamagedTable& damaged : DamagedTables) {
      // A new directory for each round, so the table list holds nothing from the round before.
      test::TempDir tables;
      const QString file = Text(damaged.file);
      tables.Write(file, QByteArray(damaged.content));
      // The schema takes the table's name up to the first dot: LINES.TXT gets LINES.SCH beside it.
      if (damaged.schema != nullptr)
        tables.Write(file.section(u'.', 0, 0) + QStringLiteral(".SCH"), QByteArray(damaged.schema));
      TfrmQdlTable& dialog = form->AddTablesDialog();
      dialog.show();
      QLineEdit* edit = Find<QComboBox>(&dialog, "cmbDatabase")->lineEdit();
      // The dialog is given a DOS path, so /tmp/x is entered as C:\tmp\x. The path is copied first
      // because replace changes the string it is called on.
      edit->setText(QStringLiteral("C:") + QString(tables.Path()).replace(u'/', u'\\'));
      QTest::keyClick(edit, Qt::Key_Return);
      auto* list = Find<QListWidget>(&dialog, "lstTables");
      const QList<QListWidgetItem*> found = list->findItems(file, Qt::MatchExactly);
      // The damaged table must still be listed under its name; the refusal is expected only when
      // it is added.
      QCOMPARE(found.size(), 1);
      list->setCurrentItem(found.first());
      prompter.ClearLog();
      QTest::mouseClick(Find<QPushButton>(&dialog, "cmdAdd"), Qt::LeftButton);
      dialog.close();
      const QString message = prompter.Messages().value(0);
      QVERIFY2(message.endsWith(Text(damaged.reasons[language])), qPrintable(message));
    }
  }

  // Alt and the letter a tab's caption marks choose that tab, in every language: key events
  // through the window, as a keyboard sends them. Last: the window it activates would take the
  // keys the slots before send to dialogs.
  void eachTabIsChosenByItsAccessKey() {
    auto* tabs = Find<QTabWidget>(form.get(), "tabMain");
    // Qt delivers shortcuts only in the active window, so the keys wait until the form is active.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // After the first step each page differs from the one chosen just before, so a key that does
    // nothing is noticed. Page 0 comes last and has to be reached from page 3.
    for (const int page : {1, 2, 3, 0}) {
      const std::optional<QChar> key = AccessKey(tabs->tabText(page));
      QVERIFY2(key && key->isLetter(), qPrintable(tabs->tabText(page)));
      // For the letters A to Z the Qt::Key value equals the upper-case character code, and
      // AccessKey returns upper case, so the cast is enough: "Définir la &recherche" gives R and
      // so Qt::Key_R.
      QTest::keyClick(form.get(), static_cast<Qt::Key>(key->unicode()), Qt::AltModifier);
      QVERIFY2(
          tabs->currentIndex() == page,
          qPrintable(QStringLiteral("Alt+%1 for %2 chose %3")
                         .arg(*key, tabs->tabText(page), tabs->tabText(tabs->currentIndex()))));
    }
  }
};

}  // namespace qdl

// Creates the QApplication that initTestCase passes on as qApp, then runs the slots in order. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(qdl::TranslatedWindowTest)
#include "TranslatedWindowTest.moc"
