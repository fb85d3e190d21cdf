#include "ui/MainWindow.h"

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
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace velmora {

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
    profileCombo->setAccessibleName(QStringLiteral("Профиль"));
    profileCombo->setFont(uiFont(17));
    profileCombo->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
    profileCombo->setMaxVisibleItems(4);
    profileCombo->setMinimumWidth(120);
    profileCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    profileCombo->setContextMenuPolicy(Qt::CustomContextMenu);
    profileMenuButton = new QPushButton(QStringLiteral("+"), profileBar);
    profileMenuButton->setAccessibleName(QStringLiteral("Добавить профиль"));
    profileMenuButton->setFont(uiFont(21, true));
    profileMenuButton->setFixedSize(28, 28);
    profileMenuButton->setContextMenuPolicy(Qt::CustomContextMenu);
    birthDateLabel = new QLabel(profileBar);
    birthDateLabel->hide();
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
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    calendar->setLocale(russian);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setContentsMargins(4, 4, 4, 4);
    calendar->setMinimumSize(430, 175);
    nameCalendarParts(calendar);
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
    specialDaysButton = button(QStringLiteral("Особые дни"));
    graphButton = button(QStringLiteral("График"));
    compareButton = button(QStringLiteral("Сравнение"));
    tableButton = button(QStringLiteral("Таблица"));
    exitButton = button(QStringLiteral("Выход"));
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

    actionMenu = bar->addMenu(QStringLiteral("&Действие"));
    compareAction = item(actionMenu, QStringLiteral("Сравнение"), &MainWindow::onCompare);
    actionMenu->addSeparator();
    specialDaysAction = item(actionMenu, QStringLiteral("Особые дни"), &MainWindow::onSpecialDays);
    graphAction = item(actionMenu, QStringLiteral("График"), &MainWindow::onGraph);
    actionMenu->addSeparator();
    tableAction = item(actionMenu, QStringLiteral("HTML - Таблица"), &MainWindow::onTable);
    deleteTablesAction = item(actionMenu, QStringLiteral("Удалить таблицы"), &MainWindow::onDeleteTables);
    actionMenu->addSeparator();
    exitAction = item(actionMenu, QStringLiteral("&Выход"), &MainWindow::onExitButton);

    viewMenu = bar->addMenu(QStringLiteral("&Вид"));
    fullViewAction = viewMenu->addAction(QStringLiteral("Полный"));
    shortViewAction = viewMenu->addAction(QStringLiteral("Сокращёный"));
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

    profilesMenu = bar->addMenu(QStringLiteral("&Пользователи"));
    newProfileAction = item(profilesMenu, QStringLiteral("Новый профиль"), &MainWindow::onNewProfile);
    editProfileAction = item(profilesMenu, QStringLiteral("Редактор профиля"), &MainWindow::onEditProfile);
    deleteProfileAction = item(profilesMenu, QStringLiteral("Удалить профиль"), &MainWindow::onDeleteProfile);

    settingsMenu = bar->addMenu(QStringLiteral("&Настройка"));
    autostartAction = settingsMenu->addAction(QStringLiteral("Автозагрузка"));
    autostartAction->setCheckable(true);
    connect(autostartAction, &QAction::triggered, this, reported([this] {
        autostartAction->setChecked(!autostartAction->isChecked()); // the handler looks at the mark before the click
        onAutostart();
    }));
    exitDelayMenu = settingsMenu->addMenu(QStringLiteral("Выход через"));
    exitDelayItems_.build(exitDelayMenu, kExitDelayItems, this, reported([this](int seconds) {
        setExitDelay(seconds);
        saveSettingsNow();
    }));
    exitDelayItems_.check(SettingsRecord{}.ExitDelay);
    settingsMenu->addSeparator();
    algorithmMenu = settingsMenu->addMenu(QStringLiteral("Алгоритм"));
    ordinaryAlgorithmAction = algorithmMenu->addAction(QStringLiteral("Обычный"));
    refinedAlgorithmAction = algorithmMenu->addAction(QStringLiteral("Уточнённый"));
    connect(ordinaryAlgorithmAction, &QAction::triggered, this,
            reported([this] { onAlgorithm(Algorithm::Ordinary); }));
    connect(refinedAlgorithmAction, &QAction::triggered, this,
            reported([this] { onAlgorithm(Algorithm::Refined); }));
    checkable(new QActionGroup(this), {ordinaryAlgorithmAction, refinedAlgorithmAction});
    colorSchemeAction = item(settingsMenu, QStringLiteral("Цветовая гама"), &MainWindow::onColorScheme);
    tableLengthMenu = settingsMenu->addMenu(QStringLiteral("Таблица на..."));
    tableLengthItems_.build(tableLengthMenu, kTableLengthItems, this, reported([this](int days) {
        setTableDays(days);
        saveSettingsNow();
    }));
    tableLengthItems_.check(SettingsRecord{}.TableDays);
    settingsMenu->addSeparator();
    resetAllAction = item(settingsMenu, QStringLiteral("Сбросить все"), &MainWindow::onResetAll);

    helpMenu = bar->addMenu(QStringLiteral("&Справка"));
    helpContentsAction = item(helpMenu, QStringLiteral("Содержание"), &MainWindow::onHelpContents);
    helpMenu->addSeparator();
    webSiteAction = item(helpMenu, QStringLiteral("Сайт программы"), &MainWindow::onWebSite);
    writeAuthorAction = item(helpMenu, QStringLiteral("Написать автору"), &MainWindow::onWriteAuthor);
    helpMenu->addSeparator();
    aboutAction = item(helpMenu, QStringLiteral("О программе..."), &MainWindow::onAbout);

    // Standard keys beside the mnemonics: they work in any keyboard layout.
    newProfileAction->setShortcut(QKeySequence::New);
    editProfileAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    helpContentsAction->setShortcut(QKeySequence::HelpContents);
    specialDaysAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    graphAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    compareAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    tableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    profileMenu = new QMenu(this);
    contextNewProfileAction = item(profileMenu, QStringLiteral("Создать"), &MainWindow::onNewProfile);
    contextEditProfileAction = item(profileMenu, QStringLiteral("Редактировать"), &MainWindow::onEditProfile);
    contextDeleteProfileAction = item(profileMenu, QStringLiteral("Удалить"), &MainWindow::onDeleteProfile);
    connect(profileCombo, &QWidget::customContextMenuRequested, this,
            reported([this](const QPoint& at) { profileMenu->popup(profileCombo->mapToGlobal(at)); }));
    connect(profileMenuButton, &QWidget::customContextMenuRequested, this,
            reported([this](const QPoint& at) { profileMenu->popup(profileMenuButton->mapToGlobal(at)); }));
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
    return birthDateLabel->text();
}

