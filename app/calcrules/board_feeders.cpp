/*
 * Carries the results of a feeder circuit over to the board it feeds, and checks that the normal
 * and backup feeders of one board agree. The functions work on the document's working records,
 * FRecCan for the cable results and FRecFer for the upstream and downstream distributions, so
 * these must hold the circuit at hand before a call. Impedances are copied side by side through a
 * Side, which pairs upstream values with the board fields they lead to. The checks read the other
 * feeder from the project and report through a code, a content or the board's error state.
 */
#include "calcrules/board_feeders.h"

#include "boards/board_list.h"
#include "calcrules/tensions_vide.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/record_types.h"
#include "document/project_document.h"
#include "records/packed_field.h"
#include "records/rec_cir.h"
#include "calcrules/earth_presence.h"
#include "document/source_data.h"

#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

using C = TContenu;

constexpr double kSqrt3 = 1.7320508075688772;

bool In(C c, std::initializer_list<C> set)
{
    for (const C v : set)
        if (c == v)
            return true;
    return false;
}

// Codes 4, 5, 6 and 12 are the four-pole arrangements of the pole table; 10 and 13 are counted
// with them here.
bool P4(uint8_t pole) { return pole == 4 || pole == 5 || pole == 6 || pole == 10 || pole == 12 || pole == 13; }

// The range test relies on the numeric values of TContenu, so reordering that enumeration would
// change its outcome.
bool Triphase(C c) { return (static_cast<int>(c) >= 1 && static_cast<int>(c) <= 4) || c == C::tc3PPEN; }

// The upstream values of one side of the circuit and the fields of the fed board they go to.
struct Side {
    // The floats are copies taken when the Side is built. The packed fields lead into the board's
    // record, which is why a const Side can still write to it; the record must outlive the Side.
    float R0PhPhRef, R1PhPhRef, XPhRef, XPhPhRef, R0PhNeRef, R1PhNRef, XPhNRef;
    float R0PhPeRef, R1PhPERef, XPhPERef, R0PhTeRef, R1PhTeRef, XPhTeRef;
    float Ru0PhPh2, Xu0PhPh2, Ru1PhPh3, Xu1PhPh3, RPEAmont, DUamont;
    PackedField<float> R0PhPh, R1PhPh, XPh, XPhPh, R0PhNe, R1PhNe, XPhN, R0PhPe, R1PhPE, XPhPE;
    PackedField<float> R0PhTe, R1PhTe, XPhTe, R0Ph2, X0Ph2, R1Ph3, X1Ph3, RPECumule, DUamontTab;
};

// The values are matched to the members of Side by position alone. Nearly all share one type, so
// two swapped lines would compile and send an impedance to the wrong field.
Side Normale(TRecCan& c, TRecTab& t)
{
    TTabInfoData& i = t.InfoData;
    TCalculASI& a = t.CalculASI;
    return Side{c.R0PhPhRefAMN,
                c.R1PhPhRefAMN,
                c.XPhRefAMN,
                c.XPhPhRefAMN,
                c.R0PhNeRefAMN,
                c.R1PhNRefAMN,
                c.XPhNRefAMN,
                c.R0PhPeRefAMN,
                c.R1PhPERefAMN,
                c.XPhPERefAMN,
                c.R0PhTeRefAmN,
                c.R1PhTeRefAmN,
                c.XPhTeRefAmN,
                c.Ru0PhPh2AmN,
                c.Xu0PhPh2AmN,
                c.Ru1PhPh3AmN,
                c.Xu1PhPh3AmN,
                c.RPEAmontN,
                c.DUamontN,
                FER_PACKED_FIELD(i, R0PhPhAmN),
                FER_PACKED_FIELD(i, R1PhPhAmN),
                FER_PACKED_FIELD(i, XPhAmN),
                FER_PACKED_FIELD(i, XPhPhAmN),
                FER_PACKED_FIELD(i, R0PhNeAmN),
                FER_PACKED_FIELD(i, R1PhNeAmN),
                FER_PACKED_FIELD(i, XPhNAmN),
                FER_PACKED_FIELD(i, R0PhPeAmN),
                FER_PACKED_FIELD(i, R1PhPEAmN),
                FER_PACKED_FIELD(i, XPhPEAmN),
                FER_PACKED_FIELD(i, R0PhTeAmN),
                FER_PACKED_FIELD(i, R1PhTeAmN),
                FER_PACKED_FIELD(i, XPhTeAmN),
                FER_PACKED_FIELD(a, R0Ph2_N),
                FER_PACKED_FIELD(a, X0Ph2_N),
                FER_PACKED_FIELD(a, R1Ph3_N),
                FER_PACKED_FIELD(a, X1Ph3_N),
                FER_PACKED_FIELD(t, RPECumuleN),
                FER_PACKED_FIELD(t.NSData, DUamontTabN)};
}

