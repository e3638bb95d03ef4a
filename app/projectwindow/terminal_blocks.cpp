// The project window's terminal blocks: the list of the current distribution
// and the test of a circuit leaving its distribution through a terminal block.
#include "projectwindow/mdi_child.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/record_types.h"
#include "editing/current_distrib_ops.h"
#include "projectwindow/terminal_block_dialog.h"
#include "projectwindow/terminal_block_list.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <vector>

namespace fer {

// Built on first use and owned by the window. The prefix is read from the preferences only at that
// moment, and the names stay empty until CompterBornier fills them.
TListeBorniers& TMDIChild::GestionBorniers()
{
    if (!FGestionBorniers) {
        FGestionBorniers = std::make_unique<TListeBorniers>(this);
        FGestionBorniers->MajPrefixe();
    }
    return *FGestionBorniers;
}

void TMDIChild::CompterBornier() { GestionBorniers().MakeListeBorniers(FCurDistrib.FName); }

void TMDIChild::GereBorniers()
{
    // The report waits for the dialog to end, because it reloads the distribution the dialog was
    // editing.
    const TBornierChanges changes = RunTerminalBlockDialog(*this, HostWidget());
    if (changes.Modified)
        ReportBornierChanges(changes.ListeModifs);
}

void TMDIChild::ReportBornierChanges(const QStringList& changes)
{
    if (changes.isEmpty())
        return;
    // The value BeginLog returns must be handed to EndLog, which closes this report.
    const bool avecRapport = BeginLog(QStringLiteral("Gestion des borniers le : %s"), false);
    for (const QString& line : changes)
        Warning(QString(), line, 0, mtWarning);
    Warning(QString(),
            QStringLiteral("Des noms de borniers ont été changés, il est probablement nécessaire d'effectuer un "
                           "nouveau calcul de bornes"),
            0, mtWarning);
    EndLog(avecRapport);
    // The distribution is read again under its last used name.
    FCurDistrib.FName.clear();
    if (DonDist.DebR.tRec == kRecKan)
        DonDist.Kan.KanData.RepKan.setText(QString());
    else
        DonDist.Tab.TabData.RepTab.setText(QString());
    SetTabName(*this, FOptGen.OptLastUse.LastTabName.text().toUpper());
}

// Tells whether all three conductor sections fit the distribution's largest terminal section,
// where 0 means no limit. With a limit of 16, sections 10, 10 and 16 pass, while a phase of 25
// fails. The last parameter, the length, plays no part. A record that cannot be read gives false.
bool TMDIChild::SortieBornier(const QString& tableau, float spe, float sn, float sph, int32_t)
{
    TTRec rec{};
    const bool current = SameRef(FCurDistrib.FName, tableau) && DonDist.DebR.tRec != 0;
    if (current)
        rec = DonDist;
    else if (!LitTabKan(tableau, rec))
        return false;
    const float max = rec.DebR.tRec == kRecKan ? rec.Kan.BornesSectionMax : rec.Tab.BornesSectionMax;
    return max == 0 || (max >= sph && max >= sn && max >= spe);
}

// Drops the mark asking for a new terminal calculation when no circuit of the current distribution
// leaves through a terminal block. It acts only on a loaded distribution whose mark is
// tbs_Recalculer.
void TMDIChild::VerifBornesModifiees()
{
    const QString name = FCurDistrib.FName;
    const bool kan = DonDist.DebR.tRec == kRecKan;
    // A reference into DonDist: setting it at the end changes the very record that EcritTabKan
    // then writes.
    TBorneState& mark = kan ? DonDist.Kan.BornesModifies : DonDist.Tab.BornesModifies;
    if (name.isEmpty() || DonDist.DebR.tRec == 0 || mark != TBorneState::tbs_Recalculer)
        return;
    bool pe = false, arrive = false, asso = false, puissance = false;
    CheckBorniers(pe, arrive, asso, puissance);
    // A circuit counts when it is wired to a block, is not internal and its sections fit.
    const auto leaves = [this, &name](const TRecCir& c) {
        return c.Bornier.CablageBorne && !c.CirInterne &&
               SortieBornier(name, c.DataForc.SPE, c.DataForc.SN, c.DataForc.SPH, c.DataSais.Longueur);
    };
    bool found = false;
    try {
        if (arrive) {
            // A trunking has one feeding circuit to look up, a board two. Numbers of 0 or less are
            // passed over below.
            const std::vector<int> feeders =
                kan ? std::vector<int>{KanaPrefs().NoCirAlimTab(name)}
                    : std::vector<int>{Tableaux().NoCirAlimTab(name, true), Tableaux().NoCirAlimTab(name, false)};
            for (const int no : feeders) {
                TRecCir c{};
                if (no > 0 && LitCir(no, c) && leaves(c)) {
                    found = true;
                    break;
                }
            }
        }
        // The loop condition also tests found, so one match ends this walk and makes a following
        // one do nothing. Receivers of skippedKind never count.
        const auto walk = [&](TListCircuits& list, bool enabled, uint8_t skippedKind) {
            for (int i = 1; enabled && !found && i <= list.Count(); ++i) {
                const TIdx* idx = list.GetIdx(i);
                if (!idx || !SameRef(idx->Cir.TabAmont.text(), name))
                    continue;
                TRecCir c{};
                list.GetItems(i, c);
                if (c.DataSais.TypRecepteur != skippedKind && leaves(c))
                    found = true;
            }
        };
        walk(Circuits(), puissance, 10);
        walk(CircuitsAsso(), asso, 12);
    } catch (const std::exception&) {
        // The circuits read so far decide.
    }
    // One such circuit is enough to leave the mark, and so the request for a calculation, in
    // place.
    if (found)
        return;
    mark = TBorneState::tbs_ok;
    EcritTabKan(name, DonDist);
}

} // namespace fer
