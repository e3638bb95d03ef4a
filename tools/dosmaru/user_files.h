#pragma once
// Saving and restoring the user's configuration files of an installed product
// around an update: each language's configuration folder (the one the
// installation's registry names for it, else "<language>/CFG") is copied into
// its sibling "UserFiles" and back. Nothing is shown; missing folders and
// files are passed over. A product or language name is a plain name, no link
// is followed out of the data folder, and what could not be copied is kept
// and said in Errors; a save that saved nothing says why in Errors too.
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
    // False when the switches were refused or a file could not be copied
    // (Errors says what).
    bool Run();
    // The product name and the language list checked (Errors says a refusal).
    bool CheckSwitches();
    void SaveUserFiles();
    void RestoreUserFiles();

    // True when `file` begins with a settings-file header of the version
    // being installed ("/V" begins with its "version.revision.").
    bool CheckSettingsHeader(const QString& file) const;
    // True when a settings file reads to its end and holds the whole of the
    // blocks of its layout (as far as this version knows it); else why not.
    bool SettingsFileReadsWhole(const QString& file, QString* why) const;
    // Deletes the product's files of the fixed kinds (or of the "/F" kinds),
    // every ".ini" file, then the folder when it is empty.
    void ClearUserFiles(const QString& userFolder, bool fixedList);
    // Copies one file kind (".ini": every ".ini" file; another extension: the
    // product's file with it) from one folder to another, replacing files;
    // false when one could not be copied. The sources copied are added to `copied`.
    bool CopyProductFile(const QString& kind, const QString& from, const QString& to, QStringList* copied = nullptr);

    // The existing configuration folder of a language (the folder the
    // installation's registry names for it, else "<data folder>/<language>/CFG",
    // letter case of the stored names ignored) and its sibling "UserFiles";
    // empty when missing or leading out of the data folder.
    QString ConfigFolder(const QString& language);
    QString UserFolder(const QString& language);

    // Whether a path, its links followed (each link's target checked where it
    // points, there yet or not), lies inside the data folder.
    bool InsideDataFolder(const QString& path) const;

    QStringList Errors;
    // What was passed over in a run that did its work (said, not a failure).
    QStringList Notes;

private:
    QString LanguageFolder(const QString& language, const QString& name);
    // The value "CFG" of the language's key under the product's version key (HKLM).
    QString InstalledConfigFolder(const QString& language);
    // InsideDataFolder, an error line added when not.
    bool Usable(const QString& path);
    QString versionRegistryKey() const;
    QString productFile(const QString& folder, const QString& extension) const;

    QString m_product;
    QString m_version;
    QString m_dataFolder;
    QString m_dataRoot; // the data folder, links resolved
    QString m_operation;
    QStringList m_languages;
    QStringList m_kinds; // "/F", empty items left out
};

} // namespace dosmaru
