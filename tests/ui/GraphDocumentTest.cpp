/*
 * Checks the graph window's documents against its on-screen drawing: the picture saved at twice
 * the window's size, the paper rendering, PDF files and printouts. The context holds one profile
 * viewed 4321 days after birth. Rendered images are read pixel by pixel. PDFs are read back
 * through the poppler command-line tools when all three are found; otherwise the PDF test skips
 * and the print test only checks that the file exists. Modal dialogs are answered by onNextModal
 * callbacks set before the call that opens them, and errors are read from reportedErrors, which is
 * cleared before each check.
 */
#include "FakeContext.h"
#include "UiEnvironment.h"

#include "core/Errors.h"
#include "core/OutputTarget.h"
#include "support/Input.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "ui/GraphWindow.h"
#include "ui/Painters.h"
#include "ui/printing/PagePrinting.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QDate kBirth(2000, 1, 1);
constexpr int kHeading = GraphWindow::kHeadingHeight;
// Document height at scale 1: the heading, the 300-row drawing, then the legend. A render at scale
// n multiplies all of it by n.
constexpr int kDocumentHeight = GraphWindow::kHeadingHeight + 300 + GraphWindow::kLegendHeight;
using Medium = GraphWindow::Medium;

bool havePoppler()
{
    // All three tools are needed: pdfinfo counts pages, pdftoppm rasterises, and pdftotext
    // extracts words.
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// What a poppler tool writes to its standard output, or nothing.
QByteArray poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that fails to start, runs past 30 seconds or exits non-zero yields an empty array.
    // Callers then see -1 pages, a null image or empty text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

int pdfPages(const QString& path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(poppler(QStringLiteral("pdfinfo"), {path})));
    // Reads the page count from pdfinfo's "Pages:" line, or gives -1 when that line is absent.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first page as a small picture.
QImage pdfPage(const QString& path)
{
    QImage page;
    page.loadFromData(poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"),
                                                           QStringLiteral("-png"), path}),
                      "PNG");
    return page;
}

// How much of `color` a pixel holds over `background`, 0..1: antialiased
// edges mix the two.
double share(const QColor& pixel, const QColor& color, const QColor& background)
{
    const double d[3] = {double(color.red() - background.red()), double(color.green() - background.green()),
                         double(color.blue() - background.blue())};
    const double p[3] = {double(pixel.red() - background.red()), double(pixel.green() - background.green()),
                         double(pixel.blue() - background.blue())};
    // Projects the pixel's offset from the background onto the colour's offset. With a white
    // background, black as the colour and a pixel of (128,128,128), along is 127/255, about 0.5.
    // The clamp keeps colours off that line within 0..1.
    const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return std::clamp(along, 0.0, 1.0);
}

bool closerTo(const QColor& pixel, const QColor& a, const QColor& b)
{
    const auto distance = [&](const QColor& c) {
        return std::abs(pixel.red() - c.red()) + std::abs(pixel.green() - c.green())
            + std::abs(pixel.blue() - c.blue());
    };
    // Sum of channel differences; a tie counts as closer to b.
    return distance(a) < distance(b);
}

// Runs of `color` at least `shortest` pixels long along a row between two
// columns: the dashes, not the week ticks crossing them.
int dashesAlongRow(const QImage& image, int y, int from, int to, int shortest, const QColor& color,
                   const QColor& background)
{
    int dashes = 0;
    int run = 0;
    // The loop runs one column past `to`, so a run that reaches the last column is still closed
    // and counted. Runs of 12, 3 and 15 with shortest 10 give 2.
    for (int x = from; x <= to + 1; ++x) {
        if (x <= to && closerTo(image.pixelColor(x, y), color, background)) {
            ++run;
            continue;
        }
        dashes += run >= shortest;
        run = 0;
    }
    return dashes;
}

int countColor(const QImage& image, const QRect& area, const QColor& color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

class GraphDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // reportedErrors persists across tests, so errors left by an earlier test are cleared
        // first.
        reportedErrors().clear();
        // Birth on 1 Jan 2000, viewed on 31 Oct 2011, under the Ordinary algorithm.
        context.viewDay(kBirth, 4321, Algorithm::Ordinary);
    }

    QColor background() const { return toQColor(context.settingsRecord.BackgroundColor); }
    QColor text() const { return toQColor(context.settingsRecord.TextColor); }

    FakeContext context;
    TempFolder folder;
};

