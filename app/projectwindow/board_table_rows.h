#pragma once
// The rows of the configuration database that belong to a board or a busbar
// trunking: the enclosure sheet of a board under its reference, the folios
// (and their circuit placements) of a distribution, the Joule-loss row of a
// circuit. A failing sheet update is written into the log and the board's own
// operation goes on.
#include <QString>

namespace fer {

class TMDIChild;
struct TRecTab;

// The board has its sheet under its reference; a board without one gets it
// with the default values.
void MajInfArmoire(TMDIChild& doc, const TRecTab& rec);
// The sheet of a deleted board, the folios of a deleted distribution.
void EffaceArmoire(TMDIChild& doc, const QString& guid);
void EffaceFoliosDistrib(TMDIChild& doc, const QString& guid);
// A circuit's GUID changes: its Joule-loss row follows.
void RemplaceGUIDPertesJoule(TMDIChild& doc, const QString& oldGuid, const QString& newGuid);
// A board's GUID changes: its sheet (false, and nothing else moves, when the
// new GUID has a sheet already), then its folios and arc-flash rows.
bool RemplaceGUIDInfoArmoire(TMDIChild& doc, const QString& oldGuid, const QString& newGuid);
void RemplaceGUIDFoliosRows(TMDIChild& doc, const QString& oldGuid, const QString& newGuid);
void RemplaceGUIDArcFlash(TMDIChild& doc, const QString& oldGuid, const QString& newGuid);

} // namespace fer
