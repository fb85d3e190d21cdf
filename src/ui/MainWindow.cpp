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
    runReported([this] { autostartAction->setChecked(autostartEntryPresent(kAutostartEntryName)); });
    runReported([this] { data_.readSettings(); });
    runReported([this] { data_.readLogos(); });
    // Without the data folder the settings step has said why already.
    if (QFileInfo(dataFolderPath(ProgramFolder)).isDir())
        runReported([this] { ensureTemplateFiles(ProgramFolder); });
    // Temporary files of writes killed before their rename (those of data/
    // go with the settings step).
    removeStaleTempFiles(tablesFolderPath(ProgramFolder));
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

} // namespace velmora
