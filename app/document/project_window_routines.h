#pragma once
// Free routines and shared texts of the project window's unit.
#include "document/record_types.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QTabWidget;

namespace fer {

class TProjectDocument;

// Data of a project-tree node (owned by the tree that holds it).
struct TRecInfo {
    QString GUID;
    int32_t ID_Recept = 0;
    int32_t ID_CIR = 0;
    int32_t ImageIndex = 0;
    int32_t Type_CIR = 0;
    int32_t ID_TabPere = 0;
};

// The root of every project's working folder: the system's temporary folder,
// "Pravelo", a blank, the program's version and a trailing separator; created
// when missing. Empty when the system gives no temporary folder.
QString GetTempPathForAfr();
// Why the working folders cannot be made (the cache folder, or a folder on
// its way, is no folder: named with what it is; or it cannot be written);
// empty when they can.
QString WorkingFoldersRefusal();
// Index of the first page whose object name equals `name` ignoring case; 0 when none.
int GetPageIndexByName(const QTabWidget* pages, const QString& name);
// The type description of a file (its MIME comment), empty when none is known.
QString GetFileTypeName(const QString& fileName);
int ScaleToScreenDpi(int value);
// A zero-filled node record with a new braced GUID.
TRecInfo* NewRecInfo();
// Marks the distributions fed from a board for recalculation, supplying circuits untouched.
void RecalcDistribsAdapter(TProjectDocument* child, const QString& repere, bool isNorm);

// Trace reference of a record: head padded with blanks to 25, a tab, the
// body, the whole padded with `fill` to `width`, then a tab.
QString TraceRef(const QString& head, const QString& body, int width = 70, QChar fill = QLatin1Char('_'));

// State labels of the calculation log, indexed by a Boolean (false, true).
QString EtatCalculLabel(bool calcule);
QString EtatVerifLabel(bool verifie);
QString OuiNonLabel(bool oui);
// A state change in the calculation log: text + "  (old -> new)".
QString StateChangeText(const QString& text, const QString& oldLabel, const QString& newLabel);

// Scratch list of "name=value" lines shared by the printers, the exchange by
// models and the load schedules.
QStringList& SharedScratchList();

} // namespace fer
