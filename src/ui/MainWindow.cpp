#include "ui/MainWindow.h"

#include "ui/ProfileListModel.h"

#include "core/ProgramLanguage.h"
#include "core/FileFingerprint.h"

#include "core/Autostart.h"
#include "core/Calc.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/WindowPlacement.h"
#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "core/Clock.h"
#include "platform/UnattendedEnd.h"
#include "core/Prompter.h"
#include "ui/AboutDialog.h"
#include "ui/Announcement.h"
#include "ui/CalendarDaysReading.h"
#include "ui/Painters.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/ProfileEditor.h"
#include "ui/GraphWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"
#include "ui/ValueMenu.h"
#include "ui/ViewWidgets.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <cstdio>

namespace velmora {

namespace {

// Calls `alone` when Alt is released after a press with no other key or
// button between.
class LoneAltWatch : public QObject {
public:
    LoneAltWatch(QObject* parent, std::function<void()> alone)
        : QObject(parent)
        , alone_(std::move(alone))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                armed_ = key->key() == Qt::Key_Alt;
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && armed_ && !key->isAutoRepeat()) {
                armed_ = false;
                alone_();
            }
            break;
        }
        case QEvent::MouseButtonPress:
            armed_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> alone_;
    bool armed_ = false;
};

// Tells whether each context menu asked of `widget` came from the keyboard,
// before the widget handles it.
void onContextMenuEvent(QWidget* widget, std::function<void(bool keyboard)> told)
{
    class Watch : public QObject {
    public:
        Watch(QObject* parent, std::function<void(bool)> told)
            : QObject(parent)
            , told_(std::move(told))
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::ContextMenu)
                told_(static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard);
            return false;
        }

    private:
        std::function<void(bool)> told_;
    };
    widget->installEventFilter(new Watch(widget, std::move(told)));
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, Prompter& prompter, DocumentOpener& opener, const Clock& clock,
               QWidget* parent)
    : QMainWindow(parent)
    , data_(QDir::cleanPath(programFolder))
    , prompter_(prompter)
    , opener_(opener)
    , clock_(clock)
{
    resetUnattendedEnd(); // tests build many main windows in one process
    setWindowTitle(QStringLiteral("Velmora!"));
    setFont(uiFont(12));
    buildControls();
    buildMenus();
    loadStoredData();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    profileBar = new QWidget(central);
    profileBar->setFixedHeight(40);
    profileCombo = new QComboBox(profileBar);
    profileCombo->setAccessibleName(tr("Профиль"));
    profileCombo->setFont(uiFont(17));
    profileCombo->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
    profileModel_ = new ProfileListModel(profileCombo);
    profileCombo->setModel(profileModel_);
    // Every row as high as the first: thousands of profiles are not measured
    // one by one when the list opens.
    if (auto* rows = qobject_cast<QListView*>(profileCombo->view()))
        rows->setUniformItemSizes(true);
    profileCombo->setMaxVisibleItems(4);
    profileCombo->setMinimumWidth(120);
    profileCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    profileCombo->setContextMenuPolicy(Qt::CustomContextMenu);
    profileMenuButton = new QPushButton(QStringLiteral("+"), profileBar);
    profileMenuButton->setAccessibleName(tr("Добавить профиль"));
    profileMenuButton->setFont(uiFont(21, true));
    profileMenuButton->setFixedSize(28, 28);
    profileMenuButton->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* top = new QHBoxLayout(profileBar);
    top->setContentsMargins(8, 5, 12, 5);
    top->setSpacing(6);
    top->addWidget(profileCombo, 1);
    top->addWidget(profileMenuButton);
    column->addWidget(profileBar);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    calendar = new QCalendarWidget(central);
    calendar->setFirstDayOfWeek(weekStart(programLanguage()));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setContentsMargins(4, 4, 4, 4);
    calendar->setMinimumSize(430, 175);
    nameCalendarParts(calendar);
    keepWeekendsReadable(calendar);
    // A reader moving through the days hears each day's levels after its date.
    describeCalendarDays(calendar, [this](const QDate& day) { return spokenLevelsOn(day); });
    middle->addWidget(calendar, 1);

    buttonColumn = new QWidget(central);
    buttonColumn->setFixedWidth(167);
    auto* buttons = new QVBoxLayout(buttonColumn);
    // Five 30-pixel buttons fit the calendar's least height of 175.
    buttons->setContentsMargins(8, 4, 9, 1);
    buttons->setSpacing(5);
    const auto button = [&](const QString& caption) {
        auto* b = new QPushButton(caption, buttonColumn);
        b->setFont(uiFont(13));
        b->setFixedSize(150, 30);
        buttons->addWidget(b);
        return b;
    };
    specialDaysButton = button(tr("Особые дни"));
    graphButton = button(tr("График"));
    compareButton = button(tr("Сравнение"));
    tableButton = button(tr("Таблица"));
    exitButton = button(tr("Выход"));
    buttons->addStretch(1);
    middle->addWidget(buttonColumn);
    column->addLayout(middle, 1);

    dayPanel = new DayPanel(central);
    dayPanel->physicalArrow->setColorSource([this] { return arrowColors(); });
    dayPanel->emotionalArrow->setColorSource([this] { return arrowColors(); });
    dayPanel->intellectualArrow->setColorSource([this] { return arrowColors(); });
    column->addWidget(dayPanel);

    exitTimer = new QTimer(this);
    captionTimer = new QTimer(this);
    captionTimer->setInterval(100);

    connect(profileCombo, &QComboBox::activated, this, reported([this] { onProfileChange(); }));
    connect(calendar, &QCalendarWidget::selectionChanged, this, reported([this] { onViewedDateChange(); }));
    connect(dayPanel, &DayPanel::mousePressed, this, reported([this](bool doubleClick) { onDayPanelPress(doubleClick); }));
    connect(dayPanel, &DayPanel::dragStarted, this, [this] { startWindowDrag(); });
    // The countdown never closes the window before it has shown the day once.
    // A window that is never painted (kept minimised) still closes, a little later.
    connect(exitTimer, &QTimer::timeout, this, reported([this] {
        if (panelPainted_ || closeAfterPaint_) {
            onExitTimer();
            return;
        }
        closeAfterPaint_ = true;
        exitTimer->setInterval(500);
    }));
    onEvent(dayPanel, QEvent::Paint, [this] {
        if (panelPainted_)
            return;
        panelPainted_ = true;
        if (closeAfterPaint_)
            QTimer::singleShot(0, this, reported([this] { onExitTimer(); }));
    });
    connect(captionTimer, &QTimer::timeout, this, reported([this] { onCaptionTimer(); }));
    connect(specialDaysButton, &QPushButton::clicked, this, reported([this] { onSpecialDays(); }));
    connect(graphButton, &QPushButton::clicked, this, reported([this] { onGraph(); }));
    connect(compareButton, &QPushButton::clicked, this, reported([this] { onCompare(); }));
    connect(tableButton, &QPushButton::clicked, this, reported([this] { onTable(); }));
    connect(exitButton, &QPushButton::clicked, this, reported([this] { onExitButton(); }));
    connect(profileMenuButton, &QPushButton::clicked, this, reported([this] { onProfileMenuButton(); }));
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const QString& caption, void (MainWindow::*handler)()) {
        QAction* action = menu->addAction(caption);
        if (handler)
            connect(action, &QAction::triggered, this, reported([this, handler] { (this->*handler)(); }));
        return action;
    };
    const auto checkable = [](QActionGroup* group, std::initializer_list<QAction*> actions) {
        for (QAction* action : actions) {
            action->setCheckable(true);
            if (group)
                group->addAction(action);
        }
    };

    actionMenu = bar->addMenu(tr("&Действие"));
    compareAction = item(actionMenu, tr("&Сравнение"), &MainWindow::onCompare);
    actionMenu->addSeparator();
    specialDaysAction = item(actionMenu, tr("&Особые дни"), &MainWindow::onSpecialDays);
    graphAction = item(actionMenu, tr("&График"), &MainWindow::onGraph);
    actionMenu->addSeparator();
    tableAction = item(actionMenu, tr("HTML - &Таблица"), &MainWindow::onTable);
    deleteTablesAction = item(actionMenu, tr("&Удалить таблицы"), &MainWindow::onDeleteTables);
    actionMenu->addSeparator();
    exitAction = item(actionMenu, tr("&Выход"), &MainWindow::onExitButton);

    viewMenu = bar->addMenu(tr("&Вид"));
    fullViewAction = viewMenu->addAction(tr("&Полный"));
    shortViewAction = viewMenu->addAction(tr("&Сокращёный"));
    checkable(new QActionGroup(this), {fullViewAction, shortViewAction});
    fullViewAction->setChecked(true);
    // The items show the view; a click decides from the view, not from the
    // mark the menu has already moved.
    connect(fullViewAction, &QAction::triggered, this, reported([this] {
        fullViewAction->setChecked(!shortView_);
        shortViewAction->setChecked(shortView_);
        onFullView();
    }));
    connect(shortViewAction, &QAction::triggered, this, reported([this] {
        fullViewAction->setChecked(!shortView_);
        shortViewAction->setChecked(shortView_);
        onShortView();
    }));

    profilesMenu = bar->addMenu(tr("&Пользователи"));
    newProfileAction = item(profilesMenu, tr("&Новый профиль"), &MainWindow::onNewProfile);
    editProfileAction = item(profilesMenu, tr("&Редактор профиля"), &MainWindow::onEditProfile);
    deleteProfileAction = item(profilesMenu, tr("&Удалить профиль"), &MainWindow::onDeleteProfile);

    settingsMenu = bar->addMenu(tr("&Настройка"));
    autostartAction = settingsMenu->addAction(tr("Авто&загрузка"));
    autostartAction->setCheckable(true);
    connect(autostartAction, &QAction::triggered, this, reported([this] {
        autostartAction->setChecked(!autostartAction->isChecked()); // the handler looks at the mark before the click
        onAutostart();
    }));
    exitDelayMenu = settingsMenu->addMenu(tr("&Выход через"));
    exitDelayItems_.build(exitDelayMenu, kExitDelayItems, this, reported([this](int seconds) {
        setExitDelay(seconds);
        saveSettingsNow();
    }));
    exitDelayItems_.check(SettingsRecord{}.ExitDelay);
    settingsMenu->addSeparator();
    algorithmMenu = settingsMenu->addMenu(tr("&Алгоритм"));
    ordinaryAlgorithmAction = algorithmMenu->addAction(tr("&Обычный"));
    refinedAlgorithmAction = algorithmMenu->addAction(tr("&Уточнённый"));
    connect(ordinaryAlgorithmAction, &QAction::triggered, this,
            reported([this] { onAlgorithm(Algorithm::Ordinary); }));
    connect(refinedAlgorithmAction, &QAction::triggered, this,
            reported([this] { onAlgorithm(Algorithm::Refined); }));
    checkable(new QActionGroup(this), {ordinaryAlgorithmAction, refinedAlgorithmAction});
    colorSchemeAction = item(settingsMenu, tr("&Цветовая гама"), &MainWindow::onColorScheme);
    tableLengthMenu = settingsMenu->addMenu(tr("&Таблица на..."));
    tableLengthItems_.build(tableLengthMenu, kTableLengthItems, this, reported([this](int days) {
        setTableDays(days);
        saveSettingsNow();
    }));
    tableLengthItems_.check(SettingsRecord{}.TableDays);
    settingsMenu->addSeparator();
    resetAllAction = item(settingsMenu, tr("&Сбросить все"), &MainWindow::onResetAll);
    // Named in both languages: found by a person who cannot read the one shown.
    languageSeparator = settingsMenu->addSeparator();
    languageMenu = settingsMenu->addMenu(QStringLiteral("Язык / &Language"));
    languageMenu->setAccessibleName(QStringLiteral("Язык / Language"));
    languageMenu->setAccessibleDescription(tr("Язык интерфейса программы"));
    systemLanguageAction = languageMenu->addAction(tr("&Системный"));
    // Each language is named in itself.
    russianLanguageAction = languageMenu->addAction(QStringLiteral("&Русский"));
    englishLanguageAction = languageMenu->addAction(QStringLiteral("&English"));
    checkable(new QActionGroup(this), {systemLanguageAction, russianLanguageAction, englishLanguageAction});
    systemLanguageAction->setChecked(true);
    const std::pair<QAction*, LanguageChoice> languages[] = {{systemLanguageAction, LanguageChoice::System},
                                                             {russianLanguageAction, LanguageChoice::Russian},
                                                             {englishLanguageAction, LanguageChoice::English}};
    for (const auto& [action, choice] : languages)
        connect(action, &QAction::triggered, this, reported([this, choice = choice] { onLanguage(choice); }));

    helpMenu = bar->addMenu(tr("&Справка"));
    helpContentsAction = item(helpMenu, tr("&Содержание"), &MainWindow::onHelpContents);
    helpMenu->addSeparator();
    webSiteAction = item(helpMenu, tr("Сайт &программы"), &MainWindow::onWebSite);
    writeAuthorAction = item(helpMenu, tr("&Написать автору"), &MainWindow::onWriteAuthor);
    helpMenu->addSeparator();
    aboutAction = item(helpMenu, tr("&О программе..."), &MainWindow::onAbout);

    // Standard keys beside the mnemonics: they work in any keyboard layout.
    newProfileAction->setShortcut(QKeySequence::New);
    editProfileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpContentsAction->setShortcut(QKeySequence::HelpContents);
    specialDaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    graphAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    tableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    colorSchemeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    aboutAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    // F10 opens the first menu, as on other desktops; the mnemonics need
    // the layout of the menus' language, F10 needs none.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(actionMenu->menuAction()); });
    // Alt pressed and released with nothing between does the same. Qt's own
    // lone Alt depends on a shortcut event arriving before the key, which a
    // screen reader's key watch (keys pass through it first) does not keep.
    qApp->installEventFilter(new LoneAltWatch(this, [this] {
        if (isActiveWindow() && !QApplication::activePopupWidget() && menuBar()->isVisible())
            menuBar()->setActiveAction(actionMenu->menuAction());
    }));

    profileMenu = new QMenu(this);
    contextNewProfileAction = item(profileMenu, tr("&Создать"), &MainWindow::onNewProfile);
    contextEditProfileAction = item(profileMenu, tr("&Редактировать"), &MainWindow::onEditProfile);
    contextDeleteProfileAction = item(profileMenu, tr("&Удалить"), &MainWindow::onDeleteProfile);
    // Opened with the Menu key, the menu starts on its first item, which a
    // reader then reads; the mouse chooses for itself.
    for (QWidget* owner : {static_cast<QWidget*>(profileCombo), static_cast<QWidget*>(profileMenuButton)}) {
        auto byKeys = std::make_shared<bool>(false);
        onContextMenuEvent(owner, [byKeys](bool keyboard) { *byKeys = keyboard; });
        connect(owner, &QWidget::customContextMenuRequested, this, reported([this, owner, byKeys](const QPoint& at) {
            profileMenu->popup(owner->mapToGlobal(at));
            if (*byKeys)
                profileMenu->setActiveAction(profileMenu->actions().value(0));
        }));
    }
}

