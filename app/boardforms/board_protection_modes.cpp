// The board form's choice modes of an incoming device: the mode menu of the
// Protection row, its buttons, and the choice in each mode (automatic, the
// user's model, out of catalogue).
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "boardforms/protection_choice_modes.h"
#include "catalogues/catalogue_files.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "protection/device_file_slots.h"
#include "protection/hors_catalogue_form.h"
#include "protection/magnetic_tolerances.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace fer {

namespace {

// The same kinds as IsFuseOrSwitchKind in board_protection_choice.cpp. ChoisirProtectionTab uses
// this test to decide whether ChoixProtectionTab is worth calling, so a kind added to one list
// belongs in the other.
constexpr bool IsFuseOrSwitchChoiceKind(int k) { return k == 7 || k == 11 || k == 16 || (k >= 18 && k <= 20); }

} // namespace

// Builds the mode menu of one supply. The entries are fixed here, while their ticks and enabled
// states are worked out by ppModesPopup each time the menu is about to open.
QMenu* TTabForm::BuildModesMenu(bool backup)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(backup ? QStringLiteral("PpModesS") : QStringLiteral("ppModesN"));
    struct Item {
        const char* name;
        const char* caption;
        const char* hint;
    };
    // An entry's position is the mode number kept in ModeChoixProtec: 0 automatic, 1 user's model,
    // 2 TKR, 3 out of catalogue. Reordering the entries would start and tick the wrong modes.
    const Item items[] = {
        {"ChoixFerlan", QT_TR_NOOP("Choix automatique économique"), QT_TR_NOOP("Choix automatique de la protection")},
        {"ChoixUtilisateur", QT_TR_NOOP("Choix utilisateur par modèle"),
         QT_TR_NOOP("Sélectionner une protection dans la liste")},
        {"ChoixtechniqueTKR", QT_TR_NOOP("Choix technique utilisateur (TKR)"),
         QT_TR_NOOP("Choix de la protection par le TKR")},
        {"ChoixHorsCatalogue", QT_TR_NOOP("Choix hors catalogue"), QT_TR_NOOP("Définir une protection hors catalogue")},
    };
    for (int mode = 0; mode < 4; ++mode) {
        QAction* action = menu->addAction(tr(items[mode].caption));
        action->setObjectName(QLatin1String(items[mode].name) + (backup ? QLatin1Char('S') : QLatin1Char('N')));
        action->setToolTip(tr(items[mode].hint));
        action->setStatusTip(tr(items[mode].hint));
        action->setCheckable(true);
        // No costing tool here: its mode stays hidden.
        action->setVisible(mode != 2);
        // The click handlers take no argument and read the side from isSecoursSelected, so it has
        // to be set before they are called.
        connect(action, &QAction::triggered, this, [this, backup, mode] {
            isSecoursSelected = backup;
            switch (mode) {
            case 0: ChoixFerlanClick(); break;
            case 1: ChoixUtilisateurClick(); break;
            case 3: ChoixHorsCatalogueClick(); break;
            default: break;
            }
        });
    }
    connect(menu, &QMenu::aboutToShow, this, [this, backup] { ppModesPopup(backup); });
    return menu;
}

void TTabForm::ppModesPopup(bool backup)
{
    QMenu* menu = backup ? PpModesS : ppModesN;
    const TModesMenu state =
        PpModesState(FState.Verrouille, GetProtSide(DataTab, backup).ModeChoixProtec, false);
    // Actions are matched to modes by position. The hidden entry of mode 2 still holds its place
    // in the list, which keeps index 3 on the out-of-catalogue action.
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size() && i < 4; ++i) {
        actions[i]->setEnabled(state.enabled[i]);
        actions[i]->setChecked(i == state.checked);
    }
    if (!FState.Verrouille)
        isSecoursSelected = backup;
}

void TTabForm::ProtectionRowButtonClick(bool backup, int button)
{
    // Button 0 goes straight to the device choice. The other button opens the mode menu of the
    // same supply at the cursor.
    if (button == 0) {
        dxProtFamilleButtonClick(backup);
        return;
    }
    QMenu* menu = backup ? PpModesS : ppModesN;
    menu->popup(QCursor::pos());
}

// Opens the device choice in the current mode, an automatic device being treated as a user's
// choice meanwhile. FModeChoix keeps the mode found on entry: starting from 0, the record goes to
// 1, and a choice that is not confirmed puts 0 back from FModeChoix.
void TTabForm::dxProtFamilleButtonClick(bool backup)
{
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    FModeChoix = s.ModeChoixProtec;
    isSecoursSelected = backup;
    if (s.ModeChoixProtec == 0) {
        s.ModeChoixProtec = 1;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(1));
    }
    // No costing tool: its mode offers nothing to do.
    if (s.ModeChoixProtec == 2)
        return;
    // The breaker list opens on the device's own page.
    FChoixDepuisBouton = true;
    ChoisirProtectionTab(backup);
    FChoixDepuisBouton = false;
}

