/*
 * Builds and fills a fixed-size modeless window with four tabs: minimum and maximum date lists, a
 * time line of coloured bars with date labels, and the coming critical days. The constructor
 * creates every widget once, at fixed pixel places, through the three build helpers. refresh then
 * only changes texts, colours, fonts and horizontal positions, reading everything from the
 * AppContext. showEvent calls refresh on each show the program requests, so the pages follow the
 * main window's birth date, viewed date and algorithm.
 */
#include "ui/SpecDays.h"

#include "analysis/CriticalDays.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "analysis/TimeLine.h"
#include "platform/Application.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>

namespace velmora {

namespace {

// Both the number of critical days asked of NextCriticalDays and the number of labels on that
// page. refresh reads critical[0] to critical[29] without a size check, so the search must return
// at least this many.
constexpr int kCriticalCount = 30;

// Used whole for the triple-day line under the refined algorithm. kRefinedRows holds the same
// sentence split into four rows, one per coincidence label.
const QString kRefinedNotice = QStringLiteral("Для уточнённого алгоритма не актуально.");
const std::array<QString, 4> kRefinedRows = {QStringLiteral("Для уточнённого"), QStringLiteral("алгоритма"),
                                             QStringLiteral("не"), QStringLiteral("актуально.")};

// Every list label is 18 pixels high, which fits the 24-pixel row pitch the callers use.
QLabel* makeListLabel(QWidget* page, const QString& name, int x, int y, int width)
{
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setFont(uiFont(15));
    label->setGeometry(x, y, width, 18);
    return label;
}

// Every text change in refresh goes through here, so each label is refitted after each new text.
void setAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    fitToText(label);
}

// A sunken frame line used as a page separator; the shape argument chooses vertical or horizontal.
QFrame* makeRule(QWidget* page, const QString& name, QFrame::Shape shape, const QRect& geometry)
{
    auto* rule = new QFrame(page);
    rule->setObjectName(name);
    rule->setFrameShape(shape);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(geometry);
    return rule;
}

// The return after the switch covers a value outside the four enumerators, which falls back to the
// text colour.
Color rhythmColor(const SettingsRecord& settings, Rhythm rhythm)
{
    switch (rhythm) {
    case Rhythm::Physical: return settings.PhysicalColor;
    case Rhythm::Emotional: return settings.EmotionalColor;
    case Rhythm::Intellectual: return settings.IntellectualColor;
    case Rhythm::Creative: return settings.CreativeColor;
    }
    return settings.TextColor;
}

// The mark text carries its line break as LF CR; a label wants one break.
QString markDisplayText(const QString& markText)
{
    // Only the LF CR order is replaced, for example "A\n\rB" becomes "A\nB"; a CR LF pair is left
    // as it is.
    QString shown = markText;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return shown;
}

} // namespace

// CustomizeWindowHint clears the default decorations, so the window gets only the title, system
// menu and close button named here.
TfmSpecDays::TfmSpecDays(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    // The 608x357 window holds the 321-pixel tab area and the 33-pixel button at y 322: 322 + 33 =
    // 355.
    setUpFixedWindow(this, QStringLiteral("fmSpecDays"), QStringLiteral("Дни макс/мин биоритмов"), QSize(608, 357));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 608, 321);
    // The pages are created without a parent; addTab reparents each one to the tab widget, which
    // then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Даты минимальной активности"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Даты максимальной активности"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Линия времени"));
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Критические дни"));
    // The build helpers fill the member arrays that refresh indexes, so refresh must not run
    // before the constructor has finished.
    buildListPage(TabSheet1, false);
    buildListPage(TabSheet2, true);
    buildTimeLinePage(TabSheet3);
    buildCriticalPage(TabSheet4);
    // The time line greets the first opening; later the user's page stays.
    PageControl1->setCurrentWidget(TabSheet3);

    // The button spans the full width under the tabs. Escape, Return and Enter are all routed to
    // its click, so each of these keys closes the window through OKBtnClick.
    OKBtn = new QPushButton(QStringLiteral("Скрыть"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(0, 322, 608, 33);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TfmSpecDays::OKBtnClick);
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, OKBtn, &QPushButton::click);
    }
    OKBtn->setFocus();
}

