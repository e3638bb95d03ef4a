// Reading the project into the general diagram's tree (the supplies, the
// circuits, the boards and busbar trunkings, each distribution merged into
// the circuit that feeds it, then linked), and the base distribution.
#include "generaldiagram/general_diagram.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "editing/diagram_order.h"
#include "records/tt_rec.h"
#include "services/program_limits.h"
#include "symbols/base_dao.h"
#include "symbols/diagram_log.h"

namespace fer {

namespace {

// Marks match whatever their letter case. Two empty names match too, so callers test for an empty
// name first where that would matter.
bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A network whose type is not known yet (a board the network check has not
// seen) counts as one under the standard, as it is calculated.
bool NetworkUnderStandard(TTypeReseau t)
{
    return t == TTypeReseau::tr_Norme || t == TTypeReseau::tr_CirVitauxNorme || t == TTypeReseau::tr_Inconnu;
}

// Zero and negative currents give an empty text, 12.5 gives "12.50A". A NaN compares false with
// everything, so it is let through explicitly and shows up in the text instead of vanishing.
QString Amps(float i)
{
    return (i > 0 || std::isnan(i)) ? QString::asprintf("%.2fA", double(i)) : QString();
}

} // namespace

// The symbol ids and the three options are copied once here, and the build steps below do not read
// them again. A change of library or preferences therefore needs a new diagram or a direct write
// to the public fields.
TGeneralDiagram::TGeneralDiagram(TProjectDocument& doc) : Doc(doc)
{
    const TSymboles& b = Bib();
    idcVert = b.Idc_Vrt();
    IdcNul = b.Idc_Nul();
    IDC_Tableau = b.SearchID16(sfRecepteur, 6, 2, kContLeftRight);
    IDC_ConnectTabCir = b.SearchID16(sfRecepteur, 6, 0, 38);
    IDC_DepartTableau = b.SearchID16(sfRecepteur, 6, 1, kContTopBottom);
    const TOptGrids& o = doc.FOptGen.OptGrids;
    Labels = o.UGEtiquettes;
    ArboComplete = o.UGArboComplete;
    CircTerminaux = o.UGCircTerminaux;
}

TGeneralDiagram::~TGeneralDiagram() = default;

// The project's own library access comes first, the shared one stands in when the project has
// none. Ownership stays with them.
TBaseDAO& TGeneralDiagram::Dao() const
{
    TBaseDAO* dao = Doc.Dao();
    return dao ? *dao : TBaseDAO::Main();
}

const TSymboles& TGeneralDiagram::Bib() const { return Dao().Bib(); }

int TGeneralDiagram::maxCirs() const { return MaxCirs(); }

// Keeps the text for the caller in Messages and logs it. The build goes on afterwards, so a
// warning means a node was left out or left unlinked, not that the build failed.
void TGeneralDiagram::warn(const QString& text)
{
    Messages << text;
    qCWarning(lcDiagrams).noquote() << text;
}

// Called once per record read. The exception leaves UpdateUnifGen uncaught, with CollCir partly
// filled and TabBase still null. In a batch run the flag is ignored.
void TGeneralDiagram::cancelCheck()
{
    if (!BatchMode && FCancelUpdate)
        throw ECancelUpdateIndex("Génération de l'unifilaire général interrompue par l'utilisateur");
}

// ---------------------------------------------------------------- nodes

void TGeneralDiagram::initSource(TCir& node, bool normal)
{
    // The node is reset before the test, so a missing supply leaves a blank node and not the
    // values of the build before.
    const TSourceData* src = normal ? Doc.SourceNormale() : Doc.SourceSecours();
    node = TCir{};
    if (!src)
        return;
    const TRecSource& rec = src->FData;
    node.NomCir = rec.Repere.text().left(26);
    // One column per source: a supply of 3 sources starts with width 3 and 3 downstream places.
    node.LargTab = node.LargTot = node.NbCirAval = rec.NbSources;
    node.Recept = 6;
    // Numbers above maxCirs() mark nodes that are not circuits of the list: +1 the normal supply,
    // +2 the backup one, and +3, given in readCir, the base node.
    node.NoIndex = maxCirs() + (normal ? 1 : 2);
    node.NomTab = normal ? Doc.RepereTGBTN() : Doc.RepereTGBTS();
    TTRec board{};
    if (!node.NomTab.isEmpty() && Doc.LitTabKan(node.NomTab, board)) {
        node.ProtTab = normal ? board.Tab.TabData.ProtTabN : board.Tab.TabData.ProtTabS;
        node.ProtUCTab = std::max<uint8_t>(1, normal ? board.Tab.TabData.ProtUCN : board.Tab.TabData.ProtUCS);
        const int no = Doc.TableauxItems().NoItem(node.NomTab);
        if (const TIdx* idx = Doc.TableauxItems().GetIdx(no))
            node.aRecalc = idx->Etat;
        const TTypeReseau net = board.Tab.TypeReseau;
        // The circuit side depends on the nature of the source, and on the normal supply only. The
        // downstream side depends on the board's network, and takes the circuit side's value when
        // that network is not under the standard.
        node.TypeCalculCir = normal && rec.NatSource == 6 ? TTypeCalcul::tc_AutreReferentiel : TTypeCalcul::tc_Complet;
        node.TypeCalculAval = NetworkUnderStandard(net)
                                  ? TTypeCalcul::tc_Complet
                                  : node.TypeCalculCir;
    }
    node.Locked = rec.Verrou;
    node.Mode = normal ? 1 : 3;
}

// Fills a node from an index entry. `recordKind` 0 means a circuit, and `number` is then its place
// in the circuit list. 26 and 28 are boards and 27 a trunking, numbered in their own lists. For
// those, NomCir receives the name of the feeding circuit, which MergeTabCirs later uses to find
// it.
void TGeneralDiagram::readCir(const TIdx& entry, int number, TCir& node, uint8_t recordKind)
{
    node = TCir{};
    node.NoIndex = number;
    node.FileSeek = entry.IdxSeek;
    node.Recept = recordKind ? recordKind : entry.Recept;
    if (recordKind == 0) {
        node.EntryTabAmont = entry.Cir.TabAmont.text();
        node.EntryJdbAmont = entry.Cir.JdbAmont.text();
        // Kind 11 keeps only its upstream names, enough to be linked into the tree. It has no
        // name, symbols or state.
        if (entry.Recept == 11)
            return;
        TRecCir rec{};
        Doc.LitCir(number, rec);
        node.NomCir = entry.Repere.text();
        const uint8_t k = entry.Recept;
        // The feeding kinds carry the name of what they feed: a distribution for 6, 7 and 9, a
        // sub-busbar for 10. Links are later searched by this name.
        if (k == 6 || k == 7 || k == 9)
            node.NomTab = entry.Cir.RepAval.text();
        else if (k == 10)
            node.NomTab = entry.Cir.JdBAval.text();
        QString retires;
        // BuildCir works on `rec`, so it has to run before the symbol line is taken from that
        // record.
        Dao().BuildCir(rec, Doc.DistribIsTab(rec.DataSais.TabAmont.text()), retires, false);
        node.Symboles = TSymbolLine::From(rec.DataUnif.Symboles);
        node.Designation = rec.DataSais.zDesiCir.text();
        node.Consommation = rec.DataSais.Consommation.text();
        node.aRecalc = entry.Etat;
        node.Locked = rec.DataSais.Verrou;
        node.Mode = entry.Cir.ModeCir;
        node.ProtCir = rec.DataSais.ProtBase;
        node.ProtUCCir = rec.DataSais.ProtUC;
        node.TypeCalculCir = node.TypeCalculAval = rec.CirCalcule;
        // The other reference is kept only if the TabIsC14100 callback is set and accepts the
        // upstream board. In the other cases both sides go back to the complete calculation.
        if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel &&
            !(Doc.TabIsC14100 && Doc.TabIsC14100(entry.Cir.TabAmont.text())))
            node.TypeCalculCir = node.TypeCalculAval = TTypeCalcul::tc_Complet;
        // A state of the circuit's own wins. Only a circuit with state 0 takes over its
        // distribution's, and only the values 2 and 16. A circuit of mode 2, on both supplies,
        // asks with mode 0.
        if (node.aRecalc == 0) {
            const uint8_t d = GetEtatDistribution(Doc, entry.Cir.ModeCir == 2 ? 0 : entry.Cir.ModeCir,
                                                  entry.Cir.TabAmont.text());
            if (d == 2 || d == 16)
                node.aRecalc = d;
        }
        return;
    }
    // A distribution.
    node.NomTab = entry.Repere.text();
    node.aRecalc = entry.Etat;
    TTRec rec{};
    Doc.LitTabKan(node.NomTab, rec);
    if (recordKind == 27) {
        const TRecKan& k = rec.Kan;
        node.ProtTab = node.ProtUCTab = 0;
        node.NomCir = entry.Distrib.AmontN.text();
        node.Consommation = Amps(k.ResultKan.SigmaIKan);
        node.IDispoTab = k.ResultKan.IDispoKan;
        node.Mode = k.HorsData.ModeKan;
        node.Locked = Doc.KanaPrefs().IsKanaVerrouille(node.NomTab);
        node.TypeCalculAval = node.TypeCalculCir;
    } else {
        const TRecTab& t = rec.Tab;
        node.Mode = t.HorsData.ModeTab;
        node.Consommation = Amps(t.BilanData.SigmaITab);
        node.IDispoTab = t.BilanData.IDispoTab;
        // A board has one set of protections and one feeder per supply, so the same board gives
        // different nodes in the two views.
        if (View == 0) {
            node.ProtTab = t.TabData.ProtTabN;
            node.ProtUCTab = std::max<uint8_t>(1, t.TabData.ProtUCN);
            node.NomCir = entry.Distrib.AmontN.text();
        } else {
            node.ProtTab = t.TabData.ProtTabS;
            node.ProtUCTab = std::max<uint8_t>(1, t.TabData.ProtUCS);
            node.NomCir = entry.Distrib.AmontS.text();
        }
        node.Locked = Doc.Tableaux().IsTableauVerrouille(node.NomTab);
        if (Doc.TabIsTGBTN(node.NomTab)) {
            const TSourceData* s = Doc.SourceNormale();
            node.TypeCalculCir = s && s->FData.NatSource == 6 ? TTypeCalcul::tc_AutreReferentiel : TTypeCalcul::tc_Complet;
        }
        node.TypeCalculAval = NetworkUnderStandard(t.TypeReseau)
                                  ? TTypeCalcul::tc_Complet
                                  : TTypeCalcul::tc_AutreReferentiel;
    }
    // The distribution that the supply shown feeds becomes the base node.
    if (!FNomCirAmontBase.isEmpty() && Same(node.NomCir, FNomCirAmontBase)) {
        node.NomCir = NomCirAmontTGBT;
        if (BaseSelection.isEmpty())
            BaseSelection = node.NomTab;
        (View == 0 ? SourceN : SourceS).NomTab = node.NomTab;
        node.Mode = View == 0 ? 1 : 3;
        node.Recept = 6;
        node.NoIndex = maxCirs() + 3;
        node.Amont = node.Next = node.Prev = nullptr;
    }
}

// Distributions are left out of the name and index dictionaries: they bear the name of their
// feeding circuit and a number from another list, and would be confused with circuits.
void TGeneralDiagram::addCir(const TIdx& entry, int number, uint8_t recordKind)
{
    TCir* n = CollCir.Add();
    readCir(entry, number, *n, recordKind);
    if (n->Recept < 26 || n->Recept > 28) {
        CollCir.EnterName(n);
        CollCir.EnterIndex(n, true);
    }
}

// Mode 1 is the normal supply, 3 the backup, 2 both, so a mode 2 element shows in either view.
bool TGeneralDiagram::ModeInSource(uint8_t mode) const
{
    return mode == 2 || (View == 0 && mode == 1) || (View == 1 && mode == 3);
}

// Fills CollCir in a fixed order. The supplies come first because readCir recognises the base
// distribution by FNomCirAmontBase. Merging waits until circuits and distributions are all read,
// and linking until the distributions are folded into their circuits.
void TGeneralDiagram::BuildCollCir()
{
    // 1. The supplies.
    initSource(SourceN, true);
    // Without a backup supply the view is forced back to the normal one, whatever the caller had
    // asked.
    if (Doc.SecoursExiste())
        initSource(SourceS, false);
    else
        View = 0;
    // 2. The supply shown and its counts.
    FNomCirAmontBase = View == 0 ? SourceN.NomCir : SourceS.NomCir;
    PremierTableau = Doc.TabSuivCir(FNomCirAmontBase);
    NbSourcesN = Doc.SourceNormale() ? Doc.SourceNormale()->FData.NbSources : 0;
    NbSourcesS = Doc.SecoursExiste() && Doc.SourceSecours() ? Doc.SourceSecours()->FData.NbSources : 0;
    NbSources = View == 0 ? NbSourcesN : NbSourcesS;
    NomCirAmontTGBT = FNomCirAmontBase;
    // 4. The circuits of the view.
    TListCircuits& circuits = Doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e)
            continue;
        if (ModeInSource(e->Cir.ModeCir)) {
            addCir(*e, i, 0);
        } else if (e->Recept == 6) {
            // A feeder belonging to the other supply is still kept when its board is on both. With
            // View 0, a mode 3 circuit feeding a board of mode 2 is read, while one feeding a mode
            // 3 board is not.
            const int b = Doc.TableauxItems().NoItem(e->Cir.RepAval.text());
            const TIdx* board = b > 0 ? Doc.TableauxItems().GetIdx(b) : nullptr;
            if (!board)
                warn(QStringLiteral("Tableau erroné à supprimer (T1)"));
            else if (board->Distrib.ModeSecTab == 2)
                addCir(*e, i, 0);
        }
        cancelCheck();
    }
    // 5. The boards whose upstream sides are known.
    const auto known = [&](const QString& amont, const TCir& supply) {
        // An upstream side is accepted when it is empty, is the supply itself, or names an
        // existing circuit. A board failing on either side is skipped without a warning.
        return amont.isEmpty() || Same(amont, supply.NomCir) || circuits.IndexOf(amont) > 0;
    };
    TAfrListItems& boards = Doc.TableauxItems();
    for (int i = 1; i <= boards.Count(); ++i) {
        const TIdx* e = boards.GetIdx(i);
        if (!e || !known(e->Distrib.AmontN.text(), SourceN) || !known(e->Distrib.AmontS.text(), SourceS))
            continue;
        if (ModeInSource(e->Distrib.ModeSecTab)) {
            TTRec rec{};
            Doc.LitTabKan(e->Repere.text(), rec);
            addCir(*e, i, rec.DebR.tRec == 28 ? 28 : 26);
        }
        cancelCheck();
    }
    // 6. The busbar trunkings fed by a circuit.
    TAfrListItems& kans = Doc.KanaPrefsItems();
    for (int i = 1; i <= kans.Count(); ++i) {
        const TIdx* e = kans.GetIdx(i);
        // Trunkings are tested on their normal side only, which must name an existing circuit.
        if (e && circuits.IndexOf(e->Distrib.AmontN.text()) > 0 && ModeInSource(e->Distrib.ModeSecTab))
            addCir(*e, i, 27);
        cancelCheck();
    }
    // 7-8.
    MergeTabCirs();
    CreateTree();
    UpdateSources();
}

