#pragma once
// What an import must leave of the project it ran on, held against the
// project as it stood before the import, before the import's result stands
// (saved in a batch run, kept in the window):
//   - every record that no row asked to delete is still there (a deletion
//     takes what the deleted record holds with it: a distribution its
//     feeders, its circuits and its UPS; a circuit what it feeds and its
//     associated circuits; never a record a row named), under the
//     identifier and the reference a row asked it to take, if any (a UPS
//     follows the identifier of its board); no row gives one record two
//     references or two identifiers, nor one record the identifier of
//     another;
//   - each stands where a record of the project can stand: a circuit on a
//     board or busbar trunking of the project, feeding a distribution that
//     is one; an associated circuit on its distribution beside its circuit;
//     a UPS on its board; a distribution fed by circuits or supplies of the
//     project;
//   - no two circuits, nor two distributions, bear one name under the
//     project's own rule (record_names.h: what the import takes apart, the
//     next opening never makes one);
//   - no distribution bears a supply's reference;
//   - every record reads back as the project's reader reads it, and its
//     consumption as the calculation reads it (TCheckedRecord::Fault);
//   - a record the import deletes is gone;
//   - the distribution tree has no loop.
// Only what the import made wrong counts: a record that broke a rule in the
// project before the import and breaks it the same way after (the same
// reason, naming the same records: a circuit the import moves from one
// wrong place to another is held against it) is not held against it. The import by model and the layout import (its deletions of
// what it did not bring, the references and identifiers its rows give the
// records they match, and those of the distributions assigned to its own)
// refuse their whole run on any of these breaks, naming each record; so they
// do when the tree's check that follows them would take a record away.
#include <QString>
#include <QStringList>

#include <vector>

namespace fer {

class TProjectDocument;
struct TIdx;

enum class TCheckedKind { Board, Trunking, Circuit, AssociatedCircuit, Route, Ups, Index };

// One record of a project, as the check reads it.
struct TCheckedRecord {
    TCheckedKind Kind = TCheckedKind::Circuit;
    // Its identifier (GUID), else its place in the project file ("@" and the offset).
    QString Id;
    // Its reference (a route: its two ends joined by ";").
    QString Name;
    // A circuit or an associated circuit: the distribution it is on; a UPS: its board.
    QString On;
    // A UPS: the identifier of its board.
    QString OnId;
    // A circuit feeding a distribution (receiver kinds 6, 7 and 9): that
    // distribution; an associated circuit: its circuit.
    QString Feeds;
    // A distribution: the circuits or supplies named as its feeders.
    QStringList Feeders;
    // Its place in the project file ("@" and the offset): a record that had
    // no identifier is still found there once an import gave it one.
    QString Place{};
    // Why the project's reader would not read it back as it stands (not at
    // a place of the records' area, another kind's record, no reference, a
    // route without its two ends, a UPS without its board's identifier), or
    // a value the calculation does not read (a circuit's consumption); empty
    // when it stands.
    QString Fault{};
};

struct TProjectRecords {
    // The references of the project's supplies.
    QStringList Supplies;
    std::vector<TCheckedRecord> Records;
};

// Every record of every list the project keeps (boards and transformers,
// busbar trunking, circuits, associated circuits, cable routes, UPS,
// revision indices), each read back from its place as the project's reader
// reads it, and the supplies' references.
TProjectRecords ProjectRecordsOf(TProjectDocument& doc);
// The identity by which the check knows an index item: its identifier
// (GUID), else its place in the project file.
QString RecordIdentity(const TIdx& idx);

// A record named by an import's rows: by its identifier, else by its kind and name.
struct TRecordRef {
    TCheckedKind Kind = TCheckedKind::Circuit;
    QString Id;
    QString Name;
};

// A record a row asked to take another identifier or reference: found
// after the import under `Id` (its own when empty), bearing `Name` (its own
// when empty). `From` names it as it stood when the row asked it, after the
// renames asked before.
struct TRecordRename {
    TRecordRef From;
    QString Id;
    QString Name;
};

// What an import's rows asked of the project's records.
struct TImportAsks {
    // The records left out of a file whose model deletes what it does not
    // name, or that the import deletes as not brought by its file.
    std::vector<TRecordRef> Deleted;
    // The records a row named: never taken away with a deleted one.
    std::vector<TRecordRef> Named;
    // The records given another identifier or reference, in the order asked.
    std::vector<TRecordRename> Renamed;
};
// Adds `more` to `asks`, after what it holds.
void AddAsks(TImportAsks& asks, const TImportAsks& more);

// A record the import would leave against the rule, and why ("ne serait
// plus dans l'affaire ...").
struct TRecordBreak {
    TCheckedKind Kind = TCheckedKind::Circuit;
    QString Name;
    QString Why;
};

std::vector<TRecordBreak> CheckImportedProject(const TProjectRecords& before, const TProjectRecords& after,
                                               const TImportAsks& asks);

// "le circuit", "le tableau", ... by kind.
QString CheckedKindName(TCheckedKind kind);
// The lines that refuse an import whole: a first line that says nothing is
// imported, then one line per record ("Le circuit C6 ...").
QStringList ImportRefusalLines(const std::vector<TRecordBreak>& breaks);

} // namespace fer