// The maximum flag picks both the member arrays and the object-name prefixes. The references bind
// to those arrays, so one body fills either page.
void TfmSpecDays::buildListPage(QWidget* page, bool maximum)
{
    auto& singles = maximum ? maxSingles : minSingles;
    auto& pairs = maximum ? maxPairs : minPairs;
    const QString singlePrefix = maximum ? QStringLiteral("lb1max") : QStringLiteral("lb1");
    const QString pairPrefix = maximum ? QStringLiteral("lb2max") : QStringLiteral("lb2");

    // Thirty singles run down three columns of ten. For example, n = 23 gives column 2, x = 8 +
    // 272 = 280, and row 3, y = 8 + 72 = 80. The third column ends at 280 + 105 = 385, left of the
    // vertical rule at 410.
    for (int n = 0; n < 30; ++n) {
        const int column = n / 10;
        const int x = 8 + 136 * column;
        const int y = 8 + 24 * (n % 10);
        singles[n] = makeListLabel(page, singlePrefix + QString::number(n + 1), x, y, 105);
    }
    // Ten coincidence labels stand in one column at x 432, right of the rule.
    for (int n = 0; n < 10; ++n)
        pairs[n] = makeListLabel(page, pairPrefix + QString::number(n + 1), 432, 8 + 24 * n, 150);
    // The reference to the pointer member makes the assignment below store into lb3max or lb3.
    QLabel*& triple = maximum ? lb3max : lb3;
    triple = makeListLabel(page, maximum ? QStringLiteral("lb3max") : QStringLiteral("lb3"), 45, 263, 211);

    makeRule(page, maximum ? QStringLiteral("Bevel4") : QStringLiteral("Bevel3"), QFrame::VLine,
             QRect(410, 6, 3, 235));
    // The horizontal rule at y 252 sits above the triple-day line at y 263.
    makeRule(page, maximum ? QStringLiteral("Bevel2") : QStringLiteral("Bevel1"), QFrame::HLine,
             QRect(maximum ? 12 : 13, 252, 569, 3));
}

