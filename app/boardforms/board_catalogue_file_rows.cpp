// The board form's catalogue-file rows: the file of each supply's device shown
// by its manufacturer's title, chosen in the catalogue choice dialog (typing
// is refused), validated against the kind's file list, and the device chosen
// from the previous file cleared when the file changes.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "catalogues/fic_const.h"
#include "catalogues/catalogue_files_of.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/grid_style.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "protection/fuse_choice.h"
#include "protection/manufacturer_file.h"
#include "services/row_styles.h"

#include <QTreeView>

namespace fer {

namespace {

// For these kinds a file change leaves the maker code as it was, in the record and in the dataset.
bool IsFuseFileKind(int kind) { return kind == 7 || kind == 16 || kind == 18 || kind == 19 || kind == 20; }

// The header bytes end at the first NUL, if there is one. Blanks are trimmed before the cut to
// five characters, so "  ABCDEFG" gives "ABCDE" and not "ABC".
QString MakerCode(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed().left(5);
}

// Returns a reference into the record, so setText on the result changes the record at once. The
// dataset field has to be written separately.
WideText<6>& ProtCode(TRecTab& rec, bool backup)
{
    return backup ? rec.DataComplementS.ProtCodeConstTKR : rec.DataComplementN.ProtCodeConstTKR;
}

} // namespace

// Null when the document has no catalogue service or when the kind's index falls outside 1 to
// kFicConstListCount - 1. Callers that look up entries test for this first.
const TStringListConst* TTabForm::FicConstList(bool backup) const
{
    const TFicConst* fic = CatalogueFilesOf(CurDoc);
    const int index = TFicConst::IndexOfProt(GetProtSide(DataTab, backup).ProtTab, false);
    if (!fic || index <= 0 || index >= kFicConstListCount)
        return nullptr;
    return fic->GetFilesOfTypeEx(index);
}

// A file that the list has no title for is shown by its own name, so the user still sees what the
// record holds. An empty text means that no file is set.
QString TTabForm::FicConstDisplayText(bool backup) const
{
    const QString file = GetProtSide(DataTab, backup).FicConstT.trimmed();
    if (file.isEmpty())
        return QString();
    const QString title = TFicConst::ConstructOf(FicConstList(backup), file);
    return title.isEmpty() ? file : title;
}

// The row shows unbound text, which doesn't follow the record by itself. This has to be called
// again after the side's file changes.
void TTabForm::ShowFicConstText(bool backup)
{
    if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("FicConstT"), backup)))
        row->Properties().UnboundText = FicConstDisplayText(backup);
}

