// Editing a supply in its dialog: the working copies prepared, the dialog
// shown, its closing (the main board checked and aligned, the calculation
// offered), and the accepted record written back into the project with what
// follows from it (tree, associated circuits, the other supply, the views).
#include "sources/source.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "sources/source_least.h"
#include "sources/source_rules.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QGuiApplication>
#include <exception>

namespace fer {

using namespace source_rules;

namespace {

// The arrival column of a side: bits 0-1 hold the side (1 normal, 3 backup).
uint8_t CoteColonne(uint8_t code) { return code & 3; }

// No window can be answered: no display, or the batch comparison.
bool SansAffichage()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return true;
    const TMainWindowServices* main = MainWindowServices();
    // Without main window services there is no batch comparison, so the answer is that a window
    // can be shown.
    return main && main->IsModeCompare();
}

} // namespace

// Prepares the downstream board's working copy. A new supply starts from a blank board or from an
// existing one it is to feed; an existing supply reads its board again from the project.
void TSource::InitialiseRecSource(const QString& nomTableau)
{
    TProjectDocument& doc = *FAffaire;
    const bool secours = IsSecours();
    if (FIsNewRec) {
        // The board's GUID is carried across the reset, which would otherwise wipe it; a board
        // read below brings its own.
        const QString guid = FTabAval.TabEx.GUID.text();
        FTabAval = TRecTab{};
        FTabAval.DebR.Signature = 0x24524424; // "$DR$"
        FTabAval.DebR.tRec = kRecTab;
        FTabAval.TabEx.GUID.setText(guid);
        FTabAval.HorsData.ErroneTab = 16;
        FTabAval.HorsData.ModeTab = secours ? 3 : 1;
        TListTableaux& boards = doc.Tableaux();
        // Loads the named board, with its ASI record if it has one. Reading goes through a local
        // record, so an empty name, an unknown board or a failed read returns false and leaves the
        // blank board in place.
        const auto lit = [&](const QString& name) {
            const int n = name.isEmpty() ? 0 : boards.NoItem(name);
            TRecTab t{};
            if (n > 0 && doc.LitTab(n, t)) {
                FTabAval = t;
                if (t.HorsData.ASI_Oui)
                    doc.LitAsi(t.TabEx.GUID.text(), FAsiAval);
                return true;
            }
            return false;
        };
        // A backup supply takes the board named by the caller, or else the one the normal supply
        // feeds. A name that matches no board is kept for the new one, in capitals and cut to 25
        // characters.
        if (secours) {
            if (!nomTableau.isEmpty()) {
                if (!lit(nomTableau))
                    FTabAval.TabData.RepTab.setText(nomTableau.toUpper().left(25));
            } else if (const TSourceData* n = doc.SourceNormale()) {
                lit(doc.TabSuivCir(n->FData.Repere.text()));
            }
            // A board that was read may already name a feeder on this side. It is emptied so that
            // CloseEdit, which fills only an empty field, can enter this supply.
            FTabAval.TabData.CircAmontS.clear();
        } else {
            FTabAval.TabData.CircAmontN.clear();
            if (nomTableau.isEmpty() || !lit(nomTableau))
                FTabAval.TabData.RepTab.setText(
                    (nomTableau.isEmpty() ? QStringLiteral("TGBT") : nomTableau).toUpper().left(25));
            FTabAval.TabData.kFoistT = doc.FOptCalc.OptBilanPuis.DefaultkFoist;
            FTabAval.TabData.ProtTabN = 15;
            FTabAval.TabData.ProtUCN = 1;
        }
        FTabAval.TabData.ProtTabS = 15;
        FTabAval.TabData.ProtUCS = 1;
        // Set a second time because a board read above has replaced the whole record, this mode
        // included.
        FTabAval.HorsData.ModeTab = secours ? 3 : 1;
        if (secours) {
            FTabAval.KDeclFusForcS = false;
            FTabAval.KDeclFusS = FTabAval.TabOptions.LocDeclasstFus;
        } else {
            FTabAval.KDeclFusForcN = false;
            FTabAval.KDeclFusN = FTabAval.TabOptions.LocDeclasstFus;
        }
    } else {
        // An error of the catalogue look-up (a missing database too) is left
        // to the calculation.
        const int32_t erreur = doc.FRecCan.IErrDon;
        try {
            ChercheDonneesSource(FData.NatSource);
        } catch (const std::exception&) {
        }
        // Puts back the error code found before the look-up, so that opening the dialog leaves no
        // catalogue error behind.
        doc.FRecCan.IErrDon = erreur;
        const QString board = doc.TabSuivCir(FData.Repere.text());
        const int n = board.isEmpty() ? 0 : doc.Tableaux().NoItem(board);
        TRecTab t{};
        // No board, or one that cannot be read, gives a blank record rather than the remains of
        // the previous one.
        FTabAval = n > 0 && doc.LitTab(n, t) ? t : TRecTab{};
    }
    if (FTabAval.HorsData.ASI_Oui) {
        FAsiAval.AsiData.GUIDTab.setText(FTabAval.TabEx.GUID.text());
        TRecASI asi{};
        // Read into a local record first: if the read fails, FAsiAval keeps its content, with the
        // board's GUID set just above.
        if (doc.LitAsi(FTabAval.TabEx.GUID.text(), asi))
            FAsiAval = asi;
    }
}