// ---------------------------------------------------------------- state

int MainWindow::currentProfileIndex() const
{
    return profileCombo->currentIndex();
}

QString MainWindow::currentCaption() const
{
    return profileCombo->currentText();
}

QString MainWindow::currentBirthDate() const
{
    return currentBirthDate_;
}

QDate MainWindow::viewedDate() const
{
    return calendar->selectedDate();
}

QString MainWindow::spokenLevelsOn(const QDate& day) const
{
    if (data_.profiles.empty() || currentBirthDate_.isEmpty())
        return {};
    try {
        return spokenLevels(computeDayNumber(currentBirthDate_, day), algorithm());
    } catch (const VelmoraError&) {
        return {}; // the panel reports the bad date
    }
}

bool MainWindow::datesFileExists() const
{
    return fileOrLinkExists(datesFilePath(data_.programFolder));
}

// ---------------------------------------------------------------- start-up

void MainWindow::loadStoredData()
{
    {
        const QSignalBlocker quiet(calendar); // nothing to compute yet
        calendar->setSelectedDate(clock_.today());
    }
    tellPickedDay(calendar);
    // Each step reports its own error and the others still run: a person
    // should not lose the list of profiles over a bad picture, a template
    // that cannot be written or a settings file that cannot be read (whose
    // defaults then serve the rest of the start).
    runReported([this] { autostartAction->setChecked(autostartEntryPresent(kAutostartEntryName)); });
    runReported([this] { data_.readSettings(); });
    runReported([this] { data_.readLogos(); });
    showLanguageMark();
    // Without the data folder the settings step has said why already.
    if (QFileInfo(dataFolderPath(data_.programFolder)).isDir())
        runReported([this] { ensureTemplateFiles(data_.programFolder); });
    // Temporary files of writes killed before their rename (those of data/
    // go with the settings step).
    removeStaleTempFiles(tablesFolderPath(data_.programFolder));
    removeStaleAutostartTempFiles(kAutostartEntryName);
    runReported([this] {
        if (datesFileExists()) {
            readProfileFile();
            fillProfileCombo();
        }
    });
    showAlgorithmMark();
}

