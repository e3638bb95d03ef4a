/*
 * Works out the vital kind of a distribution from what supplies it, and climbs from a circuit
 * towards its supply to find the first element that falls short. The climb does not call the two
 * distribution functions: it reads the kind and time stored in the index items, which must
 * therefore be current before it runs. Those functions and the climb answer none or 0 for a
 * standard that IsVitalStandard rejects, while ReseauVitalRequis goes by its own list of excluded
 * standards.
 */
#include "projectwindow/vital_network.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

int CodeNorme(const TProjectDocument& doc) { return doc.FRecCan.DefVar.CODE_NORME; }

bool DureesVerifiees(const TProjectDocument& doc)
{
    return doc.FOptCalc.OptCalc.VitalVerifTemps != TTypeVitalVerifTemps::tvtNeant;
}

// Receivers of final circuits (motor, socket, lighting, heating, other, capacitor).
bool RecepteurFinal(uint8_t kind) { return In(kind, {1, 2, 3, 4, 5, 8}); }

// The UPS item of a board, found by the board's GUID; none when it has none.
const TIdx* AsiOfBoard(TMDIChild& doc, const QString& guid)
{
    if (guid.isEmpty())
        return nullptr;
    TListASI& asi = doc.AsiList();
    for (int i = 1; i <= asi.Count(); ++i)
        if (const TIdx* item = asi.GetIdx(i); item && SameRef(item->GUID.text(), guid))
            return item;
    return nullptr;
}

// Keeps the search's answer: a later non-zero kind replaces an earlier one.
struct TVitalSearch {
    TTypeVital kind = TTypeVital::tvNeant;
    uint8_t temps = 0;
    bool Done() const { return kind == TTypeVital::tvSecurite; }
    // Safety is final, a critical answer can still be replaced, and a zero kind never erases one.
    // The time always comes with the kind taken: critical with 60 followed by safety with 30 ends
    // as safety with 30, not 60. Kinds above 2 count as safety.
    void Take(uint8_t k, uint8_t t)
    {
        if (k == 0 || Done())
            return;
        kind = TTypeVital(std::min<uint8_t>(k, 2));
        temps = t;
    }
};

} // namespace

bool IsVitalStandard(int codeNorme)
{
    return In(codeNorme, {104, 107, 110, 119, 120, 121}) || (codeNorme >= 228 && codeNorme <= 233);
}

uint8_t VitalAlimToVitalCir(uint8_t vitalAlim) { return vitalAlim == 1 || vitalAlim == 2 ? vitalAlim : 0; }

bool IsFireSafetyVisible(const TProjectDocument& doc) { return IsFireSafetyVisible(CodeNorme(doc)); }

bool ReseauVitalRequis(const TProjectDocument& doc, const TRecCir& rec)
{
    if (In(CodeNorme(doc), {134, 135, 136, 145, 148, 151, 159, 168, 216}))
        return false;
    const TCirVital& v = rec.CirVital;
    // Circuits that feed a distribution are not final receivers and so give false here. A local or
    // redundant safety supply also lifts the need.
    return RecepteurFinal(rec.DataSais.TypRecepteur) && v.VitalRecepteur != TTypeRecepteurVital::trvNeant &&
           v.VitalAlimSecurite != TTypeAlimCircuitVital::tavAlimLocale &&
           v.VitalAlimSecurite != TTypeAlimCircuitVital::tavRedondant;
}

