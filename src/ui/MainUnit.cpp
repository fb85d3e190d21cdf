#include "ui/MainUnit.h"

#include "core/FileFingerprint.h"

#include "core/Autostart.h"
#include "core/Calc.h"
#include "core/Errors.h"
#include "export/Templates.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "ui/AboutBox.h"
#include "ui/Painters.h"
#include "ui/ColorDlg.h"
#include "ui/CompareDlg.h"
#include "ui/EditDlg.h"
#include "ui/GraphForm.h"
#include "ui/SpecDays.h"
#include "ui/TableDlg.h"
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

TForm1::TForm1(const QString& programFolder, Prompter& prompter, DocumentOpener& opener, const Clock& clock,
               QWidget* parent)
    : QMainWindow(parent)
    , ProgramFolder(QDir::cleanPath(programFolder))
    , prompter_(prompter)
    , opener_(opener)
    , clock_(clock)
{
    setWindowTitle(QStringLiteral("Velmora!"));
    setFont(uiFont(12));
    buildControls();
    buildMenus();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = new QWidget(central);
    Panel2->setFixedHeight(40);
    cbName = new QComboBox(Panel2);
    cbName->setFont(uiFont(17));
    cbName->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
    cbName->setMaxVisibleItems(4);
    cbName->setMinimumWidth(120);
    cbName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbName->setContextMenuPolicy(Qt::CustomContextMenu);
    SpeedButton1 = new QPushButton(QStringLiteral("+"), Panel2);
    SpeedButton1->setFont(uiFont(21, true));
    SpeedButton1->setFixedSize(28, 28);
    SpeedButton1->setContextMenuPolicy(Qt::CustomContextMenu);
    lbDate = new QLabel(Panel2);
    lbDate->hide();
    auto* top = new QHBoxLayout(Panel2);
    top->setContentsMargins(8, 5, 12, 5);
    top->setSpacing(6);
    top->addWidget(cbName, 1);
    top->addWidget(SpeedButton1);
    column->addWidget(Panel2);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    Date2 = new QCalendarWidget(central);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    Date2->setLocale(russian);
    Date2->setFirstDayOfWeek(Qt::Monday);
    Date2->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Date2->setContentsMargins(4, 4, 4, 4);
    Date2->setMinimumSize(430, 175);
    middle->addWidget(Date2, 1);

    Panel3 = new QWidget(central);
    Panel3->setFixedWidth(167);
    auto* buttons = new QVBoxLayout(Panel3);
    // Five 30-pixel buttons fit the calendar's least height of 175.
    buttons->setContentsMargins(8, 4, 9, 1);
    buttons->setSpacing(5);
    const auto button = [&](const QString& caption) {
        auto* b = new QPushButton(caption, Panel3);
        b->setFont(uiFont(13));
        b->setFixedSize(150, 30);
        buttons->addWidget(b);
        return b;
    };
    sbDays = button(QStringLiteral("Особые дни"));
    sbGraph = button(QStringLiteral("График"));
    sbCompare = button(QStringLiteral("Сравнение"));
    sbTabl = button(QStringLiteral("Таблица"));
    sbExit = button(QStringLiteral("Выход"));
    buttons->addStretch(1);
    middle->addWidget(Panel3);
    column->addLayout(middle, 1);

    Panel1 = new DayPanel(central);
    Panel1->PaintBox1->setColorSource([this] { return arrowColors(); });
    Panel1->PaintBox2->setColorSource([this] { return arrowColors(); });
    Panel1->PaintBox3->setColorSource([this] { return arrowColors(); });
    column->addWidget(Panel1);

    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);

    connect(cbName, &QComboBox::activated, this, reported([this] { cbNameChange(); }));
    connect(Date2, &QCalendarWidget::selectionChanged, this, reported([this] { Date2Click(); }));
    connect(Panel1, &DayPanel::mousePressed, this, reported([this](bool doubleClick) { spBevelMouseDown(doubleClick); }));
    connect(Panel1, &DayPanel::dragStarted, this, [this] { startWindowDrag(); });
    // The countdown never closes the window before it has shown the day once.
    // A window that is never painted (kept minimised) still closes, a little later.
    connect(Timer1, &QTimer::timeout, this, reported([this] {
        if (panelPainted_ || closeAfterPaint_) {
            Timer1Timer();
            return;
        }
        closeAfterPaint_ = true;
        Timer1->setInterval(500);
    }));
    onEvent(Panel1, QEvent::Paint, [this] {
        if (panelPainted_)
            return;
        panelPainted_ = true;
        if (closeAfterPaint_)
            QTimer::singleShot(0, this, reported([this] { Timer1Timer(); }));
    });
    connect(Timer2, &QTimer::timeout, this, reported([this] { Timer2Timer(); }));
    connect(sbDays, &QPushButton::clicked, this, reported([this] { sbDaysClick(); }));
    connect(sbGraph, &QPushButton::clicked, this, reported([this] { sbGraphClick(); }));
    connect(sbCompare, &QPushButton::clicked, this, reported([this] { sbCompareClick(); }));
    connect(sbTabl, &QPushButton::clicked, this, reported([this] { sbTablClick(); }));
    connect(sbExit, &QPushButton::clicked, this, reported([this] { sbExitClick(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, reported([this] { SpeedButton1Click(); }));
}

void TForm1::buildMenus()
{
    QMenuBar* bar = menuBar();
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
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

    N1 = bar->addMenu(QStringLiteral("&Действие"));
    N35 = item(N1, QStringLiteral("Сравнение"), &TForm1::N35Click);
    N26 = N1->addSeparator();
    N33 = item(N1, QStringLiteral("Особые дни"), &TForm1::N33Click);
    N8 = item(N1, QStringLiteral("График"), &TForm1::N8Click);
    N9 = N1->addSeparator();
    HTML1 = item(N1, QStringLiteral("HTML - Таблица"), &TForm1::HTML1Click);
    N25 = item(N1, QStringLiteral("Удалить таблицы"), &TForm1::N25Click);
    N10 = N1->addSeparator();
    N5 = item(N1, QStringLiteral("&Выход"), &TForm1::N5Click);

    N20 = bar->addMenu(QStringLiteral("&Вид"));
    N21 = N20->addAction(QStringLiteral("Полный"));
    N22 = N20->addAction(QStringLiteral("Сокращёный"));
    checkable(new QActionGroup(this), {N21, N22});
    N21->setChecked(true);
    // The items show the view; a click decides from the view, not from the
    // mark the menu has already moved.
    connect(N21, &QAction::triggered, this, reported([this] {
        N21->setChecked(!shortView_);
        N22->setChecked(shortView_);
        N21Click();
    }));
    connect(N22, &QAction::triggered, this, reported([this] {
        N21->setChecked(!shortView_);
        N22->setChecked(shortView_);
        N22Click();
    }));

    N29 = bar->addMenu(QStringLiteral("&Пользователи"));
    N28 = item(N29, QStringLiteral("Новый профиль"), &TForm1::N28Click);
    N6 = item(N29, QStringLiteral("Редактор профиля"), &TForm1::N6Click);
    N27 = item(N29, QStringLiteral("Удалить профиль"), &TForm1::N27Click);

    N2 = bar->addMenu(QStringLiteral("&Настройка"));
    NStartUp = N2->addAction(QStringLiteral("Автозагрузка"));
    NStartUp->setCheckable(true);
    connect(NStartUp, &QAction::triggered, this, reported([this] {
        NStartUp->setChecked(!NStartUp->isChecked()); // the handler looks at the mark before the click
        NStartUpClick();
    }));
    NavtoExit = N2->addMenu(QStringLiteral("Выход через"));
    const auto exitItem = [&](const QString& caption, int seconds) {
        QAction* action = NavtoExit->addAction(caption);
        connect(action, &QAction::triggered, this, reported([this, seconds] {
            SetExitDelay(seconds);
            saveSettingsNow();
        }));
        return action;
    };
    N30exit = exitItem(QStringLiteral("3 сек"), 3);
    N40exit = exitItem(QStringLiteral("4 сек"), 4);
    N50exit = exitItem(QStringLiteral("5 сек"), 5);
    N60exit = exitItem(QStringLiteral("6 сек"), 6);
    N7 = NavtoExit->addSeparator();
    N80exit = exitItem(QStringLiteral("8 сек"), 8);
    N100exit = exitItem(QStringLiteral("10 сек"), 10);
    N120exit = exitItem(QStringLiteral("12 сек"), 12);
    N36 = NavtoExit->addSeparator();
    N150exit = exitItem(QStringLiteral("15 сек"), 15);
    N200exit = exitItem(QStringLiteral("20 сек"), 20);
    N300exit = exitItem(QStringLiteral("30 сек"), 30);
    exitGroup_ = new QActionGroup(this);
    checkable(exitGroup_, {N30exit, N40exit, N50exit, N60exit, N80exit, N100exit, N120exit, N150exit, N200exit});
    checkable(nullptr, {N300exit}); // a plain check mark, outside the radio group
    N40exit->setChecked(true);
    N37 = N2->addSeparator();
    N34 = N2->addMenu(QStringLiteral("Алгоритм"));
    NAlgOrd = item(N34, QStringLiteral("Обычный"), &TForm1::NAlgOrdClick);
    NAlgNew = item(N34, QStringLiteral("Уточнённый"), &TForm1::NAlgNewClick);
    checkable(new QActionGroup(this), {NAlgOrd, NAlgNew});
    N16 = item(N2, QStringLiteral("Цветовая гама"), &TForm1::N16Click);
    N17 = N2->addMenu(QStringLiteral("Таблица на..."));
    const auto tableItem = [&](const QString& caption, int days) {
        QAction* action = N17->addAction(caption);
        connect(action, &QAction::triggered, this, reported([this, days] {
            SetTableDays(days);
            saveSettingsNow();
        }));
        return action;
    };
    N18 = tableItem(QStringLiteral("Неделю"), 7);
    N19 = tableItem(QStringLiteral("Две недели"), 14);
    N301 = tableItem(QStringLiteral("30 дней"), 30);
    N901 = tableItem(QStringLiteral("90 дней"), 90);
    N1801 = tableItem(QStringLiteral("180 дней"), 180);
    N2401 = tableItem(QStringLiteral("240 дней"), 240);
    tableGroup_ = new QActionGroup(this);
    checkable(tableGroup_, {N18, N19, N301, N901, N1801, N2401});
    N18->setChecked(true);
    N23 = N2->addSeparator();
    N24 = item(N2, QStringLiteral("Сбросить все"), &TForm1::N24Click);

    N3 = bar->addMenu(QStringLiteral("&Справка"));
    N12 = item(N3, QStringLiteral("Содержание"), &TForm1::N12Click);
    N14 = N3->addSeparator();
    N13 = item(N3, QStringLiteral("Сайт программы"), &TForm1::N13Click);
    N15 = item(N3, QStringLiteral("Написать автору"), &TForm1::N15Click);
    N11 = N3->addSeparator();
    N4 = item(N3, QStringLiteral("О программе..."), &TForm1::N4Click);

    PopupMenu1 = new QMenu(this);
    N30 = item(PopupMenu1, QStringLiteral("Создать"), &TForm1::N30Click);
    N31 = item(PopupMenu1, QStringLiteral("Редактировать"), &TForm1::N31Click);
    N32 = item(PopupMenu1, QStringLiteral("Удалить"), &TForm1::N32Click);
    connect(cbName, &QWidget::customContextMenuRequested, this,
            reported([this](const QPoint& at) { PopupMenu1->popup(cbName->mapToGlobal(at)); }));
    connect(SpeedButton1, &QWidget::customContextMenuRequested, this,
            reported([this](const QPoint& at) { PopupMenu1->popup(SpeedButton1->mapToGlobal(at)); }));
}

// ---------------------------------------------------------------- state

int TForm1::currentProfileIndex() const
{
    return cbName->currentIndex();
}

QString TForm1::currentCaption() const
{
    return cbName->currentText();
}

QString TForm1::currentBirthDate() const
{
    return lbDate->text();
}

QDate TForm1::viewedDate() const
{
    return Date2->selectedDate();
}

bool TForm1::datesFileExists() const
{
    return fileEntryPresent(DatesFilePath(ProgramFolder));
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate()
{
    {
        const QSignalBlocker quiet(Date2); // nothing to compute yet
        Date2->setSelectedDate(clock_.today());
    }
    if (!runReported([this] { NStartUp->setChecked(RunValuePresent(kRunValueName)); }))
        return;
    // A settings file that could not be read leaves the defaults in memory,
    // which serve the rest of the start as well.
    const bool settingsRead = runReported([this] { LoadSettings(ProgramFolder, Settings); });
    if (settingsRead)
        settingsOnDisk_ = fingerprintOf(SettingsFilePath(ProgramFolder));
    if (!settingsRead && !QFileInfo::exists(SettingsFilePath(ProgramFolder)))
        return;
    // Unreadable logo files are named in the report, but the profiles are
    // still loaded: a person should not lose the list over a bad picture.
    runReported([this] { LoadLogos(ProgramFolder, imgLst); });
    runReported([this] {
        EnsureTemplateFiles(ProgramFolder);
        if (datesFileExists()) {
            Profiles = LoadProfiles(DatesFilePath(ProgramFolder));
            profilesOnDisk_ = fingerprintOf(DatesFilePath(ProgramFolder));
            profilesRead_ = true;
            FillProfileCombo();
        }
        if (Settings.Algorithm != 0)
            NAlgNew->setChecked(true);
        else
            NAlgOrd->setChecked(true);
    });
    // A dates file ending in a partial record is copied aside before the save
    // at close cuts it; when no copy can be made it is not replaced at all.
    if (profilesRead_) {
        profilesRead_ = runReported([this] {
            const QString damage = KeepDamagedDatesFile(DatesFilePath(ProgramFolder));
            if (!damage.isEmpty())
                prompter_.warning(damage);
        });
    }
}

void TForm1::FormShow()
{
    if (!datesFileExists())
        runReported([this] { CreateFirstProfile(); });
    runReported([this] {
        SetTableDays(Settings.TableDays);
        SetExitDelay(Settings.ExitDelay);
        Panel1->spBevel->setBrushClear(true);
        applyOuterGeometry();
        if (Settings.ColoredLabels != 0)
            ApplyColoredLabels();
        if (Settings.ShortView != 0) {
            N22->setChecked(true);
            N21->setChecked(false);
            shortView_ = true;
            autoSize_ = true;
            Panel2->hide();
            Date2->hide();
            Panel3->hide();
            applyAutoSize();
            armCountdown();
            Timer1->start();
            Timer2->start();
        }
    });
    // No computation here: a window's first showing always delivers a
    // resize, also when the stored size equals the current one, and that
    // resize computes the panel once the profiles are there.
}

QRect FitOnScreen(const QRect& bounds)
{
    const QScreen* screen = QGuiApplication::screenAt(bounds.center());
    if (!screen)
        screen = QGuiApplication::screenAt(bounds.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return bounds;
    const QRect area = screen->availableGeometry();
    const int width = std::clamp(bounds.width(), 1, area.width());
    const int height = std::clamp(bounds.height(), 1, area.height());
    const int left = std::clamp(bounds.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(bounds.top(), area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height);
}

void TForm1::applyOuterGeometry()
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
    outerBounds_ = FitOnScreen(stored);
    resize(outerBounds_.width() - frame.width(), outerBounds_.height() - frame.height());
    move(outerBounds_.topLeft());
    outerSizePending_ = frame.isNull();
}

void TForm1::correctOuterGeometry()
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

bool TForm1::event(QEvent* event)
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

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    correctOuterGeometry();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
    correctOuterGeometry();
}

void TForm1::FormResize()
{
    // Before the first profile exists there is nothing to compute. A first
    // profile that could not be written is still shown.
    // Taking the frame off the stored size does not retry a day that has
    // just failed: its error was shown once already.
    if (correctingFrame_ && !Panel1->hasLevels())
        return;
    if (!Profiles.empty())
        UpdateDayPanel();
}

// ---------------------------------------------------------------- profile and day

void TForm1::cbNameChange()
{
    const int index = cbName->currentIndex();
    if (index < 0 || index >= static_cast<int>(Profiles.size()))
        return;
    lbDate->setText(Profiles[static_cast<std::size_t>(index)].BirthDate);
    UpdateDayPanel();
    refreshDependentWindows();
    saveProfilesNow();
}

void TForm1::Date2Click()
{
    if (Profiles.empty())
        return;
    UpdateDayPanel();
    refreshDependentWindows();
}

void TForm1::refreshDependentWindows()
{
    // Only windows on the screen: a window that is closed, or was never
    // opened, recomputes everything when it is shown.
    if (TGraphForm* graph = windows_.GraphForm.existing(); graph && graph->isVisible())
        graph->repaintDrawing();
    if (TfmSpecDays* specialDays = windows_.fmSpecDays.existing(); specialDays && specialDays->isVisible())
        specialDays->refresh();
}

// ---------------------------------------------------------------- view switch

void TForm1::Panel1DblClick()
{
    autoSize_ = !autoSize_;
    if (N21->isChecked()) {
        N22->setChecked(true);
        N21->setChecked(false);
    } else {
        N22->setChecked(false);
        N21->setChecked(true);
    }
    shortView_ = N22->isChecked();
    Panel2->setVisible(Panel2->isHidden());
    Date2->setVisible(Date2->isHidden());
    Panel3->setVisible(Panel3->isHidden());
    applyAutoSize();
    Settings.ShortView = Settings.ShortView != 0 ? 0 : 1;
    setWindowTitle(QStringLiteral("Velmora!"));
    armCountdown();
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
    if (Timer2->isActive())
        Timer2->stop();
    else
        Timer2->start();
    saveSettingsNow();
}

void TForm1::N21Click()
{
    if (!N21->isChecked())
        Panel1DblClick();
}

void TForm1::N22Click()
{
    if (!N22->isChecked())
        Panel1DblClick();
}

void TForm1::applyAutoSize()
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

void TForm1::spBevelMouseDown(bool doubleClick)
{
    // The panel starts the window move once the mouse moves with the button down.
    if (doubleClick)
        Panel1DblClick();
}

void TForm1::startWindowDrag()
{
    ++windowDragRequests_;
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

// ---------------------------------------------------------------- countdown

void TForm1::armCountdown()
{
    countdownTick_ = 1;
    Timer1->setInterval(checkedInt32(static_cast<std::int64_t>(Settings.ExitDelay) * 1000));
}

void TForm1::Timer1Timer()
{
    closeUnattended();
}

void TForm1::cancelOpenDialogs()
{
    // A dialog left open would keep its own event loop running after the
    // program has ended; it ends as cancelled.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void TForm1::Timer2Timer()
{
    // The caption keeps counting while a close waits (for the first paint
    // or after a failed save); it stays at 0 rather than going below.
    const std::int64_t remaining = std::max<std::int64_t>(
        0, (static_cast<std::int64_t>(Timer1->interval()) - static_cast<std::int64_t>(countdownTick_) * 100) / 1000);
    setWindowTitle(QStringLiteral("Velmora! | ") + cbName->currentText() + QStringLiteral(" | Закрытие через ")
                   + QString::number(remaining));
    ++countdownTick_;
}

// ---------------------------------------------------------------- close

void TForm1::closeEvent(QCloseEvent* event)
{
    // A failed save reaches the application's error report. A person is
    // then asked whether to leave without saving; an unattended close (the
    // countdown, the end of the session), which nobody may be watching,
    // leaves without asking once the error box is closed, so no question
    // waits for ever.
    event->ignore();
    if (!SkipSaveOnClose && !offerUnsavedProfiles())
        return;
    bool cancelled = false;
    if (!runReported([this, &cancelled] { cancelled = !FormClose(); })) {
        if (!closingUnattended_
            && !prompter_.ask(PromptKind::Confirmation, QStringLiteral("Закрыть программу без сохранения?")))
            return;
    }
    if (cancelled)
        return;
    event->accept();
    closed_ = true;
    Timer1->stop();
    Timer2->stop();
    emit programEnds();
}

bool TForm1::FormClose()
{
    if (SkipSaveOnClose)
        return true;
    if (!saveProfilesNow())
        return false;
    const QRect outer = frameGeometry();
    Settings.WindowHeight = outer.height();
    Settings.WindowWidth = outer.width();
    Settings.WindowTop = outer.top();
    Settings.WindowLeft = outer.left();
    return saveSettingsNow();
}

void TForm1::closeUnattended()
{
    if (closed_)
        return;
    closingUnattended_ = true;
    close();
    closingUnattended_ = false;
    if (closed_)
        cancelOpenDialogs();
}

// ---------------------------------------------------------------- saving

bool TForm1::saveProfilesNow()
{
    if (SkipSaveOnClose)
        return true;
    const QString datesFile = DatesFilePath(ProgramFolder);
    // A dates file that was never read this run (its loading failed) is not
    // replaced: what it holds would be lost.
    if (!profilesRead_ && (fileEntryPresent(datesFile) || Profiles.empty()))
        return true;
    switch (resolveChangedOnDisk(DataFile::Profiles)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    SaveProfiles(datesFile, Profiles, cbName->currentIndex());
    profilesRead_ = true;
    profilesOnDisk_ = fingerprintOf(datesFile);
    return true;
}

bool TForm1::saveSettingsNow()
{
    if (SkipSaveOnClose)
        return true;
    switch (resolveChangedOnDisk(DataFile::Settings)) {
    case DiskChoice::Write: break;
    case DiskChoice::Skip: return true;
    case DiskChoice::Cancel: return false;
    }
    SaveSettings(ProgramFolder, Settings);
    settingsOnDisk_ = fingerprintOf(SettingsFilePath(ProgramFolder));
    return true;
}

// Another program (a restored backup, a copied data folder) may have put
// its own file where this run last read or wrote one. It is not replaced
// without the user's word.
TForm1::DiskChoice TForm1::resolveChangedOnDisk(DataFile which)
{
    const bool profiles = which == DataFile::Profiles;
    const QString path = profiles ? DatesFilePath(ProgramFolder) : SettingsFilePath(ProgramFolder);
    FileFingerprint& known = profiles ? profilesOnDisk_ : settingsOnDisk_;
    const FileFingerprint now = fingerprintOf(path);
    // A missing file holds nothing to lose; what is not a file at all fails
    // on the write with its own reason.
    if (!now.exists || now == known || !QFileInfo(path).isFile())
        return DiskChoice::Write;

    if (closingUnattended_) {
        // Nobody to ask: the file on disk stays, the program's profiles go
        // beside it.
        if (profiles) {
            const QString beside = besideDatesFile();
            WriteProfiles(beside, Profiles);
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

void TForm1::takeProfilesFromDisk()
{
    const QString datesFile = DatesFilePath(ProgramFolder);
    Profiles = LoadProfiles(datesFile);
    profilesOnDisk_ = fingerprintOf(datesFile);
    profilesRead_ = true;
    FillProfileCombo();
    if (!Profiles.empty()) {
        UpdateDayPanel();
        refreshDependentWindows();
    }
}

void TForm1::takeSettingsFromDisk()
{
    SettingsRecord read;
    LoadSettings(ProgramFolder, read);
    settingsOnDisk_ = fingerprintOf(SettingsFilePath(ProgramFolder));
    // The window keeps its place and view; everything else is the file's.
    read.ShortView = Settings.ShortView;
    read.WindowHeight = Settings.WindowHeight;
    read.WindowWidth = Settings.WindowWidth;
    read.WindowTop = Settings.WindowTop;
    read.WindowLeft = Settings.WindowLeft;
    Settings = read;
    SetTableDays(Settings.TableDays);
    SetExitDelay(Settings.ExitDelay);
    NAlgNew->setChecked(Settings.Algorithm != 0);
    NAlgOrd->setChecked(Settings.Algorithm == 0);
    if (Settings.ColoredLabels != 0)
        ApplyColoredLabels();
    else
        ApplyMonochromeLabels();
    if (!Profiles.empty()) {
        UpdateDayPanel();
        refreshDependentWindows();
    }
}

QString TForm1::besideDatesFile() const
{
    return DataFolder(ProgramFolder) + QStringLiteral("dates-")
           + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".qdn");
}

} // namespace velmora
