#pragma once
// The manufacturers' files Gradimo reads from its base folder: the device
// catalogues (a 166-byte header, then whole records) and the tables of the
// four functions (fixed-size items of two device numbers and one or two values).
#include "records/device_records.h"
#include "records/switch_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace gradimo {

inline constexpr int kHeaderSize = 166;
// The breaker slots hold at most this many records, the switch slot fewer.
inline constexpr int kMaxBreakerRecords = 20000;
inline constexpr int kMaxSwitchRecords = 2000;

// The side kinds: the position in a side's type list.
enum TDeviceKind {
    kMoulded = 0,
    kOpen = 1,
    kModularC = 2,
    kModularB = 3,
    kModularD = 4,
    kMotor = 5,
    kNoThermal = 6,
    kSwitch = 7,
};

// The extension of a kind's catalogue (".dug", ".dmi", ".dmt", ".dst", ".itr"); empty above 7.
QString KindExtension(int kind);
// Whether a breaker's technology code fits a kind (kinds 5 and 6 take any).
bool TechnologyFitsKind(int kind, int technology);
// A subscriber catalogue: its name without extension ends with a lower-case "a".
bool IsSubscriberCatalogue(const QString& file);
// The file name without extension and without the final "a" of a subscriber catalogue.
QString CatalogueStem(const QString& file);

// The readers below open their file through the one opening of the
// platform (a regular file or nothing, never waited on) and read at most
// what such a file may hold. A file that stands under its name but cannot
// be read counts as empty, and `why` (when given) says what it is: "fichier
// spécial (tube nommé)", "accès refusé", "plus de 20000 fiches" ...; a
// missing file leaves `why` empty.

// The records of a catalogue, with its header (zero-filled when unread).
// A missing or unreadable file, or one with more records than `maxRecords`,
// gives no record; a final partial record is left out.
template <typename Record>
int ReadDeviceFile(const QString& file, QByteArray& header, std::vector<Record>& records, int maxRecords,
                   QString* why = nullptr);

// The first 166 bytes of a catalogue; false when the file cannot give them.
bool ReadCatalogueHeader(const QString& file, QByteArray& header, QString* why = nullptr);

// A table file: its bytes; the item count is size / item size (0 for a
// missing or unreadable file, or one past 64 MB).
int ReadTableFile(const QString& file, int itemSize, QByteArray& stream, QString* why = nullptr);

// One item of a table.
struct TTableItem {
    int upstream = 0;
    int downstream = 0;
    double value = 0;  // association, selectivity limit, association (".csr"), icw (".cdi")
    double value2 = 0; // limit (".csr"), icm (".cdi")
};
// The first item whose two numbers are `upstream` and `downstream`; false when none.
bool FindTableItem(const QByteArray& stream, int itemSize, int upstream, int downstream, TTableItem& item);

// The header's texts as the lists show them: manufacturer, year, format mark.
struct THeaderTexts {
    int codeConstr = 0;
    int formatType = 0;
    QString fabricant;
    QString titre;
    QString pays;
    QString norme;
    QString annee;
    double dateCreation = 0;
    double maj = 0;
};
THeaderTexts ReadHeaderTexts(const QByteArray& header);
// "Fabricant Annee mark", the mark "(Tarnel)" for format 1, empty for format 0.
QString CatalogueDisplayText(const THeaderTexts& header);

// The entries of `folder` matching one of `patterns` ("*.dug" ...), by name
// order: files, and whatever else stands under such a name (a special file,
// a folder, a link leading nowhere), which its reader then names.
QStringList CatalogueFiles(const QString& folder, const QStringList& patterns);

} // namespace gradimo
