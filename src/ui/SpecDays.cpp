#include "ui/SpecDays.h"

#include "ui/AppContext.h"

namespace velmora {

TfmSpecDays::TfmSpecDays(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , context_(context)
{
    setWindowTitle(QStringLiteral("Дни макс/мин биоритмов"));
}

void TfmSpecDays::refresh()
{
}

} // namespace velmora
