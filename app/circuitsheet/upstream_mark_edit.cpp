#include "circuitsheet/upstream_mark_edit.h"

#include "circuitsheet/circuit_form_model.h"

namespace fer {

bool TabAmontChange(TCirFormModel& model, const QString& text)
{
    if (!model.FInitialized)
        return model.FIsTabAmontModified;
    TRecCir& r = model.RecCir;
    const TRecCir& initial = model.FCirInitial;
    // 1. Another board than the loaded one.
    model.FIsTabAmontModified = text.compare(initial.DataSais.TabAmont.text(), Qt::CaseInsensitive) != 0;
    if (model.FIsTabAmontModified) {
        // 2. Its busbar does not follow the circuit there.
        r.DataSais.JdbAmont.clear();
    } else if (r.DataSais.JdbAmont.text().compare(initial.DataSais.JdbAmont.text(), Qt::CaseInsensitive) != 0) {
        // 3. The loaded board typed back: its busbar too.
        r.DataSais.JdbAmont = initial.DataSais.JdbAmont;
    }
    return model.FIsTabAmontModified;
}

} // namespace fer
