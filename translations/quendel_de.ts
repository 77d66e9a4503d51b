<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qdl::Batch</name>
    <message>
        <source>quendel: cannot write to standard output: %1</source>
        <translation>quendel: die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the output was cut short</source>
        <translation>die Ausgabe wurde abgeschnitten</translation>
    </message>
    <message>
        <source>quendel: there is no display to open the window on.
Run it under a virtual display, for example: xvfb-run -a quendel
</source>
        <translation>quendel: Es gibt keine Anzeige, auf der das Fenster geöffnet werden kann.
Starten Sie es unter einer virtuellen Anzeige, zum Beispiel: xvfb-run -a quendel
</translation>
    </message>
    <message>
        <source>Cannot write the output: %1</source>
        <translation>Die Ausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Code page: %1</source>
        <translation>Codepage: %1</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--pages needs a page range such as 2-5</source>
        <translation>--pages braucht einen Seitenbereich wie 2-5</translation>
    </message>
    <message>
        <source>--pages %1: the first page comes after the last (write %2-%3)</source>
        <translation>--pages %1: die erste Seite liegt hinter der letzten (schreiben Sie %2-%3)</translation>
    </message>
    <message>
        <source>--query needs a statement</source>
        <translation>--query braucht eine Anweisung</translation>
    </message>
    <message>
        <source>--database needs an alias or directory</source>
        <translation>--database braucht einen Alias oder ein Verzeichnis</translation>
    </message>
    <message>
        <source>--dump-table needs a table location</source>
        <translation>--dump-table braucht den Ort einer Tabelle</translation>
    </message>
    <message>
        <source>--engine-config needs a file name</source>
        <translation>--engine-config braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Unbekannte Option %1 (siehe --help)</translation>
    </message>
    <message>
        <source>Only one report file can be named: %1</source>
        <translation>Es kann nur eine Berichtsdatei angegeben werden: %1</translation>
    </message>
    <message>
        <source>This command needs a report file (see --help)</source>
        <translation>Dieser Befehl braucht eine Berichtsdatei (siehe --help)</translation>
    </message>
    <message>
        <source>--param needs NAME=VALUE, such as &quot;From date=1999-01-01&quot;</source>
        <translation>--param braucht NAME=WERT, etwa &quot;From date=1999-01-01&quot;</translation>
    </message>
    <message>
        <source>--param %1 is given twice</source>
        <translation>--param %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--burst needs a column&apos;s heading or field name</source>
        <translation>--burst braucht die Überschrift oder den Feldnamen einer Spalte</translation>
    </message>
    <message>
        <source>--burst goes with --pdf or --export</source>
        <translation>--burst gehört zu --pdf oder --export</translation>
    </message>
    <message>
        <source>--burst prints every page of each file: leave out --pages</source>
        <translation>--burst druckt jede Seite jeder Datei: --pages weglassen</translation>
    </message>
    <message>
        <source>--skip-if-empty goes with --burst</source>
        <translation>--skip-if-empty gehört zu --burst</translation>
    </message>
    <message>
        <source>--as-report goes with --export</source>
        <translation>--as-report gehört zu --export</translation>
    </message>
    <message>
        <source>Usage: quendel [options] [REPORT.QDL]
       quendel --sql REPORT.QDL
       quendel --pdf OUT.pdf REPORT.QDL [--pages A-B] [--param NAME=VALUE]...
       quendel --pdf &quot;DIR/{value}.pdf&quot; REPORT.QDL --burst COLUMN [--skip-if-empty]
       quendel --export OUT.DB|OUT.DBF|OUT.TXT|OUT.CSV|OUT.XLSX REPORT.QDL
       quendel --query &quot;SQL&quot; [--database ALIAS]
       quendel --dump-table LOCATION [--schema]
A report writer for Paradox, dBase, text, SQLite and PostgreSQL tables.
Starts the program, with the report file open when one is named.

Options:
  --sql REPORT.QDL       print the SQL statement of a report, one line per line
  --pdf OUT.pdf          run the report and print it to a PDF file
  --pages A-B            print only pages A to B
  --param &quot;NAME=VALUE&quot;   the value of the report&apos;s parameter NAME (a filter
                         value ?NAME); repeat it for each one. Dates are
                         written YYYY-MM-DD, numbers with a point. A missing
                         one ends the command with exit code 2
  --burst COLUMN         with --pdf or --export, one file per value of the
                         group column COLUMN (its heading or field name),
                         named by the output name with {value} in it:
                         --pdf &quot;out/{value}.pdf&quot;; the exit code is the number
                         of files that failed
  --skip-if-empty        with --burst, no file for a value without records
  --as-report            with --export to .XLSX, the workbook laid out as the
                         report: titles, groups, subtotals as formulas
  --export OUT.DB        run the report&apos;s query and copy the result into a new
                         Paradox (.DB), dBase (.DBF) or text (.TXT) table,
                         a CSV file (.CSV) or a workbook (.XLSX); a CSV text
                         beginning with =, +, -, @, a tab or a carriage
                         return gets a leading &apos; so a spreadsheet opens it
                         as text (--query and --dump-table stay exact)
  --query &quot;SQL&quot;          run a statement and print the result as CSV
  --database ALIAS       the alias or directory the statement runs in
  --dump-table LOCATION  print a table (a DOS path, a host path or :ALIAS:TABLE)
                         as CSV
  --schema               with --dump-table, print the table&apos;s fields instead
  --engine-config FILE   use this database engine configuration instead of
                         $XDG_CONFIG_HOME/quendel/engine.ini
  --version              print the program version and exit
  --help                 print this text and exit
</source>
        <translation>Aufruf: quendel [Optionen] [BERICHT.QDL]
        quendel --sql BERICHT.QDL
        quendel --pdf AUS.pdf BERICHT.QDL [--pages A-B] [--param NAME=WERT]...
        quendel --pdf &quot;ORDNER/{value}.pdf&quot; BERICHT.QDL --burst SPALTE [--skip-if-empty]
        quendel --export AUS.DB|AUS.DBF|AUS.TXT|AUS.CSV|AUS.XLSX BERICHT.QDL
        quendel --query &quot;SQL&quot; [--database ALIAS]
        quendel --dump-table ORT [--schema]
Ein Berichtsprogramm für Paradox-, dBase-, Text-, SQLite- und PostgreSQL-Tabellen.
Startet das Programm, mit der Berichtsdatei geöffnet, wenn eine angegeben ist.

Optionen:
  --sql BERICHT.QDL      die SQL-Anweisung eines Berichts ausgeben, Zeile für Zeile
  --pdf AUS.pdf          den Bericht ausführen und in eine PDF-Datei drucken
  --pages A-B            nur die Seiten A bis B drucken
  --param &quot;NAME=WERT&quot;   der Wert des Berichtsparameters NAME (ein Filterwert
                         ?NAME); für jeden wiederholen. Datumswerte werden
                         JJJJ-MM-TT geschrieben, Zahlen mit einem Punkt. Fehlt
                         einer, endet der Befehl mit dem Exit-Code 2
  --burst SPALTE         mit --pdf oder --export eine Datei je Wert der
                         Gruppenspalte SPALTE (ihre Überschrift oder ihr Feldname),
                         benannt nach dem Ausgabenamen mit {value} darin:
                         --pdf &quot;aus/{value}.pdf&quot;; der Exit-Code ist die Zahl
                         der Dateien, die nicht geschrieben werden konnten
  --skip-if-empty        mit --burst keine Datei für einen Wert ohne Datensätze
  --as-report            mit --export nach .XLSX die Arbeitsmappe wie der
                         Bericht: Titel, Gruppen, Zwischensummen als Formeln
  --export AUS.DB        die Abfrage des Berichts ausführen und das Ergebnis in eine
                         neue Paradox- (.DB), dBase- (.DBF) oder Texttabelle (.TXT),
                         eine CSV-Datei (.CSV) oder eine Arbeitsmappe (.XLSX)
                         kopieren; ein CSV-Text, der mit =, +, -, @, einem
                         Tabulator oder einem Wagenrücklauf beginnt, erhält ein
                         führendes &apos;, damit eine Tabellenkalkulation ihn als Text
                         öffnet (--query und --dump-table bleiben genau)
  --query &quot;SQL&quot;          eine Anweisung ausführen und das Ergebnis als CSV ausgeben
  --database ALIAS       der Alias oder das Verzeichnis, in dem die Anweisung läuft
  --dump-table ORT       eine Tabelle (ein DOS-Pfad, ein Pfad des Rechners oder
                         :ALIAS:TABELLE) als CSV ausgeben
  --schema               mit --dump-table stattdessen die Felder der Tabelle ausgeben
  --engine-config DATEI  diese Datenbankkonfiguration statt
                         $XDG_CONFIG_HOME/quendel/engine.ini verwenden
  --version              die Programmversion ausgeben und beenden
  --help                 diesen Text ausgeben und beenden
</translation>
    </message>
    <message>
        <source>The report has no parameter %1</source>
        <translation>Der Bericht hat keinen Parameter %1</translation>
    </message>
    <message>
        <source>Missing parameter: %1 (give it with --param &quot;%1=VALUE&quot;)</source>
        <translation>Fehlender Parameter: %1 (geben Sie ihn mit --param &quot;%1=WERT&quot; an)</translation>
    </message>
</context>
<context>
    <name>qdl::BatchOutput</name>
    <message>
        <source>The report has no open query result to print.</source>
        <translation>Der Bericht hat kein Abfrageergebnis, das gedruckt werden kann.</translation>
    </message>
    <message>
        <source>Printing to a PDF file needs the graphical platform (QGuiApplication).</source>
        <translation>Das Drucken in eine PDF-Datei braucht die grafische Plattform (QGuiApplication).</translation>
    </message>
</context>
<context>
    <name>qdl::DataExport</name>
    <message>
        <source>Preparing %1...</source>
        <translation>%1 wird vorbereitet …</translation>
    </message>
    <message>
        <source>Exporting %1: %2 of %3</source>
        <translation>%1 wird exportiert: %2 von %3</translation>
    </message>
    <message>
        <source>Export Canceled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>%1 has been successfully created.</source>
        <translation>%1 wurde erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Paradox Tables</source>
        <translation>Paradox-Tabellen</translation>
    </message>
    <message>
        <source>dBase Tables</source>
        <translation>dBase-Tabellen</translation>
    </message>
    <message>
        <source>Fixed ASCII files</source>
        <translation>ASCII-Dateien mit fester Breite</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Excel Workbooks</source>
        <translation>Excel-Arbeitsmappen</translation>
    </message>
    <message>
        <source>Excel Workbooks (as the report)</source>
        <translation>Excel-Arbeitsmappen (wie der Bericht)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2 records: a worksheet holds at most %3.</source>
        <translation>%1 kann keine %2 Datensätze aufnehmen: Ein Tabellenblatt fasst höchstens %3.</translation>
    </message>
    <message>
        <source>The exported file must contain a .DB, .DBF, .TXT, .CSV or .XLSX extension</source>
        <translation>Die exportierte Datei muss die Endung .DB, .DBF, .TXT, .CSV oder .XLSX haben</translation>
    </message>
