// Server passwords in a real secret service: the gnome-keyring-daemon of with-secret-service.sh
// in a private D-Bus session (QDL_TEST_SECRET_SERVICE), and a PostgreSQL role of the test server
// that must give a password (pg_hba: members of qdl_password_login). One run without any
// secret service checks that the keyring is then not offered.
#include "database/DatabaseError.h"
#include "database/engine/Postgres.h"
#include "main/KeyringPasswordSource.h"
#include "main/QdlLogin.h"
#include "main/SecretServiceKeyring.h"
#include "support/FormDriver.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace qdl {

namespace {

bool SecretServiceRuns() {
  return qEnvironmentVariableIsSet("QDL_TEST_SECRET_SERVICE");
}

// Whether any file under the directory holds the text as it is.
QString FileHolding(const QString& directory, const QByteArray& text) {
  QDirIterator files(directory, QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
      return file.fileName();
  }
  return {};
}

// A prompt that notes what it was asked and answers from a list.
class ScriptedLoginPrompt final : public LoginPrompt {
 public:
  std::vector<LoginAnswer> answers;
  std::vector<bool> refusedAsked;
  std::vector<bool> keyringOffered;
  std::optional<LoginAnswer> AskLogin(const db::ServerLogin&, bool refused,
                                      bool offerKeyring) override {
    refusedAsked.push_back(refused);
    keyringOffered.push_back(offerKeyring);
    if (answers.empty())
      return std::nullopt;
    LoginAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
};

// One answer a user types into the login dialog, and what the dialog showed.
struct DialogStep {
  QString password;
  bool remember = false;
  bool* rememberShown = nullptr;
  bool* refusedShown = nullptr;
};

// Fills in the login dialogs as they are shown, one step each, as a user does. It looks every
// 20 ms: a blocking wait would sit inside whatever event loop runs first (the keyring's).
class LoginDialogDriver : public test::FormDriver {
 public:
  explicit LoginDialogDriver(std::vector<DialogStep> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start(20);
  }
  // Every step was answered.
  bool Done() const { return steps_.empty(); }

 private:
  void Look() {
    auto* dialog = qobject_cast<TfrmQdlLogin*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog == answered_ || steps_.empty())
      return;
    Drive(*dialog);
    const DialogStep step = steps_.front();
    steps_.erase(steps_.begin());
    if (step.rememberShown != nullptr)
      *step.rememberShown = Find<QCheckBox>("chkRemember")->isVisible();
    if (step.refusedShown != nullptr)
      *step.refusedShown = dialog->findChild<QLabel*>(QStringLiteral("labRefused")) != nullptr;
    Type("txtPassword", step.password);
    // Space ticks the box wherever its label ends.
    if (step.remember)
      QTest::keyClick(Find<QCheckBox>("chkRemember"), Qt::Key_Space);
    answered_ = dialog;
    Click("cmdOk");
  }

  std::vector<DialogStep> steps_;
  QTimer poll_;
  QPointer<TfrmQdlLogin> answered_;
};

// A role of the test server that signs in with a password only, dropped at the end.
class PasswordRole {
 public:
  PasswordRole() {
    const QString conninfo = qEnvironmentVariable("QDL_TEST_POSTGRES");
    if (conninfo.isEmpty())
      return;
    admin_ = db::PgConnection::FromConnectionString(QStringLiteral("ADMIN"), conninfo);
    const auto part = [&](const char* key) {
      const QRegularExpression pattern(QStringLiteral("\\b%1=(\\S+)").arg(QLatin1String(key)));
      return pattern.match(conninfo).captured(1);
    };
    alias_.name = QStringLiteral("LOGIN");
    alias_.driver = db::DriverKind::Postgres;
    alias_.host = part("host");
    alias_.port = part("port");
    alias_.database = part("dbname");
    alias_.user = QStringLiteral("qdl_keyring_%1").arg(QCoreApplication::applicationPid());
    admin_->ExecuteDirect(
        QStringLiteral("DO $$BEGIN CREATE ROLE qdl_password_login NOLOGIN; "
                       "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END$$"));
    admin_->ExecuteDirect(QStringLiteral("DROP ROLE IF EXISTS %1").arg(alias_.user));
    admin_->ExecuteDirect(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE "
                                         "qdl_password_login")
                              .arg(alias_.user, Password()));
  }
  ~PasswordRole() {
    if (admin_)
      admin_->ExecuteDirect(QStringLiteral("DROP ROLE IF EXISTS %1").arg(alias_.user));
  }
  bool Exists() const { return admin_ != nullptr; }
  const db::AliasConfig& Alias() const { return alias_; }
  db::ServerLogin Login() const { return {alias_.name, alias_.host, alias_.user}; }
  static QString Password() { return QStringLiteral("Kennwort-7f3a"); }
  // The engine configuration of the alias, for the program's batch commands.
  QString ConfigLines() const {
    return QStringLiteral(
               "[Alias LOGIN]\nDriver=POSTGRES\nHost=%1\nPort=%2\nDatabase=%3\nUser=%4\n")
        .arg(alias_.host, alias_.port, alias_.database, alias_.user);
  }

