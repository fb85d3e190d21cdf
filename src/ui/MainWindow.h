#pragma once
// The main window: shows the day panel, the calendar and the commands over
// the data its UserData holds, and keeps the viewed date.
#include "core/UserData.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "ui/AppContext.h"
#include "ui/DayPanel.h"
#include "ui/ValueMenu.h"
#include "ui/LazyWindow.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QActionGroup;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace velmora {

class Clock;
class DocumentOpener;
class Prompter;
class AboutDialog;
class ColorSchemeDialog;
class CompareDialog;
class ProfileEditor;
class ProfileListModel;
class SpecialDaysWindow;
class TableDialog;
class GraphWindow;

// `bounds` moved, and shrunk where it is larger, into the available area
// of the screen it lies on (the primary screen when it lies on none).
QRect fitOnScreen(const QRect& bounds);

class MainWindow : public QMainWindow, public AppContext {
    Q_OBJECT
public:
    // Runs the create handler: loads settings, logos, templates and profiles.
    MainWindow(const QString& programFolder, Prompter& prompter, DocumentOpener& opener, const Clock& clock,
           QWidget* parent = nullptr);
    ~MainWindow() override;

    // The other windows, each built the first time it is used.
    struct Windows {
        WindowSlot<GraphWindow> graphWindow;
        WindowSlot<ProfileEditor> profileEditor;
        WindowSlot<SpecialDaysWindow> specialDaysWindow;
        WindowSlot<AboutDialog> aboutDialog;
        WindowSlot<ColorSchemeDialog> colorSchemeDialog;
        WindowSlot<CompareDialog> compareDialog;
        WindowSlot<TableDialog> tableDialog;
    };
    void attachWindows(const Windows& windows) { windows_ = windows; }

    // Offered in the first-start editor: loads profiles kept elsewhere and
    // returns whether there are profiles now.
    void setFirstStartRestore(std::function<bool()> restore) { firstStartRestore_ = std::move(restore); }

    // --- for the companion's commands: where they go in the menus, and what
    // they change of the window
    void addProfilesCommands(const QList<QAction*>& actions); // after a separator, ending the Profiles menu
    void addSettingsCommand(QAction* action);                 // before the language item, which ends the menu
    void addActionCommand(QAction* action);                   // after a separator, ending the Action menu
    void markCalendarDay(QDate day, bool marked);             // today's mark
    void setViewedDate(QDate day);
    // Profiles the data's owner added: shown, saved, and the first one
    // picked when there were none.
    void showAddedProfiles(bool firstOnes);

    // --- AppContext
    QString programFolder() const override { return data_.programFolder; }
    SettingsRecord& settings() override { return data_.settings; }
    const SettingsRecord& settings() const override { return data_.settings; }
    const ProfileList& profiles() const override { return data_.profiles; }
    const LogoList& logos() const override { return data_.logos; }
    int currentProfileIndex() const override;
    QString currentCaption() const override;
    QString currentBirthDate() const override;
    QDate viewedDate() const override;
    Prompter& prompter() override { return prompter_; }
    DocumentOpener& documentOpener() override { return opener_; }

    // --- shared state
    // The data's owner: windows ask it for changes.
    UserData& data() { return data_; }

private:
    UserData data_;

public:
    bool skipSaveOnClose = false;
    QString helpFile; // the Russian help page (the language's own is found beside it); empty: help.html in the data folder

    // --- controls
    QWidget* profileBar;
    QComboBox* profileCombo;
    QPushButton* profileMenuButton;
    QWidget* buttonColumn;
    QPushButton* specialDaysButton;
    QPushButton* graphButton;
    QPushButton* compareButton;
    QPushButton* tableButton;
    QPushButton* exitButton;
    QCalendarWidget* calendar;
    DayPanel* dayPanel;
    QTimer* exitTimer;
    QTimer* captionTimer;

    // Main menu: the menus, then their items in menu order.
    QMenu* actionMenu;
    QAction *compareAction, *specialDaysAction, *graphAction, *tableAction, *deleteTablesAction, *exitAction;
    QMenu* viewMenu;
    QAction *fullViewAction, *shortViewAction;
    QMenu* profilesMenu;
    QAction *newProfileAction, *editProfileAction, *deleteProfileAction;
    QMenu* settingsMenu;
    QAction* autostartAction;
    QMenu* exitDelayMenu;
    QMenu* algorithmMenu;
    QAction *ordinaryAlgorithmAction, *refinedAlgorithmAction;
    QAction* colorSchemeAction;
    QMenu* tableLengthMenu;
    QAction* resetAllAction;
    QAction* languageSeparator; // the settings menu's own items end here; others go before it
    QMenu* languageMenu;
    QAction *systemLanguageAction, *russianLanguageAction, *englishLanguageAction;
    QMenu* helpMenu;
    QAction *helpContentsAction, *webSiteAction, *writeAuthorAction, *aboutAction;
    QMenu* profileMenu;
    QAction *contextNewProfileAction, *contextEditProfileAction, *contextDeleteProfileAction;