</context>
<context>
    <name>qdl::Engine</name>
    <message>
        <source>CSV and XLSX files are not tables of the engine</source>
        <translation>CSV- und XLSX-Dateien sind keine Tabellen der Datenbank</translation>
    </message>
    <message>
        <source>The role %1 of alias %2 is %3: a report could step outside its read-only session. Give the alias a role that can only read, or set AllowPrivilegedRole=Y in [Alias %2] to allow this role knowingly</source>
        <translation>Die Rolle %1 des Alias %2 ist %3: Ein Bericht könnte seine schreibgeschützte Sitzung verlassen. Geben Sie dem Alias eine Rolle, die nur lesen darf, oder setzen Sie AllowPrivilegedRole=Y in [Alias %2], um diese Rolle bewusst zuzulassen</translation>
    </message>
    <message>
        <source>Alias %1 has no server: its tables are read here</source>
        <translation>Der Alias %1 hat keinen Server: Seine Tabellen werden hier gelesen</translation>
    </message>
    <message>
        <source>Alias %1 is no PostgreSQL alias</source>
        <translation>Der Alias %1 ist kein PostgreSQL-Alias</translation>
    </message>
    <message>
        <source>Unknown database alias %1 (see %2)</source>
        <translation>Unbekannter Datenbank-Alias %1 (siehe %2)</translation>
    </message>
    <message>
        <source>The query&apos;s database can only change while the query is closed</source>
        <translation>Die Datenbank der Abfrage kann nur bei geschlossener Abfrage geändert werden</translation>
    </message>
    <message>
        <source>The query has no SQL text</source>
        <translation>Die Abfrage hat keinen SQL-Text</translation>
    </message>
    <message>
        <source>The query is not open</source>
        <translation>Die Abfrage ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The query has no column %1 (it has %2)</source>
        <translation>Die Abfrage hat keine Spalte %1 (sie hat %2)</translation>
    </message>
    <message>
        <source>There is no result column %1</source>
        <translation>Es gibt keine Ergebnisspalte %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>[Alias %1] needs the key %2</source>
        <translation>[Alias %1] braucht den Schlüssel %2</translation>
    </message>
    <message>
        <source>CodePage must be a code page such as 866, cp1251 or utf-8, not %1</source>
        <translation>CodePage muss eine Codepage wie 866, cp1251 oder utf-8 sein, nicht %1</translation>
    </message>
    <message>
        <source>[Directory %1] needs the key CodePage</source>
        <translation>[Directory %1] braucht den Schlüssel CodePage</translation>
    </message>
    <message>
        <source>a section name needs a closing ]</source>
        <translation>einem Abschnittsnamen fehlt das schließende ]</translation>
    </message>
    <message>
        <source>an alias name cannot hold a colon: %1</source>
        <translation>ein Aliasname darf keinen Doppelpunkt enthalten: %1</translation>
    </message>
    <message>
        <source>the alias %1 is defined twice</source>
        <translation>der Alias %1 ist zweimal festgelegt</translation>
    </message>
    <message>
        <source>unknown section [%1]; the sections are [Drives], [Alias NAME], [Directory PATH] and [Engine]</source>
        <translation>unbekannter Abschnitt [%1]; die Abschnitte sind [Drives], [Alias NAME], [Directory PATH] und [Engine]</translation>
    </message>
    <message>
        <source>expected KEY=value</source>
        <translation>erwartet: KEY=value</translation>
    </message>
    <message>
        <source>the key %1 stands before any section</source>
        <translation>der Schlüssel %1 steht vor jedem Abschnitt</translation>
    </message>
    <message>
        <source>the key %1 in [Drives] is not a drive letter</source>
        <translation>der Schlüssel %1 in [Drives] ist kein Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>drive %1: needs an absolute host directory, not %2</source>
        <translation>Laufwerk %1: braucht ein absolutes Verzeichnis des Rechners, nicht %2</translation>
    </message>
    <message>
        <source>unknown key %1 in [Directory %2]; it takes CodePage only</source>
        <translation>unbekannter Schlüssel %1 in [Directory %2]; dort gibt es nur CodePage</translation>
    </message>
    <message>
        <source>Cache must be ON or OFF, not %1</source>
        <translation>Cache muss ON oder OFF sein, nicht %1</translation>
    </message>
    <message>
        <source>CacheSize must be a number of megabytes from 0 to %1, not %2</source>
        <translation>CacheSize muss eine Anzahl Megabyte von 0 bis %1 sein, nicht %2</translation>
    </message>
    <message>
        <source>unknown key %1 in [Engine]</source>
        <translation>unbekannter Schlüssel %1 in [Engine]</translation>
    </message>
    <message>
        <source>Driver must be STANDARD, SQLITE, POSTGRES or ODBC, not %1</source>
        <translation>Driver muss STANDARD, SQLITE, POSTGRES oder ODBC sein, nicht %1</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535, not %1</source>
        <translation>Port muss eine Zahl von 1 bis 65535 sein, nicht %1</translation>
    </message>
    <message>
        <source>the %1 of [Alias %2] holds a password: passwords are not kept in the engine configuration; keep it in the data source definition or the driver&apos;s own store</source>
        <translation>%1 von [Alias %2] enthält ein Passwort: Passwörter gehören nicht in die Datenbankkonfiguration; legen Sie es in der Definition der Datenquelle oder im Speicher des Treibers ab</translation>
    </message>
    <message>
        <source>AllowPrivilegedRole must be Y or N, not %1</source>
        <translation>AllowPrivilegedRole muss Y oder N sein, nicht %1</translation>
    </message>
    <message>
        <source>the key %1 is not allowed: passwords are not kept in the engine configuration; use libpq&apos;s password file (~/.pgpass) or a service file</source>
        <translation>der Schlüssel %1 ist nicht erlaubt: Passwörter gehören nicht in die Datenbankkonfiguration; verwenden Sie die Passwortdatei von libpq (~/.pgpass) oder eine Dienstdatei</translation>
    </message>
    <message>
        <source>unknown key %1 in [Alias %2]</source>
        <translation>unbekannter Schlüssel %1 in [Alias %2]</translation>
    </message>
    <message>
        <source>Cannot read the engine configuration %1: %2</source>
        <translation>Die Datenbankkonfiguration %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the engine configuration %1: %2</source>
        <translation>Die Datenbankkonfiguration %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 changed after the statement ran; run it again</source>
        <translation>%1 wurde nach der Ausführung der Anweisung geändert; führen Sie sie erneut aus</translation>
    </message>
    <message>
        <source>%1: record %2 is gone</source>
        <translation>%1: Datensatz %2 ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Cannot connect to the PostgreSQL database of alias %1: %2</source>
        <translation>Keine Verbindung zur PostgreSQL-Datenbank des Alias %1: %2</translation>
    </message>
    <message>
        <source>PostgreSQL (alias %1): a COPY to or from the program gives a report no rows; write a SELECT
Statement: %2</source>
        <translation>PostgreSQL (Alias %1): Ein COPY vom oder zum Programm liefert einem Bericht keine Zeilen; schreiben Sie ein SELECT
Anweisung: %2</translation>
    </message>
    <message>
        <source>PostgreSQL (alias %1): %2
Statement: %3</source>
        <translation>PostgreSQL (Alias %1): %2
Anweisung: %3</translation>
    </message>
    <message>
        <source>PostgreSQL: %1</source>
        <translation>PostgreSQL: %1</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in the database of alias %2)</source>
        <translation>Tabelle nicht gefunden: %1 (keine solche Tabelle in der Datenbank des Alias %2)</translation>
    </message>
    <message>
        <source>cannot write a temporary file for the sort: %1</source>
        <translation>für die Sortierung kann keine temporäre Datei geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot read back the stored result from %1: %2</source>
        <translation>Das gespeicherte Ergebnis kann nicht aus %1 zurückgelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a table name</source>
        <translation>%1 ist kein Tabellenname</translation>
    </message>
    <message>
        <source>%1 is not a name for a %2 table (they end in %3)</source>
        <translation>%1 ist kein Name für eine %2-Tabelle (diese enden auf %3)</translation>
    </message>
    <message>
        <source>The tables of the report changed while %1 was written; export again.</source>
        <translation>Die Tabellen des Berichts haben sich geändert, während %1 geschrieben wurde; exportieren Sie erneut.</translation>
    </message>
    <message>
        <source>%1 is a table the report reads; export to a table of another name.</source>
        <translation>%1 ist eine Tabelle, die der Bericht liest; exportieren Sie in eine Tabelle mit anderem Namen.</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in %2)</source>
        <translation>Tabelle nicht gefunden: %1 (keine solche Tabelle in %2)</translation>
    </message>
    <message>
        <source>%1: the tables of %2 alias %3 are read by a statement run on that alias alone</source>
        <translation>%1: Die Tabellen des %2-Alias %3 werden von einer Anweisung gelesen, die nur auf diesem Alias läuft</translation>
    </message>
    <message>
        <source>The directory of alias %1 is missing: %2</source>
        <translation>Das Verzeichnis des Alias %1 fehlt: %2</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>%1 is not a table location: write :ALIAS:TABLE</source>
        <translation>%1 ist kein Speicherort einer Tabelle: schreiben Sie :ALIAS:TABELLE</translation>
    </message>
    <message>
        <source>Table not found: %1 (the query has no database; name the table by its path, as in &quot;C:\DATA\%1&quot;, or as :ALIAS:%1)</source>
        <translation>Tabelle nicht gefunden: %1 (die Abfrage hat keine Datenbank; nennen Sie die Tabelle mit ihrem Pfad, etwa &quot;C:\DATA\%1&quot;, oder als :ALIAS:%1)</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 wurde während des Lesens geändert</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>SQLite: %1</source>
        <translation>SQLite: %1</translation>
    </message>
    <message>
        <source>Cannot open the SQLite database %1: no such file</source>
        <translation>Die SQLite-Datenbank %1 kann nicht geöffnet werden: Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>Cannot open the SQLite database %1: %2</source>
        <translation>Die SQLite-Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the driver gave no reason</source>
        <translation>der Treiber hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>Cannot connect to the ODBC data source of alias %1: %2</source>
        <translation>Keine Verbindung zur ODBC-Datenquelle des Alias %1: %2</translation>
    </message>
    <message>
        <source>able to take the role %1, granted %2</source>
        <translation>berechtigt, die Rolle %1 anzunehmen, der %2 gewährt ist</translation>
    </message>
    <message>
        <source>ODBC (alias %1): %2
Statement: %3</source>
        <translation>ODBC (Alias %1): %2
Anweisung: %3</translation>
    </message>
    <message>
        <source>ODBC (alias %1): %2</source>
        <translation>ODBC (Alias %1): %2</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in the data source of alias %2)</source>
        <translation>Tabelle nicht gefunden: %1 (keine solche Tabelle in der Datenquelle des Alias %2)</translation>
    </message>
    <message>
        <source>ODBC (alias %1): one statement at a time
