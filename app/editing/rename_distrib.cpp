// Renaming a distribution.
#include "editing/rename_distrib.h"

#include "circuits/current_distribution.h"
#include "document/project_document.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"

namespace fer {

QString NormaliseDistribName(const QString& typed)
{
    // The cut at 25 characters can leave a blank or tab at the end, hence the second trim: 24
    // letters, a space and more text come out as the 24 letters.
    QString n = typed.toUpper().trimmed().left(25);
    n.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return n.trimmed();
}

bool RenommeDistribution(TProjectDocument& doc, const QString& oldName, QString& newName)
{
    const QString old = oldName.trimmed();
    bool changed = false;
    {
        TEditStep step(doc, QStringLiteral("Saisie distribution ") + old);
        // The document stays operational: the list carries the new reference
        // into the circuits and links that name the distribution.
        const TDocState state = doc.DocState();
        // The state read above is put back on both ways out, so an exception does not leave the
        // document in another one.
        try {
            const QString n = NormaliseDistribName(newName);
            TAfrListItems& boards = doc.TableauxItems();
            TAfrListItems& kans = doc.KanaPrefsItems();
            // Letter case is ignored, so a change of case alone writes nothing and hands back the
            // old name. Boards and trunkings share one set of names, which is why the next test
            // looks in both lists.
            if (n.isEmpty() || n.compare(old, Qt::CaseInsensitive) == 0) {
                newName = old;
            } else if (boards.Dic().ItemExists(n) || kans.Dic().ItemExists(n)) {
                MessageDlgEx(QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution (T3)").arg(n),
                             mtInformation, btn(mbOK), 0);
                newName = old;
            } else {
                TRecordStore store(doc);
                TTRec rec{};
                int b = boards.NoItem(old);
                // Item numbers start at 1. The trunkings are tried when no board bears the name or
                // when the board's record cannot be read.
                if (b > 0 && store.ReadRecord(boards, b, &rec)) {
                    rec.Tab.TabData.RepTab.setText(n.left(25));
                    changed = store.WriteRecord(boards, b, &rec);
                } else if (int k = kans.NoItem(old); k > 0 && store.ReadRecord(kans, k, &rec)) {
                    rec.Kan.KanData.RepKan.setText(n.left(25));
                    changed = store.WriteRecord(kans, k, &rec);
                }
                // The caller's name follows the result of the write: a distribution not found, or
                // a failed read or write, gives the old name back and no refresh.
                newName = changed ? n : old;
            }
        } catch (...) {
            doc.SetDocState(state);
            throw;
        }
        doc.SetDocState(state);
    }
    if (changed) {
        doc.SetAffModified(true);
        if (doc.FCurDistrib.FName.compare(old, Qt::CaseInsensitive) == 0) {
            doc.FCurDistrib.FName = old; // the rename makes the new name current through SetTabName
            SetTabName(doc, newName);
        } else {
            BuildIdxCir(doc);
        }
        SendDocActive(doc, platform::WM_REFRESH_VIEW, 1, -1);
    }
    return changed;
}

} // namespace fer