void TSource::CloseQuery()
{
    // The result is kept in a member because CloseEdit needs it twice: to decide whether to offer
    // the calculation and whether to put the old earthing and voltage back.
    CtrlSchemUTransfo = ControleTableauAval(true);
    FData.ARecalculer = FData.ARecalculer || !CtrlSchemUTransfo;
}

void TSource::CloseEdit(uint8_t oldSchema, int16_t oldUTransfo, QWidget* parent, uint8_t oldContenu)
{
    (void)oldContenu; // the board's earthing saved at the opening, as oldSchema
    TProjectDocument& doc = *FAffaire;
    // The installation type is shared: closing the backup supply copies its value to the normal
    // one.
    if (TSourceData* normale = doc.SourceNormale(); normale && normale != this)
        normale->FData.TypeInstallation = FData.TypeInstallation;
    if (FData.ARecalculer) {
        const TMainWindowServices* main = MainWindowServices();
        // The calculation is offered only after a passed board check, and only if the main window,
        // when there is one, has automatic calculation on.
        const bool offert = CtrlSchemUTransfo && (!main || main->CalculAutoSource());
        bool calculer = false;
        if (offert) {
            // With calculations already under way the test stops here and no question is asked.
            calculer = (main && main->CalculsEnCours() != 0) ||
                       MessageDlgEx(QStringLiteral("La source a été modifiée.\rVoulez-vous la calculer ?"),
                                    mtConfirmation, btn(mbYes) | btn(mbNo), 123, parent) == mrYes;
        }
        if (calculer) {
            SetTensionsVides();
            const uint8_t nat = FData.NatSource;
            // Natures 3, 4 and 8 skip InitIks here and, in the branch without calculation, the
            // catalogue look-up too.
            if (nat != 3 && nat != 4 && nat != 8)
                InitIks();
            if (!fnCalcul(parent) && oldUTransfo == 0)
                MajTableauAval();
            UpdateChampImped();
        } else {
            const uint8_t nat = FData.NatSource;
            if (nat != 3 && nat != 4 && nat != 8) {
                const int32_t erreur = doc.FRecCan.IErrDon;
                try {
                    ChercheDonneesSource(nat);
                } catch (const std::exception& e) {
                    // A failed look-up is reported and the closing goes on: the board must still
                    // be updated and handed over below.
                    doc.Warning(FData.Repere.text(), QString::fromUtf8(e.what()), 0, mtError);
                }
                doc.FRecCan.IErrDon = erreur;
            } else if (FIsNewRec) {
                // Default currents are set for a new supply only, so that those of an existing one
                // are not overwritten when its calculation is declined.
                InitCourantsParDefaut();
                CalculCumulsAmont();
                AppliqueValeursLiaison();
            }
            CalculTableauAval(false, false);
            MajTableauAval();
        }
    }
    const bool secours = IsSecours();
    const QString ref = FData.Repere.text().left(25);
    // Only an empty field takes the supply's reference; a feeder already entered on this side
    // stays.
    if (secours ? FTabAval.TabData.CircAmontS.isEmpty() : FTabAval.TabData.CircAmontN.isEmpty()) {
        if (secours)
            FTabAval.TabData.CircAmontS.setText(ref);
        else
            FTabAval.TabData.CircAmontN.setText(ref);
    }
    if (doc.FDistribARecalculer) {
        const uint8_t cote = secours ? 3 : 1;
        for (int i = 1; i <= 12; ++i) {
            const uint8_t code = FTabAval.TypColArr.at(i);
            if (CoteColonne(code) == cote)
                FTabAval.TypColArr.set(i, uint8_t(code | 8));
        }
    }
    // After a refused check the board gets back the earthing and voltage it had at the opening.
    // This comes after the updates above, which could overwrite them.
    if (!CtrlSchemUTransfo) {
        FTabAval.TabData.TabNeutre = oldSchema;
        FTabAval.TabData.UsTab = oldUTransfo;
    }
    // Last, so that the board handed over holds every change made above.
    SetTableauAval(FTabAval);
}