// Returns the supply to the automatic mode and refreshes its rows. ChoisirProtectionTab is not
// called, so no list or dialog is opened from here.
void TTabForm::ChoixFerlanClick()
{
    const bool backup = isSecoursSelected;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.ModeChoixProtec != 0)
        FState.SetModified(true);
    s.ModeChoixProtec = 0;
    SetProtSide(DataTab, backup, s);
    // The mode goes into the dataset as well as the record because MajModeChoix reads the dataset
    // back and would otherwise bring the old mode with it.
    FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(0));
    // Needs the new mode in the record already: PrepareFicConstTab does nothing in mode 3, and a
    // device coming from out of catalogue has an empty file name to fill.
    PrepareFicConstTab(backup);
    MajModeChoix(backup);
    GereChampsProt(DataTab, backup);
    PpModesChange(backup);
    FState.DisplayState(FState.FModified, Host);
}

void TTabForm::ChoixUtilisateurClick()
{
    const bool backup = isSecoursSelected;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.ModeChoixProtec == 3) {
        // Back from out of catalogue: the kind's catalogue file again.
        QString file = s.FicConstT;
        TCatalogueFiles(nullptr, {}).MajFicConst(CurDoc.FOptCalc.NameCons, s.ProtTab, file, false, nullptr);
        s.FicConstT = file.left(25);
        FerTabs->SetFieldValue(SideField("FicConstT", backup), s.FicConstT);
    }
    // Taken before the mode is overwritten, as this is what ChoixProtectionTab restores when the
    // user takes nothing.
    FModeChoix = s.ModeChoixProtec;
    s.ModeChoixProtec = 1;
    SetProtSide(DataTab, backup, s);
    FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(1));
    if (platform::TcxCustomRow* file = ProtRow(QStringLiteral("FicConstT"), backup))
        ApplyRowStyles(file, true, nullptr, nullptr);
    ChoisirProtectionTab(backup);
    // The choice may have put the old mode back, so the record is read again. From mode 0, a
    // device taken gives 1 and marks the form modified, while a cancelled list gives 0 and changes
    // nothing here.
    const uint8_t after = GetProtSide(DataTab, backup).ModeChoixProtec;
    if (after != FModeChoix) {
        FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), after);
        FState.SetModified(true);
    }
    PpModesChange(backup);
    FState.DisplayState(FState.FModified, Host);
}

void TTabForm::ChoixHorsCatalogueClick()
{
    const bool backup = isSecoursSelected;
    RelireDonnees(DataTab);
    TProtSide s = GetProtSide(DataTab, backup);
    FModeChoix = s.ModeChoixProtec;
    // Mode 3 has to be in the record before ChoisirProtectionTab runs. It keeps PrepareFicConstTab
    // from filling in a catalogue file, lets a fuse or switch without a file through, and leads
    // ChoixProtectionTab to the dialog.
    s.ModeChoixProtec = 3;
    SetProtSide(DataTab, backup, s);
    FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(3));
    ChoisirProtectionTab(backup);
    PpModesChange(backup);
    PCTableauChange();
    FState.DisplayState(FState.FModified, Host);
}

void TTabForm::PpModesChange(bool backup)
{
    // The setting rows of the supply as its mode leaves them.
    GereReglagesProt(ReglagesEditables(backup), backup ? FTypeFichierS : FTypeFichierN, backup);
    if (platform::TcxDBVerticalGrid* grid = backup ? ProtSInspector : ProtNInspector)
        grid->viewport()->update();
}

// Gives the supply its kind's default catalogue file when it has none. A name already present is
// kept, and mode 3 is left without one.
void TTabForm::PrepareFicConstTab(bool backup)
{
    // Placed before the early return, so the dataset is in edit state for the caller even when the
    // file name stays as it is.
    if (FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.ModeChoixProtec == 3 || !s.FicConstT.trimmed().isEmpty())
        return;
    if (platform::TcxCustomRow* file = ProtRow(QStringLiteral("FicConstT"), backup))
        ApplyRowStyles(file, true, nullptr, nullptr);
    // The kind's default catalogue file.
    QString file = s.FicConstT;
    TCatalogueFiles(nullptr, {}).MajFicConst(CurDoc.FOptCalc.NameCons, s.ProtTab, file, false, nullptr);
    s.FicConstT = file.left(25);
    SetProtSide(DataTab, backup, s);
    FerTabs->SetFieldValue(SideField("FicConstT", backup), s.FicConstT);
    // TypeFichier reads the file name from the record, so it has to follow SetProtSide. It
    // refreshes the cached format that the row layouts use.
    TypeFichier(backup);
}

