/*
 * Builds and fills the translated special-days window, with four tabs for minimum and maximum
 * lists, a time line and coming critical days; all visible texts pass through tr. Before the list
 * pages are laid out, listColumns and criticalColumns measure the widest entries possible in the
 * current language. They widen the columns or shrink the type until the entries fit the 608-pixel
 * page, and they keep the designed places for Russian. refresh runs on each show the program
 * requests. It computes both searches first, then formats texts from dates and rhythm entries,
 * sets colours and accessible names, and moves the time-line bars.
 */
#include "ui/SpecialDaysWindow.h"

#include "analysis/CriticalDays.h"
#include "analysis/SpecialDays.h"
#include "core/DateText.h"
#include "core/ProgramLanguage.h"
#include "analysis/TimeLine.h"
#include "platform/Application.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace velmora {

namespace {

// Both the count requested from nextCriticalDays and the number of critical labels. refresh
// indexes that many results without a size check.
constexpr int kCriticalCount = 30;

// The layout may set two mark labels only 65 pixels apart: their dates
// are drawn a pixel smaller where the window's face would make them touch.
QFont markLabelFont(QFont font)
{
    // A mark date may be at most 65 - 4 = 61 pixels wide.
    constexpr int kClosestLabels = 65;
    constexpr int kVisibleGap = 4;
    // Month names make some languages' dates wider than digits alone.
    const QStringList widestDates = {QStringLiteral("00.00.0000"), listDateText(QDate(2000, 9, 28)),
                                     listDateText(QDate(2000, 5, 28))};
    const auto widest = [&widestDates](const QFont& f) {
        int width = 0;
        for (const QString& date : widestDates)
            width = std::max(width, QFontMetrics(f).horizontalAdvance(date));
        return width;
    };
    // The loop shrinks one pixel at a time and stops at 9 pixels even if the widest date still
    // overflows. For example, if it measures 64 at 12 pixels, the loop tries 11 next. A font sized
    // in points reports pixelSize() as -1, so the loop leaves such a font unchanged.
    while (font.pixelSize() > 9 && widest(font) > kClosestLabels - kVisibleGap)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Blank space around a page title, both sides together.
constexpr int kTabTitlePadding = 6;

// The four page titles share the window's 608 pixels; the styles' usual
// padding (about 24 pixels a title) would push the last page behind scroll
// arrows with an elided title.
class NarrowTabStyle : public QProxyStyle {
public:
    // Only the horizontal tab padding is replaced; every other metric comes from the wrapped
    // style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return kTabTitlePadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The refined algorithm's notice stands in the coincidence column a word
// group per row, where its translation breaks the lines; read as one sentence.
QStringList refinedNoticeRows()
{
    // A translation may break the sentence into a different number of rows. refresh shows as many
    // rows as there are, up to the ten coincidence labels.
    return SpecialDaysWindow::tr("Для уточнённого\nалгоритма\nне\nактуально.").split(QLatin1Char('\n'));
}

// The default font argument is built anew on each call that omits it.
QLabel* makeListLabel(QWidget* page, const QString& name, int x, int y, int width, const QFont& font = uiFont(15))
{
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(x, y, width, 18);
    return label;
}

// The widest entries a list can show in the language: every month's name,
// each rhythm's abbreviation and the joined ones.
QStringList widestDates()
{
    // The entries are the all-zero placeholder plus the 28th of each month of 2000 as the list
    // formats it: 13 dates in all.
    QStringList dates = {QStringLiteral("00.00.0000")};
    for (int month = 1; month <= 12; ++month)
        dates << listDateText(QDate(2000, month, 28));
    return dates;
}

// Each width gets 2 extra pixels. An empty list gives 0.
int widestText(const QFont& font, const QStringList& texts)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, QFontMetrics(font).horizontalAdvance(text) + 2);
    return width;
}

// Every date is crossed with every rhythm text. Three abbreviations give 13 x 3 = 39 single
// entries.
QStringList entriesOf(const QStringList& rhythmTexts)
{
    QStringList entries;
    for (const QString& date : widestDates()) {
        for (const QString& rhythms : rhythmTexts)
            entries << date + QStringLiteral(" -  ") + rhythms;
    }
    return entries;
}

// Where the page's right edge leaves no more room for a column.
constexpr int kListRightEdge = 594;
constexpr int kColumnGap = 12;

} // namespace