// Printing to a file and saving the picture go through the write path: the
// program's own files are refused (the save dialog refuses them when they
// are chosen, before any question about replacing them) and stay as they
// were; anywhere else the document is written.
TEST_F(GraphDocumentTest, PrintingAndSavingNeverWriteTheProgramsOwnFiles)
{
    folder.write(QStringLiteral("data/dates.qdn"), "profiles");
    folder.write(QStringLiteral("data/settings.qdn"), "settings");
    context.folder = folder.path();
    // The temporary folder stands as the program's folder, so data/dates.qdn inside it counts as
    // one of the program's own files.
    knowProgramFolder(folder.path());
    // On Linux, /proc/self/exe resolves to the running test executable, which serves as the
    // program file.
    const QString programFile = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    GraphWindow form(context);

    for (const QString& own : {folder.file(QStringLiteral("data/dates.qdn")), programFile}) {
        SCOPED_TRACE(own.toStdString());
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The original bytes are kept so both refused writes can be checked to have left the file
        // unchanged.
        const QByteArray bytes = file.readAll();
        file.close();

        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(own);
            // The print dialog is accepted with PDF output aimed at the protected file; exactly
            // one error report must follow.
            dialog->done(QDialog::Accepted);
        });
        reportedErrors().clear();
        form.printWithDialog();
        ASSERT_EQ(reportedErrors().size(), 1u);
        EXPECT_TRUE(reportedErrors()[0].contains(QStringLiteral("не записан"))) << reportedErrors()[0].toStdString();

        context.recordingPrompter.clear();
        bool stayed = false;
        onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(own);
            // The cast reaches the file dialog's own accept override through QDialog, where it is
            // public.
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
            // Read before reject: a refused name leaves the dialog open, and reject then closes it
            // so saveDrawingAs can return.
            stayed = dialog->isVisible();
            dialog->reject();
        });
        form.saveDrawingAs();
        EXPECT_TRUE(stayed);
        ASSERT_EQ(context.recordingPrompter.prompts.size(), 1u);
        EXPECT_TRUE(context.recordingPrompter.prompts[0].text.contains(QStringLiteral("не записан")));
        // Nor may a file with the picture suffix appear beside the refused one.
        EXPECT_FALSE(QFileInfo::exists(own + QStringLiteral(".png")));

        QFile again(own);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), bytes);
    }

    // Control case: a path outside the program's files prints without error, and the file starts
    // with the PDF header.
    const QString elsewhere = folder.file(QStringLiteral("printed.pdf"));
    onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(elsewhere);
        dialog->done(QDialog::Accepted);
    });
    reportedErrors().clear();
    form.printWithDialog();
    EXPECT_TRUE(reportedErrors().empty());
    QFile printed(elsewhere);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

TEST_F(GraphDocumentTest, HeadingNamesTheCaptionAndTheDaysTheDrawingShows)
{
    context.viewDay(QDate(1980, 2, 1), 0, Algorithm::Ordinary);
    // Set after viewDay, so the viewed day is chosen apart from the birth day.
    context.viewed = QDate(2026, 12, 17);
    GraphWindow form(context);
    EXPECT_EQ(form.documentCaption(), QStringLiteral("Иван  -  01.02.1980"));
    // The drawing spans ten columns per day over 600 columns. It runs from 10 days before the
    // viewed day to 49 days after: 17.12.2026 gives 07.12.2026 to 04.02.2027.
    EXPECT_EQ(form.documentPeriod(), QStringLiteral("07.12.2026 – 04.02.2027"));
    // The same days as the readout at the drawing's first and last column.
    EXPECT_EQ(graphReadout(context.viewed, 0, 0).day, QDate(2026, 12, 7));
    EXPECT_EQ(graphReadout(context.viewed, 599, 0).day, QDate(2027, 2, 4));
}

