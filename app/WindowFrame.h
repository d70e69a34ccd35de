// The frame shared by the main window and every analysis window.
//
// How a window uses it:
//   class GrenzenForm : public AnalysisWindow {
//   public:
//       GrenzenForm() : AnalysisWindow(FrameKind::Grenzen, "GrenzenForm") {
//           setCaptionNumber(2098);                  // caption = VersieTekst & string 2098
//           placeTabStrip();                         // 60, 60, main window size less 180 / 720
//           buildStandardMenus({.report = true});    // File, Statistics, Help with the forwarded entries
//           ... own controls (children of body()), each with its numbers ("Tag" property, tooltip) ...
//           SchermTekstenLaden(this);                // screen texts (app/ScreenTexts.h)
//       }
//       void Form_Activate() override { G.VensterNaam = LoadResString(100); buildStandardTabs(); updateToolsMenu(); }
//   protected:
//       void tabClickFirst() override { BasisStatus(); }   // what runs before every tab click
//   };
//
// - The constructor is the window's load handling; it runs once, the window stays hidden.
// - showForm()/hideForm() are the navigation: showing a window that is not the active one runs its
//   Form_Activate() once; Qt's own activation events are not used.
// - The tab strip is rebuilt by buildTabs() with its signals blocked; selectTab()/selectTabByKey() from
//   code run the tab-click handling at once (nested), a user's click runs it through the strip.
// - The tab-click navigation, its guards and the clearing of `Methode` come from the window's
//   FrameKind (navigationRules(), app/Navigation.h), by the clicked tab's key; the hooks
//   tabClickFirst(), beforeRawDataTab(), noMatchTab() and the virtual menu handlers are what a
//   window customises.
// - Menus: buildStandardMenus() or the blocks buildFileMenu()/buildToolsMenu()/buildHelpMenu() and
//   addMenu()/addEntry(); entries hold their string numbers ("Tag") until the control-text loop runs.
//   Forwarded entries (Close all data, Exit, Help) call the main window; addMenuVerd() adds the
//   density-picture toggle; MenuPrinterPrint_Click() prints the window's client area.
// - The close box asks the quit question (OK/Cancel); OK ends the program through endProgram().
#pragma once

#include <QMainWindow>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "app/Navigation.h"
#include "app/TabSets.h"

class QAction;
class QMenu;
class QCloseEvent;

// ---------------------------------------------------------------------------
// Navigation tab strip: a tab bar over a bordered panel, placed behind the window's controls.
// Each tab keeps its key in its tab data and the string numbers of its caption and tooltip.
class NavTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

    // Makes every tab fit into `width` without scroll arrows: the room around the captions
    // shrinks first (down to the style's margins), then the font, down to 7 points; only
    // beyond that are captions shortened. With `keepFont` the bar keeps the font it inherits
    // and only the room and, beyond that, the captions give way.
    void fitTo(int width, bool keepFont = false);
    // The pixels taken from the room around each caption (0: the style's own tab widths).
    int squeeze() const { return squeeze_; }
    // The part of a tab's caption that the style's text area holds (the caption whole, or it
    // shortened with "…" where nothing else fits).
    QString shownCaption(int index) const;

signals:
    // A user's choice of a tab (mouse press or keyboard); the tab is already selected.
    void userSelected(int index);

protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int squeeze_ = 0;
};

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent);
    ~TabStrip() override;

    // The strip takes the font that every window's navigation strip shares: the largest, up to
    // the program's font, at which the widest tab set (every tab) fits the narrowest tab row of
    // the strips that share it. The frame of every main and analysis window shares it.
    void shareFont();

    struct TabNumbers {
        int caption = 0;  // string number of the caption (0: none)
        int tooltip = 0;  // string number of the tooltip (0: none)
    };

    NavTabBar* bar() const { return bar_; }
    int count() const;
    int currentIndex() const;
    QString key(int index) const;
    QString caption(int index) const;
    QString currentCaption() const;
    int indexOfKey(const QString& key) const;
    TabNumbers numbers(int index) const;

    // Clears the strip and adds the tabs, each with its key, caption and then its tooltip from the
    // string table. No signal is sent and no handler runs.
    void setTabs(const std::vector<TabDef>& tabs);
    // A designed tab: its caption and tooltip hold the numbers until the control-text loop fills them.
    void addDesignTab(const QString& key, int captionNumber, int tooltipNumber);
    // Caption and tooltip of a tab (used by the control-text loop).
    void setTabTexts(int index, const QString& caption, const QString& tooltip);
    // Selects a tab without running any handler.
    void setCurrentIndexSilently(int index);

