<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>qdl::Batch</name>
    <message>
        <source>quendel: cannot write to standard output: %1</source>
        <translation>quendel : impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>the output was cut short</source>
        <translation>la sortie a été interrompue</translation>
    </message>
    <message>
        <source>quendel: there is no display to open the window on.
Run it under a virtual display, for example: xvfb-run -a quendel
</source>
        <translation>quendel : aucun affichage sur lequel ouvrir la fenêtre.
Lancez-le sous un affichage virtuel, par exemple : xvfb-run -a quendel
</translation>
    </message>
    <message>
        <source>Cannot write the output: %1</source>
        <translation>Impossible d&apos;écrire la sortie : %1</translation>
    </message>
    <message>
        <source>Code page: %1</source>
        <translation>Page de codes : %1</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>--pages needs a page range such as 2-5</source>
        <translation>--pages demande une plage de pages comme 2-5</translation>
    </message>
    <message>
        <source>--pages %1: the first page comes after the last (write %2-%3)</source>
        <translation>--pages %1 : la première page vient après la dernière (écrivez %2-%3)</translation>
    </message>
    <message>
        <source>--query needs a statement</source>
        <translation>--query demande une instruction</translation>
    </message>
    <message>
        <source>--database needs an alias or directory</source>
        <translation>--database demande un alias ou un dossier</translation>
    </message>
    <message>
        <source>--dump-table needs a table location</source>
        <translation>--dump-table demande l&apos;emplacement d&apos;une table</translation>
    </message>
    <message>
        <source>--engine-config needs a file name</source>
        <translation>--engine-config demande un nom de fichier</translation>
    </message>
    <message>
        <source>Unknown option %1 (see --help)</source>
        <translation>Option %1 inconnue (voir --help)</translation>
    </message>
    <message>
        <source>Only one report file can be named: %1</source>
        <translation>Un seul fichier de rapport peut être indiqué : %1</translation>
    </message>
    <message>
        <source>This command needs a report file (see --help)</source>
        <translation>Cette commande demande un fichier de rapport (voir --help)</translation>
    </message>
    <message>
        <source>--param needs NAME=VALUE, such as &quot;From date=1999-01-01&quot;</source>
        <translation>--param attend NOM=VALEUR, par exemple &quot;From date=1999-01-01&quot;</translation>
    </message>
    <message>
        <source>--param %1 is given twice</source>
        <translation>--param %1 est donné deux fois</translation>
    </message>
    <message>
        <source>--burst needs a column&apos;s heading or field name</source>
        <translation>--burst attend l&apos;en-tête ou le nom de champ d&apos;une colonne</translation>
    </message>
    <message>
        <source>--burst goes with --pdf or --export</source>
        <translation>--burst s&apos;emploie avec --pdf ou --export</translation>
    </message>
    <message>
        <source>--burst prints every page of each file: leave out --pages</source>
        <translation>--burst imprime toutes les pages de chaque fichier : omettez --pages</translation>
    </message>
    <message>
        <source>--skip-if-empty goes with --burst</source>
        <translation>--skip-if-empty s&apos;emploie avec --burst</translation>
    </message>
    <message>
        <source>--as-report goes with --export</source>
        <translation>--as-report s&apos;emploie avec --export</translation>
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
        <translation>Usage : quendel [options] [RAPPORT.QDL]
        quendel --sql RAPPORT.QDL
        quendel --pdf SORTIE.pdf RAPPORT.QDL [--pages A-B] [--param NOM=VALEUR]...
        quendel --pdf &quot;DOSSIER/{value}.pdf&quot; RAPPORT.QDL --burst COLONNE [--skip-if-empty]
        quendel --export SORTIE.DB|.DBF|.TXT|.CSV|.XLSX RAPPORT.QDL
        quendel --query &quot;SQL&quot; [--database ALIAS]
        quendel --dump-table EMPLACEMENT [--schema]
Un générateur de rapports pour les tables Paradox, dBase, texte, SQLite et PostgreSQL.
Démarre le programme, avec le fichier de rapport ouvert s&apos;il est indiqué.

Options :
  --sql RAPPORT.QDL      afficher l&apos;instruction SQL d&apos;un rapport, ligne par ligne
  --pdf SORTIE.pdf       exécuter le rapport et l&apos;imprimer dans un fichier PDF
  --pages A-B            n&apos;imprimer que les pages A à B
  --param &quot;NOM=VALEUR&quot;  la valeur du paramètre NOM du rapport (une valeur de
                         filtre ?NOM) ; à répéter pour chacun. Les dates
                         s&apos;écrivent AAAA-MM-JJ, les nombres avec un point. S&apos;il
                         en manque un, la commande se termine avec le code 2
  --burst COLONNE        avec --pdf ou --export, un fichier par valeur de la
                         colonne de groupe COLONNE (son en-tête ou son nom de
                         champ), nommé d&apos;après le nom de sortie contenant {value} :
                         --pdf &quot;sortie/{value}.pdf&quot; ; le code de sortie est le
                         nombre de fichiers qui n&apos;ont pas pu être écrits
  --skip-if-empty        avec --burst, aucun fichier pour une valeur sans enregistrement
  --as-report            avec --export vers .XLSX, le classeur mis en page comme le
                         rapport : titres, groupes, sous-totaux en formules
  --export SORTIE.DB     exécuter la requête du rapport et copier le résultat dans
                         une nouvelle table Paradox (.DB), dBase (.DBF) ou texte
                         (.TXT), un fichier CSV (.CSV) ou un classeur (.XLSX) ;
                         un texte CSV commençant par =, +, -, @, une tabulation
                         ou un retour chariot reçoit une &apos; en tête pour qu&apos;un
                         tableur l&apos;ouvre comme texte (--query et --dump-table
                         restent exacts)
  --query &quot;SQL&quot;          exécuter une instruction et afficher le résultat en CSV
  --database ALIAS       l&apos;alias ou le dossier où l&apos;instruction s&apos;exécute
  --dump-table EMPLACEMENT
                         afficher une table (un chemin DOS, un chemin de la
                         machine ou :ALIAS:TABLE) en CSV
  --schema               avec --dump-table, afficher plutôt les champs de la table
  --engine-config FICHIER
                         utiliser cette configuration du moteur au lieu de
                         $XDG_CONFIG_HOME/quendel/engine.ini
  --version              afficher la version du programme et quitter
  --help                 afficher ce texte et quitter
</translation>
    </message>
    <message>
        <source>The report has no parameter %1</source>
        <translation>Le rapport n&apos;a pas de paramètre %1</translation>
    </message>
    <message>
        <source>Missing parameter: %1 (give it with --param &quot;%1=VALUE&quot;)</source>
        <translation>Paramètre manquant : %1 (donnez-le avec --param &quot;%1=VALEUR&quot;)</translation>
    </message>
</context>
<context>
    <name>qdl::BatchOutput</name>
    <message>
        <source>The report has no open query result to print.</source>
        <translation>Le rapport n&apos;a aucun résultat de requête à imprimer.</translation>
    </message>
    <message>
        <source>Printing to a PDF file needs the graphical platform (QGuiApplication).</source>
        <translation>L&apos;impression dans un fichier PDF demande la plateforme graphique (QGuiApplication).</translation>
    </message>
</context>
<context>
    <name>qdl::DataExport</name>
    <message>
        <source>Preparing %1...</source>
        <translation>Préparation de %1…</translation>
    </message>
    <message>
        <source>Exporting %1: %2 of %3</source>
        <translation>Exportation de %1 : %2 sur %3</translation>
    </message>
    <message>
        <source>Export Canceled</source>
        <translation>Exportation annulée</translation>
    </message>
    <message>
        <source>%1 has been successfully created.</source>
        <translation>%1 a été créé avec succès.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Paradox Tables</source>
        <translation>Tables Paradox</translation>
    </message>
    <message>
        <source>dBase Tables</source>
        <translation>Tables dBase</translation>
    </message>
    <message>
        <source>Fixed ASCII files</source>
        <translation>Fichiers ASCII à largeur fixe</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Excel Workbooks</source>
        <translation>Classeurs Excel</translation>
    </message>
    <message>
        <source>Excel Workbooks (as the report)</source>
        <translation>Classeurs Excel (comme le rapport)</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 cannot hold %2 records: a worksheet holds at most %3.</source>
        <translation>%1 ne peut pas contenir %2 enregistrements : une feuille de calcul en contient au plus %3.</translation>
    </message>
    <message>
        <source>The exported file must contain a .DB, .DBF, .TXT, .CSV or .XLSX extension</source>
        <translation>Le fichier exporté doit porter l&apos;extension .DB, .DBF, .TXT, .CSV ou .XLSX</translation>
    </message>