// The candidates are tried from the supply down to the feeders until one gives safety. A critical
// one does not stop the search, so a safety backup feeder still wins over a critical normal one.
// The time is a single byte, so a UPS time of 300 is taken as 255.
TTypeVital DistributionVitaleTab(TMDIChild& doc, const TRecTab& rec, uint8_t& tempsFonct)
{
    tempsFonct = 0;
    if (!IsVitalStandard(CodeNorme(doc)))
        return TTypeVital::tvNeant;
    TVitalSearch search;
    const QString ref = rec.TabData.RepTab.text();
    // 1. and 2. The main board of a supply takes the supply's.
    if (doc.TabIsTGBTN(ref))
        if (const TSourceData* s = doc.SourceNormale())
            search.Take(VitalAlimToVitalCir(uint8_t(s->FData.VitalAlimSecours)), s->FData.VitalDureeFonct);
    if (!search.Done() && doc.TabIsTGBTS(ref))
        if (const TSourceData* s = doc.SourceSecours())
            search.Take(VitalAlimToVitalCir(uint8_t(s->FData.VitalAlimSecours)), s->FData.VitalDureeFonct);
    // 3. The UPS that feeds it.
    if (!search.Done())
        if (const TIdx* asi = AsiOfBoard(doc, rec.TabEx.GUID.text()))
            search.Take(VitalAlimToVitalCir(asi->Asi.VitalASI), uint8_t(std::clamp(asi->Asi.VitalDureeFonctASI, 0, 255)));
    // 4. Its feeding circuits, normal then backup.
    for (bool normal : {true, false}) {
        if (search.Done())
            break;
        const int no = doc.Tableaux().NoCirAlimTab(ref, normal);
        if (const TIdx* cir = no > 0 ? doc.Circuits().GetIdx(no) : nullptr; cir && cir->Cir.VitalCir != 0)
            search.Take(cir->Cir.VitalCir, cir->Cir.VitalDureeFonct);
    }
    tempsFonct = search.temps;
    return search.kind;
}

TTypeVital DistributionVitaleKan(TMDIChild& doc, const TRecKan& rec, uint8_t& tempsFonct)
{
    tempsFonct = 0;
    if (!IsVitalStandard(CodeNorme(doc)))
        return TTypeVital::tvNeant;
    // The feeding circuit is the only origin of a trunking's kind; without one the answer is none
    // and the time stays 0.
    const int no = doc.KanaPrefs().NoCirAlimTab(rec.KanData.RepKan.text());
    const TIdx* cir = no > 0 ? doc.Circuits().GetIdx(no) : nullptr;
    if (!cir)
        return TTypeVital::tvNeant;
    tempsFonct = cir->Cir.VitalDureeIncendie;
    return TTypeVital(std::min<uint8_t>(cir->Cir.VitalCir, 2));
}

