/*
 * Builds the sets of contents, harmonic, protection and supply-mode codes that a choice list must
 * not offer, a set bit meaning excluded. Each public function that fills a set clears it first, so
 * nothing the caller left in it survives. The rules draw on the standard's code, the upstream
 * distribution record, the upstream data and the normal supply. SchemasPossibles and
 * VerifSchemaAmont can also rewrite the contents they receive, so a caller must read them again
 * afterwards.
 */
#include "calcrules/earthing_systems.h"

#include "boards/board_list.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "document/source_data.h"

#include <initializer_list>

namespace fer {

namespace {

using C = TContenu;

void Add(TValeursExclues& s, std::initializer_list<C> values)
{
    for (const C v : values)
        s.set(static_cast<uint8_t>(v));
}

// Both bounds are included. The ranges passed for contents rely on the numeric order of TContenu,
// so renumbering that enum would change what they exclude.
void AddRange(TValeursExclues& s, int from, int to)
{
    for (int v = from; v <= to; ++v)
        s.set(std::size_t(v));
}

bool In(C c, std::initializer_list<C> values)
{
    for (const C v : values)
        if (c == v)
            return true;
    return false;
}

bool Excluded(const TValeursExclues& s, C c) { return s.test(static_cast<uint8_t>(c)); }

const TRecSource* SourceNormale(const TProjectDocument& doc) { return doc.SourceNormale() ? &doc.SourceNormale()->FData : nullptr; }

// A missing normal supply is not a battery, so a true result also guarantees that the supply
// pointer is not null.
bool SourceBatterie(const TProjectDocument& doc)
{
    const TRecSource* s = SourceNormale(doc);
    return s != nullptr && s->NatSource == 8;
}

// A PEN counts as a protective conductor here, whereas DecodeSchemaLiaison reports tc3PPEN through
// pen alone and leaves pe false.
bool AvecPE(C c) { return In(c, {C::tc3PT, C::tc3PNT, C::tcPNT, C::tc3PPEN, C::tc2PT, C::tc1PT}); }

// Type 27 selects the Kan member of the record; any other type is read as a board.
uint8_t ModeDistribution(const TTRec& dist)
{
    return dist.recordType() == 27 ? dist.Kan.HorsData.ModeKan : dist.Tab.HorsData.ModeTab;
}

} // namespace

TSchemaLiaison DecodeSchemaLiaison(uint8_t, TContenu contenu, const QString& repPh)
{
    TSchemaLiaison r;
    r.repPh = repPh.left(3);
    switch (contenu) {
    case C::tc3PT: r.pe = true; break;
    case C::tc3PNT: r.phase = TPhase::TetraPh, r.neutre = r.pe = true; break;
    case C::tc3PN: r.phase = TPhase::TetraPh, r.neutre = true; break;
    case C::tc3PPEN: r.phase = TPhase::TetraPh, r.pen = true; break;
    case C::tcPNT: r.phase = TPhase::MonoPh, r.neutre = r.pe = true; break;
    case C::tcPN: r.phase = TPhase::MonoPh, r.neutre = true; break;
    case C::tc2P: r.phase = TPhase::BiPh; break;
    case C::tc2PT: r.phase = TPhase::BiPh, r.pe = true; break;
    case C::tc1P: r.phase = TPhase::MonoDC; break;
    case C::tc1PT: r.phase = TPhase::MonoDC, r.pe = true; break;
    // These keep the defaults of TSchemaLiaison: three-phase, with no neutral, PE or PEN.
    default: // none, 3P
        break;
    }
    return r;
}

void SchemasPossibles(TProjectDocument& doc, TContenu& contenu, uint8_t schema, TValeursExclues& exclus, uint8_t typeTransfo)
{
    exclus.reset();
    const TDefVarSi& n = doc.FRecCan.DefVar;
    if (schema == 4 || (n.CODE_NORME == 16 && schema == 2) || !n.Is1P1DAuto)
        Add(exclus, {C::tc1P, C::tc1PT});
    if (schema == 1)
        Add(exclus, {C::tc3PNT, C::tc3PN, C::tcPNT, C::tcPN, C::tc3PPEN});
    else if (schema == 2)
        Add(exclus, {C::tc3PPEN});
    else if (schema == 4)
        Add(exclus, {C::tc3PT, C::tc3P, C::tc3PPEN, C::tc2P, C::tc2PT});
    // Tests the contents as they were on entry, so it must stay ahead of the assignment at the
    // end. Contents that are not three-phase rule out the three-phase ones.
    if (In(contenu, {C::tcPNT, C::tcPN, C::tc2P, C::tc2PT, C::tc1P, C::tc1PT}))
        Add(exclus, {C::tc3PT, C::tc3PNT, C::tc3P, C::tc3PN, C::tc3PPEN});
    // This kind of transformer starts the set again, dropping the exclusions made above for the
    // system, the standard and the present contents.
    if (typeTransfo == 2) {
        exclus.reset();
        Add(exclus, {C::tc1P, C::tc1PT});
        if (schema != 3)
            Add(exclus, {C::tc3PPEN});
    }
    // Codes 0 to 4 and tc3PPEN count as three-phase. With schema 1, for example, tcPN gives false
    // and the contents become tc2PT, while tc3PN gives true and they become tc3PT.
    const bool triphase = static_cast<uint8_t>(contenu) < 5 || contenu == C::tc3PPEN;
    if (schema == 1)
        contenu = triphase ? C::tc3PT : C::tc2PT;
    else
        contenu = triphase ? C::tc3PNT : C::tcPNT;
}

void VerifSchemaAmont(TProjectDocument& doc, TRecCir& rec, TValeursExclues& exclus)
{
    exclus.reset();
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    C& contenu = rec.DataSais.CabContenu;
    // A battery supply is settled entirely in this block; the upstream phase, neutral and PEN
    // tests further down do not apply to it.
    if (SourceBatterie(doc)) {
        AddRange(exclus, 1, 7);
        for (const int c : {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121})
            if (code == c)
                Add(exclus, {C::tc2P, C::tc1P});
        const TRecSource* s = SourceNormale(doc);
        if (s->WithPtMilieuDC || s->Schema == 1)
            Add(exclus, {C::tc1P, C::tc1PT});
        // The replacement keeps the presence or absence of a protective conductor: an excluded
        // tc3PNT becomes tc2PT, an excluded tc3PN becomes tc2P.
        if (Excluded(exclus, contenu))
            contenu = AvecPE(contenu) ? C::tc2PT : C::tc2P;
        return;
    }
    Add(exclus, {C::tc1P, C::tc1PT});
    // Stands in for the upstream data when there is none. It must outlive the reference below,
    // which binds to it without a copy.
    const TDonAmont none;
    const TDonAmont& amont = doc.Amont() ? doc.Amont()->FData : none;
    if (amont.PhaseA == TPhase::MonoPh) {
        AddRange(exclus, 1, 4);
        AddRange(exclus, 7, 9);
    } else if (amont.PhaseA == TPhase::BiPh) {
        AddRange(exclus, 1, 4);
        AddRange(exclus, 7, 7);
    }
    if (!amont.AvecPENA)
        Add(exclus, {C::tc3PPEN});
    // A PEN upstream can also supply the neutral, so contents with a neutral are ruled out only
    // when both are absent.
    if (!amont.AvecPENA && !amont.AvecNA)
        Add(exclus, {C::tc3PNT, C::tc3PN, C::tcPNT, C::tcPN});
    if (rec.DataSais.TypRecepteur != 11)
        Add(exclus, {C::tc1P});
    // Every AC and DC contents code excluded (the single-pole-with-earth code
    // is always out here): nothing could be offered, so the single-phase
    // contents stay allowed and the inconsistency is reported.
    bool rienPossible = true;
    for (int v = 1; v <= 10; ++v)
        rienPossible = rienPossible && exclus.test(std::size_t(v));
    if (rienPossible) {
        exclus.reset(static_cast<uint8_t>(C::tcPN));
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Incohérence avec le schéma de la distribution amont.\rRecalculez la distribution "
                                   "amont."),
                    0, mtError);
    }
    // Runs after the test for an empty choice, so the exclusions added here can neither trigger
    // that warning nor be undone by it.
    if (AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu))
        Add(exclus, {C::tc3PT, C::tc3PNT, C::tcPNT, C::tc3PPEN, C::tc2PT, C::tc1PT});
    // The correction is delegated to an optional service. If it is not set, the circuit keeps its
    // excluded contents.
    if (Excluded(exclus, contenu) && doc.EditServices.AffectPolNwCir) {
        const bool transfo = doc.FRecFer.Amont.recordType() == 28 && rec.DataSais.JdbAmont.isEmpty();
        const uint8_t regNe = doc.Amont() ? doc.Amont()->FSchemaA : 0;
        doc.EditServices.AffectPolNwCir(rec, amont.PhaseA, regNe, transfo, amont.AvecPENA);
    }
}

