/*
 * Tests the graph window: where each rhythm's curve crosses the viewed-day column, how many points
 * a curve has and how they match a long-double sine, how the legend and the Creative row react to
 * the algorithm, the mouse readout, painting when the birth date is bad, hiding, language, and
 * refusing to save the picture onto the program's own files. Each test sets the viewed day on a
 * FakeContext, builds a GraphWindow on that context, and checks rendered images, widget state or
 * prompts recorded by the context. SetUp empties the shared error list, so each test counts only
 * its own reports.
 */
#include "FakeContext.h"
#include "support/LanguageScope.h"
#include "ShownTexts.h"
#include "UiEnvironment.h"

#include "core/Errors.h"
#include "core/ProgramLanguage.h"
#include "ui/GraphWindow.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"
#include "support/Modal.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Birth date shared by the tests; with viewDay, a day number d puts the viewed date d days after
// it.
const QDate kBirth(2000, 1, 1);

// Fixture holding one FakeContext that every GraphWindow in a test shares, so changing the
// context's settings or algorithm changes what an existing window draws.
class GraphWindowTest : public ::testing::Test {
protected:
    // reportedErrors() persists between tests, so it is emptied first; otherwise the exact counts
    // checked in the bad-birth-date test would include earlier reports.
    void SetUp() override { reportedErrors().clear(); }

    // Only the given curve's box checked.
    void showOnly(GraphWindow& form, Rhythm rhythm)
    {
        // Sets all four boxes, checking only the one that matches, so a rendered image holds at
        // most that curve's colour.
        form.physicalCheck->setChecked(rhythm == Rhythm::Physical);
        form.emotionalCheck->setChecked(rhythm == Rhythm::Emotional);
        form.intellectualCheck->setChecked(rhythm == Rhythm::Intellectual);
        form.creativeCheck->setChecked(rhythm == Rhythm::Creative);
    }

    // Returns the configured colour for the rhythm, read from the context on each call so colour
    // changes are seen.
    Color colorOf(Rhythm rhythm) const
    {
        const SettingsRecord& s = context.settingsRecord;
        switch (rhythm) {
        case Rhythm::Physical: return s.PhysicalColor;
        case Rhythm::Emotional: return s.EmotionalColor;
        case Rhythm::Intellectual: return s.IntellectualColor;
        case Rhythm::Creative: return s.CreativeColor;
        }
        // Only reached for a Rhythm value outside the four cases.
        return 0;
    }

    // Scans every pixel row by row and stops at the first exact match; an image with no pixels
    // returns false.
    static bool imageHolds(const QImage& image, const QColor& color)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    // Owned by the fixture, so it outlives each window built on it in a test body.
    FakeContext context;
};

// One expected crossing: for this algorithm, day number and rhythm, the curve must pass through
// pixel (100, y).
struct ColumnCase {
    Algorithm algorithm;
    int dayNumber;
    Rhythm rhythm;
    int y; // Trunc(150 - 149 * sin(d * step))
};

TEST_F(GraphWindowTest, CurveCrossesTheViewedDayAxisAtTheDaysLevel)
{
    // Covers day 0, a negative day and both algorithms. Day 0 gives sin 0 = 0, so y = 150 - 0 =
    // 150, the middle row; y = 1 and 299 lie near the top and bottom of the 300-pixel area.
    const ColumnCase cases[] = {
        {Algorithm::Ordinary, 7, Rhythm::Physical, 9},
        {Algorithm::Ordinary, 7, Rhythm::Emotional, 1},
        {Algorithm::Ordinary, 7, Rhythm::Intellectual, 5},
        {Algorithm::Ordinary, 7, Rhythm::Creative, 13},
        {Algorithm::Ordinary, 21, Rhythm::Physical, 227},
        {Algorithm::Ordinary, 21, Rhythm::Emotional, 299},
        {Algorithm::Ordinary, 21, Rhythm::Creative, 198},
        {Algorithm::Ordinary, 0, Rhythm::Intellectual, 150},
        {Algorithm::Ordinary, -5, Rhythm::Physical, 295},
        {Algorithm::Ordinary, -5, Rhythm::Creative, 259},
        {Algorithm::Refined, 1, Rhythm::Physical, 110},
        {Algorithm::Refined, 1, Rhythm::Emotional, 117},
        {Algorithm::Refined, 1, Rhythm::Intellectual, 121},
        {Algorithm::Refined, 21, Rhythm::Emotional, 298},
    };
    // One window is reused for every case; viewDay and showOnly change its state before each
    // render.
    GraphWindow form(context);
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "d=" << c.dayNumber << " rhythm=" << int(c.rhythm)
                                        << " algorithm=" << int(c.algorithm));
        context.viewDay(kBirth, c.dayNumber, c.algorithm);
        showOnly(form, c.rhythm);
        const QImage image = form.renderDrawing();
        const QColor curve = toQColor(colorOf(c.rhythm));
        // Column 100 is the viewed day's column, so the drawn pixel there must have the curve's
        // colour.
        EXPECT_EQ(image.pixelColor(100, c.y), curve);
        const std::vector<QPoint> points = graphCurvePoints(c.rhythm, c.algorithm, c.dayNumber);
        // The point list and the drawn image must agree: index 100 holds x = 100, the viewed day.
        EXPECT_EQ(points[100], QPoint(100, c.y));
    }
}