 private:
  std::unique_ptr<db::PgConnection> admin_;
  db::AliasConfig alias_;
};

// The current user of a session of the alias, or the connect's message.
QString SessionUser(const db::AliasConfig& alias) {
  try {
    db::PgConnection connection(alias);
    const db::PgResultPtr result = connection.Execute(QStringLiteral("SELECT current_user"));
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
  } catch (const db::DatabaseError& error) {
    return error.Message();
  }
}

struct BatchRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// The program's --query on the alias, in this test's environment (its private session bus).
BatchRun RunQuery(const QString& configFile) {
  QProcess process;
  process.start(QStringLiteral(QDL_QUENDEL_PROGRAM),
                {QStringLiteral("--engine-config"), configFile, QStringLiteral("--query"),
                 QStringLiteral("SELECT current_user AS who"), QStringLiteral("--database"),
                 QStringLiteral("LOGIN")});
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class KeyringTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    if (!SecretServiceRuns() &&
        qstrcmp(QTest::currentTestFunction(), "noKeyringWithoutSecretService") != 0)
      QSKIP("no secret service of with-secret-service.sh");
  }

  // Each login has its own entry: the same user on another host or alias is another password.
  void entriesAreKeyedByAliasHostAndUser() {
    SecretServiceKeyring keyring;
    QVERIFY(keyring.Available());
    const db::ServerLogin logins[] = {
        {QStringLiteral("SALES"), QStringLiteral("db1"), QStringLiteral("report")},
        {QStringLiteral("SALES"), QStringLiteral("db2"), QStringLiteral("report")},
        {QStringLiteral("SALES"), QStringLiteral("db1"), QStringLiteral("admin")},
        {QStringLiteral("STOCK"), QStringLiteral("db1"), QStringLiteral("report")},
    };
    for (const auto& login : logins) {
      QVERIFY(!keyring.Read(login));
      QCOMPARE(keyring.Store(login,
                             QStringLiteral("secret of ") + SecretServiceKeyring::EntryKey(login)),
               std::nullopt);
    }
    for (const auto& login : logins)
      QCOMPARE(keyring.Read(login),
               QStringLiteral("secret of ") + SecretServiceKeyring::EntryKey(login));
    keyring.Forget(logins[1]);
    QVERIFY(!keyring.Read(logins[1]));
    QCOMPARE(keyring.Read(logins[0]), QStringLiteral("secret of SALES report@db1"));
    // The keyring keeps them encrypted: no file of the session's home holds one in the clear.
    QCOMPARE(FileHolding(QDir::homePath(), "secret of SALES report@db1"), QString());
    for (const auto& login : logins)
      keyring.Forget(login);
  }

  // The window's way: the dialog asks, the server takes the password, the keyring keeps it, and
  // the next connect needs no dialog.
  void windowRemembersAnAcceptedPassword() {
    PasswordRole role;
    if (!role.Exists())
      QSKIP("QDL_TEST_POSTGRES is not set");
    SecretServiceKeyring keyring;
    WindowLoginPrompt prompt;
    KeyringPasswordSource source(keyring, &prompt);
    const db::UsePasswordSource use(source);

    // Without a source the server's refusal is the message.
    {
      ScriptedLoginPrompt none;
      KeyringPasswordSource silent(keyring, &none);
      const db::UsePasswordSource useSilent(silent);
      QVERIFY(SessionUser(role.Alias()).contains(QStringLiteral("password")));
      QCOMPARE(none.refusedAsked, std::vector<bool>{false});
    }

    bool rememberShown = false;
    LoginDialogDriver dialog({{PasswordRole::Password(), true, &rememberShown}});
    QCOMPARE(SessionUser(role.Alias()), role.Alias().user);
    QVERIFY(dialog.Done());
    QVERIFY(rememberShown);
    QCOMPARE(keyring.Read(role.Login()), PasswordRole::Password());

    ScriptedLoginPrompt mustNotAsk;
    KeyringPasswordSource fromKeyring(keyring, &mustNotAsk);
    const db::UsePasswordSource useKeyring(fromKeyring);
    QCOMPARE(SessionUser(role.Alias()), role.Alias().user);
    QVERIFY(mustNotAsk.refusedAsked.empty());
    keyring.Forget(role.Login());
  }

  // A refused password is asked again with the refusal shown, and is never kept.
  void refusedPasswordIsAskedAgainAndNotKept() {
    PasswordRole role;
    if (!role.Exists())
      QSKIP("QDL_TEST_POSTGRES is not set");
    SecretServiceKeyring keyring;
    keyring.Store(role.Login(), QStringLiteral("an old password"));
    ScriptedLoginPrompt prompt;
    prompt.answers = {{QStringLiteral("wrong"), true}, {PasswordRole::Password(), false}};
    KeyringPasswordSource source(keyring, &prompt);
    const db::UsePasswordSource use(source);
    QCOMPARE(SessionUser(role.Alias()), role.Alias().user);
    // The keyring's old password first, then the prompt twice, each after a refusal.
    QCOMPARE(prompt.refusedAsked, (std::vector<bool>{true, true}));
    QCOMPARE(keyring.Read(role.Login()), QStringLiteral("an old password"));
    keyring.Forget(role.Login());

    bool firstRefusedShown = true;
    bool refusedShown = false;
    WindowLoginPrompt window;
    KeyringPasswordSource windowSource(keyring, &window);
    const db::UsePasswordSource useWindow(windowSource);
    LoginDialogDriver dialog({{QStringLiteral("wrong"), true, nullptr, &firstRefusedShown},
                              {PasswordRole::Password(), false, nullptr, &refusedShown}});
    QCOMPARE(SessionUser(role.Alias()), role.Alias().user);
    QVERIFY(dialog.Done());
    QVERIFY(!firstRefusedShown);
    QVERIFY(refusedShown);
    QVERIFY(!keyring.Read(role.Login()));
  }

  // Batch runs take the keyring's password and ask nobody; without one they fail with the
  // server's words. The password is in no file the program wrote.
  void batchRunsUseTheKeyring() {
    PasswordRole role;
    if (!role.Exists())
      QSKIP("QDL_TEST_POSTGRES is not set");
    test::TempDir dir;
    const QString config = dir.Write(QStringLiteral("engine.ini"), role.ConfigLines().toUtf8());

    SecretServiceKeyring keyring;
    BatchRun run = RunQuery(config);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("password")), qPrintable(run.err));

    keyring.Store(role.Login(), PasswordRole::Password());
    run = RunQuery(config);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("who\r\n%1\r\n").arg(role.Alias().user));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FileHolding(QDir::homePath(), PasswordRole::Password().toUtf8()), QString());
    QCOMPARE(FileHolding(dir.Path(), PasswordRole::Password().toUtf8()), QString());
    keyring.Forget(role.Login());
  }

  // Where no secret service runs (this function's own run, on a bus that does not exist) the
  // keyring is not offered and the dialog has no such option.
  void noKeyringWithoutSecretService() {
    if (SecretServiceRuns())
      QSKIP("a secret service runs");
    SecretServiceKeyring keyring;
    QVERIFY(!keyring.Available());
    ScriptedLoginPrompt prompt;
    prompt.answers = {{QStringLiteral("typed"), true}};
    KeyringPasswordSource source(keyring, &prompt);
    QCOMPARE(
        source.Password({QStringLiteral("A"), QStringLiteral("h"), QStringLiteral("u")}, false),
        QStringLiteral("typed"));
    QCOMPARE(prompt.keyringOffered, std::vector<bool>{false});

    TfrmQdlLogin dialog({QStringLiteral("A"), QStringLiteral("h"), QStringLiteral("u")}, false,
                        false);
    dialog.show();
    auto* remember = dialog.findChild<QCheckBox*>(QStringLiteral("chkRemember"));
    QVERIFY(remember != nullptr);
    QVERIFY(!remember->isVisible());
    remember->setChecked(true);
    QVERIFY(!dialog.Answer().remember);
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::KeyringTest)
#include "KeyringTest.moc"
