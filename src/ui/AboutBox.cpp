#include "ui/AboutBox.h"

namespace velmora {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("О программе"));
}

} // namespace velmora