    // --- life cycle
    void prepareToShow();       // before the window is first shown
    void onProfileChange();
    void onExitTimer();
    void onCaptionTimer();
    int countdownTick() const { return countdownTick_; }
    int windowDragRequests() const { return windowDragRequests_; }

    // Closes as the exit command does, but asks nothing: nobody may be there
    // to answer (the countdown, a termination signal, the end of the session).
    void closeUnattended();
    bool isClosed() const { return closing_ == Closing::Closed; }

    // --- profiles
    void onNewProfile(); // new profile
    void onEditProfile();  // edit the current profile

    // Where the profiles are saved when the dates file could not be read:
    // a path, or an empty text when the user cancels. Tests replace the
    // file dialog.
    using ProfileFileChooser = std::function<QString(QWidget* parent)>;
    void setProfileFileChooser(ProfileFileChooser chooser) { chooseProfileFile_ = std::move(chooser); }

    // --- settings marks
    void setTableDays(int days);
    void setExitDelay(int seconds);
    // The items of the exit-delay and table-length menus, by value.
    QAction* exitDelayAction(int seconds) const { return exitDelayItems_.action(seconds); }
    QAction* tableLengthAction(int days) const { return tableLengthItems_.action(days); }

    // --- commands
    void onSpecialDays();
    void onGraph();
    void onColorScheme();
    void onAbout();

signals:
    // The main window has closed: the program ends.
    void programEnds();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    // --- for the window's own units (placement, short view, close, commands,
    // profiles)
    bool saveOnClose();
    void saveProfilesAndShow();
    // Whether the program ends; each saves what a close saves.
    bool saveAskingThePerson();
    bool saveWithoutAsking();      // saves profiles and settings unless skipped; false when the user cancelled
    void updateAfterResize();
    void onViewedDateChange();
    void toggleView(); // the view switch
    void onFullView();
    void onShortView();
    void onDayPanelPress(bool doubleClick);
    // Write the profiles or the settings now, through the checked write
    // path, as every confirmed change does; false when the user cancelled
    // the write of a file another program had changed.
    bool saveProfilesNow();
    bool saveSettingsNow();
    void updateDayPanel();
    void setBarWidth(PanelShape* bar, long long percent);
    void applyColoredLabels();
    void applyMonochromeLabels();
    void fillProfileCombo();
    void createFirstProfile();
    void onDeleteProfile(); // delete the current profile
    void onProfileMenuButton();
    void onCompare();
    void onTable();
    void onExitButton();
    void onDeleteTables();
    void onAutostart();
    void onAlgorithm(Algorithm algorithm);
    void onResetAll();
    void onHelpContents();
    void onWebSite();
    void onWriteAuthor();
    void onLanguage(LanguageChoice choice);
    void showLanguageMark();

    void buildControls();
    void buildMenus();
    void loadStoredData();
    void refreshDependentWindows();
    void startWindowDrag();
    void applyAutoSize();
    void armCountdown();
    void applyOuterGeometry();
    void correctOuterGeometry();
    int currentOrFirstProfile() const;
    ProfileRecord profileFromEditor() const;
    bool datesFileExists() const;
    // The shown profile's levels on a day as a reader hears them; empty
    // without a profile.
    QString spokenLevelsOn(const QDate& day) const;
    ArrowColors arrowColors() const;
    bool offerUnsavedProfiles();
    enum class DiskChoice { Write, Skip, Cancel };
    DiskChoice resolveChangedOnDisk(DataFile which);
    void takeProfilesFromDisk();
    void takeSettingsFromDisk();
    void endWithoutProfile();
    // The menus and the panel as the settings say: the algorithm's mark, the
    // coloured or monochrome look.
    void showAlgorithmMark();
    void applyLabelLook();
    // Every read of the dates file: the profiles from it, and for a file ending
    // in a partial record the copy kept aside and the user told (when no
    // copy can be made, the file is not replaced this run).
    void readProfileFile();

    Prompter& prompter_;
    DocumentOpener& opener_;
    const Clock& clock_;
    Windows windows_;

    ValueMenu exitDelayItems_;
    ValueMenu tableLengthItems_;
    bool shortView_ = false;      // what the view items show
    bool autoSize_ = false;       // the window follows the panel's height
    int countdownTick_ = 1;
    std::int64_t announcedSeconds_ = -1; // the countdown's second a reader was last told
    bool panelPainted_ = false;   // the day's values have been on the screen
    bool closeAfterPaint_ = false;
    // Open; closing with nobody to answer a question (the countdown, a
    // signal, the end of the session); closed for good.
    enum class Closing { Open, Unattended, Closed };
    Closing closing_ = Closing::Open;
    std::function<bool()> firstStartRestore_;
    ProfileListModel* profileModel_ = nullptr; // the rows of profileCombo
    QString currentBirthDate_; // of the profile shown, as the dates file holds it
    ProfileFileChooser chooseProfileFile_;
    bool outerSizePending_ = false;
    bool correctingFrame_ = false;
    bool exposeWatched_ = false;
    QRect outerBounds_;           // the stored bounds, brought onto the screen
    int windowDragRequests_ = 0;
};

} // namespace velmora
