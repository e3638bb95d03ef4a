#pragma once
// The 166-byte header of the manufacturers' binary catalogue files, the kinds
// of catalogue files (extension, header version, record size), the record
// count of a file, the display name of a catalogue, the manufacturer list
// (Orvo.CST), and the country and costing-tool rules of the catalogue files.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class TIniFile;
}

namespace fer {

inline constexpr int kEnTeteDisSize = 166;
inline constexpr std::int32_t kIdFicBaseSignature = 666867;

// Short strings are kept as their bytes (cp1252), as stored.
struct TEnTeteDis {
    std::int16_t CodeConstr = 0;
    std::int16_t FormatType = 0;
    QByteArray Fabricant; // up to 20
    QByteArray Titre;     // up to 60
    QByteArray Pays;      // up to 15
    QByteArray Norme;     // up to 15
    QByteArray Annee;     // up to 15
    double DateCreation = 0;
    double MaJ = 0;
    // IdentFicBase
    std::int32_t Signature = 0;
    std::uint8_t Version = 0;
    QByteArray CodeConstrTKR; // up to 5: the manufacturer's code in the costing tool
};

// Reads a header from its 166 bytes; false when fewer bytes are given. A
// length byte above its field's size is cut to the field.
bool ReadEnTeteDis(const QByteArray& bytes, TEnTeteDis& header);
// The 166 bytes of a header; texts longer than their field are cut.
QByteArray WriteEnTeteDis(const TEnTeteDis& header);
// The edition year of a header: the first four digits in a row of its Annee
// text ("2021", "Ed. 2021" and "2021-03" give 2021); 0 when it holds none.
int AnneeEnteteDis(const TEnTeteDis& header);

enum class TTypeEntete { te_None, te_Disj, te_Autre };

// The header kind of a file by its extension (letter case ignored).
TTypeEntete AvecEntete(const QString& fileName);
// The header version of an extension (".dug" ...); 0 when no kind holds it.
std::uint8_t NumVersionDe(const QString& fileExt);
// The record size of an extension; 0 for an extension of no kind.
int GetRecordSizeOfFicExt(const QString& ficExt);
// The records of Folder + FileName: for a kind with a header (size − 166) /
// record size, −1 when the size is not 166 plus whole records; otherwise size
// / record size. A ".prx" file, a missing file or an unknown kind count 0.
int GetNbElementFic(const QString& folder, const QString& fileName);
// The header is of this program (signature) and of the version of the file's kind.
bool ControleEntete(const TEnTeteDis& header, const QString& fileName);
// The file (without extension), the manufacturer or the maker name is "User".
bool IsUserFile(const QString& fichier, const QString& nameConst, const QString& fabricant);
// Manufacturer, blank, edition, then "/" + standard when it has two characters
// or more; with AvecEnteteDis and a format above 0, a blank and the format's
// mark.
QString NameConstFromHeaderFile(const TEnTeteDis& header, bool avecEnteteDis);
// The same by the file's header kind; the file name itself for a kind without header.
QString NameConstFromHeaderFile(const TEnTeteDis& header, const QString& fileProt);
// The catalogue list that serves a protection base kind; with IsTab the kinds
// 7, 16, 18, 19 and 20 are read as 11.
int IndexOfProt(std::uint8_t protBase, bool isTab);
// The costing tool's device family of a catalogue file; −1 when none.
int CodeFamilleOfFicConst(const QString& fileName, std::uint8_t protBase);
// The file's country fits the project's country (Countries.ini maps names to
// native names and native names to ISO 3166 codes; none: names only).
bool SamePays(const QString& projectCountry, const QString& fileCountry, const platform::TIniFile* countries);

// The manufacturer names of the catalogue folder's "Orvo.CST", line n − 1 for code n.
class TListNameConst {
public:
    TListNameConst() = default;
    // Reads Folder + "Orvo.CST" (the name's letter case ignored); a missing
    // file gives an empty list, an unreadable or damaged one raises EFerError
    // naming the file.
    explicit TListNameConst(const QString& folder);
    // The names of a manufacturer list's bytes: 7-byte records (a partial
    // last one left out), each a name of 1 to 6 characters without control
    // characters; anything else raises EFerError naming `path`.
    static QStringList ReadManufacturerNames(const QByteArray& bytes, const QString& path);
    QString NameConstOfCodeConstr(int value) const;
    const QStringList& Names() const { return m_names; }

private:
    QStringList m_names;
};

// Writes a binary catalogue: the header, then the records as given (whole
// records of the kind's size). Written beside and renamed into place; false
// when the file cannot be written.
bool WriteCatalogueFile(const QString& path, const TEnTeteDis& header, const QByteArray& records);

// Text of cp1252 bytes.
QString AnsiBytesText(const QByteArray& bytes);

} // namespace fer
