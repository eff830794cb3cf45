#pragma once
#include "IMainWindow.h"

#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <QVariantMap>
#include <array>
#include <map>
#include <memory>

class Navigator;
class QAction;
class QLabel;
class QMenu;
class SmartProgressBar;
class SmartStatusBar;
class clsBusyBar;
namespace modMenuTable {
struct Item;
struct OpenScreen;
struct OpenWindow;
} // namespace modMenuTable

// The program's main window: the menu bar, the keyboard menus (Navigator 0 to 24, one shown
// at a time), the status area (two status bars, the busy bar, the clock, the company
// captions) and the optional background picture. Company commands and the working year live
// here; the keyboard menus and what their items do are declared in modMenuTable, the windows of
// the function keys with the window opener, and every other window is opened by name through
// the window opener.
class frmMain : public QMainWindow, public IMainWindow
{
    Q_OBJECT
public:
    static constexpr int NavigatorCount = 25;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Menu items by array name and index ("mnuCompanySub", 3); null when the item does not exist.
    QAction* MenuItem(const QString& menuArray, int index) const;
    QMenu* TopMenu(const QString& name) const;
    Navigator* navigator(int index) const { return m_navigators.at(std::size_t(index)); }
    QLabel* lblNavigatorHeadder(int index) const { return m_headings.at(std::size_t(index)); }
    QLabel* lblCaptions(int index) const { return m_captions.at(std::size_t(index)); }
    QLabel* lblCurrentTime() const { return m_currentTime; }
    SmartStatusBar* SmartStatusBar1() const { return m_statusBar1; }
    SmartStatusBar* SmartStatusBar2() const { return m_statusBar2; }
    SmartProgressBar* SmartProgressBar1() const { return m_progressBar; }
    QMenu* mnuChangeFinYear() const { return m_finYearMenu; }
    const QTimer& AutoBackup() const { return m_autoBackup; }
    // The keyboard menu on show.
    int CurrentNavigator() const { return m_current; }
    bool CompanyOpen() const;

    // Commands.
    void mnuCompanySub_Click(int index);
    void mnuChangeFinYear_Click(const QString& tag);
    // An item of the menu bar (modMenuBar) by its array and index, as a click on it.
    void MenuClick(const QString& array, int index);
    void Navigator_SelectedIndex(int Index, int KeyIndex);
    void Navigator_EscapePressed(int Index);
    void ShowNavigatorMenu(int Target, int Source);
    void LongDateWithSuffix(const QString& DateText);
    // The caption "Sunday, 1st Apr, 2007" of a date.
    static QString LongDateCaption(const QDate& date);
    // The clock's text: "dd MMMM yyyy  hh:mm:ss AP".
    static QString ClockText(const QDateTime& when);
    // The caption with no company open.
    static QString MainCaption();
    // The footer: the program's name and version, nothing the project cannot stand behind.
    static QString FooterText();

    // The main window seen from below.
    void ApplyUserMenus() override;
    void ResetMainCaption() override;
    void ShowCompanyCaptions() override;
    void setUsersMenuVisible(bool visible) override;
    void setMenuVisible(const QString& menuArray, int index, bool visible) override;
    bool MenuVisible(const QString& menuArray, int index) const override;
    void setMenuCaption(const QString& menuArray, int index, const QString& caption) override;
    bool WindowAllowed(const QString& window, int formType) const override;
    bool VoucherAllowed(int voucherType, bool modify) const override;
    bool RoadsAllowed(const std::vector<Road>& roads) const override;
    bool VoucherActionAllowed(int voucherType, Action action) const override;
    bool MasterActionAllowed(int masterType, const QString& addWindow, Action action) const override;
    std::vector<int> EnterableTypes(const QString& window) const override;
    void setNavigatorText(int index, const QString& text) override;
    void setAutoBackupTimer(int minutes) override;
    void ShowBusy(const QString& strText) override;
    void StepBusy(const QString& strText) override;
    void StepBusyNoText() override;
    void StepBusyShare(const QString& strText, qint64 done, qint64 whole) override;
    void HideBusy() override;
    void AnswerWhileBusy() override;
    void CarriedYearChanged() override;
    // The question CarriedYearChanged puts once the user's command is over.
    void OfferCarryAgain();

    // Set by the commands that must leave the program without asking.
    void setExitWithoutQuestion(bool value) { m_exitWithoutQuestion = value; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The bottom bar names the keys of the window that has the keyboard: the main window's
    // own keys, or the hints the active window shows itself.
    void ShowKeysOf(QWidget* window);
    QString MainKeysText() const;
    void Form_Load();
    // An item the user reaches: shown and enabled, under headings that are shown too.
    bool ItemReachable(const QString& menuArray, int index) const;
    // Item `index` of the arrays given: true when one is reachable or none of them has it.
    bool AnyItemReachable(const std::vector<QString>& arrays, int index) const;
    void CreateMenus();
    // A menu of the menu bar left without a choice (Esc): the keys go back to the shown
    // keyboard menu, never stay with the menu bar, whose letters would open its menus.
    void KeysBackFromMenuBar();
    void CreateStatusArea();
    void BuildNavigatorMenus();
    void PlaceNavigatorMenus();
    void PlaceStatusArea();
    void RebuildFinYearMenu();
    void CloseCompany();
    void AutoBackup_Timer();
    // The compact backup of the open company, from the menu and the timer alike.
    void CompactBackup();
    void OpenMenuScreen(const modMenuTable::OpenScreen& open, int source);
    void OpenMenuWindow(const modMenuTable::OpenWindow& open);
    // A keyboard menu item the user may choose: one he reaches through one of the menu bar's
    // items it stands for (modMenuTable::MenuItems), or one that only moves between screens.
    bool KeyboardItemReachable(const modMenuTable::Item& item) const;
    // RoadsAllowed at a depth of guards: a road no menu bar item opens is asked as its guard
    // (the report keys that open it, the keyboard menus' items, modRoadGuards).
    bool RoadsAllowedAt(const std::vector<Road>& roads, int depth) const;
    bool GuardedRoadAllowed(const Road& road, int depth) const;
    QString InventoryLabel(int number) const;
    void GroupList(int formType, const QString& formString, int listFormType);
    bool OpenWindow(const QString& name, QVariantMap properties, const QString& caption);
    void OpenCompanyList(int formType);
    void OpenCompanyNew(int formType);
    void SetCompanyMenus(bool open);
    QAction* AddItem(QMenu* menu, const QString& array, int index, const QString& caption);
    // The items of a menu array and, below their headings, of its submenus.
    void AddMenuRows(QMenu* menu, const QString& array);
    QString NavigatorTag(int index) const;

    std::array<Navigator*, NavigatorCount> m_navigators{};
    std::array<QLabel*, NavigatorCount> m_headings{};
    std::array<QLabel*, 7> m_captions{};
    std::map<QString, std::map<int, QAction*>> m_items;
    std::map<QString, QMenu*> m_topMenus;
    std::map<std::pair<QString, int>, bool> m_hiddenUnknown;
    QMenu* m_finYearMenu = nullptr;
    SmartStatusBar* m_statusBar1 = nullptr;
    SmartStatusBar* m_statusBar2 = nullptr;
    SmartProgressBar* m_progressBar = nullptr;
    QLabel* m_currentTime = nullptr;
    std::unique_ptr<clsBusyBar> m_busy;
    QTimer m_autoBackup;
    QTimer m_clock;
    int m_autoBackupCount = 0;
    int m_autoBackupMinutes = 0;
    int m_current = 0;
    bool m_firstActivation = false;
    bool m_exitWithoutQuestion = false;
    QPixmap m_background;
};