TEST_F(GraphWindowTest, CurveHas601PointsAcrossTheAreaAndTheCreativePeriodIs38Days)
{
    const std::vector<QPoint> points = graphCurvePoints(Rhythm::Creative, Algorithm::Ordinary, 1234);
    // 601 points span x = 0 to 600 inclusive, one per pixel column.
    ASSERT_EQ(points.size(), 601u);
    EXPECT_EQ(points.front().x(), 0);
    EXPECT_EQ(points.back().x(), 600);
    // x = 100 + 10 k is day d + k: 38 days on, the creative curve is back.
    EXPECT_EQ(points[100].y(), 125);
    // 380 pixels at 10 pixels per day is 38 days, so x = 100 and x = 480 fall on the same phase
    // and give the same y of 125.
    EXPECT_EQ(points[480].y(), 125);
    // x = 0 is ten days before the viewed day.
    EXPECT_EQ(points[0].y(), graphCurvePoints(Rhythm::Creative, Algorithm::Ordinary, 1224)[100].y());
}

TEST_F(GraphWindowTest, CurvePointsMatchTheExtendedSineOfThePhaseOverManyDays)
{
    // The curves take a quicker route to the sine than sinl; every pixel
    // must still be the one sinl(K*d + K*i/10) gives.
    const std::pair<Rhythm, Algorithm> curves[] = {
        {Rhythm::Physical, Algorithm::Ordinary},  {Rhythm::Emotional, Algorithm::Ordinary},
        {Rhythm::Intellectual, Algorithm::Ordinary}, {Rhythm::Creative, Algorithm::Ordinary},
        {Rhythm::Physical, Algorithm::Refined},   {Rhythm::Emotional, Algorithm::Refined},
        {Rhythm::Intellectual, Algorithm::Refined}};
    int checked = 0;
    // Day numbers step by 397 from -40000 to 80000. That is 303 days, times 7 curves, times 201
    // values of i (-100 to 500 in steps of 3), about 426,000 points checked.
    for (std::int32_t day = -40000; day <= 80000; day += 397) {
        for (const auto& [rhythm, algorithm] : curves) {
            const std::vector<QPoint> points = graphCurvePoints(rhythm, algorithm, day);
            const long double step = angularStep(rhythm, algorithm);
            for (int i = -100; i <= 500; i += 3) {
                // Phase for pixel column i + 100: the day's angle plus i tenths of a day at the
                // same step, all in long double.
                const long double phase = step * static_cast<long double>(day) + step * static_cast<long double>(i) / 10.0L;
                const int y = static_cast<int>(truncToInt64(150.0L - 149.0L * sinl(phase)));
                ASSERT_EQ(points[static_cast<std::size_t>(i + 100)], QPoint(i + 100, y))
                    << "day " << day << " i " << i << " rhythm " << int(rhythm);
                ++checked;
            }
        }
    }
    // Guards against the loops checking far fewer points than intended, for example after a change
    // to the ranges or steps.
    EXPECT_GT(checked, 200000);
}