Statement: %2</source>
        <translation>ODBC (Alias %1): eine Anweisung auf einmal
Anweisung: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The ODBC data source of alias %1 lets one call run several statements (%2=%3 holds the flag %4, multi statements): a report&apos;s text could then run a statement that writes. Clear that flag in the data source definition or the connection string</source>
        <translation>Die ODBC-Datenquelle des Alias %1 lässt einen Aufruf mehrere Anweisungen ausführen (%2=%3 enthält das Flag %4, mehrere Anweisungen): Der Text eines Berichts könnte dann eine schreibende Anweisung ausführen. Löschen Sie dieses Flag in der Definition der Datenquelle oder in der Verbindungszeichenfolge</translation>
    </message>
    <message>
        <source>a superuser</source>
        <translation>ein Superuser</translation>
    </message>
    <message>
        <source>a member of %1</source>
        <translation>Mitglied von %1</translation>
    </message>
    <message>
        <source>granted %1</source>
        <translation>mit dem Recht %1 ausgestattet</translation>
    </message>
    <message>
        <source>SQLite (alias %1): %2
Statement: %3</source>
        <translation>SQLite (Alias %1): %2
Anweisung: %3</translation>
    </message>
    <message>
        <source>the text holds no statement</source>
        <translation>der Text enthält keine Anweisung</translation>
    </message>
    <message>
        <source>one statement at a time</source>
        <translation>eine Anweisung auf einmal</translation>
    </message>
    <message>
        <source>Connections must be a number from 1 to %1, not %2</source>
        <translation>Connections muss eine Zahl von 1 bis %1 sein, nicht %2</translation>
    </message>
    <message>
        <source>a value is longer than the driver says its column can hold</source>
        <translation>ein Wert ist länger, als der Treiber für seine Spalte angibt</translation>
    </message>
</context>
<context>
    <name>qdl::FieldColumns</name>
    <message>
        <source>Delete current field?</source>
        <translation>Aktuelles Feld löschen?</translation>
    </message>
</context>
<context>
    <name>qdl::FieldTypes</name>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>SmallInt</source>
        <translation>SmallInt</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Integer</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logisch</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>VarByte</source>
        <translation>VarBytes</translation>
    </message>
    <message>
        <source>Blob</source>
        <translation>Blob</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
</context>
<context>
    <name>qdl::FilterCriteria</name>
    <message>
        <source>Enter a valid number</source>
        <translation>Geben Sie eine gültige Zahl ein</translation>
    </message>
    <message>
        <source>Enter an alpha-numeric value</source>
        <translation>Geben Sie einen alphanumerischen Wert ein</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>The | character cannot be used in search values.</source>
        <translation>Das Zeichen | kann in Suchwerten nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The ~ character cannot be used in search values.</source>
        <translation>Das Zeichen ~ kann in Suchwerten nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The &apos; character cannot be used in search values.</source>
        <translation>Das Zeichen &apos; kann in Suchwerten nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The %1 value is an invalid Date.</source>
        <translation>Der Wert %1 ist kein gültiges Datum.</translation>
    </message>
    <message>
        <source>Is Between requires two search values.</source>
        <translation>„Liegt zwischen“ benötigt zwei Suchwerte.</translation>
    </message>
</context>
<context>
    <name>qdl::FilterOperators</name>
    <message>
        <source>Is Equal To</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <source>Is Between</source>
        <translation>Liegt zwischen</translation>
    </message>
    <message>
        <source>Is Greater Than</source>
        <translation>Ist größer als</translation>
    </message>
    <message>
        <source>Is Greater or Equal To</source>
        <translation>Ist größer oder gleich</translation>
    </message>
    <message>
        <source>Is Less Than</source>
        <translation>Ist kleiner als</translation>
    </message>
    <message>
        <source>Is Less or Equal To</source>
        <translation>Ist kleiner oder gleich</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Is Not Equal To</source>
        <translation>Ist ungleich</translation>
    </message>
    <message>
        <source>Is Not Between</source>
        <translation>Liegt nicht zwischen</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>Enthält nicht</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>And</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Use BLANK for empty fields</source>
        <translation>BLANK steht für leere Felder</translation>
    </message>
    <message>
        <source>Use TODAY for today&apos;s date</source>
        <translation>TODAY steht für das heutige Datum</translation>
    </message>
    <message>
        <source>Use % as wildcard (ex: street address %NW%)</source>
        <translation>% ist der Platzhalter (z. B. Straße %NW%)</translation>
    </message>
</context>
<context>
    <name>qdl::GridWords</name>
    <message>
        <source>HEADER</source>
        <translation>ÜBERSCHRIFT</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABELLE</translation>
    </message>
    <message>
        <source>FIELD</source>
        <translation>FELD</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ANZEIGE</translation>
    </message>
    <message>
        <source>SORT</source>
        <translation>SORTIERUNG</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LÄNGE</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>AUSRICHTUNG</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>LINK</source>
        <translation>VERKNÜPFUNG</translation>
    </message>
    <message>
        <source>LINKING FIELD</source>
        <translation>VERKNÜPFUNGSFELD</translation>
    </message>
    <message>
        <source>TYPE1</source>
        <translation>TYP1</translation>
    </message>
    <message>
        <source>TYPE2</source>
        <translation>TYP2</translation>
    </message>
    <message>
        <source>FILTER %1</source>
        <translation>FILTER %1</translation>
    </message>
    <message>
        <source>Not Equals</source>
        <translation>Ungleich</translation>
    </message>
    <message>
        <source>Not Between</source>
        <translation>Nicht zwischen</translation>
    </message>
    <message>
        <source>Not Contains</source>
        <translation>Enthält nicht</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
</context>
<context>
    <name>qdl::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Geben Sie ein Suchwort ein</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>qdl::Highlights</name>
    <message>
        <source>Highlight %1 needs a value to compare with (use &quot;is blank&quot; for empty fields).</source>
        <translation>Hervorhebung %1 braucht einen Vergleichswert (für leere Felder „ist leer“ wählen).</translation>
    </message>
    <message>
        <source>The value of highlight %1 is longer than %2 characters.</source>
        <translation>Der Wert von Hervorhebung %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>Highlight %1 needs bold, a text colour or a background.</source>
        <translation>Hervorhebung %1 braucht Fettschrift, eine Textfarbe oder einen Hintergrund.</translation>
    </message>
    <message>
        <source>The highlights of this column take %1 characters, more than the %2 the report file keeps for them: shorten their values.</source>
        <translation>Die Hervorhebungen dieser Spalte brauchen %1 Zeichen, mehr als die %2, die die Berichtsdatei dafür aufnimmt: Kürzen Sie ihre Werte.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Hellgrau</translation>
    </message>