// Only picks a title and writes nothing itself: the choice goes through FicConstTRowValidate, the
// same path as any other title. A kind without a list or a cancelled dialog leaves the file as it
// was.
void TTabForm::FicConstTRowButtonClick(bool backup)
{
    const TStringListConst* list = FicConstList(backup);
    if (!list)
        return;
    // The row's editor closes: the row shows the file chosen.
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        grid->HideEdit();
    TChoixConstFrm dialog(this);
    QPoint corner;
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        corner = grid->viewport()->mapToGlobal(grid->viewport()->rect().bottomRight());
    dialog.FirstInit(FicConstDisplayText(backup), list, corner, list->FDesignation);
    if (platform::ExecDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog has two list views, and the list's FAvecEntete tells which one was filled in. The
    // selection may be null, in which case nothing is validated.
    const std::unique_ptr<TSelection> chosen = TChoixConstFrm::SelectionFromFocusedItem(
        list->FAvecEntete ? dialog.ListViewFichiers : dialog.ListViewFichiersSimple);
    if (chosen)
        FicConstTRowValidate(backup, chosen->FCaption);
}

// Returns true when the file was changed. The two refusals return false before the record is
// touched, though the dataset is already in edit state by then. An empty text removes the file and
// counts as a change even if none was set.
bool TTabForm::FicConstTRowValidate(bool backup, const QString& typed)
{
    const QString text = typed.trimmed();
    // 1. The dataset is edited; a kind without catalogue files ends here.
    if (FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    const TStringListConst* list = FicConstList(backup);
    if (!list)
        return false;
    // 2. The entry of the list; a name of no entry, or one that is not a
    // plain file name of the catalogue folder, changes nothing.
    QString fileName, code;
    if (!text.isEmpty()) {
        const int index = list->IndexOf(text);
        const THeaderFicConst* entry = index >= 0 && index < list->Count() ? list->Objects(index) : nullptr;
        if (!entry || !TCatalogueFiles::IsPlainFileName(entry->FileName)) {
            MessageDlgEx(tr("Fichier %1 non trouvé").arg(text), mtInformation, mbOK, 0, this);
            return false;
        }
        fileName = entry->FileName;
        code = MakerCode(entry->Header.CodeConstrTKR);
    }
    // 3. Only a change goes on.
    const QString field = FerTabs->FieldByName(SideField("FicConstT", backup)).AsString();
    // Case is ignored: a stored "abc.dta" and an entry "ABC.DTA" are the same file, so the device
    // chosen from it is kept.
    const bool changed = text.isEmpty() || fileName.compare(field, Qt::CaseInsensitive) != 0;
    if (changed) {
        // 4. The device is no longer forced; a file is chosen from
        // automatically, no file is out of catalogue.
        TProtSide s = GetProtSide(DataTab, backup);
        // Kept before the flag is cleared, because both ClearChoixProt and the family names below
        // depend on whether the device had been forced.
        const bool wasForced = s.ProtecForce;
        s.ProtecForce = false;
        s.FicConstT = fileName.left(25);
        // Mode 3 goes with an empty file and mode 0 with a chosen one. FicConstTRowChanged relies
        // on this and looks up no file in mode 3.
        s.ModeChoixProtec = text.isEmpty() ? 3 : 0;
        const int kind = s.ProtTab;
        const bool withCode = !IsFuseFileKind(kind);
        // Removing the file skips this block, so the device reference, ratings and family names
        // stay and are written back unchanged.
        if (!text.isEmpty()) {
            QStringList& recents = backup ? FRecentFicConstS : FRecentFicConstN;
            // Removing the title before putting it in front keeps it in the list once, with the
            // latest choice first.
            recents.removeAll(text);
            recents.prepend(text);
            // The device chosen from the previous file is no longer one of its.
            TProtChoice choice{s.ModeChoixProtec, s.RefInterne, s.CalProt, s.INCCProt, s.InSurchProt};
            // ClearChoixProt works on the separate choice structure, so its results are copied
            // back field by field. The mode goes in but isn't taken back: the value set above
            // stands.
            ClearChoixProt(kind, wasForced, choice);
            s.RefInterne = choice.RefInterne;
            s.CalProt = choice.Calibre;
            s.INCCProt = choice.INCC;
            s.InSurchProt = choice.InSurch;
            CurDoc.FRecCan.NumPRCC = 0;
            CurDoc.FRecCan.NumPRSur = 0;
            // The family names of a device that had been forced are kept.
            if (!wasForced) {
                s.FamProt1.clear();
                s.FamProt2.clear();
                s.FamProt3.clear();
            }
        }
        // Up to here only the local copy s has changed. It must reach DataTab before the calls
        // below, since VerifFicConstTab and the display text read the side from there.
        SetProtSide(DataTab, backup, s);
        // 6. The record and the dataset.
        if (withCode)
            ProtCode(DataTab, backup).setText(text.isEmpty() ? QString() : code);
        // The dataset holds its own copy of these fields, so each value is written a second time.
        // Leaving one out would make the rows and the record disagree.
        FerTabs->SetFieldValue(SideField("ProtecForce", backup), false);
        FerTabs->SetFieldValue(SideField("FicConstT", backup), s.FicConstT);
        FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), s.ModeChoixProtec);
        FerTabs->SetFieldValue(SideField("RefInterne", backup), s.RefInterne);
        FerTabs->SetFieldValue(SideField("CalProt", backup), s.CalProt);
        FerTabs->SetFieldValue(SideField("INCCProt", backup), s.INCCProt);
        FerTabs->SetFieldValue(SideField("InSurchProt", backup), s.InSurchProt);
        FerTabs->SetFieldValue(SideField("FamProt", backup) + QLatin1Char('1'), s.FamProt1);
        FerTabs->SetFieldValue(SideField("FamProt", backup) + QLatin1Char('2'), s.FamProt2);
        FerTabs->SetFieldValue(SideField("FamProt", backup) + QLatin1Char('3'), s.FamProt3);
        if (withCode)
            FerTabs->SetFieldValue(SideField("ProtCodeConstTKR", backup), ProtCode(DataTab, backup).text());
        // 5. The file is checked.
        VerifFicConstTab(backup);
        // These refreshes come after the file check, which also calls TypeFichier for this side.
        MajModeChoix(backup);
        MajLignesRetard(backup);
        GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
        TProjectDocument::AuxiliairesModifies(backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN);
        // 7. The file changed since the form opened; the fuse size by the file.
        (backup ? ConstructeurSChange : ConstructeurNChange) = true;
        // Whether the fuse size can be set depends on the file as well as on the kind, so the row
        // is styled again with each new file.
        if (platform::TcxCustomRow* size = ProtRow(QStringLiteral("TailleFus"), backup)) {
            const TCurveFiles cf = CurveFilesOf(CurDoc);
            ApplyRowStyles(size, cf.Dta && IsFicFusCalibresMultiples(*cf.Dta, kind), nullptr, nullptr);
        }
        // 8. The device text is built again.
        if (auto* p = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("Protection"), backup)))
            p->Properties().UnboundText.clear();
        if (!FState.NeedsNoRecalc(SideField("FicConstT", backup)))
            MarqueErrone();
        FState.SetModified(true);
    }
    // Also done when nothing changed, so that the row goes back to the title of the file held
    // whatever was typed, such as the same title with extra blanks.
    VerifFicConstTab(backup);
    GereChampsProt(DataTab, backup);
    ShowFicConstText(backup);
    FState.DisplayState(FState.FModified, Host);
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        grid->viewport()->update();
    return changed;
}