TEST_F(GraphDocumentTest, CurvesFollowTheExactLevelAtTheTargetsResolution)
{
    // At four times the window's size every column of the curve sits within
    // a pixel of 150.5 - 149 * sin(phase) at that column, not on the
    // window's whole-pixel steps scaled up.
    constexpr int kScale = 4;
    GraphWindow form(context);
    // Unchecking these two leaves the physical curve to be measured without the other two crossing
    // it.
    form.emotionalCheck->setChecked(false);
    form.intellectualCheck->setChecked(false);
    const QColor curve = toQColor(context.settingsRecord.PhysicalColor);
    for (Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        context.setAlgorithm(algorithm);
        const QImage document = form.renderDocument(kScale);
        ASSERT_EQ(document.size(), QSize(600 * kScale, kDocumentHeight * kScale));
        const long double step = angularStep(Rhythm::Physical, algorithm);
        int columns = 0;
        double worst = 0;
        for (int column = 110 * kScale; column < 590 * kScale; ++column) {
            // The column's centre in window pixels: column 440 at scale 4 gives x = 110.125.
            const long double x = (column + 0.5L) / kScale;
            // Days from the viewed day's axis at x = 100.5, at ten pixels per day.
            const long double offset = (x - 100.5L) / 10;
            // The row within the 300-row drawing: 150.5 at zero phase, swinging 149 either way.
            const double expected = static_cast<double>(150.5L - 149 * sinl(step * 4321 + step * offset));
            if (expected > 135 && expected < 175) // the 50 % line, its ticks and numbers
                continue;
            const int centre = static_cast<int>((kHeading + expected) * kScale);
            double weight = 0;
            double moment = 0;
            // The weighted centre of the curve's colour over the 61 rows around the expected row.
            // row + 0.5 is the pixel's centre, and a total weight above 1 shows the curve is there
            // at all.
            for (int row = centre - 30; row <= centre + 30; ++row) {
                const double w = share(document.pixelColor(column, row), curve, background());
                weight += w;
                moment += w * (row + 0.5);
            }
            ASSERT_GT(weight, 1.0) << "no curve in column " << column;
            worst = std::max(worst, std::abs(moment / weight - (kHeading + expected) * kScale));
            ++columns;
        }
        // Of the 1920 columns examined, over 1000 must remain after the middle band is skipped.
        EXPECT_GT(columns, 1000);
        EXPECT_LT(worst, 1.0) << "pixels off the exact curve";
    }
}

TEST_F(GraphDocumentTest, The50PercentDashesAreAsLongAsInTheWindow)
{
    // Counted right of the viewed day's axis, away from the "50%" text.
    GraphWindow form(context);
    for (QCheckBox* box : {form.physicalCheck, form.emotionalCheck, form.intellectualCheck})
        box->setChecked(false);
    // At window size, row 150 is the 50 % line. Columns 110 to 597 lie right of the axis, and runs
    // of at least 10 pixels count as dashes.
    const QImage window = form.renderDrawing();
    const int windowDashes = dashesAlongRow(window, 150, 110, 597, 10, text(), background());
    ASSERT_GE(windowDashes, 20);

    const QImage picture = form.renderDocument(2, Medium::Picture);
    // At scale 2 the row, the columns and the shortest run all double. The count must still equal
    // the window's, so dashes grow longer instead of more numerous.
    EXPECT_EQ(dashesAlongRow(picture, (kHeading + 150) * 2, 220, 1195, 20, text(), background()), windowDashes);
    const QImage paper = form.renderDocument(3, Medium::Paper);
    EXPECT_EQ(dashesAlongRow(paper, (kHeading + 150) * 3 + 1, 330, 1793, 30, Qt::black, Qt::white), windowDashes);
}

