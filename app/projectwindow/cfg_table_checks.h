#pragma once
// The tables of a project's configuration database that the tree check and
// the opening make sure of. A table the project lacks is copied from the
// model database (`modelFile`; the program's when empty) — outright for a new
// project or a file old enough — and the copy is said; a table that exists
// gets the columns of its record declaration that it lacks; the rows that
// belong to no distribution are deleted. Each check answers false; a failure
// is shown once in a check.
#include <QString>

namespace fer {

class TMDIChild;

bool CheckTableArmoire(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableFolios(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableAssoPrtFolios(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableImagesDoc(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableExchangeHistory(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableSaveHistory(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableArcFlash(TMDIChild& doc, const QString& modelFile = {});
bool CheckTableArcFlashDetail(TMDIChild& doc, const QString& modelFile = {});
bool CheckTablePertesJoule(TMDIChild& doc, const QString& modelFile = {});
// The table of the circuits placed on folios copied from the model database
// (its key CirGUID) when the project lacks it, the copy said in the log unless
// the project is new, just converted or a comparison runs. True when copied;
// false when the project has it or the model has none.
bool CreationTableCirOnFolio(TMDIChild& doc, const QString& modelFile = {});
// The tree check's ten in order, the cable tables' check among them.
bool CheckTablesAnnexes(TMDIChild& doc, const QString& modelFile = {});
// The HV selectivity table, copied from the model when missing (every
// opening); true.
bool CheckTableSelectiviteHT(TMDIChild& doc, const QString& modelFile = {});
// The images of the board diagrams: those of no circuit go, and of the images
// of one circuit showing the same picture at the same place only the first
// stays (nothing with one image or none).
void CheckImagesUnifTab(TMDIChild& doc);

} // namespace fer
