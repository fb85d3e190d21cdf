#pragma once
// The special-days window (modeless): minimum and maximum lists, the time
// line and the coming critical days.
#include <QFont>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace velmora {

class AppContext;
class ShapeWidget;

class SpecialDaysWindow : public QWidget {
    Q_OBJECT
public:
    explicit SpecialDaysWindow(AppContext& context, QWidget* parent = nullptr);

    // Recompute every list and the time line from the main window's current
    // state, shown or not (the window's prepareToShow). Throws
    // DateConversionError for a bad birth date, leaving the lists as they were.
    void refresh();

    void onHide();

    QTabWidget* pages = nullptr;
    QWidget* minimumPage = nullptr;
    QWidget* maximumPage = nullptr;
    QWidget* timeLinePage = nullptr;
    QWidget* criticalPage = nullptr; // critical days
    QPushButton* hideButton = nullptr;

    // Minimum page: lb11..lb130, lb21..lb210, minTripleLabel; maximum page:
    // lb1max1..lb1max30, lb2max1..lb2max10, maxTripleLabel.
    std::array<QLabel*, 30> minSingles{};
    std::array<QLabel*, 30> maxSingles{};
    std::array<QLabel*, 10> minPairs{};
    std::array<QLabel*, 10> maxPairs{};
    QLabel* minTripleLabel = nullptr;
    QLabel* maxTripleLabel = nullptr;

    // Time line page.
    ShapeWidget* timeLineBackground = nullptr;
    ShapeWidget* timeLineAxis = nullptr;
    std::array<ShapeWidget*, 5> maxMarks{};
    std::array<ShapeWidget*, 5> minMarks{};
    std::array<QLabel*, 5> maxMarkLabels{};
    std::array<QLabel*, 5> minMarkLabels{};
    QLabel* maxCaption = nullptr;
    QLabel* minCaption = nullptr;

    // Critical-days page: the next 30 critical days, read down three columns;
    // days on which two or three rhythms are critical in bold.
    std::array<QLabel*, 30> criticalDays{};
    QLabel* criticalNoteLabel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildListPage(QWidget* page, bool maximum);
    // The list columns' places, sized from the entries of the language shown.
    struct ListColumns {
        QFont font;
        int singleWidth = 105;
        int singleStep = 136;
        int ruleX = 410;
        int pairX = 432;
        int pairWidth = 150;
    };
    static ListColumns listColumns();
    static ListColumns criticalColumns();
    void buildTimeLinePage(QWidget* page);
    void buildCriticalPage(QWidget* page);
    void applyTimeLineColours();

    AppContext& context_;
    bool placed_ = false;
};

} // namespace velmora
