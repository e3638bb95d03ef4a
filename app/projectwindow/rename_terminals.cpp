// The renaming tool's terminal numbering: the terminals of a distribution's
// incoming lines, circuits and associated circuits numbered on their terminal
// blocks, retained ranges (locked or forced) checked and kept first.
#include "projectwindow/rename_objects.h"

#include "circuits/list_circuits.h"
#include "document/record_types.h"
#include "editing/assoc_positions.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_block_list.h"
#include "projectwindow/terminal_numbers.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// Numbers the terminals of the current distribution, keeping one register of used numbers per
// terminal block. RenameBornes drives it: it reads the distribution's options, clears the numbers
// of what is no longer numbered, builds the block list, takes the retained ranges, then numbers
// the incoming lines and after them the outgoing circuits. NumberCircuitTerminals and
// NumberIncomingTerminals both end in AllocateBornes, which asks BornesRequises for a count and
// draws a free run from the block's register. They share FCurrentBornier, FAutoNameBornes and
// FLastUsedBorne, the last two keyed by the block's index in GestionBorniers. Retained ranges must
// be registered before the first allocation, otherwise a new run could take their numbers.
inline constexpr uint8_t kRecBorne = 135;

// Types 1 to 12 are read through the Cir part of a TTRec; the numbering loop tests this before it
// touches t.Cir.
bool IsCircuitRecord(uint8_t type) { return type >= 1 && type <= 12; }

// A circuit whose conductors are numbered on a terminal block.
bool NumberedOnTerminals(const TRecCir& rec)
{
    // All three conditions must hold. Registration of retained ranges and allocation share this
    // test, so both passes consider the same circuits.
    return rec.Bornier.CablageBorne && !rec.CirInterne && rec.DataSais.TypRecepteur != 10;
}

} // namespace

// Returns the register of a block, made on first use. The reference holds until FAutoNameBornes is
// cleared, so it must not be kept across RegisterForcedBornes.
TAutoName& TRenameRun::BlockRegister(int block)
{
    std::unique_ptr<TAutoName>& reg = FAutoNameBornes[block];
    if (!reg)
        reg = std::make_unique<TAutoName>(kRecBorne); // number 0 stays taken: terminals start at 1
    return *reg;
}

// Counts the terminals an item needs; 0 means none. Side 0 is a circuit, 1 the N feeder and 2 the
// S feeder of a board, 3 the feeder of a kRecKan record. For sides 1 to 3 the count comes from the
// upstream circuit, not from the distribution itself.
int TRenameRun::BornesRequises(const TTRec& rec, int side)
{
    // 1. The circuit whose conductors reach the terminals.
    TRecCir r{};
    const uint8_t type = rec.DebR.tRec;
    if (side == 0) {
        r = rec.Cir;
    } else {
        QString feeder;
        if (type == kRecKan)
            feeder = rec.Kan.KanData.CircAmontKan.text();
        else
            feeder = side == 2 ? rec.Tab.TabData.CircAmontS.text() : rec.Tab.TabData.CircAmontN.text();
        // An item with no feeder, or with one absent from the circuit list, needs no terminals.
        const int n = feeder.isEmpty() ? 0 : FDoc.Circuits().NoItem(feeder);
        if (n <= 0 || !FDoc.LitCir(n, r))
            return 0;
    }
    // 2. Only a circuit that leaves through a terminal block needs any.
    if (!FDoc.SortieBornier(r.DataSais.TabAmont.text(), r.DataForc.SPE, r.DataForc.SN, r.DataForc.SPH,
                            r.DataSais.Longueur))
        return 0;
    // Only side 0 can be an associated circuit here. All the others are counted from the cable
    // content, with FBornierPE passed along.
    const bool associated = side == 0 && (r.DataSais.TypRecepteur == 11 || r.DataSais.TypRecepteur == 12);
    int count = 0;
    if (!associated) {
        count = TerminalsOfContent(r.DataSais.CabContenu, FBornierPE);
    } else {
        // From the compositions of its calculated cables.
        auto conductors = [this, &r](const QString& text) {
            // The composition is cut to 31 characters before it is counted, and the message shows
            // the cut text. An empty text is not reported, since the neutral and PE cables may be
            // absent.
            const QString t = text.left(31);
            const int n = CableConductorCount(t);
            if (!t.isEmpty() && n == 0)
                FDoc.LogLine(r.DataSais.RepCir.text(), QStringLiteral("Câble \"%1\" non reconnu").arg(t), mtError);
            return n;
        };
        const QString cable = r.DataResult.Cable.text(), neutre = r.DataResult.Neutre.text(),
                      pe = r.DataResult.PE.text();
        count = conductors(cable);
        // The core is taken off only when this cable stands alone: with a separate neutral or PE
        // cable the count is left as it is.
        if (!FBornierPE && neutre.isEmpty() && pe.isEmpty() && CableHasEarthCore(cable))
            --count; // its protective core is not counted
        count += conductors(neutre);
        if (FBornierPE)
            count += conductors(pe);
    }
    // Extras belong to the circuit, not to each cable, so they are added after the multiplication.
    // With 4 conductors, 2 cables and 1 extra conductor the result is 4 * 2 + 1 = 9. A cable
    // number of 0 counts as one cable.
    count *= std::max<int>(1, r.DataResult.NbCab);
    return count + r.CirOptions.NbCondSup + r.Bornier.NbBornesSup;
}