void ContenusPossiblesHarmo(TProjectDocument& doc, const TRecCir&, TValeursExclues& exclus)
{
    exclus.reset();
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (code == 122 || code == 123 || code == 234 || code == 235) {
        exclus.set(3);
    } else {
        exclus.set(4);
        exclus.set(5);
    }
}

void ContenusPossiblesDC(TProjectDocument& doc, uint8_t protBase, uint8_t, TValeursExclues& exclus, uint8_t, bool,
                         TContenu contenu)
{
    exclus.reset();
    const bool batterie = SourceBatterie(doc);
    // Any one of these three conditions removes codes 2 to 5; code 6 goes only for a battery, and
    // not under the three standards tested below.
    if (batterie || contenu == C::tc3PPEN || protBase == 15)
        AddRange(exclus, 2, 5);
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (batterie && code != 225 && code != 230 && code != 233)
        exclus.set(6);
}

void AffecteModeAlimCir(TProjectDocument& doc, uint8_t typRecepteur, int cirIndex, TValeursExclues& exclus,
                        uint8_t modeDistrib)
{
    exclus.reset();
    if (modeDistrib == 0)
        modeDistrib = ModeDistribution(doc.FRecFer.Amont);
    const bool indexValide = cirIndex >= 1 && cirIndex <= doc.Circuits().Count();
    // Stays zero-initialised when the index is out of range; the tests on indexValide keep its
    // fields from being used in that case.
    TRecCir cir{};
    if (indexValide)
        doc.Circuits().GetItems(cirIndex, cir);
    int tabAval = 0;
    if (typRecepteur == 6 && indexValide) {
        const uint8_t mode = cir.DataSais.ModeCir;
        tabAval = doc.Tableaux().NoTabSuivCirMode(cir.DataSais.RepCir.text(), mode == 1 || mode == 2);
    }
    // Mode 1 or 3 upstream leaves only that same mode. Mode 2 excludes nothing unless the circuit
    // feeds a board that has two distinct feeders.
    if (modeDistrib == 1) {
        exclus.set(2), exclus.set(3);
    } else if (modeDistrib == 3) {
        exclus.set(1), exclus.set(2);
    } else if (modeDistrib == 2 && tabAval > 0) {
        const TIdx* idx = doc.Tableaux().GetIdx(tabAval);
        if (idx != nullptr && idx->Distrib.ModeSecTab == 2 && !idx->Distrib.AmontN.isEmpty() &&
            !idx->Distrib.AmontS.isEmpty() &&
            idx->Distrib.AmontN.text().compare(idx->Distrib.AmontS.text(), Qt::CaseInsensitive) != 0) {
            // With AmontN "C1" and AmontS "C2", circuit C1 loses modes 2 and 3 and keeps 1, while
            // C2 loses 1 and 2 and keeps 3. Case is ignored in the comparison.
            exclus.set(2);
            const QString rep = cir.DataSais.RepCir.text();
            if (idx->Distrib.AmontN.text().compare(rep, Qt::CaseInsensitive) == 0)
                exclus.set(3);
            if (idx->Distrib.AmontS.text().compare(rep, Qt::CaseInsensitive) == 0)
                exclus.set(1);
        }
    }
    if (!indexValide || cir.DataSais.JdbAmont.isEmpty())
        return;
    const int feeder = doc.Circuits().SearchJdb(cir.DataSais.TabAmont.text(), cir.DataSais.JdbAmont.text());
    if (feeder < 1)
        return;
    TRecCir f{};
    doc.Circuits().GetItems(feeder, f);
    // A busbar feeder in mode 1 or 3 overrides everything decided above, hence the new reset. In
    // any other mode the earlier exclusions stand.
    if (f.DataSais.ModeCir == 1) {
        exclus.reset();
        exclus.set(2), exclus.set(3);
    } else if (f.DataSais.ModeCir == 3) {
        exclus.reset();
        exclus.set(1), exclus.set(2);
    }
}