// The common path of the button and of modes 1 and 3: files prepared, device chosen into DataTab,
// result copied to the other supply when both share one circuit, then the dataset refilled.
// Callers set the mode and FModeChoix first.
void TTabForm::ChoisirProtectionTab(bool backup)
{
    // 1. The board's catalogue files as the base folder holds them, and the kind's file.
    MajFichiersProtTab(CurDoc, DataTab, backup);
    PrepareFicConstTab(backup);
    // 2. A fuse or switch without catalogue file has nothing to choose from.
    TProtSide s = GetProtSide(DataTab, backup);
    if (s.FicConstT.trimmed().isEmpty() && s.ModeChoixProtec != 3 && IsFuseOrSwitchChoiceKind(s.ProtTab))
        return;
    // 3. The choice.
    TRecCir& pseudo = backup ? DonCirS : DonCirN;
    if (ChoixProtectionTab(pseudo, backup, DataTab))
        GereChampsProt(DataTab, backup);
    EtatChampsAlim();
    // 4. One upstream circuit for both supplies: the other side takes the device.
    if (GetModeTabActuel() == 2 && !FSecSepare) {
        // Reached in mode 2, both supplies present, when they are not separate. Both sides are
        // read after the choice, and the copy runs whatever ChoixProtectionTab returned.
        TProtSide other = GetProtSide(DataTab, !backup);
        const TProtSide chosen = GetProtSide(DataTab, backup);
        other.FicConstT = chosen.FicConstT;
        other.ProtecForce = chosen.ProtecForce;
        other.RefInterne = chosen.RefInterne;
        other.FamProt1 = chosen.FamProt1;
        other.FamProt2 = chosen.FamProt2;
        other.FamProt3 = chosen.FamProt3;
        other.ModeChoixProtec = chosen.ModeChoixProtec;
        other.IsDDRRetarde = chosen.IsDDRRetarde;
        other.PolProt = chosen.PolProt;
        other.CalProt = chosen.CalProt;
        other.InSurchProt = chosen.InSurchProt;
        other.INCCProt = chosen.INCCProt;
        other.TempoT = chosen.TempoT;
        other.TempoDiffT = chosen.TempoDiffT;
        other.IrDiffT = chosen.IrDiffT;
        SetProtSide(DataTab, !backup, other);
        TTabNSData& ns = DataTab.NSData;
        // The short-circuit and voltage-drop values go the same way as the device, from the side
        // just chosen to the other one.
        if (backup) {
            ns.ICCMaxTabTriN = ns.ICCMaxTabTriS;
            ns.ICCMaxTabMonoN = ns.ICCMaxTabMonoS;
            ns.IDTabN = ns.IDTabS;
            ns.ICC1TabN = ns.ICC1TabS;
            ns.DUamontTabN = ns.DUamontTabS;
        } else {
            ns.ICCMaxTabTriS = ns.ICCMaxTabTriN;
            ns.ICCMaxTabMonoS = ns.ICCMaxTabMonoN;
            ns.IDTabS = ns.IDTabN;
            ns.ICC1TabS = ns.ICC1TabN;
            ns.DUamontTabS = ns.DUamontTabN;
        }
    }
    // 5. The dataset from the record.
    TransfertData(nullptr);
    FState.DisplayState(DataTab.HorsData.ErroneTab != 0, Host);
    EtatChampsAlim();
}

bool TTabForm::ChoixHorsCatalogueTab(TRecCir& pseudo, bool backup)
{
    RelireDonnees(DataTab);
    pseudo.DataSais.ModeCir = backup ? 3 : 1;
    pseudo.DataSais.ProtBase = GetProtSide(DataTab, backup).ProtTab;
    THorsCatRequest request;
    request.Doc = &CurDoc;
    request.IsTab = true;
    request.Mark = DataTab.TabData.RepTab.text();
    request.Tab = &DataTab;
    request.Cir = &pseudo;
    request.CallingForm = this;
    request.Datasets.Tab = FerTabs.get();
    const std::array<uint8_t, 8> poles = PossiblePoles(backup);
    // PossiblePoles returns slots 0 to 7 while the request numbers them 1 to 8, so slot 0 becomes
    // pole choice 1.
    for (int i = 0; i < 8; ++i)
        request.Poles.set(i + 1, poles[size_t(i)]);
    bool ok = false;
    {
        // The guard covers the dialog alone. Its block closes before the record is read back
        // below.
        TReloadGuard guard(FState);
        ok = ShowHorsCatalogue(request);
    }
    TProtSide s = GetProtSide(DataTab, backup);
    if (ok) {
        RelireDonnees(DataTab);
        // The side is fetched again after the read-back. Writing the earlier copy would overwrite
        // what the dialog has just entered.
        s = GetProtSide(DataTab, backup);
        // An out-of-catalogue device has no catalogue file. Leaving this mode later relies on the
        // name being filled in again, by ChoixUtilisateurClick or PrepareFicConstTab.
        s.FicConstT.clear();
        s.ModeChoixProtec = 3;
        SetProtSide(DataTab, backup, s);
        FerTabs->SetFieldValue(SideField("FicConstT", backup), QString());
        FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), uint8_t(3));
        if (auto* file = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QStringLiteral("FicConstT"), backup)))
            ApplyRowStyles(file, false, nullptr, nullptr);
        MajModeChoix(backup);
        FState.SetModified(true);
        MarqueErrone();
        return true;
    }
    // Cancelled: the mode before the action.
    s.ModeChoixProtec = FModeChoix;
    SetProtSide(DataTab, backup, s);
    FerTabs->SetFieldValue(SideField("ModeChoixProtec", backup), FModeChoix);
    return false;
}

} // namespace fer
