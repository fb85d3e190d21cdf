// Texts in the chosen rhythm colours and the calendar's weekend red, read
// on the rendered pixels under the default colours and dark ones.
#include "FakeContext.h"
#include "MainWindowFixture.h"

#include "ui/GraphWindow.h"
#include "ui/Painters.h"
#include "ui/SpecialDaysWindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The contrast of the text in `area` with what stands behind it: the
// backing is the area's commonest colour, the text its pixel that differs
// most from the backing (a glyph's core, not its smoothed edge).
double textContrast(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb backing = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            backing = it.key();
        }
    }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrastRatio(QColor(it.key()), QColor(backing)));
    return strongest;
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
    return dark;
}

// Backgrounds a person may choose for the graph and the time line: the
// default slate, a dark, a light one.
const Color kBackgrounds[] = {SettingsRecord().BackgroundColor, makeColor(0x20, 0x20, 0x28),
                              makeColor(0xf4, 0xf4, 0xf0)};

class TextContrastTest : public MainWindowFixture {
protected:
    FakeContext context;
};

TEST_F(TextContrastTest, WeekendHeadersAndDatesReadUnderLightAndDarkPalettes)
{
    const QPalette light = QApplication::palette();
    const struct {
        const char* theme;
        QPalette palette;
    } cases[] = {{"light", light}, {"dark", darkPalette()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        QApplication::setPalette(c.palette);
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("17.05.1984"), 0, 1)});
        const auto guard = guardAgainstModals();
        start();
        QCalendarWidget* calendar = form->calendar;
        calendar->setSelectedDate(QDate(calendar->yearShown(), calendar->monthShown(), 1));
        auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(view, nullptr);
        const QImage image = calendar->grab().toImage();
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const int column = (day - calendar->firstDayOfWeek() + 7) % 7;
            // The header row, and a week wholly in the shown month.
            for (const int row : {0, 3}) {
                SCOPED_TRACE(testing::Message() << "day " << day << ", row " << row);
                QRect cell = view->visualRect(view->model()->index(row, column)).adjusted(1, 1, -1, -1);
                cell.moveTopLeft(view->viewport()->mapTo(calendar, cell.topLeft()));
                EXPECT_GE(textContrast(image, cell), kTextContrast);
            }
        }
        windows.reset();
    }
    QApplication::setPalette(light);
}

TEST_F(TextContrastTest, GraphLegendReadsOnTheChosenBackgroundInTheCurvesOwnColours)
{
    context.setAlgorithm(Algorithm::Ordinary); // all four names shown
    for (const Color background : kBackgrounds) {
        SCOPED_TRACE(toQColor(background).name().toStdString());
        context.settingsRecord.BackgroundColor = background;
        GraphWindow graph(context);
        graph.show();
        const QImage image = graph.grab().toImage();
        for (QLabel* label : {graph.physicalLabel, graph.emotionalLabel, graph.intellectualLabel, graph.creativeLabel}) {
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_GE(textContrast(image, label->geometry()), kTextContrast);
        }

        // The legend of a saved picture, one name at a time.
        for (const GraphLegendEntry& entry : graph.documentLegend()) {
            SCOPED_TRACE(entry.name.toStdString());
            QImage strip(600, 30, QImage::Format_RGB32);
            QPainter painter(&strip);
            paintGraphLegend(painter, strip.rect(), {entry}, GraphDocumentLook{toQColor(background), Qt::black});
            painter.end();
            // The name starts after the margin, the sample line and its gap.
            const int width = QFontMetrics(uiFont(13)).horizontalAdvance(entry.name);
            EXPECT_GE(textContrast(strip, QRect(40, 8, width, 14)), kTextContrast);
        }
    }
}

TEST_F(TextContrastTest, TimeLineDatesReadOnTheChosenBackgroundAndOverTheirBars)
{
    context.viewDay(QDate(2000, 1, 1), 0, Algorithm::Ordinary);
    for (const Color background : kBackgrounds) {
        SCOPED_TRACE(toQColor(background).name().toStdString());
        context.settingsRecord.BackgroundColor = background;
        SpecialDaysWindow window(context);
        window.show();
        window.refresh();
        const QImage image = window.timeLinePage->grab().toImage();
        for (int k = 0; k < 5; ++k) {
            for (QLabel* label : {window.maxMarkLabels[k], window.minMarkLabels[k]}) {
                SCOPED_TRACE(label->objectName().toStdString());
                EXPECT_GE(textContrast(image, label->geometry()), kTextContrast);
            }
        }
    }
}

} // namespace
} // namespace velmora::test
