#pragma once
// The main window: diet windows inside a multiple-document area, the menu bar (a short menu while
// no diet window is open, the full one while any is), the toolbar, and the status bar with the
// message line and the CAP, NUM and SCRL panes. Commands go to the active diet window first and
// then to the frame; UpdateActions is the one place that enables, checks and retitles them.
#include "gui/app/CommandLine.h"
#include "gui/app/KeyIndicators.h"
#include "gui/shell/CommandTarget.h"

#include "core/diary/DiaryDates.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMdiArea;
class QMenu;
class QMimeData;
class QToolBar;

namespace zel {

class CAppContext;
class CActionManager;
class CDietWindow;
class CDocManager;
class CMoreNutrientsWindow;

class CMainFrame : public QMainWindow, public ICommandTarget {
    Q_OBJECT

public:
    explicit CMainFrame(CAppContext& context, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The command line's request, once the frame is shown: a new day, nothing, or its files.
    void Start(const CStartupRequest& request);
    // From the moment the user asks to end the program until that is cancelled.
    bool IsClosing() const { return m_closing; }

    CDietWindow* NewDocument();
    // Opens a diet file as a new diet window, or activates the window that already shows it.
    // nullptr when it could not be read (the user was told why).
    CDietWindow* OpenDocumentFile(const QString& path);

    // File > Today and the day arrows: the diary's day of `date` in its own window (the one that
    // shows it already, when there is one), or, moving, in the active window.
    CDietWindow* OpenDiaryDay(CDiaryDate date);
    void StepDiaryDay(bool forward);
    // Options > Diary Folder: the folder dialog; the choice goes into the settings.
    void ChooseDiaryFolder();

    // Files dropped on the frame open as diet windows.
    void OpenDroppedFiles(const QMimeData& dropped);

    CDietWindow* ActiveDietWindow() const;
    std::vector<CDietWindow*> DietWindows() const;
    CDocManager& DocManager() { return *m_docManager; }
    CActionManager& Actions() { return *m_actions; }
    QMdiArea* MdiArea() const { return m_mdiArea; }

    // Runs a command the way a menu item, a key or a toolbar button does.
    void RunCommand(int id);
    // Shows a help page for a window: in the browser, else (or when the settings ask for it) in
    // the program's help window.
    void ShowHelp(const QString& page, QWidget* from);
    // Enables, checks and retitles every action for the active diet window.
    void UpdateActions();

    // True while the full menu (a diet window open) is shown.
    bool ShowsDocumentMenu() const { return m_documentMenuShown; }
    // The texts of the Window menu's list of diet windows, in order.
    QStringList WindowListTexts() const;
    // The message line of the status bar (the caloric-equivalence line).
    QString MessageText() const;
    // The text of status pane i: 1 CAP, 2 NUM, 3 SCRL.
    QString IndicatorText(int pane) const;
    QToolBar* ToolBar() const { return m_toolBar; }
    // The "More Nutrients" window, once it was first opened; it follows the active diet window.
    CMoreNutrientsWindow* MoreNutrientsWindow() const { return m_moreNutrients; }

    bool HandlesCommand(int id) const override;
    CCommandState QueryCommand(int id) const override;
    void OnCommand(int id) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuItem;
    QMenu* BuildMenu(const QString& title, const std::vector<MenuItem>& items);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void ShowMenuFor(bool documentOpen);
    CDietWindow* AddDietWindow(std::unique_ptr<class CZelDoc> doc);
    // The window whose document is the file at `path`; nullptr when none is.
    CDietWindow* WindowShowing(const QString& path) const;
    void OnSubWindowActivated();
    QString FrameTitle() const;
    void UpdateTitle();
    void UpdateEquivalenceLine();
    void UpdateIndicators();
    void ShowMenuStatus(std::uint16_t target);
    void RefreshAllViews();
    void ShowMoreNutrients();
    // Hands the active diet window's day to the "More Nutrients" window while it is shown.
    void UpdateMoreNutrients();
    // The live personal food selected in the active diet window's food list.
    std::optional<std::uint16_t> SelectedPersonalFood() const;
    // Edit Personal Food or Delete Personal Food on it; every open day shows the result.
    void ChangePersonalFood(bool remove);
    // File > Export All Data and File > Restore from Backup (MainFrameBackup.cpp).
    void ExportAllData();
    void RestoreFromBackup();
    void FillWindowMenu();
    void FillPersonalGroupMenus();
    void OpenRecentFile(int index);
    void ArrangeIcons();
    bool CloseAllDocuments();
    void SaveAtExit();
    ICommandTarget* RouteCommand(int id) const;

    CAppContext& m_context;
    std::unique_ptr<CDocManager> m_docManager;
    CActionManager* m_actions = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messageLine = nullptr;
    CMoreNutrientsWindow* m_moreNutrients = nullptr;
    QLabel* m_indicators[3] = {nullptr, nullptr, nullptr};
    std::optional<CKeyLockState> m_lockState;
    std::vector<QMenu*> m_frameMenus;    // shown while no diet window is open
    std::vector<QMenu*> m_documentMenus; // shown while one is
    QMenu* m_windowMenu = nullptr;
    std::vector<QMenu*> m_groupMenus;
    bool m_documentMenuShown = false;
    bool m_savedAtExit = false;
    bool m_closing = false;
};

} // namespace zel
