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

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompareDialog(AppContext& context, QWidget* parent = nullptr);

    // Computes and shows the five texts from the two selected profiles.
    // Throws DateConversionError for a bad birth date.
    void updateCompatibility();

    // Colours, both selectors with the default pair, then the texts.
    void prepareToShow();

    void onFirstPersonChange();
    void onSecondPersonChange();

    // One person's curve of one rhythm on its chart.
    void drawRhythmCurve(QPainter& painter, Rhythm rhythm, bool first, const QString& birthDate);

    bool filling() const { return filling_; }

    QPushButton* hideButton = nullptr;
    QFrame* frame = nullptr;
    ChartBox* physicalChart = nullptr;
    ChartBox* emotionalChart = nullptr;
    ChartBox* intellectualChart = nullptr;
    QComboBox* firstPersonCombo = nullptr;
    QComboBox* secondPersonCombo = nullptr;
    QLabel* physicalLabel = nullptr;
    QLabel* emotionalLabel = nullptr;
    QLabel* intellectualLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QLabel* differenceLabel = nullptr;
    QLabel* physicalValueLabel = nullptr;
    QLabel* emotionalValueLabel = nullptr;
    QLabel* intellectualValueLabel = nullptr;
    ShapeWidget* physicalBackground = nullptr;
    ShapeWidget* emotionalBackground = nullptr;
    ShapeWidget* intellectualBackground = nullptr;
    QLabel* compatibilityCaption = nullptr;
    ShapeWidget* resultBackground = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class ChartBox;
    void fillSelector(QComboBox* box);
    void paintChart(QPainter& painter, Rhythm rhythm);

    AppContext& context_;
    bool filling_ = true;
    bool placed_ = false;
    PaintErrorReport paintErrors_;
};

// One rhythm's chart: both people's curves.
class ChartBox : public QWidget {
    Q_OBJECT
public:
    ChartBox(CompareDialog& compareDialog, Rhythm rhythm, QWidget* parent);
    Rhythm rhythm() const { return rhythm_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CompareDialog& compareDialog_;
    Rhythm rhythm_;
};

} // namespace velmora