void MainWindow::prepareToShow()
{
    if (!datesFileExists())
        runReported([this] { createFirstProfile(); });
    runReported([this] {
        setTableDays(data_.settings.TableDays);
        setExitDelay(data_.settings.ExitDelay);
        dayPanel->background->setBrushClear(true);
        applyOuterGeometry();
        if (data_.settings.ColoredLabels != 0)
            applyColoredLabels();
        if (data_.settings.ShortView != 0) {
            shortViewAction->setChecked(true);
            fullViewAction->setChecked(false);
            shortView_ = true;
            autoSize_ = true;
            profileBar->hide();
            calendar->hide();
            buttonColumn->hide();
            applyAutoSize();
            armCountdown();
            exitTimer->start();
            captionTimer->start();
        }
    });
    // No computation here: a window's first showing always delivers a
    // resize, also when the stored size equals the current one, and that
    // resize computes the panel once the profiles are there.
}

// ---------------------------------------------------------------- profile and day

void MainWindow::onProfileChange()
{
    const int index = profileCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(data_.profiles.size()))
        return;
    currentBirthDate_ = data_.profiles[static_cast<std::size_t>(index)].BirthDate;
    updateDayPanel();
    // The box's new value alone is not what the person needs to hear.
    announce(profileCombo, profileCombo->currentText() + QStringLiteral(". ") + spokenLevelsOn(viewedDate()));
    refreshDependentWindows();
    saveProfilesNow();
}

