// The busbar trunking form's catalogue file: shown by its manufacturer's
// title, picked in the catalogue choice dialog among the trunking files (the
// EV-charging link files for a type-5 link), loaded into the project's
// catalogue data when it changes, the types offered again.
#include "boardforms/trunking_form.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "catalogues/fic_const.h"
#include "catalogues/catalogue_files_of.h"
#include "boardforms/trunking_form_rules.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

namespace {

// The catalogue kinds of trunking files and of EV-charging link files.
constexpr std::uint8_t kKindKan = 27;
constexpr std::uint8_t kKindKas = 32;

} // namespace

void TKanForm::ChargeFichierKan(const QString& file)
{
    // The file's types become the project's trunking catalogue.
    TDtaCons* dta = CurDoc.FRecCan.DtaCons.get();
    if (!dta)
        return;
    auto& slot = KanIsIrveLink(FDataKan.KanData.TypDistrKan) ? dta->Kas : dta->Kan;
    slot.Clear();
    slot.Fic = file;
    const QString path = CatalogueFilePath(TCatalogueFiles(nullptr, {}).BaseFolder(), file);
    if (path.isEmpty() || LitEnTeteFichierConst(path, slot) == 0)
        MessageDlgEx(TCatalogueFiles::MissingFileMessage(file), mtWarning, mbOK, 0, this);
}

const TStringListConst* TKanForm::KanFileList() const
{
    const TFicConst* fic = CatalogueFilesOf(CurDoc);
    if (!fic)
        return nullptr;
    const bool kas = FDataKan.KanData.TypDistrKan == 5;
    return fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(kas ? kKindKas : kKindKan, false));
}

QString TKanForm::MRUCepText() const
{
    const QString file = FDataKan.KanData.FicConstKan.text().trimmed();
    if (file.isEmpty())
        return QString();
    const QString title = TFicConst::ConstructOf(KanFileList(), file);
    return title.isEmpty() ? file : title;
}

void TKanForm::MRUCepButtonClick()
{
    if (!FState.FInitialized || !FIsKanAval || FState.Verrouille || CurDoc.GetModifInterdite())
        return;
    const TStringListConst* list = KanFileList();
    if (!list)
        return;
    const bool kas = FDataKan.KanData.TypDistrKan == 5;
    InspKana->HideEdit();
    TChoixConstFrm dialog(this);
    const QPoint corner = InspKana->viewport()->mapToGlobal(InspKana->viewport()->rect().bottomRight());
    dialog.FirstInit(MRUCepText(), list, corner,
                     kas ? tr("Liaison spécifique IRVE") : tr("Canalisations préfabriquées"));
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    const std::unique_ptr<TSelection> chosen = TChoixConstFrm::SelectionFromFocusedItem(
        list->FAvecEntete ? dialog.ListViewFichiers : dialog.ListViewFichiersSimple);
    if (!chosen)
        return;
    FRecentCep.removeAll(chosen->FCaption);
    FRecentCep.prepend(chosen->FCaption);
    MRUCepValidate(chosen->FCaption);
}

bool TKanForm::MRUCepValidate(const QString& title)
{
    const QString text = title.trimmed();
    const TStringListConst* list = KanFileList();
    if (!list || text.isEmpty())
        return false;
    const int index = list->IndexOf(text);
    const THeaderFicConst* entry = index >= 0 ? list->Objects(index) : nullptr;
    // Only a plain file name of the catalogue folder ever reaches the disk.
    if (!entry || !TCatalogueFiles::IsPlainFileName(entry->FileName)) {
        MessageDlgEx(tr("Fichier %1 non trouvé").arg(text), mtInformation, mbOK, 0, this);
        return false;
    }
    RelireDonnees();
    const QString file = entry->FileName.left(25);
    if (file.compare(FDataKan.KanData.FicConstKan.text(), Qt::CaseInsensitive) == 0)
        return false;
    // Another maker: the forced type was one of the old file's.
    FDataKan.KanData.FicConstKan.setText(file);
    FDataKan.KanData.RefKan.setText(QString());
    FDataKan.KanData.KanForce = false;
    FerKans->SetFieldValue(QStringLiteral("FicConstKan"), file);
    FerKans->SetFieldValue(QStringLiteral("RefKan"), QString());
    FerKans->SetFieldValue(QStringLiteral("KanForce"), false);
    QString code = FDataKan.CanaCodeConstTKR.text();
    TCatalogueFiles(CatalogueFilesOf(CurDoc), {}).MajCanaCodeConstTKR(file, code);
    FDataKan.CanaCodeConstTKR.setText(code.left(5));
    ChargeFichierKan(file);
    MarqueModifie(QStringLiteral("FicConstKan"));
    MRUCep->Properties().UnboundText = MRUCepText();
    RemplitReferences();
    InspKana->viewport()->update();
    return true;
}

} // namespace fer
