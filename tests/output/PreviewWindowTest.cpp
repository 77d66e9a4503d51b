// Tests of the preview window.
#include "definition/GridLayout.h"
#include "main/PreviewController.h"
#include "main/QdlMain.h"
#include "output/ReportEngine.h"
#include "support/FakeDatabase.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPrompter.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWheelEvent>

namespace qdl {

class PreviewWindowTest : public QObject {
  Q_OBJECT

 private:
  // The main window over a fake result of n names in column "Name", showing Preview Report.
  // The preview shows the test printer's page of 8 x 10.5 inches (768 x 1008 pixels, in a paint
  // box of 816 x 1056) with its 57 rows.
  struct Window {
    // Members are built in this order and later ones hold on to earlier ones: the session needs
    // the database and prompter, the form needs the session, the engine needs session and printer,
    // and the controller needs form and engine. Moving one above what it uses would hand over an
    // object not yet constructed.
    test::FakeDatabase database;
    test::ScriptedPrompter prompter;
    ReportSession session{database, prompter};
    TfrmQdlMain form{session};
    test::RecordingPrinter printer{300};
    ReportEngine engine{session,
                        ReportEnvironment{&printer, 96, [] { return QDate(2026, 12, 21); }}};
    PreviewController* preview = new PreviewController(form, engine);

    // Grid column 1 and the result column must both describe "Name". The query is opened before
    // the form is shown and the preview is selected last, so that the first paint already finds
    // records. The wait for exposure matters because a window that is not exposed gets no paint,
    // and then no page would be drawn.
    explicit Window(int records) {
      StringGrid& grid = session.FieldGrid();
      grid.SetCell(1, FieldRow::Header, QStringLiteral("Name"));
      grid.SetCell(1, FieldRow::Field, QStringLiteral("Name"));
      grid.SetCell(1, FieldRow::Show, QStringLiteral("Show"));
      grid.SetCell(1, FieldRow::Type, QStringLiteral("1"));
      grid.SetCell(1, FieldRow::Length, QStringLiteral("20"));
      std::vector<std::vector<QVariant>> rows;
      for (int i = 1; i <= records; ++i)
        rows.push_back({QStringLiteral("Row %1").arg(i)});
      database.SetResult({test::FakeColumn{QStringLiteral("Name"), 1}}, std::move(rows));
      database.OpenQuery();
      form.show();
      if (!QTest::qWaitForWindowExposed(&form))
        qFatal("window not shown");
      session.SelectView(View::PreviewReport, true);
    }
    template <typename T>
    T* Find(const char* name) {
      // Searches the form's whole object tree by object name and by type, so a name that exists on
      // another class counts as not found. A miss ends the program, which lets callers use the
      // pointer unchecked; QVERIFY cannot stand here, as its plain return does not fit a function
      // with a result.
      T* found = form.findChild<T*>(QString::fromLatin1(name));
      if (found == nullptr)
        qFatal("no control named %s", name);
      return found;
    }
    QString Label() { return Find<QLabel>("labPage")->text(); }
    QString PageBox() { return Find<QLineEdit>("txtPage")->text(); }
    void Click(const char* button) { QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton); }
    void Trigger(const char* item) { Find<QAction>(item)->trigger(); }
    // The current page is drawn (the first paint draws it).
    bool WaitForPage(const QString& label) {
      return QTest::qWaitFor([&] { return Label() == label; });
    }
    // Waits for the first page and returns the page count of the preview (its fonts are the
    // platform's, so it is read off the label).
    int WaitForFirstPage() {
      int pages = 0;
      // The predicate is polled while events are processed, which is what lets the paint happen.
      // "Page 1 of " has 10 characters, so "Page 1 of 7" leaves "7" and gives 7. On a timeout the
      // result is 0, which fails the callers' checks for a least number of pages.
      const bool shown = QTest::qWaitFor([&] {
        const QString label = Label();
        if (!label.startsWith(QLatin1String("Page 1 of ")))
          return false;
        pages = label.mid(10).toInt();
        return true;
      });
      return shown ? pages : 0;
    }
    QString PageOf(int page, int pages) {
      return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
    }
  };