// Each distribution hands its name, protections, available current and downstream calculation kind
// to the circuit that feeds it, so one node then stands for both. The base node has kind 6 and is
// passed over. Kind 255 marks a distribution already merged.
void TGeneralDiagram::MergeTabCirs()
{
    std::vector<TCir*> dropped;
    for (int i = 0; i < CollCir.Count(); ++i) {
        TCir* d = CollCir.At(i);
        if (d->Recept < 26 || d->Recept > 28)
            continue;
        TCir* c = CollCir.FindCir(d->NomCir);
        if (!c) {
            warn(QStringLiteral("Le circuit amont \"%1\" du tableau %2 n'existe pas").arg(d->NomCir, d->NomTab));
            dropped.push_back(d);
            continue;
        }
        c->NomTab = d->NomTab;
        c->ProtTab = d->ProtTab;
        c->ProtUCTab = d->ProtUCTab;
        c->IDispoTab = d->IDispoTab;
        c->TypeCalculAval = d->TypeCalculAval;
        if (c != d)
            d->Recept = 255;
    }
    for (int i = 0; i < CollCir.Count(); ++i) {
        TCir* d = CollCir.At(i);
        if (d->Recept == 255 || (d->Recept >= 26 && d->Recept <= 28 && d->NoIndex != maxCirs() + 3))
            dropped.push_back(d);
    }
    for (TCir* d : dropped)
        CollCir.Delete(d);
}

