#pragma once
// The voltage columns of a breaker's catalogue values (nominal breaking
// capacity, one-pole capacity in IT and in TN) for a circuit, from the board
// or busbar trunking that supplies it.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

struct TRecTab;
struct TRecKan;

// What the column choice reads of a supplying board or busbar trunking.
struct TSupplyVoltage {
    QString Mark;
    double U = 0; // V
    TPhase Phase = TPhase::MonoPh;
    std::uint8_t Neutre = 0; // earthing or neutral code of the record
    TContenu Contenu = TContenu::tcNeant;
};
TSupplyVoltage SupplyVoltageOf(const TRecTab& tab);
TSupplyVoltage SupplyVoltageOf(const TRecKan& kan);

// What the column choice needs of the project.
struct TVoltageColumnsEnv {
    bool NormalIsBattery = false; // the project's normal supply is a DC battery
    // Whether the source reached upstream of a mark, for a supply mode and a
    // content, makes the network single- or two-phase. Unset: an error is
    // logged and the network is taken as three-phase.
    std::function<bool(const QString& mark, std::uint8_t modeCir, TContenu contenu)> SourceAmontSpecifique;
    std::function<void(const QString& text)> LogError;
};

// First column whose upper bound the voltage does not exceed; 0 above the last.
std::uint8_t ColonneTension(bool nominal, float u);
std::uint8_t ColonneTension1TN(float u);
// The upper bound of a column (690 V for column 7 when narrow, else 719);
// columns 0 and above 8 give 1145.
std::int32_t TensionMaxColonne(int column, bool narrow);
// The neighbouring column upwards or downwards.
std::uint8_t ColonneTensionVoisine(int column, bool up);

// The network upstream is single- or two-phase (the project's IsResMonoBi).
bool ResMonoBiOf(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, std::uint8_t modeCir);

struct TProtAmontColumns {
    std::uint8_t ColNom = 0, ColIT = 0, ColSqrt3 = 0;
    float U = 0; // voltage of the device
    bool IsResMonoBi = false;
};
// Columns of the nominal and IT capacities; schema is the upstream earthing
// system (1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral).
TProtAmontColumns GetProtAmontTableau(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu,
                                      std::uint8_t schema, std::uint8_t modeCir);

struct TProtAmontColumn1TN {
    std::uint8_t Col1TN = 0;
    float U1TN = 0;
    bool IsResMonoBi = false;
};
TProtAmontColumn1TN GetProtAmontCircuit(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu,
                                        std::uint8_t modeCir);

std::uint8_t ColonneIcuSqrt3(const TVoltageColumnsEnv& env, const TSupplyVoltage& supply, TContenu contenu);

} // namespace fer