TEST_F(GraphDocumentTest, LegendNamesTheShownCurvesInTheirColours)
{
    GraphWindow form(context);
    const SettingsRecord& s = context.settingsRecord;
    const QColor creative = toQColor(s.CreativeColor);
    // The legend strip at scale 2, below the heading and the drawing.
    const QRect strip(0, (kHeading + 300) * 2, 1200, GraphWindow::kLegendHeight * 2);
    const auto names = [&]() {
        QStringList list;
        for (const GraphLegendEntry& entry : form.documentLegend())
            list << entry.name;
        return list;
    };

    // Creative shown under Ordinary when checked, never under Refined.
    form.creativeCheck->setChecked(true);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Физическая активность"), QStringLiteral("Эмоциональная активность"),
                                    QStringLiteral("Интелектуальная активность"),
                                    QStringLiteral("Творческая активность (интуиция)")}));
    QImage picture = form.renderDocument(2);
    for (const GraphLegendEntry& entry : form.documentLegend())
        EXPECT_GT(countColor(picture, strip, entry.color), 40) << entry.name.toStdString();
    EXPECT_EQ(form.documentLegend()[3].color, creative);

    // Under Refined the creative curve leaves the legend even though its box is still checked.
    context.setAlgorithm(Algorithm::Refined);
    form.emotionalCheck->setChecked(false);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Физическая активность"),
                                    QStringLiteral("Интелектуальная активность")}));
    picture = form.renderDocument(2);
    EXPECT_EQ(countColor(picture, strip, creative), 0);
    EXPECT_EQ(countColor(picture, strip, toQColor(s.EmotionalColor)), 0);
    EXPECT_GT(countColor(picture, strip, toQColor(s.PhysicalColor)), 40);
}

TEST_F(GraphDocumentTest, SavedPictureKeepsTheWindowsLookAtTwiceItsSize)
{
    GraphWindow form(context);
    const QString path = folder.file(QStringLiteral("график.png"));
    form.saveDrawing(path);
    QImage picture;
    ASSERT_TRUE(picture.load(path, "PNG"));
    // 1200 is the window's 600 columns doubled.
    ASSERT_EQ(picture.size(), QSize(1200, 2 * kDocumentHeight));
    for (const QPoint& at : {QPoint(1199, 1), QPoint(1000, (kHeading + 40) * 2), QPoint(1199, picture.height() - 1)})
        EXPECT_EQ(picture.pixelColor(at), background()) << at.x() << "," << at.y();
    // The viewed day's axis in the text colour.
    EXPECT_EQ(picture.pixelColor(201, (kHeading + 60) * 2), text());
}