// Same order as in Normale, with the backup fields; a member added to Side needs its line in both.
Side Secours(TRecCan& c, TRecTab& t)
{
    TTabInfoData& i = t.InfoData;
    TCalculASI& a = t.CalculASI;
    return Side{c.R0PhPhRefAMS,
                c.R1PhPhRefAMS,
                c.XPhRefAMS,
                c.XPhPhRefAMS,
                c.R0PhNeRefAMS,
                c.R1PhNRefAMS,
                c.XPhNRefAMS,
                c.R0PhPeRefAMS,
                c.R1PhPERefAMS,
                c.XPhPERefAMS,
                c.R0PhTeRefAmS,
                c.R1PhTeRefAmS,
                c.XPhTeRefAmS,
                c.Ru0PhPh2AmS,
                c.Xu0PhPh2AmS,
                c.Ru1PhPh3AmS,
                c.Xu1PhPh3AmS,
                c.RPEAmontS,
                c.DUamontS,
                FER_PACKED_FIELD(i, R0PhPhAmS),
                FER_PACKED_FIELD(i, R1PhPhAmS),
                FER_PACKED_FIELD(i, XPhAmS),
                FER_PACKED_FIELD(i, XPhPhAmS),
                FER_PACKED_FIELD(i, R0PhNeAmS),
                FER_PACKED_FIELD(i, R1PhNeAmS),
                FER_PACKED_FIELD(i, XPhNAmS),
                FER_PACKED_FIELD(i, R0PhPeAmS),
                FER_PACKED_FIELD(i, R1PhPEAmS),
                FER_PACKED_FIELD(i, XPhPEAmS),
                FER_PACKED_FIELD(i, R0PhTeAmS),
                FER_PACKED_FIELD(i, R1PhTeAmS),
                FER_PACKED_FIELD(i, XPhTeAmS),
                FER_PACKED_FIELD(a, R0Ph2_S),
                FER_PACKED_FIELD(a, X0Ph2_S),
                FER_PACKED_FIELD(a, R1Ph3_S),
                FER_PACKED_FIELD(a, X1Ph3_S),
                FER_PACKED_FIELD(t, RPECumuleS),
                FER_PACKED_FIELD(t.NSData, DUamontTabS)};
}

