/*
 * Turns the chosen kind into a built-in style name and has the active work view make the circuit,
 * through messages sent in a fixed order: ask for the position, make it current, step past it,
 * apply the record. Nothing is created here directly.
 */
#include "projectwindow/tree_new_distribution.h"

#include "circuits/style_names.h"
#include "controls/works.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"

namespace fer {

int NewDistributionStyle(TNewDistributionKind kind)
{
    switch (kind) {
    case TNewDistributionKind::Board: return 6;
    case TNewDistributionKind::Transformer: return 9;
    case TNewDistributionKind::Trunking: return 7;
    }
    return 6;
}

void NewDistributionFromTree(TProjectDocument& doc, TNewDistributionKind kind)
{
    TWorks* view = DocSelActive(doc);
    if (!view)
        return;
    TRecCir rec{};
    rec.DataSais.Style.setText(BuiltInStyleName(NewDistributionStyle(kind), false).left(25));
    view->setFocus();
    // After the view's last circuit.
    const intptr_t position = SendDocActive(doc, platform::WM_LAST_CIRCUIT, 0, 0);
    SendDocActive(doc, platform::WM_MAKE_CIRCUIT_CURRENT, 1, position);
    SendDocActive(doc, platform::WM_MOVE_TO_CIRCUIT, 1, 0);
    // The message carries the address of a local record, valid only until this function returns,
    // so it must be handled at once and not queued.
    SendDocActive(doc, platform::WM_APPLY_TO_SELECTION, 2, reinterpret_cast<intptr_t>(&rec));
    if (doc.ShowGrid() != TShowVision::tvUnifGen)
        SendDocActive(doc, platform::WM_REFRESH_VIEW, 1, 0);
}

} // namespace fer
