#pragma once
// The masks that choose what goes into a folder's backup: the settings
// file's section "ZipMask" ("FileMask", "ExclusionMask") with the product's
// defaults, and their matching against a path relative to the folder.
#include <QString>
#include <QStringList>

namespace bakmora {

struct TZipMasks {
    QString fileMask;
    QString exclusionMask;
};

// The defaults: for "FerlanSolar" (without case) the whole folder less
// "Backup"; for another product "FOLIOS", "Labels" and every item of the
// folder list, less each item's "BASE", the demo folders and "Backup".
TZipMasks DefaultMasks(const QString& productKey, const QStringList& folderItems);
// The settings file: `programFile` with the extension ".ini" beside the
// program, else the file of the same name in `folder`; a name is taken by
// whatever stands there (a link leading nowhere, a folder ... too, for its
// reading to say why it cannot be read); empty when nothing stands at either.
QString FindSettingsFile(const QString& programFile, const QString& folder);
// The most a settings file may hold: a longer one is refused, not read without end.
inline constexpr qint64 kMaxSettingsBytes = 1024 * 1024;
// The two masks of `settingsFile` (empty: none), the defaults for a missing key.
TZipMasks ReadMasks(const QString& settingsFile, const TZipMasks& defaults);
// The same; a settings file that cannot be read as a regular file (a named
// pipe, a folder, a link leading nowhere, its permissions, too long) gives
// the defaults, and why in `why`. Links are followed: the file is only read.
TZipMasks ReadMasks(const QString& settingsFile, const TZipMasks& defaults, QString* why);

// One mask of a list: "Folder\Sub\*.ext" matches a file in that folder or
// below it whose name matches the pattern ("*" and "?", "*.*" any name);
// a mask without a folder matches that name anywhere. Letter case and
// the separators ("\" or "/") are ignored.
class TMaskList {
public:
    // Items separated by ";", blanks around an item ignored, empty items skipped.
    explicit TMaskList(const QString& masks);
    // `relativePath` uses "/" separators.
    bool Matches(const QString& relativePath) const;
    // Whether a file somewhere below the folder `relativeFolder` could match
    // (its names aside).
    bool MayMatchBelow(const QString& relativeFolder) const;
    // Whether every file below the folder `relativeFolder` matches.
    bool TakesAllBelow(const QString& relativeFolder) const;
    bool IsEmpty() const { return m_items.isEmpty(); }

private:
    struct Item {
        QString folder; // lower case, "/" separated, no trailing "/"; empty: anywhere
        QString pattern; // lower case
    };
    QList<Item> m_items;
};

// Whether a name matches a pattern of "*" and "?" (already in lower case).
bool WildcardMatch(const QString& pattern, const QString& name);

} // namespace bakmora