// Empties the terminal numbers of one family: 0 the distribution's own blocks, 1 its circuits, any
// other value its associated circuits. Locks are not consulted, and the block names stay.
void TRenameRun::ClearBornes(int family)
{
    if (family == 0) {
        TTRec rec{};
        if (!FDoc.LitTabKan(FCurDistrib, rec))
            return;
        if (rec.DebR.tRec == kRecKan) {
            rec.Kan.Bornier.BorneNum.clear();
        } else {
            rec.Tab.BornierN.BorneNum.clear();
            rec.Tab.BornierS.BorneNum.clear();
        }
        FDoc.EcritTabKan(FCurDistrib, rec);
        return;
    }
    TListCircuits& list = family == 1 ? FDoc.Circuits() : FDoc.CircuitsAsso();
    for (int i = 1; i <= list.Count(); ++i) {
        // The lists count from 1. The index entry settles whether the circuit belongs to the
        // distribution before the full record is read.
        if (!SameRef(list.GetIdx(i)->Cir.TabAmont, FCurDistrib))
            continue;
        TRecCir rec{};
        if (family == 1) {
            // A circuit that has no numbers is not written again; the others are saved along with
            // their state before the change.
            if (FDoc.LitCir(i, rec) && !rec.Bornier.BorneNum.isEmpty()) {
                const TRecCir old = rec;
                rec.Bornier.BorneNum.clear();
                FDoc.EcritCir(i, rec, true, &old);
            }
        } else if (FDoc.LitCirAss(i, rec)) {
            rec.Bornier.BorneNum.clear();
            FDoc.EcritCirAss(i, rec);
        }
    }
}

// Checks one retained range and takes its numbers in the block's register. A missing block name or
// an unreadable range stops it; a wrong size is only logged, and the numbers are still taken.
void TRenameRun::RegisterRetainedBlock(const TTRec& item, int side, const TBorniers& block, const QString& mark)
{
    // 1. The check; the first problem found decides.
    if (side == 0 && !NumberedOnTerminals(item.Cir))
        return;
    if (block.NumBornier.isEmpty()) {
        FDoc.LogLine(mark, QStringLiteral("Le nom du bornier n'est pas défini"), mtError);
        return;
    }
    int first = 0, last = 0;
    if (!ParseBorneRange(block.BorneNum.text(), first, last)) {
        FDoc.LogLine(mark, QStringLiteral("Erreur de saisie, bornes forcées non reconnues \"%1\"").arg(block.BorneNum.text()),
                     mtError);
        return;
    }
    // Both ends belong to the range: 5 to 8 allocates 4 terminals. If 3 are needed this is a
    // warning, if 5 are needed an error.
    const int needed = BornesRequises(item, side), allocated = last - first + 1;
    if (needed < allocated)
        FDoc.LogLine(mark,
                     QStringLiteral("Le nombre de bornes allouées (%1) est supérieur au nombre de bornes requises (%2)")
                         .arg(allocated)
                         .arg(needed),
                     mtWarning);
    else if (allocated < needed)
        FDoc.LogLine(mark,
                     QStringLiteral("Le nombre de bornes requises (%1) est supérieur au nombre de bornes allouées (%2)")
                         .arg(needed)
                         .arg(allocated),
                     mtError);
    // 2. Its numbers taken on the block.
    const int number = std::max(0, FDoc.GestionBorniers().IndexOf(block.NumBornier.text()));
    TAutoName& reg = BlockRegister(number);
    const QString prefix = FDoc.FOptGen.OptPrefix.PrefixMateriel.PrefixBornier.text();
    for (int n = first; n <= last; ++n) {
        // An overlap with an earlier range is reported, not resolved: both items keep their
        // numbers.
        if (reg.GetUsed(n))
            FDoc.LogLine(mark, QStringLiteral("La borne %1 du bornier %2%3 est déjà utilisée").arg(n).arg(prefix).arg(number),
                         mtError);
        reg.SetUsed(n, true);
    }
}

