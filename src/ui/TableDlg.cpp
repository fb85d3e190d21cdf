/*
 * A bare modal dialog that sets its title and keeps the context it is given.
 */
#include "ui/TableDlg.h"

#include "ui/AppContext.h"

namespace velmora {

TfmTable::TfmTable(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , context_(context)
{
    setWindowTitle(QStringLiteral("Параметры HTML таблицы"));
}

} // namespace velmora
