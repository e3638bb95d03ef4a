// The terminal type of a distribution's circuits.
#include "projectwindow/terminal_types.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"

namespace fer {

int ChangeTypeBorneDistrib(TProjectDocument& doc, const QString& distrib, uint8_t type)
{
    int changed = 0;
    TListCircuits& circuits = doc.Circuits();
    for (int no = 1; no <= circuits.Count(); ++no) {
        const TIdx* item = circuits.GetIdx(no);
        if (!item || item->Cir.TabAmont.text().compare(distrib, Qt::CaseInsensitive) != 0)
            continue;
        TRecCir rec{};
        // A circuit that cannot be read or already has the type is neither written nor counted.
        if (!doc.LitCir(no, rec) || rec.TypeBorne == type)
            continue;
        // Copied before the change, because EcritCir receives the former record beside the new
        // one. Only writes it accepts are counted.
        const TRecCir old = rec;
        rec.TypeBorne = type;
        if (doc.EcritCir(no, rec, false, &old))
            ++changed;
    }
    return changed;
}

} // namespace fer
