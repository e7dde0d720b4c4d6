// Help: F1 in every dialog and the Help buttons ask for that dialog's own page; every page they
// name is installed with its section; with no browser (or when the settings ask for it) the page
// shows in the program's help window, whose search finds the pages the browser's search finds.
#include "FrameTestSupport.h"

#include "gui/common/HelpRequest.h"
#include "gui/common/ModalRunner.h"
#include "gui/printing/ReportPrinting.h"
#include "gui/shell/HelpPages.h"
#include "gui/shell/HelpSearch.h"
#include "gui/shell/HelpWindow.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

// Pairs a command with the page its dialog must ask for. The page may carry a section after a #,
// which everyPageNamedIsInstalledWithItsSection looks up in the file.
struct DialogPage {
    int command;
    const char* page;
};

// Every dialog a command opens, with its page.
const DialogPage kDialogPages[] = {
    {ID_CALORIC_NEED, HELP_CALORIC_NEED_PAGE},
    {ID_ADD_FROM_CATALOGUE, HELP_USDA_CATALOGUE_PAGE},
    {ID_CALORIC_EXPENDITURE, HELP_CALORIC_EXPENDITURE_PAGE},
    {ID_DESIRABLE_WEIGHT, HELP_DESIRABLE_WEIGHT_PAGE},
    {ID_BODY_MASS_INDEX, HELP_BODY_MASS_INDEX_PAGE},
    {ID_TARGET_HEART_RATE, HELP_HEART_RATE_PAGE},
    {ID_WEIGHT_PLANNER, HELP_WEIGHT_PLANNER_PAGE},
    {ID_WEIGHT_TRACKER, HELP_WEIGHT_TRACKER_PAGE},
    {ID_DIET_TRACKER, HELP_DIET_TRACKER_PAGE},
    {ID_INTAKE_PREFERENCE, HELP_INTAKE_PREFERENCE_PAGE},
    {ID_FAT_WARNING, HELP_FAT_WARNING_PAGE},
    {ID_NUTRIENT_ANALYSIS, HELP_NUTRIENT_ANALYSIS_PAGE},
    {ID_CALORIC_ANALYSIS, HELP_CALORIC_ANALYSIS_PAGE},
    {ID_PYRAMID_ANALYSIS, HELP_PYRAMID_PAGE},
    {ID_CALORIE_OPTIONS, HELP_CALORIE_OPTIONS_PAGE},
    {ID_MOUSE_OPTION, HELP_MOUSE_OPTION_PAGE},
    {ID_ADD_PERSONAL_FOOD, HELP_ADD_FOOD_PAGE},
    {ID_SAVE_MEAL_AS_RECIPE, HELP_RECIPES_PAGE},
    {ID_EDIT_PERSONAL_FOOD, HELP_EDIT_FOOD_PAGE},
    {ID_DELETE_PERSONAL_FOOD, HELP_DELETE_FOOD_PAGE},
    {ID_REVIEW_GROUPS, HELP_RENAME_GROUPS_PAGE},
    {ID_APP_ABOUT, HELP_ABOUT_PAGE},
    {ID_SCREEN_COLOR, HELP_SCREEN_COLOUR_PAGE},
    {ID_FILE_PRINT, HELP_PRINT_PAGE},
    {ID_FILE_PRINT_SETUP, HELP_PRINT_SETUP_PAGE},
    {ID_PRINTER_FONT, HELP_PRINTER_FONT_PAGE},
};

// Presses F1 where the user would: in the dialog's focus widget, the dialog the active window.
void PressF1(QDialog& dialog) {
    dialog.activateWindow();
    // Makes the dialog the active window directly, as the test cannot count on a window manager
    // answering the request above in time.
    QApplication::setActiveWindow(&dialog);
    // A dialog without a focus widget gets the key itself, so F1 is also tried where nothing can
    // take the focus.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_F1);
}