uint8_t ModeAlimAmontCir(TProjectDocument& doc, const TRecCir& rec)
{
    uint8_t mode = ModeDistribution(doc.FRecFer.Amont);
    if (rec.DataSais.JdbAmont.isEmpty())
        return mode;
    const int feeder = doc.Circuits().SearchJdb(rec.DataSais.TabAmont.text(), rec.DataSais.JdbAmont.text());
    if (feeder >= 1) {
        TRecCir f{};
        doc.Circuits().GetItems(feeder, f);
        // Only a one-sided feeder replaces the distribution's mode: with a distribution in mode 2,
        // a feeder in mode 3 gives 3 and a feeder in mode 2 leaves 2.
        if (f.DataSais.ModeCir == 1 || f.DataSais.ModeCir == 3)
            mode = f.DataSais.ModeCir;
    }
    return mode;
}

void HeriteRepPhAmont(TProjectDocument& doc, TRecCir& rec)
{
    if (SourceBatterie(doc)) {
        rec.DataHors.RepPh.clear();
        return;
    }
    const auto partiel = [](C c) { return In(c, {C::tcPNT, C::tcPN, C::tc2P, C::tc2PT, C::tc1P, C::tc1PT}); };
    // Both the circuit and its upstream must have contents that are not three-phase. Otherwise the
    // circuit's existing text is left untouched, not cleared as it is for a battery.
    if (!doc.Amont() || !partiel(rec.DataSais.CabContenu) || !partiel(doc.Amont()->FData.ContenuA))
        return;
    rec.DataHors.RepPh.setText(doc.Amont()->FData.RepPhA);
}

} // namespace fer
