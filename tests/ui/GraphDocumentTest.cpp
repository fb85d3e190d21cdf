#include "FakeContext.h"
#include "UiEnvironment.h"

#include "core/Errors.h"
#include "support/TempFolder.h"
#include "ui/GraphForm.h"
#include "ui/Painters.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const QDate kBirth(2000, 1, 1);
constexpr int kHeading = TGraphForm::kHeadingHeight;

// The page count pdfinfo reads, or -1.
int pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class GraphDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reportedErrors().clear();
        context.viewDay(kBirth, 4321, Algorithm::Ordinary);
    }

    bool havePdfInfo() const { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

    FakeContext context;
    TempFolder folder;
};

TEST_F(GraphDocumentTest, AtScaleOneTheDrawingUnderTheHeadingIsTheWindowsPixelForPixel)
{
    TGraphForm form(context);
    form.cb4->setChecked(true);
    for (Algorithm algorithm : {Algorithm::Ordinary, Algorithm::Refined}) {
        context.setAlgorithm(algorithm);
        const QImage window = form.renderDrawing();
        const QImage document = form.renderDocument(1);
        ASSERT_EQ(document.size(), QSize(600, 300 + kHeading));
        EXPECT_EQ(document.copy(0, kHeading, 600, 300), window);
    }
    // The heading is painted in the scheme's colours.
    const QImage document = form.renderDocument(1);
    EXPECT_EQ(document.pixelColor(599, 1), toQColor(context.settingsRecord.BackgroundColor));
    EXPECT_EQ(form.documentCaption(), QStringLiteral("Иван  -  01.01.2000"));
    EXPECT_EQ(form.documentPeriod(), QStringLiteral("21.10.2011 – 20.12.2011"));
}

TEST_F(GraphDocumentTest, SavedPictureIsTwiceTheSizeWithTheCurvesWhereTheWindowHasThem)
{
    TGraphForm form(context);
    form.cl2->setChecked(false);
    form.cl3->setChecked(false);
    const QString path = folder.file(QStringLiteral("график.png"));
    form.saveDrawing(path);

    QImage picture;
    ASSERT_TRUE(picture.load(path, "PNG"));
    ASSERT_EQ(picture.size(), QSize(1200, 2 * (300 + kHeading)));

    // Every pixel of the window's physical curve has its counterpart near
    // the doubled position, drawn sharp at the larger scale.
    const QColor curve = toQColor(context.settingsRecord.PhysicalColor);
    const QImage window = form.renderDrawing();
    int curvePixels = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (window.pixelColor(x, y) != curve)
                continue;
            ++curvePixels;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = picture.pixelColor(std::clamp(2 * x + dx, 0, 1199),
                                               std::clamp(2 * (y + kHeading) + dy, 0, picture.height() - 1))
                        == curve;
            ASSERT_TRUE(found) << "window pixel " << x << "," << y;
        }
    }
    EXPECT_GT(curvePixels, 600);
}

TEST_F(GraphDocumentTest, PdfByExtensionAndPrintingGiveOnePage)
{
    if (!havePdfInfo())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    TGraphForm form(context);
    const QString saved = folder.file(QStringLiteral("график.PDF"));
    form.saveDrawing(saved);
    EXPECT_EQ(pdfPages(saved), 1);

    const QString printed = folder.file(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    form.printDrawing(printer);
    EXPECT_EQ(pdfPages(printed), 1);
}

TEST_F(GraphDocumentTest, FailuresWriteNothing)
{
    TGraphForm form(context);
    EXPECT_THROW(form.saveDrawing(folder.file(QStringLiteral("nowhere/g.png"))), IoError);
    context.profileList[0].BirthDate = QStringLiteral("99.99.9999");
    EXPECT_THROW(form.saveDrawing(folder.file(QStringLiteral("g.png"))), DateConversionError);
    EXPECT_FALSE(folder.exists(QStringLiteral("g.png")));
}

TEST_F(GraphDocumentTest, DrawingAreaMenuAndKeysSaveAndPrint)
{
    TGraphForm form(context);
    const QList<QAction*> actions = form.paintMenu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Сохранить как картинку…"));
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Печать…"));
    EXPECT_EQ(actions[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The keys work anywhere in the window, not only over the drawing.
    EXPECT_TRUE(form.actions().contains(actions[0]));
    EXPECT_TRUE(form.actions().contains(actions[1]));
}

} // namespace
} // namespace velmora::test