void TSource::EcrireSource()
{
    TProjectDocument& doc = *FAffaire;
    const bool normale = IsNormale();
    const QString ref = FData.Repere.text();
    // The old values come from the copy Show took before the dialog; without it neither a rename
    // nor a change of standard could be seen.
    const QString ancienRef = FSaveData.Repere.text();
    const QString ancienneNorme = FSaveData.NameNorme.text();
    // The last steps run whatever happens before them; an error is raised again after them.
    std::exception_ptr erreur;
    try {
        doc.SetAffModified(true);
        // The warning needs a real change, case aside, from a standard that was set, in a project
        // that has circuits; a new project therefore gets none.
        if (normale && ancienneNorme.compare(FData.NameNorme.text(), Qt::CaseInsensitive) != 0 &&
            !ancienneNorme.isEmpty() && doc.FInfos.nbCirs > 0)
            doc.Warning(QString(),
                        QStringLiteral("Attention au changement de norme.\rAdaptez si nécessaire les modes de pose à "
                                       "la norme sélectionnée (%1).")
                            .arg(FData.NameNorme.text()),
                        0, mtWarning);
        // The project's standard is the normal supply's, even when the backup is the one being
        // written.
        if (const TSourceData* n = doc.SourceNormale())
            doc.FInfos.NameNorme = n->FData.NameNorme;
        const QString tableau = FTabAval.TabData.RepTab.text();
        if (doc.EditServices.DistribARecalc && !tableau.isEmpty()) {
            // The marks walk down from the supply's own board, whose feeder
            // is this supply: the supply keeps the state it is written with.
            const bool aRecalculer = FData.ARecalculer;
            const QString texte = doc.EditServices.DistribARecalc(tableau, QString(), true, normale ? 1 : 3);
            FData.ARecalculer = aRecalculer;
            if (!texte.isEmpty())
                MessageDlgEx(texte, mtWarning, btn(mbOK), 0, doc.HostWidget());
        }
        if (FIsNewRec || ref.compare(ancienRef, Qt::CaseInsensitive) != 0) {
            // Associated circuits are renamed only from a reference that existed. "src1" changed
            // to "SRC1" counts as the same and renames nothing.
            if (!ancienRef.isEmpty() && ancienRef.compare(ref, Qt::CaseInsensitive) != 0)
                doc.CircuitsAsso().Rename(ancienRef, ref);
            if (doc.RebuildTreeView)
                doc.RebuildTreeView();
        }
    } catch (...) {
        erreur = std::current_exception();
    }
    // Outside the try block, so the supply is written even when a step above has failed.
    doc.EcritSource(normale);
    // The backup supply must keep the normal one's standard: it takes the new one with its laying
    // method, is marked for calculation and is written in turn.
    if (normale && doc.SecoursExiste()) {
        if (TSourceData* b = doc.SourceSecours();
            b && b->FData.NameNorme.text().compare(FData.NameNorme.text(), Qt::CaseInsensitive) != 0) {
            b->FData.NameNorme = FData.NameNorme;
            b->FData.PoseG = FData.PoseG;
            b->FData.ARecalculer = true;
            doc.EcritSource(false);
        }
    }
    // Decides between a refresh with -1 and one with 0. The board's name and the standard are
    // compared here with their case, unlike the reference: "tgbt" turned into "TGBT" is enough for
    // -1.
    const bool tout = FIsNewRec || ref.compare(ancienRef, Qt::CaseInsensitive) != 0 ||
                      FTabAval.TabData.RepTab.text() != OldNomTab || FData.NameNorme.text() != ancienneNorme ||
                      FData.NbSources != FSaveData.NbSources || bool(FTabAval.HorsData.ASI_Oui) != OldASI_Oui;
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, tout ? -1 : 0);
    if (erreur)
        std::rethrow_exception(erreur);
}

void TSource::NettoieListeTableaux()
{
    TProjectDocument& doc = *FAffaire;
    TAfrListItems& items = doc.TableauxItems();
    // Removes entry n. The section update needs the entry's name, so it comes before the deletion;
    // FNumTableau then follows the shift: with 5 held, removing entry 3 makes it 4.
    const auto retire = [&](int n) {
        doc.MajFSection(items.GetIdx(n)->Repere.text(), QString(), 2);
        items.DeleteIndexItem(n);
        if (FNumTableau >= n && FNumTableau > 0)
            --FNumTableau;
    };
    // From the last entry down, so that a removal shifts only entries already seen.
    for (int n = items.Count(); n >= 1; --n)
        if (const TIdx* item = items.GetIdx(n); item && item->Repere.isEmpty())
            retire(n);
    // Starts one before the end because each entry is compared with the next. Of two neighbours
    // with the same IdxSeek the earlier goes: 7, 7, 9 loses its first entry.
    for (int n = items.Count() - 1; n >= 1; --n) {
        const TIdx* item = items.GetIdx(n);
        const TIdx* suivant = items.GetIdx(n + 1);
        if (item && suivant && item->IdxSeek == suivant->IdxSeek)
            retire(n);
    }
}

