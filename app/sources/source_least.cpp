#include "sources/source_least.h"

#include "boards/list_distributions.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "records/rec_tab.h"
#include "sources/source.h"

#include <exception>

namespace fer {

void SourceMinimale(TRecSource& rec, const QString& nameNorme)
{
    rec = TRecSource{};
    rec.Repere.setText(QStringLiteral("SOURCE"));
    rec.NameNorme.setText(nameNorme.left(12));
    rec.NatSource = 1; // an AC transformer supply
    rec.Frequence = 1; // the code of 50 Hz
    rec.UaVide = 400;
    rec.TypeGen = 1;
}

bool ShowSourceLeast(TProjectDocument& child, TSource& source)
{
    if (source.FData.Repere.isEmpty()) {
        // The defaults the dialog starts from (a catalogue transformer), which
        // a calculation can calculate; the least record when they cannot be had.
        try {
            source.DefaultSource(1, 0, source.FData);
        } catch (const std::exception&) {
            SourceMinimale(source.FData, QStringLiteral("C1510002"));
        }
        if (source.FData.Repere.isEmpty())
            SourceMinimale(source.FData, QStringLiteral("C1510002"));
    }
    if (child.Tableaux().Count() > 0)
        return true;
    TRecTab board{};
    board.DebR.tRec = kRecTab;
    board.TabData.RepTab.setText(QStringLiteral("TGBT"));
    board.TabData.CircAmontN.setText(source.FData.Repere.text());
    board.HorsData.ModeTab = 1; // on the normal supply only
    return TRecordStore(child).AddRecord(child.Tableaux(), &board) > 0;
}

} // namespace fer
