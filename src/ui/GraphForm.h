#pragma once
// The 60-day graph window (modeless).
#include <QWidget>

namespace velmora {

class AppContext;

class TGraphForm : public QWidget {
    Q_OBJECT
public:
    explicit TGraphForm(AppContext& context, QWidget* parent = nullptr);

    // Repaint the drawing area from the main window's current state
    // (day, profile or algorithm changed), shown or not.
    void repaintDrawing();

private:
    AppContext& context_;
};

} // namespace velmora