</context>
<context>
    <name>qdl::Engine</name>
    <message>
        <source>CSV and XLSX files are not tables of the engine</source>
        <translation>Les fichiers CSV et XLSX ne sont pas des tables du moteur</translation>
    </message>
    <message>
        <source>The role %1 of alias %2 is %3: a report could step outside its read-only session. Give the alias a role that can only read, or set AllowPrivilegedRole=Y in [Alias %2] to allow this role knowingly</source>
        <translation>Le rôle %1 de l&apos;alias %2 est %3 : un rapport pourrait sortir de sa session en lecture seule. Donnez à l&apos;alias un rôle qui ne peut que lire, ou indiquez AllowPrivilegedRole=Y dans [Alias %2] pour autoriser ce rôle en connaissance de cause</translation>
    </message>
    <message>
        <source>Alias %1 has no server: its tables are read here</source>
        <translation>L&apos;alias %1 n&apos;a pas de serveur : ses tables sont lues ici</translation>
    </message>
    <message>
        <source>Alias %1 is no PostgreSQL alias</source>
        <translation>L&apos;alias %1 n&apos;est pas un alias PostgreSQL</translation>
    </message>
    <message>
        <source>Unknown database alias %1 (see %2)</source>
        <translation>Alias de base de données %1 inconnu (voir %2)</translation>
    </message>
    <message>
        <source>The query&apos;s database can only change while the query is closed</source>
        <translation>La base de données de la requête ne peut changer que lorsque la requête est fermée</translation>
    </message>
    <message>
        <source>The query has no SQL text</source>
        <translation>La requête n&apos;a pas de texte SQL</translation>
    </message>
    <message>
        <source>The query is not open</source>
        <translation>La requête n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>The query has no column %1 (it has %2)</source>
        <translation>La requête n&apos;a pas de colonne %1 (elle en a %2)</translation>
    </message>
    <message>
        <source>There is no result column %1</source>
        <translation>Il n&apos;y a pas de colonne de résultat %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>[Alias %1] needs the key %2</source>
        <translation>[Alias %1] demande la clé %2</translation>
    </message>
    <message>
        <source>CodePage must be a code page such as 866, cp1251 or utf-8, not %1</source>
        <translation>CodePage doit être une page de codes comme 866, cp1251 ou utf-8, et non %1</translation>
    </message>
    <message>
        <source>[Directory %1] needs the key CodePage</source>
        <translation>[Directory %1] demande la clé CodePage</translation>
    </message>
    <message>
        <source>a section name needs a closing ]</source>
        <translation>il manque le ] fermant d&apos;un nom de section</translation>
    </message>
    <message>
        <source>an alias name cannot hold a colon: %1</source>
        <translation>un nom d&apos;alias ne peut pas contenir de deux-points : %1</translation>
    </message>
    <message>
        <source>the alias %1 is defined twice</source>
        <translation>l&apos;alias %1 est défini deux fois</translation>
    </message>
    <message>
        <source>unknown section [%1]; the sections are [Drives], [Alias NAME], [Directory PATH] and [Engine]</source>
        <translation>section [%1] inconnue ; les sections sont [Drives], [Alias NAME], [Directory PATH] et [Engine]</translation>
    </message>
    <message>
        <source>expected KEY=value</source>
        <translation>attendu : KEY=value</translation>
    </message>
    <message>
        <source>the key %1 stands before any section</source>
        <translation>la clé %1 précède toute section</translation>
    </message>
    <message>
        <source>the key %1 in [Drives] is not a drive letter</source>
        <translation>la clé %1 de [Drives] n&apos;est pas une lettre de lecteur</translation>
    </message>
    <message>
        <source>drive %1: needs an absolute host directory, not %2</source>
        <translation>le lecteur %1: demande un dossier absolu de la machine, et non %2</translation>
    </message>
    <message>
        <source>unknown key %1 in [Directory %2]; it takes CodePage only</source>
        <translation>clé %1 inconnue dans [Directory %2] ; seule CodePage y est admise</translation>
    </message>
    <message>
        <source>Cache must be ON or OFF, not %1</source>
        <translation>Cache doit valoir ON ou OFF, et non %1</translation>
    </message>
    <message>
        <source>CacheSize must be a number of megabytes from 0 to %1, not %2</source>
        <translation>CacheSize doit être un nombre de mégaoctets de 0 à %1, et non %2</translation>
    </message>
    <message>
        <source>unknown key %1 in [Engine]</source>
        <translation>clé %1 inconnue dans [Engine]</translation>
    </message>
    <message>
        <source>Driver must be STANDARD, SQLITE, POSTGRES or ODBC, not %1</source>
        <translation>Driver doit valoir STANDARD, SQLITE, POSTGRES ou ODBC, et non %1</translation>
    </message>
    <message>
        <source>Port must be a number from 1 to 65535, not %1</source>
        <translation>Port doit être un nombre de 1 à 65535, et non %1</translation>
    </message>
    <message>
        <source>the %1 of [Alias %2] holds a password: passwords are not kept in the engine configuration; keep it in the data source definition or the driver&apos;s own store</source>
        <translation>%1 de [Alias %2] contient un mot de passe : les mots de passe ne sont pas conservés dans la configuration du moteur ; gardez-le dans la définition de la source de données ou dans le stockage propre au pilote</translation>
    </message>
    <message>
        <source>AllowPrivilegedRole must be Y or N, not %1</source>
        <translation>AllowPrivilegedRole doit valoir Y ou N, et non %1</translation>
    </message>
    <message>
        <source>the key %1 is not allowed: passwords are not kept in the engine configuration; use libpq&apos;s password file (~/.pgpass) or a service file</source>
        <translation>la clé %1 n&apos;est pas admise : les mots de passe ne sont pas conservés dans la configuration du moteur ; utilisez le fichier de mots de passe de libpq (~/.pgpass) ou un fichier de service</translation>
    </message>
    <message>
        <source>unknown key %1 in [Alias %2]</source>
        <translation>clé %1 inconnue dans [Alias %2]</translation>
    </message>
    <message>
        <source>Cannot read the engine configuration %1: %2</source>
        <translation>Impossible de lire la configuration du moteur %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create the engine configuration %1: %2</source>
        <translation>Impossible de créer la configuration du moteur %1 : %2</translation>
    </message>
    <message>
        <source>%1 changed after the statement ran; run it again</source>
        <translation>%1 a été modifié après l&apos;exécution de l&apos;instruction ; exécutez-la à nouveau</translation>
    </message>
    <message>
        <source>%1: record %2 is gone</source>
        <translation>%1 : l&apos;enregistrement %2 n&apos;existe plus</translation>
    </message>
    <message>
        <source>Cannot connect to the PostgreSQL database of alias %1: %2</source>
        <translation>Impossible de se connecter à la base PostgreSQL de l&apos;alias %1 : %2</translation>
    </message>
    <message>
        <source>PostgreSQL (alias %1): a COPY to or from the program gives a report no rows; write a SELECT
Statement: %2</source>
        <translation>PostgreSQL (alias %1) : un COPY depuis ou vers le programme ne donne aucune ligne à un rapport ; écrivez un SELECT
Instruction : %2</translation>
    </message>
    <message>
        <source>PostgreSQL (alias %1): %2
Statement: %3</source>
        <translation>PostgreSQL (alias %1) : %2
Instruction : %3</translation>
    </message>
    <message>
        <source>PostgreSQL: %1</source>
        <translation>PostgreSQL : %1</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in the database of alias %2)</source>
        <translation>Table introuvable : %1 (aucune table de ce nom dans la base de l&apos;alias %2)</translation>
    </message>
    <message>
        <source>cannot write a temporary file for the sort: %1</source>
        <translation>impossible d&apos;écrire un fichier temporaire pour le tri : %1</translation>
    </message>
    <message>
        <source>Cannot read back the stored result from %1: %2</source>
        <translation>Impossible de relire le résultat enregistré depuis %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a table name</source>
        <translation>%1 n&apos;est pas un nom de table</translation>
    </message>
    <message>
        <source>%1 is not a name for a %2 table (they end in %3)</source>
        <translation>%1 n&apos;est pas un nom de table %2 (ces noms se terminent par %3)</translation>
    </message>
    <message>
        <source>The tables of the report changed while %1 was written; export again.</source>
        <translation>Les tables du rapport ont changé pendant l&apos;écriture de %1 ; exportez de nouveau.</translation>
    </message>
    <message>
        <source>%1 is a table the report reads; export to a table of another name.</source>
        <translation>%1 est une table que le rapport lit ; exportez vers une table d&apos;un autre nom.</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in %2)</source>
        <translation>Table introuvable : %1 (aucune table de ce nom dans %2)</translation>
    </message>
    <message>
        <source>%1: the tables of %2 alias %3 are read by a statement run on that alias alone</source>
        <translation>%1 : les tables de l&apos;alias %2 %3 sont lues par une instruction exécutée sur ce seul alias</translation>
    </message>
    <message>
        <source>The directory of alias %1 is missing: %2</source>
        <translation>Le dossier de l&apos;alias %1 est introuvable : %2</translation>
    </message>
    <message>
        <source>%1 is not a directory</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not a table location: write :ALIAS:TABLE</source>
        <translation>%1 n&apos;est pas un emplacement de table : écrivez :ALIAS:TABLE</translation>
    </message>
    <message>
        <source>Table not found: %1 (the query has no database; name the table by its path, as in &quot;C:\DATA\%1&quot;, or as :ALIAS:%1)</source>
        <translation>Table introuvable : %1 (la requête n&apos;a pas de base de données ; désignez la table par son chemin, comme &quot;C:\DATA\%1&quot;, ou par :ALIAS:%1)</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 a été modifié pendant sa lecture</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>SQLite: %1</source>
        <translation>SQLite : %1</translation>
    </message>
    <message>
        <source>Cannot open the SQLite database %1: no such file</source>
        <translation>Impossible d&apos;ouvrir la base SQLite %1 : ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot open the SQLite database %1: %2</source>
        <translation>Impossible d&apos;ouvrir la base SQLite %1 : %2</translation>
    </message>
    <message>
        <source>the driver gave no reason</source>
        <translation>le pilote n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>Cannot connect to the ODBC data source of alias %1: %2</source>
        <translation>Impossible de se connecter à la source de données ODBC de l&apos;alias %1 : %2</translation>
    </message>
    <message>
        <source>able to take the role %1, granted %2</source>
        <translation>autorisé à prendre le rôle %1, qui a reçu %2</translation>
    </message>
    <message>
        <source>ODBC (alias %1): %2
Statement: %3</source>
        <translation>ODBC (alias %1) : %2
Instruction : %3</translation>
    </message>
    <message>
        <source>ODBC (alias %1): %2</source>
        <translation>ODBC (alias %1) : %2</translation>
    </message>
    <message>
        <source>Table not found: %1 (no such table in the data source of alias %2)</source>
        <translation>Table introuvable : %1 (aucune table de ce nom dans la source de données de l&apos;alias %2)</translation>
    </message>
    <message>
        <source>ODBC (alias %1): one statement at a time
Statement: %2</source>
        <translation>ODBC (alias %1) : une instruction à la fois
Instruction : %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The ODBC data source of alias %1 lets one call run several statements (%2=%3 holds the flag %4, multi statements): a report&apos;s text could then run a statement that writes. Clear that flag in the data source definition or the connection string</source>
        <translation>La source de données ODBC de l&apos;alias %1 permet à un appel d&apos;exécuter plusieurs instructions (%2=%3 contient l&apos;indicateur %4, instructions multiples) : le texte d&apos;un rapport pourrait alors exécuter une instruction qui écrit. Retirez cet indicateur de la définition de la source de données ou de la chaîne de connexion</translation>
    </message>
    <message>
        <source>a superuser</source>
        <translation>un superutilisateur</translation>
    </message>
    <message>
        <source>a member of %1</source>
        <translation>membre de %1</translation>
    </message>
    <message>
        <source>granted %1</source>
        <translation>doté du privilège %1</translation>
    </message>
    <message>
        <source>SQLite (alias %1): %2
Statement: %3</source>
        <translation>SQLite (alias %1) : %2
Instruction : %3</translation>
    </message>
    <message>
        <source>the text holds no statement</source>
        <translation>le texte ne contient aucune instruction</translation>
    </message>
    <message>
        <source>one statement at a time</source>
        <translation>une seule instruction à la fois</translation>
    </message>
    <message>
        <source>Connections must be a number from 1 to %1, not %2</source>
        <translation>Connections doit être un nombre de 1 à %1, et non %2</translation>
    </message>
    <message>
        <source>a value is longer than the driver says its column can hold</source>
        <translation>une valeur est plus longue que ce que le pilote indique pour sa colonne</translation>
    </message>
</context>
<context>
    <name>qdl::FieldColumns</name>
    <message>
        <source>Delete current field?</source>
        <translation>Supprimer le champ actuel ?</translation>
    </message>