// Rebuilds the registers from the retained ranges alone. The block list must already be made,
// because the registers are keyed by its indexes. Circuits come first, then associated circuits,
// then incoming lines, so an overlap is logged against the later one.
void TRenameRun::RegisterForcedBornes(const QString& distribName)
{
    FAutoNameBornes.clear();
    auto retained = [this, &distribName](TListCircuits& list, bool associated) {
        for (int i = 1; i <= list.Count(); ++i) {
            if (!SameRef(list.GetIdx(i)->Cir.TabAmont, distribName))
                continue;
            TTRec t{};
            const bool read = associated ? FDoc.LitCirAss(i, t.Cir) : FDoc.LitCir(i, t.Cir);
            if (read && IsLockedForRename(t.Cir, true))
                RegisterRetainedBlock(t, 0, t.Cir.Bornier, t.Cir.DataSais.RepCir.text());
        }
    };
    // A family that is not numbered reserves nothing.
    if (FBornierPuissance)
        retained(FDoc.Circuits(), false);
    if (FBornierAsso)
        retained(FDoc.CircuitsAsso(), true);
    if (!FBornierArrive)
        return;
    TTRec rec{};
    if (!FDoc.LitTabKan(distribName, rec))
        return;
    if (rec.DebR.tRec == kRecKan) {
        if (UpstreamLocked(rec.Kan.KanData.CircAmontKan.text(), QString()))
            RegisterRetainedBlock(rec, 3, rec.Kan.Bornier, rec.Kan.KanData.RepKan.text());
        return;
    }
    const QString n = rec.Tab.TabData.CircAmontN.text(), s = rec.Tab.TabData.CircAmontS.text();
    if (!UpstreamLocked(n, s))
        return;
    if (!n.isEmpty())
        RegisterRetainedBlock(rec, 1, rec.Tab.BornierN, rec.Tab.TabData.RepTab.text());
    // When both sides name the same feeder, its range is registered once; a second pass would
    // report every number as already used.
    if (!s.isEmpty() && !SameRef(s, n))
        RegisterRetainedBlock(rec, 2, rec.Tab.BornierS, rec.Tab.TabData.RepTab.text());
}

// Gives the block a free run of numbers and returns true when one was set. A false return does not
// mean the block is unchanged: its name may have been filled in or its range emptied.
bool TRenameRun::AllocateBornes(TBorniers& block, const TTRec& item, int side)
{
    // 1. The block: its own, else the current one (made when the list has none of that number).
    TListeBorniers& blocks = FDoc.GestionBorniers();
    int number = std::max(0, blocks.IndexOf(block.NumBornier.text()));
    if (number == 0) {
        number = FCurrentBornier;
        // Index 0 stands for "no block". With a Count of 1 and a current block of 1, the test 1 >=
        // 1 holds and a new block is made.
        if (number >= blocks.Count())
            number = blocks.IndexOf(blocks.NewBornier());
        block.NumBornier.setText(blocks.Name(number).left(15));
    }
    // An item with its own block makes that block current: after one on block 3, the next item
    // without a block also goes to 3.
    FCurrentBornier = number;
    // 2.
    TAutoName& reg = BlockRegister(number);
    // 3.
    const int count = BornesRequises(item, side);
    if (count <= 0) {
        block.BorneNum.clear();
        return false;
    }
    if (number == 0)
        return false;
    // 4-5. A run of free numbers.
    const TOptPrefixMateriel& options = FDoc.FOptGen.OptPrefix.PrefixMateriel;
    // The run starts from the register, which already holds the retained numbers, and from the
    // last number used on this block.
    block.BorneNum.setText(AllocateBorneRun(reg, count, FLastUsedBorne[number], options.OptimiserBornier));
    if (options.ForcerBornesCalculees)
        block.ForceBorne = true;
    return true;
}