// The designed columns hold the Russian entries; longer ones (English
// dates with month names) widen the columns, and where three columns and
// the coincidences no longer fit, the list's type shrinks a pixel at a time.
SpecialDaysWindow::ListColumns SpecialDaysWindow::listColumns()
{
    const QString p = rhythmAbbreviation(Rhythm::Physical);
    const QString e = rhythmAbbreviation(Rhythm::Emotional);
    const QString i = rhythmAbbreviation(Rhythm::Intellectual);
    const QStringList singles = entriesOf({p, e, i});
    // Four combined forms, including one that joins with a space, are crossed with the 13 dates:
    // 52 pair entries. The notice rows are then added so they fit too.
    QStringList pairs = entriesOf({p + QLatin1Char('+') + e, p + QLatin1Char('+') + i, e + QLatin1Char('+') + i,
                                   p + QLatin1Char('+') + e + QLatin1Char(' ') + i});
    pairs << refinedNoticeRows();
    ListColumns columns;
    columns.font = uiFont(15);
    // The designed places are the Russian entries' own.
    if (programLanguage() == Language::Russian)
        return columns;
    // Example: suppose the widest single is 140 and the widest pair 150. Then the single width is
    // 140, the step 152, the rule at 8 + 304 + 140 + 10 = 462 and the pairs at 475. Because 475 +
    // 150 = 625 > 594, the font shrinks and the loop measures again. A fitting first measurement
    // keeps the designed places.
    for (;;) {
        const int single = widestText(columns.font, singles);
        const int pair = widestText(columns.font, pairs);
        // The designed places hold labels up to a few pixels short of the
        // next column and of the page's edge.
        if (single <= 130 && 432 + pair <= kListRightEdge)
            return columns;
        // Columns never get narrower than 105 pixels.
        columns.singleWidth = std::max(single, 105);
        columns.singleStep = columns.singleWidth + kColumnGap;
        columns.ruleX = 8 + 2 * columns.singleStep + columns.singleWidth + 10;
        columns.pairX = columns.ruleX + 3 + 10;
        // The pair column stretches to the right edge when its widest entry is narrower than the
        // room left.
        columns.pairWidth = std::max(pair, kListRightEdge - columns.pairX);
        if (columns.pairX + pair <= kListRightEdge || columns.font.pixelSize() <= 9)
            return columns;
        columns.font.setPixelSize(columns.font.pixelSize() - 1);
    }
}

// The widest critical entry names all three rhythms. It is measured bold because such days are
// shown bold.
SpecialDaysWindow::ListColumns SpecialDaysWindow::criticalColumns()
{
    const QString p = rhythmAbbreviation(Rhythm::Physical);
    const QString e = rhythmAbbreviation(Rhythm::Emotional);
    const QString i = rhythmAbbreviation(Rhythm::Intellectual);
    const QStringList entries = entriesOf({p + QLatin1Char('+') + e + QLatin1Char('+') + i});
    ListColumns columns;
    columns.font = uiFont(15);
    columns.singleWidth = 180;
    columns.singleStep = 195;
    if (programLanguage() == Language::Russian)
        return columns;
    for (;;) {
        QFont bold = columns.font; // a day of several rhythms is bold
        bold.setBold(true);
        const int width = widestText(bold, entries);
        // Up to 190 pixels, the designed 180-wide, 195-step columns are kept.
        if (width <= 190)
            return columns;
        columns.singleWidth = width;
        columns.singleStep = width + kColumnGap;
        // Example: width 200 gives a step of 212, and 8 + 424 + 200 = 632 > 594, so the font
        // shrinks one pixel and the loop tries again. The loop stops at 9 pixels whatever the
        // width.
        if (8 + 2 * columns.singleStep + width <= kListRightEdge || columns.font.pixelSize() <= 9)
            return columns;
        columns.font.setPixelSize(columns.font.pixelSize() - 1);
    }
}