// Finds the upstream board, then the sub-busbar inside that board. Amont is only provisional here:
// CreateTree reads it and then sets it again through addCirFils.
void TGeneralDiagram::createTabLinks(TCir* node)
{
    if (node->NoIndex == maxCirs() + 3)
        return;
    const QString b = node->EntryTabAmont, j = node->EntryJdbAmont;
    if (!b.isEmpty()) {
        // A board not found by name may be the main board of a supply. The circuit is then hung on
        // the base node.
        if (TCir* t = CollCir.FindCirTab(nullptr, b, false, View))
            node->TabAmont = t;
        else if (Same(b, SourceN.NomTab) || Same(b, SourceS.NomTab))
            for (int i = 0; i < CollCir.Count(); ++i)
                if (CollCir.At(i)->NoIndex == maxCirs() + 3)
                    node->TabAmont = CollCir.At(i);
    } else if (node->Recept != 201) {
        warn(QStringLiteral("CreateTabLinks / Le tableau %1 n'a pas d'amont").arg(node->NomCir));
    }
    // The busbar is searched within the board just found, since the search is given that board's
    // name. Without a board there is no busbar link.
    if (!j.isEmpty() && node->TabAmont) {
        const QString tabName = node->TabAmont->NomTab;
        if (TCir* a = CollCir.FindCirTab(&tabName, j, true, View)) {
            node->Amont = a;
            const uint8_t p = Dao().FindIdxObjet(sfRecepteur, a->Symboles, 255);
            if (p >= 1 && p <= 10)
                a->Symboles[p] = idcVert;
        }
    }
}