// The background covers the page. The axis is a 9-pixel strip at y 139, with maximum bars above it
// (y 65 to 130) and minimum bars below it (y 160 to 225). All bars start at x 70, and refresh
// moves them only horizontally.
void TfmSpecDays::buildTimeLinePage(QWidget* page)
{
    spTLFon = new ShapeWidget(page);
    spTLFon->setObjectName(QStringLiteral("spTLFon"));
    spTLFon->setGeometry(8, 8, 585, 274);

    Shape1 = new ShapeWidget(page);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(40, 139, 535, 9);
    Shape1->setOutline(Qt::gray, 1);

    for (int k = 0; k < 5; ++k) {
        shMax[k] = new ShapeWidget(page);
        shMax[k]->setObjectName(QStringLiteral("shMax%1").arg(k + 1));
        shMax[k]->setGeometry(70, 65, 16, 65);
        shMin[k] = new ShapeWidget(page);
        shMin[k]->setObjectName(QStringLiteral("shMin%1").arg(k + 1));
        shMin[k]->setGeometry(70, 160, 16, 65);
    }
    // Labels after the bars: they are drawn over them.
    for (int k = 0; k < 5; ++k) {
        // Maximum labels sit at the top (y 17) and minimum labels at the bottom (y 239); refresh
        // changes only their x.
        lbTLmax[k] = new QLabel(page);
        lbTLmax[k]->setObjectName(QStringLiteral("lbTLmax%1").arg(k + 1));
        lbTLmax[k]->move(45, 17);
        lbTLmax[k]->setWordWrap(k == 0); // the first maximum's text wraps at word boundaries
        lbTLmin[k] = new QLabel(page);
        lbTLmin[k]->setObjectName(QStringLiteral("lbTLmin%1").arg(k + 1));
        lbTLmin[k]->move(45, 239);
    }
    // The two captions sit at the left edge, level with the maximum and minimum bars.
    Label1 = new QLabel(QStringLiteral("Макс"), page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(uiFont(16));
    Label1->move(16, 106);
    fitToText(Label1);
    Label12 = new QLabel(QStringLiteral("Мин"), page);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setFont(uiFont(16));
    Label12->move(16, 161);
    fitToText(Label12);

    dragWindowBy({spTLFon, Shape1, Label1, Label12});
    for (int k = 0; k < 5; ++k)
        dragWindowBy({shMax[k], shMin[k], lbTLmax[k], lbTLmin[k]});
}

// n = 25 gives column 2, x = 8 + 390 = 398; with width 180 it ends at 578, inside the page.
void TfmSpecDays::buildCriticalPage(QWidget* page)
{
    // Wider columns than the extreme lists: a day may name all three rhythms.
    for (int n = 0; n < kCriticalCount; ++n) {
        const int x = 8 + 195 * (n / 10);
        const int y = 8 + 24 * (n % 10);
        criticalDays[n] = makeListLabel(page, QStringLiteral("lbCrit%1").arg(n + 1), x, y, 180);
    }
    makeRule(page, QStringLiteral("BevelCrit"), QFrame::HLine, QRect(13, 252, 569, 3));
    lbCritNote = makeListLabel(page, QStringLiteral("lbCritNote"), 13, 263, 569);
    lbCritNote->setFont(uiFont(13));
    setAutoSizedText(lbCritNote, QStringLiteral("Критический день: уровень ритма равен 50 % или переходит "
                                                "через 50 % к следующему дню."));
}

// The colours are read from the settings on each refresh, so changed settings show at the next
// show.
void TfmSpecDays::applyTimeLineColours()
{
    const SettingsRecord& settings = context_.settings();
    spTLFon->setFill(toQColor(settings.BackgroundColor));
    setLabelColor(Label1, toQColor(settings.TextColor));
    setLabelColor(Label12, toQColor(settings.TextColor));
    Shape1->setFill(toQColor(settings.TextColor));
}

void TfmSpecDays::refresh()
{
    // This runs before the searches, so colours change even when a search throws and the texts
    // stay as they were.
    applyTimeLineColours();

    const SpecialDaysResult result =
        SpecialDaysSearch(context_.currentBirthDate(), context_.viewedDate(), context_.algorithm());
    // Found before any text changes, so a failure leaves every page as it was.
    const std::vector<CriticalDay> critical =
        NextCriticalDays(ComputeDayNumber(context_.currentBirthDate(), context_.viewedDate()), kCriticalCount,
                         context_.algorithm());

    // The single entries are shown as the search formats them. Both result arrays must hold at
    // least 30 strings.
    for (int n = 0; n < 30; ++n) {
        setAutoSizedText(minSingles[n], result.minimum.singles[n]);
        setAutoSizedText(maxSingles[n], result.maximum.singles[n]);
    }
    // Each label gets its final text once: a text that flips and back costs
    // a relayout on every refresh.
    const bool refined = context_.algorithm() == Algorithm::Refined;
    // Under the refined algorithm, rows 0 to 3 show the notice rows and rows 4 to 9 keep their
    // coincidence data. Otherwise all ten rows show data.
    for (int n = 0; n < 10; ++n) {
        const bool notice = refined && n < static_cast<int>(kRefinedRows.size());
        setAutoSizedText(minPairs[n], notice ? kRefinedRows[n] : result.minimum.coincidences[n]);
        setAutoSizedText(maxPairs[n], notice ? kRefinedRows[n] : result.maximum.coincidences[n]);
    }
    setAutoSizedText(lb3, refined ? kRefinedNotice
                                  : QStringLiteral("Ближайщая дата тройного минимума  - ") + result.minimum.tripleDay);
    setAutoSizedText(lb3max, refined ? kRefinedNotice
                                     : QStringLiteral("Ближайщая дата тройного максимума  - ")
                                           + result.maximum.tripleDay);

    const SettingsRecord& settings = context_.settings();
    // These are copies of the first five singles of each list. The marks below bind references to
    // them, and they are reused for the layout after the loop.
    std::array<QString, 5> maxEntries;
    std::array<QString, 5> minEntries;
    for (int k = 0; k < 5; ++k) {
        maxEntries[k] = result.maximum.singles[k];
        minEntries[k] = result.minimum.singles[k];
        // The local struct pairs each label with its bar and its entry, so one loop body colours
        // both the maximum and the minimum mark.
        const struct {
            QLabel* label;
            ShapeWidget* bar;
            const QString& entry;
        } marks[] = {{lbTLmax[k], shMax[k], maxEntries[k]}, {lbTLmin[k], shMin[k], minEntries[k]}};
        for (const auto& mark : marks) {
            // The rhythm is read back from the entry text, and the label and its bar share the
            // resulting colour.
            const QColor color = toQColor(rhythmColor(settings, TimeLineMarkRhythm(mark.entry)));
            setLabelColor(mark.label, color);
            mark.bar->setFill(color);
            setAutoSizedText(mark.label, markDisplayText(TimeLineMarkText(mark.entry)));
        }
    }

    // The birth date is parsed once here for all thirty critical-day texts.
    const QDate birth = parseDateText(context_.currentBirthDate());
    for (int n = 0; n < kCriticalCount; ++n) {
        // A day is bold when more than one rhythm is critical on it. The font is replaced only
        // when its boldness differs, which keeps unchanged labels as they are.
        const bool bold = critical[n].rhythmCount() > 1;
        if (criticalDays[n]->font().bold() != bold) {
            QFont font = criticalDays[n]->font();
            font.setBold(bold);
            criticalDays[n]->setFont(font);
        }
        setAutoSizedText(criticalDays[n], CriticalDayText(birth, critical[n]));
    }

    // The positions come from the same five entries that gave the mark texts. Only x changes; y is
    // kept from the build.
    const TimeLineLayout layout = LayoutTimeLine(maxEntries, minEntries);
    for (int k = 0; k < 5; ++k) {
        shMax[k]->move(layout.maxima.barLeft[k], shMax[k]->y());
        lbTLmax[k]->move(layout.maxima.labelLeft[k], lbTLmax[k]->y());
        shMin[k]->move(layout.minima.barLeft[k], shMin[k]->y());
        lbTLmin[k]->move(layout.minima.labelLeft[k], lbTLmin[k]->y());
    }
}

void TfmSpecDays::OKBtnClick()
{
    close();
}

// The base handler runs first. Spontaneous shows come from the window system, such as a restore,
// and return early, so refresh runs only on shows the program requests.
void TfmSpecDays::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    giveOwnTaskbarButton(this);
    centerOnFirstShow(this, placed_);
    // A failed refresh is reported here; the window shows its last lists.
    runReported([this]() { refresh(); });
}

} // namespace velmora
