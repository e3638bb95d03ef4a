/*
 * Gathers what a distribution sees upstream into one TRecupDonTab, from which another project can
 * take its source. The two Copier functions drive the work: a Recup function fills the record, the
 * user is asked about a merge when the distribution is fed both ways (mode 2), FusionneRecupNS
 * folds the backup side into the normal one, and the record goes to the exchange file. Each side
 * travels as a TCoteCopie: read from the impedance block, corrected, for a main board overwritten
 * with its supply's values, then put into a slot by poseCote. Suffixes N and S mark the normal and
 * backup slots.
 */
#include "calcrules/upstream_copy.h"

#include "calcrules/lvlv_fault_loop.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/upstream_exchange_file.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace fer {

namespace {

// The thirteen loop values of one side, in the order the impedance blocks
// and the copied record hold them (normal side at 0, backup side at 52).
struct TCote {
    float R0PhPh, R1PhPh, XPh, XPhPh, R0PhNe, R1PhNe, XPhNe, R0PhPe, R1PhPe, XPhPe, R0PhTe, R1PhTe, XPhTe;
};
// Sides are copied as raw bytes: thirteen 4-byte floats make 52, which is where the backup half
// must start. These checks stop the build when a size or start shifts, but they do not see two
// floats swapped inside a half; that order has to be kept by hand.
static_assert(sizeof(TCote) == 52);
static_assert(offsetof(TRecupDonTab, R0PhPh_S) == 52);
static_assert(offsetof(TTabInfoData, R0PhPhAmS) == 52);
static_assert(offsetof(TKanInfoData, R0PhPhAmS) == 52);

template <typename TBlock>
TCote coteDe(const TBlock& block, bool normal)
{
    TCote c{};
    // Copying bytes sets no alignment demand on the block, unlike reading it through a TCote
    // pointer.
    std::memcpy(&c, reinterpret_cast<const char*>(&block) + (normal ? 0 : 52), sizeof c);
    return c;
}

// A side as the copy keeps it: its loops, and the values of the maximum
// currents that the blocks do not hold.
struct TCoteCopie {
    TCote c{};
    float xPhNeMin = 0, x0PhPe = 0, x0PhTe = 0, rpe = 0;
    bool terre = false;
};

// The slot is chosen apart from the side the values come from, because a board with a backup
// supply alone stores them in the normal slot.
void poseCote(TRecupDonTab& out, bool slotNormal, const TCoteCopie& s)
{
    std::memcpy(reinterpret_cast<char*>(&out) + (slotNormal ? 0 : 52), &s.c, sizeof s.c);
    if (slotNormal) {
        out.XPhNeMin_N = s.xPhNeMin, out.X0PhPe_N = s.x0PhPe, out.X0PhTe_N = s.x0PhTe, out.RPECumuleN = s.rpe;
    } else {
        out.XPhNeMin_S = s.xPhNeMin, out.X0PhPe_S = s.x0PhPe, out.X0PhTe_S = s.x0PhTe, out.RPECumuleS = s.rpe;
    }
    // The flag is only raised here, so a second side without an earth network leaves the first
    // side's answer standing.
    if (s.terre)
        out.ReseauTerre_Oui = true;
}

const TSourceData* sourceDe(const TProjectDocument& doc, bool normal)
{
    return normal ? doc.SourceNormale() : doc.SourceSecours();
}

// The supply of the side has an earth network the calculation takes.
bool terreSource(const TProjectDocument& doc, bool normal)
{
    const TSourceData* s = sourceDe(doc, normal);
    return doc.FOptCalc.OptCalcCab.PresenceReseauTerre && s &&
           s->FData.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
}

// Without an upstream calculation the result is a default TSrce, and callers need no null test.
TSrce srceDe(const TProjectDocument& doc, bool normal)
{
    const TCAmont* amont = doc.Amont();
    return amont ? (normal ? amont->FSrceN : amont->FSrceS) : TSrce{};
}

// The earth loop completed by the earth network of the upstream circuit
// `feeder`: false when the circuit cannot be read.
bool boucleTerre(TProjectDocument& doc, const QString& feeder, const TSrce& src, TCoteCopie& s, bool board)
{
    auto cir = std::make_unique<TRecCir>();
    if (feeder.isEmpty() || !doc.LitCir(feeder, *cir))
        return false;
    TResTerre t = cir->ReseauTerre;
    CalculRXResTerre(doc, t, true);
    const float r = t.Rte, x = t.Xte;
    // The loops are kept as they were, because XPhTe is overwritten before x0PhTe needs its old
    // value; reading s.c there would count x twice.
    const TCote am = s.c;
    // Only the R1 loop takes the resistivity coefficient: with r = 10 and a coefficient of 1.2,
    // R1PhTe grows by 12 and R0PhTe by 10.
    s.c.R1PhTe = r * doc.FOptCalc.OptCalcCab.KRho1Te + am.R1PhTe;
    s.c.XPhTe = am.XPhTe + x;
    s.c.R0PhTe = am.R0PhTe + r;
    // The source's X1PhTe share is taken out and its X0PhTe put in its place, then the earth
    // network's reactance is added.
    s.x0PhTe = am.XPhTe - src.X1PhTe + src.X0PhTe + x;
    // For a board the earth loop replaces the PE loop as the origin of rpe, overwriting what
    // coteBloc stored.
    if (board)
        s.rpe = s.c.R1PhTe - s.c.R1PhPh / 2;
    s.terre = true;
    return true;
}

// The side of a distribution's impedance block: its phase reactance doubled,
// its PE resistance taken apart, its PE loop corrected when an LV/LV
// transformer feeds it.
template <typename TInfo>
TCoteCopie coteBloc(TProjectDocument& doc, const TInfo& info, bool normal, const QString& repere, TContenu contenu,
                    uint8_t neutre)
{
    TCoteCopie s;
    s.c = coteDe(info, normal);
    s.c.XPh *= 2;
    // Half the phase-to-phase resistance stands for one phase, and the rest of the loop is the PE:
    // 0.050 with R1PhPh = 0.040 leaves 0.030. It is taken before the transformer correction below,
    // so it comes from the uncorrected loop.
    s.rpe = s.c.R1PhPe - s.c.R1PhPh / 2;
    // The side flag is inverted for this call: it is true for the backup side.
    AjusteZBoucleBTBT(doc, !normal, s.c.R1PhPe, s.c.XPhPe, repere, contenu, neutre);
    return s;
}

// The side of a board from its impedance block (steps 2 to 4), its PE loop
// corrected when an LV/LV transformer feeds it.
TCoteCopie coteTableau(TProjectDocument& doc, const TTabInfoData& base, const TRecTab& rec, bool normal, double ku)
{
    TCoteCopie s = coteBloc(doc, rec.InfoData, normal, rec.TabData.RepTab.text(), rec.HorsData.ContenuTab,
                            rec.TabData.TabNeutre);
    const TSrce src = srceDe(doc, normal);
    // This starts from the form's base block, not from rec.InfoData, and adds the source's X0PhNe
    // scaled by the ratio: 0.5 × 0.020 + 0.004 gives 0.014.
    s.xPhNeMin = float(ku * src.X0PhNe + coteDe(base, normal).XPhNe);
    // With this neutral code the PE values are the phase-to-phase ones; XPh has already been
    // doubled by coteBloc, so it must not be doubled again.
    if (rec.TabData.TabNeutre == 1) {
        s.c.R0PhPe = s.c.R0PhPh;
        s.x0PhPe = s.c.XPh;
    } else {
        // XPhPe has been through the transformer correction by now; only the source's part of it
        // is changed from X1 to X0.
        s.x0PhPe = float(s.c.XPhPe + ku * (src.X0PhPe - src.X1PhPe));
    }
    // The result is not tested: if the feeder cannot be read, the side keeps its block values and
    // terre stays false.
    if (terreSource(doc, normal) && !rec.HorsData.TabAvecT && !rec.HorsData.TabAvecPEN)
        boucleTerre(doc, normal ? rec.TabData.CircAmontN.text() : rec.TabData.CircAmontS.text(), src, s, true);
    return s;
}

// The side of a board that is the main board of its supply: the supply's
// own impedances, and its UPS loops in the given slot.
TCoteCopie coteSource(const TProjectDocument& doc, const TRecSource& g, bool normal, const TCoteCopie& block,
                      TCalculASI& asi, bool slotNormal)
{
    // Starting from the block side keeps its earth loops (the PhTe values), which the supply does
    // not overwrite below.
    TCoteCopie s = block;
    s.c.R0PhPh = g.R0PhPhG, s.c.R1PhPh = g.R1PhPhG, s.c.XPh = 2 * g.XPhG, s.c.XPhPh = g.XPhPhG;
    s.c.R0PhNe = g.R0PhNG, s.c.R1PhNe = g.R1PhNG, s.c.XPhNe = g.XPhNG;
    s.c.R0PhPe = g.R0PhPeG, s.c.R1PhPe = g.R1PhPeG, s.c.XPhPe = g.XPhPeG;
    s.xPhNeMin = g.XPhNGMin;
    s.x0PhPe = g.XPhPeMinG;
    s.rpe = g.R1PhPeG - g.R1PhPhG / 2;
    s.terre = terreSource(doc, normal);
    // The slot, not the side, decides where the UPS loops go, so they land beside the impedances
    // placed by poseCote.
    if (slotNormal) {
        asi.R0Ph2_N = g.R0PhPhG, asi.X0Ph2_N = g.XPhG, asi.R1Ph3_N = g.R1PhPhG, asi.X1Ph3_N = g.XPhPhG;
    } else {
        asi.R0Ph2_S = g.R0PhPhG, asi.X0Ph2_S = g.XPhG, asi.R1Ph3_S = g.R1PhPhG, asi.X1Ph3_S = g.XPhPhG;
    }
    return s;
}

// Step 1, common to boards and trunkings.
void commun(const TProjectDocument& doc, TRecupDonTab& out, float inTransfo, const QString& guid, TDateTime modif)
{
    // Starting from a fresh record means nothing is carried over from an earlier copy, and fields
    // left unset later keep their defaults.
    out = TRecupDonTab{};
    out.INTransfo = inTransfo;
    const TSourceData* n = doc.SourceNormale();
    if (n)
        out.NameNormeSrc.setText(n->FData.NameNorme.text());
    out.AffaireSrc.setText(doc.FileName());
    out.GUIDTableauSrc.setText(guid);
    out.DateSaveTableauSrc = modif;
    // A starting value: RecupDonTableau may replace it with that of the feeder or of the supply.
    out.ULMaxi = n && n->FData.NatSource == 8 ? 3 : 1;
}

// Step 5's options, common to boards and trunkings.
void options(TRecupDonTab& out, const TTabOptions& o, uint8_t idxTempInter, bool si, bool du, bool ci, bool cc)
{
    out.LocDeclasstTh = o.LocDeclasstTh;
    out.LocDeclasstFus = o.LocDeclasstFus;
    out.LocTetaProtDis = o.LocTetaProtDis;
    out.LocTetaProtPdj = o.LocTetaProtPdj;
    out.IdxTempInter = idxTempInter;
    out.IsCalcSI = si, out.IsCalcDU = du, out.IsCalcCI = ci, out.IsCalcCC = cc;
}

// Step 6: the UPS found upstream, when the distribution holds none itself.
void upsAmont(const TProjectDocument& doc, TRecupDonTab& out)
{
    const TCAmont* amont = doc.Amont();
    if (!amont)
        return;
    if (amont->FAsiTrouveN)
        out.DataASIN = amont->GetDonASI(1);
    if (amont->FAsiTrouveS)
        out.DataASIS = amont->GetDonASI(3);
    // The flag is combined with its earlier value, so finding no UPS upstream never lowers it.
    out.ASI_Oui = out.ASI_Oui || amont->FAsiTrouveN || amont->FAsiTrouveS;
}

// An empty feeder name or an unreadable circuit gives back `defaut`.
uint8_t ulMaxiAmont(TProjectDocument& doc, const QString& feeder, uint8_t defaut)
{
    auto cir = std::make_unique<TRecCir>();
    return !feeder.isEmpty() && doc.LitCir(feeder, *cir) ? cir->CtrlX2.ULMaxi : defaut;
}

float module(float r, float x) { return std::sqrt(r * r + x * x); }

// The backup pair when its modulus is the smaller (`plusPetit`) or the
// larger, else the normal pair.
std::pair<float, float> choisit(float rn, float xn, float rs, float xs, bool plusPetit)
{
    const float mn = module(rn, xn), ms = module(rs, xs);
    // R and X move together, so the result is a real loop and not a mix of two sides. For (3, 4)
    // and (0, 6) the moduli are 5 and 6: the smaller is the normal pair, the larger the backup
    // one. On a tie the normal pair stays.
    return (plusPetit ? ms < mn : ms > mn) ? std::pair{rs, xs} : std::pair{rn, xn};
}

bool demandeFusion(QWidget* parent)
{
    const QString question = QStringLiteral("%1%2").arg(
        QStringLiteral("Les données copiées seront utilisables dans une nouvelle affaire.\r"),
        QStringLiteral("Voulez-vous fusionner les données de l'arrivée N avec celles de l'arrivée S pour former un "
                       "tableau NS dans la nouvelle affaire ?"));
    // Any answer but Yes leaves the two sides apart.
    return MessageDlgEx(question, mtConfirmation, btn(mbYes) | btn(mbNo), 0, parent) == mrYes;
}

} // namespace