TEST_F(GraphDocumentTest, PaperIsWhiteWithDarkLinesAndTheCurvesInTheirColours)
{
    GraphWindow form(context);
    form.creativeCheck->setChecked(true);
    const QImage paper = form.renderDocument(3, Medium::Paper);
    // The paper stays white whatever background the settings hold.
    for (const QPoint& at : {QPoint(1799, 1), QPoint(1500, (kHeading + 40) * 3), QPoint(1799, paper.height() - 1)})
        EXPECT_EQ(paper.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
    // The axis and the texts are dark.
    const QColor axis = paper.pixelColor(301, (kHeading + 60) * 3);
    EXPECT_LT(axis.lightness(), 100);
    int darkHeading = 0;
    // The heading's text leaves more than 200 dark pixels in its rows at scale 3.
    for (int y = 0; y < kHeading * 3; ++y)
        for (int x = 0; x < 1800; ++x)
            darkHeading += paper.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(darkHeading, 200);
    // Each curve in its own colour, somewhere inside the drawing.
    const QRect drawing(0, kHeading * 3, 1800, 900);
    for (Color color : {context.settingsRecord.PhysicalColor, context.settingsRecord.EmotionalColor,
                        context.settingsRecord.IntellectualColor, context.settingsRecord.CreativeColor})
        EXPECT_GT(countColor(paper, drawing, toQColor(color)), 500) << std::hex << color;
}

TEST_F(GraphDocumentTest, PdfAndPrintoutAreOneWhitePageWithTheHeadingAndTheLegend)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    GraphWindow form(context);
    const QString saved = folder.file(QStringLiteral("график.PDF"));
    // The upper-case suffix must still yield a PDF, as the page count below requires.
    form.saveDrawing(saved);
    const QString printed = folder.file(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    // A printout made directly, without the dialog, to be compared with the saved file.
    printPage(printer, form.documentCaption(), form.printedPage());

    for (const QString& path : {saved, printed}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(pdfPages(path), 1);
        const QString words = QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        // The caption, the birth date, the period around 31.10.2011 and the three checked curves'
        // names. The creative curve is unchecked, so its name must be absent.
        for (const char* expected : {"Иван", "01.01.2000", "21.10.2011", "19.12.2011", "Физическая активность",
                                     "Эмоциональная активность", "Интелектуальная активность"})
            EXPECT_TRUE(words.contains(QString::fromUtf8(expected))) << expected << "\n" << words.toStdString();
        EXPECT_FALSE(words.contains(QStringLiteral("Творческая")));

        // Margins, drawing and legend alike: the page stays white but for
        // the lines and texts.
        const QImage page = pdfPage(path);
        ASSERT_FALSE(page.isNull());
        int white = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                white += page.pixelColor(x, y).lightness() > 245;
        // More than 85 % of the pixels must have a lightness above 245.
        EXPECT_GT(white, page.width() * page.height() * 85 / 100);
    }
}

// The print command prints through its dialog to a PDF file; the page's
// errors reach the error report once the page is finished.
TEST_F(GraphDocumentTest, PrintCommandPrintsThroughItsDialog)
{
    struct Case {
        const char* name;
        const char* birthDate;
        bool accept;
        int pages;            // in the written file, -1 for none
        const char* heading;  // a text on the page, or nothing to check
        const char* reported; // a part of the one error text, or nothing
    };
    // Accepted, cancelled (dialog closed, no file) and an invalid birth date, where the page is
    // still written and one error names the date.
    const Case cases[] = {
        {"printed", "01.01.2000", true, 1, "Иван", nullptr},
        {"cancelled", "01.01.2000", false, -1, nullptr, nullptr},
        {"bad birth date", "99.99.9999", true, 1, nullptr, "99.99.9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reportedErrors().clear();
        context.profileList[0].BirthDate = QString::fromUtf8(c.birthDate);
        GraphWindow form(context);
        const QString printed = folder.file(QStringLiteral("%1.pdf").arg(QString::fromUtf8(c.name)));
        QString title;
        onNextModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            // The dialog is closed without printing when the field or the buttons cannot be found,
            // so the test never waits on it.
            if (!file || !buttons || !c.accept) {
                dialog->close();
                return;
            }
            file->clear();
            // The file name is typed as a user would, after the default is cleared.
            keyClicks(file, printed);
            mouseClick(buttons->button(QDialogButtonBox::Ok));
        });
        form.printAction->trigger();

        EXPECT_EQ(title, QStringLiteral("Печать"));
        if (c.pages < 0) {
            EXPECT_FALSE(QFileInfo::exists(printed));
        } else if (havePoppler()) {
            EXPECT_EQ(pdfPages(printed), c.pages);
            if (c.heading)
                EXPECT_TRUE(QString::fromUtf8(poppler(QStringLiteral("pdftotext"), {printed, QStringLiteral("-")}))
                                .contains(QString::fromUtf8(c.heading)));
        } else {
            EXPECT_TRUE(QFileInfo::exists(printed));
        }
        if (c.reported) {
            ASSERT_EQ(reportedErrors().size(), 1u);
            EXPECT_TRUE(reportedErrors()[0].contains(QString::fromUtf8(c.reported)))
                << reportedErrors()[0].toStdString();
        } else {
            // gtest builds the streamed message only on failure, so errors[0] is read only when
            // the list is not empty.
            EXPECT_TRUE(reportedErrors().empty()) << reportedErrors()[0].toStdString();
        }
    }
}

TEST_F(GraphDocumentTest, FailuresWriteNothing)
{
    GraphWindow form(context);
    // A missing folder raises IoError and an invalid birth date raises DateConversionError;
    // neither leaves g.png behind.
    EXPECT_THROW(form.saveDrawing(folder.file(QStringLiteral("nowhere/g.png"))), IoError);
    context.profileList[0].BirthDate = QStringLiteral("99.99.9999");
    EXPECT_THROW(form.saveDrawing(folder.file(QStringLiteral("g.png"))), DateConversionError);
    EXPECT_FALSE(folder.exists(QStringLiteral("g.png")));
}

TEST_F(GraphDocumentTest, DrawingAreaMenuAndKeysSaveAndPrint)
{
    GraphWindow form(context);
    const QList<QAction*> actions = form.paintMenu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Сохранить как картинку…"));
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&Печать…"));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The keys work anywhere in the window, not only over the drawing.
    EXPECT_TRUE(form.actions().contains(actions[0]));
    EXPECT_TRUE(form.actions().contains(actions[1]));
}

} // namespace
} // namespace velmora::test
