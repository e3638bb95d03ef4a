#include "document/busbar_feeders.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

bool IsJdBWithProt(TProjectDocument& doc, const QString& board, const QString& busbar)
{
    TAfrListItems* list = doc.CircuitList();
    if (!list || board.trimmed().isEmpty() || busbar.trimmed().isEmpty())
        return false;
    for (int i = 1; i <= list->Count(); ++i) {
        const TIdx* e = list->GetIdx(i);
        if (!e || !SameRef(e->Cir.TabAmont.text(), board) || !SameRef(e->Cir.JdBAval.text(), busbar))
            continue;
        TRecCir feeder{};
        if (!doc.LitCir(i, feeder) || feeder.DataSais.TypRecepteur != 10)
            continue;
        const int kind = feeder.DataSais.ProtBase;
        return kind != 0 && !(kind >= 11 && kind <= 15);
    }
    return false;
}

} // namespace fer
