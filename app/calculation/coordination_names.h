#pragma once
// The coordination-name file: the long file names of a manufacturer's
// coordination and selectivity tables by short name, extension, voltages and
// cable contents of the upstream and downstream devices. The binary file
// TableCorSelNomsLongs.aig of the catalogue folder holds 310-byte records; it
// is rebuilt from its tab-separated text companion TableCorSelNomsLongs.txt.
#include "records/packed_types.h"
#include "records/shared_enums.h"
#include "records/text_fields.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;

#pragma pack(push, 1)
struct [[gnu::packed]] TNomLong {
    ShortString<25> FileName;      // 0 short name of the table, without extension
    ShortString<5> Extension;      // 26 without the dot
    std::int32_t CodeTable;        // 32
    std::int16_t UnMinMin;         // 36
    std::int16_t UnMaxMin;         // 38
    ShortString<5> Lien;           // 40 "TO", "OR" or "AND"
    std::int16_t UnMinMax;         // 46
    std::int16_t UnMaxMax;         // 48
    Bool8 IsTri;                   // 50 three-phase contents
    Bool8 IsBi;                    // 51 two-phase contents
    Bool8 IsMono;                  // 52 single-phase contents
    std::uint8_t Exception;        // 53
    ShortString<255> LongFileName; // 54 without extension
};
#pragma pack(pop)
static_assert(sizeof(TNomLong) == 310);
static_assert(offsetof(TNomLong, Extension) == 26);
static_assert(offsetof(TNomLong, CodeTable) == 32);
static_assert(offsetof(TNomLong, UnMinMin) == 36);
static_assert(offsetof(TNomLong, Lien) == 40);
static_assert(offsetof(TNomLong, UnMinMax) == 46);
static_assert(offsetof(TNomLong, IsTri) == 50);
static_assert(offsetof(TNomLong, Exception) == 53);
static_assert(offsetof(TNomLong, LongFileName) == 54);

// The tab-separated field reader: `field` takes the text before the first
// tab of `line` ("0" when it is empty, or one blank unless `keepBlank`) and
// `line` the text after it (at most 2000 characters); without a tab, the
// whole line (less a trailing CR LF) and the line stays.
void ExtraitChampTab(QByteArray& line, bool keepBlank, QByteArray& field);
void ExtraitChampTabW(QString& line, bool keepBlank, QString& field);

class TCoordFile {
public:
    // Asked before the binary file is rebuilt from its companion: true to rebuild.
    using TQuestion = std::function<bool(const QString& text)>;
    // Told when the rebuild stops on a line that does not convert.
    using TReport = std::function<void(const QString& text)>;

    // Rebuilds the binary file `fileName` from its companion when there is
    // one (asking first when the binary file exists), then loads it.
    TCoordFile(const QString& fileName, const TQuestion& ask, const TReport& report);

    // The long name (with the extension of `shortName`) of the table of short
    // name `shortName` (name and extension) for the upstream and downstream
    // voltages and contents; "$$$" when no record matches.
    QString GetNomLong(const QString& shortName, int16_t uProtAm, int16_t uProtAv, TContenu contenuAm,
                       TContenu contenuAv);

    // Rebuilds the binary file from the companion; the number of records
    // written, -1 when a line did not convert (the binary file and the
    // companion are then both left as they were), 0 without a companion.
    int MajDepuisTexte();
    void ChargeFichier();

    const std::vector<TNomLong>& Data() const { return FData; }
    const QString& FileNameBin() const { return FFileNameBin; }

private:
    // The positions of the records by short name and extension, in file order.
    void Indexe();

    QString FFileNameBin;
    std::vector<TNomLong> FData;
    QHash<QString, std::vector<int>> FIndex;
    TQuestion FAsk;
    TReport FReport;
    QString FExtension = QStringLiteral("$$$"), FShortName = QStringLiteral("$$$"), FLongName = QStringLiteral("$$$");
    int16_t FUProtAm = INT16_MIN, FUProtAv = INT16_MIN;
    TContenu FContenuAm = TContenu::tcNeant, FContenuAv = TContenu::tcNeant;
};

// The name of the binary file in the catalogue folder.
inline constexpr const char* kCoordFileName = "TableCorSelNomsLongs.aig";

// The project window's coordination-name object, made on first need from the
// catalogue folder; the rebuild question goes through the task dialog (No in
// the batch comparison mode).
TCoordFile& CoordFile(TProjectDocument& doc);

} // namespace fer