</context>
<context>
    <name>qdl::Keyring</name>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>qdl::LocalSql</name>
    <message>
        <source>the table %1 (%2) has no field %3</source>
        <translation>die Tabelle %1 (%2) hat kein Feld %3</translation>
    </message>
    <message>
        <source>unknown table %1 in %2.%3 (the statement&apos;s tables are %4)</source>
        <translation>unbekannte Tabelle %1 in %2.%3 (die Tabellen der Anweisung sind %4)</translation>
    </message>
    <message>
        <source>the field %1 is in both %2 and %3; write %2.%1 or %3.%1</source>
        <translation>das Feld %1 steht in %2 und in %3; schreiben Sie %2.%1 oder %3.%1</translation>
    </message>
    <message>
        <source>unknown field %1 (not in %2)</source>
        <translation>unbekanntes Feld %1 (nicht in %2)</translation>
    </message>
    <message>
        <source>unknown function %1 (the functions are COUNT, SUM, AVG, MIN, MAX, UPPER, LOWER, SUBSTRING, TRIM, EXTRACT and CAST)</source>
        <translation>unbekannte Funktion %1 (die Funktionen sind COUNT, SUM, AVG, MIN, MAX, UPPER, LOWER, SUBSTRING, TRIM, EXTRACT und CAST)</translation>
    </message>
    <message>
        <source>the text starting here has no closing &apos;</source>
        <translation>dem hier beginnenden Text fehlt das schließende &apos;</translation>
    </message>
    <message>
        <source>the name starting here has no closing &quot;</source>
        <translation>dem hier beginnenden Namen fehlt das schließende &quot;</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>das Ende der Anweisung</translation>
    </message>
    <message>
        <source>SQL error at position %1 (line %2, column %3): %4</source>
        <translation>SQL-Fehler an Position %1 (Zeile %2, Spalte %3): %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not part of the SQL language</source>
        <translation>das Zeichen &apos;%1&apos; gehört nicht zur Sprache SQL</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>ein Name</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>ein Tabellenname</translation>
    </message>
    <message>
        <source>a less deeply nested expression</source>
        <translation>ein weniger tief verschachtelter Ausdruck</translation>
    </message>
    <message>
        <source>a shorter chain of operators (at most %1 levels)</source>
        <translation>eine kürzere Kette von Operatoren (höchstens %1 Ebenen)</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>ein Ausdruck</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>ein Feldname nach &apos;.&apos;</translation>
    </message>
    <message>
        <source>a type name</source>
        <translation>ein Typname</translation>
    </message>
    <message>
        <source>a length</source>
        <translation>eine Länge</translation>
    </message>
    <message>
        <source>a number of decimals</source>
        <translation>eine Anzahl Dezimalstellen</translation>
    </message>
    <message>
        <source>arithmetic needs numbers, but %1 is a %2 value</source>
        <translation>Rechnen braucht Zahlen, aber %1 ist ein Wert vom Typ %2</translation>
    </message>
    <message>
        <source>the name %1 stands for two tables; give one of them another correlation name</source>
        <translation>der Name %1 steht für zwei Tabellen; geben Sie einer von ihnen einen anderen Korrelationsnamen</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 muss eine Zahl sein</translation>
    </message>
    <message>
        <source>%1 takes one value</source>
        <translation>%1 nimmt einen Wert</translation>
    </message>
    <message>
        <source>TRIM removes one character, not %1</source>
        <translation>TRIM entfernt ein Zeichen, nicht %1</translation>
    </message>
    <message>
        <source>EXTRACT takes YEAR, MONTH, DAY, HOUR, MINUTE or SECOND, not %1</source>
        <translation>EXTRACT nimmt YEAR, MONTH, DAY, HOUR, MINUTE oder SECOND, nicht %1</translation>
    </message>
    <message>
        <source>EXTRACT(%1 FROM ...) needs a %2, but %3 is a %4</source>
        <translation>EXTRACT(%1 FROM ...) braucht %2, aber %3 ist vom Typ %4</translation>
    </message>
    <message>
        <source>time or timestamp</source>
        <translation>eine Uhrzeit oder einen Zeitstempel</translation>
    </message>
    <message>
        <source>date or timestamp</source>
        <translation>ein Datum oder einen Zeitstempel</translation>
    </message>
    <message>
        <source>unknown type %1 in CAST</source>
        <translation>unbekannter Typ %1 in CAST</translation>
    </message>
    <message>
        <source>the aggregate %1 cannot stand in %2; conditions on aggregates belong in HAVING</source>
        <translation>die Aggregatfunktion %1 darf nicht in %2 stehen; Bedingungen auf Aggregatfunktionen gehören in HAVING</translation>
    </message>
    <message>
        <source>a join condition</source>
        <translation>einer Verknüpfungsbedingung</translation>
    </message>
    <message>
        <source>aggregates cannot be nested: %1</source>
        <translation>Aggregatfunktionen können nicht verschachtelt werden: %1</translation>
    </message>
    <message>
        <source>only COUNT takes *: %1</source>
        <translation>nur COUNT nimmt *: %1</translation>
    </message>
    <message>
        <source>%1 needs numbers, but %2 is a %3 value</source>
        <translation>%1 braucht Zahlen, aber %2 ist ein Wert vom Typ %3</translation>
    </message>
    <message>
        <source>position %1 is not in the select list (1 to %2)</source>
        <translation>Position %1 steht nicht in der Auswahlliste (1 bis %2)</translation>
    </message>
    <message>
        <source>%1.%2 in %3 is neither grouped nor aggregated; add it to GROUP BY or use it in an aggregate</source>
        <translation>%1.%2 in %3 ist weder gruppiert noch aggregiert; nehmen Sie es in GROUP BY auf oder verwenden Sie es in einer Aggregatfunktion</translation>
    </message>
    <message>
        <source>GROUP BY cannot name *</source>
        <translation>GROUP BY kann * nicht nennen</translation>
    </message>
    <message>
        <source>the select list</source>
        <translation>der Auswahlliste</translation>
    </message>
    <message>
        <source>date (%1 or YYYY-MM-DD)</source>
        <translation>Datum (%1 oder YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>logical value (T, F, TRUE, FALSE, Y, N, YES or NO)</source>
        <translation>logischer Wert (T, F, TRUE, FALSE, Y, N, YES oder NO)</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 to compare with %3</source>
        <translation>&apos;%1&apos; ist als %2 ungültig für den Vergleich mit %3</translation>
    </message>
    <message>
        <source>ORDER BY position %1 is not in the select list (1 to %2)</source>
        <translation>ORDER BY: Position %1 steht nicht in der Auswahlliste (1 bis %2)</translation>
    </message>
    <message>
        <source>ORDER BY %1 is neither grouped nor aggregated</source>
        <translation>ORDER BY %1 ist weder gruppiert noch aggregiert</translation>
    </message>
    <message>
        <source>* cannot have an alias</source>
        <translation>* kann keinen Alias haben</translation>
    </message>
    <message>
        <source>unknown table %1 in %1.*</source>
        <translation>unbekannte Tabelle %1 in %1.*</translation>
    </message>
    <message>
        <source>* stands only in the select list and in COUNT(*)</source>
        <translation>* steht nur in der Auswahlliste und in COUNT(*)</translation>
    </message>
    <message>
        <source>this expression is not supported</source>
        <translation>dieser Ausdruck wird nicht unterstützt</translation>
    </message>
    <message>
        <source>YEAR, MONTH, DAY, HOUR, MINUTE or SECOND</source>
        <translation>YEAR, MONTH, DAY, HOUR, MINUTE oder SECOND</translation>
    </message>
</context>
<context>
    <name>qdl::Platform</name>
    <message>
        <source>Path not found: %1 (drive %2: is not mapped)</source>
        <translation>Pfad nicht gefunden: %1 (Laufwerk %2: ist nicht zugeordnet)</translation>
    </message>
    <message>
        <source>Path not found: %1 (%2 is not a directory)</source>
        <translation>Pfad nicht gefunden: %1 (%2 ist kein Verzeichnis)</translation>
    </message>
    <message>
        <source>Path not found: %1 (no %2 in %3)</source>
        <translation>Pfad nicht gefunden: %1 (kein %2 in %3)</translation>
    </message>
    <message>
        <source>Path not found: %1 (no file name)</source>
        <translation>Pfad nicht gefunden: %1 (kein Dateiname)</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten: %1</translation>
    </message>
    <message>
        <source>the file cannot be created</source>
        <translation>die Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the disk is full or the file is too large</source>
        <translation>der Datenträger ist voll oder die Datei ist zu groß</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>es wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>es ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>it is not a regular file, a character device or a pipe</source>
        <translation>es ist weder eine gewöhnliche Datei noch ein zeichenorientiertes Gerät oder eine Pipe</translation>
    </message>
    <message>
        <source>the file was not created</source>
        <translation>die Datei wurde nicht angelegt</translation>
    </message>
    <message>
        <source> [No]</source>
        <translation> [Nein]</translation>
    </message>
    <message>
        <source> [Cancel]</source>
        <translation> [Abbrechen]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>es ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket)</translation>
    </message>
    <message>
        <source>Missing parameter: %1</source>
        <translation>Fehlender Parameter: %1</translation>
    </message>
</context>
<context>
    <name>qdl::QtPrinterDevice</name>
    <message>
        <source>A print job is running already.</source>
        <translation>Es läuft bereits ein Druckauftrag.</translation>
    </message>
    <message>
        <source>No printer is installed, and no file to print to was chosen.</source>
        <translation>Es ist kein Drucker installiert, und es wurde keine Datei zum Drucken gewählt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The printer %1 cannot start the print job.</source>
        <translation>Der Drucker %1 kann den Druckauftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>The printer %1 cannot start a new page.</source>
        <translation>Der Drucker %1 kann keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The print job on %1 could not be finished.</source>
        <translation>Der Druckauftrag auf %1 konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>sie wurde abgeschnitten</translation>
    </message>
    <message>
        <source>The orientation cannot change while a job prints.</source>
        <translation>Die Ausrichtung kann sich während eines Druckauftrags nicht ändern.</translation>
    </message>
    <message>
        <source>No print job is running.</source>
        <translation>Es läuft kein Druckauftrag.</translation>
    </message>
</context>
<context>
    <name>qdl::QtPrompter</name>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
</context>
<context>
    <name>qdl::ReportEngine</name>
    <message>
        <source>Canceling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Printing Page %1</source>
        <translation>Seite %1 wird gedruckt</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Column Error</source>
        <translation>Spaltenfehler</translation>
    </message>
    <message>
        <source>ERROR: The number of displayed columns from Define Search and View SQL do not match.</source>
        <translation>FEHLER: Die Zahl der angezeigten Spalten unter „Suche festlegen“ und „SQL anzeigen“ stimmt nicht überein.</translation>
    </message>
    <message>
        <source>ERROR: The maximum of 50 displayed columns has been exceeded.</source>
        <translation>FEHLER: Es können höchstens 50 Spalten angezeigt werden.</translation>
    </message>
    <message>
        <source>0 Records</source>
        <translation>0 Datensätze</translation>
    </message>
    <message>
        <source>ERROR: No records were found that match your search criteria.</source>
        <translation>FEHLER: Es wurden keine Datensätze gefunden, die Ihren Suchkriterien entsprechen.</translation>
    </message>
    <message>
        <source>ERROR: The margins and fonts leave no room for a body row.</source>
        <translation>FEHLER: Ränder und Schriftarten lassen keinen Platz für eine Zeile.</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Layoutfehler</translation>
    </message>
    <message>
        <source>ERROR: Page %1 is past the end: the report has %2.</source>
        <translation>FEHLER: Seite %1 liegt hinter dem Ende: Der Bericht hat %2.</translation>
    </message>
    <message>
        <source>Report Printed</source>
        <translation>Bericht gedruckt</translation>
    </message>
    <message>
        <source>Quendel report</source>
        <translation>Quendel-Bericht</translation>
    </message>
    <message>
        <source>Printing Canceled</source>
        <translation>Drucken abgebrochen</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Druckfehler</translation>
    </message>
    <message>
        <source>Preview Error</source>
        <translation>Vorschaufehler</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>qdl::ReportFile</name>
    <message>
        <source>The report file is damaged: %1</source>
        <translation>Die Berichtsdatei ist beschädigt: %1</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte.</source>
        <translation>Zeile %1 enthält ein NUL-Byte.</translation>
    </message>
    <message>
        <source>The report file is damaged: it ends before its %1 section.</source>
        <translation>Die Berichtsdatei ist beschädigt: Sie endet vor ihrem Abschnitt %1.</translation>
    </message>
    <message>
        <source>The report file is damaged: ColumnCount %1 is out of range.</source>
        <translation>Die Berichtsdatei ist beschädigt: ColumnCount %1 liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>The file you have selected is not a valid report file.</source>
        <translation>Die ausgewählte Datei ist keine gültige Berichtsdatei.</translation>
    </message>
    <message>
        <source>line 2 should give the file format version (FileVersion=1.0), but reads &quot;%1&quot;.</source>
        <translation>Zeile 2 sollte die Version des Dateiformats angeben (FileVersion=1.0), lautet aber „%1“.</translation>
    </message>
    <message>
        <source>ERROR: This is a version %1 report file format.  You need this version or later of Quendel to open this file.</source>
        <translation>FEHLER: Diese Berichtsdatei hat das Format der Version %1. Zum Öffnen brauchen Sie diese oder eine neuere Version von Quendel.</translation>
    </message>
    <message>
        <source>The SETTINGS section is invalid or not found.</source>
        <translation>Der Abschnitt SETTINGS ist ungültig oder fehlt.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>filter 1</source>
        <translation>Filter 1</translation>
    </message>
    <message>
        <source>filter 2</source>
        <translation>Filter 2</translation>
    </message>
    <message>
        <source>filter 3</source>
        <translation>Filter 3</translation>
    </message>
    <message>
        <source>filter 4</source>
        <translation>Filter 4</translation>
    </message>
    <message>
        <source>filter 5</source>
        <translation>Filter 5</translation>
    </message>
    <message>
        <source>spare row</source>
        <translation>Reservezeile</translation>
    </message>
    <message>
        <source>table location</source>
        <translation>Speicherort der Tabelle</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>filter record 1</source>
        <translation>Filterdatensatz 1</translation>
    </message>
    <message>
        <source>filter record 2</source>
        <translation>Filterdatensatz 2</translation>
    </message>
    <message>
        <source>filter record 3</source>
        <translation>Filterdatensatz 3</translation>
    </message>
    <message>
        <source>filter record 4</source>
        <translation>Filterdatensatz 4</translation>
    </message>
    <message>
        <source>filter record 5</source>
        <translation>Filterdatensatz 5</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>left linking field</source>
        <translation>linkes Verknüpfungsfeld</translation>
    </message>
    <message>
        <source>link word</source>
        <translation>Verknüpfungswort</translation>
    </message>
    <message>
        <source>right linking field</source>
        <translation>rechtes Verknüpfungsfeld</translation>
    </message>
    <message>
        <source>left type</source>
        <translation>linker Typ</translation>
    </message>
    <message>
        <source>right type</source>
        <translation>rechter Typ</translation>
    </message>
    <message>
        <source>The report cannot be saved: the setting %1 holds a line break, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Die Einstellung %1 enthält einen Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the location of table %1 holds a line break, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Der Speicherort der Tabelle %1 enthält einen Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the location of table %1 holds the character ~, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Der Speicherort der Tabelle %1 enthält das Zeichen ~, das eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the alias of table %1 holds a line break, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Der Alias der Tabelle %1 enthält einen Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the alias of table %1 holds the character ~, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Der Alias der Tabelle %1 enthält das Zeichen ~, das eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of column %2 holds a line break, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Die Zeile „%1“ der Spalte %2 enthält einen Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of column %2 holds the character ~, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Die Zeile „%1“ der Spalte %2 enthält das Zeichen ~, das eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of link %2 holds a line break, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Die Angabe „%1“ der Verknüpfung %2 enthält einen Zeilenumbruch, den eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of link %2 holds the character ~, which a report file cannot store.</source>
        <translation>Der Bericht kann nicht gespeichert werden: Die Angabe „%1“ der Verknüpfung %2 enthält das Zeichen ~, das eine Berichtsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. The file was not changed.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>table alias</source>
        <translation>Tabellenalias</translation>
    </message>
    <message>
        <source>field or expression</source>
        <translation>Feld oder Ausdruck</translation>
    </message>
    <message>
        <source>record of filter 1</source>
        <translation>Eintrag von Filter 1</translation>
    </message>
    <message>
        <source>record of filter 2</source>
        <translation>Eintrag von Filter 2</translation>
    </message>
    <message>
        <source>record of filter 4</source>
        <translation>Eintrag von Filter 4</translation>
    </message>
    <message>
        <source>line %1: the %2 is %3 characters long, more than the %4 a cell holds.</source>
        <translation>Zeile %1: „%2“ ist %3 Zeichen lang, mehr als die %4, die eine Zelle fasst.</translation>
    </message>
    <message>
        <source>line %1: a link field is %2 characters long, more than the %3 a cell holds.</source>
        <translation>Zeile %1: Ein Verknüpfungsfeld ist %2 Zeichen lang, mehr als die %3, die eine Zelle fasst.</translation>
    </message>