signals:
    void userSelected(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutBar();
    // The room for the tabs: the strip's width less what a control over the row's right end takes
    // (a step label); `evenHidden` counts such a control also while it is hidden.
    int tabRowWidth(bool evenHidden = false) const;
    // The shared font, from the strips that share it; strips laid out with another font are laid out anew.
    static QFont sharedFont();
    NavTabBar* bar_;
    QWidget* panel_;
    std::vector<TabNumbers> numbers_;
    bool sharesFont_ = false;
};

// Tools-menu entries that hand over to a method button.
enum class ToolsEntry { Jahr, Land, Leidel, Tugg, Wilks };

// ---------------------------------------------------------------------------
class AnalysisWindow : public QMainWindow {
    Q_OBJECT
public:
    AnalysisWindow(FrameKind kind, const QString& objectName, double widthTwips = 12000,
                   double heightTwips = 9200, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    FrameKind kind() const { return kind_; }
    const NavRules& rules() const { return rules_; }
    NavRules& rules() { return rules_; }

    // The area under the menu bar holding the strip and the window's controls (twips placement).
    QWidget* body() const { return body_; }
    TabStrip* tabStrip() const { return strip_; }

    // Activation handling: run by showForm() when the window becomes the active one.
    virtual void Form_Activate() {}
    // Close handling: the quit question; `cancel` true keeps the window open.
    virtual void Form_Unload(bool& cancel);

    // Tab-click handling of the window's strip (TabNavigatie).
    void tabClick();
    // Selects a tab from code and runs the tab-click handling at once (nothing when out of range).
    void selectTab(int index);
    bool selectTabByKey(std::string_view key);
    // Rebuilds the strip from a list of tabs (signals blocked, no handler runs).
    void buildTabs(const std::vector<TabDef>& tabs);

    // Tools hand-over (MenuJahr_Click and its family).
    void toolsHandOver(ToolsEntry entry);
    // Runs a method handed over from another window's Tools menu, as a press of its button would:
    // the frame calls it on the target after showing it. Windows with method buttons override it.
    virtual void runHandedOverMethod(ToolsEntry) {}
    // Run on a loaded window when the data set is closed (a window showing the series empties it).
    virtual void dataSetClosed() {}
    // Run on the raw-data window just before it shows a series read from a file: that series is
    // refused on a range fault by closing the data set, while a typed one stays for correction.
    virtual void seriesRead() {}

    // Menu handlers. The forwarded ones call the main window's methods of the same names.
    virtual void MenuClose_Click();
    virtual void MenuExit_Click();
    virtual void MenuHelpIndex_Click();
    virtual void MenuHelpZoeken_Click();
    virtual void MenuAbout_Click();
    virtual void MenuPrinterPrint_Click();
    virtual void MenuPrint_Click() {}  // the Report submenu opens: windows set its entries
    virtual void MenuLog_Click() {}
    virtual void MenuPlot_Click();
    // Shows the density picture beside this window, or hides it (caption 5001 / 5000).
    virtual void MenuVerd_Click();
    // The Tools hand-over entries; a window with a guard of its own overrides MenuHandOver_Click.
    virtual void MenuHandOver_Click(ToolsEntry entry) { toolsHandOver(entry); }
    void MenuJahr_Click() { MenuHandOver_Click(ToolsEntry::Jahr); }
    void MenuLand_Click() { MenuHandOver_Click(ToolsEntry::Land); }
    void MenuLeid_Click() { MenuHandOver_Click(ToolsEntry::Leidel); }
    void MenuTugg_Click() { MenuHandOver_Click(ToolsEntry::Tugg); }
    void MenuWilks_Click() { MenuHandOver_Click(ToolsEntry::Wilks); }

    // Standard menus (null where a window has not built them).
    QMenu* MenuFile = nullptr;
    QMenu* MenuPrint = nullptr;  // File > Report
    QAction* MenuPrinterPrint = nullptr;
    QAction* MenuLog = nullptr;
    QAction* MenuClose = nullptr;
    QAction* MenuExit = nullptr;
    QMenu* MenuTools = nullptr;
    QAction* MenuPlot = nullptr;
    QMenu* MenuExtrpol = nullptr;
    QMenu* MenuAM = nullptr;
    QAction* MenuLand = nullptr;
    QAction* MenuJahr = nullptr;
    QMenu* MenuDist = nullptr;
    QAction* MenuLeid = nullptr;
    QAction* MenuWilks = nullptr;
    QAction* MenuTugg = nullptr;
    QAction* MenuComp = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuHelpZoeken = nullptr;
    QAction* MenuHelpIndex = nullptr;
    QAction* MenuReg = nullptr;
    QAction* MenuAbout = nullptr;
    // The density-picture toggle of the windows that have one.
    QAction* MenuVerd = nullptr;

protected:
    // Load-handling helpers.
    void setCaptionNumber(int number);  // caption := VersieTekst & string number
    void placeTabStrip();                // 60, 60, main window size less 180 wide, 720 high
    void placeTabStrip(double left, double top, double width, double height);

    struct MenuOptions {
        bool report = false;        // File > Report submenu with Form to printer (and the log entry)
        bool reportLog = true;      // the Report submenu holds "Append to text file <name>.LOG"
        bool printerTopLevel = false;  // "Form to printer" as a top-level entry instead of in Report
        bool closeExit = true;      // File > Close all data, separator, Exit
    };
    // File (MenuFile), Statistics (MenuTools) and Help (MenuHelp) with the standard entries wired.
    void buildStandardMenus(const MenuOptions& options);
    void buildStandardMenus() { buildStandardMenus(MenuOptions{}); }
    QMenu* buildFileMenu(const MenuOptions& options);
    QMenu* buildToolsMenu();
    // The help contexts of the Statistics entries (app/HelpContexts.h), for the Menu* members that
    // exist; buildToolsMenu() runs it, a window that builds its own Statistics menu runs it after.
    void applyStatisticsHelpContexts();
    QMenu* buildHelpMenu();
    // Menu building blocks: the caption holds the string number until the control-text loop runs.
    QMenu* addMenu(const char* name, int number);
    QMenu* addSubMenu(QMenu* parent, const char* name, int number);
    QAction* addEntry(QMenu* menu, const char* name, int number, std::function<void()> handler = {});
    // An entry on the menu bar itself.
    QAction* addBarEntry(const char* name, int number, std::function<void()> handler = {});
    // An entry owned by `owner` and not yet in a menu (for insertAction).
    QAction* newEntry(QObject* owner, const char* name, int number, std::function<void()> handler = {});
    QAction* addSeparator(QMenu* menu, const char* name);
    // The density-picture toggle MenuVerd (caption 5000) on the menu bar, or in `menu`.
    QAction* addMenuVerd(QMenu* menu = nullptr);

    // Builds the strip from the usual set of the data mode: the full set while the limit value is
    // valid (always with `fullOnly`), the reduced set otherwise; left as it is outside "R"/"D".
    void buildStandardTabs(bool fullOnly = false);
    // The usual offer of the Statistics menu: Extrapolation and Compliance while the limit value is
    // valid, Probability diagram/paper while the strip holds the plot tab.
    void updateToolsMenu();

    // Hooks of the tab-click handling.
    virtual void tabClickFirst() {}      // first action of every tab click
    virtual void beforeRawDataTab() {}   // before the guard of the "Raw data" tab
    virtual void noMatchTab() { if (rules_.noMatchActivates) Form_Activate(); }
    // Before "Form to printer" prints (e.g. hiding scroll bars).
    virtual void beforePrint() {}
    // Runs before the handler of every menu entry built with addEntry/addBarEntry.
    virtual void beforeMenuCommand() {}

    void closeEvent(QCloseEvent* e) override;

private:
    void navigateTo(const NavOutcome& way);

    FrameKind kind_;
    NavRules rules_;
    QWidget* body_;
    TabStrip* strip_;
};

// ---------------------------------------------------------------------------
// Navigation between the main and analysis windows.
// Shows `w`; when it is not the active window it becomes the active one and its Form_Activate() runs.
void showForm(AnalysisWindow& w);
// Hides `w`; when it was the active window there is none until the next showForm().
void hideForm(AnalysisWindow& w);
// The active main or analysis window (nullptr before the first is shown).
AnalysisWindow* activeForm();
void resetActiveForm();

// A menu entry whose caption holds its string number ("Tag") until the control-text loop runs.
QAction* numberedEntry(QObject* owner, const char* name, int number);

// The print-failure message of the window, grid and report printing: string 760 titled with
// string 755, OK, no icon; Melding and MeldingTitel keep the texts.
void showPrintFailure();

// The quit question: sets MeldingTitel := string 210 and Melding := the question for InvoerModus.
void buildQuitQuestion();

// Ends the program at once. Replaceable (tests): the default leaves the event loop; afterwards
// closing a window asks nothing.
void endProgram();
using EndProgramFunction = std::function<void()>;
EndProgramFunction setEndProgramFunction(EndProgramFunction f);  // returns the previous one
bool programEnding();
void resetProgramEnding();