</context>
<context>
    <name>qdl::FieldTypes</name>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>SmallInt</source>
        <translation>SmallInt</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléen</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monétaire</translation>
    </message>
    <message>
        <source>BCD</source>
        <translation>BCD</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>VarByte</source>
        <translation>Octets var.</translation>
    </message>
    <message>
        <source>Blob</source>
        <translation>Blob</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>qdl::FilterCriteria</name>
    <message>
        <source>Enter a valid number</source>
        <translation>Saisissez un nombre valide</translation>
    </message>
    <message>
        <source>Enter an alpha-numeric value</source>
        <translation>Saisissez une valeur alphanumérique</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Astuce : %1</translation>
    </message>
    <message>
        <source>The | character cannot be used in search values.</source>
        <translation>Le caractère | ne peut pas être utilisé dans les valeurs recherchées.</translation>
    </message>
    <message>
        <source>The ~ character cannot be used in search values.</source>
        <translation>Le caractère ~ ne peut pas être utilisé dans les valeurs recherchées.</translation>
    </message>
    <message>
        <source>The &apos; character cannot be used in search values.</source>
        <translation>Le caractère &apos; ne peut pas être utilisé dans les valeurs recherchées.</translation>
    </message>
    <message>
        <source>The %1 value is an invalid Date.</source>
        <translation>La valeur %1 n&apos;est pas une date valide.</translation>
    </message>
    <message>
        <source>Is Between requires two search values.</source>
        <translation>« Est compris entre » nécessite deux valeurs recherchées.</translation>
    </message>
</context>
<context>
    <name>qdl::FilterOperators</name>
    <message>
        <source>Is Equal To</source>
        <translation>Est égal à</translation>
    </message>
    <message>
        <source>Is Between</source>
        <translation>Est compris entre</translation>
    </message>
    <message>
        <source>Is Greater Than</source>
        <translation>Est supérieur à</translation>
    </message>
    <message>
        <source>Is Greater or Equal To</source>
        <translation>Est supérieur ou égal à</translation>
    </message>
    <message>
        <source>Is Less Than</source>
        <translation>Est inférieur à</translation>
    </message>
    <message>
        <source>Is Less or Equal To</source>
        <translation>Est inférieur ou égal à</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Is Not Equal To</source>
        <translation>N&apos;est pas égal à</translation>
    </message>
    <message>
        <source>Is Not Between</source>
        <translation>N&apos;est pas compris entre</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>Ne contient pas</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>And</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Use BLANK for empty fields</source>
        <translation>BLANK désigne les champs vides</translation>
    </message>
    <message>
        <source>Use TODAY for today&apos;s date</source>
        <translation>TODAY désigne la date d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Use % as wildcard (ex: street address %NW%)</source>
        <translation>% sert de joker (ex. : adresse %NW%)</translation>
    </message>
</context>
<context>
    <name>qdl::GridWords</name>
    <message>
        <source>HEADER</source>
        <translation>EN-TÊTE</translation>
    </message>
    <message>
        <source>TABLE</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>FIELD</source>
        <translation>CHAMP</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>SORT</source>
        <translation>TRI</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>LONGUEUR</translation>
    </message>
    <message>
        <source>ALIGN</source>
        <translation>ALIGNEMENT</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>LINK</source>
        <translation>LIEN</translation>
    </message>
    <message>
        <source>LINKING FIELD</source>
        <translation>CHAMP DE LIEN</translation>
    </message>
    <message>
        <source>TYPE1</source>
        <translation>TYPE1</translation>
    </message>
    <message>
        <source>TYPE2</source>
        <translation>TYPE2</translation>
    </message>
    <message>
        <source>FILTER %1</source>
        <translation>FILTRE %1</translation>
    </message>
    <message>
        <source>Not Equals</source>
        <translation>Différent</translation>
    </message>
    <message>
        <source>Not Between</source>
        <translation>Pas entre</translation>
    </message>
    <message>
        <source>Not Contains</source>
        <translation>Ne contient pas</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>qdl::HelpWindow</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Saisissez un mot à rechercher</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>qdl::Highlights</name>
    <message>
        <source>Highlight %1 needs a value to compare with (use &quot;is blank&quot; for empty fields).</source>
        <translation>La mise en évidence %1 a besoin d’une valeur de comparaison (choisissez « est vide » pour les champs vides).</translation>
    </message>
    <message>
        <source>The value of highlight %1 is longer than %2 characters.</source>
        <translation>La valeur de la mise en évidence %1 dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>Highlight %1 needs bold, a text colour or a background.</source>
        <translation>La mise en évidence %1 a besoin du gras, d’une couleur de texte ou d’un arrière-plan.</translation>
    </message>
    <message>
        <source>The highlights of this column take %1 characters, more than the %2 the report file keeps for them: shorten their values.</source>
        <translation>Les mises en évidence de cette colonne occupent %1 caractères, plus que les %2 que le fichier d’état leur réserve : raccourcissez leurs valeurs.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Light yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
</context>
<context>
    <name>qdl::Keyring</name>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être conservé dans le trousseau : %1</translation>
    </message>
</context>
<context>
    <name>qdl::LocalSql</name>
    <message>
        <source>the table %1 (%2) has no field %3</source>
        <translation>la table %1 (%2) n&apos;a pas de champ %3</translation>
    </message>
    <message>
        <source>unknown table %1 in %2.%3 (the statement&apos;s tables are %4)</source>
        <translation>table %1 inconnue dans %2.%3 (les tables de l&apos;instruction sont %4)</translation>
    </message>
    <message>
        <source>the field %1 is in both %2 and %3; write %2.%1 or %3.%1</source>
        <translation>le champ %1 figure à la fois dans %2 et dans %3 ; écrivez %2.%1 ou %3.%1</translation>
    </message>
    <message>
        <source>unknown field %1 (not in %2)</source>
        <translation>champ %1 inconnu (absent de %2)</translation>
    </message>
    <message>
        <source>unknown function %1 (the functions are COUNT, SUM, AVG, MIN, MAX, UPPER, LOWER, SUBSTRING, TRIM, EXTRACT and CAST)</source>
        <translation>fonction %1 inconnue (les fonctions sont COUNT, SUM, AVG, MIN, MAX, UPPER, LOWER, SUBSTRING, TRIM, EXTRACT et CAST)</translation>
    </message>
    <message>
        <source>the text starting here has no closing &apos;</source>
        <translation>le texte qui commence ici n&apos;a pas de &apos; fermant</translation>
    </message>
    <message>
        <source>the name starting here has no closing &quot;</source>
        <translation>le nom qui commence ici n&apos;a pas de &quot; fermant</translation>
    </message>
    <message>
        <source>the end of the statement</source>
        <translation>la fin de l&apos;instruction</translation>
    </message>
    <message>
        <source>SQL error at position %1 (line %2, column %3): %4</source>
        <translation>Erreur SQL à la position %1 (ligne %2, colonne %3) : %4</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; is not part of the SQL language</source>
        <translation>le caractère &apos;%1&apos; ne fait pas partie du langage SQL</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>attendu : %1, trouvé : %2</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>a table name</source>
        <translation>un nom de table</translation>
    </message>
    <message>
        <source>a less deeply nested expression</source>
        <translation>une expression moins imbriquée</translation>
    </message>
    <message>
        <source>a shorter chain of operators (at most %1 levels)</source>
        <translation>une chaîne d&apos;opérateurs plus courte (au plus %1 niveaux)</translation>
    </message>
    <message>
        <source>an expression</source>
        <translation>une expression</translation>
    </message>
    <message>
        <source>a field name after &apos;.&apos;</source>
        <translation>un nom de champ après &apos;.&apos;</translation>
    </message>
    <message>
        <source>a type name</source>
        <translation>un nom de type</translation>
    </message>
    <message>
        <source>a length</source>
        <translation>une longueur</translation>
    </message>
    <message>
        <source>a number of decimals</source>
        <translation>un nombre de décimales</translation>
    </message>
    <message>
        <source>arithmetic needs numbers, but %1 is a %2 value</source>
        <translation>le calcul demande des nombres, mais %1 est une valeur de type %2</translation>
    </message>
    <message>
        <source>the name %1 stands for two tables; give one of them another correlation name</source>
        <translation>le nom %1 désigne deux tables ; donnez à l&apos;une d&apos;elles un autre nom de corrélation</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 doit être un nombre</translation>
    </message>
    <message>
        <source>%1 takes one value</source>
        <translation>%1 prend une seule valeur</translation>
    </message>
    <message>
        <source>TRIM removes one character, not %1</source>
        <translation>TRIM retire un seul caractère, pas %1</translation>
    </message>
    <message>
        <source>EXTRACT takes YEAR, MONTH, DAY, HOUR, MINUTE or SECOND, not %1</source>
        <translation>EXTRACT prend YEAR, MONTH, DAY, HOUR, MINUTE ou SECOND, pas %1</translation>
    </message>
    <message>
        <source>EXTRACT(%1 FROM ...) needs a %2, but %3 is a %4</source>
        <translation>EXTRACT(%1 FROM ...) demande %2, mais %3 est de type %4</translation>
    </message>
    <message>
        <source>time or timestamp</source>
        <translation>une heure ou un horodatage</translation>
    </message>
    <message>
        <source>date or timestamp</source>
        <translation>une date ou un horodatage</translation>
    </message>
    <message>
        <source>unknown type %1 in CAST</source>
        <translation>type %1 inconnu dans CAST</translation>
    </message>
    <message>
        <source>the aggregate %1 cannot stand in %2; conditions on aggregates belong in HAVING</source>
        <translation>l&apos;agrégat %1 ne peut pas figurer dans %2 ; les conditions sur des agrégats vont dans HAVING</translation>
    </message>
    <message>
        <source>a join condition</source>
        <translation>une condition de jointure</translation>
    </message>
    <message>
        <source>aggregates cannot be nested: %1</source>
        <translation>les agrégats ne peuvent pas être imbriqués : %1</translation>
    </message>
    <message>
        <source>only COUNT takes *: %1</source>
        <translation>seul COUNT prend * : %1</translation>
    </message>
    <message>
        <source>%1 needs numbers, but %2 is a %3 value</source>
        <translation>%1 demande des nombres, mais %2 est une valeur de type %3</translation>
    </message>
    <message>
        <source>position %1 is not in the select list (1 to %2)</source>
        <translation>la position %1 n&apos;est pas dans la liste de sélection (1 à %2)</translation>
    </message>
    <message>
        <source>%1.%2 in %3 is neither grouped nor aggregated; add it to GROUP BY or use it in an aggregate</source>
        <translation>%1.%2 dans %3 n&apos;est ni groupé ni agrégé ; ajoutez-le à GROUP BY ou utilisez-le dans un agrégat</translation>
    </message>
    <message>
        <source>GROUP BY cannot name *</source>
        <translation>GROUP BY ne peut pas nommer *</translation>
    </message>
    <message>
        <source>the select list</source>
        <translation>la liste de sélection</translation>
    </message>
    <message>
        <source>date (%1 or YYYY-MM-DD)</source>
        <translation>date (%1 ou YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>logical value (T, F, TRUE, FALSE, Y, N, YES or NO)</source>
        <translation>valeur logique (T, F, TRUE, FALSE, Y, N, YES ou NO)</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid %2 to compare with %3</source>
        <translation>&apos;%1&apos; n&apos;est pas valide comme %2 à comparer avec %3</translation>
    </message>
    <message>
        <source>ORDER BY position %1 is not in the select list (1 to %2)</source>
        <translation>ORDER BY : la position %1 n&apos;est pas dans la liste de sélection (1 à %2)</translation>
    </message>
    <message>
        <source>ORDER BY %1 is neither grouped nor aggregated</source>
        <translation>ORDER BY %1 n&apos;est ni groupé ni agrégé</translation>
    </message>
    <message>
        <source>* cannot have an alias</source>
        <translation>* ne peut pas avoir d&apos;alias</translation>
    </message>
    <message>
        <source>unknown table %1 in %1.*</source>
        <translation>table %1 inconnue dans %1.*</translation>
    </message>
    <message>
        <source>* stands only in the select list and in COUNT(*)</source>
        <translation>* ne figure que dans la liste de sélection et dans COUNT(*)</translation>
    </message>
    <message>
        <source>this expression is not supported</source>
        <translation>cette expression n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>YEAR, MONTH, DAY, HOUR, MINUTE or SECOND</source>
        <translation>YEAR, MONTH, DAY, HOUR, MINUTE ou SECOND</translation>
    </message>
</context>
<context>
    <name>qdl::Platform</name>
    <message>
        <source>Path not found: %1 (drive %2: is not mapped)</source>
        <translation>Chemin introuvable : %1 (le lecteur %2: n&apos;est pas associé)</translation>
    </message>
    <message>
        <source>Path not found: %1 (%2 is not a directory)</source>
        <translation>Chemin introuvable : %1 (%2 n&apos;est pas un dossier)</translation>
    </message>
    <message>
        <source>Path not found: %1 (no %2 in %3)</source>
        <translation>Chemin introuvable : %1 (pas de %2 dans %3)</translation>
    </message>
    <message>
        <source>Path not found: %1 (no file name)</source>
        <translation>Chemin introuvable : %1 (aucun nom de fichier)</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>An unexpected error occurred: %1</source>
        <translation>Une erreur inattendue s&apos;est produite : %1</translation>
    </message>
    <message>
        <source>the file cannot be created</source>
        <translation>le fichier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the disk is full or the file is too large</source>
        <translation>le disque est plein ou le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>aucun fichier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file, a character device or a pipe</source>
        <translation>ce n&apos;est ni un fichier ordinaire, ni un périphérique caractère, ni un tube</translation>
    </message>
    <message>
        <source>the file was not created</source>
        <translation>le fichier n&apos;a pas été créé</translation>
    </message>
    <message>
        <source> [No]</source>
        <translation> [Non]</translation>
    </message>
    <message>
        <source> [Cancel]</source>
        <translation> [Annuler]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a device or a socket)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un tube, un périphérique ou un socket)</translation>
    </message>
    <message>
        <source>Missing parameter: %1</source>
        <translation>Paramètre manquant : %1</translation>
    </message>
