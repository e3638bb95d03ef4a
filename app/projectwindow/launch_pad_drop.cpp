/*
 * Turns the drop of a launch-pad button into an action on the document. The name of the button's
 * parent decides whether a block is inserted through the document's hook or a style is sent to the
 * view.
 */
#include "projectwindow/launch_pad_drop.h"

#include "controls/cir_button.h"
#include "controls/works.h"
#include "editing/current_distrib_ops.h"
#include "platform/window_messages.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"

namespace fer {

void InsertCirFromCirButton(TMDIChild& doc, TWorks* target, const QObject* source)
{
    const auto* button = qobject_cast<const TCirButton*>(source);
    const QObject* pad = button ? button->parent() : nullptr;
    if (!pad)
        return;
    if (pad->objectName() == QLatin1String("LaunchPadBlocs")) {
        if (doc.InsertSchType)
            doc.InsertSchType(button->BtnIndex);
    } else if (pad->objectName() == QLatin1String("LaunchPadStyles") && target) {
        if (TWorks* shown = doc.ActiveWorkView())
            shown->FocusWork();
        // The view receives only the address of this local record, which ends with the function,
        // so a receiver must copy whatever it keeps.
        TRecCir carried{};
        carried.DataSais.Style.setText(button->BtnName.left(25));
        target->Message(platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&carried));
    }
}

void DoInsertSchType(TMDIChild& doc, int noSchem)
{
    if (noSchem < 0 || !doc.ActiveWorkView())
        return;
    {
        // The inner braces end the edit step before the tree is rebuilt.
        TEditStep step(doc, QStringLiteral("Insertion de bloc"));
        doc.SendDocActive(platform::WM_INSERT_TYPICAL_BLOCK, noSchem, 0);
    }
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
}

} // namespace fer
