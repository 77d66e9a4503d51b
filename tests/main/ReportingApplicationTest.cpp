// Tests of the application object's last net.
#include "database/DatabaseError.h"
#include "main/ReportingApplication.h"
#include "platform/DosPath.h"
#include "support/ScriptedPrompter.h"

#include <QTest>
#include <QTimer>

namespace qdl {

// The application object's net: exceptions let out by slots and timers outside the commands.
class ReportingApplicationTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Queued slots and timers; a mouse or key event unwound through Qt's own handlers leaks the
  // event's copy, which is why the commands catch their errors before the event loop does.
  void aSlotsErrorEndsInItsBoxAndTheProgramGoesOn() {
    test::ScriptedPrompter prompter;
    auto& app = static_cast<ReportingApplication&>(*QApplication::instance());
    app.SetPrompter(&prompter);
    QObject target;
    int calls = 0;
    auto failing = [&calls] {
      if (++calls == 1)
        throw db::DatabaseError(QStringLiteral("Table is busy"));
      throw std::runtime_error("no memory for the page");
    };
    QMetaObject::invokeMethod(&target, failing, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&target, failing, Qt::QueuedConnection);
    QTimer::singleShot(0, &target,
                       [] { throw PathError(QStringLiteral("Path not found: D:\\DATA")); });
    QTRY_COMPARE(prompter.Messages().size(), 3);
    QCOMPARE(prompter.Messages(),
             (QStringList{"Table is busy", "An unexpected error occurred: no memory for the page",
                          "Path not found: D:\\DATA"}));
    QCOMPARE(calls, 2);
    // The prompter ends before the application does.
    app.SetPrompter(nullptr);
  }
};

}  // namespace qdl

int main(int argc, char** argv) {
  qdl::ReportingApplication app(argc, argv);
  qdl::ReportingApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReportingApplicationTest.moc"
