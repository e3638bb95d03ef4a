#pragma once
// The enclosure sheet of a board lives in table Armoire of the project's
// configuration database, outside the project's records: a board edit that
// rewrites it journals the rows of the board's GUID as they were, and undoing
// the edit puts exactly those rows back (none when the board had no sheet).
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// The rows of table Armoire of `guid`, as an undo entry holds them.
QByteArray EnclosureSheetEntry(platform::SqlConnection& db, const QString& guid);
// Journals the rows of `guid` before they are rewritten, when an undoable
// action is open; false when nothing was journaled. Database errors go to the caller.
bool JournalEnclosureSheet(TProjectDocument& doc, const QString& guid);
// Gives the GUID of the entry back the rows the entry holds; true when the
// table changed. An entry that does not read whole changes nothing.
bool RestoreEnclosureSheet(platform::SqlConnection& db, const uint8_t* data, int32_t size);

} // namespace fer