  // True if a pixel in the area is darker than grey level 100 of 255, so light backgrounds and
  // faint edges of smoothed text do not count. QRect's bottom and right are the last pixels
  // inside, hence <=: QRect(29, 29, 80, 30) covers x 29 to 108 and y 29 to 58. The area is in
  // image pixels and must lie within the image.
  static bool HasInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (qGray(image.pixel(x, y)) < 100)
          return true;
      }
    }
    return false;
  }

 private Q_SLOTS:
  void theFirstPaintDrawsTheCurrentPage() {
    Window w(100);
    QVERIFY(w.WaitForFirstPage() >= 2);
    QCOMPARE(w.PageBox(), QStringLiteral("1"));
    QWidget* box = w.Find<QWidget>("pntCanvas");
    QCOMPARE(box->size(), QSize(816, 1056));
    const QImage& page = w.preview->PageImage();
    QVERIFY(HasInk(page, QRect(29, 29, 80, 30)));     // the title
    QVERIFY(!HasInk(page, QRect(600, 29, 200, 30)));  // nothing right of it
    QCOMPARE(w.preview->RenderCount(), 1);
    // Exposing the page again copies the drawn image; only a repaint request draws anew.
    box->repaint();
    QCOMPARE(w.preview->RenderCount(), 1);
    w.session.RequestPreviewRepaint();
    QTRY_COMPARE(w.preview->RenderCount(), 2);
  }

  void pageButtonsMoveThroughThePages() {
    Window w(300);
    const int n = w.WaitForFirstPage();
    QVERIFY(n >= 3);
    w.Click("cmdNext");
    QCOMPARE(w.Label(), w.PageOf(2, n));
    QCOMPARE(w.PageBox(), QStringLiteral("2"));
    w.Click("cmdLast");
    QCOMPARE(w.Label(), w.PageOf(n, n));
    w.Click("cmdNext");  // on the last page: draws it again
    QCOMPARE(w.Label(), w.PageOf(n, n));
    QCOMPARE(w.PageBox(), QString::number(n));
    w.Click("cmdPrevious");
    QCOMPARE(w.Label(), w.PageOf(n - 1, n));
    w.Click("cmdFirst");
    QCOMPARE(w.Label(), w.PageOf(1, n));
    const int drawn = w.preview->RenderCount();
    w.Click("cmdPrevious");  // on page 1: nothing
    QCOMPARE(w.preview->RenderCount(), drawn);
    QCOMPARE(w.Label(), w.PageOf(1, n));
  }

  // Last Page on a report of more than 10,000 pages shows the last page, and the page status is
  // shown whole ("Page 12000 of 12000"), with the buttons after it moved along.
  void lastPageOfMoreThanTenThousandPages() {
    Window w(12000);
    // Margins that leave one row on a page: 12,000 pages.
    w.session.Settings().Set(SettingIndex::Title, QString());
    w.session.Settings().Set(SettingIndex::SubTitle, QString());
    w.session.Settings().Set(SettingIndex::PageTop, QStringLiteral("5.05"));
    w.session.Settings().Set(SettingIndex::PageBottom, QStringLiteral("5.05"));
    w.session.RequestPreviewRepaint();
    QVERIFY(w.WaitForPage(QStringLiteral("Page 1 of 12000")));
    auto* next = w.Find<QToolButton>("cmdNext");
    auto* label = w.Find<QLabel>("labPage");
    w.Click("cmdLast");
    QCOMPARE(w.Label(), QStringLiteral("Page 12000 of 12000"));
    QCOMPARE(w.PageBox(), QStringLiteral("12000"));
    QVERIFY(label->fontMetrics().horizontalAdvance(w.Label()) <= label->contentsRect().width());
    QVERIFY(next->x() >= label->geometry().right());
    QVERIFY(w.Find<QToolButton>("cmdLast")->x() > next->x());
    QVERIFY(w.Find<QToolButton>("cmdPrint")->x() > w.Find<QToolButton>("cmdLast")->x());
  }

  void theViewMenuItemsDoWhatTheButtonsDo() {
    Window w(300);
    const int n = w.WaitForFirstPage();
    QVERIFY(n >= 3);
    w.Trigger("mnuViewLast");
    QCOMPARE(w.Label(), w.PageOf(n, n));
    w.Trigger("mnuViewPrevious");
    QCOMPARE(w.Label(), w.PageOf(n - 1, n));
    // Previous comes before Next so that Next has a page to move to; on the last page it would
    // leave the label as it was.
    w.Trigger("mnuViewNext");
    QCOMPARE(w.Label(), w.PageOf(n, n));
    w.Trigger("mnuViewFirst");
    QCOMPARE(w.Label(), w.PageOf(1, n));
  }

  // Page Down, Page Up, Ctrl+End and Ctrl+Home page through the report, pressed on the window.
  void keysPageThroughThePreview() {
    Window w(300);
    const int n = w.WaitForFirstPage();
    QVERIFY(n >= 3);
    // Qt matches window shortcuts only in the active window, so without this wait the keys could
    // go unnoticed.
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QWidget* focus = w.Find<QWidget>("scrCanvas");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_PageDown);
    QCOMPARE(w.Label(), w.PageOf(2, n));
    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w.Label(), w.PageOf(n, n));
    QTest::keyClick(focus, Qt::Key_PageUp);
    QCOMPARE(w.Label(), w.PageOf(n - 1, n));
    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.Label(), w.PageOf(1, n));
    // In the other views the keys are the editors' own.
    w.session.SelectView(View::DefineSearch, true);
    QTest::keyClick(&w.form, Qt::Key_PageDown);
    // The box still holds the 1 left by Ctrl+Home; a Page Down that reached the preview would have
    // made it 2.
    QCOMPARE(w.PageBox(), QStringLiteral("1"));
  }

  // Ctrl+plus and minus, Ctrl+wheel and the fits scale the page; the image keeps one pixel per
  // screen pixel, and the page lies as a white sheet on grey.
  void zoomScalesTheSheetAndKeepsItSharp() {
    Window w(100);
    QVERIFY(w.WaitForFirstPage() >= 2);
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QWidget* box = w.Find<QWidget>("pntCanvas");
    QWidget* viewport = box->parentWidget();
    const QSize page(816, 1056);
    auto expectZoom = [&](double factor) {
      QTRY_COMPARE(box->size(), (QSizeF(page) * factor).toSize());
      // One image pixel per screen pixel, and never fewer than one per page pixel.
      const double scale = std::max(factor * box->devicePixelRatioF(), 1.0);
      QTRY_COMPARE(w.preview->PageImage().size(), (QSizeF(page) * scale).toSize());
    };
    const int firstPageDraws = w.preview->RenderCount();
    QTest::keyClick(&w.form, Qt::Key_Plus, Qt::ControlModifier);
    expectZoom(1.25);
    QVERIFY(w.preview->RenderCount() > firstPageDraws);
    QTest::keyClick(&w.form, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&w.form, Qt::Key_Minus, Qt::ControlModifier);
    expectZoom(0.75);
    for (int i = 0; i < 4; ++i)
      QTest::keyClick(&w.form, Qt::Key_Minus, Qt::ControlModifier);
    expectZoom(0.5);  // the lowest step
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
      const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
      QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                        modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &event);
    };
    wheel(120, Qt::ControlModifier);
    expectZoom(0.75);
    wheel(120, Qt::NoModifier);  // a plain wheel scrolls
    expectZoom(0.75);
    w.Trigger("mnuViewFitWidth");
    QTRY_COMPARE(box->width(), viewport->width());
    w.Trigger("mnuViewFitPage");
    QTRY_VERIFY(box->width() <= viewport->width() && box->height() <= viewport->height());
    QVERIFY(box->width() == viewport->width() || box->height() == viewport->height());
    // The page arithmetic is that of 100 %: still the same page count.
    QCOMPARE(w.Label().left(7), QStringLiteral("Page 1 "));

    for (int step = 0; step < 4; ++step)  // from the fit below 50 % up to 125 %
      w.Trigger("mnuViewZoomIn");
    expectZoom(1.25);
    const QImage image = w.preview->PageImage();
    const qreal scale = image.devicePixelRatio();
    auto pixel = [&](int x, int y) {
      return image.pixelColor(qRound(x * scale), qRound(y * scale));
    };
    QCOMPARE(pixel(400, 1040), PreviewDeskColor());  // below the sheet
    QCOMPARE(pixel(790, 500), PreviewDeskColor());   // right of it
    QCOMPARE(pixel(700, 900), QColor(Qt::white));    // on it
  }

  // The picture on the screen shows the footer: its rule runs from margin to margin low on the
  // sheet, with the footer line under it, inside the sheet, in portrait and in landscape (where
  // the old preview cut it in half). Runs on the offscreen platform and under Xvfb.
  void theShownPageHasItsFooter() {
    for (const char* orientation : {"P", "L"}) {
      Window w(100);
      w.session.Settings().Set(SettingIndex::PageOrient, QString::fromLatin1(orientation));
      w.session.Settings().Set(SettingIndex::Footer, QStringLiteral("Confidential"));
      QVERIFY(w.WaitForFirstPage() >= 2);
      QWidget* box = w.Find<QWidget>("pntCanvas");
      QTRY_VERIFY(!w.preview->PageImage().isNull());
      const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QSize sheet = w.session.PreviewSize() - QSize(48, 48);
      const qreal ratio = shown.devicePixelRatio();
      auto dark = [&](int x, int y) {
        return qGray(shown.pixel(qRound(x * ratio), qRound(y * ratio))) < 100;
      };
      // The lowest row of the sheet that is dark over 90 % of the width between the margins.
      const int left = 29 + 2;
      const int right = sheet.width() - 29 - 2;
      int rule = -1;
      for (int y = sheet.height() - 1; y > sheet.height() / 2 && rule < 0; --y) {
        int inked = 0;
        for (int x = left; x < right; ++x)
          inked += dark(x, y) ? 1 : 0;
        if (inked > (right - left) * 9 / 10)
          rule = y;
      }
      QVERIFY2(rule > 0, orientation);
      // The footer text: ink below the rule at both ends of the line, above the sheet's edge.
      bool leftText = false;
      bool rightText = false;
      for (int y = rule + 2; y < std::min(rule + 30, sheet.height()); ++y) {
        for (int x = left; x < left + 60; ++x)
          leftText = leftText || dark(x, y);
        for (int x = right - 60; x < right; ++x)
          rightText = rightText || dark(x, y);
      }
      QVERIFY2(leftText && rightText, orientation);
      // Whole: a clean row between its last ink and the sheet's edge.
      int lastInk = rule;
      for (int y = rule + 2; y < sheet.height(); ++y) {
        for (int x = left; x < right; ++x) {
          if (dark(x, y)) {
            lastInk = y;
            break;
          }
        }
      }
      QVERIFY2(lastInk < sheet.height() - 1, orientation);
    }
  }

  void changedSettingsShowAtTheNextPaint() {
    Window w(10);
    QVERIFY(w.WaitForPage(QStringLiteral("Page 1 of 1")));
    const int before = w.preview->RenderCount();
    // Taken by value because PageImage() returns a reference to the controller's image, which the
    // next drawing changes; a reference would end up compared with itself.
    const QImage titled = w.preview->PageImage();
    w.session.Settings().Set(SettingIndex::Title, QString());
    w.session.Settings().Set(SettingIndex::SubTitle, QString());
    // Both settings change before events are processed again, so one new drawing has to cover the
    // two of them.
    QTRY_COMPARE(w.preview->RenderCount(), before + 1);
    QVERIFY(w.preview->PageImage() != titled);
  }

  void aLandscapeReportResizesThePaintBox() {
    Window w(10);
    QVERIFY(w.WaitForPage(QStringLiteral("Page 1 of 1")));
    w.session.Settings().Set(SettingIndex::PageOrient, QStringLiteral("L"));
    w.session.RequestPreviewRepaint();
    QTRY_COMPARE(w.Find<QWidget>("pntCanvas")->size(), QSize(1056, 816));
    QCOMPARE(w.preview->PageImage().size(), QSize(1056, 816));
  }

  // Under a translation the window's "Canceling..." differs from the engine's source text: the
  // print button still stops the job.
  void printCancelsUnderATranslation() {
    Window w(20 * 57);
    QVERIFY(w.WaitForFirstPage() > 0);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("quendel_de"), QStringLiteral(QDL_TRANSLATION_DIR)));
    QCoreApplication::installTranslator(&german);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    auto* print = w.Find<QToolButton>("cmdPrint");
    int handed = 0;
    w.prompter.OnProcessEvents([&] {
      if (++handed == 3)
        QTest::mouseClick(print, Qt::LeftButton);
    });
    w.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    w.Click("cmdPrint");
    QCOMPARE(w.printer.Events().last(), QStringLiteral("AbortJob"));
    QCOMPARE(w.Label(), QCoreApplication::translate("qdl::ReportEngine", "Printing Canceled"));
    QVERIFY(w.Label() != QLatin1String("Printing Canceled"));  // the translation is in use
  }

  void printAndItsCancelButton() {
    Window w(20 * 57);  // 20 pages on the test printer
    QVERIFY(w.WaitForFirstPage() > 0);
    auto* print = w.Find<QToolButton>("cmdPrint");
    auto* printItem = w.Find<QAction>("mnuFilePrintReport");
    int handed = 0;
    bool cancelling = false;
    // Runs inside the click on cmdPrint, whenever the job hands over a page. The third time, the
    // same button is clicked again, now as Cancel, while its first click is still being handled.
    // The label is noted here because it reads "Printing Canceled" once the job is over. A failed
    // QCOMPARE leaves only the lambda, so the job goes on.
    w.prompter.OnProcessEvents([&] {
      QCOMPARE(print->text(), QStringLiteral("&Cancel"));
      QVERIFY(!printItem->isEnabled());
      if (++handed == 3) {
        QTest::mouseClick(print, Qt::LeftButton);
        cancelling = w.Label() == QLatin1String("Canceling...");
      }
    });
    w.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    w.Click("cmdPrint");
    QVERIFY(cancelling);
    QCOMPARE(w.Label(), QStringLiteral("Printing Canceled"));
    QCOMPARE(print->text(), QStringLiteral("&Print"));
    QVERIFY(printItem->isEnabled());
    QCOMPARE(w.printer.Events().last(), QStringLiteral("AbortJob"));

    // File > Print Report prints the whole report.
    w.prompter.OnProcessEvents([] {});
    // Of the pages 19 to 25 only 19 and 20 exist, so two are started. The first job started more
    // than that, so this also relies on PagesStarted counting anew for each job.
    w.prompter.AnswerPrint(PrintChoice{PrintRangeKind::Pages, 19, 25});
    w.Trigger("mnuFilePrintReport");
    QCOMPARE(w.Label(), QStringLiteral("Report Printed"));
    QCOMPARE(w.printer.PagesStarted(), 2);
  }

  void aRepaintDuringAPrintJobWaitsForItsEnd() {
    Window w(3 * 57);
    const int n = w.WaitForFirstPage();
    const int before = w.preview->RenderCount();
    // Starts at -1, which no render count can equal, so the test also fails if the hook is not
    // run.
    int during = -1;
    w.prompter.OnProcessEvents([&] {
      w.session.RequestPreviewRepaint();
      w.Click("cmdNext");
      QCoreApplication::processEvents();
      during = w.preview->RenderCount();
    });
    w.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    w.Click("cmdPrint");
    QCOMPARE(during, before);
    QCOMPARE(w.printer.Events(), (QStringList{"StartJob", "NewPage", "NewPage", "EndJob"}));
    // Once the job is over the waiting page request is carried out, once.
    QTRY_COMPARE(w.preview->RenderCount(), before + 1);
    // Next is clicked at both page changes, yet page 2 is expected, not 3: nothing is drawn during
    // the job, so both clicks start from page 1.
    QCOMPARE(w.Label(), w.PageOf(2, n));
  }

  void aRepaintAfterAJobKeepsItsStatus() {
    Window w(3 * 57);
    QVERIFY(w.WaitForFirstPage() > 0);
    w.prompter.OnProcessEvents([&] { w.session.RequestPreviewRepaint(); });
    w.prompter.AnswerPrint(PrintChoice{PrintRangeKind::All, 1, 1});
    const int before = w.preview->RenderCount();
    w.Click("cmdPrint");
    QTRY_COMPARE(w.preview->RenderCount(), before + 1);
    // Here only a repaint was asked for, not another page, so the drawing after the job must leave
    // the result text in the label.
    QCOMPARE(w.Label(), QStringLiteral("Report Printed"));
  }

  void printerSetupAndExportRunTheirDialogs() {
    Window w(5);
    w.Trigger("mnuFilePrinterSetup");
    QCOMPARE(w.prompter.Log().back().kind, QStringLiteral("setup"));
    w.prompter.AnswerFile(QStringLiteral("C:\\OUT\\NAMES.DBF"));
    w.Trigger("mnuFileExport");
    QCOMPARE(w.database.Copies().size(), size_t{1});
    QCOMPARE(w.database.Copies()[0].kind, db::ExportKind::DBase);
    QCOMPARE(w.prompter.Messages().last(),
             QStringLiteral("NAMES.DBF has been successfully created."));
  }

  void settingErrorsAreShownOnce() {
    Window w(5);
    QVERIFY(w.WaitForPage(QStringLiteral("Page 1 of 1")));
    // The font setting is split at backslashes, and its first part has to be a number; "big" makes
    // the drawing fail with a message.
    w.session.Settings().Set(SettingIndex::FontBody, QStringLiteral("big\\Arial\\1"));
    w.session.RequestPreviewRepaint();
    QTRY_COMPARE(w.prompter.Messages(), QStringList{"'big' is not a valid integer value"});
    w.Find<QWidget>("pntCanvas")->repaint();
    // Gives a queued repaint time to run, so that a second message, if one came, would be counted.
    QTest::qWait(20);
    QCOMPARE(w.prompter.Messages().size(), 1);
  }

  void withoutAnOpenResultNothingIsDrawn() {
    Window w(5);
    QVERIFY(w.WaitForPage(QStringLiteral("Page 1 of 1")));
    w.database.CloseQuery();
    w.session.SetStatus(QStringLiteral("SQL Error"));
    w.Click("cmdNext");
    QCOMPARE(w.Label(), QStringLiteral("SQL Error"));
    QVERIFY(!HasInk(w.preview->PageImage(), QRect(0, 0, 816, 1056)));
    w.Click("cmdPrint");
    QVERIFY(w.prompter.Log().empty());
  }
};

}  // namespace qdl

// Supplies main() with a QApplication and runs the private slots as tests, each building its own
// Window. The moc output is included below because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same translation unit.
QTEST_MAIN(qdl::PreviewWindowTest)
#include "PreviewWindowTest.moc"