uint8_t ReseauVitalOk(TMDIChild& doc, const TRecCir& rec, QString& repereDuDefaut)
{
    repereDuDefaut.clear();
    if (!IsVitalStandard(CodeNorme(doc)) || rec.CirVital.VitalCir == TTypeVital::tvNeant)
        return 0;
    const TRecCir& origine = rec;
    const bool distribution = In(origine.DataSais.TypRecepteur, {6, 7, 9});
    // The required kind r and time d are fixed by the starting circuit and applied unchanged at
    // each level. A circuit feeding a distribution is held to its own kind and fire duration, a
    // final one to its receiver's kind and operating time.
    const int r = distribution ? int(origine.CirVital.VitalCir) : int(origine.CirVital.VitalRecepteur);
    const int d = distribution ? origine.CirVital.DureeIncendie : origine.CirVital.VitalDureeFonct;
    const bool durees = DureesVerifiees(doc);
    // The whole climb stays on the side of the starting circuit: this flag picks the main board
    // test, the supply and the feeder name at each level, whatever the mode of the circuits met on
    // the way.
    const bool modeNormal = origine.DataSais.ModeCir == 1;
    // With d at 0 a path without fault gives 128 and a circuit fault 129, so a non-zero result
    // does not by itself mean a fault.
    const auto finish = [&](uint8_t code) { return uint8_t(d == 0 ? code + vdSansDuree : code); };

    TRecCir cur = rec;
    // Each circuit and distribution once at most: a loop of the tree ends the walk.
    for (int steps = 0; steps <= doc.Circuits().Count() + 1; ++steps) {
        const QString curRef = cur.DataSais.RepCir.text();
        // 1. The circuit is vital enough.
        const int vital = int(cur.CirVital.VitalCir);
        // A critical need accepts a critical or a safety circuit, a safety need only a safety one.
        // With r at 0 the kind is not tested.
        if ((r == 1 && vital != 1 && vital != 2) || (r == 2 && vital != 2)) {
            repereDuDefaut = curRef;
            return finish(vdCircuit);
        }
        // 2. It holds out long enough in a fire.
        if (durees && cur.CirVital.DureeIncendie < d) {
            repereDuDefaut = curRef;
            // The value 9 has the bits of 1 and 8, but those two are never added together here
            // because a circuit fault returns at once. It has to be compared as a whole, not bit
            // by bit.
            return finish(vdTempsCir);
        }
        // 3. A final receiver with its own local supply needs nothing upstream.
        if (RecepteurFinal(cur.DataSais.TypRecepteur) &&
            cur.CirVital.VitalAlimSecurite == TTypeAlimCircuitVital::tavAlimLocale)
            return finish(0);
        // 4. The distribution upstream, judged from its index item.
        const QString amont = cur.DataSais.TabAmont.text();
        const TIdx* dist = nullptr;
        bool isBoard = false;
        // Positions start at 1, and boards are looked up first, so a reference found in both lists
        // is treated as a board.
        if (const int no = doc.Tableaux().NoItem(amont); no > 0) {
            dist = doc.Tableaux().GetIdx(no);
            isBoard = true;
        } else if (const int k = doc.KanaPrefs().NoItem(amont); k > 0) {
            dist = doc.KanaPrefs().GetIdx(k);
        }
        if (!dist)
            return finish(0);
        // At most one of the three distribution codes is set, the kind being judged before the
        // time. The supply code may be added below: a critical main board on a critical supply,
        // for a safety need, gives 4 + 64 = 68, or 196 when no duration is required.
        uint8_t code = 0;
        if (dist->Distrib.VitalDist == 0)
            code = vdDistribution;
        else if (dist->Distrib.VitalDist == 1 && r == 2)
            code = vdCritique;
        else if (durees && dist->Distrib.VitalTempsFonct < d)
            code = vdTempsDist;
        bool ended = false;
        if (isBoard) {
            if (const TIdx* asi = AsiOfBoard(doc, dist->GUID.text())) {
                const int kind = asi->Asi.VitalASI;
                // For a safety need only a UPS of kind 2 ends the climb; with kind 0 or 1 it goes
                // on to the board's feeder.
                ended = (r == 1 && (kind == 0 || kind == 1)) || (kind == 2 && (r == 1 || r == 2));
            }
            const bool main = modeNormal ? doc.TabIsTGBTN(amont) : doc.TabIsTGBTS(amont);
            if (main) {
                ended = true;
                const TSourceData* s = modeNormal ? doc.SourceNormale() : doc.SourceSecours();
                // A supply that is absent counts as not vital and adds the supply code.
                const uint8_t kind = s ? VitalAlimToVitalCir(uint8_t(s->FData.VitalAlimSecours)) : 0;
                if (kind == 0 || (kind == 1 && r == 2))
                    code += vdSource;
            }
        }
        // 5. A fault or the end of the path names the distribution.
        if (code != 0 || ended) {
            // The reference is also filled when the path ends here without a fault, so it does not
            // signal one on its own.
            repereDuDefaut = dist->Repere.text();
            return finish(code);
        }
        const QString feeder = modeNormal ? dist->Distrib.AmontN.text() : dist->Distrib.AmontS.text();
        // LitCir loads the feeder into cur, which the next round judges as a circuit in turn. A
        // missing name or a failed read ends the climb without a fault.
        if (feeder.isEmpty() || !doc.LitCir(feeder, cur))
            return finish(0);
    }
    // Reached only when the step limit runs out, after 12 rounds for 10 circuits; a looping tree
    // is thus reported without a fault.
    return finish(0);
}

uint8_t TMDIChild::ReseauVitalOk(const TRecCir& rec, QString& faulty)
{
    return fer::ReseauVitalOk(*this, rec, faulty);
}

} // namespace fer