// Adds the circuit's own impedances to the upstream ones and stores the sums in the board. Later
// steps read back sums set earlier, so the phase-to-phase values come first and the earth values
// precede the protective conductor's fallback.
void CopieCote(TProjectDocument& doc, TRecCir& rec, const Side& s, bool normal)
{
    const TRecCan& c = doc.FRecCan;
    const TRecTab& t = doc.FRecFer.Aval.Tab;
    // A phase-to-phase loop runs through two phase conductors, hence the factor 2: a circuit value
    // of 0.01 on an upstream 0.05 gives 0.07. XPh concerns a single conductor and adds it once.
    s.R0PhPh.set(2 * c.R0Phcir + s.R0PhPhRef);
    s.R1PhPh.set(2 * c.R1PhCir + s.R1PhPhRef);
    s.XPhPh.set(2 * c.XPhCir + s.XPhPhRef);
    s.XPh.set(s.XPhRef + c.XPhCir);
    s.R0Ph2.set(2 * c.R0Phcir + s.Ru0PhPh2);
    s.X0Ph2.set(2 * c.XPhCir + s.Xu0PhPh2);
    s.R1Ph3.set(2 * c.R1PhCir + s.Ru1PhPh3);
    s.X1Ph3.set(2 * c.XPhCir + s.Xu1PhPh3);
    const C board = t.HorsData.ContenuTab;
    const C cir = rec.DataSais.CabContenu;
    if (In(board, {C::tc3PNT, C::tc3PN, C::tcPNT, C::tcPN, C::tc3PPEN})) {
        // A UPS board with a neutral may be fed by a circuit that has none. There is then no
        // neutral conductor to add, and the phase-to-phase sums stand in for the phase-to-neutral
        // ones.
        if (t.HorsData.ASI_Oui && In(cir, {C::tc3PT, C::tc3P, C::tc2P, C::tc2PT, C::tc1P, C::tc1PT})) {
            s.R0PhNe.set(s.R0PhPh.get()), s.R1PhNe.set(s.R1PhPh.get()), s.XPhN.set(s.XPhPh.get());
        } else {
            s.R0PhNe.set(s.R0PhNeRef + c.R0Phcir + c.R0Necir);
            s.R1PhNe.set(s.R1PhNRef + c.R1PhCir + c.R1NCir);
            s.XPhN.set(s.XPhNRef + c.XPhCir + c.XNCir);
        }
    } else {
        // Zeroed so that a board without neutral does not keep values from an earlier calculation.
        s.R0PhNe.set(0), s.R1PhNe.set(0), s.XPhN.set(0);
    }
    s.R0PhPe.set(s.R0PhPeRef + c.R0Phcir + c.R0Pecir);
    s.R1PhPE.set(s.R1PhPERef + c.R1PhCir + c.R1PECir);
    s.XPhPE.set(s.XPhPERef + c.XPhCir + c.XPECir);
    const float lep = 0; // a board tied to the local equipotential bond adds nothing more
    s.RPECumule.set(s.RPEAmont + c.R1PECir + lep);
    if (PresenceReseauTerre(doc, normal)) {
        s.R0PhTe.set(s.R0PhTeRef + c.R0Phcir + c.R0TeCir);
        s.R1PhTe.set(s.R1PhTeRef + c.R1PhCir + c.R1TeCir);
        s.XPhTe.set(s.XPhTeRef + c.XPhCir + c.XTeCir);
        // A circuit without any protective conductor impedance takes the loop through the earth
        // conductor instead, and the cumulated resistance follows the same path. All three parts
        // must be zero; a single non-zero one keeps the values set above.
        if (c.R0Pecir == 0 && c.R1PECir == 0 && c.XPECir == 0) {
            s.R0PhPe.set(s.R0PhTe.get()), s.R1PhPE.set(s.R1PhTe.get()), s.XPhPE.set(s.XPhTe.get());
            s.RPECumule.set(s.RPEAmont + c.R1TeCir + lep);
        }
    } else {
        s.R0PhTe.set(0), s.R1PhTe.set(0), s.XPhTe.set(0);
    }
    const TSourceData* src = normal ? doc.SourceNormale() : doc.SourceSecours();
    const bool horsEtude =
        rec.CirCalcule == TTypeCalcul::tc_HorsEtude || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    // In this case neither the circuit nor the upstream part contributes a drop, and the circuit's
    // own result is cleared as well. A missing source goes to the normal sum: 1.2 in the circuit
    // after 0.8 upstream gives 2.0.
    if (horsEtude && src != nullptr && src->FData.NatSource == 6) {
        s.DUamontTab.set(0);
        rec.CtrlX2.DUCir = 0;
    } else {
        s.DUamontTab.set(float(ChuteTensionCir(doc, rec.DataForc.NBCPH, rec, rec.DataForc.SPH)) + s.DUamont);
    }
}

// The earthing system and reference voltage of the distribution upstream of
// another feeder (a circuit mark, or a distribution itself).
bool LitAmontFeeder(TProjectDocument& doc, const QString& ref, TTRec& dist)
{
    TRecCir feeder{};
    // The mark read back must match as well; otherwise the reference is tried as the mark of a
    // distribution.
    if (doc.LitCir(ref, feeder) && SameRef(feeder.DataSais.RepCir.text(), ref))
        return doc.LitTabKan(feeder.DataSais.TabAmont.text(), dist);
    return doc.LitTabKan(ref, dist);
}