namespace {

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

// The coincidence text is given only when hasTriple is set; otherwise the label is emptied.
QString pairText(const SpecialDaysList& list, int n)
{
    return list.hasTriple ? coincidenceDayText(list.birthDate, list.coincidenceEntries[n]) : QString();
}

// A triple that is too far shows the list's stored text. Otherwise the date is the birth date plus
// tripleDayNumber days; for example, a birth date of 2000-01-01 and day 10 give 2000-01-11 in list
// form.
QString tripleText(const SpecialDaysList& list)
{
    if (!list.hasTriple)
        return QString();
    return list.tripleTooFar ? list.tripleDay : listDateText(list.birthDate.addDays(list.tripleDayNumber));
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
SpecialDaysWindow::SpecialDaysWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , context_(context)
{
    setUpFixedWindow(this, QStringLiteral("specialDaysWindow"), tr("Дни макс/мин биоритмов"), QSize(608, 357));

    pages = new QTabWidget(this);
    pages->setAccessibleName(tr("Разделы особых дней"));
    pages->setObjectName(QStringLiteral("pages"));
    pages->setGeometry(0, 0, 608, 321);
    // QWidget::setStyle does not take ownership of the style, so the tab bar is made its parent
    // and deletes it.
    auto* tabStyle = new NarrowTabStyle;
    tabStyle->setParent(pages->tabBar());
    pages->tabBar()->setStyle(tabStyle);
    // The pages are created without a parent; addTab reparents each one to the tab widget, which
    // then owns it.
    minimumPage = new QWidget;
    minimumPage->setObjectName(QStringLiteral("minimumPage"));
    maximumPage = new QWidget;
    maximumPage->setObjectName(QStringLiteral("maximumPage"));
    timeLinePage = new QWidget;
    timeLinePage->setObjectName(QStringLiteral("timeLinePage"));
    pages->addTab(minimumPage, tr("Даты минимальной активности"));
    pages->addTab(maximumPage, tr("Даты максимальной активности"));
    pages->addTab(timeLinePage, tr("Линия времени"));
    criticalPage = new QWidget;
    criticalPage->setObjectName(QStringLiteral("criticalPage"));
    pages->addTab(criticalPage, tr("Критические дни"));
    // The build helpers fill the member arrays that refresh indexes, so refresh must not run
    // before the constructor has finished.
    buildListPage(minimumPage, false);
    buildListPage(maximumPage, true);
    buildTimeLinePage(timeLinePage);
    buildCriticalPage(criticalPage);
    // The time line greets the first opening; later the user's page stays.
    pages->setCurrentWidget(timeLinePage);

    // Escape, Return and Enter are all routed to the button's click, so each of these keys closes
    // the window through onHide.
    hideButton = new QPushButton(tr("Скрыть"), this);
    hideButton->setObjectName(QStringLiteral("hideButton"));
    hideButton->setGeometry(0, 322, 608, 33);
    hideButton->setDefault(true);
    connect(hideButton, &QPushButton::clicked, this, &SpecialDaysWindow::onHide);
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, hideButton, &QPushButton::click);
    }
    hideButton->setFocus();
}