void MainWindow::onViewedDateChange()
{
    if (data_.profiles.empty())
        return;
    updateDayPanel();
    refreshDependentWindows();
}

void MainWindow::showLanguageMark()
{
    switch (data_.languageChoice()) {
    case LanguageChoice::System:
        systemLanguageAction->setChecked(true);
        break;
    case LanguageChoice::Russian:
        russianLanguageAction->setChecked(true);
        break;
    case LanguageChoice::English:
        englishLanguageAction->setChecked(true);
        break;
    }
}

void MainWindow::onLanguage(LanguageChoice choice)
{
    // The mark shows what is stored, also after a failed write.
    try {
        data_.setLanguageChoice(choice);
    } catch (...) {
        showLanguageMark();
        throw;
    }
    showLanguageMark();
    // Texts made already stay as they are: the new language comes with
    // the next start. Nothing is said when it is the one shown now.
    if (languageFor(choice) != programLanguage())
        prompter_.info(tr("Язык интерфейса изменится при следующем запуске программы."));
}

void MainWindow::refreshDependentWindows()
{
    // Only windows on the screen: a window that is closed, or was never
    // opened, recomputes everything when it is shown.
    if (GraphWindow* graph = windows_.graphWindow.existing(); graph && graph->isVisible())
        graph->repaintDrawing();
    if (SpecialDaysWindow* specialDays = windows_.specialDaysWindow.existing(); specialDays && specialDays->isVisible())
        specialDays->refresh();
}

} // namespace velmora
