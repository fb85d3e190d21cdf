#pragma once
// The special-days window (modeless): minimum and maximum lists, the time
// line and the coming critical days.
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace velmora {

class AppContext;
class ShapeWidget;

class TfmSpecDays : public QWidget {
    Q_OBJECT
public:
    explicit TfmSpecDays(AppContext& context, QWidget* parent = nullptr);

    // Recompute every list and the time line from the main window's current
    // state, shown or not (the window's FormShow). Throws
    // DateConversionError for a bad birth date, leaving the lists as they were.
    void refresh();

    void OKBtnClick();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr; // critical days
    QPushButton* OKBtn = nullptr;

    // Minimum page: lb11..lb130, lb21..lb210, lb3; maximum page:
    // lb1max1..lb1max30, lb2max1..lb2max10, lb3max.
    std::array<QLabel*, 30> minSingles{};
    std::array<QLabel*, 30> maxSingles{};
    std::array<QLabel*, 10> minPairs{};
    std::array<QLabel*, 10> maxPairs{};
    QLabel* lb3 = nullptr;
    QLabel* lb3max = nullptr;

    // Time line page.
    ShapeWidget* spTLFon = nullptr;
    ShapeWidget* Shape1 = nullptr;
    std::array<ShapeWidget*, 5> shMax{};
    std::array<ShapeWidget*, 5> shMin{};
    std::array<QLabel*, 5> lbTLmax{};
    std::array<QLabel*, 5> lbTLmin{};
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;

    // Critical-days page: the next 30 critical days, read down three columns;
    // days on which two or three rhythms are critical in bold.
    std::array<QLabel*, 30> criticalDays{};
    QLabel* lbCritNote = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildListPage(QWidget* page, bool maximum);
    void buildTimeLinePage(QWidget* page);
    void buildCriticalPage(QWidget* page);
    void applyTimeLineColours();

    AppContext& context_;
    bool placed_ = false;
};

} // namespace velmora