// Returns 0 for agreement or no source, 1 for a different earthing system, 2 for a different
// voltage. The earthing system is tested first, so 1 hides a voltage difference.
uint8_t VerifSource(const TProjectDocument& doc, const TSourceData* src, int16_t usAval)
{
    const uint8_t schema = doc.Amont() ? doc.Amont()->FSchemaReseauA : 0;
    if (src == nullptr)
        return 0;
    if (src->FData.Schema != schema)
        return 1;
    return TensionsEgales(src->FData.UTransfo, usAval) ? 0 : 2;
}

// Same codes as VerifSource, for a feeder that comes from a distribution; one that cannot be read
// counts as agreement.
uint8_t VerifDistribution(TProjectDocument& doc, const QString& ref, const TRecCir& rec, int16_t usAval)
{
    TTRec dist{};
    if (!LitAmontFeeder(doc, ref, dist))
        return 0;
    const bool kan = dist.recordType() == 27;
    const uint8_t schema = kan ? dist.Kan.KanData.KanNeutre : dist.Tab.TabData.TabNeutre;
    if (schema != (doc.Amont() ? doc.Amont()->FSchemaReseauA : 0))
        return 1;
    double u = kan ? dist.Kan.KanData.UsKan : dist.Tab.TabData.UsTab;
    const C contenu = kan ? dist.Kan.KanData.ContenuKan : dist.Tab.HorsData.ContenuTab;
    const C cir = rec.DataSais.CabContenu;
    // A phase-and-neutral circuit on a three-phase distribution delivers the phase-to-neutral
    // voltage: 400 / 1.732 = 230.9, compared as 231.
    if (Triphase(contenu) && (cir == C::tcPNT || cir == C::tcPN))
        u = std::nearbyint(u / kSqrt3);
    return TensionsEgales(static_cast<int16_t>(u), usAval) ? 0 : 2;
}

struct ContenuSchema {
    C contenu = C::tcNeant;
    uint8_t schema = 0;
};

// The content comes from the circuit, the earthing system from the distribution above it, or from
// the source when that distribution cannot be read. A position outside the circuit list is taken
// as a feed straight from the source, which then supplies both. With no source either, the result
// stays tcNeant and 0.
ContenuSchema GetContenuSchemaAlim(TProjectDocument& doc, int circuit, bool backup)
{
    ContenuSchema out;
    const TSourceData* src = backup ? doc.SourceSecours() : doc.SourceNormale();
    TRecCir rec{};
    if (circuit >= 1 && circuit <= doc.Circuits().Count()) {
        doc.Circuits().GetItems(circuit, rec);
        out.contenu = rec.DataSais.CabContenu;
        TTRec dist{};
        if (doc.LitTabKan(rec.DataSais.TabAmont.text(), dist))
            out.schema = dist.recordType() == 27 ? dist.Kan.KanData.KanNeutre : dist.Tab.TabData.TabNeutre;
        else if (src != nullptr)
            out.schema = src->FData.Schema;
        return out;
    }
    if (src != nullptr) {
        out.contenu = src->FData.NatureAlim;
        out.schema = src->FData.Schema;
    }
    return out;
}

} // namespace

void CopieImpedancesAmontTab(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& c = doc.FRecCan;
    TRecTab& t = doc.FRecFer.Aval.Tab;
    // Mode 1 fills the normal side, 3 the backup side and 2 both. The side left out keeps the
    // values it had.
    const uint8_t mode = rec.DataSais.ModeCir;
    if (mode == 1 || mode == 2)
        CopieCote(doc, rec, Normale(c, t), true);
    if (mode == 2 || mode == 3)
        CopieCote(doc, rec, Secours(c, t), false);
}

// The two sides are not interchangeable. With n as 3PN and s as 3PPEN, a four-pole poleS is
// enough; with n as 3PPEN and s as 3PN, both poles must be four-pole. Contents without a case,
// tc1P among them, are never compatible, not even with themselves.
bool TypesReseauCompatibles(TContenu n, TContenu s, uint8_t poleN, uint8_t poleS)
{
    switch (n) {
    case C::tc3PT:
    case C::tc3P: return s == C::tc3PT || s == C::tc3P;
    case C::tc3PNT:
    case C::tc3PN: return s == C::tc3PNT || s == C::tc3PN || P4(poleS);
    case C::tcPNT:
    case C::tcPN: return s == C::tcPNT || s == C::tcPN;
    case C::tc3PPEN: {
        const auto nul = [](uint8_t p) { return p == 0 || p == 20; };
        if (s == C::tc3PPEN && nul(poleN) && nul(poleS))
            return true;
        if (s == C::tc3PPEN && !P4(poleN) && !P4(poleS))
            return true;
        return P4(poleN) && P4(poleS);
    }
    case C::tc2P:
    case C::tc2PT: return s == C::tc2P || s == C::tc2PT;
    default: return false;
    }
}