void SpecialDaysWindow::buildListPage(QWidget* page, bool maximum)
{
    auto& singles = maximum ? maxSingles : minSingles;
    auto& pairs = maximum ? maxPairs : minPairs;
    const QString singlePrefix = maximum ? QStringLiteral("maxSingle") : QStringLiteral("minSingle");
    const QString pairPrefix = maximum ? QStringLiteral("maxPair") : QStringLiteral("minPair");

    // The columns are measured anew for each of the two list pages. The triple label keeps a fixed
    // 211-pixel width.
    const ListColumns columns = listColumns();
    for (int n = 0; n < 30; ++n) {
        const int column = n / 10;
        const int x = 8 + columns.singleStep * column;
        const int y = 8 + 24 * (n % 10);
        singles[n] = makeListLabel(page, singlePrefix + QString::number(n + 1), x, y, columns.singleWidth, columns.font);
    }
    for (int n = 0; n < 10; ++n)
        pairs[n] = makeListLabel(page, pairPrefix + QString::number(n + 1), columns.pairX, 8 + 24 * n,
                                 columns.pairWidth, columns.font);
    // The reference to the pointer member makes the assignment below store into maxTripleLabel or
    // minTripleLabel.
    QLabel*& triple = maximum ? maxTripleLabel : minTripleLabel;
    triple = makeListLabel(page, maximum ? QStringLiteral("maxTripleLabel") : QStringLiteral("minTripleLabel"), 45, 263, 211);

    makeRule(page, maximum ? QStringLiteral("maxColumnRule") : QStringLiteral("minColumnRule"), QFrame::VLine,
             QRect(columns.ruleX, 6, 3, 235));
    makeRule(page, maximum ? QStringLiteral("separatorLine") : QStringLiteral("frame"), QFrame::HLine,
             QRect(maximum ? 12 : 13, 252, 569, 3));
}

void SpecialDaysWindow::buildTimeLinePage(QWidget* page)
{
    // The bars start at x 70, above and below the axis strip at y 139; refresh moves them only
    // horizontally.
    timeLineBackground = new ShapeWidget(page);
    timeLineBackground->setObjectName(QStringLiteral("timeLineBackground"));
    timeLineBackground->setGeometry(8, 8, 585, 274);

    timeLineAxis = new ShapeWidget(page);
    timeLineAxis->setObjectName(QStringLiteral("timeLineAxis"));
    timeLineAxis->setGeometry(40, 139, 535, 9);
    timeLineAxis->setOutline(Qt::gray, 1);

    for (int k = 0; k < 5; ++k) {
        maxMarks[k] = new ShapeWidget(page);
        maxMarks[k]->setObjectName(QStringLiteral("maxMark%1").arg(k + 1));
        maxMarks[k]->setGeometry(70, 65, 16, 65);
        minMarks[k] = new ShapeWidget(page);
        minMarks[k]->setObjectName(QStringLiteral("minMark%1").arg(k + 1));
        minMarks[k]->setGeometry(70, 160, 16, 65);
    }
    // Labels after the bars: they are drawn over them.
    const QFont markFont = markLabelFont(font());
    for (int k = 0; k < 5; ++k) {
        maxMarkLabels[k] = new QLabel(page);
        maxMarkLabels[k]->setObjectName(QStringLiteral("maxMarkLabel%1").arg(k + 1));
        maxMarkLabels[k]->move(45, 17);
        maxMarkLabels[k]->setWordWrap(k == 0); // the first maximum's text wraps at word boundaries
        maxMarkLabels[k]->setFont(markFont);
        minMarkLabels[k] = new QLabel(page);
        minMarkLabels[k]->setObjectName(QStringLiteral("minMarkLabel%1").arg(k + 1));
        minMarkLabels[k]->move(45, 239);
        minMarkLabels[k]->setFont(markFont);
    }
    maxCaption = new QLabel(tr("Макс"), page);
    maxCaption->setObjectName(QStringLiteral("maxCaption"));
    maxCaption->setFont(uiFont(16));
    maxCaption->move(16, 106);
    fitToText(maxCaption);
    minCaption = new QLabel(tr("Мин"), page);
    minCaption->setObjectName(QStringLiteral("minCaption"));
    minCaption->setFont(uiFont(16));
    minCaption->move(16, 161);
    fitToText(minCaption);

    dragWindowBy({timeLineBackground, timeLineAxis, maxCaption, minCaption});
    for (int k = 0; k < 5; ++k)
        dragWindowBy({maxMarks[k], minMarks[k], maxMarkLabels[k], minMarkLabels[k]});
}