</context>
<context>
    <name>qdl::ReportFlows</name>
    <message>
        <source>Report Files (*.%1)</source>
        <translation>Berichtsdateien (*.%1)</translation>
    </message>
    <message>
        <source>Save changes to report before continuing?</source>
        <translation>Änderungen am Bericht vor dem Fortfahren speichern?</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Save changes to current report before opening another?</source>
        <translation>Änderungen am aktuellen Bericht speichern, bevor ein anderer geöffnet wird?</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Bericht öffnen</translation>
    </message>
</context>
<context>
    <name>qdl::ReportLogo</name>
    <message>
        <source>The logo %1 is not shown: %2</source>
        <translation>Das Logo %1 wird nicht angezeigt: %2</translation>
    </message>
    <message>
        <source>the file is larger than 16 MB.</source>
        <translation>die Datei ist größer als 16 MB.</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG or SVG file.</source>
        <translation>sie ist keine PNG-, JPEG- oder SVG-Datei.</translation>
    </message>
    <message>
        <source>the SVG file is damaged.</source>
        <translation>die SVG-Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>the image is larger than 8192 pixels a side or 16 million pixels.</source>
        <translation>das Bild ist größer als 8192 Pixel je Seite oder 16 Millionen Pixel.</translation>
    </message>
    <message>
        <source>the image file is damaged.</source>
        <translation>die Bilddatei ist beschädigt.</translation>
    </message>
    <message>
        <source>no temporary file for the workbook.</source>
        <translation>es gibt keine temporäre Datei für die Arbeitsmappe.</translation>
    </message>
    <message>
        <source>the SVG file names other files.</source>
        <translation>die SVG-Datei nennt andere Dateien.</translation>
    </message>
</context>
<context>
    <name>qdl::ReportPage</name>
    <message>
        <source>Total %1</source>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>%1, Page %2</source>
        <translation>%1, Seite %2</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(Fortsetzung)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
</context>
<context>
    <name>qdl::ReportParameters</name>
    <message>
        <source>The parameter %1 has no value.</source>
        <translation>Der Parameter %1 hat keinen Wert.</translation>
    </message>
    <message>
        <source>The value of %1 is no date: %2</source>
        <translation>Der Wert von %1 ist kein Datum: %2</translation>
    </message>
    <message>
        <source>The value of %1 is no number: %2</source>
        <translation>Der Wert von %1 ist keine Zahl: %2</translation>
    </message>
</context>
<context>
    <name>qdl::ReportSession</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>%1: Untitled</source>
        <translation>%1: Unbenannt</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>qdl::ReportSql</name>
    <message>
        <source>ERROR: Data types of Unknown, Blob and Graphic cannot be queried.</source>
        <translation>FEHLER: Felder der Typen Unbekannt, Blob und Grafik können nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>ERROR: The filter record %1 holds an unknown operator.</source>
        <translation>FEHLER: Der Filtereintrag %1 enthält einen unbekannten Operator.</translation>
    </message>
    <message>
        <source>ERROR: The maximum of 20 tables has been exceeded in this report.</source>
        <translation>FEHLER: Dieser Bericht enthält mehr als die höchstens erlaubten 20 Tabellen.</translation>
    </message>
    <message>
        <source>ERROR: %1 is missing its Right Table Link.</source>
        <translation>FEHLER: Bei %1 fehlt die rechte Tabellenverknüpfung.</translation>
    </message>
    <message>
        <source>ERROR: %1 is missing its left Table Link.</source>
        <translation>FEHLER: Bei %1 fehlt die linke Tabellenverknüpfung.</translation>
    </message>
    <message>
        <source>ERROR: The link word %1 of %2 is not a comparison.</source>
        <translation>FEHLER: Das Verknüpfungswort %1 von %2 ist kein Vergleich.</translation>
    </message>
    <message>
        <source>ERROR: The table %1 must be linked to another Table, or dropped from the report.</source>
        <translation>FEHLER: Die Tabelle %1 muss mit einer anderen Tabelle verknüpft oder aus dem Bericht entfernt werden.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>%1 wird gelesen: %2</translation>
    </message>
    <message>
        <source>Compiling SQL...</source>
        <translation>SQL wird übersetzt …</translation>
    </message>
    <message>
        <source>Query Canceled</source>
        <translation>Abfrage abgebrochen</translation>
    </message>
    <message>
        <source>Query Error</source>
        <translation>Abfragefehler</translation>
    </message>
    <message>
        <source>ERROR: The field expression %1 does not contain a valid table name.</source>
        <translation>FEHLER: Der Feldausdruck %1 enthält keinen gültigen Tabellennamen.</translation>
    </message>
    <message>
        <source>ERROR: No database fields have been selected.</source>
        <translation>FEHLER: Es wurden keine Datenbankfelder ausgewählt.</translation>
    </message>
    <message>
        <source>ERROR: The CONTAINS command cannot be used on aggregates and custom expressions.</source>
        <translation>FEHLER: Der Befehl CONTAINS kann nicht auf Aggregate und eigene Ausdrücke angewendet werden.</translation>
    </message>
    <message>
        <source>The database engine does not correctly process search filters on calculated columns when searching Paradox and dBase tables.  See &quot;Troubleshooting Tips and Tricks&quot; in QDLHELP.HLP for a workaround.</source>
        <translation>Die Datenbank verarbeitet Suchfilter auf berechneten Spalten beim Durchsuchen von Paradox- und dBase-Tabellen nicht richtig.  Einen Ausweg finden Sie unter „Troubleshooting Tips and Tricks“ in QDLHELP.HLP.</translation>
    </message>
    <message>
        <source>Regenerate SQL code from Define Search and Link Tables, overwriting manual changes?</source>
        <translation>SQL-Code aus „Suche festlegen“ und „Tabellen verknüpfen“ neu erzeugen und die manuellen Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>SQL-Fehler</translation>
    </message>
    <message>
        <source>The filter value %1 is no number; a text here must be in single quotes.</source>
        <translation>Der Filterwert %1 ist keine Zahl; ein Text muss hier in einfachen Anführungszeichen stehen.</translation>
    </message>
