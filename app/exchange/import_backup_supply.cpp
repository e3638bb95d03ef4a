/*
 * Finds the board that takes a backup supply as its upstream, then ties the two together. The
 * first function answers before the boards are written, looking at the merged rows and then at the
 * project; the second needs the written boards and an existing backup supply, since it reads both
 * from the document.
 */
#include "exchange/import_backup_supply.h"

#include "boards/board_list.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "exchange/record_names.h"
#include "platform/dataset/field.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

namespace fer {

QString NewBackupMainBoard(TProjectDocument& doc, TJvKprFerDataset* boards,
                           const std::function<bool(int row1)>& written, const QString& ref)
{
    if (ref.trimmed().isEmpty())
        return QString();
    if (boards) {
        platform::TField* upstream = boards->FindField(QStringLiteral("CircAmontS"));
        platform::TField* name = boards->FindField(QStringLiteral("RepTab"));
        const int keep = boards->RecNo();
        QString found;
        // Stops at the first match that has a name; a matching row with a blank RepTab does not
        // end the search.
        for (int r = 1; upstream && name && r <= boards->RecordCount() && found.isEmpty(); ++r) {
            boards->SetRecNo(r);
            if (SameRecordName(upstream->AsString(), ref) && (!written || written(r)))
                found = name->AsString().trimmed();
        }
        // A RecNo below 1 means there was no current row to return to.
        if (keep >= 1)
            boards->SetRecNo(keep);
        if (!found.isEmpty())
            return found;
    }
    const int n = doc.Tableaux().NoTabSuivCirMode(ref.trimmed(), false);
    const TIdx* item = n > 0 ? doc.Tableaux().GetIdx(n) : nullptr;
    return item ? item->Repere.text() : QString();
}

bool LinkNewBackupMainBoard(TProjectDocument& doc)
{
    TSourceData* backup = doc.SourceSecours();
    if (!backup || !doc.SecoursExiste())
        return false;
    const QString ref = backup->FData.Repere.text();
    const int n = doc.Tableaux().NoTabSuivCirMode(ref, false);
    TRecTab tab{};
    if (n <= 0 || !doc.LitTab(n, tab))
        return false;
    // A board fed by the backup supply is fed on its backup side.
    if (tab.HorsData.ModeTab <= 1) {
        // Mode 0 or 1 becomes 2 with a normal upstream and 3 without; boards already at 2 or more
        // are not rewritten.
        tab.HorsData.ModeTab = tab.TabData.CircAmontN.isEmpty() ? 3 : 2;
        tab.HorsData.ErroneTab = 2;
        doc.EcritTabKan(tab.TabData.RepTab.text(), TTRec::from(tab));
    }
    // Looked up by name once the board is written.
    backup->FNumTableau = doc.Tableaux().NoItem(tab.TabData.RepTab.text());
    return true;
}

} // namespace fer