</context>
<context>
    <name>qdl::QtPrinterDevice</name>
    <message>
        <source>A print job is running already.</source>
        <translation>Une impression est déjà en cours.</translation>
    </message>
    <message>
        <source>No printer is installed, and no file to print to was chosen.</source>
        <translation>Aucune imprimante n&apos;est installée et aucun fichier d&apos;impression n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit : %2.</translation>
    </message>
    <message>
        <source>The printer %1 cannot start the print job.</source>
        <translation>L&apos;imprimante %1 ne peut pas commencer l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer %1 cannot start a new page.</source>
        <translation>L&apos;imprimante %1 ne peut pas commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The print job on %1 could not be finished.</source>
        <translation>L&apos;impression sur %1 n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Le fichier %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>it was cut short</source>
        <translation>il a été tronqué</translation>
    </message>
    <message>
        <source>The orientation cannot change while a job prints.</source>
        <translation>L&apos;orientation ne peut pas changer pendant une impression.</translation>
    </message>
    <message>
        <source>No print job is running.</source>
        <translation>Aucune impression n&apos;est en cours.</translation>
    </message>
</context>
<context>
    <name>qdl::QtPrompter</name>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
<context>
    <name>qdl::ReportEngine</name>
    <message>
        <source>Canceling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>Printing Page %1</source>
        <translation>Impression de la page %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Column Error</source>
        <translation>Erreur de colonne</translation>
    </message>
    <message>
        <source>ERROR: The number of displayed columns from Define Search and View SQL do not match.</source>
        <translation>ERREUR : le nombre de colonnes affichées dans « Définir la recherche » et « Voir le SQL » ne concorde pas.</translation>
    </message>
    <message>
        <source>ERROR: The maximum of 50 displayed columns has been exceeded.</source>
        <translation>ERREUR : le maximum de 50 colonnes affichées est dépassé.</translation>
    </message>
    <message>
        <source>0 Records</source>
        <translation>0 enregistrement</translation>
    </message>
    <message>
        <source>ERROR: No records were found that match your search criteria.</source>
        <translation>ERREUR : aucun enregistrement ne correspond à vos critères de recherche.</translation>
    </message>
    <message>
        <source>ERROR: The margins and fonts leave no room for a body row.</source>
        <translation>ERREUR : les marges et les polices ne laissent aucune place pour une ligne.</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Erreur de mise en page</translation>
    </message>
    <message>
        <source>ERROR: Page %1 is past the end: the report has %2.</source>
        <translation>ERREUR : la page %1 est au-delà de la fin : le rapport en compte %2.</translation>
    </message>
    <message>
        <source>Report Printed</source>
        <translation>Rapport imprimé</translation>
    </message>
    <message>
        <source>Quendel report</source>
        <translation>Rapport Quendel</translation>
    </message>
    <message>
        <source>Printing Canceled</source>
        <translation>Impression annulée</translation>
    </message>
    <message>
        <source>Printing Error</source>
        <translation>Erreur d&apos;impression</translation>
    </message>
    <message>
        <source>Preview Error</source>
        <translation>Erreur d&apos;aperçu</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
</context>
<context>
    <name>qdl::ReportFile</name>
    <message>
        <source>The report file is damaged: %1</source>
        <translation>Le fichier de rapport est endommagé : %1</translation>
    </message>
    <message>
        <source>line %1 holds a NUL byte.</source>
        <translation>la ligne %1 contient un octet NUL.</translation>
    </message>
    <message>
        <source>The report file is damaged: it ends before its %1 section.</source>
        <translation>Le fichier de rapport est endommagé : il se termine avant sa section %1.</translation>
    </message>
    <message>
        <source>The report file is damaged: ColumnCount %1 is out of range.</source>
        <translation>Le fichier de rapport est endommagé : ColumnCount %1 est hors limites.</translation>
    </message>
    <message>
        <source>The file you have selected is not a valid report file.</source>
        <translation>Le fichier sélectionné n&apos;est pas un fichier de rapport valide.</translation>
    </message>
    <message>
        <source>line 2 should give the file format version (FileVersion=1.0), but reads &quot;%1&quot;.</source>
        <translation>la ligne 2 devrait donner la version du format de fichier (FileVersion=1.0), mais contient « %1 ».</translation>
    </message>
    <message>
        <source>ERROR: This is a version %1 report file format.  You need this version or later of Quendel to open this file.</source>
        <translation>ERREUR : ce fichier de rapport est au format de la version %1. Il faut cette version de Quendel ou une plus récente pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The SETTINGS section is invalid or not found.</source>
        <translation>La section SETTINGS est invalide ou introuvable.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>heading</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>sort</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>filter 1</source>
        <translation>Filtre 1</translation>
    </message>
    <message>
        <source>filter 2</source>
        <translation>Filtre 2</translation>
    </message>
    <message>
        <source>filter 3</source>
        <translation>Filtre 3</translation>
    </message>
    <message>
        <source>filter 4</source>
        <translation>Filtre 4</translation>
    </message>
    <message>
        <source>filter 5</source>
        <translation>Filtre 5</translation>
    </message>
    <message>
        <source>spare row</source>
        <translation>Ligne de réserve</translation>
    </message>
    <message>
        <source>table location</source>
        <translation>Emplacement de la table</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>filter record 1</source>
        <translation>Enregistrement du filtre 1</translation>
    </message>
    <message>
        <source>filter record 2</source>
        <translation>Enregistrement du filtre 2</translation>
    </message>
    <message>
        <source>filter record 3</source>
        <translation>Enregistrement du filtre 3</translation>
    </message>
    <message>
        <source>filter record 4</source>
        <translation>Enregistrement du filtre 4</translation>
    </message>
    <message>
        <source>filter record 5</source>
        <translation>Enregistrement du filtre 5</translation>
    </message>
    <message>
        <source>alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>left linking field</source>
        <translation>Champ de lien gauche</translation>
    </message>
    <message>
        <source>link word</source>
        <translation>Mot de lien</translation>
    </message>
    <message>
        <source>right linking field</source>
        <translation>Champ de lien droit</translation>
    </message>
    <message>
        <source>left type</source>
        <translation>Type gauche</translation>
    </message>
    <message>
        <source>right type</source>
        <translation>Type droit</translation>
    </message>
    <message>
        <source>The report cannot be saved: the setting %1 holds a line break, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : le paramètre %1 contient un saut de ligne, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the location of table %1 holds a line break, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;emplacement de la table %1 contient un saut de ligne, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the location of table %1 holds the character ~, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;emplacement de la table %1 contient le caractère ~, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the alias of table %1 holds a line break, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;alias de la table %1 contient un saut de ligne, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the alias of table %1 holds the character ~, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;alias de la table %1 contient le caractère ~, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of column %2 holds a line break, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : la ligne « %1 » de la colonne %2 contient un saut de ligne, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of column %2 holds the character ~, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : la ligne « %1 » de la colonne %2 contient le caractère ~, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of link %2 holds a line break, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;élément « %1 » du lien %2 contient un saut de ligne, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The report cannot be saved: the %1 of link %2 holds the character ~, which a report file cannot store.</source>
        <translation>Impossible d&apos;enregistrer le rapport : l&apos;élément « %1 » du lien %2 contient le caractère ~, qu&apos;un fichier de rapport ne peut pas stocker.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. The file was not changed.</source>
        <translation>Impossible d&apos;écrire %1 : %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>table alias</source>
        <translation>alias de table</translation>
    </message>
    <message>
        <source>field or expression</source>
        <translation>champ ou expression</translation>
    </message>
    <message>
        <source>record of filter 1</source>
        <translation>enregistrement du filtre 1</translation>
    </message>
    <message>
        <source>record of filter 2</source>
        <translation>enregistrement du filtre 2</translation>
    </message>
    <message>
        <source>record of filter 4</source>
        <translation>enregistrement du filtre 4</translation>
    </message>
    <message>
        <source>line %1: the %2 is %3 characters long, more than the %4 a cell holds.</source>
        <translation>ligne %1 : « %2 » compte %3 caractères, plus que les %4 qu&apos;une cellule contient.</translation>
    </message>
    <message>
        <source>line %1: a link field is %2 characters long, more than the %3 a cell holds.</source>
        <translation>ligne %1 : un champ de lien compte %2 caractères, plus que les %3 qu&apos;une cellule contient.</translation>
    </message>
