#pragma once
// Working copies that an earlier run of the program left behind (it ended
// without closing its projects): found under the working root, listed for
// the recovery panel, reopened or deleted there. Nothing outside the working
// root is ever read or deleted.
#include <QDateTime>
#include <QString>

#include <vector>

namespace fer {

struct TRecoveredDocument {
    QString workingCopy; // full path of the working copy (a "*.tmp" file)
    QString folder;      // its working folder
    QString afrName;     // the project file it was the working copy of (may be empty)
    QDateTime lastWrite; // the working copy's last write

    // The list's first column: the working copy's name, then the project's
    // file name in square brackets on a second line when it is known.
    QString Caption() const;
};

// The working copies under `root` (the working root, see GetTempPathForAfr),
// the most recent first, at most `limit`. Each folder "FER*" directly under
// the root is looked at, unless a running program holds it: its scratch files
// "~AF*.tmp" are deleted, so are its empty or foreign "*.tmp" files; a working
// copy starts with the project header. Links are never followed. A folder
// that a run without a user left (it carries the mark of UnattendedFolderMarkName)
// holds nothing to recover: it is deleted.
std::vector<TRecoveredDocument> FindRecoveredDocuments(const QString& root, int limit = 100);

// Deletes the document's working folder with what it holds, only when it lies
// below the working root, no running program holds it and no window holds its
// working copy open; true when it is gone.
bool DeleteRecoveredDocument(const TRecoveredDocument& document);

// Builds an openable project file from the document's working copy and the
// side files beside it (symbol library, styles, configuration database, which
// an open project keeps out of its working copy): "<name>.afr" in the working
// folder. Its name, or empty (with `error`) when it cannot be written.
QString RebuildRecoveredProject(const TRecoveredDocument& document, QString* error = nullptr);

// What the working copy's header and project information tell, for the
// recovery panel's information grid.
struct TRecoveredInformation {
    QString afrName;   // the project file it belonged to (may be empty)
    QString norme;     // the standard
    QString titre;     // the project's title
    QString revision;  // its general revision index
    QDate creation;    // its creation date (invalid when not set)
    QString version;   // "version.revision.index" of the header
    int nbIndices = 0; // revision indices
    int nbCircuits = 0;
    int nbTableaux = 0;
    int nbKana = 0;    // busbar trunkings
    int nbCirAsso = 0; // associated circuits
    int nbChemins = 0; // cable routes
};
// Reads the information of the working copy `workingCopy`: the older layout
// (single-byte texts) for version 5 before revision 6, else the current one.
// False when the file, its header or its information cannot be read.
bool ReadRecoveredInformation(const QString& workingCopy, TRecoveredInformation& info);

// The name a recovered project is saved under: `chosen` with the extension
// ".afr" in place of any other.
QString RecoveredSaveName(const QString& chosen);
// The refusal to save a recovered project over the existing file `target`.
QString RecoveredSaveRefusal(const QString& target);

struct TRecoveredSave {
    enum TOutcome { Saved, Refused, Failed } outcome = Failed;
    QString target;                    // the file written (or refused)
    bool workingFolderRemoved = false; // the working folder went after the save
};
// Saves the document as the project file `chosen` (its extension made ".afr").
// An existing file (or link) of that name is never replaced, nor is a file
// written inside the working root; saved, the working folder is deleted when
// it lies below the working root and nothing holds it. Refused or failed: the
// reason in `error`.
TRecoveredSave SaveRecoveredProjectAs(const TRecoveredDocument& document, const QString& chosen,
                                      QString* error = nullptr);

// The name of the file whose lock marks a working folder as used by a running program.
QString WorkingFolderLockName(const QString& folder);
// The file of a working folder that names the project file its working copy
// belongs to (the header's name is where the file was last saved from, which
// a copied file does not tell); written when the folder is made and when the
// project is saved under another name.
QString WorkingFolderProjectName(const QString& folder);
void RecordWorkingFolderProject(const QString& folder, const QString& projectFile);
// The mark of a working folder made by a run without a user (a batch run).
QString UnattendedFolderMarkName(const QString& folder);

} // namespace fer