// Under Ordinary the Creative row is shown and the legend widgets sit at y = 325. Switching to
// Refined must hide that row, drop the curve and move the remaining rows to y = 337, while leaving
// the Creative box checked.
TEST_F(GraphWindowTest, RefinedHidesTheCreativeRowAndCurveAndMovesTheLegendRow)
{
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    GraphWindow form(context);
    form.creativeCheck->setChecked(true);
    // Lays out the legend for the current algorithm before its positions are read.
    form.applyLegend();
    EXPECT_FALSE(form.creativeCheck->isHidden());
    EXPECT_FALSE(form.creativeLabel->isHidden());
    for (QWidget* item : {static_cast<QWidget*>(form.physicalCheck), static_cast<QWidget*>(form.physicalLabel),
                          static_cast<QWidget*>(form.intellectualCheck), static_cast<QWidget*>(form.intellectualLabel)})
        EXPECT_EQ(item->y(), 325);
    EXPECT_TRUE(imageHolds(form.renderDrawing(), toQColor(context.settingsRecord.CreativeColor)));

    // Only the context changes here; repaintDrawing is what makes the window take up the new
    // algorithm.
    context.setAlgorithm(Algorithm::Refined);
    form.repaintDrawing();
    EXPECT_TRUE(form.creativeCheck->isHidden());
    EXPECT_TRUE(form.creativeLabel->isHidden());
    for (QWidget* item : {static_cast<QWidget*>(form.physicalCheck), static_cast<QWidget*>(form.physicalLabel),
                          static_cast<QWidget*>(form.emotionalCheck), static_cast<QWidget*>(form.emotionalLabel),
                          static_cast<QWidget*>(form.intellectualCheck), static_cast<QWidget*>(form.intellectualLabel)})
        EXPECT_EQ(item->y(), 337);
    // Hiding the row keeps the box's checked state, so switching back to Ordinary can show the
    // curve again.
    EXPECT_TRUE(form.creativeCheck->isChecked());
    EXPECT_FALSE(imageHolds(form.renderDrawing(), toQColor(context.settingsRecord.CreativeColor)));
}

// Label clicks toggle their boxes. With all three default curves cleared, no rhythm colour may
// appear, yet the frame stays: background, axis and ticks in the text colour.
TEST_F(GraphWindowTest, ClearedBoxesLeaveOnlyTheFrameAndLabelClicksToggleTheirBoxes)
{
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    GraphWindow form(context);
    // Each click flips the box from its initial checked state to unchecked, as the three checks
    // after these calls confirm.
    form.onPhysicalLabelClick();
    form.onEmotionalLabelClick();
    form.onIntellectualLabelClick();
    EXPECT_FALSE(form.physicalCheck->isChecked());
    EXPECT_FALSE(form.emotionalCheck->isChecked());
    EXPECT_FALSE(form.intellectualCheck->isChecked());
    const QImage image = form.renderDrawing();
    for (Rhythm rhythm : {Rhythm::Physical, Rhythm::Emotional, Rhythm::Intellectual, Rhythm::Creative})
        EXPECT_FALSE(imageHolds(image, toQColor(colorOf(rhythm))));
    // The frame: background, the viewed-day axis and the dashed half line.
    const QColor text = toQColor(context.settingsRecord.TextColor);
    // (300, 50) lies off the axis and ticks, so it shows plain background.
    EXPECT_EQ(image.pixelColor(300, 50), toQColor(context.settingsRecord.BackgroundColor));
    EXPECT_EQ(image.pixelColor(100, 50), text);
    // Column 1 on row 150 lies on the dashed half line at the vertical middle.
    EXPECT_EQ(image.pixelColor(1, 150), text);
    EXPECT_EQ(image.pixelColor(170, 145), text); // a week tick

    // The Creative box starts unchecked, so one click turns it on and its colour then appears in
    // the render.
    form.onCreativeLabelClick();
    EXPECT_TRUE(form.creativeCheck->isChecked());
    EXPECT_TRUE(imageHolds(form.renderDrawing(), toQColor(context.settingsRecord.CreativeColor)));
}