// Mode 2 fills both slots and mode 3 puts the backup side into the normal slot; any other mode is
// handled as normal supply alone. The loops are computed first, then the fields common to all
// modes are set.
bool RecupDonTableau(TProjectDocument& doc, const TTabInfoData& base, const TRecTab& rec, float inTransfo,
                     TRecupDonTab& out, double kuS, double kuN)
{
    commun(doc, out, inTransfo, rec.TabEx.GUID.text(), rec.HorsData.TabModif);
    const uint8_t mode = rec.HorsData.ModeTab;
    const QString repere = rec.TabData.RepTab.text();
    // A working copy: coteSource and the slot move below change it, and it reaches `out` only once
    // the sides are done, leaving the board's record untouched.
    TCalculASI asi = rec.CalculASI;
    if (mode == 2) {
        // Both sides in their own slots, each main board with its supply's values.
        for (const bool normal : {true, false}) {
            // The block side is built even for a main board, since coteSource takes its earth
            // loops from it.
            TCoteCopie s = coteTableau(doc, base, rec, normal, normal ? kuN : kuS);
            const TSourceData* src = sourceDe(doc, normal);
            if (src && (normal ? doc.TabIsTGBTN(repere) : doc.TabIsTGBTS(repere)))
                s = coteSource(doc, src->FData, normal, s, asi, normal);
            poseCote(out, normal, s);
        }
        out.DeltaU_N = rec.NSData.DUamontTabN;
        out.DeltaU_S = rec.NSData.DUamontTabS;
        // With two supplies the normal side's feeder alone decides this value.
        out.ULMaxi = ulMaxiAmont(doc, rec.TabData.CircAmontN.text(), out.ULMaxi);
    } else {
        // One supply: its side goes into the normal slots.
        const bool normal = mode != 3;
        TCoteCopie s = coteTableau(doc, base, rec, normal, normal ? kuN : kuS);
        const TSourceData* src = sourceDe(doc, normal);
        if (!normal) {
            // The move must come before coteSource, which for a backup main board writes the
            // supply's loops into these same normal slots; done later, it would overwrite them.
            asi.R0Ph2_N = asi.R0Ph2_S, asi.X0Ph2_N = asi.X0Ph2_S, asi.R1Ph3_N = asi.R1Ph3_S, asi.X1Ph3_N = asi.X1Ph3_S;
            asi.R0Ph2_S = asi.X0Ph2_S = asi.R1Ph3_S = asi.X1Ph3_S = 0;
        }
        if (src && (normal ? doc.TabIsTGBTN(repere) : doc.TabIsTGBTS(repere))) {
            s = coteSource(doc, src->FData, normal, s, asi, true);
            if (normal)
                out.ULMaxi = src->FData.ULMaxi;
        } else {
            out.ULMaxi = ulMaxiAmont(doc, normal ? rec.TabData.CircAmontN.text() : rec.TabData.CircAmontS.text(),
                                     out.ULMaxi);
        }
        poseCote(out, true, s);
        out.DeltaU_N = normal ? rec.NSData.DUamontTabN : rec.NSData.DUamontTabS;
    }
    out.CalculASI = asi;
    // 5. The board's voltages, contents and options.
    out.ModeTab = mode;
    out.ContenuTab = rec.HorsData.ContenuTab;
    out.TabNeutre = rec.TabData.TabNeutre;
    out.UsTab = rec.TabData.UsTab;
    out.U0Tab = rec.TabData.U0Tab;
    options(out, rec.TabOptions, rec.IdxTempInter, rec.IsCalcSI, rec.IsCalcDU, rec.IsCalcCI, rec.IsCalcCC);
    // 6. Its UPS, else the one found upstream.
    if (rec.HorsData.ASI_Oui) {
        // The board's own UPS serves both sides, and the upstream search is then skipped.
        out.DataASIN = out.DataASIS = doc.FRecFer.AvalAsi.AsiData;
        out.ASI_Oui = true;
    } else {
        upsAmont(doc, out);
    }
    return true;
}