// Appends `fils` after the last child, so children keep the order of CollCir. With A and B
// present, C gets Prev = B and B gets Next = C. Next is cleared and the parent's count raised, so
// a node must be added once only.
void TGeneralDiagram::addCirFils(TCir* pere, TCir* fils)
{
    if (!fils || !pere) {
        warn(!fils && !pere ? QStringLiteral("AddCirFils : Père et Fils NULS")
             : !fils        ? QStringLiteral("AddCirFils : Fils NUL (Père=%1)").arg(pere->NomCir)
                            : QStringLiteral("AddCirFils : Père NUL (Fils=%1)").arg(fils->NomCir));
        return;
    }
    fils->Amont = pere;
    ++pere->NbCirAval;
    fils->Next = nullptr;
    if (!pere->Aval) {
        pere->Aval = fils;
        fils->Prev = nullptr;
        return;
    }
    TCir* last = pere->Aval;
    while (last->Next)
        last = last->Next;
    last->Next = fils;
    fils->Prev = last;
}

// Links are first resolved for all nodes, then turned into child chains. Nodes that feed something
// are linked before the others. A node for which no parent was found stays in CollCir but outside
// the tree.
void TGeneralDiagram::CreateTree()
{
    // The links of the feeders first, then of the other nodes.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < CollCir.Count(); ++i) {
            TCir* n = CollCir.At(i);
            const bool feeder = n->Recept == 6 || n->Recept == 7 || n->Recept == 9 || n->Recept == 10;
            if (feeder == (pass == 0)) {
                try {
                    createTabLinks(n);
                } catch (...) {
                }
            }
        }
    for (int i = 0; i < CollCir.Count(); ++i) {
        TCir* n = CollCir.At(i);
        if (n->NoIndex == maxCirs() + 3)
            continue;
        // A sub-busbar wins over the board that holds it, so a circuit under a busbar hangs below
        // the busbar's node and not beside it.
        TCir* parent = n->Amont ? n->Amont : n->TabAmont;
        if (parent) {
            n->Amont = nullptr;
            addCirFils(parent, n);
        }
    }
    fillBaseUGen();
}