</context>
<context>
    <name>qdl::ReportFlows</name>
    <message>
        <source>Report Files (*.%1)</source>
        <translation>Fichiers de rapport (*.%1)</translation>
    </message>
    <message>
        <source>Save changes to report before continuing?</source>
        <translation>Enregistrer les modifications du rapport avant de continuer ?</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Save changes to current report before opening another?</source>
        <translation>Enregistrer les modifications du rapport actuel avant d&apos;en ouvrir un autre ?</translation>
    </message>
    <message>
        <source>Open Report</source>
        <translation>Ouvrir un rapport</translation>
    </message>
</context>
<context>
    <name>qdl::ReportLogo</name>
    <message>
        <source>The logo %1 is not shown: %2</source>
        <translation>Le logo %1 n&apos;est pas affiché : %2</translation>
    </message>
    <message>
        <source>the file is larger than 16 MB.</source>
        <translation>le fichier dépasse 16 Mo.</translation>
    </message>
    <message>
        <source>it is no PNG, JPEG or SVG file.</source>
        <translation>ce n&apos;est pas un fichier PNG, JPEG ou SVG.</translation>
    </message>
    <message>
        <source>the SVG file is damaged.</source>
        <translation>le fichier SVG est endommagé.</translation>
    </message>
    <message>
        <source>the image is larger than 8192 pixels a side or 16 million pixels.</source>
        <translation>l&apos;image dépasse 8192 pixels de côté ou 16 millions de pixels.</translation>
    </message>
    <message>
        <source>the image file is damaged.</source>
        <translation>le fichier image est endommagé.</translation>
    </message>
    <message>
        <source>no temporary file for the workbook.</source>
        <translation>aucun fichier temporaire pour le classeur.</translation>
    </message>
    <message>
        <source>the SVG file names other files.</source>
        <translation>le fichier SVG fait référence à d&apos;autres fichiers.</translation>
    </message>
</context>
<context>
    <name>qdl::ReportPage</name>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>%1, Page %2</source>
        <translation>%1, page %2</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(suite)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
</context>
<context>
    <name>qdl::ReportParameters</name>
    <message>
        <source>The parameter %1 has no value.</source>
        <translation>Le paramètre %1 n&apos;a pas de valeur.</translation>
    </message>
    <message>
        <source>The value of %1 is no date: %2</source>
        <translation>La valeur de %1 n&apos;est pas une date : %2</translation>
    </message>
    <message>
        <source>The value of %1 is no number: %2</source>
        <translation>La valeur de %1 n&apos;est pas un nombre : %2</translation>
    </message>
</context>
<context>
    <name>qdl::ReportSession</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>%1: Untitled</source>
        <translation>%1 : Sans titre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>qdl::ReportSql</name>
    <message>
        <source>ERROR: Data types of Unknown, Blob and Graphic cannot be queried.</source>
        <translation>ERREUR : les types Inconnu, Blob et Graphique ne peuvent pas être interrogés.</translation>
    </message>
    <message>
        <source>ERROR: The filter record %1 holds an unknown operator.</source>
        <translation>ERREUR : l&apos;enregistrement de filtre %1 contient un opérateur inconnu.</translation>
    </message>
    <message>
        <source>ERROR: The maximum of 20 tables has been exceeded in this report.</source>
        <translation>ERREUR : ce rapport dépasse le maximum de 20 tables.</translation>
    </message>
    <message>
        <source>ERROR: %1 is missing its Right Table Link.</source>
        <translation>ERREUR : il manque le lien de table droit de %1.</translation>
    </message>
    <message>
        <source>ERROR: %1 is missing its left Table Link.</source>
        <translation>ERREUR : il manque le lien de table gauche de %1.</translation>
    </message>
    <message>
        <source>ERROR: The link word %1 of %2 is not a comparison.</source>
        <translation>ERREUR : le mot de lien %1 de %2 n&apos;est pas une comparaison.</translation>
    </message>
    <message>
        <source>ERROR: The table %1 must be linked to another Table, or dropped from the report.</source>
        <translation>ERREUR : la table %1 doit être liée à une autre table ou retirée du rapport.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Reading %1: %2</source>
        <translation>Lecture de %1 : %2</translation>
    </message>
    <message>
        <source>Compiling SQL...</source>
        <translation>Compilation du SQL…</translation>
    </message>
    <message>
        <source>Query Canceled</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>Query Error</source>
        <translation>Erreur de requête</translation>
    </message>
    <message>
        <source>ERROR: The field expression %1 does not contain a valid table name.</source>
        <translation>ERREUR : l&apos;expression de champ %1 ne contient pas de nom de table valide.</translation>
    </message>
    <message>
        <source>ERROR: No database fields have been selected.</source>
        <translation>ERREUR : aucun champ de base de données n&apos;a été sélectionné.</translation>
    </message>
    <message>
        <source>ERROR: The CONTAINS command cannot be used on aggregates and custom expressions.</source>
        <translation>ERREUR : la commande CONTAINS ne peut pas s&apos;appliquer aux agrégats ni aux expressions personnalisées.</translation>
    </message>
    <message>
        <source>The database engine does not correctly process search filters on calculated columns when searching Paradox and dBase tables.  See &quot;Troubleshooting Tips and Tricks&quot; in QDLHELP.HLP for a workaround.</source>
        <translation>Le moteur de base de données ne traite pas correctement les filtres de recherche sur les colonnes calculées dans les tables Paradox et dBase.  Voir « Troubleshooting Tips and Tricks » dans QDLHELP.HLP pour contourner le problème.</translation>
    </message>
    <message>
        <source>Regenerate SQL code from Define Search and Link Tables, overwriting manual changes?</source>
        <translation>Régénérer le code SQL à partir de « Définir la recherche » et « Lier les tables », en écrasant les modifications manuelles ?</translation>
    </message>
    <message>
        <source>SQL Error</source>
        <translation>Erreur SQL</translation>
    </message>
    <message>
        <source>The filter value %1 is no number; a text here must be in single quotes.</source>
        <translation>La valeur de filtre %1 n&apos;est pas un nombre ; un texte doit ici être entre apostrophes.</translation>
    </message>