void SpecialDaysWindow::buildCriticalPage(QWidget* page)
{
    // Wider columns than the extreme lists: a day may name all three rhythms.
    const ListColumns columns = criticalColumns();
    for (int n = 0; n < kCriticalCount; ++n) {
        // x follows the measured step, so a widened column moves the second and third columns
        // right.
        const int x = 8 + columns.singleStep * (n / 10);
        const int y = 8 + 24 * (n % 10);
        criticalDays[n] = makeListLabel(page, QStringLiteral("criticalDay%1").arg(n + 1), x, y, columns.singleWidth,
                                        columns.font);
    }
    makeRule(page, QStringLiteral("criticalRule"), QFrame::HLine, QRect(13, 252, 569, 3));
    criticalNoteLabel = makeListLabel(page, QStringLiteral("criticalNoteLabel"), 13, 263, 569);
    criticalNoteLabel->setFont(uiFont(13));
    setAutoSizedText(criticalNoteLabel, tr("Критический день: в течение этого дня уровень ритма "
                                           "проходит через 50 %."));
}

void SpecialDaysWindow::applyTimeLineColours()
{
    // The colours are read from the settings on each refresh, so changed settings show at the next
    // show.
    const SettingsRecord& settings = context_.settings();
    timeLineBackground->setFill(toQColor(settings.BackgroundColor));
    setLabelColor(maxCaption, toQColor(settings.TextColor));
    setLabelColor(minCaption, toQColor(settings.TextColor));
    timeLineAxis->setFill(toQColor(settings.TextColor));
}

