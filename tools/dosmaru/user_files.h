#pragma once
// Saving and restoring the user's configuration files of an installed product
// around an update: each language's "CFG" folder is copied into its sibling
// "UserFiles" and back. Nothing is shown; missing folders and files are passed over.
#include "user_files_switches.h"

#include <QString>
#include <QStringList>

namespace dosmaru {

class TUserFiles {
public:
    explicit TUserFiles(const TSwitches& switches);

    // "/T" "S" saves, "R" restores (without case); anything else does nothing.
    void Run();
    void SaveUserFiles();
    void RestoreUserFiles();

    // True when `file` begins with a settings-file header of the version
    // being installed ("/V" begins with its "version.revision.").
    bool CheckSettingsHeader(const QString& file) const;
    // Deletes the product's files of the fixed kinds (or of the "/F" kinds),
    // every ".ini" file, then the folder when it is empty.
    void ClearUserFiles(const QString& userFolder, bool fixedList) const;
    // Copies one file kind (".ini": every ".ini" file; another extension: the
    // product's file with it) from one folder to another, replacing files.
    void CopyProductFile(const QString& kind, const QString& from, const QString& to) const;

    // The existing configuration and user folders of a language (letter case
    // of the stored names ignored); empty when missing.
    QString ConfigFolder(const QString& language) const;
    QString UserFolder(const QString& language) const;

private:
    QString versionRegistryKey() const;
    QString productFile(const QString& folder, const QString& extension) const;

    QString m_product;
    QString m_version;
    QString m_dataFolder;
    QString m_operation;
    QStringList m_languages;
    QStringList m_kinds; // "/F", empty items left out
};

} // namespace dosmaru
