#pragma once
// The two-person compatibility window (modal).
#include <QDialog>

namespace velmora {

class AppContext;

class TfmCompare : public QDialog {
    Q_OBJECT
public:
    explicit TfmCompare(AppContext& context, QWidget* parent = nullptr);

private:
    AppContext& context_;
};

} // namespace velmora
