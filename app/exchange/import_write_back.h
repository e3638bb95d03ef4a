#pragma once
// The project side of an import by model: a merged row written back over the
// project record it was filled from (only the fields the import changed, so
// that the record's other members stay as the project holds them) or added as
// a new record, a renamed board or busbar trunking renamed in the project
// (its circuits and links follow), the records the import deletes, and the
// lookups the import's matching and checks make in the project.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;
struct TRecCir;
struct TRecTab;
struct TRecKan;
struct TRecASI;

struct TImportedRow {
    int Kind = 0;
    // The merged dataset and (circuits) its compliance dataset, on the row.
    TJvKprFerDataset* Dataset = nullptr;
    TJvKprFerDataset* Conf = nullptr;
    // 1-based in the order the project's records were filled, 0 for a new record.
    int ProjectRow = 0;
    bool WithAssociated = false;
    // The positions of the fields the import changed.
    std::vector<std::uint16_t> Fields;
    std::vector<std::uint16_t> ConfFields;
    // A field that needs recalculation changed.
    bool Recalculate = false;
};

// Writes one row; false (with `error`) when it could not be written. The
// information and the options are only set in the document: the caller
// writes them to the project.
bool WriteImportedRow(TProjectDocument& doc, const TImportedRow& row, QString& error);

// A new circuit whose project style `styleName` (not the name of a receiver
// kind) brings associated circuits: the circuit and the style's associated
// circuits around it are built and added to the project. False when the style
// is not the project's or brings none (nothing written: the row is written as
// any other). `positions` receives the places (PosCirAss) of the associated
// circuits written.
bool WriteCircuitFromStyle(TProjectDocument& doc, const TImportedRow& row, const QString& styleName,
                           std::vector<int>& positions);

// Deletes the circuit of that reference with what it feeds (also its
// associated circuits); false when none.
bool DeleteImportedCircuit(TProjectDocument& doc, const QString& ref);
// The feeding circuits (normal, backup) of the board or the busbar trunking `ref`.
QStringList DistributionFeeders(TProjectDocument& doc, const QString& ref);

// New records as the project makes them, before the file's fields are applied.
TRecTab NewImportedBoard(TProjectDocument& doc);
TRecKan NewImportedBusbar(TProjectDocument& doc);
TRecCir NewImportedCircuit(TProjectDocument& doc, const QString& style, std::uint8_t receiver, const QString& board);
// The UPS of the project board found by `guid`, else by `ref`; false when none.
bool NewImportedUPS(TProjectDocument& doc, const QString& guid, const QString& ref, TRecASI& rec);

// Project lookups by reference (as record_names.h matches names); the
// name the project gives the board or busbar trunking `ref` names (empty
// when none).
QString ProjectBoardName(TProjectDocument& doc, const QString& ref);
QString ProjectBusbarName(TProjectDocument& doc, const QString& ref);
bool ProjectHasCircuit(TProjectDocument& doc, const QString& ref);
bool ProjectHasBoard(TProjectDocument& doc, const QString& ref);
bool ProjectHasBusbar(TProjectDocument& doc, const QString& ref);
// The record is locked against changes: a board, busbar trunking or UPS board by reference.
bool ProjectBoardLocked(TProjectDocument& doc, const QString& ref);
bool ProjectBusbarLocked(TProjectDocument& doc, const QString& ref);

} // namespace fer