// Unlike a board, a trunking keeps each side in its own slot in every mode. Its block already
// includes the trunking itself, so the X0 values are found by exchanging the source's share rather
// than by adding to a base block.
bool RecupDonKan(TProjectDocument& doc, const TRecKan& rec, float inTransfo, TRecupDonTab& out)
{
    commun(doc, out, inTransfo, rec.KanEx.GUID.text(), rec.HorsData.KanModif);
    const uint8_t mode = rec.HorsData.ModeKan;
    const TCAmont* amont = doc.Amont();
    for (const bool normal : {true, false}) {
        // Mode 3 skips the normal side and mode 1 the backup side; the skipped slot keeps the
        // defaults set by commun.
        if (normal ? mode == 3 : mode == 1)
            continue;
        TCoteCopie s = coteBloc(doc, rec.InfoData, normal, rec.KanData.RepKan.text(), rec.KanData.ContenuKan,
                                rec.KanData.KanNeutre);
        const TSrce src = srceDe(doc, normal);
        // Without an upstream calculation the ratio is 1 and the source is a default one.
        const double k1 = amont ? amont->BTBTAmont.GetKuPrimSec(normal, TContenu::tcPNT) : 1.0;
        // The source's XPhNe share is replaced by its X0PhNe: a block value of 0.030 with 0.010,
        // 0.006 and a ratio of 1 gives 0.026.
        s.xPhNeMin = float(coteDe(rec.InfoData, normal).XPhNe - k1 * (src.XPhNe - src.X0PhNe));
        // The block is read again because s.c.XPhPe may have been changed by the transformer
        // correction.
        s.x0PhPe = float(coteDe(rec.InfoData, normal).XPhPe - k1 * (src.X1PhPe - src.X0PhPe));
        // The last argument keeps rpe as derived from the PE loop, where a board takes it from the
        // earth loop.
        if (terreSource(doc, normal))
            boucleTerre(doc, rec.KanData.CircAmontKan.text(), src, s, false);
        poseCote(out, normal, s);
    }
    out.CalculASI = rec.CalculASI;
    out.ModeTab = mode;
    out.ContenuTab = rec.KanData.ContenuKan;
    out.TabNeutre = rec.KanData.KanNeutre;
    out.UsTab = rec.KanData.UsKan;
    out.U0Tab = rec.KanData.U0Kan;
    // The trunking has one voltage drop, that at its downstream end, and both sides receive it.
    out.DeltaU_N = out.DeltaU_S = rec.ResultKan.DUavalK;
    options(out, rec.TabOptions, rec.IdxTempInter, rec.IsCalcSI, rec.IsCalcDU, rec.IsCalcCI, rec.IsCalcCC);
    upsAmont(doc, out);
    return true;
}