</context>
<context>
    <name>qdl::TableFiles</name>
    <message>
        <source>%1: code page %2 cannot be written</source>
        <translation>%1: Die Codepage %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Tables of this kind are not written by a copy</source>
        <translation>Tabellen dieser Art werden beim Kopieren nicht geschrieben</translation>
    </message>
    <message>
        <source>Cannot write the table&apos;s rows: %1</source>
        <translation>Die Zeilen der Tabelle können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the file is too short for a dBase table (%1 bytes)</source>
        <translation>die Datei ist für eine dBase-Tabelle zu kurz (%1 Byte)</translation>
    </message>
    <message>
        <source>dBase II (FoxBASE) tables are not supported; save the table as dBase III or later</source>
        <translation>dBase-II-Tabellen (FoxBASE) werden nicht unterstützt; speichern Sie die Tabelle als dBase III oder neuer</translation>
    </message>
    <message>
        <source>not a dBase table (version byte 0x%1 at byte 0)</source>
        <translation>keine dBase-Tabelle (Versionsbyte 0x%1 an Byte 0)</translation>
    </message>
    <message>
        <source>header length %1 at byte 8 does not fit the file (%2 bytes)</source>
        <translation>die Kopflänge %1 an Byte 8 passt nicht zur Datei (%2 Byte)</translation>
    </message>
    <message>
        <source>record length %1 at byte 10 is not valid</source>
        <translation>die Datensatzlänge %1 an Byte 10 ist ungültig</translation>
    </message>
    <message>
        <source>field %1 has length 0 at byte %2</source>
        <translation>Feld %1 hat an Byte %2 die Länge 0</translation>
    </message>
    <message>
        <source>the fields need %1 bytes per record, the header (byte 10) gives %2</source>
        <translation>die Felder brauchen %1 Byte je Datensatz, der Kopf (Byte 10) gibt %2 an</translation>
    </message>
    <message>
        <source>the _NullFlags field has %1 bits for %2 nullable fields</source>
        <translation>das Feld _NullFlags hat %1 Bit für %2 Felder, die leer sein dürfen</translation>
    </message>
    <message>
        <source>the memo file is too short for its header</source>
        <translation>die Memodatei ist für ihren Kopf zu kurz</translation>
    </message>
    <message>
        <source>the memo block size (byte 6) is 0</source>
        <translation>die Blockgröße der Memodatei (Byte 6) ist 0</translation>
    </message>
    <message>
        <source>memo block %1 (byte %2) lies past the end of the file (%3 bytes)</source>
        <translation>der Memoblock %1 (Byte %2) liegt hinter dem Ende der Datei (%3 Byte)</translation>
    </message>
    <message>
        <source>the memo in block %1 has the invalid length %2</source>
        <translation>das Memo in Block %1 hat die ungültige Länge %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: a memo of %2 bytes is too large</source>
        <translation>%1: Ein Memo von %2 Byte ist zu groß</translation>
    </message>
    <message>
        <source>%1: the memo file is larger than dBase allows</source>
        <translation>%1: Die Memodatei ist größer, als dBase erlaubt</translation>
    </message>
    <message>
        <source>the text of %1 characters is longer than the field (%2)</source>
        <translation>der Text aus %1 Zeichen ist länger als das Feld (%2)</translation>
    </message>
    <message>
        <source>%1 does not fit the field (width %2, %3 decimals)</source>
        <translation>%1 passt nicht in das Feld (Breite %2, %3 Dezimalstellen)</translation>
    </message>
    <message>
        <source>the date %1 is outside the years 1 to 9999 dBase holds</source>
        <translation>das Datum %1 liegt außerhalb der Jahre 1 bis 9999, die dBase speichert</translation>
    </message>
    <message>
        <source>%1: the table is already finished</source>
        <translation>%1: Die Tabelle ist bereits abgeschlossen</translation>
    </message>
    <message>
        <source>%1: a record has %2 values for %3 fields</source>
        <translation>%1: Ein Datensatz hat %2 Werte für %3 Felder</translation>
    </message>
    <message>
        <source>%1: too many records for dBase</source>
        <translation>%1: zu viele Datensätze für dBase</translation>
    </message>
    <message>
        <source>%1: field %2: %3</source>
        <translation>%1: Feld %2: %3</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; is not a %3</source>
        <translation>%1 &apos;%2&apos; ist kein %3</translation>
    </message>
    <message>
        <source>%1 cannot be stored</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the timestamp %1 has a time of day a date field cannot hold</source>
        <translation>der Zeitstempel %1 hat eine Uhrzeit, die ein Datumsfeld nicht speichern kann</translation>
    </message>
    <message>
        <source>%1 cannot be written in code page %2 (character &apos;%3&apos;)</source>
        <translation>%1 kann nicht in der Codepage %2 geschrieben werden (Zeichen &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file ends at byte %1 inside %2 (bytes %3 to %4)</source>
        <translation>die Datei endet an Byte %1 innerhalb von %2 (Byte %3 bis %4)</translation>
    </message>
    <message>
        <source>%1 changed after the statement ran; run it again</source>
        <translation>%1 wurde nach der Ausführung der Anweisung geändert; führen Sie sie erneut aus</translation>
    </message>
    <message>
        <source>cannot read %1 at byte %2: %3</source>
        <translation>Fehler beim Lesen von %1 an Byte %2: %3</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, which is not a block of the file (%2 bytes)</source>
        <translation>ein Blob-Verweis führt zu Byte %1, das kein Block der Datei ist (%2 Byte)</translation>
    </message>
    <message>
        <source>the file ends inside the block at byte %1</source>
        <translation>die Datei endet innerhalb des Blocks an Byte %1</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, a block of type %2 instead of a single-blob block</source>
        <translation>ein Blob-Verweis führt zu Byte %1, einem Block vom Typ %2 statt eines Einzelblob-Blocks</translation>
    </message>
    <message>
        <source>the blob at byte %1 holds %2 bytes, its record says %3</source>
        <translation>der Blob an Byte %1 enthält %2 Byte, sein Datensatz gibt %3 an</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, a block of type %2 instead of a sub-allocated block</source>
        <translation>ein Blob-Verweis führt zu Byte %1, einem Block vom Typ %2 statt eines unterteilten Blocks</translation>
    </message>
    <message>
        <source>a blob pointer names entry %1 of the block at byte %2 (0 to 63)</source>
        <translation>ein Blob-Verweis nennt Eintrag %1 des Blocks an Byte %2 (0 bis 63)</translation>
    </message>
    <message>
        <source>entry %1 of the block at byte %2 (start %3, %4 bytes) does not match its record (%5 bytes)</source>
        <translation>Eintrag %1 des Blocks an Byte %2 (Anfang %3, %4 Byte) passt nicht zu seinem Datensatz (%5 Byte)</translation>
    </message>
    <message>
        <source>the file is too short for a Paradox table (%1 bytes)</source>
        <translation>die Datei ist für eine Paradox-Tabelle zu kurz (%1 Byte)</translation>
    </message>
    <message>
        <source>not a Paradox data table (file type %1 at byte 4; index and other files cannot be opened as tables)</source>
        <translation>keine Paradox-Datentabelle (Dateityp %1 an Byte 4; Index- und andere Dateien lassen sich nicht als Tabellen öffnen)</translation>
    </message>
    <message>
        <source>unknown Paradox version byte %1 at byte 57</source>
        <translation>unbekanntes Paradox-Versionsbyte %1 an Byte 57</translation>
    </message>
    <message>
        <source>block size of %1 KB at byte 5 is not 1 to 32 KB</source>
        <translation>die Blockgröße von %1 KB an Byte 5 liegt nicht zwischen 1 und 32 KB</translation>
    </message>
    <message>
        <source>field count %1 at byte 33 is not valid</source>
        <translation>die Feldanzahl %1 an Byte 33 ist ungültig</translation>
    </message>
    <message>
        <source>the file ends at byte %1 inside the header</source>
        <translation>die Datei endet an Byte %1 innerhalb des Kopfes</translation>
    </message>
    <message>
        <source>header size %1 at byte 2 does not fit the file (%2 bytes)</source>
        <translation>die Kopfgröße %1 an Byte 2 passt nicht zur Datei (%2 Byte)</translation>
    </message>
    <message>
        <source>the table is encrypted (password protected); encrypted Paradox tables cannot be read</source>
        <translation>die Tabelle ist verschlüsselt (passwortgeschützt); verschlüsselte Paradox-Tabellen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>the header (%1 bytes) ends inside %2 at byte %3</source>
        <translation>der Kopf (%1 Byte) endet innerhalb von %2 an Byte %3</translation>
    </message>
    <message>
        <source>field %1 has the unknown type 0x%2 at byte %3</source>
        <translation>Feld %1 hat an Byte %3 den unbekannten Typ 0x%2</translation>
    </message>
    <message>
        <source>field %1 (type %2) has the invalid size %3 at byte %4</source>
        <translation>Feld %1 (Typ %2) hat an Byte %4 die ungültige Größe %3</translation>
    </message>
    <message>
        <source>record size %1 at byte 0 differs from the %2 bytes of its fields</source>
        <translation>die Datensatzgröße %1 an Byte 0 weicht von den %2 Byte seiner Felder ab</translation>
    </message>
    <message>
        <source>a record of %1 bytes does not fit a block of %2 bytes</source>
        <translation>ein Datensatz von %1 Byte passt nicht in einen Block von %2 Byte</translation>
    </message>
    <message>
        <source>the header (%1 bytes) ends inside the name of field %2 at byte %3</source>
        <translation>der Kopf (%1 Byte) endet innerhalb des Namens von Feld %2 an Byte %3</translation>
    </message>
    <message>
        <source>data block %1 at byte %2: %3</source>
        <translation>Datenblock %1 an Byte %2: %3</translation>
    </message>
    <message>
        <source>the block chain leads to block %1, past the end of the file (%2 blocks)</source>
        <translation>die Blockkette führt zu Block %1, hinter das Ende der Datei (%2 Blöcke)</translation>
    </message>
    <message>
        <source>the block chain loops back to block %1</source>
        <translation>die Blockkette führt zurück zu Block %1</translation>
    </message>
    <message>
        <source>the header announces %1 records, but its chain of data blocks ends after %2</source>
        <translation>der Kopf kündigt %1 Datensätze an, aber seine Kette von Datenblöcken endet nach %2</translation>
    </message>
    <message>
        <source>the text holds a NUL character</source>
        <translation>der Text enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1 has more digits than a BCD field with %2 decimals holds</source>
        <translation>%1 hat mehr Ziffern, als ein BCD-Feld mit %2 Dezimalstellen speichert</translation>
    </message>
    <message>
        <source>%1 bytes are more than the field holds (%2)</source>
        <translation>%1 Byte sind mehr, als das Feld fasst (%2)</translation>
    </message>
    <message>
        <source>a blob of %1 bytes is too large</source>
        <translation>ein Blob von %1 Byte ist zu groß</translation>
    </message>
    <message>
        <source>%1: the header changed size while writing</source>
        <translation>%1: Der Kopf hat beim Schreiben seine Größe geändert</translation>
    </message>
    <message>
        <source>%1: the schema file %2 is missing; a text table needs one to describe its fields</source>
        <translation>%1: Die Schemadatei %2 fehlt; eine Texttabelle braucht eine, die ihre Felder beschreibt</translation>
    </message>
    <message>
        <source>the schema file is too large</source>
        <translation>die Schemadatei ist zu groß</translation>
    </message>
    <message>
        <source>%1: code page %2 is not known</source>
        <translation>%1: Die Codepage %2 ist unbekannt</translation>
    </message>
    <message>
        <source>%1: not a table file (the extension must be .DB, .DBF or .TXT)</source>
        <translation>%1: keine Tabellendatei (die Endung muss .DB, .DBF oder .TXT sein)</translation>
    </message>
    <message>
        <source>%1: tables of this kind are not written by the table files</source>
        <translation>%1: Tabellen dieser Art werden von den Tabellendateien nicht geschrieben</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <translation>Zeile %1, Feld %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>&apos;%1&apos; ist keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number</source>
        <translation>&apos;%1&apos; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range for %2</source>
        <translation>%1 liegt außerhalb des Bereichs von %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no logical value (T or F)</source>
        <translation>&apos;%1&apos; ist kein logischer Wert (T oder F)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date (YYYY-MM-DD or MM/DD/YYYY)</source>
        <translation>&apos;%1&apos; ist kein Datum (YYYY-MM-DD oder MM/DD/YYYY)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time (HH:MM:SS)</source>
        <translation>&apos;%1&apos; ist keine Uhrzeit (HH:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no timestamp (YYYY-MM-DD HH:MM:SS)</source>
        <translation>&apos;%1&apos; ist kein Zeitstempel (YYYY-MM-DD HH:MM:SS)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: the schema defines no fields</source>
        <translation>%1: Das Schema legt keine Felder fest</translation>
    </message>
    <message>
        <source>%1: a VARYING schema needs a SEPARATOR</source>
        <translation>%1: Ein VARYING-Schema braucht einen SEPARATOR</translation>
    </message>
    <message>
        <source>a text table cannot hold a text with a line break</source>
        <translation>eine Texttabelle kann keinen Text mit Zeilenumbruch speichern</translation>
    </message>
    <message>
        <source>the time %1 has milliseconds a field of width %2 cannot hold</source>
        <translation>die Uhrzeit %1 hat Millisekunden, die ein Feld der Breite %2 nicht speichern kann</translation>
    </message>
    <message>
        <source>the timestamp %1 has milliseconds a field of width %2 cannot hold</source>
        <translation>der Zeitstempel %1 hat Millisekunden, die ein Feld der Breite %2 nicht speichern kann</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than the field&apos;s width of %2</source>
        <translation>&apos;%1&apos; ist länger als die Feldbreite von %2</translation>
    </message>
    <message>
        <source>%1: the schema cannot be written in code page %2</source>
        <translation>%1: Das Schema kann nicht in der Codepage %2 geschrieben werden</translation>
    </message>
    <message>
        <source>numbers with %1 digits and %2 decimals do not fit a dBase numeric field (%3 characters)</source>
        <translation>Zahlen mit %1 Ziffern und %2 Dezimalstellen passen nicht in ein numerisches dBase-Feld (%3 Zeichen)</translation>
    </message>
    <message>
        <source>numbers this wide do not fit a text table field</source>
        <translation>so breite Zahlen passen nicht in ein Feld einer Texttabelle</translation>
    </message>
    <message>
        <source>a text table cannot hold texts with line breaks</source>
        <translation>eine Texttabelle kann keine Texte mit Zeilenumbrüchen speichern</translation>
    </message>
    <message>
        <source>a text table cannot hold binary data</source>
        <translation>eine Texttabelle kann keine Binärdaten speichern</translation>
    </message>
    <message>
        <source>the memo</source>
        <translation>das Memo</translation>
    </message>
    <message>
        <source>the schema</source>
        <translation>dem Schema</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>dem Kopf</translation>
    </message>
    <message>
        <source>the memo in block %1</source>
        <translation>dem Memo in Block %1</translation>
    </message>
    <message>
        <source>%1: the header announces %2 records, the file holds %3 whole records; the missing ones are left out</source>
        <translation>%1: Der Kopf kündigt %2 Datensätze an, die Datei enthält %3 vollständige; die fehlenden werden ausgelassen</translation>
    </message>
    <message>
        <source>%1: record %2, field %3: %4; read as blank</source>
        <translation>%1: Datensatz %2, Feld %3: %4; als leer gelesen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no memo block number</source>
        <translation>&apos;%1&apos; ist keine Memoblocknummer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date</source>
        <translation>&apos;%1&apos; ist kein Datum</translation>
    </message>
    <message>
        <source>day %1, %2 ms is no date and time</source>
        <translation>Tag %1, %2 ms ist kein Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>%1 ms is no timestamp</source>
        <translation>%1 ms ist kein Zeitstempel</translation>
    </message>
    <message>
        <source>%1: the memo file is missing; memo fields read as blank</source>
        <translation>%1: Die Memodatei fehlt; Memofelder werden als leer gelesen</translation>
    </message>
    <message>
        <source>a dBase table holds at most 1024 fields, not %1</source>
        <translation>eine dBase-Tabelle hat höchstens 1024 Felder, nicht %1</translation>
    </message>
    <message>
        <source>field %1: dBase has no type for it (type code %2, size %3)</source>
        <translation>Feld %1: dBase hat keinen Typ dafür (Typcode %2, Größe %3)</translation>
    </message>
    <message>
        <source>a field has no name</source>
        <translation>ein Feld hat keinen Namen</translation>
    </message>
    <message>
        <source>field %1: dBase field names have at most %2 characters</source>
        <translation>Feld %1: Feldnamen von dBase haben höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>field %1 is named twice</source>
        <translation>Feld %1 ist zweimal genannt</translation>
    </message>
    <message>
        <source>field %1: type %2 width %3.%4 cannot be written to a dBase table</source>
        <translation>Feld %1: Typ %2 mit Breite %3.%4 kann nicht in eine dBase-Tabelle geschrieben werden</translation>
    </message>
    <message>
        <source>a record of %1 bytes is longer than dBase allows</source>
        <translation>ein Datensatz von %1 Byte ist länger, als dBase erlaubt</translation>
    </message>
    <message>
        <source>the blob at byte %1</source>
        <translation>dem Blob an Byte %1</translation>
    </message>
    <message>
        <source>entry %1 of the block at byte %2</source>
        <translation>Eintrag %1 des Blocks an Byte %2</translation>
    </message>
    <message>
        <source>the header of data block %1</source>
        <translation>dem Kopf von Datenblock %1</translation>
    </message>
    <message>
        <source>it claims %1 records of %2 bytes, more than a block of %3 bytes holds</source>
        <translation>er gibt %1 Datensätze von %2 Byte an, mehr als ein Block von %3 Byte fasst</translation>
    </message>
    <message>
        <source>the records of data block %1</source>
        <translation>den Datensätzen von Datenblock %1</translation>
    </message>
    <message>
        <source>day %1 is no date</source>
        <translation>Tag %1 ist kein Datum</translation>
    </message>
    <message>
        <source>0x%1 is no logical value</source>
        <translation>0x%1 ist kein logischer Wert</translation>
    </message>
    <message>
        <source>%1 ms is no time of day</source>
        <translation>%1 ms ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>the BCD digits are not valid</source>
        <translation>die BCD-Ziffern sind ungültig</translation>
    </message>
    <message>
        <source>%1: the memo file (.MB) is missing; memos and blobs kept in it read as blank</source>
        <translation>%1: Die Memodatei (.MB) fehlt; Memos und Blobs darin werden als leer gelesen</translation>
    </message>
    <message>
        <source>a table needs at least one field</source>
        <translation>eine Tabelle braucht mindestens ein Feld</translation>
    </message>
    <message>
        <source>a Paradox table holds at most 255 fields, not %1</source>
        <translation>eine Paradox-Tabelle hat höchstens 255 Felder, nicht %1</translation>
    </message>
    <message>
        <source>field %1: Paradox has no type for it (type code %2, size %3)</source>
        <translation>Feld %1: Paradox hat keinen Typ dafür (Typcode %2, Größe %3)</translation>
    </message>
    <message>
        <source>field %1: Paradox field names have at most %2 characters</source>
        <translation>Feld %1: Feldnamen von Paradox haben höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>field %1: the name cannot be written in code page %2</source>
        <translation>Feld %1: Der Name kann nicht in der Codepage %2 geschrieben werden</translation>
    </message>
    <message>
        <source>field %1: BCD decimals must be 0 to 32</source>
        <translation>Feld %1: BCD-Dezimalstellen müssen zwischen 0 und 32 liegen</translation>
    </message>
    <message>
        <source>field %1: size %2 is not valid for Paradox type %3 (%4 to %5)</source>
        <translation>Feld %1: Größe %2 ist für den Paradox-Typ %3 ungültig (%4 bis %5)</translation>
    </message>
    <message>
        <source>a record of %1 bytes is longer than Paradox allows</source>
        <translation>ein Datensatz von %1 Byte ist länger, als Paradox erlaubt</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>dem Abschnittsnamen fehlt das schließende ]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a &apos;key = value&apos; line</source>
        <translation>&apos;%1&apos; ist keine Zeile der Form &apos;Schlüssel = Wert&apos;</translation>
    </message>
    <message>
        <source>FILETYPE must be FIXED or VARYING, not &apos;%1&apos;</source>
        <translation>FILETYPE muss FIXED oder VARYING sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEPARATOR is empty</source>
        <translation>SEPARATOR ist leer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no valid field number</source>
        <translation>&apos;%1&apos; ist keine gültige Feldnummer</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>Field%1 is missing before Field%2</source>
        <translation>Field%1 fehlt vor Field%2</translation>
    </message>
    <message>
        <source>a field is &apos;Name,Type,Width,Decimals,Offset&apos;, not &apos;%1&apos;</source>
        <translation>ein Feld hat die Form &apos;Name,Type,Width,Decimals,Offset&apos;, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the field has no name</source>
        <translation>das Feld hat keinen Namen</translation>
    </message>
    <message>
        <source>field %1 has the unknown type &apos;%2&apos; (CHAR, FLOAT, NUMBER, LONGINT, BOOL, DATE, TIME, TIMESTAMP or MONEY)</source>
        <translation>Feld %1 hat den unbekannten Typ &apos;%2&apos; (CHAR, FLOAT, NUMBER, LONGINT, BOOL, DATE, TIME, TIMESTAMP oder MONEY)</translation>
    </message>
    <message>
        <source>field %1 has the invalid width &apos;%2&apos;</source>
        <translation>Feld %1 hat die ungültige Breite &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1 has the invalid decimals &apos;%2&apos;</source>
        <translation>Feld %1 hat die ungültigen Dezimalstellen &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1 has the invalid offset &apos;%2&apos;</source>
        <translation>Feld %1 hat den ungültigen Versatz &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1: a text table cannot hold this type (type code %2)</source>
        <translation>Feld %1: Eine Texttabelle kann diesen Typ nicht speichern (Typcode %2)</translation>
    </message>
    <message>
        <source>field %1: width %2 with %3 decimals is not valid</source>
        <translation>Feld %1: Breite %2 mit %3 Dezimalstellen ist ungültig</translation>
    </message>
    <message>
        <source>%1 is being written by another process (%2); try again once it has finished</source>
        <translation>%1 wird gerade von einem anderen Prozess (%2) geschrieben; versuchen Sie es erneut, wenn er fertig ist</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
</context>
<context>
    <name>qdl::TableLinks</name>
    <message>
        <source>The selected fields do not have compatible data types.</source>
        <translation>Die ausgewählten Felder haben keine verträglichen Datentypen.</translation>
    </message>
    <message>
        <source>Select Links 1 through 19 to insert a new link.</source>
        <translation>Wählen Sie eine der Verknüpfungen 1 bis 19, um eine neue Verknüpfung einzufügen.</translation>
    </message>
    <message>
        <source>Cannot insert additional Links while Link 20 is in use.</source>
        <translation>Solange Verknüpfung 20 belegt ist, können keine weiteren Verknüpfungen eingefügt werden.</translation>
    </message>
    <message>
        <source>Delete current Link?</source>
        <translation>Aktuelle Verknüpfung löschen?</translation>
    </message>
</context>
<context>
    <name>qdl::TableOperations</name>
    <message>
        <source>The table %1 %2 is %3 characters long; a report holds at most %4. Move the table to a shorter path or give it a shorter name.</source>
        <translation>Die Tabelle %1 %2 ist %3 Zeichen lang; ein Bericht fasst höchstens %4. Verschieben Sie die Tabelle in einen kürzeren Pfad oder geben Sie ihr einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>(Ort)</translation>
    </message>
    <message>
        <source>alias</source>
        <translation>(Alias)</translation>
    </message>
    <message>
        <source>The table %1 cannot be added: its field %2... has a name of %3 characters, and a report holds at most %4.</source>
        <translation>Die Tabelle %1 kann nicht hinzugefügt werden: Ihr Feld %2… hat einen Namen aus %3 Zeichen, ein Bericht fasst höchstens %4.</translation>
    </message>
    <message>
        <source>ERROR: There are no tables to drop.</source>
        <translation>FEHLER: Es gibt keine Tabellen zum Entfernen.</translation>
    </message>
    <message>
        <source>Remove the %1 table from your report?</source>
        <translation>Die Tabelle %1 aus dem Bericht entfernen?</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlAbout</name>
    <message>
        <source>About QDL</source>
        <translation>Über Quendel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Reports from Paradox, dBase, text, SQLite and PostgreSQL tables</source>
        <translation>Berichte aus Paradox-, dBase-, Text-, SQLite- und PostgreSQL-Tabellen</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>Quendel is provided as is.  Check every report against its tables before you rely on it; no warranty of any kind is given.</source>
        <translation>Quendel wird ohne Gewähr bereitgestellt. Prüfen Sie jeden Bericht anhand seiner Tabellen, bevor Sie sich darauf verlassen; es wird keinerlei Garantie übernommen.</translation>
    </message>
    <message>
        <source>7 Steps to &amp;Fabulous Reports</source>
        <translation>In 7 Schritten zu &amp;großartigen Berichten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlEdit</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Field Settings</source>
        <translation>Feldeinstellungen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Start a &amp;group at each new value</source>
        <translation>Bei jedem neuen Wert eine &amp;Gruppe beginnen</translation>
    </message>
    <message>
        <source>H&amp;eader</source>
        <translation>Ü&amp;berschrift</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>B&amp;reite</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>A&amp;usrichtung</translation>
    </message>
    <message>
        <source>So&amp;rt</source>
        <translation>&amp;Sortierung</translation>
    </message>
    <message>
        <source>Tota&amp;l</source>
        <translation>Su&amp;mme</translation>
    </message>
    <message>
        <source>Filter 1 of 5</source>
        <translation>Filter 1 von 5</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Custom Field Expression</source>
        <translation>Benutzerdefinierter Feldausdruck</translation>
    </message>
    <message>
        <source>&amp;Tables/Fields</source>
        <translation>Tabe&amp;llen/Felder</translation>
    </message>
    <message>
        <source>Operators/&amp;Functions</source>
        <translation>O&amp;peratoren/Funktionen</translation>
    </message>
    <message>
        <source>Custom E&amp;xpression</source>
        <translation>&amp;Eigener Ausdruck</translation>
    </message>
    <message>
        <source>Move to previous field</source>
        <translation>Zum vorherigen Feld</translation>
    </message>
    <message>
        <source>Move to next field</source>
        <translation>Zum nächsten Feld</translation>
    </message>
    <message>
        <source>Move to next Filter</source>
        <translation>Zum nächsten Filter</translation>
    </message>
    <message>
        <source>Move to previous filter</source>
        <translation>Zum vorherigen Filter</translation>
    </message>
    <message>
        <source>  Clear   </source>
        <translation>  Leeren  </translation>
    </message>
    <message>
        <source> &amp;Ok      </source>
        <translation> &amp;OK      </translation>
    </message>
    <message>
        <source>&amp;Cancel  </source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Help     </source>
        <translation>&amp;Hilfe    </translation>
    </message>
    <message>
        <source>Erase current filter values</source>
        <translation>Werte des aktuellen Filters leeren</translation>
    </message>
    <message>
        <source>Erase custom field expression</source>
        <translation>Benutzerdefinierten Feldausdruck leeren</translation>
    </message>
    <message>
        <source>Edit Custom Field</source>
        <translation>Benutzerdefiniertes Feld bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1.%2</source>
        <translation>%1.%2 bearbeiten</translation>
    </message>
    <message>
        <source>Filter %1 of 5</source>
        <translation>Filter %1 von 5</translation>
    </message>
    <message>
        <source>The Heading field cannot be blank</source>
        <translation>Die Überschrift darf nicht leer sein</translation>
    </message>
    <message>
        <source>The Width must be a whole number from 1 to 255</source>
        <translation>Die Breite muss eine ganze Zahl von 1 bis 255 sein</translation>
    </message>
    <message>
        <source>The ~ character cannot be used in custom field expressions.</source>
        <translation>Das Zeichen ~ kann in benutzerdefinierten Feldausdrücken nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Clear current Filter Values?</source>
        <translation>Werte des aktuellen Filters leeren?</translation>
    </message>
    <message>
        <source>Erase custom field expression?</source>
        <translation>Benutzerdefinierten Feldausdruck leeren?</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Laufende Summe</translation>
    </message>
    <message>
        <source>Percent of group</source>
        <translation>Prozent der Gruppe</translation>
    </message>
    <message>
        <source>Percent of whole</source>
        <translation>Prozent des Ganzen</translation>
    </message>
    <message>
        <source>Fig&amp;ure</source>
        <translation>&amp;Zellinhalt</translation>
    </message>
    <message>
        <source>Highlights...</source>
        <translation>Hervorhebungen...</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlFormat</name>
    <message>
        <source>the system&apos;s short date</source>
        <translation>kurzes Datum des Systems</translation>
    </message>
    <message>
        <source>Format Report</source>
        <translation>Bericht formatieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Query Options</source>
        <translation>Abfrageoptionen</translation>
    </message>
    <message>
        <source>Suppress Duplicates</source>
        <translation>Keine Duplikate</translation>
    </message>
    <message>
        <source>Page Orie&amp;ntation</source>
        <translation>Seiten&amp;ausrichtung</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Page &amp;Margins</source>
        <translation>Seiten&amp;ränder</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Ob&amp;en:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>Ri&amp;ght:</source>
        <translation>Rec&amp;hts:</translation>
    </message>
    <message>
        <source>Report &amp;Headings</source>
        <translation>Berichts&amp;überschriften</translation>
    </message>
    <message>
        <source>Titl&amp;e</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Sub Title</source>
        <translation>Untert&amp;itel</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Fußzeile</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Settings for Report &amp;Records</source>
        <translation>Schriftart für die &amp;Datensätze</translation>
    </message>
    <message>
        <source>Report Opt&amp;ions</source>
        <translation>Berichtsoptio&amp;nen</translation>
    </message>
    <message>
        <source>&amp;Dates as:</source>
        <translation>Datum&amp;sformat:</translation>
    </message>
    <message>
        <source>New &amp;page for each outer group</source>
        <translation>Neue Seite für jede äußere &amp;Gruppe</translation>
    </message>
    <message>
        <source>Page &amp;Margins (cm)</source>
        <translation>Seiten&amp;ränder (cm)</translation>
    </message>
    <message>
        <source>&amp;Keep each group together on one page</source>
        <translation>Jede Gruppe auf einer Seite &amp;zusammenhalten</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>The page margins must be numbers from %1 to %2 %3</source>
        <translation>Die Seitenränder müssen Zahlen von %1 bis %2 %3 sein</translation>
    </message>
    <message>
        <source>The logo height must be a number from %1 to %2 %3.</source>
        <translation>Die Höhe des Logos muss eine Zahl von %1 bis %2 %3 sein.</translation>
    </message>
    <message>
        <source>Logo Image</source>
        <translation>Logobild</translation>
    </message>
    <message>
        <source>PNG, JPEG and SVG images</source>
        <translation>PNG-, JPEG- und SVG-Bilder</translation>
    </message>
    <message>
        <source>Logo in the Page Header</source>
        <translation>Logo in der Kopfzeile</translation>
    </message>
    <message>
        <source>Im&amp;age file:</source>
        <translation>&amp;Bilddatei:</translation>
    </message>
    <message>
        <source>Choose the image file</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>H&amp;öhe:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlHighlights</name>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <source>between</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>(as usual)</source>
        <translation>(wie sonst)</translation>
    </message>
    <message>
        <source>the value</source>
        <translation>dem Wert</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hervorhebungen</translation>
    </message>
    <message>
        <source>Highlight when</source>
        <translation>Hervorheben, wenn</translation>
    </message>
    <message>
        <source>compared with</source>
        <translation>verglichen mit</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Gilt für</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>the cell</source>
        <translation>die Zelle</translation>
    </message>
    <message>
        <source>the whole row</source>
        <translation>die ganze Zeile</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Regel %1</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlLogin</name>
    <message>
        <source>&amp;Remember in the keyring</source>
        <translation>Im Schlüsselbund &amp;merken</translation>
    </message>
    <message>
        <source>Server Login</source>
        <translation>Anmeldung am Server</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>dem lokalen Server</translation>
    </message>
    <message>
        <source>Password for %1 on %2 (alias %3):</source>
        <translation>Passwort für %1 auf %2 (Alias %3):</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation>Der Server hat das Passwort abgelehnt.</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlMain</name>
    <message>
        <source>&amp;Define Search</source>
        <translation>&amp;Suche festlegen</translation>
    </message>
    <message>
        <source>&amp;Link Tables</source>
        <translation>Tabellen &amp;verknüpfen</translation>
    </message>
    <message>
        <source>View S&amp;QL</source>
        <translation>S&amp;QL anzeigen</translation>
    </message>
    <message>
        <source>&amp;Preview Report</source>
        <translation>Be&amp;richtsvorschau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht &amp;drucken</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>&amp;Close Report</source>
        <translation>Bericht schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Format Report</source>
        <translation>Bericht f&amp;ormatieren</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>&amp;Feld bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add Table</source>
        <translation>&amp;Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;rop Table</source>
        <translation>Tabe&amp;lle entfernen</translation>
    </message>
    <message>
        <source>&amp;Insert Column</source>
        <translation>Spalte e&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete Column</source>
        <translation>Spalte lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View &amp;SQL</source>
        <translation>SQL an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>V&amp;orherige Seite</translation>
    </message>
    <message>
        <source>L&amp;ast Page</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fit Pa&amp;ge</source>
        <translation>Ganze Sei&amp;te</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search Help</source>
        <translation>&amp;Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quendel</translation>
    </message>
    <message>
        <source>Clear current report</source>
        <translation>Aktuellen Bericht leeren</translation>
    </message>
    <message>
        <source>Load a saved report</source>
        <translation>Einen gespeicherten Bericht laden</translation>
    </message>
    <message>
        <source>Store current report in a file</source>
        <translation>Aktuellen Bericht in einer Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>Forma&amp;t</translation>
    </message>
    <message>
        <source>Change report settings</source>
        <translation>Berichtseinstellungen ändern</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Select tables included in report</source>
        <translation>Tabellen für den Bericht auswählen</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove highlighted table from report</source>
        <translation>Markierte Tabelle aus dem Bericht entfernen</translation>
    </message>
    <message>
        <source>Edit current field&apos;s properties</source>
        <translation>Eigenschaften des aktuellen Felds bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Add a blank field</source>
        <translation>Ein leeres Feld hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Das aktuelle Feld entfernen</translation>
    </message>
    <message>
        <source>View first page</source>
        <translation>Erste Seite anzeigen</translation>
    </message>
    <message>
        <source>View previous page</source>
        <translation>Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>View next page</source>
        <translation>Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source>View last page</source>
        <translation>Letzte Seite anzeigen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the query or export (Esc)</source>
        <translation>Abfrage oder Export anhalten (Esc)</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlParams</name>
    <message>
        <source>Report Values</source>
        <translation>Berichtswerte</translation>
    </message>
    <message>
        <source>Report Values: %1</source>
        <translation>Berichtswerte: %1</translation>
    </message>
    <message>
        <source>The report asks for these values:</source>
        <translation>Der Bericht fragt nach diesen Werten:</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <translation>%1 (%2):</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlTable</name>
    <message>
        <source>Add Tables</source>
        <translation>Tabellen hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabellen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Select Database Directory</source>
        <translation>Datenbankverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Table Type</source>
        <translation>Tabellentyp</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Listenindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
</TS>
