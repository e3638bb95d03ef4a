#pragma once
// Catalogue files of earlier layouts brought to the current layout of their
// kind, in place: the new content is written beside the file under a
// temporary name and renamed over it only when whole, so that a failure
// leaves the original as it was. Also the header given to a file of a header
// kind written without one.
#include <QString>

namespace fer {

enum class TUpgradeResult { Unchanged, Upgraded, Failed };

struct TUpgradeOutcome {
    TUpgradeResult Result = TUpgradeResult::Unchanged;
    QString Error; // the message shown on failure
};

// Generators (".zge"): three 16-bit values a record (P, X'd, X'o) become four,
// the fourth (X'') equal to X'd.
TUpgradeOutcome UpgradeGenFile(const QString& path);
// Standards (".nrm", no header): 342-byte records get zeros up to 367 bytes,
// 277-byte records the flags that came after (loaded neutral 0.84, overload
// rule on);
// a size of whole current records (or 0) is current; another is refused.
TUpgradeOutcome UpgradeNormeFile(const QString& path);
// Installation methods (".pse", no header): 89-byte records get their
// standard code (0) before the last four bytes.
TUpgradeOutcome UpgradePoseFile(const QString& path);
// Fuses (".fsb", ".fgr", ".fgs": 177- or 193-byte records; ".fsa", ".far":
// 117- or 133-byte records): the references and names of 15 characters
// become 25, every other field keeps its meaning.
TUpgradeOutcome UpgradeFuseFile(const QString& path);
// Breakers one version back (675-byte records): the fields new since are zero.
TUpgradeOutcome UpgradeDisFile(const QString& path);
// Busbar trunking (188- or 198-byte records): the short-time withstand points
// (1 s at 255 kA, 0.1 s at 255 kA) and every earthing system allowed.
TUpgradeOutcome UpgradeKanFile(const QString& path);
// Relays (".dth", 51-byte records) and fuses with relay (".g1t", ".amt",
// 66-byte records): names of 15 characters become 25.
TUpgradeOutcome UpgradeDthFile(const QString& path);
TUpgradeOutcome UpgradeaMtFile(const QString& path);
// Switches (".itr"): version-3 records (383 bytes) with their references
// widened; a file of whole 327-byte records only gets its header to version 4.
TUpgradeOutcome UpgradeInterFile(const QString& path);
// A file of a header kind (".tbl", ".ztr", ".zge", ".dth", ".g1t", ".amt",
// ".far", ".fgr", ".fgs") whose first bytes are no header and whose size is
// not a header plus whole records gets a header: its name as title, its date
// as creation date, now as update date, the kind's current version.
TUpgradeOutcome RepairHeader(const QString& path);
// The upgrade that serves the file's kind, when there is one built.
TUpgradeOutcome UpgradeCatalogueFile(const QString& path);

// "Convert..." is offered for a gG fuse (kind 12) or switch (kind 19) file
// whose header version is below 2 while its header may be edited.
bool ConvertOffered(int kind, int headerVersion, bool headerEditable);
// "Convert...": a file whose header says version 4 has nothing to convert
// (Unchanged); the records of older files are of a layout not known here
// (Failed, the file left as it is).
TUpgradeOutcome ConvertOldFile(const QString& path);

// Writes `bytes` to `path` + `tempExt` beside it, then renames it over `path`.
bool WriteBesideAndRename(const QString& path, const QString& tempExt, const QByteArray& bytes, QString& error);

} // namespace fer