// A day with food in it (for the analyses) and a personal food listed and selected (for Edit and
// Delete Personal Food).
CDietWindow* DayWithFood(FrameFixture& f) {
    // The file is written before the day is opened, so the personal food is there when the list is
    // shown below.
    f.dir.Write("userfood.txt", "\"Soup [1 bowl]\", 300, 250, 14, 38, 5, 3\n");
    CDietWindow* window = f.NewDay();
    CZelView& view = window->View();
    view.ApplyChanges(view.Logic().AddFoodToMeal(0, 244));
    view.ApplyChanges(view.ListCommands().ShowPersonalFoods());
    // This goes to the logic directly and not through ApplyChanges, so the actions are refreshed
    // by hand afterwards. Without that, Edit and Delete could still be disabled for want of a
    // selected food.
    view.Logic().SelectFoodRow(0);
    f.frame->UpdateActions();
    return window;
}

// The anchors a page holds (id="..." attributes).
bool PageHasSection(const QString& file, const QString& section) {
    // Looks for the attribute in the raw bytes of the page without parsing it, so the pages have
    // to write it exactly as id="name" with double quotes. A page that cannot be opened counts as
    // lacking the section.
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return false;
    return page.readAll().contains(QStringLiteral("id=\"%1\"").arg(section).toUtf8());
}

// Takes the place of the web browser while it lives. It notes each address it is asked to open and
// answers with the given value: true as if the page was shown, false as if there was no browser,
// which sends the caller to the help window.
struct ScopedBrowser {
    explicit ScopedBrowser(bool opens) {
        // The function holds a pointer to this object, so the object must stay where it is until
        // the destructor has taken the function out again.
        SetBrowserForTesting([this, opens](const QUrl& url) {
            asked << url;
            return opens;
        });
    }
    ~ScopedBrowser() {
        SetBrowserForTesting({});
        // The help window can outlive the test that opened it, as there is one for the whole
        // program. It is deleted here so that the next test starts without one.
        if (CHelpWindow* window = OpenHelpWindow())
            delete window;
    }
    QList<QUrl> asked;
};