uint8_t VerifTensionsAlimTab(TProjectDocument& doc, const QString& amontN, const TRecCir& rec, const QString& amontS)
{
    // Only a board with two distinct feeders has anything to compare.
    if (amontN.isEmpty() || amontS.isEmpty() || SameRef(amontN, amontS))
        return 0;
    TRecTab& aval = doc.FRecFer.Aval.Tab;
    const int16_t us = aval.TabData.UsTab;
    const QString rep = rec.DataSais.RepCir.text();
    // The circuit at hand is one of the two feeders; the check looks up the opposite one, with the
    // source of that side.
    const bool estNormale = SameRef(rep, amontN);
    const QString other = estNormale ? amontS : amontN;
    const TSourceData* src = estNormale ? doc.SourceSecours() : doc.SourceNormale();
    uint8_t result = 0;
    if (src != nullptr && SameRef(src->FData.Repere.text(), other))
        result = VerifSource(doc, src, us);
    else
        result = VerifDistribution(doc, other, rec, us);
    // A frequency mismatch replaces whatever code was found before.
    if (doc.SecoursExiste() && doc.SourceSecours()->FData.Frequence != doc.SourceNormale()->FData.Frequence)
        result = 5;
    // Only a mismatch writes the error state; a result of 0 leaves an earlier one in place.
    if (result != 0)
        aval.HorsData.ErroneTab = 16;
    return result;
}

// Gives the content the board should take from its two feeders. An inactive check, an unknown
// board, or one without two distinct feeders simply keeps the circuit's content; tcNeant means
// that the feeders disagree and that a warning was issued.
TContenu ContenuTabAlimNS(TProjectDocument& doc, const QString& board, bool secoursSeul, uint8_t poleS, uint8_t poleN,
                          bool actif, uint8_t schemaAmont, TContenu contenuCir)
{
    TContenu result = contenuCir;
    if (!actif)
        return result;
    // The selected board number has priority; the mark is searched only when that number is below
    // 1.
    int index = doc.FRecCan.NumTabSel;
    if (index < 1)
        index = doc.Tableaux().IndexOf(board);
    const TIdx* idx = index >= 1 ? doc.Tableaux().GetIdx(index) : nullptr;
    if (idx == nullptr || idx->Recept != 26 || idx->Distrib.AmontN.isEmpty() || idx->Distrib.AmontS.isEmpty() ||
        SameRef(idx->Distrib.AmontN.text(), idx->Distrib.AmontS.text()))
        return result;
    // Both sides start from the circuit at hand, then the opposite one is replaced: with
    // secoursSeul the circuit is the backup feeder, so the normal side is looked up.
    ContenuSchema n{contenuCir, schemaAmont}, s{contenuCir, schemaAmont};
    if (secoursSeul)
        n = GetContenuSchemaAlim(doc, doc.Circuits().NoItem(idx->Distrib.AmontN.text()), false);
    else
        s = GetContenuSchemaAlim(doc, doc.Circuits().NoItem(idx->Distrib.AmontS.text()), true);
    const bool g = TypesReseauCompatibles(n.contenu, s.contenu, poleN, poleS);
    const auto avecNeutre = [](C c) { return In(c, {C::tc3PNT, C::tc3PN, C::tc3PPEN}); };
    // When just one of the feeders is 3PPEN, the board takes the content of the other: 3PPEN with
    // 3PNT gives 3PNT.
    if (g && n.schema == 3 && s.schema == 3 && avecNeutre(n.contenu) && avecNeutre(s.contenu) &&
        ((n.contenu == C::tc3PPEN) != (s.contenu == C::tc3PPEN)))
        result = n.contenu == C::tc3PPEN ? s.contenu : n.contenu;
    if (g && n.schema == s.schema)
        return result;
    doc.Warning(
        board,
        QStringLiteral("Les alimentations du tableau %1 ont leurs schémas de liaisons à la terre, tension et/ou "
                       "polarité incohérents.")
            .arg(board),
        0, mtError);
    return TContenu::tcNeant;
}

