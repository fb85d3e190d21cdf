#pragma once
// The two-person compatibility window (modal).
#include "core/Calc.h"
#include "ui/ViewWidgets.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

class AppContext;
class ShapeWidget;
class ChartBox;

class TfmCompare : public QDialog {
    Q_OBJECT
public:
    explicit TfmCompare(AppContext& context, QWidget* parent = nullptr);

    // Computes and shows the five texts from the two selected profiles.
    // Throws DateConversionError for a bad birth date.
    void UpdateCompatibility();

    // Colours, both selectors with the default pair, then the texts.
    void FormShow();

    void cb1Change();
    void cb2Change();

    // One person's curve of one rhythm on its chart.
    void DrawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, const QString& birthDate);

    bool filling() const { return Filling; }

    QPushButton* OKBtn = nullptr;
    QFrame* Bevel1 = nullptr;
    ChartBox* pbF = nullptr;
    ChartBox* pbE = nullptr;
    ChartBox* pbI = nullptr;
    QComboBox* cb1 = nullptr;
    QComboBox* cb2 = nullptr;
    QLabel* lbFiz = nullptr;
    QLabel* lbEm = nullptr;
    QLabel* lbInt = nullptr;
    QLabel* lbResult = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbF = nullptr;
    QLabel* lbE = nullptr;
    QLabel* lbI = nullptr;
    ShapeWidget* spFon1 = nullptr;
    ShapeWidget* spFon2 = nullptr;
    ShapeWidget* spFon3 = nullptr;
    QLabel* Label3 = nullptr;
    ShapeWidget* spFon0 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class ChartBox;
    void fillSelector(QComboBox* box);
    void paintChart(QPainter& painter, Rhythm rhythm);

    AppContext& context_;
    bool Filling = true;
    bool placed_ = false;
    PaintErrorReport paintErrors_;
};

// One rhythm's chart: both people's curves.
class ChartBox : public QWidget {
    Q_OBJECT
public:
    ChartBox(TfmCompare& form, Rhythm rhythm, QWidget* parent);
    Rhythm rhythm() const { return rhythm_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TfmCompare& form_;
    Rhythm rhythm_;
};

} // namespace velmora
