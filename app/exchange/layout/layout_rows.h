#pragma once
// The rows that a layout or BIM export hands over, as the import reads them:
// the distributions, circuits and receivers grids (their column order is the
// format, whatever the container) and the two grids of a SPAC folder. Each
// grid holds its rows as cell texts already typed by its columns (texts cut
// to their length, upper-cased where marked, numbers normalised); the row
// records give them typed.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace fer {

enum class TLayoutCellKind : uint8_t { Text, Integer, Decimal };

struct TLayoutColumn {
    const char* Name;   // the grid's name of the column
    const char* DbName; // the database column read by name, or none
    TLayoutCellKind Kind;
    int Length; // characters of a text column
    bool Upper;
};

// A grid: its columns and rows of typed cell texts (1-based column numbers
// in the accessors, as the format numbers them).
class TLayoutGrid {
public:
    TLayoutGrid(const TLayoutColumn* columns, int count) : FColumns(columns), FCount(count) {}
    const TLayoutColumn& Column(int col) const { return FColumns[col - 1]; }
    int RowCount() const { return int(FRows.size()); }
    void Clear() { FRows.clear(); }
    // Appends a row from raw field texts: fields beyond the columns are
    // dropped, missing ones left empty, each field typed by its column.
    void AddRow(const QStringList& fields);
    const QString& Cell(int row, int col) const { return FRows[size_t(row)][col - 1]; }
    void SetCell(int row, int col, const QString& text);
    const QStringList& Row(int row) const { return FRows[size_t(row)]; }
    void DeleteRow(int row) { FRows.erase(FRows.begin() + row); }
    // The rows whose numbers are listed go, whatever their order.
    void DeleteRows(std::vector<int> rows);
    // Cuts the text of column `col` of every row to `length` characters.
    void CutColumn(int col, int length);

private:
    QString Typed(int col, const QString& raw) const;
    const TLayoutColumn* FColumns;
    int FCount;
    std::vector<QStringList> FRows;
    // The row of no field, shared by every blank row (one copy in memory).
    QStringList FBlank;
};

// Distribution kinds of the column TypeTableau.
enum TTypeDistrib : uint8_t {
    ttt_None = 0,
    ttt_Tableau = 1,
    ttt_CEPDistribTransport = 2,
    ttt_CEPDistribPeigne = 3,
    ttt_CEPTermTransport = 4,
    ttt_CEPTermPeigne = 5,
    ttt_GrilleBT = 6,
    ttt_CEPNonTraite = 7,
    ttt_Transfo = 8,
};

// Column numbers used by the import.
namespace TabCol {
enum : int {
    Tableau = 1,
    Designation = 2,
    CircAmontN = 4,
    TypeTableau = 14,
    LongueurCEP = 16,
    GUID = 17,
    PTransfo = 18,
    UKrTransfo = 19,
    SchemaTransfo = 20,
    ContenuTransfo = 21,
    UsTransfo = 22,
    CircAmontS = 23
};
}
namespace CirCol {
enum : int {
    Tableau = 1,
    Circuit = 2,
    Designation = 3,
    JdbAmont = 4,
    Contenu = 5,
    Traitement = 6,
    LongueurMin = 7,
    LongueurMax = 8,
    NbRecept = 9,
    Cable = 12,
    Pole = 13,
    TypeCable = 14,
    DOrigine = 17,
    Style = 19,
    GUID = 20,
    PosCirAss = 21,
    NbPhase = 22,
    Neutre = 23,
    NbNeutre = 24,
    PEouPEN = 25,
    NbPEouPEN = 26,
    RepereProt = 27,
    RepereCable = 28,
    NormalSecours = 29
};
}
namespace RecCol {
enum : int {
    ID = 2,
    Tableau = 3,
    Circuit = 4,
    Recepteur = 6,
    Consommation = 8,
    CoefUtil = 9,
    CoefSimult = 10,
    CosPhi = 11,
    Alim = 12,
    AffectCEP = 21,
    DOrigine = 22,
    GUID = 23
};
}

TLayoutGrid NewTableauGrid();
TLayoutGrid NewCircuitGrid();
TLayoutGrid NewReceptGrid();
TLayoutGrid NewCirSpacGrid();
TLayoutGrid NewReceptSpacGrid();

// One distribution row.
struct TTableauImpl {
    QString Tableau, Designation, CircAmontN, CircAmontS, GUID;
    uint8_t TypeTableau = 0;
    float LongueurCEP = 0, PTransfo = 0, UKrTransfo = 0;
    uint8_t SchemaTransfo = 0, ContenuTransfo = 0;
    int16_t UsTransfo = 0;
    static TTableauImpl Of(const TLayoutGrid& g, int row);
};

// One circuit row.
struct TCirImpl {
    QString Tableau, Circuit, Designation, JdbAmont, Cable, TypeCable, Style, GUID, Neutre, PEouPEN, RepereProt,
        RepereCable, NormalSecours;
    uint8_t Contenu = 0, Traitement = 0, Pole = 0;
    float LongueurMin = 0, LongueurMax = 0, DOrigine = 0;
    int32_t NbRecept = 0, NbPhase = 0, NbNeutre = 0, NbPEouPEN = 0;
    int16_t PosCirAss = 0;
    static TCirImpl Of(const TLayoutGrid& g, int row);
};

// One receiver row.
struct TReceptImpl {
    int32_t ID = 0;
    QString Tableau, Circuit, Consommation, AffectCEP, GUID;
    uint8_t Recepteur = 0, Alim = 0;
    float CoefUtil = 0, CoefSimult = 0, CosPhi = 0, DOrigine = 0;
    static TReceptImpl Of(const TLayoutGrid& g, int row);
};

// One line of a SPAC folder (LINEE.TXT).
struct TCirSpac {
    QString Repere, Designation, Style, Amont, JdbAmont;
    int32_t Longueur = 0;
    uint8_t Contenu = 0;
    int16_t LongueurCEP = 0, DOrigine = 0;
    uint8_t TypeKana = 0, PoseKana = 0;
    static TCirSpac Of(const TLayoutGrid& g, int row);
};

// One use of a SPAC folder (UTILIZZ.TXT).
struct TReceptSpac {
    QString Repere, Designation, Circuit, Consommation;
    uint8_t Recepteur = 0, Mono_Tri = 0;
    float CosPhi = 0;
    static TReceptSpac Of(const TLayoutGrid& g, int row);
};

} // namespace fer