void VerifProtTabPEN(TRecTab& rec)
{
    if (rec.HorsData.ContenuTab != C::tc3PPEN)
        return;
    // Protection bases 0 and 15 do not count as cutting, whatever pole code is stored with them.
    const auto coupe4 = [](bool set, uint8_t base, uint8_t pole) { return set && base != 0 && base != 15 && P4(pole); };
    // The normal feeder decides alone when there is one; the backup protection is examined only in
    // its absence.
    if (!rec.TabData.CircAmontN.isEmpty()) {
        if (coupe4(true, rec.TabData.ProtTabN, rec.NSData.PolProtN))
            rec.HorsData.ContenuTab = C::tc3PNT;
    } else if (coupe4(!rec.TabData.CircAmontS.isEmpty(), rec.TabData.ProtTabS, rec.NSData.PolProtS)) {
        rec.HorsData.ContenuTab = C::tc3PNT;
    }
}

void AvalPrendContenuDuDepart(TProjectDocument& doc, const TRecCir& rec)
{
    TTRec& aval = doc.FRecFer.Aval;
    if (rec.DataSais.TypRecepteur != 6 || aval.DebR.tRec != kRecTab || rec.DataSais.CabContenu == C::tcNeant)
        return;
    TRecTab& t = aval.Tab;
    // The working record may hold another board than the one this circuit feeds, so the marks must
    // agree before it is changed.
    if (t.TabData.RepTab.text().trimmed().compare(rec.CtrlX2.RepAval.text().trimmed(), Qt::CaseInsensitive) != 0)
        return;
    const bool normal = !t.TabData.CircAmontN.text().trimmed().isEmpty();
    const bool backup = !t.TabData.CircAmontS.text().trimmed().isEmpty();
    // With both feeders present, one circuit alone cannot settle the content, so the board keeps
    // its own.
    if (!(normal && backup))
        t.HorsData.ContenuTab = rec.DataSais.CabContenu;
}

void MajIDispoTabAval(TProjectDocument& doc, const TRecCir& rec, double courant)
{
    TRecTab& t = doc.FRecFer.Aval.Tab;
    const uint8_t mode = rec.DataSais.ModeCir;
    if (mode == 1 || mode == 2) {
        t.BilanData.IAutoriseTab = float(courant);
        // What remains after the board's current sum, rounded: 250 - 180.4 gives 70. An overloaded
        // board gets a negative value, 100 - 130 giving -30; nothing limits it to zero.
        t.BilanData.IDispoTab = float(std::nearbyint(courant - t.BilanData.SigmaITab));
    }
    if (mode == 2 || mode == 3) {
        t.BilanSecours.IAutoriseTabS = float(courant);
        t.BilanSecours.IDispoTabS = float(std::nearbyint(courant - t.BilanSecours.SigmaITabS));
    }
}

// Side 3 is the backup side and any other value the normal one. The current is raised only for a
// two-phase board below a three-phase distribution, and only above the UPS limit nI2Max.
double CorrigeCourantBiSurASI(TProjectDocument& doc, int side, double courant)
{
    const C fed = doc.FRecFer.Aval.Tab.HorsData.ContenuTab;
    const C amont = doc.FRecFer.Amont.recordType() == 27 ? doc.FRecFer.Amont.Kan.KanData.ContenuKan : doc.FRecFer.Amont.Tab.HorsData.ContenuTab;
    const TCAmont* a = doc.Amont();
    const bool backup = side == 3;
    // Without a UPS on that side there is no UPS value to exceed.
    if (a == nullptr || !(backup ? a->FAsiTrouveS : a->FAsiTrouveN))
        return courant;
    // The limit is compared with the current as received, before the factor 2/√3 is applied: 100
    // becomes about 115.5.
    if ((fed == C::tc2P || fed == C::tc2PT) && Triphase(amont) && courant > a->GetDonASI(backup ? 3 : 1).nI2Max)
        return 2 * courant / kSqrt3;
    return courant;
}

} // namespace fer
