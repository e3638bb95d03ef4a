#pragma once
// Paths stored by the program's files and settings are Windows paths
// (backslashes, a drive or a server share, any letter case). The resolver maps
// them onto local folders and finds the file whatever the letter case of
// each component.
#include <QList>
#include <QString>

namespace platform {

// Finds an existing path whose components equal those of `path` ignoring
// letter case (an exact match is preferred). Returns the empty text when a
// component is missing. `path` uses "/" and may be relative to the current folder.
QString findPathIgnoringCase(const QString& path);

class StoredPathResolver {
public:
    // Windows folder (e.g. "C:\Program Files\Lumet\Ferlan BT") -> local folder.
    // Longer prefixes win; comparison ignores case and separators.
    void addMapping(const QString& windowsPrefix, const QString& localFolder);
    void clear() { m_mappings.clear(); }
    // Folder under which a drive path without mapping is looked up by its
    // components after the drive (so "D:\Projets\a.afr" -> <fallback>/Projets/a.afr).
    void setFallbackRoot(const QString& localFolder) { m_fallback = localFolder; }

    // The local form of a stored path: mapped, with "/" separators, and the
    // existing file's real spelling when one matches ignoring case. Local
    // absolute paths are kept; a relative path is taken relative to `base`.
    QString resolve(const QString& stored, const QString& base = QString()) const;
    // As resolve, but empty when no existing file or folder matches.
    QString resolveExisting(const QString& stored, const QString& base = QString()) const;

    // The stored form of a local path under a mapped folder (Windows
    // separators); other paths come back with "\" separators unchanged otherwise.
    QString toStored(const QString& local) const;

private:
    struct Mapping {
        QString windowsPrefix; // normalised: "/" separators, no trailing "/"
        QString local;
    };
    QString mapped(const QString& stored, const QString& base) const;
    QList<Mapping> m_mappings;
    QString m_fallback;
};

// Backslashes turned into "/", repeated separators reduced (a leading "//" of
// a share is kept).
QString normaliseSeparators(const QString& path);
// "C:" drive prefix or "\\server\share" root of a Windows path, empty when none.
QString windowsRoot(const QString& path);

} // namespace platform
