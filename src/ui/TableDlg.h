#pragma once
// The HTML table dialog (modal): templates, day count, "Сделать".
#include <QDialog>

namespace velmora {

class AppContext;

class TfmTable : public QDialog {
    Q_OBJECT
public:
    explicit TfmTable(AppContext& context, QWidget* parent = nullptr);

private:
    AppContext& context_;
};

} // namespace velmora