QDate MainWindow::viewedDate() const
{
    return calendar->selectedDate();
}

bool MainWindow::datesFileExists() const
{
    return fileOrLinkExists(datesFilePath(ProgramFolder));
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
    runReported([this] { autostartAction->setChecked(runValuePresent(kRunValueName)); });
    runReported([this] { data_.readSettings(); });
    runReported([this] { data_.readLogos(); });
    // Without the data folder the settings step has said why already.
    if (QFileInfo(dataFolderPath(ProgramFolder)).isDir())
        runReported([this] { ensureTemplateFiles(ProgramFolder); });
    // Temporary files of writes killed before their rename (those of data/
    // go with the settings step).
    removeStaleTempFiles(tablesFolderPath(ProgramFolder));
    removeStaleAutostartTempFiles(kRunValueName);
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
        setTableDays(Settings.TableDays);
        setExitDelay(Settings.ExitDelay);
        dayPanel->background->setBrushClear(true);
        applyOuterGeometry();
        if (Settings.ColoredLabels != 0)
            applyColoredLabels();
        if (Settings.ShortView != 0) {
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

QRect fitOnScreen(const QRect& bounds)
{
    QList<ScreenArea> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return fitOnScreens(bounds, screens);
}

void MainWindow::applyOuterGeometry()
{
    // Bounds from another screen, or edited by hand, are brought onto this
    // one before anything of that size is made; bounds that fit stay exact.
    QRect stored(Settings.WindowLeft, Settings.WindowTop, Settings.WindowWidth, Settings.WindowHeight);
    // The stored bounds include the frame; before the window system has
    // framed the window they are taken as the inner size and corrected once
    // the frame is known.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A size the window cannot have (zero, or edited by hand) would be
    // grown by the layout after being placed, past the screen's edge: the
    // design size takes its place. The short view sets its own height.
    QSize least = minimumSizeHint() + frame;
    if (Settings.ShortView != 0)
        least.setHeight(1);
    if (stored.width() < least.width() || stored.height() < least.height())
        stored.setSize(QSize(SettingsRecord{}.WindowWidth, SettingsRecord{}.WindowHeight).expandedTo(least));
    outerBounds_ = fitOnScreen(stored);
    resize(outerBounds_.width() - frame.width(), outerBounds_.height() - frame.height());
    move(outerBounds_.topLeft());
    outerSizePending_ = frame.isNull();
}

void MainWindow::correctOuterGeometry()
{
    if (!outerSizePending_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    outerSizePending_ = false;
    correctingFrame_ = true;
    resize(outerBounds_.width() - frame.width(), outerBounds_.height() - frame.height());
    correctingFrame_ = false;
    // A window whose native window was made early (on a first start, for
    // the profile editor) is placed by its inside; the frame goes there.
    if (frameGeometry().topLeft() != outerBounds_.topLeft())
        move(outerBounds_.topLeft());
}

bool MainWindow::event(QEvent* event)
{
    const bool result = QMainWindow::event(event);
    // The frame is known by the native window's first expose, though no
    // move or resize of the widget may follow it.
    if (event->type() == QEvent::Show && outerSizePending_ && windowHandle() && !exposeWatched_) {
        exposeWatched_ = true;
        onEvent(windowHandle(), QEvent::Expose,
                [this] { QTimer::singleShot(0, this, [this] { correctOuterGeometry(); }); });
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange)
        correctOuterGeometry();
    return result;
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    correctOuterGeometry();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    updateAfterResize();
    correctOuterGeometry();
}

void MainWindow::updateAfterResize()
{
    // Before the first profile exists there is nothing to compute. A first
    // profile that could not be written is still shown.
    // Taking the frame off the stored size does not retry a day that has
    // just failed: its error was shown once already.
    if (correctingFrame_ && !dayPanel->hasLevels())
        return;
    if (!Profiles.empty())
        updateDayPanel();
}

// ---------------------------------------------------------------- profile and day

void MainWindow::onProfileChange()
{
    const int index = profileCombo->currentIndex();
    if (index < 0 || index >= static_cast<int>(Profiles.size()))
        return;
    birthDateLabel->setText(Profiles[static_cast<std::size_t>(index)].BirthDate);
    updateDayPanel();
    refreshDependentWindows();
    saveProfilesNow();
}

void MainWindow::onViewedDateChange()
{
    if (Profiles.empty())
        return;
    updateDayPanel();
    refreshDependentWindows();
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

// ---------------------------------------------------------------- view switch

void MainWindow::toggleView()
{
    autoSize_ = !autoSize_;
    if (fullViewAction->isChecked()) {
        shortViewAction->setChecked(true);
        fullViewAction->setChecked(false);
    } else {
        shortViewAction->setChecked(false);
        fullViewAction->setChecked(true);
    }
    shortView_ = shortViewAction->isChecked();
    profileBar->setVisible(profileBar->isHidden());
    calendar->setVisible(calendar->isHidden());
    buttonColumn->setVisible(buttonColumn->isHidden());
    applyAutoSize();
    Settings.ShortView = Settings.ShortView != 0 ? 0 : 1;
    setWindowTitle(QStringLiteral("Velmora!"));
    armCountdown();
    if (exitTimer->isActive())
        exitTimer->stop();
    else
        exitTimer->start();
    if (captionTimer->isActive())
        captionTimer->stop();
    else
        captionTimer->start();
    saveSettingsNow();
}

void MainWindow::onFullView()
{
    if (!fullViewAction->isChecked())
        toggleView();
}

void MainWindow::onShortView()
{
    if (!shortViewAction->isChecked())
        toggleView();
}

void MainWindow::applyAutoSize()
{
    if (autoSize_) {
        // Only the menu bar and the panel remain; the width stays the user's.
        const int height = (menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height()) + DayPanel::kHeight;
        setFixedHeight(height);
    } else {
        // The layout's own minimum applies again; the window grows to it
        // now rather than on the next pass of the event loop.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        centralWidget()->layout()->invalidate();
        layout()->invalidate();
        const QSize least = minimumSizeHint();
        if (width() < least.width() || height() < least.height())
            resize(size().expandedTo(least));
    }
}

void MainWindow::onDayPanelPress(bool doubleClick)
{
    // The panel starts the window move once the mouse moves with the button down.
    if (doubleClick)
        toggleView();
}

void MainWindow::startWindowDrag()
{
    ++windowDragRequests_;
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

// ---------------------------------------------------------------- countdown

void MainWindow::armCountdown()
{
    countdownTick_ = 1;
    exitTimer->setInterval(checkedInt32(static_cast<std::int64_t>(Settings.ExitDelay) * 1000));
}

void MainWindow::onExitTimer()
{
    closeUnattended();
}

void MainWindow::onCaptionTimer()
{
    // The caption keeps counting while a close waits (for the first paint
    // or after a failed save); it stays at 0 rather than going below.
    const std::int64_t remaining = std::max<std::int64_t>(
        0, (static_cast<std::int64_t>(exitTimer->interval()) - static_cast<std::int64_t>(countdownTick_) * 100) / 1000);
    setWindowTitle(QStringLiteral("Velmora! | ") + profileCombo->currentText() + QStringLiteral(" | Закрытие через ")
                   + QString::number(remaining));
    ++countdownTick_;
}

// ---------------------------------------------------------------- close

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    bool ends = closing_ == Closing::Unattended ? saveWithoutAsking() : saveAskingThePerson();
    // The countdown or a signal may come while a question of this close is
    // open: it cancels the question, and the close ends unattended.
    if (!ends && closing_ == Closing::Unattended)
        ends = saveWithoutAsking();
    if (!ends)
        return;
    event->accept();
    closing_ = Closing::Closed;
    exitTimer->stop();
    captionTimer->stop();
    emit programEnds();
}

bool MainWindow::saveAskingThePerson()
{
    // A failed save reaches the error report; the person then decides
    // whether to leave without saving.
    if (!SkipSaveOnClose && !offerUnsavedProfiles())
        return false;
    bool cancelled = false;
    if (!runReported([this, &cancelled] { cancelled = !saveOnClose(); }))
        return prompter_.ask(PromptKind::Confirmation, QStringLiteral("Закрыть программу без сохранения?"));
    return !cancelled;
}

bool MainWindow::saveWithoutAsking()
{
    // Nobody may be watching: what fails is reported where it is seen
    // later (no box waits), the files stay whole, and the program ends.
    if (!SkipSaveOnClose)
        offerUnsavedProfiles();
    runReported([this] { saveOnClose(); });
    return true;
}

bool MainWindow::saveOnClose()
{
    if (SkipSaveOnClose)
        return true;
    if (!saveProfilesNow())
        return false;
    if (windowPlaceIsKept(QGuiApplication::platformName())) {
        const QRect outer = frameGeometry();
        Settings.WindowHeight = outer.height();
        Settings.WindowWidth = outer.width();
        Settings.WindowTop = outer.top();
        Settings.WindowLeft = outer.left();
    }
    return saveSettingsNow();
}

void MainWindow::closeUnattended()
{
    if (closing_ == Closing::Closed)
        return;
    closing_ = Closing::Unattended;
    beginUnattendedEnd();
    // Within a close already running (a question of it open) close() does
    // nothing; cancelling the question lets that close end unattended.
    close();
    cancelOpenDialogs();
}

// ---------------------------------------------------------------- saving

bool MainWindow::saveProfilesNow()
{
    if (SkipSaveOnClose || !data_.writesProfiles())
        return true;
    switch (resolveChangedOnDisk(DataFile::Profiles)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    data_.writeProfiles(profileCombo->currentIndex());
    return true;
}

bool MainWindow::saveSettingsNow()
{
    if (SkipSaveOnClose)
        return true;
    switch (resolveChangedOnDisk(DataFile::Settings)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    data_.writeSettings();
    return true;
}

// Another program (a restored backup, a copied data folder) may have put
// its own file where this run last read or wrote one. It is not replaced
// without the user's word.
MainWindow::DiskChoice MainWindow::resolveChangedOnDisk(DataFile which)
{
    if (!data_.changedByAnotherProgram(which))
        return DiskChoice::Write;
    const bool profiles = which == DataFile::Profiles;
    const QString path = profiles ? data_.datesFile() : data_.settingsFile();

    if (closing_ == Closing::Unattended) {
        // Nobody to ask: the file on disk stays, the program's profiles go
        // beside it.
        if (profiles) {
            const QString beside = data_.writeProfilesBeside();
            std::fprintf(stderr, "velmora: %s\n",
                         QStringLiteral("файл профилей %1 изменён другой программой и не перезаписан; профили "
                                        "программы сохранены в %2")
                             .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(beside))
                             .toLocal8Bit()
                             .constData());
        }
        return DiskChoice::Skip;
    }

    const QString text =
        (profiles ? QStringLiteral("Файл профилей изменён другой программой") :
                    QStringLiteral("Файл настроек изменён другой программой"))
        + QStringLiteral(":\r%1\r\rОставить то, что сейчас в программе (файл на диске будет заменён), "
                         "или взять файл с диска?")
              .arg(QDir::toNativeSeparators(path));
    const int choice = prompter_.choose(PromptKind::Warning, text,
                                        {QStringLiteral("Оставить свои"), QStringLiteral("Взять с диска"),
                                         QStringLiteral("Отмена")});
    if (choice == 0)
        return DiskChoice::Write;
    if (choice == 1) {
        if (profiles)
            takeProfilesFromDisk();
        else
            takeSettingsFromDisk();
        return DiskChoice::Skip;
    }
    return DiskChoice::Cancel;
}

void MainWindow::takeProfilesFromDisk()
{
    readProfileFile();
    fillProfileCombo();
    if (!Profiles.empty()) {
        updateDayPanel();
        refreshDependentWindows();
    }
}

void MainWindow::takeSettingsFromDisk()
{
    // The window keeps its place and view; everything else is the file's.
    data_.takeSettingsFromDisk();
    setTableDays(Settings.TableDays);
    setExitDelay(Settings.ExitDelay);
    showAlgorithmMark();
    applyLabelLook();
    if (!Profiles.empty()) {
        updateDayPanel();
        refreshDependentWindows();
    }
}

} // namespace velmora