// What the shown window puts on the screen, from its backing store.
QImage shownDrawing(GraphWindow& form)
{
    // Forces a synchronous paint so the backing store is current before the screen grab.
    form.drawingArea->repaint();
    // The screen counts in its own pixels, which the scale factor enlarges.
    const qreal ratio = form.devicePixelRatioF();
    // The drawing area's offset inside the window, scaled to device pixels, gives the rectangle to
    // grab.
    const QRect area(form.drawingArea->mapTo(&form, QPoint(0, 0)) * ratio, QSize(kGraphWidth, kGraphHeight) * ratio);
    return form.windowHandle()->screen()->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Compares what is actually on screen with a direct paint after each change of background and text
// colour. Any stale cache would show the previous look, because the colours change between
// iterations and the first look is repeated at the end.
TEST_F(GraphWindowTest, ShownDrawingMatchesTheDirectDrawingAfterColourChanges)
{
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    GraphWindow form(context);
    form.show();
    QElapsedTimer waited;
    waited.start();
    // Pumps events for up to 5 seconds until the window is exposed, because a grab before exposure
    // returns nothing useful.
    while (!(form.windowHandle() && form.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_TRUE(form.windowHandle() && form.windowHandle()->isExposed());
    // Each look twice: the second paint reuses what the first prepared.
    const Color looks[][2] = {{0xC0C0C0, 0x000000}, {0x202020, 0x00FFFF}, {0xC0C0C0, 0x000000}};
    for (const auto& look : looks) {
        context.settingsRecord.BackgroundColor = look[0];
        context.settingsRecord.TextColor = look[1];
        form.repaintDrawing();
        // The reference: a window of its own drawing straight onto a pixmap.
        GraphWindow reference(context);
        // At the window's scale (QT_SCALE_FACTOR), as the screen has it.
        const qreal ratio = form.devicePixelRatioF();
        // The pixmap is sized in device pixels and tagged with the ratio, so paintDrawing draws in
        // logical coordinates exactly as the window does.
        QPixmap direct(QSize(kGraphWidth, kGraphHeight) * ratio);
        direct.setDevicePixelRatio(ratio);
        {
            QPainter painter(&direct);
            reference.paintDrawing(painter);
        }
        const QImage expected = direct.toImage().convertToFormat(QImage::Format_RGB32);
        // Two grabs per look: the first after repaintDrawing, the second a fresh repaint from
        // whatever the first paint prepared.
        for (int paint = 0; paint < 2; ++paint) {
            const QImage shown = shownDrawing(form);
            ASSERT_EQ(shown.size(), expected.size());
            EXPECT_TRUE(shown == expected) << "background " << look[0] << ", paint " << paint;
            EXPECT_EQ(shown.pixelColor(QPoint(300, 50) * ratio), toQColor(look[0]));
            EXPECT_EQ(shown.pixelColor(QPoint(100, 50) * ratio), toQColor(look[1]));
        }
    }
}

// With the viewed date 5 Mar 2024, the readout's day is the viewed date plus floor((x - 100) /
// 10). For example x = 0 gives -10 days (24 Feb), x = 99 gives -1 (4 Mar), x = 105 gives 0 and x =
// 599 gives +49 (23 Apr). The percentage runs from 100% on the top row to 0% on the bottom row.
TEST_F(GraphWindowTest, MouseReadsTheDayAndThePercentage)
{
    context.viewDay(kBirth, 100, Algorithm::Refined);
    // Sets the viewed date directly, replacing the one viewDay derived, so the expected dates are
    // easy to read.
    context.viewed = QDate(2024, 3, 5);
    struct Case {
        int x, y;
        QString day;
        QString percent;
    } const cases[] = {
        {0, 0, QStringLiteral("24-02-24"), QStringLiteral("100%")},
        {105, 150, QStringLiteral("05-03-24"), QStringLiteral("50%")},
        {599, 299, QStringLiteral("23-04-24"), QStringLiteral("0%")},
        {99, 1, QStringLiteral("04-03-24"), QStringLiteral("99%")},
    };
    GraphWindow form(context);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y);
        form.onDrawingMouseMove(c.x, c.y);
        ASSERT_TRUE(form.readout().has_value());
        EXPECT_EQ(form.readout()->dayText, c.day);
        EXPECT_EQ(form.readout()->percentText, c.percent);
    }
    // A repaint for a new state clears the readout.
    form.repaintDrawing();
    EXPECT_FALSE(form.readout().has_value());
}

TEST_F(GraphWindowTest, ReadoutIsDrawnInTheCornersOverTheCurves)
{
    // Uses default-constructed settings and the free painting functions directly, without any
    // window.
    const SettingsRecord settings;
    QImage image(kGraphWidth, kGraphHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const GraphColors colors{settings.BackgroundColor, settings.TextColor};
    paintGraphFrame(painter, colors, graphFont());
    // Day 21 of the emotional curve reaches row 299 at x = 100, as the first test shows, so it
    // runs through the bottom-left corner where the readout goes.
    drawCurve(painter, Rhythm::Emotional, Algorithm::Ordinary, 21, Qt::red); // bottom left corner
    drawGraphReadout(painter, graphReadout(QDate(2024, 3, 5), 0, 0), colors, graphFont());
    painter.end();
    const QColor background = toQColor(settings.BackgroundColor);
    int textPixels = 0;
    // The bottom-left box must hold no red at all, so the readout is drawn over the curve, and
    // enough non-background pixels to be the percentage text.
    for (int y = 284; y < 300; ++y) {
        for (int x = 1; x < 28; ++x) {
            EXPECT_NE(image.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
            textPixels += image.pixelColor(x, y) != background;
        }
    }
    EXPECT_GT(textPixels, 20); // "100%"
    // The date is checked in the bottom-right box, only for enough non-background pixels.
    int datePixels = 0;
    for (int y = 286; y < 300; ++y)
        for (int x = 554; x < 600; ++x)
            datePixels += image.pixelColor(x, y) != background;
    EXPECT_GT(datePixels, 40); // "24-02-24"
}

// A birth date that does not exist makes renderDrawing throw. Painting through the widget must
// still draw the frame without curves, and the error must be reported once however many paints
// follow, until a repaint starts a new state.
TEST_F(GraphWindowTest, BadBirthDateDrawsTheFrameAndIsReportedOncePerState)
{
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    context.profileList[0].BirthDate = QStringLiteral("31.02.1990");
    GraphWindow form(context);
    // The direct render path lets the exception out; only the widget's own paint handles it.
    EXPECT_THROW(form.renderDrawing(), DateConversionError);

    // Three paints with events processed after each; a report per paint would make the count below
    // 3 instead of 1.
    for (int i = 0; i < 3; ++i) {
        const QImage image = form.drawingArea->grab().toImage();
        EXPECT_EQ(image.pixelColor(100, 50), toQColor(context.settingsRecord.TextColor));
        EXPECT_FALSE(imageHolds(image, toQColor(context.settingsRecord.PhysicalColor)));
        QApplication::processEvents();
    }
    // The single report names the bad date as written in the profile.
    ASSERT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("31.02.1990")));

    // A new state (the main window's repaint) may report again.
    form.repaintDrawing();
    form.drawingArea->grab();
    QApplication::processEvents();
    EXPECT_EQ(reportedErrors().size(), 2u);
}

// The window, although built with a parent, is a top-level window with no transient parent, and
// has a fixed size and drawing-area position. Hiding it through its button keeps the boxes'
// states.
TEST_F(GraphWindowTest, HideKeepsTheBoxesAndTheWindowHasItsOwnTaskbarButton)
{
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    QWidget mainWindow;
    mainWindow.show();
    auto* form = new GraphWindow(context, &mainWindow);
    EXPECT_TRUE(form->isWindow());
    form->show();
    ASSERT_NE(form->windowHandle(), nullptr);
    // No transient parent means the window is not tied to the main window's taskbar entry.
    EXPECT_EQ(form->windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(form->size(), QSize(635, 415));
    EXPECT_EQ(form->drawingArea->geometry(), QRect(16, 18, 600, 300));

    // Clearing a box before hiding shows the state survives hide and show; the default-on Physical
    // box stays checked.
    form->emotionalCheck->setChecked(false);
    form->hideButton->click();
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_FALSE(form->emotionalCheck->isChecked());
    EXPECT_TRUE(form->physicalCheck->isChecked());
    EXPECT_EQ(form->windowHandle()->transientParent(), nullptr);
}

// Under English the accessible name and printed period use English wording and dates, and no
// Cyrillic text is shown. Switching the program language afterwards changes the period format
// without rebuilding the window.
TEST_F(GraphWindowTest, InEnglishTheWindowAndItsPrintedPeriodSpeakEnglish)
{
    const LanguageScope english(Language::English);
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    GraphWindow form(context);
    // Sends a Home key to the drawing area before its accessible name is read.
    form.onDrawingKey(Qt::Key_Home);
    EXPECT_TRUE(form.drawingArea->accessibleName().startsWith(QStringLiteral("Graph: ")))
        << form.drawingArea->accessibleName().toStdString();
    // Day 7 after 1 Jan 2000 is 8 Jan; the period runs from 10 days before to 49 days after, the
    // same span as the mouse readout's x = 0 to 599.
    EXPECT_EQ(form.documentPeriod(), QStringLiteral("29 Dec 1999 – 26 Feb 2000"));
    EXPECT_EQ(cyrillicTexts(&form), QStringList());
    // Changes the language globally while the English scope is still alive; the period is read
    // again at once.
    installProgramLanguage(Language::Russian);
    EXPECT_EQ(form.documentPeriod(), QStringLiteral("29.12.1999 – 26.02.2000"));
}

// Types `path` into the real file dialog's name field and accepts it.
// selectFile() alone leaves the field as it was when the field has the
// focus, which depends on when the window manager activates the dialog.
void typeFileNameAndAccept(QFileDialog* dialog, const QString& path)
{
    // Looks the name field up by its object name, so this needs the non-native Qt dialog; with no
    // such field the helper fails its assertion.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    // Called through the meta-object system so the dialog's own accept handling, including any
    // refusal, runs as if the user confirmed.
    QMetaObject::invokeMethod(dialog, "accept");
}

// The picture's save dialog never writes onto the program's own files: the
// real dialog is given each spelling, refuses it with an error box naming
// the file (before any question about replacing it) and stays open.
TEST_F(GraphWindowTest, PictureSaveRefusesTheProgramsOwnFiles)
{
    // A temporary folder becomes the program folder, so data and logo files live in a known place.
    TempFolder folder;
    context.folder = folder.path();
    context.viewDay(kBirth, 7, Algorithm::Ordinary);
    folder.write(QStringLiteral("data/dates.qdn"), "profiles");
    folder.write(QStringLiteral("logo/1.bmp"), "BM");
    // A symbolic link to the data folder; saving through it must be refused like a direct path.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("linked"))));
    GraphWindow form(context);
    const QStringList spellings = {
        folder.file(QStringLiteral("data/dates.qdn")),
        folder.file(QStringLiteral("logo/../data/new.png")),
        folder.file(QStringLiteral("logo/1.bmp")),
        folder.file(QStringLiteral("linked/picture.png")),
    };
    // Each spelling reaches a program file by a different route: the data file itself, a new file
    // placed in the data folder through "..", a logo file, and a file placed through the link.
    // Every one must be refused.
    for (const QString& path : spellings) {
        // Prompts are cleared per spelling so exactly one error prompt can be counted for each.
        context.recordingPrompter.prompts.clear();
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            typeFileNameAndAccept(dialog, path);
            // Refused while it is open: the dialog stays for another name.
            EXPECT_TRUE(dialog->isVisible());
            dialog->reject();
        });
        form.saveDrawingAs();
        // One prompt only: the error box comes before any question about replacing the file.
        ASSERT_EQ(context.recordingPrompter.prompts.size(), 1u) << path.toStdString();
        EXPECT_EQ(context.recordingPrompter.prompts[0].kind, PromptKind::Error);
        EXPECT_TRUE(context.recordingPrompter.prompts[0].text.contains(QStringLiteral("файл данных программы")))
            << context.recordingPrompter.prompts[0].text.toStdString();
    }
    // The files keep their contents and the data folder gains no new file, so no spelling wrote
    // anything.
    EXPECT_EQ(folder.read(QStringLiteral("data/dates.qdn")), QByteArray("profiles"));
    EXPECT_EQ(folder.read(QStringLiteral("logo/1.bmp")), QByteArray("BM"));
    EXPECT_EQ(QDir(folder.file(QStringLiteral("data"))).entryList(QDir::Files), QStringList{QStringLiteral("dates.qdn")});
    // Refusals go through the prompter, not the error report list.
    EXPECT_TRUE(reportedErrors().empty());

    // Elsewhere the picture is written.
    const QString own = folder.file(QStringLiteral("picture.png"));
    // The same dialog steps with a path outside the protected folders; here the dialog is left to
    // accept.
    onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        typeFileNameAndAccept(dialog, own);
    });
    form.saveDrawingAs();
    // A loadable image with a positive width shows the picture was written.
    EXPECT_TRUE(QImage(own).width() > 0);
}

} // namespace
} // namespace velmora::test
