#include "editing/backup_supply_removal.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/current_distrib_ops.h"
#include "editing/delete_distrib.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"

namespace fer {

namespace {

// The supply mode of a distribution (1 normal, 2 both, 3 backup); 0 when unknown.
uint8_t ModeSecTab(TProjectDocument& doc, const QString& reference)
{
    for (TAfrListItems* list : {&doc.TableauxItems(), &doc.KanaPrefsItems()}) {
        const int n = reference.isEmpty() ? 0 : list->NoItem(reference);
        if (const TIdx* item = n > 0 ? list->GetIdx(n) : nullptr)
            return item->Distrib.ModeSecTab;
    }
    return 0;
}

// Step 1: a locked backup supply stays.
bool BackupSupplyLocked(TProjectDocument& doc)
{
    const TSourceData* backup = doc.SourceSecours();
    if (!backup || !backup->FData.Verrou)
        return false;
    MessageDlgEx(QStringLiteral("La source %1 est verrouillée, elle ne peut être supprimée")
                     .arg(backup->FData.Repere.text()),
                 mtWarning, btn(mbOK), 0);
    return true;
}

// Step 2: the question.
bool RemovalConfirmed()
{
    return MessageDlgEx(QStringLiteral("Voulez-vous réellement supprimer le secours ?"), mtConfirmation,
                        mbYes | mbNo, 0) == mrYes;
}

// Step 3: with the backup supply shown, the normal one is shown, and a
// current distribution that goes with the backup supply (or none) gives its
// place to the normal supply's main board.
void ShowNormalSupply(TProjectDocument& doc)
{
    TMainWindowServices* main = MainWindowServices();
    if (!main || main->SourceSelectorIndex() == 0)
        return;
    main->SetSourceSelectorIndex(0);
    const uint8_t mode = ModeSecTab(doc, doc.FCurDistrib.FName);
    if (mode == 0 || mode == 3) {
        const QString board = doc.RepereTGBTN();
        if (!board.isEmpty())
            SetTabName(doc, board);
    }
}

} // namespace

bool DeleteSecours(TProjectDocument& doc)
{
    if (doc.GetModifInterdite() || !doc.SecoursExiste())
        return false;
    if (BackupSupplyLocked(doc))
        return false;
    if (!RemovalConfirmed())
        return false;
    ShowNormalSupply(doc);
    // Step 4: the removal, its own undo step.
    SupprimeScr(doc);
    return true;
}

} // namespace fer
