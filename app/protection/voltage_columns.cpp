/*
 * Turns a supply's voltage, phases and neutral code into catalogue column numbers 1 to 8. A record
 * is first reduced to a TSupplyVoltage; ResMonoBiOf then settles whether the network is single- or
 * two-phase, the voltage seen by the device is derived, and ColumnOf looks it up in one of three
 * bound tables. Nothing is kept between calls: project facts arrive through the env argument.
 */
#include "protection/voltage_columns.h"

#include "protection/magnetic_tolerances.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <cmath>

namespace fer {

namespace {

// The three tables share their first six bounds and differ only in columns 7 and 8, so 700 V is
// column 8 in the nominal table but column 7 in the IT one.
constexpr float kBoundsNominal[8] = {60, 133, 240, 415, 440, 500, 690, 1145};
constexpr float kBoundsIT[8] = {60, 133, 240, 415, 440, 500, 719, 1145};
constexpr float kBounds1TN[8] = {60, 133, 240, 415, 440, 500, 660, 1000};

std::uint8_t ColumnOf(const float (&bounds)[8], float u)
{
    // Bounds are inclusive and ascending, so the first match is the narrowest column: 240 V gives
    // 3, 241 V gives 4.
    for (int c = 0; c < 8; ++c)
        if (u <= bounds[c])
            return std::uint8_t(c + 1);
    return 0;
}

bool IsPhaseNeutral(TContenu c) { return c == TContenu::tcPNT || c == TContenu::tcPN; }
bool IsThreePhase(TPhase p) { return p == TPhase::TriPh || p == TPhase::TetraPh; }

} // namespace

TSupplyVoltage SupplyVoltageOf(const TRecTab& tab)
{
    TSupplyVoltage s;
    s.Mark = tab.TabData.RepTab.text();
    s.U = tab.TabData.UsTab;
    s.Phase = tab.HorsData.TabPhase;
    s.Neutre = tab.TabData.TabNeutre;
    s.Contenu = tab.HorsData.ContenuTab;
    return s;
}

// Unlike a board, whose content comes from HorsData, a trunking has its content in KanData; the
// phase comes from HorsData for both.
TSupplyVoltage SupplyVoltageOf(const TRecKan& kan)
{
    TSupplyVoltage s;
    s.Mark = kan.KanData.RepKan.text();
    s.U = kan.KanData.UsKan;
    s.Phase = kan.HorsData.KanPhase;
    s.Neutre = kan.KanData.KanNeutre;
    s.Contenu = kan.KanData.ContenuKan;
    return s;
}

std::uint8_t ColonneTension(bool nominal, float u) { return ColumnOf(nominal ? kBoundsNominal : kBoundsIT, u); }

std::uint8_t ColonneTension1TN(float u) { return ColumnOf(kBounds1TN, u); }

std::int32_t TensionMaxColonne(int column, bool narrow)
{
    if (column == 7)
        return narrow ? 690 : 719;
    if (column >= 1 && column <= 6)
        return std::int32_t(kBoundsNominal[column - 1]);
    return 1145;
}

std::uint8_t ColonneTensionVoisine(int column, bool up)
{
    if (up)
        return column >= 0 && column <= 3 ? std::uint8_t(column + 1) : std::uint8_t(8);
    if (column >= 1 && column <= 6)
        return std::uint8_t(column - 1);
    return column > 8 ? 4 : 7;
}

// The order matters: a battery answers true whatever the phase, and a phase code above 1 answers
// false without calling the source callback or logging.
bool ResMonoBiOf(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, std::uint8_t modeCir)
{
    if (env.NormalIsBattery)
        return true;
    if (std::uint8_t(supply.Phase) > 1)
        return false;
    if (!env.SourceAmontSpecifique) {
        if (env.LogError)
            env.LogError(QStringLiteral("Source amont de %1 inconnue : réseau pris triphasé").arg(supply.Mark));
        return false;
    }
    return env.SourceAmontSpecifique(supply.Mark, modeCir, supply.Contenu);
}

TProtAmontColumns GetProtAmontTableau(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu,
                                      std::uint8_t schema, std::uint8_t modeCir)
{
    TProtAmontColumns r;
    r.IsResMonoBi = ResMonoBiOf(env, supply, modeCir);
    double uIT = 0, uDevice = 0;
    ConvertCourantPhNe(IsPhaseNeutral(contenu), int(supply.Phase), schema, r.IsResMonoBi, uIT, uDevice, supply.U);
    r.ColNom = ColonneTension(true, float(uDevice));
    r.ColIT = ColonneTension(false, float(uIT));
    r.ColSqrt3 = ColonneIcuSqrt3(env, supply, contenu);
    r.U = float(uDevice);
    return r;
}

TProtAmontColumn1TN GetProtAmontCircuit(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu,
                                        std::uint8_t modeCir)
{
    TProtAmontColumn1TN r;
    r.IsResMonoBi = ResMonoBiOf(env, supply, modeCir);
    // Truncating to whole volts can decide the column: 416 / √3 is 240.18, cut to 240, which stays
    // in column 3 instead of 4.
    r.U1TN = IsPhaseNeutral(contenu) && !IsThreePhase(supply.Phase) ? float(supply.U)
                                                                     : float(std::trunc(supply.U / std::sqrt(3.0)));
    r.Col1TN = ColonneTension1TN(r.U1TN);
    return r;
}

// Column 1 doubles as the answer for cases where no voltage is looked up, so a caller cannot tell
// it from a voltage up to 60 V.
std::uint8_t ColonneIcuSqrt3(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu)
{
    const bool singlePhase = IsPhaseNeutral(contenu) || contenu == TContenu::tc1P || contenu == TContenu::tc1PT;
    if (!singlePhase || env.NormalIsBattery)
        return 1;
    if (supply.Neutre < 1 || supply.Neutre > 3)
        return 1;
    double uIT = 0, uDevice = 0;
    ConvertCourantPhNe(IsPhaseNeutral(contenu), int(supply.Phase), supply.Neutre, false, uIT, uDevice, supply.U);
    return uDevice > 0 ? ColonneTension(true, float(uDevice)) : std::uint8_t(1);
}

} // namespace fer
