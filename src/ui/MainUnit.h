#pragma once
// The main window: owns the profiles, the settings, the current profile and
// the viewed date; shows the day panel, the calendar and the commands.
#include "core/FileFingerprint.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "ui/AppContext.h"
#include "ui/DayPanel.h"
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
class TAboutBox;
class TColorSelecDlg;
class TfmCompare;
class TfmDateEdit;
class TfmSpecDays;
class TfmTable;
class TGraphForm;

// `bounds` moved, and shrunk where it is larger, into the available area
// of the screen it lies on (the primary screen when it lies on none).
QRect FitOnScreen(const QRect& bounds);

class TForm1 : public QMainWindow, public AppContext {
    Q_OBJECT
public:
    // Runs the create handler: loads settings, logos, templates and profiles.
    TForm1(const QString& programFolder, Prompter& prompter, DocumentOpener& opener, const Clock& clock,
           QWidget* parent = nullptr);
    ~TForm1() override;

    // The other windows, each built the first time it is used.
    struct Windows {
        WindowSlot<TGraphForm> GraphForm;
        WindowSlot<TfmDateEdit> fmDateEdit;
        WindowSlot<TfmSpecDays> fmSpecDays;
        WindowSlot<TAboutBox> AboutBox;
        WindowSlot<TColorSelecDlg> ColorSelecDlg;
        WindowSlot<TfmCompare> fmCompare;
        WindowSlot<TfmTable> fmTable;
    };
    void attachWindows(const Windows& windows) { windows_ = windows; }

    // --- AppContext
    QString programFolder() const override { return ProgramFolder; }
    SettingsRecord& settings() override { return Settings; }
    const SettingsRecord& settings() const override { return Settings; }
    const ProfileList& profiles() const override { return Profiles; }
    const LogoList& logos() const override { return imgLst; }
    int currentProfileIndex() const override;
    QString currentCaption() const override;
    QString currentBirthDate() const override;
    QDate viewedDate() const override;
    Prompter& prompter() override { return prompter_; }
    DocumentOpener& documentOpener() override { return opener_; }

    // --- shared state
    QString ProgramFolder;
    ProfileList Profiles;
    SettingsRecord Settings;
    LogoList imgLst;
    bool PhysicalRising = false;
    bool EmotionalRising = false;
    bool IntellectualRising = false;
    bool SkipSaveOnClose = false;
    QString HelpFile; // the help page; empty: help.html in the data folder

    // --- controls
    QWidget* Panel2;
    QComboBox* cbName;
    QPushButton* SpeedButton1;
    QLabel* lbDate;
    QWidget* Panel3;
    QPushButton* sbDays;
    QPushButton* sbGraph;
    QPushButton* sbCompare;
    QPushButton* sbTabl;
    QPushButton* sbExit;
    QCalendarWidget* Date2;
    DayPanel* Panel1;
    QTimer* Timer1;
    QTimer* Timer2;

    // Main menu: the menus, then their items in menu order.
    QMenu* N1;
    QAction *N35, *N26, *N33, *N8, *N9, *HTML1, *N25, *N10, *N5;
    QMenu* N20;
    QAction *N21, *N22;
    QMenu* N29;
    QAction *N28, *N6, *N27;
    QMenu* N2;
    QAction* NStartUp;
    QMenu* NavtoExit;
    QAction *N30exit, *N40exit, *N50exit, *N60exit, *N7, *N80exit, *N100exit, *N120exit, *N36, *N150exit,
        *N200exit, *N300exit;
    QAction* N37;
    QMenu* N34;
    QAction *NAlgOrd, *NAlgNew;
    QAction* N16;
    QMenu* N17;
    QAction *N18, *N19, *N301, *N901, *N1801, *N2401;
    QAction *N23, *N24;
    QMenu* N3;
    QAction *N12, *N14, *N13, *N15, *N11, *N4;
    QMenu* PopupMenu1;
    QAction *N30, *N31, *N32;