bool TSource::Show(bool newSource)
{
    if (!FAffaire)
        return false;
    TProjectDocument& doc = *FAffaire;
    // Nothing can answer a window: an existing supply is left as it is, the
    // normal supply of a new project takes its defaults and its main board.
    if (!ExecGenForm && SansAffichage())
        return newSource && IsNormale() && ShowSourceLeast(doc, *this);
    const bool secours = IsSecours();
    FNumTableau = 0;
    FIsNewRec = newSource;
    // Taken before any default or board is filled in: Cancel restores these copies, and
    // EcrireSource compares the new record with them.
    FSaveData = FData;
    FSaveRecSelectiviteHT = FRecSelectiviteHT;
    OldNomTab = FTabAval.TabData.RepTab.text();
    OldASI_Oui = FTabAval.HorsData.ASI_Oui;
    // A different transformer current counts as a change even if the model reports none.
    const float oldIn = FData.INTransfo;
    if (newSource && FData.Repere.isEmpty())
        DefaultSource(FData.TypeGen, 0, FData);
    // Whatever happens, the work circuit is left without a reference.
    struct Fin {
        TProjectDocument& doc;
        ~Fin() { doc.FRecFer.DonEcranCir.DataSais.RepCir.clear(); }
    } fin{doc};
    InitialiseRecSource(QString());
    if (secours || !newSource)
        doc.FRecFer.Amont = TTRec::from(FTabAval);
    doc.FRecFer.DonEcranCir = TRecCir{};
    // The number of the board a backup already feeds; Cancel puts it back for an existing supply.
    OldNumTab = 0;
    if (secours) {
        const QString board = doc.TabSuivCir(FData.Repere.text());
        OldNumTab = board.isEmpty() ? 0 : doc.Tableaux().NoItem(board);
    }
    // A board with no column given to either side gets one for this supply: column 12 with code 3
    // for a backup, column 1 with code 1 for the normal one.
    bool sansCote = true;
    for (int i = 1; i <= 12; ++i)
        sansCote = sansCote && CoteColonne(FTabAval.TypColArr.at(i)) == 0;
    if (sansCote)
        FTabAval.TypColArr.set(secours ? 12 : 1, secours ? 3 : 1);
    // Must follow the reset of the work circuit above, which would wipe the link prepared here.
    PrepareCirLiaison(doc.FRecFer.DonEcranCir);
    // The results window shows the supply's link while the dialog is open.
    if (doc.Views.ShowResults)
        doc.Views.ShowResults(doc.FRecFer.DonEcranCir);
    // Taken again because the arrival column may have been set since the first copy.
    doc.FRecFer.Amont = TTRec::from(FTabAval);

    TGenForm form(*this, doc.HostWidget());
    form.FirstInit();
    bool accepted = false;
    if (ExecGenForm) {
        // OK refused (no power) ends as Cancel: nobody is there to answer.
        accepted = ExecGenForm(form) && form.BtnOKClick();
    } else {
        accepted = platform::ExecDialog(form) == QDialog::Accepted;
    }
    if (secours)
        NettoieListeTableaux();
    // OK without any change writes nothing to the project, except for a new supply.
    const bool changed = form.Model().Modified() || newSource || FData.INTransfo != oldIn;
    if (accepted && changed) {
        FTabAval.RecalculerMeA = true;
        const int n = GetNumTableau();
        if (n > 0 && !FTabAval.TabData.RepTab.isEmpty()) {
            // The board is written before the supply, and only if it has a number and a name.
            doc.EcritTabKan(FTabAval.TabData.RepTab.text(), TTRec::from(FTabAval));
            if (TIdx* item = doc.TableauxItems().GetIdx(n); item && !secours)
                item->Nouveau = false;
        }
        EcrireSource();
    } else if (!accepted) {
        // Cancel: the dialog has worked on the supply's own record, so the saved copies go back. A
        // new supply is then emptied, with its board; an existing one reads its board again.
        FData = FSaveData;
        FRecSelectiviteHT = FSaveRecSelectiviteHT;
        if (newSource) {
            FNumTableau = 0;
            if (secours)
                DeleteSecours(true);
            FData.Repere.clear();
            FTabAval = TRecTab{};
            FAsiAval = TRecASI{};
        } else {
            FNumTableau = OldNumTab;
            FTabAval.TabData.RepTab.clear();
            GetTableauAval(FTabAval);
        }
    }
    // On either way out the upstream record must match the board now held, accepted or restored.
    doc.FRecFer.Amont = TTRec::from(FTabAval);
    return accepted;
}

} // namespace fer