// Lists the distributions that can serve as base, last node first. Sub-busbars, kind 10, are left
// out. UpdateUnifGen checks the selection against this list.
void TGeneralDiagram::fillBaseUGen()
{
    BaseList.clear();
    for (int i = CollCir.Count() - 1; i >= 0; --i) {
        const TCir* n = CollCir.At(i);
        if (!n->NomTab.isEmpty() && n->Recept != 10 && ModeInSource(n->Mode) &&
            (n->Recept == 6 || n->Recept == 7 || n->Recept == 9))
            BaseList << n->NomTab;
    }
}

// Has to follow the merge, since the protections it copies reach the supply's node from its board.
void TGeneralDiagram::UpdateSources()
{
    TCir& supply = View == 0 ? SourceN : SourceS;
    if (TCir* n = CollCir.FindCir(supply.NomCir)) {
        supply.ProtTab = n->ProtTab;
        supply.ProtUCTab = n->ProtUCTab;
        supply.aRecalc = n->aRecalc;
    }
    const TSourceData* s = Doc.SourceNormale();
    SourceN.TypeCalculCir = s && s->FData.NatSource == 6 ? TTypeCalcul::tc_AutreReferentiel : TTypeCalcul::tc_Complet;
    SourceS.TypeCalculCir = TTypeCalcul::tc_Complet;
}

