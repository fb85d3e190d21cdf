/*
 * A bare top-level window titled for the biorhythm graph; repaintDrawing just schedules a repaint
 * through update().
 */
#include "ui/GraphForm.h"

#include "ui/AppContext.h"

namespace velmora {

TGraphForm::TGraphForm(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , context_(context)
{
    setWindowTitle(QStringLiteral("Графическая интерпретация биоритмов"));
}

void TGraphForm::repaintDrawing()
{
    update();
}

} // namespace velmora
