#pragma once
// Saving and restoring the user's configuration files of an installed product
// around an update: each language's configuration folder (the one the
// installation's registry names for it, else "<language>/CFG") is copied into
// its sibling "UserFiles" and back. Nothing is shown; languages not installed
// are passed over. A product or language name is a plain name, no link is
// followed out of the data folder, no special file (named pipe, socket,
// device) is opened, and what was refused or could not be copied is kept and
// said in Errors with its cause; a save or a restore that found nothing to
// work on says why in Errors too.
#include "user_files_switches.h"

#include <QString>
#include <QStringList>

namespace dosmaru {

// A product name as the switch "/P" may give it: not empty, no separator,
// neither "." nor "..".
bool IsPlainProductName(const QString& name);

class TUserFiles {
public:
    explicit TUserFiles(const TSwitches& switches);

    // "/T" "S" saves, "R" restores (without case); anything else does nothing.
    // False when the switches were refused, a file was refused or could not
    // be copied, or nothing could be worked on (Errors says what).
    bool Run();
    // The product name, the language list and the data folder checked
    // (Errors says a refusal).
    bool CheckSwitches();
    void SaveUserFiles();
    void RestoreUserFiles();

    // True when `file` is a regular file that begins with a settings-file
    // header of the version being installed ("/V" begins with its
    // "version.revision.").
    bool CheckSettingsHeader(const QString& file) const;
    // True when a settings file reads to its end and holds the whole of the
    // blocks of its layout (as far as this version knows it); else why not.
    bool SettingsFileReadsWhole(const QString& file, QString* why) const;

    // What a save or a restore makes of a settings file.
    enum class TSettingsCheck {
        Accepted,     // a whole file of the version being installed
        NotAFile,     // cannot be read as a file (a special file, a link leading nowhere ...)
        OtherVersion, // its header is not that of the version being installed
        Incomplete,   // cut short
        Empty,        // holds nothing (0 byte)
    };
    // The two checks above on a file that is first found to be a regular
    // file (a named pipe or a device is never opened); `why` says a refusal.
    TSettingsCheck CheckSettingsFile(const QString& file, QString* why) const;

    // Deletes the product's files of the fixed kinds (or of the "/F" kinds),
    // every ".ini" file, then the folder when it is empty; the files that
    // could not be deleted ("path (reason)"), their paths in `keptFiles`.
    // Before a save (the fixed kinds), what a copy may not replace is kept.
    QStringList ClearUserFiles(const QString& userFolder, bool fixedList, QStringList* keptFiles = nullptr);
    // Why a saved file may not be deleted before a save: what a copy could
    // not replace either (a read-only file, a special file, a link to one or
    // out of the data folder); empty when it may.
    QString ClearRefusal(const QString& file) const;
    // Copies one file kind (".ini": every ".ini" file; another extension: the
    // product's file with it) from one folder to another, replacing files;
    // false when one could not be copied (a link leading nowhere or a special
    // file is not: Errors says so). The sources copied are added to `copied`.
    bool CopyProductFile(const QString& kind, const QString& from, const QString& to, QStringList* copied = nullptr);

    // Whether a path, its links followed (each link's target checked where it
    // points, there yet or not), lies inside the data folder.
    bool InsideDataFolder(const QString& path) const;

    QStringList Errors;
    // What was passed over in a run that did its work (said, not a failure).
    QStringList Notes;

private:
    // Where a language's configuration was looked for and what was found.
    struct TConfigLookup {
        QString folder;  // the configuration folder, empty when none is usable
        QString sibling; // where its "UserFiles" is, or would be, beside the folder looked for
        QString missing; // why none was found (when `folder` is empty)
        bool refused = false; // a folder was found but refused (said in Errors)
    };
    // The configuration folder of a language (the folder the installation's
    // registry names for it, else "<data folder>/<language>/CFG", letter case
    // of the stored names ignored) and its sibling "UserFiles".
    TConfigLookup FindConfigFolder(const QString& language);
    // The value "CFG" of the language's key under the product's version key
    // (HKLM), its letter case found; empty with the reason in `why`.
    QString InstalledConfigFolder(const QString& language, QString* why);
    // InsideDataFolder, an error line naming the cause added when not.
    bool Usable(const QString& path);
    // Why `path` lies outside the data folder: a link, a path through a
    // link, or a plain folder elsewhere.
    QString OutsideText(const QString& path) const;
    // Why an existing user folder cannot take a save (not a folder, a link
    // leading nowhere or round, unreadable, read-only); empty when it can.
    QString UserFolderRefusal(const QString& path) const;
    // Why a copy may not replace what stands at `target` (a folder, a
    // special file, a link to one or round in a loop, a file this user may
    // not write), looked at without opening it; empty when nothing stands
    // there, a regular file does, or a link (inside the data folder) to one or
    // to a file not there yet, which the copy replaces.
    QString TargetRefusal(const QString& target) const;
    QString versionRegistryKey() const;
    QString productFile(const QString& folder, const QString& extension) const;
    // The entries of one file kind in a folder (".ini": every ".ini" entry;
    // another extension: the product's file with it, when there is one).
    QStringList KindFiles(const QString& folder, const QString& kind) const;

    QString m_product;
    QString m_version;
    QString m_dataFolder;
    QString m_dataRoot; // the data folder, links resolved
    QString m_operation;
    QStringList m_languages;
    QStringList m_kinds; // "/F", empty items left out
};

} // namespace dosmaru
