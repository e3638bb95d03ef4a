/*
 * Estimates the apparent power of the motors running on a supply and the factor kM derived from
 * it. The constructor does the whole calculation: it goes through the project's circuits, keeps
 * the motors that work with this supply, and adds up their active and reactive currents brought to
 * the supply's voltage. The two sums then give the power in kVA and a text for display. Rec and
 * FContenu carry the current circuit and its board's contents between the methods, so their order
 * of calls matters.
 */
#include "sources/motor_contributions.h"

#include "boards/list_distributions.h"
#include "document/afr_list_items.h"
#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "catalogues/puis_std_window.h"

#include <cmath>

namespace fer {

namespace {

constexpr float kSqrt3 = 1.7320508f;

bool ThreePhase(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return (v >= 1 && v <= 4) || v == 7;
}

bool PhaseNeutreOuContinu(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return v == 5 || v == 6 || v == 10 || v == 11;
}

bool DeuxPhases(TContenu c)
{
    const auto v = static_cast<uint8_t>(c);
    return v == 8 || v == 9;
}

QString Texte(float kva) { return QStringLiteral("Contribution moteurs actuelle = %1kVA").arg(double(kva), 0, 'f', 0); }

} // namespace

TContribMoteurs::TContribMoteurs(TProjectDocument& doc, TContenu natureAlim, int16_t uSource, uint8_t modeSource)
    : CurDoc(doc),
      FModeSource(modeSource == 2 ? 3 : modeSource),
      FUSource(uSource),
      FNatureAlim(natureAlim),
      FContenu(natureAlim),
      FPuissanceMoteurs(Texte(0))
{
    CalculContribution();
}

// For a 1000 kVA supply and 200 kVA of motors, 5000 / 5220 gives about 0.958. Without motors or
// without a supply power the factor is a neutral 1.
float TContribMoteurs::GetkM(int32_t sMaxTransfo, float contribMot)
{
    if (!(contribMot > 0) || sMaxTransfo <= 0)
        return 1.0f;
    const float s = 5.0f * float(sMaxTransfo);
    return s / (s + 1.1f * contribMot);
}

float TContribMoteurs::ConvertContribMotV55ToV56(int32_t sMaxTransfo, float contribMot)
{
    return contribMot > 1 ? float(sMaxTransfo) / contribMot : 0.0f;
}

// Besides returning the ratio of the supply's voltage to the board's, this sets FContenu, which
// AjouteCircuit reads next. An unknown board or a zero voltage gives 1.
float TContribMoteurs::RapportTension()
{
    FContenu = FNatureAlim;
    const QString tab = Rec.DataSais.TabAmont.text();
    float u = 0;
    if (CurDoc.Tableaux().Dic().ItemExists(tab)) {
        TRecTab t{};
        LitTabDic(CurDoc.Tableaux().Dic(), tab, t);
        u = t.TabData.UsTab;
        FContenu = t.HorsData.ContenuTab;
    } else if (CurDoc.KanaPrefs().Dic().ItemExists(tab)) {
        TRecKan k{};
        LitKanDic(CurDoc.KanaPrefs().Dic(), tab, k);
        u = k.KanData.UsKan;
        FContenu = k.KanData.ContenuKan;
    }
    if (!(u > 0))
        return 1.0f;
    // A phase-neutral board under a three-phase supply counts at its phase voltage: 400 V becomes
    // 231 V, for a ratio of 1.73.
    if (ThreePhase(FNatureAlim) && PhaseNeutreOuContinu(FContenu))
        u = std::nearbyint(u / kSqrt3);
    return u > 0 ? float(FUSource) / u : 1.0f;
}

float TContribMoteurs::CalculIBCir()
{
    const uint8_t etat = Rec.DataResult.EtatCir;
    if (etat == 0 || etat == 4 || etat == 8 || etat == 32)
        return Rec.DataResult.IBC;
    // Works on a copy so that the circuit in Rec keeps its stored values; if the computation
    // fails, the stored current is used.
    TRecCir copy = Rec;
    return SetIBPuisStd(CurDoc, copy) ? copy.DataResult.IBC : Rec.DataResult.IBC;
}

void TContribMoteurs::AjouteCircuit()
{
    const float r = RapportTension();
    // The weight is the number of phases loaded, later divided by 3: a three-phase motor counts 3,
    // a two-phase one √3 and a phase-neutral one 1.
    float a = 3.0f;
    if (ThreePhase(FContenu)) {
        const TContenu c = Rec.DataSais.CabContenu;
        if (DeuxPhases(c))
            a = kSqrt3;
        else if (PhaseNeutreOuContinu(c))
            a = 1.0f;
    }
    float ib = 0;
    try {
        ib = CalculIBCir();
    } catch (...) {
        return; // a circuit whose current cannot be computed counts for nothing
    }
    const float cosPhi = Rec.DataSais.CosPhi;
    const float kUtil = Rec.DataSais.kUtil;
    const float sinPhi = std::sin(std::acos(std::clamp(cosPhi, -1.0f, 1.0f)));
    FICosPhi += a * ib * cosPhi * kUtil * r;
    FISinPhi += a * ib * sinPhi * kUtil * r;
}

void TContribMoteurs::CalculContribution()
{
    try {
        TAfrListItems* circuits = CurDoc.CircuitList();
        const int count = circuits ? circuits->Count() : 0;
        for (int i = 1; i <= count; ++i) {
            Rec = TRecCir{};
            if (!CurDoc.LitCir(i, Rec))
                continue;
            const uint8_t mode = Rec.DataSais.ModeCir;
            // Mode 2 circuits count for either supply, the others only when their mode matches
            // this one.
            if (Rec.DataSais.TypRecepteur != 1 || (mode != 2 && mode != FModeSource))
                continue;
            if (Rec.PosThermique == 5 || Rec.StyleSpec == 2)
                continue;
            AjouteCircuit();
        }
        const TSourceData* source = FModeSource == 1 ? CurDoc.SourceNormale() : CurDoc.SourceSecours();
        const int p = source ? int(source->FData.PSource) * int(source->FData.NbSourceMax) : 0;
        const float t = FISinPhi / FICosPhi;
        const float cosPhi = std::sqrt(1.0f / (t * t + 1.0f));
        const float k1 = ThreePhase(FNatureAlim) ? kSqrt3 : 1.0f;
        const float k2 = ThreePhase(FNatureAlim) || DeuxPhases(FNatureAlim) ? 1.0f : kSqrt3;
        // One three-phase motor of 10 A at cos φ 0.8 sums to 24, which at 400 V gives 6.93 kVA,
        // the same as √3 × 400 × 10.
        const float s = FICosPhi / 3.0f * k1 * (float(FUSource) / k2) / 1000.0f / cosPhi;
        // Without motors the ratio has no value: the text stays at 0 kVA.
        if (!std::isfinite(s))
            return;
        FPuissance = s;
        if (p <= 0) {
            FPuissanceMoteurs = Texte(s);
            return;
        }
        FkM = GetkM(p, s);
        FPuissanceMoteurs =
            Texte(s) + QStringLiteral(" (kM = %1), non compte tenu de la simultanéité").arg(ShownDecimal(FkM, 2));
    } catch (...) {
        FPuissance = 0;
        FkM = 1;
        FPuissanceMoteurs = Texte(0);
    }
}

} // namespace fer
