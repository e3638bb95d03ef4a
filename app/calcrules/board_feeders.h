#pragma once
// A board fed by a circuit: the impedances and voltage drop it takes from its
// feeder, the checks of a board fed by two circuits (earthing system, voltage,
// frequency, contents and poles), its PEN rule and its available currents.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// Writes into the fed board (FRecFer.Aval) the upstream impedances and voltage
// drop from the circuit's conductors and the circuit's upstream values, for
// the normal side (modes 1, 2) and the backup side (modes 2, 3).
void CopieImpedancesAmontTab(TProjectDocument& doc, TRecCir& rec);
// 0 compatible, 1 different earthing systems, 2 different voltages, 5
// different source frequencies; a non-zero result marks the fed board (16).
uint8_t VerifTensionsAlimTab(TProjectDocument& doc, const QString& amontN, const TRecCir& rec, const QString& amontS);
// The contents of a board fed by two circuits, 0 (with an error) when the feeders disagree.
TContenu ContenuTabAlimNS(TProjectDocument& doc, const QString& board, bool secoursSeul, uint8_t poleS, uint8_t poleN,
                          bool actif, uint8_t schemaAmont, TContenu contenuCir);
bool TypesReseauCompatibles(TContenu contenuN, TContenu contenuS, uint8_t poleN, uint8_t poleS);
// A PEN board whose feeder protection breaks four poles carries a separate neutral and PE.
void VerifProtTabPEN(TRecTab& rec);
// A board fed by `rec` alone (FRecFer.Aval) takes the circuit's conductors:
// its own pass gives it them after the circuit's fault loops, which read
// them already.
void AvalPrendContenuDuDepart(TProjectDocument& doc, const TRecCir& rec);
// Authorised and available currents of the fed board for the circuit's supply sides.
void MajIDispoTabAval(TProjectDocument& doc, const TRecCir& rec, double courant);
// The current of a two-phase fed board (FRecFer.Aval) under a three-phase
// upstream behind a UPS of `side` (3 backup, other normal): × 2/√3 when it
// exceeds the UPS's two-phase value, else unchanged.
double CorrigeCourantBiSurASI(TProjectDocument& doc, int side, double courant);

} // namespace fer