</context>
<context>
    <name>qdl::TableFiles</name>
    <message>
        <source>%1: code page %2 cannot be written</source>
        <translation>%1 : la page de codes %2 ne peut pas être écrite</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1 : %2</translation>
    </message>
    <message>
        <source>Tables of this kind are not written by a copy</source>
        <translation>Les tables de ce type ne sont pas écrites par une copie</translation>
    </message>
    <message>
        <source>Cannot write the table&apos;s rows: %1</source>
        <translation>Impossible d&apos;écrire les lignes de la table : %1</translation>
    </message>
    <message>
        <source>the file is too short for a dBase table (%1 bytes)</source>
        <translation>le fichier est trop court pour une table dBase (%1 octets)</translation>
    </message>
    <message>
        <source>dBase II (FoxBASE) tables are not supported; save the table as dBase III or later</source>
        <translation>les tables dBase II (FoxBASE) ne sont pas prises en charge ; enregistrez la table au format dBase III ou ultérieur</translation>
    </message>
    <message>
        <source>not a dBase table (version byte 0x%1 at byte 0)</source>
        <translation>ce n&apos;est pas une table dBase (octet de version 0x%1 à l&apos;octet 0)</translation>
    </message>
    <message>
        <source>header length %1 at byte 8 does not fit the file (%2 bytes)</source>
        <translation>la longueur d&apos;en-tête %1 à l&apos;octet 8 ne correspond pas au fichier (%2 octets)</translation>
    </message>
    <message>
        <source>record length %1 at byte 10 is not valid</source>
        <translation>la longueur d&apos;enregistrement %1 à l&apos;octet 10 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>field %1 has length 0 at byte %2</source>
        <translation>le champ %1 a la longueur 0 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>the fields need %1 bytes per record, the header (byte 10) gives %2</source>
        <translation>les champs demandent %1 octets par enregistrement, l&apos;en-tête (octet 10) en indique %2</translation>
    </message>
    <message>
        <source>the _NullFlags field has %1 bits for %2 nullable fields</source>
        <translation>le champ _NullFlags a %1 bits pour %2 champs pouvant être vides</translation>
    </message>
    <message>
        <source>the memo file is too short for its header</source>
        <translation>le fichier mémo est trop court pour son en-tête</translation>
    </message>
    <message>
        <source>the memo block size (byte 6) is 0</source>
        <translation>la taille de bloc du fichier mémo (octet 6) est 0</translation>
    </message>
    <message>
        <source>memo block %1 (byte %2) lies past the end of the file (%3 bytes)</source>
        <translation>le bloc mémo %1 (octet %2) se trouve après la fin du fichier (%3 octets)</translation>
    </message>
    <message>
        <source>the memo in block %1 has the invalid length %2</source>
        <translation>le mémo du bloc %1 a la longueur non valide %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: a memo of %2 bytes is too large</source>
        <translation>%1 : un mémo de %2 octets est trop volumineux</translation>
    </message>
    <message>
        <source>%1: the memo file is larger than dBase allows</source>
        <translation>%1 : le fichier mémo dépasse la taille permise par dBase</translation>
    </message>
    <message>
        <source>the text of %1 characters is longer than the field (%2)</source>
        <translation>le texte de %1 caractères est plus long que le champ (%2)</translation>
    </message>
    <message>
        <source>%1 does not fit the field (width %2, %3 decimals)</source>
        <translation>%1 ne tient pas dans le champ (largeur %2, %3 décimales)</translation>
    </message>
    <message>
        <source>the date %1 is outside the years 1 to 9999 dBase holds</source>
        <translation>la date %1 est hors des années 1 à 9999 que dBase accepte</translation>
    </message>
    <message>
        <source>%1: the table is already finished</source>
        <translation>%1 : la table est déjà terminée</translation>
    </message>
    <message>
        <source>%1: a record has %2 values for %3 fields</source>
        <translation>%1 : un enregistrement a %2 valeurs pour %3 champs</translation>
    </message>
    <message>
        <source>%1: too many records for dBase</source>
        <translation>%1 : trop d&apos;enregistrements pour dBase</translation>
    </message>
    <message>
        <source>%1: field %2: %3</source>
        <translation>%1 : champ %2 : %3</translation>
    </message>
    <message>
        <source>the %1 &apos;%2&apos; is not a %3</source>
        <translation>%1 &apos;%2&apos; n&apos;est pas un %3</translation>
    </message>
    <message>
        <source>%1 cannot be stored</source>
        <translation>%1 ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>the timestamp %1 has a time of day a date field cannot hold</source>
        <translation>l&apos;horodatage %1 comporte une heure qu&apos;un champ date ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1 cannot be written in code page %2 (character &apos;%3&apos;)</source>
        <translation>%1 ne peut pas être écrit dans la page de codes %2 (caractère &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>the file ends at byte %1 inside %2 (bytes %3 to %4)</source>
        <translation>le fichier se termine à l&apos;octet %1 au milieu de %2 (octets %3 à %4)</translation>
    </message>
    <message>
        <source>%1 changed after the statement ran; run it again</source>
        <translation>%1 a été modifié après l&apos;exécution de l&apos;instruction ; exécutez-la à nouveau</translation>
    </message>
    <message>
        <source>cannot read %1 at byte %2: %3</source>
        <translation>impossible de lire %1 à l&apos;octet %2 : %3</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, which is not a block of the file (%2 bytes)</source>
        <translation>un pointeur de blob mène à l&apos;octet %1, qui n&apos;est pas un bloc du fichier (%2 octets)</translation>
    </message>
    <message>
        <source>the file ends inside the block at byte %1</source>
        <translation>le fichier se termine au milieu du bloc à l&apos;octet %1</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, a block of type %2 instead of a single-blob block</source>
        <translation>un pointeur de blob mène à l&apos;octet %1, un bloc de type %2 au lieu d&apos;un bloc à blob unique</translation>
    </message>
    <message>
        <source>the blob at byte %1 holds %2 bytes, its record says %3</source>
        <translation>le blob à l&apos;octet %1 contient %2 octets, son enregistrement en indique %3</translation>
    </message>
    <message>
        <source>a blob pointer leads to byte %1, a block of type %2 instead of a sub-allocated block</source>
        <translation>un pointeur de blob mène à l&apos;octet %1, un bloc de type %2 au lieu d&apos;un bloc subdivisé</translation>
    </message>
    <message>
        <source>a blob pointer names entry %1 of the block at byte %2 (0 to 63)</source>
        <translation>un pointeur de blob désigne l&apos;entrée %1 du bloc à l&apos;octet %2 (0 à 63)</translation>
    </message>
    <message>
        <source>entry %1 of the block at byte %2 (start %3, %4 bytes) does not match its record (%5 bytes)</source>
        <translation>l&apos;entrée %1 du bloc à l&apos;octet %2 (début %3, %4 octets) ne correspond pas à son enregistrement (%5 octets)</translation>
    </message>
    <message>
        <source>the file is too short for a Paradox table (%1 bytes)</source>
        <translation>le fichier est trop court pour une table Paradox (%1 octets)</translation>
    </message>
    <message>
        <source>not a Paradox data table (file type %1 at byte 4; index and other files cannot be opened as tables)</source>
        <translation>ce n&apos;est pas une table de données Paradox (type de fichier %1 à l&apos;octet 4 ; les index et autres fichiers ne s&apos;ouvrent pas comme des tables)</translation>
    </message>
    <message>
        <source>unknown Paradox version byte %1 at byte 57</source>
        <translation>octet de version Paradox %1 inconnu à l&apos;octet 57</translation>
    </message>
    <message>
        <source>block size of %1 KB at byte 5 is not 1 to 32 KB</source>
        <translation>la taille de bloc de %1 Ko à l&apos;octet 5 n&apos;est pas comprise entre 1 et 32 Ko</translation>
    </message>
    <message>
        <source>field count %1 at byte 33 is not valid</source>
        <translation>le nombre de champs %1 à l&apos;octet 33 n&apos;est pas valide</translation>
    </message>
    <message>
        <source>the file ends at byte %1 inside the header</source>
        <translation>le fichier se termine à l&apos;octet %1 au milieu de l&apos;en-tête</translation>
    </message>
    <message>
        <source>header size %1 at byte 2 does not fit the file (%2 bytes)</source>
        <translation>la taille d&apos;en-tête %1 à l&apos;octet 2 ne correspond pas au fichier (%2 octets)</translation>
    </message>
    <message>
        <source>the table is encrypted (password protected); encrypted Paradox tables cannot be read</source>
        <translation>la table est chiffrée (protégée par mot de passe) ; les tables Paradox chiffrées ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>the header (%1 bytes) ends inside %2 at byte %3</source>
        <translation>l&apos;en-tête (%1 octets) se termine au milieu de %2 à l&apos;octet %3</translation>
    </message>
    <message>
        <source>field %1 has the unknown type 0x%2 at byte %3</source>
        <translation>le champ %1 a le type inconnu 0x%2 à l&apos;octet %3</translation>
    </message>
    <message>
        <source>field %1 (type %2) has the invalid size %3 at byte %4</source>
        <translation>le champ %1 (type %2) a la taille non valide %3 à l&apos;octet %4</translation>
    </message>
    <message>
        <source>record size %1 at byte 0 differs from the %2 bytes of its fields</source>
        <translation>la taille d&apos;enregistrement %1 à l&apos;octet 0 diffère des %2 octets de ses champs</translation>
    </message>
    <message>
        <source>a record of %1 bytes does not fit a block of %2 bytes</source>
        <translation>un enregistrement de %1 octets ne tient pas dans un bloc de %2 octets</translation>
    </message>
    <message>
        <source>the header (%1 bytes) ends inside the name of field %2 at byte %3</source>
        <translation>l&apos;en-tête (%1 octets) se termine au milieu du nom du champ %2 à l&apos;octet %3</translation>
    </message>
    <message>
        <source>data block %1 at byte %2: %3</source>
        <translation>bloc de données %1 à l&apos;octet %2 : %3</translation>
    </message>
    <message>
        <source>the block chain leads to block %1, past the end of the file (%2 blocks)</source>
        <translation>la chaîne de blocs mène au bloc %1, au-delà de la fin du fichier (%2 blocs)</translation>
    </message>
    <message>
        <source>the block chain loops back to block %1</source>
        <translation>la chaîne de blocs revient au bloc %1</translation>
    </message>
    <message>
        <source>the header announces %1 records, but its chain of data blocks ends after %2</source>
        <translation>l&apos;en-tête annonce %1 enregistrements, mais sa chaîne de blocs de données s&apos;arrête après %2</translation>
    </message>
    <message>
        <source>the text holds a NUL character</source>
        <translation>le texte contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 est hors limites (%2 à %3)</translation>
    </message>
    <message>
        <source>%1 has more digits than a BCD field with %2 decimals holds</source>
        <translation>%1 a plus de chiffres qu&apos;un champ BCD à %2 décimales n&apos;en contient</translation>
    </message>
    <message>
        <source>%1 bytes are more than the field holds (%2)</source>
        <translation>%1 octets dépassent ce que le champ contient (%2)</translation>
    </message>
    <message>
        <source>a blob of %1 bytes is too large</source>
        <translation>un blob de %1 octets est trop volumineux</translation>
    </message>
    <message>
        <source>%1: the header changed size while writing</source>
        <translation>%1 : l&apos;en-tête a changé de taille pendant l&apos;écriture</translation>
    </message>
    <message>
        <source>%1: the schema file %2 is missing; a text table needs one to describe its fields</source>
        <translation>%1 : le fichier de schéma %2 est absent ; une table texte en a besoin pour décrire ses champs</translation>
    </message>
    <message>
        <source>the schema file is too large</source>
        <translation>le fichier de schéma est trop volumineux</translation>
    </message>
    <message>
        <source>%1: code page %2 is not known</source>
        <translation>%1 : la page de codes %2 est inconnue</translation>
    </message>
    <message>
        <source>%1: not a table file (the extension must be .DB, .DBF or .TXT)</source>
        <translation>%1 : ce n&apos;est pas un fichier de table (l&apos;extension doit être .DB, .DBF ou .TXT)</translation>
    </message>
    <message>
        <source>%1: tables of this kind are not written by the table files</source>
        <translation>%1 : les tables de ce type ne sont pas écrites par les fichiers de table</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <translation>ligne %1, champ %2 : %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no whole number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is out of range for %2</source>
        <translation>%1 est hors limites pour %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no logical value (T or F)</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur logique (T ou F)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date (YYYY-MM-DD or MM/DD/YYYY)</source>
        <translation>&apos;%1&apos; n&apos;est pas une date (YYYY-MM-DD ou MM/DD/YYYY)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no time (HH:MM:SS)</source>
        <translation>&apos;%1&apos; n&apos;est pas une heure (HH:MM:SS)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no timestamp (YYYY-MM-DD HH:MM:SS)</source>
        <translation>&apos;%1&apos; n&apos;est pas un horodatage (YYYY-MM-DD HH:MM:SS)</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1 : ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1: the schema defines no fields</source>
        <translation>%1 : le schéma ne définit aucun champ</translation>
    </message>
    <message>
        <source>%1: a VARYING schema needs a SEPARATOR</source>
        <translation>%1 : un schéma VARYING demande un SEPARATOR</translation>
    </message>
    <message>
        <source>a text table cannot hold a text with a line break</source>
        <translation>une table texte ne peut pas contenir de texte avec un saut de ligne</translation>
    </message>
    <message>
        <source>the time %1 has milliseconds a field of width %2 cannot hold</source>
        <translation>l&apos;heure %1 comporte des millisecondes qu&apos;un champ de largeur %2 ne peut pas contenir</translation>
    </message>
    <message>
        <source>the timestamp %1 has milliseconds a field of width %2 cannot hold</source>
        <translation>l&apos;horodatage %1 comporte des millisecondes qu&apos;un champ de largeur %2 ne peut pas contenir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than the field&apos;s width of %2</source>
        <translation>&apos;%1&apos; dépasse la largeur du champ, %2</translation>
    </message>
    <message>
        <source>%1: the schema cannot be written in code page %2</source>
        <translation>%1 : le schéma ne peut pas être écrit dans la page de codes %2</translation>
    </message>
    <message>
        <source>numbers with %1 digits and %2 decimals do not fit a dBase numeric field (%3 characters)</source>
        <translation>des nombres de %1 chiffres et %2 décimales ne tiennent pas dans un champ numérique dBase (%3 caractères)</translation>
    </message>
    <message>
        <source>numbers this wide do not fit a text table field</source>
        <translation>des nombres aussi larges ne tiennent pas dans un champ de table texte</translation>
    </message>
    <message>
        <source>a text table cannot hold texts with line breaks</source>
        <translation>une table texte ne peut pas contenir de textes avec des sauts de ligne</translation>
    </message>
    <message>
        <source>a text table cannot hold binary data</source>
        <translation>une table texte ne peut pas contenir de données binaires</translation>
    </message>
    <message>
        <source>the memo</source>
        <translation>le mémo</translation>
    </message>
    <message>
        <source>the schema</source>
        <translation>le schéma</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>l&apos;en-tête</translation>
    </message>
    <message>
        <source>the memo in block %1</source>
        <translation>le mémo du bloc %1</translation>
    </message>
    <message>
        <source>%1: the header announces %2 records, the file holds %3 whole records; the missing ones are left out</source>
        <translation>%1 : l&apos;en-tête annonce %2 enregistrements, le fichier en contient %3 entiers ; ceux qui manquent sont omis</translation>
    </message>
    <message>
        <source>%1: record %2, field %3: %4; read as blank</source>
        <translation>%1 : enregistrement %2, champ %3 : %4 ; lu comme vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no memo block number</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro de bloc de mémo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no date</source>
        <translation>&apos;%1&apos; n&apos;est pas une date</translation>
    </message>
    <message>
        <source>day %1, %2 ms is no date and time</source>
        <translation>le jour %1, %2 ms n&apos;est pas une date et heure</translation>
    </message>
    <message>
        <source>%1 ms is no timestamp</source>
        <translation>%1 ms n&apos;est pas un horodatage</translation>
    </message>
    <message>
        <source>%1: the memo file is missing; memo fields read as blank</source>
        <translation>%1 : le fichier de mémos manque ; les champs mémo sont lus comme vides</translation>
    </message>
    <message>
        <source>a dBase table holds at most 1024 fields, not %1</source>
        <translation>une table dBase contient au plus 1024 champs, pas %1</translation>
    </message>
    <message>
        <source>field %1: dBase has no type for it (type code %2, size %3)</source>
        <translation>champ %1 : dBase n&apos;a pas de type pour lui (code de type %2, taille %3)</translation>
    </message>
    <message>
        <source>a field has no name</source>
        <translation>un champ n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>field %1: dBase field names have at most %2 characters</source>
        <translation>champ %1 : les noms de champ dBase ont au plus %2 caractères</translation>
    </message>
    <message>
        <source>field %1 is named twice</source>
        <translation>le champ %1 est nommé deux fois</translation>
    </message>
    <message>
        <source>field %1: type %2 width %3.%4 cannot be written to a dBase table</source>
        <translation>champ %1 : le type %2 de largeur %3.%4 ne peut pas être écrit dans une table dBase</translation>
    </message>
    <message>
        <source>a record of %1 bytes is longer than dBase allows</source>
        <translation>un enregistrement de %1 octets est plus long que dBase ne le permet</translation>
    </message>
    <message>
        <source>the blob at byte %1</source>
        <translation>le blob à l&apos;octet %1</translation>
    </message>
    <message>
        <source>entry %1 of the block at byte %2</source>
        <translation>l&apos;entrée %1 du bloc à l&apos;octet %2</translation>
    </message>
    <message>
        <source>the header of data block %1</source>
        <translation>l&apos;en-tête du bloc de données %1</translation>
    </message>
    <message>
        <source>it claims %1 records of %2 bytes, more than a block of %3 bytes holds</source>
        <translation>il annonce %1 enregistrements de %2 octets, plus qu&apos;un bloc de %3 octets n&apos;en contient</translation>
    </message>
    <message>
        <source>the records of data block %1</source>
        <translation>la zone des enregistrements du bloc de données %1</translation>
    </message>
    <message>
        <source>day %1 is no date</source>
        <translation>le jour %1 n&apos;est pas une date</translation>
    </message>
    <message>
        <source>0x%1 is no logical value</source>
        <translation>0x%1 n&apos;est pas une valeur logique</translation>
    </message>
    <message>
        <source>%1 ms is no time of day</source>
        <translation>%1 ms n&apos;est pas une heure du jour</translation>
    </message>
    <message>
        <source>the BCD digits are not valid</source>
        <translation>les chiffres BCD ne sont pas valides</translation>
    </message>
    <message>
        <source>%1: the memo file (.MB) is missing; memos and blobs kept in it read as blank</source>
        <translation>%1 : le fichier de mémos (.MB) manque ; les mémos et blobs qu&apos;il contient sont lus comme vides</translation>
    </message>
    <message>
        <source>a table needs at least one field</source>
        <translation>une table doit avoir au moins un champ</translation>
    </message>
    <message>
        <source>a Paradox table holds at most 255 fields, not %1</source>
        <translation>une table Paradox contient au plus 255 champs, pas %1</translation>
    </message>
    <message>
        <source>field %1: Paradox has no type for it (type code %2, size %3)</source>
        <translation>champ %1 : Paradox n&apos;a pas de type pour lui (code de type %2, taille %3)</translation>
    </message>
    <message>
        <source>field %1: Paradox field names have at most %2 characters</source>
        <translation>champ %1 : les noms de champ Paradox ont au plus %2 caractères</translation>
    </message>
    <message>
        <source>field %1: the name cannot be written in code page %2</source>
        <translation>champ %1 : le nom ne peut pas être écrit dans la page de codes %2</translation>
    </message>
    <message>
        <source>field %1: BCD decimals must be 0 to 32</source>
        <translation>champ %1 : les décimales BCD doivent aller de 0 à 32</translation>
    </message>
    <message>
        <source>field %1: size %2 is not valid for Paradox type %3 (%4 to %5)</source>
        <translation>champ %1 : la taille %2 n&apos;est pas valide pour le type Paradox %3 (%4 à %5)</translation>
    </message>
    <message>
        <source>a record of %1 bytes is longer than Paradox allows</source>
        <translation>un enregistrement de %1 octets est plus long que Paradox ne le permet</translation>
    </message>
    <message>
        <source>the section name has no closing ]</source>
        <translation>le nom de section n&apos;a pas de ] fermant</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a &apos;key = value&apos; line</source>
        <translation>&apos;%1&apos; n&apos;est pas une ligne &apos;clé = valeur&apos;</translation>
    </message>
    <message>
        <source>FILETYPE must be FIXED or VARYING, not &apos;%1&apos;</source>
        <translation>FILETYPE doit être FIXED ou VARYING, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>SEPARATOR is empty</source>
        <translation>SEPARATOR est vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no valid field number</source>
        <translation>&apos;%1&apos; n&apos;est pas un numéro de champ valide</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>Field%1 is missing before Field%2</source>
        <translation>Field%1 manque avant Field%2</translation>
    </message>
    <message>
        <source>a field is &apos;Name,Type,Width,Decimals,Offset&apos;, not &apos;%1&apos;</source>
        <translation>un champ s&apos;écrit &apos;Name,Type,Width,Decimals,Offset&apos;, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the field has no name</source>
        <translation>le champ n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>field %1 has the unknown type &apos;%2&apos; (CHAR, FLOAT, NUMBER, LONGINT, BOOL, DATE, TIME, TIMESTAMP or MONEY)</source>
        <translation>le champ %1 a le type inconnu &apos;%2&apos; (CHAR, FLOAT, NUMBER, LONGINT, BOOL, DATE, TIME, TIMESTAMP ou MONEY)</translation>
    </message>
    <message>
        <source>field %1 has the invalid width &apos;%2&apos;</source>
        <translation>le champ %1 a la largeur non valide &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1 has the invalid decimals &apos;%2&apos;</source>
        <translation>le champ %1 a les décimales non valides &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1 has the invalid offset &apos;%2&apos;</source>
        <translation>le champ %1 a le décalage non valide &apos;%2&apos;</translation>
    </message>
    <message>
        <source>field %1: a text table cannot hold this type (type code %2)</source>
        <translation>champ %1 : une table texte ne peut pas contenir ce type (code de type %2)</translation>
    </message>
    <message>
        <source>field %1: width %2 with %3 decimals is not valid</source>
        <translation>champ %1 : la largeur %2 avec %3 décimales n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 is being written by another process (%2); try again once it has finished</source>
        <translation>%1 est en cours d’écriture par un autre processus (%2) ; réessayez une fois qu’il aura terminé</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>l&apos;enregistrement %1</translation>
    </message>
