#pragma once
// The save history of a project: one row per creation, conversion or save in
// the table "SaveHistory" of the project's configuration database.
#include "records/certify.h"
#include "records/packed_types.h"

#include <QString>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

enum TSaveType : int { sInconnu, sNew, sConvert, sMaj };

struct TSaveHistoryRow {
    QString exeVersion;
    int saveType = 0;
    QString indiceG;
    TDateTime dateMaj = 0;
    int advancement = 0;
    QString userName, userInitials;
};

// What a new row needs of the project.
struct TSaveHistoryEvent {
    TSaveType saveType = sMaj;
    bool newDocument = false;
    TCertify origin{};          // the header the file had when opened
    TDateTime dateCreation = 0; // the project's creation date
    QString fileName;           // the project file (its date for the reconstructed save)
    QString indiceG;
    int status = 0;
    QString exeVersion; // the running program
    QString userName, userInitials;
};

// How a row goes into the database.
struct TSaveHistoryWrite {
    // A working copy is written without waiting for the disk: its lasting
    // form is the project file, which the save flushes itself.
    bool workingCopy = false;
    // A database without the table is left as it is, and that is no error.
    bool tableOptional = false;
};

// Appends the event's row (and, the first time for an existing project, the
// two rows that reconstruct its past). Values are bound, never pasted into
// the SQL text. False with `error` set on a database error.
bool AppendSaveHistory(const QString& cfgFile, const TSaveHistoryEvent& event, QString* error = nullptr,
                       TSaveHistoryWrite how = {});
// The same on a connection to the database that the caller holds open (its
// schema and prepared statements serve again). Rows go in as the private
// connection writes them, each in its own transaction: the file's bytes are
// the same either way. `how.workingCopy` is the connection's own setting here.
bool AppendSaveHistory(platform::SqlConnection& connection, const TSaveHistoryEvent& event,
                       QString* error = nullptr, TSaveHistoryWrite how = {});
// A save history made by an older version gets the columns it lacks (the
// note of a save, "_Note"); true when one was added. Raises ESqlError when
// the table cannot be changed.
bool CompleteSaveHistoryTable(platform::SqlConnection& connection);
// The rows in order (IDVersion not zero).
std::vector<TSaveHistoryRow> ReadSaveHistory(const QString& cfgFile);
bool HasSaveHistoryTable(const QString& cfgFile);

} // namespace fer