// Finds the side's file in its list by short name and, when initialize is set, copies the maker's
// code from the entry's header into the record. The dataset isn't written here; ReInitCodeConstTKR
// does that. Mode 3, an empty file or a name the list lacks leaves the code alone.
void TTabForm::FicConstTRowChanged(bool backup, bool initialize)
{
    const TProtSide s = GetProtSide(DataTab, backup);
    const TStringListConst* list = FicConstList(backup);
    if (s.ModeChoixProtec == 3 || !list)
        return;
    const QString file = s.FicConstT.trimmed();
    if (file.isEmpty())
        return;
    const int index = list->ShortNameIndexOf(file);
    const THeaderFicConst* entry = index >= 0 ? list->Objects(index) : nullptr;
    if (!entry)
        return;
    if (initialize)
        ProtCode(DataTab, backup).setText(MakerCode(entry->Header.CodeConstrTKR));
}

// Fills in maker codes that are missing, for each side that has a protection. The form is marked
// modified only when a code was found, so calling this on a complete board doesn't mark it.
void TTabForm::ReInitCodeConstTKR()
{
    if (FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    for (const bool backup : {false, true}) {
        if (!(backup ? FAvecProtSecours : FAvecProtNormal))
            continue;
        // A code already present is kept, even if the file's header would give another.
        if (!ProtCode(DataTab, backup).text().trimmed().isEmpty())
            continue;
        FicConstTRowChanged(backup, true);
        const QString code = ProtCode(DataTab, backup).text();
        // The lookup can end without a code, for instance when no file is set. The dataset then
        // keeps its value.
        if (code.isEmpty())
            continue;
        FerTabs->SetFieldValue(SideField("ProtCodeConstTKR", backup), code);
        FState.SetModified(true);
    }
}

// Keeps the verdict in the side's flag and shows it through the row's style. A side with no file,
// no catalogue service or a kind without an index passes, so an empty row isn't marked as wrong.
void TTabForm::VerifFicConstTab(bool backup)
{
    const TProtSide s = GetProtSide(DataTab, backup);
    const int index = TFicConst::IndexOfProt(s.ProtTab, false);
    bool ok = true;
    const TFicConst* fic = CatalogueFilesOf(CurDoc);
    if (fic && index > 0 && !s.FicConstT.trimmed().isEmpty()) {
        // The check sorts the kind's list by maker and back; the service is
        // the program's, shared by every form.
        ok = const_cast<TFicConst*>(fic)->FicConstOk(FicConstDisplayText(backup), s.FicConstT.trimmed(),
                                                     std::uint8_t(index), s.ProtTab);
    }
    // Called whatever the verdict, so the file type is also worked out again for an empty or
    // refused file.
    TypeFichier(backup);
    (backup ? FFicConstSOk : FFicConstNOk) = ok;
    if (platform::TcxCustomRow* row = ProtRow(QStringLiteral("FicConstT"), backup))
        row->SetContentStyle(ok ? nullptr : &cxStyleConstructeurNotOk());
}

} // namespace fer
