#pragma once
// What the system information window shows, without its window: the
// program's files with their versions, the catalogue folder against its
// reference list "PraveloDB.inf", the printers, the system and its memory.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

struct TSysInfoRow {
    QString caption{};
    QString value{};
    QString hint{};
    bool category = false;
    bool bold = false;
    bool red = false;
    int image = -1;
};

// One entry of the reference list: a file's name (at most 25 characters) and
// the XOR of its bytes.
struct TRefBaseEntry {
    QString name;
    uint16_t crc = 0;
};

inline constexpr int kRefBaseMaxEntries = 2000;

// The running program's version text cut to three parts ("5.16.0").
QString VersionOfRefBase(const QString& fileVersion);

enum class TRefBaseRead { Ok, Missing, OtherVersion };
// Reads the reference list: at most 2000 entries (`cut` tells when more were
// there); a list of another version is refused.
TRefBaseRead ReadRefBase(const QString& file, const QString& version, std::vector<TRefBaseEntry>& entries,
                         bool* cut = nullptr);
// Writes the list of every file of `folder` but the list itself, through a
// temporary file renamed when whole; false when it cannot be written.
bool WriteRefBase(const QString& file, const QString& version, const QString& folder);

// A file of the catalogue folder as found.
struct TFoundCatalogueFile {
    QString name;
    uint16_t crc = 0;
    QDate fileDate;
    QDate updateDate; // the catalogue's own update date, when its header has one
    bool hasUpdateDate = false;
};
std::vector<TFoundCatalogueFile> FindCatalogueFiles(const QString& folder);

// The state words of the catalogue page.
inline const QStringList kRefBaseStates{QStringLiteral("Ok"), QStringLiteral("Absent"), QStringLiteral("Modifié"),
                                        QStringLiteral("Nouveau")};
// The rows of the catalogue page: every reference entry (Ok, Absent or
// Modifié) then every file the list does not hold (Nouveau); the first row
// is the header "Elément" / "Etat Mise à jour Date du fichier". A row not Ok
// has image 0.
std::vector<TSysInfoRow> CatalogueRows(const std::vector<TRefBaseEntry>& reference,
                                       const std::vector<TFoundCatalogueFile>& found);

// The program-files page: the files of the program's folder named like it,
// with their version and (with `showDates`, or without a version) their date.
std::vector<TSysInfoRow> ProgramFileRows(const QString& programFolder, const QString& appName, bool showDates,
                                         const std::vector<std::pair<QString, QString>>& utilities);

std::vector<TSysInfoRow> PrinterRows();
std::vector<TSysInfoRow> SystemRows();
// The memory page from /proc/meminfo's text.
std::vector<TSysInfoRow> MemoryRows(const QString& meminfo);

} // namespace fer
