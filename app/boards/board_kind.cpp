// The kind of a board record from its feeder circuits.
#include "boards/board_kind.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"

namespace fer {

uint8_t GetTypeTab(TProjectDocument& doc, const QString& cirAmontN, const QString& cirAmontS)
{
    for (const QString& mark : {cirAmontN, cirAmontS}) {
        if (mark.isEmpty() || !doc.Circuits().Dic().ItemExists(mark))
            continue;
        TIdx* item = nullptr;
        doc.Circuits().Dic().TryGetIdx(mark, item);
        return item && item->Recept == 9 ? kRecTransfo : kRecTab;
    }
    return kRecTab;
}

} // namespace fer
