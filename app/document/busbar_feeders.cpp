#include "document/busbar_feeders.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

// `path`: the busbars of the chain being walked (a busbar its own upstream one ends the walk).
bool busbarWithProt(TProjectDocument& doc, TAfrListItems& list, const QString& board, const QString& busbar,
                    QStringList& path)
{
    if (busbar.trimmed().isEmpty() || path.contains(busbar.trimmed(), Qt::CaseInsensitive))
        return false;
    path << busbar.trimmed();
    bool result = false;
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (!e || !SameRef(e->Cir.TabAmont.text(), board) || !SameRef(e->Cir.JdBAval.text(), busbar))
            continue;
        TRecCir feeder{};
        const bool read = doc.LitCir(i, feeder);
        if (read && feeder.DataSais.TypRecepteur != 10)
            continue;
        if (read) {
            const int kind = feeder.DataSais.ProtBase;
            if (kind != 0 && !(kind >= 11 && kind <= 15)) {
                result = true;
                break;
            }
        }
        // No device of its own: the busbar above it decides, unless a later feeder does.
        result = busbarWithProt(doc, list, board, e->Cir.JdbAmont.text(), path);
    }
    path.removeLast();
    return result;
}

} // namespace

bool IsJdBWithProt(TProjectDocument& doc, const QString& board, const QString& busbar)
{
    TAfrListItems* list = doc.CircuitList();
    if (!list || board.trimmed().isEmpty())
        return false;
    QStringList path;
    return busbarWithProt(doc, *list, board, busbar, path);
}

} // namespace fer
