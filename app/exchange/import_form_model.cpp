/*
 * Turns a model's settings into the actions the dialog enables, and a drag into a distance, from
 * the arguments alone.
 */
#include "exchange/import_form_model.h"

namespace fer {

TImportFormState ImportFormState(const TImpExpModel& model, bool hasProject, bool canModify, bool alwaysAllow)
{
    TImportFormState s;
    s.Supprimer = alwaysAllow || !model.VerouOrvo;
    s.Executer = hasProject && (model.tExport == 0 || model.tExport == 2 || (canModify && model.tExport == 1));
    s.Traduire = alwaysAllow || !model.VerouOrvo;
    s.NameAndKindsEditable = alwaysAllow || !model.VerouOrvo;
    s.OperationEnabled = model.tTypFic >= 0 && model.tTypFic <= 2;
    s.ExportOnlyKinds = model.tExport == 0;
    s.TypeCount = model.tExport == 1 ? 3 : 5;
    // Has to follow the general rules, since it overrides the OperationEnabled set above.
    if (model.Name == QLatin1String("ZED IVE") && !alwaysAllow) {
        s.TypeEnabled = false;
        s.OperationEnabled = false;
    }
    return s;
}

int DragMoveDistance(int source, int target, bool& down)
{
    down = target > source;
    // From 2 onto 5 moves down 2 places, to 4; from 5 onto 2 moves up 3.
    return down ? target - source - 1 : source - target;
}

} // namespace fer