// Works in place and expects both slots filled. Comparisons come first and the clearing last,
// since each choice needs the backup values intact.
void FusionneRecupNS(TRecupDonTab& r)
{
    // 1. The loops, pair by pair (the record is packed: through values).
    std::pair<float, float> p;
    p = choisit(r.R0PhPh_N, r.XPh_N, r.R0PhPh_S, r.XPh_S, true), r.R0PhPh_N = p.first, r.XPh_N = p.second;
    p = choisit(r.R0PhNe_N, r.XPhNeMin_N, r.R0PhNe_S, r.XPhNeMin_S, true), r.R0PhNe_N = p.first, r.XPhNeMin_N = p.second;
    // This test must stay ahead of the next choice, which puts the smaller pair into the normal
    // slot: after it the backup could no longer be strictly smaller, and its PE resistance would
    // never be taken.
    if (module(r.R0PhPe_S, r.X0PhPe_S) < module(r.R0PhPe_N, r.X0PhPe_N))
        r.RPECumuleN = r.RPECumuleS;
    p = choisit(r.R0PhPe_N, r.X0PhPe_N, r.R0PhPe_S, r.X0PhPe_S, true), r.R0PhPe_N = p.first, r.X0PhPe_N = p.second;
    p = choisit(r.R0PhTe_N, r.X0PhTe_N, r.R0PhTe_S, r.X0PhTe_S, true), r.R0PhTe_N = p.first, r.X0PhTe_N = p.second;
    // The UPS loops and modes are changed in this copy and written back at the very end; a change
    // made directly to r.CalculASI in between would be lost.
    TCalculASI u = r.CalculASI;
    p = choisit(u.R1Ph3_N, u.X1Ph3_N, u.R1Ph3_S, u.X1Ph3_S, true), u.R1Ph3_N = p.first, u.X1Ph3_N = p.second;
    p = choisit(u.R0Ph2_N, u.X0Ph2_N, u.R0Ph2_S, u.X0Ph2_S, true), u.R0Ph2_N = p.first, u.X0Ph2_N = p.second;
    p = choisit(r.R1PhPh_N, r.XPhPh_N, r.R1PhPh_S, r.XPhPh_S, false), r.R1PhPh_N = p.first, r.XPhPh_N = p.second;
    p = choisit(r.R1PhNe_N, r.XPhNe_N, r.R1PhNe_S, r.XPhNe_S, false), r.R1PhNe_N = p.first, r.XPhNe_N = p.second;
    p = choisit(r.R1PhPe_N, r.XPhPe_N, r.R1PhPe_S, r.XPhPe_S, false), r.R1PhPe_N = p.first, r.XPhPe_N = p.second;
    p = choisit(r.R1PhTe_N, r.XPhTe_N, r.R1PhTe_S, r.XPhTe_S, false), r.R1PhTe_N = p.first, r.XPhTe_N = p.second;
    // 2. The UPS: the larger one's maximum data, else the backup's minimum data.
    TDataAsi n = r.DataASIN;
    const TDataAsi s = r.DataASIS;
    // Total power is compared, not unit power: two units of 100 (200) outweigh one of 160. On a
    // tie the normal UPS stays.
    if (s.ASI_Puissance * s.ASI_NbreMax > n.ASI_Puissance * n.ASI_NbreMax) {
        n.ASI_Catalogue = s.ASI_Catalogue;
        n.IDFabricant = s.IDFabricant;
        n.ASI_Reference = s.ASI_Reference;
        n.CodeTKR = s.CodeTKR;
        n.ASI_Un = s.ASI_Un;
        // The count becomes 1 in step 4, so the whole power is folded into a single unit: 2 × 100
        // is stored as 200.
        n.ASI_Puissance = s.ASI_Puissance * s.ASI_NbreMax;
        n.nI3Max = s.nI3Max, n.t3Max = s.t3Max, n.nI2Max = s.nI2Max, n.t2Max = s.t2Max;
        n.nI1Max = s.nI1Max, n.t1Max = s.t1Max;
        TModeFncASI m = u.ModeFncASIN;
        const TModeFncASI ms = u.ModeFncASIS;
        m.ModI3Max = ms.ModI3Max, m.ModI2Max = ms.ModI2Max, m.ModI1Max = ms.ModI1Max, m.ModIFMax = ms.ModIFMax;
        u.ModeFncASIN = m;
    } else {
        n.nI3Min = s.nI3Min, n.t3Min = s.t3Min, n.nI2Min = s.nI2Min, n.t2Min = s.t2Min;
        n.nI1Min = s.nI1Min, n.t1Min = s.t1Min;
        TModeFncASI m = u.ModeFncASIN;
        const TModeFncASI ms = u.ModeFncASIS;
        m.ModI3Min = ms.ModI3Min, m.ModI2Min = ms.ModI2Min, m.ModI1Min = ms.ModI1Min, m.ModIFMin = ms.ModIFMin;
        u.ModeFncASIN = m;
    }
    // 3. The larger voltage drop.
    r.DeltaU_N = std::max<float>(r.DeltaU_N, r.DeltaU_S);
    // 4. One UPS of each side; the backup side cleared.
    n.ASI_NbreMin = 1;
    // Set only now, because the comparison in step 2 multiplies by the original counts.
    n.ASI_NbreMax = 1;
    r.DataASIN = n;
    u.ModeFncASIS = TModeFncASI{};
    TDataAsi vide{};
    // The emptied backup UPS still carries counts of 1, like the merged one.
    vide.ASI_NbreMin = 1;
    vide.ASI_NbreMax = 1;
    r.DataASIS = vide;
    r.R0PhPh_S = r.R1PhPh_S = r.XPh_S = r.XPhPh_S = 0;
    r.R0PhNe_S = r.R1PhNe_S = r.XPhNe_S = 0;
    r.R0PhPe_S = r.R1PhPe_S = r.XPhPe_S = 0;
    r.XPhNeMin_S = r.X0PhPe_S = 0;
    r.DeltaU_S = 0;
    r.RPECumuleS = 0;
    u.R1Ph3_S = u.X1Ph3_S = u.R0Ph2_S = u.X0Ph2_S = 0;
    r.CalculASI = u;
}

// Declining the merge does not cancel the copy: the record is written with both sides. The result
// tells only whether the writing succeeded, as the filling always returns true.
bool CopierDonneesRX(TProjectDocument& doc, const TTabInfoData& base, const TRecTab& rec, float inTransfo, double kuS,
                     double kuN, QWidget* parent, const QString& file)
{
    TRecupDonTab r{};
    RecupDonTableau(doc, base, rec, inTransfo, r, kuS, kuN);
    if (rec.HorsData.ModeTab == 2 && demandeFusion(parent))
        FusionneRecupNS(r);
    return EcritEchangeRX(r, file.isEmpty() ? FichierEchangeRX() : file);
}

// Follows the same path as the board copy, with ModeKan deciding whether the merge is offered.
bool CopierDonneesRXKan(TProjectDocument& doc, const TRecKan& rec, float inTransfo, QWidget* parent,
                        const QString& file)
{
    TRecupDonTab r{};
    RecupDonKan(doc, rec, inTransfo, r);
    if (rec.HorsData.ModeKan == 2 && demandeFusion(parent))
        FusionneRecupNS(r);
    return EcritEchangeRX(r, file.isEmpty() ? FichierEchangeRX() : file);
}

} // namespace fer