QString HelpIndexFile() {
    return QDir(HelpDirectory()).filePath(QStringLiteral("search-index.js"));
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void f1InEveryDialogAsksForItsOwnPage() {
        FrameFixture f;
        DayWithFood(f);
        // The printing commands are in the table too. Their printer is turned to a PDF file in the
        // fixture's folder, so that the test depends on no real printer. The cast to a reference
        // throws if the printer is of another type.
        auto& printer = dynamic_cast<QPrinter&>(*f.context->Printing().Printer());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.FilePath("help.pdf"));
        for (const DialogPage& entry : kDialogPages) {
            // A new recorder and a new driver for each command, so a request or a dialog left from
            // one entry cannot make the next one pass.
            ScopedHelpRequests requests;
            ScopedDialogDrivers drivers;
            QString title;
            // The title is kept only for the failure message; the dialog is gone by the time the
            // check runs.
            drivers.push([&title](QDialog& d) {
                title = d.windowTitle();
                PressF1(d);
                d.reject();
            });
            f.frame->RunCommand(entry.command);
            // Checked before the pages: a command that is disabled or opens nothing would
            // otherwise look like a dialog without help.
            QVERIFY2(drivers.pending() == 0,
                     qPrintable(QStringLiteral("command %1 opened no dialog").arg(entry.command)));
            // The whole list is compared, so a second request for the same key press fails as well
            // as a wrong page.
            QVERIFY2(requests.pages() == QStringList{QString::fromLatin1(entry.page)},
                     qPrintable(QStringLiteral("%1 \"%2\": %3")
                                    .arg(entry.command)
                                    .arg(title, requests.pages().join(u','))));
        }
    }

    void theFoodGraphAndTheQuickAddFieldHaveTheirPagesToo() {
        FrameFixture f;
        CDietWindow* window = DayWithFood(f);
        {
            // The inner block ends this recorder before the one for Quick Add is made, so the two
            // are never active together and neither sees the other's requests.
            ScopedHelpRequests requests;
            ScopedDialogDrivers drivers;
            drivers.push([](QDialog& d) {
                PressF1(d);
                d.reject();
            });
            window->findChild<QAbstractButton*>(QStringLiteral("foodGraphPicture"))->click();
            // The picture has no command of its own in the table; a click on it opens a dialog
            // that shares the page of the caloric analysis.
            QCOMPARE(requests.pages(), QStringList{QString::fromLatin1(HELP_CALORIC_ANALYSIS_PAGE)});
        }
        ScopedHelpRequests requests;
        // Quick Add is a popup and not a dialog, so no driver is needed: the command returns and
        // the field can be used directly.
        f.frame->RunCommand(ID_QUICK_ADD);
        QWidget* field = f.frame->findChild<QWidget*>(QStringLiteral("quickAddField"));
        QVERIFY(field);
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(requests.pages(), QStringList{QString::fromLatin1(HELP_QUICK_ADD_PAGE)});
        // The popup may have closed already when it lost the focus, so it is looked up again
        // before closing it.
        if (QWidget* popup = f.frame->findChild<QWidget*>(QStringLiteral("quickAddPopup")))
            popup->close();
    }

    void helpButtonsOpenTheirDialogsPage() {
        FrameFixture f;
        DayWithFood(f);
        // The two dialogs with a Help button of their own. The button must lead to the same page
        // as F1 does in the first test.
        for (const DialogPage& entry : {DialogPage{ID_ADD_PERSONAL_FOOD, HELP_ADD_FOOD_PAGE},
                                        DialogPage{ID_EDIT_PERSONAL_FOOD, HELP_EDIT_FOOD_PAGE}}) {
            ScopedHelpRequests requests;
            ScopedDialogDrivers drivers;
            drivers.push([](QDialog& d) {
                d.findChild<QPushButton*>(QStringLiteral("helpButton"))->click();
                d.reject();
            });
            f.frame->RunCommand(entry.command);
            QCOMPARE(requests.pages(), QStringList{QString::fromLatin1(entry.page)});
        }
    }

    void f1InTheMainWindowAsksForTheDietWindowOrTheContents() {
        FrameFixture f;
        // One recorder covers the whole test, so the expected list is also the order of the steps:
        // contents without a window, the diet window's page, the page about using help, and last
        // the diary's page.
        ScopedHelpRequests requests;
        f.frame->RunCommand(ID_HELP);
        f.NewDay();
        f.frame->RunCommand(ID_HELP);
        f.frame->RunCommand(ID_HELP_USING);
        // A day of the diary has the diary's page.
        std::filesystem::create_directories(f.dir / "diary");
        // The folder has to be set before Today runs, because that command opens the day from the
        // diary.
        f.context->SetDiaryFolder(f.dir / "diary");
        f.frame->RunCommand(ID_FILE_TODAY);
        f.frame->RunCommand(ID_HELP);
        QCOMPARE(
            requests.pages(),
            (QStringList{QString::fromLatin1(HELP_INDEX_PAGE), QString::fromLatin1(HELP_DIET_WINDOW_PAGE),
                         QString::fromLatin1(HELP_USING_PAGE), QString::fromLatin1(HELP_DIARY_PAGE)}));
    }

    void everyPageNamedIsInstalledWithItsSection() {
        // These pages belong to no dialog in the table, so they are listed by hand. A new page
        // constant without a dialog has to be added here to be checked.
        QStringList pages{
            QString::fromLatin1(HELP_INDEX_PAGE),     QString::fromLatin1(HELP_USING_PAGE),
            QString::fromLatin1(HELP_SEARCH_PAGE),    QString::fromLatin1(HELP_DIET_WINDOW_PAGE),
            QString::fromLatin1(HELP_OPEN_SAVE_PAGE), QString::fromLatin1(HELP_RECOVERY_PAGE),
            QString::fromLatin1(HELP_QUICK_ADD_PAGE)};
        for (const DialogPage& entry : kDialogPages)
            pages << QString::fromLatin1(entry.page);
        for (const QString& page : pages) {
            const QUrl url = HelpPageUrl(page);
            QVERIFY2(url.isValid(), qPrintable(page));
            // Only names with a # part have a section to look up; for the others a valid address
            // is enough.
            if (url.hasFragment())
                QVERIFY2(PageHasSection(url.toLocalFile(), url.fragment()), qPrintable(page));
        }
        // The counter-check: a name that does not exist gives an invalid address, so the validity
        // checks above really tell something.
        QVERIFY(!HelpPageUrl(QStringLiteral("no-such-page.html")).isValid());
    }

    void withoutABrowserF1ShowsThePageInTheHelpWindowOverTheDialog() {
        FrameFixture f;
        f.NewDay();
        ScopedBrowser browser(false);
        ScopedDialogDrivers drivers;
        // The help window becomes a child of the dialog and could go when the dialog does. The
        // QPointer would then be null instead of pointing at a destroyed window.
        QPointer<CHelpWindow> shown;
        QWidget* owner = nullptr;
        drivers.push([&](QDialog& d) {
            PressF1(d);
            shown = OpenHelpWindow();
            owner = shown ? shown->parentWidget() : nullptr;
            QVERIFY(shown && shown->isVisible());
            QCOMPARE(owner, &d); // a child of the modal dialog, so the dialog does not block it
            QCOMPARE(shown->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_CALORIC_NEED_PAGE)));
            d.reject();
        });
        f.frame->RunCommand(ID_CALORIC_NEED);
        QCOMPARE(drivers.pending(), 0);
        // The browser is asked first even though it fails; the help window comes only after that,
        // and one key press asks only once.
        QCOMPARE(browser.asked, QList<QUrl>{HelpPageUrl(QString::fromLatin1(HELP_CALORIC_NEED_PAGE))});

        // Asked from the main window, the same window comes back with the new page.
        f.frame->RunCommand(ID_HELP);
        QVERIFY(OpenHelpWindow() && OpenHelpWindow()->isVisible());
        // The page now belongs to the open day and not to the dialog closed above, so the request
        // from the main window has replaced the old content.
        QCOMPARE(OpenHelpWindow()->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_DIET_WINDOW_PAGE)));
    }

    void withoutABrowserF1InQuickAddShowsAHelpWindowThatOutlivesThePopup() {
        FrameFixture f;
        f.NewDay();
        ScopedBrowser browser(false);
        f.frame->RunCommand(ID_QUICK_ADD);
        QPointer<QWidget> popup = f.frame->findChild<QWidget*>(QStringLiteral("quickAddPopup"));
        QVERIFY(popup);
        QTest::keyClick(f.frame->findChild<QWidget*>(QStringLiteral("quickAddField")), Qt::Key_F1);
        QPointer<CHelpWindow> shown = OpenHelpWindow();
        QVERIFY(shown);
        // The popup closes when the help window takes the focus, and deletes itself.
        popup->close();
        // Deletions asked for with deleteLater wait for the event loop, which does not run between
        // these lines, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup);
        // If the help window were a child of the popup, it would have been destroyed along with
        // it.
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_QUICK_ADD_PAGE)));
    }

    void aBrowserThatShowsThePageLeavesTheHelpWindowClosedUnlessTheSettingsAsk() {
        FrameFixture f;
        ScopedBrowser browser(true);
        f.frame->RunCommand(ID_HELP_INDEX);
        QCOMPARE(browser.asked, QList<QUrl>{HelpPageUrl(QString::fromLatin1(HELP_INDEX_PAGE))});
        QVERIFY(!OpenHelpWindow());

        f.Settings().WriteSettingInt("Help", "Own Window", 1);
        f.frame->RunCommand(ID_HELP_INDEX);
        // Still 1 from the first request: with the setting on, the browser is not even asked.
        QCOMPARE(browser.asked.size(), 1);
        QVERIFY(OpenHelpWindow() && OpenHelpWindow()->isVisible());
    }

    void aMissingPageIsReportedNotIgnored() {
        FrameFixture f;
        ScopedBrowser browser(true);
        ScopedDialogDrivers drivers;
        QString text;
        drivers.push([&text](QDialog& d) {
            // qt_msgbox_label is the name Qt itself gives to the text label of a QMessageBox.
            text = d.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            d.accept();
        });
        // The section after the # is not part of the file name, and the message is expected to
        // name the file alone.
        ShowHelpPage(QStringLiteral("no-such-page.html#x"), f.frame.get());
        QCOMPARE(drivers.pending(), 0);
        QVERIFY2(text.contains(QStringLiteral("no-such-page.html is missing")), qPrintable(text));
        // Neither way of showing a page is tried, although the browser would have accepted the
        // address.
        QVERIFY(browser.asked.isEmpty());
        QVERIFY(!OpenHelpWindow());
    }

    void theHelpWindowGoesBackForwardHomeAndSearches() {
        ScopedBrowser browser(false);
        // No owner is given, so the help window has to work without a main window or a dialog
        // behind it.
        ShowHelpPage(QString::fromLatin1(HELP_CALORIC_NEED_PAGE), nullptr);
        CHelpWindow* window = OpenHelpWindow();
        QVERIFY(window);
        auto* back = window->findChild<QAbstractButton*>(QStringLiteral("helpBack"));
        auto* forward = window->findChild<QAbstractButton*>(QStringLiteral("helpForward"));
        // The first page has nothing before it, so Back must be off until a link has been
        // followed.
        QVERIFY(!back->isEnabled());
        // A link of the page, relative as the pages write them.
        emit window->browser().anchorClicked(QUrl(QStringLiteral("desirable-weight.html")));
        // The link held only a file name, so it was resolved against the address of the page being
        // shown.
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_DESIRABLE_WEIGHT_PAGE)));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_CALORIC_NEED_PAGE)));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_DESIRABLE_WEIGHT_PAGE)));
        window->findChild<QAbstractButton*>(QStringLiteral("helpContents"))->click();
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_INDEX_PAGE)));

        // The search field lists the pages; Enter shows the best one.
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("helpSearch"));
        QTest::keyClicks(field, QStringLiteral("heart rate"));
        QVERIFY(window->results().isVisible());
        // The rows show the titles of the pages and not their file names. The best hit is in row
        // 0, and that is the one Enter opens.
        QCOMPARE(window->results().item(0)->text(), QStringLiteral("Target heart rate"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_HEART_RATE_PAGE)));
        window->search(QStringLiteral("xyzzyq"));
        QCOMPARE(window->results().count(), 1); // says that nothing was found
        window->search(QString());
        // An empty search puts the list away, unlike a search without hits, which leaves it open
        // with its one row.
        QVERIFY(!window->results().isVisible());

        // The browser's search page is this window's search field.
        emit window->browser().anchorClicked(HelpPageUrl(QString::fromLatin1(HELP_SEARCH_PAGE))
                                                 .resolved(QUrl(QStringLiteral("search.html?q=pyramid"))));
        QCOMPARE(field->text(), QStringLiteral("pyramid"));
        // The link fills the search field from its q value but does not count as a page: the heart
        // rate page from the earlier search stays.
        QCOMPARE(window->currentPage(), HelpPageUrl(QString::fromLatin1(HELP_HEART_RATE_PAGE)));
        // Only the first ShowHelpPage asked the browser. Links, buttons and searches inside the
        // window stay in the window.
        QVERIFY(browser.asked.size() == 1);
    }

    void theIndexSearchFindsWhatTheBrowsersSearchFinds() {
        const CHelpIndex index = CHelpIndex::Load(HelpIndexFile());
        QVERIFY(!index.IsEmpty());
        struct Case {
            const char* query;
            const char* first;
        };
        // The cases of tests/help/test_search.js, which runs the browser's search.
        for (const Case& c :
             {Case{"heart rate", "target-heart-rate.html"}, Case{"Quick Add", "quick-add.html"},
              Case{"userfood", "files-and-folders.html"}, Case{"bmi", "body-mass-index.html"}}) {
            // Only the first hit is compared, so the ranking is tested at the top while the order
            // of the rest is left open.
            const std::vector<CHelpHit> hits = index.Search(QString::fromLatin1(c.query));
            QVERIFY2(!hits.empty() && hits.front().file == QLatin1String(c.first), c.query);
        }
        const auto files = [&index](const char* query) {
            QStringList found;
            for (const CHelpHit& hit : index.Search(QString::fromLatin1(query)))
                found << hit.file;
            return found;
        };
        // A word may be given by its beginning: "calor" has to find the page about caloric need.
        QVERIFY(files("calor").contains(QStringLiteral("caloric-need.html")));
        // More words narrow the search, since a page must match them all. One word that is found
        // nowhere therefore empties the result, as the next line checks.
        QVERIFY(files("pyramid").size() > files("pyramid mortality").size());
        QVERIFY(files("pyramid xyzzyq").isEmpty());
        // Capitals and punctuation make no difference: "ZEL.INI" is taken apart into the same two
        // words as "zel ini", and the hits come in the same order.
        QCOMPARE(files("ZEL.INI"), files("zel ini"));
        QVERIFY(files("  ").isEmpty());
    }

    void aDamagedOrMissingIndexFindsNothing() {
        TempDir dir;
        // Broken in several ways: the text stops before its closing brackets, one page entry is a
        // number, and one hit is a string. Loading must survive this and simply find nothing.
        dir.Write("broken.js",
                  "var HELP_INDEX = {\"pages\": [[\"a.html\"], 7], \"words\": {\"milk\": [[5, 1], \"x\"]");
        // There is one page, number 0. The hit [0,2] points at it, while [9,1] points at a tenth
        // page that is not there, so "mi", the beginning of milk, must give exactly one hit.
        dir.Write("pages.js",
                  "var HELP_INDEX = {\"pages\":[[\"a.html\",\"A\"]],\"words\":{\"milk\":[[0,2],[9,1]]}};");
        QVERIFY(CHelpIndex::Load(QString::fromStdString((dir / "broken.js").string()))
                    .Search(QStringLiteral("milk"))
                    .empty());
        QVERIFY(CHelpIndex::Load(QString::fromStdString((dir / "none.js").string())).IsEmpty());
        // A hit beyond the pages is left out.
        const std::vector<CHelpHit> hits =
            CHelpIndex::Load(QString::fromStdString((dir / "pages.js").string()))
                .Search(QStringLiteral("mi"));
        QCOMPARE(hits.size(), std::size_t{1});
        QCOMPARE(hits.front().file, QStringLiteral("a.html"));
    }

    void aBrowserIsFoundOnlyWhereXdgOpenWouldFindOne() {
        TempDir dir;
        // The environment belongs to the whole process, so the old values are kept here and put
        // back at the end for the tests that follow.
        const QByteArray path = qgetenv("PATH");
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QByteArray browserVariable = qgetenv("BROWSER");
        // BROWSER names a browser for xdg-open directly, and a value from the user's session would
        // spoil the cases without one.
        qunsetenv("BROWSER");
        // Writes a small shell script and marks it executable; without that permission a search
        // along PATH would pass it over.
        const auto script = [&dir](const char* name, const char* body) {
            dir.Write(name, body);
            QFile::setPermissions(QString::fromStdString((dir / name).string()),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        std::filesystem::create_directories(dir / "bin");
        std::filesystem::create_directories(dir / "share/applications");
        // PATH holds nothing but the test's own folder, so the programs and browsers installed on
        // the machine cannot influence the result. The data folders are redirected for the same
        // reason.
        qputenv("PATH", QByteArray::fromStdString((dir / "bin").string()));
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString((dir / "share").string()));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "home").string()));

        QVERIFY2(!WebBrowserAvailable(), "no xdg-open");
        script("bin/xdg-open", "#!/bin/sh\nexit 3\n");
        // This xdg-mime succeeds but prints nothing, which means that no default application is
        // set. Having xdg-open alone must therefore not count as having a browser.
        script("bin/xdg-mime", "#!/bin/sh\nexit 0\n");
        QVERIFY2(!WebBrowserAvailable(), "xdg-open with no handler and no browser, as on a fresh Debian");
        // Now a default is named, but no such desktop file exists in the data folders yet, so the
        // name alone must not be enough.
        script("bin/xdg-mime", "#!/bin/sh\necho viewer.desktop\n");
        QVERIFY2(!WebBrowserAvailable(), "a default whose desktop file is not installed");
        // Adding the desktop file is the only change from the case before, so it is what turns the
        // answer to yes.
        dir.Write("share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=viewer %u\n");
        QVERIFY2(WebBrowserAvailable(), "the default application of text/html");
        // The default is taken away again, so the answer in the next case can come only from the
        // browser script placed in the PATH folder.
        script("bin/xdg-mime", "#!/bin/sh\nexit 0\n");
        script("bin/firefox", "#!/bin/sh\nexit 0\n");
        QVERIFY2(WebBrowserAvailable(), "a browser xdg-open falls back to");

        qputenv("PATH", path);
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("XDG_DATA_HOME", dataHome);
        // Put back only if it had a value, so that a variable that was not set before does not
        // come back as an empty one.
        if (!browserVariable.isEmpty())
            qputenv("BROWSER", browserVariable);
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