void SpecialDaysWindow::refresh()
{
    // This runs before the searches, so colours change even when a search throws and the texts
    // stay as they were.
    applyTimeLineColours();

    const SpecialDaysResult result =
        specialDaysSearch(context_.currentBirthDate(), context_.viewedDate(), context_.algorithm());
    // Found before any text changes, so a failure leaves every page as it was.
    const std::vector<CriticalDay> critical =
        nextCriticalDays(computeDayNumber(context_.currentBirthDate(), context_.viewedDate()), kCriticalCount,
                         context_.algorithm());

    // One birth date from the search serves the singles, the time-line marks and the critical days
    // alike.
    const QDate birth = result.minimum.birthDate;
    for (int n = 0; n < 30; ++n) {
        setAutoSizedText(minSingles[n], singleDayText(birth, result.minimum.singleEntries[n]));
        setAutoSizedText(maxSingles[n], singleDayText(birth, result.maximum.singleEntries[n]));
    }
    // Each label gets its final text once: a text that flips and back costs
    // a relayout on every refresh.
    const bool refined = context_.algorithm() == Algorithm::Refined;
    const QStringList noticeRows = refinedNoticeRows();
    // The rows joined by spaces give the whole sentence, which the triple-day line and the first
    // row's accessible name use.
    const QString notice = noticeRows.join(QLatin1Char(' '));
    for (int n = 0; n < 10; ++n) {
        const bool noticeRow = refined && n < noticeRows.size();
        setAutoSizedText(minPairs[n], noticeRow ? noticeRows[n] : pairText(result.minimum, n));
        setAutoSizedText(maxPairs[n], noticeRow ? noticeRows[n] : pairText(result.maximum, n));
        // The notice, shown a word group per row, is read as one sentence
        // on its first row; the rows after it say nothing more.
        const QString readAs = !noticeRow ? QString() : n == 0 ? notice : QStringLiteral(" ");
        // Rows that show data get an empty accessible name, which clears any notice name left from
        // an earlier refined refresh.
        minPairs[n]->setAccessibleName(readAs);
        maxPairs[n]->setAccessibleName(readAs);
    }
    setAutoSizedText(minTripleLabel,
                     refined ? notice : tr("Ближайщая дата тройного минимума  - %1").arg(tripleText(result.minimum)));
    setAutoSizedText(maxTripleLabel,
                     refined ? notice : tr("Ближайщая дата тройного максимума  - %1").arg(tripleText(result.maximum)));

    const SettingsRecord& settings = context_.settings();
    // These are copies of the first five singles of each list. The marks bind references to them,
    // and they feed the layout after the loop.
    std::array<SingleDayEntry, 5> maxEntries;
    std::array<SingleDayEntry, 5> minEntries;
    for (int k = 0; k < 5; ++k) {
        maxEntries[k] = result.maximum.singleEntries[k];
        minEntries[k] = result.minimum.singleEntries[k];
        const struct {
            QLabel* label;
            ShapeWidget* bar;
            const SingleDayEntry& entry;
            bool maximum;
        } marks[] = {{maxMarkLabels[k], maxMarks[k], maxEntries[k], true},
                     {minMarkLabels[k], minMarks[k], minEntries[k], false}};
        for (const auto& mark : marks) {
            // Each entry's day number counts from the birth date.
            const QDate date = birth.addDays(mark.entry.day);
            const QColor color = toQColor(rhythmColor(settings, mark.entry.rhythm));
            // The background colour is passed along with the rhythm colour, which the bar fill
            // then reuses.
            setLabelColorOn(mark.label, color, toQColor(settings.BackgroundColor));
            mark.bar->setFill(color);
            setAutoSizedText(mark.label, markDisplayText(timeLineMarkText(date, mark.entry.rhythm)));
            // Read as one item of a list: kind, date, rhythm.
            const QString readAs = mark.maximum ? tr("Максимум %1: %2, %3") : tr("Минимум %1: %2, %3");
            // The first arg fills %1 with the mark's number from 1 to 5; the two-argument arg
            // fills %2 with the date and %3 with the rhythm.
            mark.label->setAccessibleName(
                readAs.arg(k + 1).arg(listDateText(date), rhythmAbbreviation(mark.entry.rhythm)));
        }
    }

    for (int n = 0; n < kCriticalCount; ++n) {
        const bool bold = critical[n].rhythmCount() > 1;
        // The font is replaced only when its boldness differs; a day with two or three critical
        // rhythms is bold.
        if (criticalDays[n]->font().bold() != bold) {
            QFont font = criticalDays[n]->font();
            font.setBold(bold);
            criticalDays[n]->setFont(font);
        }
        setAutoSizedText(criticalDays[n], criticalDayText(birth, critical[n]));
    }

    // The positions come from the same five entries that gave the mark texts. Only x changes; y is
    // kept from the build.
    const TimeLineLayout layout = layoutTimeLine(maxEntries, minEntries);
    for (int k = 0; k < 5; ++k) {
        maxMarks[k]->move(layout.maxima.barLeft[k], maxMarks[k]->y());
        maxMarkLabels[k]->move(layout.maxima.labelLeft[k], maxMarkLabels[k]->y());
        minMarks[k]->move(layout.minima.barLeft[k], minMarks[k]->y());
        minMarkLabels[k]->move(layout.minima.labelLeft[k], minMarkLabels[k]->y());
    }
}

void SpecialDaysWindow::onHide()
{
    close();
}

void SpecialDaysWindow::showEvent(QShowEvent* event)
{
    // The base handler runs first. Spontaneous shows come from the window system, such as a
    // restore, and return early, so refresh runs only on shows the program requests.
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    giveOwnTaskbarButton(this);
    centerOnFirstShow(this, placed_);
    // A failed refresh is reported here; the window shows its last lists.
    runReported([this]() { refresh(); });
}

} // namespace velmora