// Numbers one circuit, ordinary or associated, in the caller's copy. True tells the caller to put
// that copy back into its array.
bool TRenameRun::NumberCircuitTerminals(TRecCir& rec)
{
    const int number = std::max(0, FDoc.GestionBorniers().IndexOf(rec.Bornier.NumBornier.text()));
    if (!NumberedOnTerminals(rec))
        return false;
    if (IsLockedForRename(rec, true)) {
        // Its numbers stay; numbering goes on after them.
        int last = 0;
        // This matters only when numbering runs on without filling gaps. If a locked circuit ends
        // at 12, the block's last used number becomes 12.
        if (!FDoc.FOptGen.OptPrefix.PrefixMateriel.OptimiserBornier && number > 0 &&
            LastBorneOfRange(rec.Bornier.BorneNum.text(), last))
            FLastUsedBorne[number] = last;
        return false;
    }
    TTRec item{};
    // BornesRequises reads a circuit through TTRec, so the record is laid over its start. The copy
    // also keeps its input apart from rec.Bornier, which AllocateBornes changes.
    std::memcpy(static_cast<void*>(&item), &rec, sizeof rec);
    const bool changed = AllocateBornes(rec.Bornier, item, 0);
    return changed;
}

// Reads the distribution afresh, numbers the block of one side and saves it itself, so callers
// have nothing to store back.
void TRenameRun::NumberIncomingTerminals(int side)
{
    TTRec rec{};
    if (!FDoc.LitTabKan(FCurDistrib, rec))
        return;
    const bool kan = rec.DebR.tRec == kRecKan;
    const bool retained = kan ? UpstreamLocked(rec.Kan.KanData.CircAmontKan.text(), QString())
                              : UpstreamLocked(rec.Tab.TabData.CircAmontN.text(), rec.Tab.TabData.CircAmontS.text());
    // A reference into rec: what AllocateBornes writes through it is what EcritTabKan saves.
    TBorniers& block = kan ? rec.Kan.Bornier : side == 2 ? rec.Tab.BornierS : rec.Tab.BornierN;
    if (!block.CablageBorne)
        return;
    if (retained) {
        int last = 0;
        const int number = std::max(0, FDoc.GestionBorniers().IndexOf(block.NumBornier.text()));
        if (!FDoc.FOptGen.OptPrefix.PrefixMateriel.OptimiserBornier && LastBorneOfRange(block.BorneNum.text(), last))
            FLastUsedBorne[number] = last;
        return;
    }
    const TBorniers before = block;
    const TTRec item = rec;
    AllocateBornes(block, item, side);
    // The bytes are compared instead of using the return value, because AllocateBornes also
    // returns false after emptying a range or naming a block, and those changes are saved too.
    if (std::memcmp(&before, &block, sizeof block) != 0)
        FDoc.EcritTabKan(FCurDistrib, rec);
}

