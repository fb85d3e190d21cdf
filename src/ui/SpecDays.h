#pragma once
// The special-days window (modeless): minimum and maximum lists and the
// time line.
#include <QWidget>

namespace velmora {

class AppContext;

class TfmSpecDays : public QWidget {
    Q_OBJECT
public:
    explicit TfmSpecDays(AppContext& context, QWidget* parent = nullptr);

    // Recompute every list and the time line from the main window's current
    // state, shown or not (the window's FormShow).
    void refresh();

private:
    AppContext& context_;
};

} // namespace velmora