// Rebuilds everything from the project. BaseSelection is the one thing kept from the build before,
// so the chosen base survives a refresh as long as it is still in BaseList. The options are kept
// as well.
void TGeneralDiagram::UpdateUnifGen()
{
    CollCir.Clear();
    CirData.Clear();
    CirEtiq.clear();
    Messages.clear();
    TabBase = nullptr;
    LargeurGrilleMax = 0;
    // Sorting comes before reading because nodes take their numbers from the positions in the
    // circuit list.
    TriCirsSuivantSchema(Doc, QString());
    BuildCollCir();
    // 9-10. The base distribution.
    if (!BaseSelection.isEmpty() && !BaseList.contains(BaseSelection, Qt::CaseInsensitive))
        BaseSelection.clear();
    // With no selection the base node is taken, and the first node of the collection when there is
    // none.
    if (BaseSelection.isEmpty()) {
        TabBase = CollCir.Count() ? CollCir.At(0) : nullptr;
        for (int i = 0; i < CollCir.Count(); ++i)
            if (CollCir.At(i)->NoIndex == maxCirs() + 3)
                TabBase = CollCir.At(i);
    } else {
        // Tried in turn: the node feeding the selected distribution, the base node if it bears
        // that name, then the first node. After this TabBase is null only when the collection is
        // empty.
        TabBase = CollCir.FindCirTab(nullptr, BaseSelection, false, View);
        if (!TabBase)
            for (int i = 0; i < CollCir.Count(); ++i)
                if (CollCir.At(i)->NoIndex == maxCirs() + 3 && Same(CollCir.At(i)->NomTab, BaseSelection))
                    TabBase = CollCir.At(i);
        if (!TabBase && CollCir.Count())
            TabBase = CollCir.At(0);
    }
    // A batch run returns quietly with TabBase null and nothing placed, an interactive one throws.
    if (CollCir.Count() == 0) {
        if (!BatchMode)
            throw ECreateIndexUnifGen("Erreur de composition de l'unifilaire général");
        return;
    }
    // 11-12.
    CollCir.RebuildDictionaries();
    // Placement relies on the widths, so they are computed first, on the finished tree.
    CalcLargeurs();
    DessineTableauBase(TabBase->NomCir, true);
}

} // namespace fer
