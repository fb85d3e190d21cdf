#include "ui/CompareDlg.h"

#include "ui/AppContext.h"

namespace velmora {

TfmCompare::TfmCompare(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , context_(context)
{
    setWindowTitle(QStringLiteral("Сравнение биоритмов двух людей"));
}

} // namespace velmora