</context>
<context>
    <name>qdl::TableLinks</name>
    <message>
        <source>The selected fields do not have compatible data types.</source>
        <translation>Les champs sélectionnés n&apos;ont pas de types de données compatibles.</translation>
    </message>
    <message>
        <source>Select Links 1 through 19 to insert a new link.</source>
        <translation>Sélectionnez l&apos;un des liens 1 à 19 pour insérer un nouveau lien.</translation>
    </message>
    <message>
        <source>Cannot insert additional Links while Link 20 is in use.</source>
        <translation>Impossible d&apos;insérer d&apos;autres liens tant que le lien 20 est utilisé.</translation>
    </message>
    <message>
        <source>Delete current Link?</source>
        <translation>Supprimer le lien actuel ?</translation>
    </message>
</context>
<context>
    <name>qdl::TableOperations</name>
    <message>
        <source>The table %1 %2 is %3 characters long; a report holds at most %4. Move the table to a shorter path or give it a shorter name.</source>
        <translation>La table %1 %2 fait %3 caractères ; un rapport en accepte au plus %4. Déplacez la table vers un chemin plus court ou donnez-lui un nom plus court.</translation>
    </message>
    <message>
        <source>location</source>
        <translation>(emplacement)</translation>
    </message>
    <message>
        <source>alias</source>
        <translation>(alias)</translation>
    </message>
    <message>
        <source>The table %1 cannot be added: its field %2... has a name of %3 characters, and a report holds at most %4.</source>
        <translation>La table %1 ne peut pas être ajoutée : son champ %2… a un nom de %3 caractères, et un rapport en accepte au plus %4.</translation>
    </message>
    <message>
        <source>ERROR: There are no tables to drop.</source>
        <translation>ERREUR : il n&apos;y a aucune table à retirer.</translation>
    </message>
    <message>
        <source>Remove the %1 table from your report?</source>
        <translation>Retirer la table %1 du rapport ?</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlAbout</name>
    <message>
        <source>About QDL</source>
        <translation>À propos de Quendel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Reports from Paradox, dBase, text, SQLite and PostgreSQL tables</source>
        <translation>Des rapports à partir de tables Paradox, dBase, texte, SQLite et PostgreSQL</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Quendel is provided as is.  Check every report against its tables before you rely on it; no warranty of any kind is given.</source>
        <translation>Quendel est fourni tel quel. Vérifiez chaque rapport par rapport à ses tables avant de vous y fier ; aucune garantie d&apos;aucune sorte n&apos;est donnée.</translation>
    </message>
    <message>
        <source>7 Steps to &amp;Fabulous Reports</source>
        <translation>7 étapes vers des rapports fa&amp;buleux</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlEdit</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Field Settings</source>
        <translation>Paramètres du champ</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Start a &amp;group at each new value</source>
        <translation>Commencer un &amp;groupe à chaque nouvelle valeur</translation>
    </message>
    <message>
        <source>H&amp;eader</source>
        <translation>&amp;En-tête</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>Alig&amp;nement</translation>
    </message>
    <message>
        <source>So&amp;rt</source>
        <translation>T&amp;ri</translation>
    </message>
    <message>
        <source>Tota&amp;l</source>
        <translation>Tot&amp;al</translation>
    </message>
    <message>
        <source>Filter 1 of 5</source>
        <translation>Filtre 1 sur 5</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Custom Field Expression</source>
        <translation>Expression de champ personnalisée</translation>
    </message>
    <message>
        <source>&amp;Tables/Fields</source>
        <translation>Ta&amp;bles/Champs</translation>
    </message>
    <message>
        <source>Operators/&amp;Functions</source>
        <translation>O&amp;pérateurs/Fonctions</translation>
    </message>
    <message>
        <source>Custom E&amp;xpression</source>
        <translation>E&amp;xpression personnalisée</translation>
    </message>
    <message>
        <source>Move to previous field</source>
        <translation>Aller au champ précédent</translation>
    </message>
    <message>
        <source>Move to next field</source>
        <translation>Aller au champ suivant</translation>
    </message>
    <message>
        <source>Move to next Filter</source>
        <translation>Aller au filtre suivant</translation>
    </message>
    <message>
        <source>Move to previous filter</source>
        <translation>Aller au filtre précédent</translation>
    </message>
    <message>
        <source>  Clear   </source>
        <translation>  Effacer </translation>
    </message>
    <message>
        <source> &amp;Ok      </source>
        <translation> &amp;OK      </translation>
    </message>
    <message>
        <source>&amp;Cancel  </source>
        <translation>Ann&amp;uler  </translation>
    </message>
    <message>
        <source>&amp;Help     </source>
        <translation>Ai&amp;de     </translation>
    </message>
    <message>
        <source>Erase current filter values</source>
        <translation>Effacer les valeurs du filtre actuel</translation>
    </message>
    <message>
        <source>Erase custom field expression</source>
        <translation>Effacer l&apos;expression de champ personnalisée</translation>
    </message>
    <message>
        <source>Edit Custom Field</source>
        <translation>Modifier le champ personnalisé</translation>
    </message>
    <message>
        <source>Edit %1.%2</source>
        <translation>Modifier %1.%2</translation>
    </message>
    <message>
        <source>Filter %1 of 5</source>
        <translation>Filtre %1 sur 5</translation>
    </message>
    <message>
        <source>The Heading field cannot be blank</source>
        <translation>L&apos;en-tête ne peut pas être vide</translation>
    </message>
    <message>
        <source>The Width must be a whole number from 1 to 255</source>
        <translation>La largeur doit être un nombre entier de 1 à 255</translation>
    </message>
    <message>
        <source>The ~ character cannot be used in custom field expressions.</source>
        <translation>Le caractère ~ ne peut pas être utilisé dans les expressions de champ personnalisées.</translation>
    </message>
    <message>
        <source>Clear current Filter Values?</source>
        <translation>Effacer les valeurs du filtre actuel ?</translation>
    </message>
    <message>
        <source>Erase custom field expression?</source>
        <translation>Effacer l&apos;expression de champ personnalisée ?</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Total cumulé</translation>
    </message>
    <message>
        <source>Percent of group</source>
        <translation>Pourcentage du groupe</translation>
    </message>
    <message>
        <source>Percent of whole</source>
        <translation>Pourcentage du total</translation>
    </message>
    <message>
        <source>Fig&amp;ure</source>
        <translation>&amp;Contenu des cellules</translation>
    </message>
    <message>
        <source>Highlights...</source>
        <translation>Mises en évidence...</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlFormat</name>
    <message>
        <source>the system&apos;s short date</source>
        <translation>date courte du système</translation>
    </message>
    <message>
        <source>Format Report</source>
        <translation>Mise en forme du rapport</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Titles</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Query Options</source>
        <translation>Options de requête</translation>
    </message>
    <message>
        <source>Suppress Duplicates</source>
        <translation>Sans doublons</translation>
    </message>
    <message>
        <source>Page Orie&amp;ntation</source>
        <translation>Or&amp;ientation de la page</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Page &amp;Margins</source>
        <translation>&amp;Marges de la page</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Haut :</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas :</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Gauche :</translation>
    </message>
    <message>
        <source>Ri&amp;ght:</source>
        <translation>&amp;Droite :</translation>
    </message>
    <message>
        <source>Report &amp;Headings</source>
        <translation>&amp;En-têtes du rapport</translation>
    </message>
    <message>
        <source>Titl&amp;e</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <source>&amp;Sub Title</source>
        <translation>&amp;Sous-titre</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>&amp;Pied de page</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Settings for Report &amp;Records</source>
        <translation>Police des en&amp;registrements du rapport</translation>
    </message>
    <message>
        <source>Report Opt&amp;ions</source>
        <translation>Optio&amp;ns du rapport</translation>
    </message>
    <message>
        <source>&amp;Dates as:</source>
        <translation>Dates &amp;comme :</translation>
    </message>
    <message>
        <source>New &amp;page for each outer group</source>
        <translation>Nouvelle page pour chaque groupe e&amp;xtérieur</translation>
    </message>
    <message>
        <source>Page &amp;Margins (cm)</source>
        <translation>&amp;Marges de la page (cm)</translation>
    </message>
    <message>
        <source>&amp;Keep each group together on one page</source>
        <translation>Garder chaq&amp;ue groupe sur une même page</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>The page margins must be numbers from %1 to %2 %3</source>
        <translation>Les marges de la page doivent être des nombres de %1 à %2 %3</translation>
    </message>
    <message>
        <source>The logo height must be a number from %1 to %2 %3.</source>
        <translation>La hauteur du logo doit être un nombre de %1 à %2 %3.</translation>
    </message>
    <message>
        <source>Logo Image</source>
        <translation>Image du logo</translation>
    </message>
    <message>
        <source>PNG, JPEG and SVG images</source>
        <translation>Images PNG, JPEG et SVG</translation>
    </message>
    <message>
        <source>Logo in the Page Header</source>
        <translation>Logo dans l&apos;en-tête de page</translation>
    </message>
    <message>
        <source>Im&amp;age file:</source>
        <translation>&amp;Fichier image :</translation>
    </message>
    <message>
        <source>Choose the image file</source>
        <translation>Choisir le fichier image</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>P&amp;lacement :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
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
        <translation>(non utilisée)</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>(as usual)</source>
        <translation>(comme d’habitude)</translation>
    </message>
    <message>
        <source>the value</source>
        <translation>la valeur</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Mises en évidence</translation>
    </message>
    <message>
        <source>Highlight when</source>
        <translation>Mettre en évidence si</translation>
    </message>
    <message>
        <source>compared with</source>
        <translation>comparé à</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>S’applique à</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>the cell</source>
        <translation>la cellule</translation>
    </message>
    <message>
        <source>the whole row</source>
        <translation>toute la ligne</translation>
    </message>
    <message>
        <source>Rule %1</source>
        <translation>Règle %1</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlLogin</name>
    <message>
        <source>&amp;Remember in the keyring</source>
        <translation>&amp;Mémoriser dans le trousseau</translation>
    </message>
    <message>
        <source>Server Login</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>le serveur local</translation>
    </message>
    <message>
        <source>Password for %1 on %2 (alias %3):</source>
        <translation>Mot de passe de %1 sur %2 (alias %3) :</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation>Le serveur a refusé le mot de passe.</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlMain</name>
    <message>
        <source>&amp;Define Search</source>
        <translation>Définir la &amp;recherche</translation>
    </message>
    <message>
        <source>&amp;Link Tables</source>
        <translation>Lier les &amp;tables</translation>
    </message>
    <message>
        <source>View S&amp;QL</source>
        <translation>Voir le S&amp;QL</translation>
    </message>
    <message>
        <source>&amp;Preview Report</source>
        <translation>A&amp;perçu du rapport</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>&amp;Imprimer le rapport</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Close Report</source>
        <translation>&amp;Fermer le rapport</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Format Report</source>
        <translation>&amp;Mise en forme du rapport</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>Modifier le c&amp;hamp</translation>
    </message>
    <message>
        <source>&amp;Add Table</source>
        <translation>&amp;Ajouter une table</translation>
    </message>
    <message>
        <source>D&amp;rop Table</source>
        <translation>&amp;Retirer la table</translation>
    </message>
    <message>
        <source>&amp;Insert Column</source>
        <translation>&amp;Insérer une colonne</translation>
    </message>
    <message>
        <source>&amp;Delete Column</source>
        <translation>&amp;Supprimer la colonne</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View &amp;SQL</source>
        <translation>Voir le &amp;SQL</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>Première pa&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page sui&amp;vante</translation>
    </message>
    <message>
        <source>Pre&amp;vious Page</source>
        <translation>Page pré&amp;cédente</translation>
    </message>
    <message>
        <source>L&amp;ast Page</source>
        <translation>&amp;Dernière page</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>Fit Pa&amp;ge</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search Help</source>
        <translation>&amp;Rechercher dans l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Quendel</translation>
    </message>
    <message>
        <source>Clear current report</source>
        <translation>Vider le rapport actuel</translation>
    </message>
    <message>
        <source>Load a saved report</source>
        <translation>Charger un rapport enregistré</translation>
    </message>
    <message>
        <source>Store current report in a file</source>
        <translation>Enregistrer le rapport actuel dans un fichier</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>For&amp;mat</translation>
    </message>
    <message>
        <source>Change report settings</source>
        <translation>Modifier les paramètres du rapport</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Select tables included in report</source>
        <translation>Choisir les tables du rapport</translation>
    </message>
    <message>
        <source>&amp;Drop</source>
        <translation>Ret&amp;irer</translation>
    </message>
    <message>
        <source>Remove highlighted table from report</source>
        <translation>Retirer la table sélectionnée du rapport</translation>
    </message>
    <message>
        <source>Edit current field&apos;s properties</source>
        <translation>Modifier les propriétés du champ actuel</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>In&amp;sérer</translation>
    </message>
    <message>
        <source>Add a blank field</source>
        <translation>Ajouter un champ vide</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Remove the current field</source>
        <translation>Retirer le champ actuel</translation>
    </message>
    <message>
        <source>View first page</source>
        <translation>Afficher la première page</translation>
    </message>
    <message>
        <source>View previous page</source>
        <translation>Afficher la page précédente</translation>
    </message>
    <message>
        <source>View next page</source>
        <translation>Afficher la page suivante</translation>
    </message>
    <message>
        <source>View last page</source>
        <translation>Afficher la dernière page</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the query or export (Esc)</source>
        <translation>Arrêter la requête ou l&apos;exportation (Échap)</translation>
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
        <translation>Valeurs du rapport</translation>
    </message>
    <message>
        <source>Report Values: %1</source>
        <translation>Valeurs du rapport : %1</translation>
    </message>
    <message>
        <source>The report asks for these values:</source>
        <translation>Le rapport demande ces valeurs :</translation>
    </message>
    <message>
        <source>%1 (%2):</source>
        <translation>%1 (%2) :</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>qdl::TfrmQdlTable</name>
    <message>
        <source>Add Tables</source>
        <translation>Ajouter des tables</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Base de données</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chercher un dossier</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Select Database Directory</source>
        <translation>Choisir le dossier de la base de données</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Table Type</source>
        <translation>Type de table</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Add Table</source>
        <translation>Ajouter une table</translation>
    </message>
    <message>
        <source>List index out of bounds</source>
        <translation>Index de liste hors limites</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
</TS>