// Renumbers the terminals of FCurDistrib. The steps depend on each other: options decide what is
// cleared, the block list gives the indexes, and retained numbers are taken before any are given
// out.
void TRenameRun::RenameBornes()
{
    // 1.
    Log(QStringLiteral("Bornes renommées pour la distibution %1"));
    // 2. The distribution's options.
    TTRec dist{};
    if (!FDoc.LitTabKan(FCurDistrib, dist))
        return;
    const bool kan = dist.DebR.tRec == kRecKan;
    const TSchematique& schema = kan ? dist.Kan.Schematique : dist.Tab.Schematique;
    FBornierPE = schema.BornierPE;
    FBornierPuissance = schema.BornierPuissance;
    FBornierAsso = schema.BornierAsso;
    // One wired side is enough for a board; NumberIncomingTerminals then tests the side it is
    // asked for.
    FBornierArrive = kan ? bool(dist.Kan.Bornier.CablageBorne)
                         : dist.Tab.BornierN.CablageBorne || dist.Tab.BornierS.CablageBorne;
    // 3. What the distribution does not number loses its numbers.
    if (!FBornierArrive)
        ClearBornes(0);
    if (!FBornierPuissance)
        ClearBornes(1);
    if (!FBornierAsso)
        ClearBornes(2);
    if (!FBornierArrive && !FBornierPuissance && !FBornierAsso)
        return;
    // 4. The blocks of the distribution and the retained numbers.
    FAutoNameBornes.clear();
    FLastUsedBorne.clear();
    FDoc.GestionBorniers().MakeListeBorniers(FCurDistrib);
    RegisterForcedBornes(FCurDistrib);
    // Numbers the items in array order. Circuits changed in the copy go back into the array, while
    // incoming lines are saved by NumberIncomingTerminals.
    auto number = [this](TCirArray& items) {
        for (int k = 0; k < items.Count(); ++k) {
            TTRec t = items.Items(k);
            const uint8_t type = t.DebR.tRec;
            if (IsCircuitRecord(type)) {
                if (NumberCircuitTerminals(t.Cir))
                    items.SetItems(k, t);
            } else if (type == kRecKan) {
                NumberIncomingTerminals(3);
            } else if (type == kRecTab || type == kRecTransfo) {
                // ModeTab was set in the copy by step 5 to tell the sides apart: 3 leads to side
                // 2, anything else to side 1.
                NumberIncomingTerminals(t.Tab.HorsData.ModeTab == 3 ? 2 : 1);
            }
        }
        WriteCirArray(items);
    };
    // 5. The incoming lines.
    if (FBornierArrive || FBornierAsso) {
        FCurrentBornier = 1;
        TCirArray items;
        // Gathers the associated circuits of one feeder and the incoming line itself, in diagram
        // order. For a main board the line is left out, but its associated circuits stay.
        auto side = [&](const QString& feeder, const TBorniers& block, bool mainBoard, uint8_t mode) {
            TCirArray some;
            if (FBornierAsso)
                CirAssoOf(FDoc, FCurDistrib, feeder, some);
            if (block.CablageBorne && !mainBoard) {
                TTRec copy = dist;
                if (!kan)
                    copy.Tab.HorsData.ModeTab = mode;
                InsertInDiagramOrder(some, copy);
            }
            for (int k = 0; k < some.Count(); ++k)
                items.Add(some.Items(k));
        };
        if (kan) {
            side(dist.Kan.KanData.CircAmontKan.text(), dist.Kan.Bornier, false, 0);
        } else if (dist.DebR.tRec == kRecTransfo) {
            side(dist.Tab.TabData.CircAmontN.text(), dist.Tab.BornierN, false, 1);
        } else {
            const QString n = dist.Tab.TabData.CircAmontN.text(), s = dist.Tab.TabData.CircAmontS.text();
            if (!n.isEmpty())
                side(n, dist.Tab.BornierN, FDoc.TabIsTGBTN(FCurDistrib), 1);
            // A feeder shared by both sides is gathered once, so its associated circuits are not
            // numbered twice.
            if (!s.isEmpty() && !SameRef(s, n))
                side(s, dist.Tab.BornierS, FDoc.TabIsTGBTS(FCurDistrib), 3);
        }
        number(items);
    }
    // 6. The outgoing circuits, each with its associated circuits.
    if (FBornierPuissance || FBornierAsso) {
        // Outgoing circuits go back to block 1, but the registers and last used numbers are kept,
        // so they do not reuse the numbers of the incoming lines.
        FCurrentBornier = 1;
        TListCircuits& list = FDoc.Circuits();
        for (int i = 1; i <= list.Count(); ++i) {
            if (!SameRef(list.GetIdx(i)->Cir.TabAmont, FCurDistrib))
                continue;
            TRecCir rec{};
            if (!FDoc.LitCir(i, rec))
                continue;
            TCirArray items;
            if (FBornierAsso)
                CirAssoOf(FDoc, FCurDistrib, rec.DataSais.RepCir.text(), items);
            // The circuit takes its diagram place among its associated circuits, and that order
            // decides who gets the lower numbers. With FBornierPuissance off, only the associated
            // ones are numbered.
            if (FBornierPuissance)
                InsertInDiagramOrder(items, rec);
            number(items);
        }
    }
}

} // namespace fer
