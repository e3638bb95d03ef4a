// Project window: the sub-menu of typical circuit blocks and the preparation
// of a block's records before insertion.
#include "projectwindow/mdi_child.h"

#include "projectwindow/block_preparation.h"

#include <QAction>
#include <QMenu>

namespace fer {

void TMDIChild::CreateMenuBlocs()
{
    MenuBlocs = std::make_unique<QMenu>(QStringLiteral("Blocs de circuits"));
    MenuBlocs->setObjectName(QStringLiteral("MenuBlocs"));
    MenuBlocs->setToolTip(QString());
}

void TMDIChild::AddMenuItemBloc(const QString& caption, const QString& hint, int blocIndex)
{
    if (!MenuBlocs)
        return;
    QAction* entry = MenuBlocs->addAction(caption);
    entry->setToolTip(hint);
    entry->setStatusTip(hint);
    entry->setData(blocIndex);
    entry->setEnabled(bool(InsertSchType));
    connect(entry, &QAction::triggered, this, [this, blocIndex] {
        if (InsertSchType)
            InsertSchType(blocIndex);
    });
}

void TMDIChild::UpdateBlocCirBeforePaste(TCirArray& cirArray)
{
    PrepareBlockForPaste(*this, cirArray);
}

} // namespace fer
