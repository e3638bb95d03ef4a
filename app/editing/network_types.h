#pragma once
// Networks of boards and circuits in a project fed by a monitored-power utility
// connection (normal supply of kind 6): the utility's link up to the
// customer's main protection is calculated under another reference; boards
// and circuits say to which network they belong, and the style filter of the
// project window follows the network examined last (TProjectDocument::FFiltreStyles).
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// Kinds of the style filter.
enum TFiltreStyles : uint8_t { fs_Aucun = 0, fs_CircuitsVitaux = 1, fs_C14100 = 2 };

// Source kind of a monitored-power utility connection, and of a battery.
inline constexpr uint8_t kSourceBranchementSurveille = 6;
inline constexpr uint8_t kSourceBatterie = 8;

// The filter that follows a network type (0, 1, 4: none; 2: utility domain;
// 3: vital circuits; another value leaves it).
void TypeReseauToFiltreStyle(TProjectDocument& doc, uint8_t typeReseau);
TTypeReseau FiltreStyleToTypeReseau(const TProjectDocument& doc);

// The board lies in the utility domain or in the vital-circuit network.
bool TabIsC14100(TProjectDocument& doc, const QString& tabName, bool pourFiltreStyle);
bool CurTabIsC14100(TProjectDocument& doc);
// The circuit that feeds the board (the current one when empty) belongs to the utility's link.
bool TabCirAlimIsC14100(TProjectDocument& doc, const QString& tabName);
// The network of the circuit's supply: its busbar's, else its board's.
TTypeReseau TypeReseauAlimCir(TProjectDocument& doc, const TRecCir& rec);
TTypeReseau TypeReseauDistribution(TProjectDocument& doc, const QString& repere);
TTypeReseau TypeReseauTableau(TProjectDocument& doc, const QString& repTab, bool aDeterminer);
// Recomputes the network of a board record about to be stored; true when it changed.
bool TabMajTypeReseau(TProjectDocument& doc, TRecTab& rec);
// Brings the circuit's calculation kind in line with the network of its supply;
// true when its network status changed.
bool ControlCircuitNonCalc(TProjectDocument& doc, TRecCir& rec, bool initialize);
// Every calculation and check the circuit needs is switched on.
bool IsCirCalculComplet(const TProjectDocument& doc, const TRecCir& rec);
// The phase mark of a circuit (characters 1, 2, 3) from the phase distribution
// of its upstream board (alimParT) or busbar trunking.
void AffectPolarite(TProjectDocument& doc, bool alimParT, TContenu polCab, QString& repPh);

// The protection code upstream of a circuit within the utility domain, 15 when none.
uint8_t ProtAmontPourDomaineTarifJaune(TProjectDocument& doc, const TRecCir& rec, bool pourFiltreStyle,
                                       bool surCircuit, bool pourControle);
TFiltreStyles TypeFiltreStylesPourDomaineTarifJaune(TProjectDocument& doc, const TRecCir& rec, bool surCircuit);

// Receiver kinds hidden from the style selector: bit k set hides kind k.
using TStyleMask = uint32_t;
// The filter given by the network type of the circuit's busbar or board;
// false when that type is not settled.
bool FiltreStylesTypeReseau(TProjectDocument& doc, TStyleMask& masked, const TRecCir& cir);
void FiltreStylesDomaineC14100(TProjectDocument& doc, TStyleMask& masked, const TRecCir& cir);

} // namespace fer
