/*
 * Applies the rules that tie a circuit's consumer, safety supply, circuit kind and earth-fault
 * measure together, correcting the record and filling the page state in one pass. The circuit kind
 * is settled before the cable row is decided, since that row depends on it. A record already in
 * line comes out unchanged, so the refresh can be repeated after an edit.
 */
#include "circuitsheet/vital_page.h"

#include "records/rec_cir.h"

namespace fer {

namespace {

constexpr uint64_t Bit(int n) { return uint64_t(1) << n; }

bool Distribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

void UpdateCableVital(const TRecCir& rec, TPageVital& p)
{
    p.CaracteristiqueCable = rec.CirVital.VitalCir != TTypeVital::tvNeant;
}

void UpdateDefautTerreMoteur(TRecCir& rec, uint8_t schemaAmont, TPageVital& p)
{
    if (rec.DataSais.TypRecepteur != 1)
        return;
    TCirVital& v = rec.CirVital;
    if (schemaAmont == 1 || schemaAmont == 4) {
        // Under an IT system the measure is the system itself.
        p.DefautTerreMoteurActif = false;
        v.VitalIsolation = TTypeIsolationVital::tivRegimeIT;
    } else {
        p.DefautTerreMoteurActif = true;
        p.MasqueIsolation = Bit(1);
        if (v.VitalIsolation == TTypeIsolationVital::tivRegimeIT)
            v.VitalIsolation = TTypeIsolationVital::tivNeant;
    }
}

void UpdateConsommateurVital(TRecCir& rec, uint8_t schemaAmont, TPageVital& p)
{
    TCirVital& v = rec.CirVital;
    const uint8_t consommateur = uint8_t(v.VitalRecepteur);
    if (consommateur != 0) {
        // 1. Consumers 1 and 2 impose the circuit kind.
        if (consommateur == 1)
            v.VitalCir = TTypeVital::tvCritique;
        else if (consommateur == 2)
            v.VitalCir = TTypeVital::tvSecurite;
        p.AlimSecours = true;
        const uint8_t alim = uint8_t(v.VitalAlimSecurite);
        // Supplies 1 and 3 hide the circuit section and empty the kind, even the one just imposed
        // above. Going back to 0 or 2 imposes it again for consumers 1 and 2.
        p.SectionCircuitCable = alim == 0 || alim == 2;
        if (!p.SectionCircuitCable)
            v.VitalCir = TTypeVital::tvNeant;
        p.DureeFonction = true;
        p.SectionMoteur = rec.DataSais.TypRecepteur == 1;
        UpdateDefautTerreMoteur(rec, schemaAmont, p);
        // Consumer 1 gives binary 101, hiding entries 0 and 2; consumer 2 gives 011, hiding
        // entries 0 and 1.
        p.MasqueVitalCir = Bit(0) | (consommateur == 2 ? Bit(1) : Bit(2));
        UpdateCableVital(rec, p);
    } else {
        // 2. Without a consumer nothing of it shows.
        p.AlimSecours = p.DureeFonction = p.SectionMoteur = p.SectionCircuitCable = false;
        v.VitalCir = TTypeVital::tvNeant;
        p.MasqueVitalCir = 0;
        UpdateCableVital(rec, p);
    }
}

} // namespace

TPageVital InitPageVital(TRecCir& rec, uint8_t schemaAmont)
{
    TPageVital p;
    // 1. The consumer section is not that of a distribution's feeder.
    p.SectionConsommateur = !Distribution(rec.DataSais.TypRecepteur);
    // 2.
    UpdateCableVital(rec, p);
    if (p.SectionConsommateur)
        UpdateConsommateurVital(rec, schemaAmont, p);
    // Needed for a motor without a consumer, which the consumer rules leave before reaching this
    // check. After a consumer's pass it changes nothing more.
    UpdateDefautTerreMoteur(rec, schemaAmont, p);
    // 3. The fire compartment lies within the circuit.
    if (rec.DataSais.Longueur < rec.CirVital.LongVital)
        rec.CirVital.LongVital = rec.DataSais.Longueur;
    p.LongVitalMax = rec.DataSais.Longueur;
    return p;
}

} // namespace fer