    // --- life cycle
    void FormShow();       // before the window is first shown
    bool FormClose();      // saves profiles and settings unless skipped; false when the user cancelled
    void FormResize();
    void cbNameChange();
    void Date2Click();
    void Panel1DblClick(); // the view switch
    void N21Click();
    void N22Click();
    void spBevelMouseDown(bool doubleClick);
    void Timer1Timer();
    void Timer2Timer();
    int countdownTick() const { return countdownTick_; }
    bool autoSized() const { return autoSize_; }
    int windowDragRequests() const { return windowDragRequests_; }

    // Write the profiles or the settings now, through the checked write
    // path, as every confirmed change does; false when the user cancelled
    // the write of a file another program had changed.
    bool saveProfilesNow();
    bool saveSettingsNow();
    // Closes as the exit command does, but asks nothing: nobody may be there
    // to answer (the countdown, a termination signal, the end of the session).
    void closeUnattended();
    bool isClosed() const { return closed_; }

    // --- day panel
    void UpdateDayPanel();
    void SetBarWidth(PanelShape* bar, long long percent);
    void ApplyColoredLabels();
    void ApplyMonochromeLabels();

    // --- profiles
    void FillProfileCombo();
    void CreateFirstProfile();
    void N28Click(); // new profile
    void N6Click();  // edit the current profile
    void N27Click(); // delete the current profile
    void N30Click() { N28Click(); }
    void N31Click() { N6Click(); }
    void N32Click() { N27Click(); }
    void SpeedButton1Click();

    // Where the profiles are saved when the dates file could not be read:
    // a path, or an empty text when the user cancels. Tests replace the
    // file dialog.
    using ProfileFileChooser = std::function<QString(QWidget* parent)>;
    void setProfileFileChooser(ProfileFileChooser chooser) { chooseProfileFile_ = std::move(chooser); }

    // --- settings marks
    void SetTableDays(int days);
    void SetExitDelay(int seconds);

    // --- commands
    void sbDaysClick();
    void sbGraphClick();
    void sbCompareClick();
    void sbTablClick();
    void sbExitClick();
    void N35Click() { sbCompareClick(); }
    void N33Click() { sbDaysClick(); }
    void N8Click() { sbGraphClick(); }
    void HTML1Click() { sbTablClick(); }
    void N25Click();
    void N5Click() { close(); }
    void NStartUpClick();
    void NAlgOrdClick();
    void NAlgNewClick();
    void N16Click();
    void N24Click();
    void N12Click();
    void N13Click();
    void N15Click();
    void N4Click();

signals:
    // The main window has closed: the program ends.
    void programEnds();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void FormCreate();
    void refreshDependentWindows();
    void startWindowDrag();
    void applyAutoSize();
    void armCountdown();
    void applyOuterGeometry();
    void correctOuterGeometry();
    int currentOrFirstProfile() const;
    ProfileRecord profileFromEditor() const;
    bool datesFileExists() const;
    ArrowColors arrowColors() const;
    bool offerUnsavedProfiles();
    enum class DataFile { Profiles, Settings };
    enum class DiskChoice { Write, Skip, Cancel };
    DiskChoice resolveChangedOnDisk(DataFile which);
    void takeProfilesFromDisk();
    void takeSettingsFromDisk();
    QString besideDatesFile() const;
    void endWithoutProfile();
    void cancelOpenDialogs();

    Prompter& prompter_;
    DocumentOpener& opener_;
    const Clock& clock_;
    Windows windows_;

    QActionGroup* tableGroup_ = nullptr;
    QActionGroup* exitGroup_ = nullptr;
    bool shortView_ = false;      // what the view items show
    bool autoSize_ = false;       // the window follows the panel's height
    int countdownTick_ = 1;
    bool profilesRead_ = false;   // the dates file was read or written this run
    bool closed_ = false;
    bool panelPainted_ = false;   // the day's values have been on the screen
    bool closeAfterPaint_ = false;
    bool closingUnattended_ = false;
    FileFingerprint profilesOnDisk_; // the dates file as this run last read or wrote it
    FileFingerprint settingsOnDisk_;
    ProfileFileChooser chooseProfileFile_;
    bool outerSizePending_ = false;
    bool correctingFrame_ = false;
    bool exposeWatched_ = false;
    QRect outerBounds_;           // the stored bounds, brought onto the screen
    int windowDragRequests_ = 0;
};

} // namespace velmora
