/*
 * Turns the text fields of a layout export into typed rows, and those rows into the records an
 * import works on. Static tables describe the columns of five kinds of grid, and the New...Grid
 * functions wrap them. AddRow and SetCell pass text through Typed, so a cell holds normalised
 * text: cut text, or a number written with a point, or nothing. The Of functions then read one row
 * into a plain record, taking an empty numeric cell as 0. Rows count from 0 and columns from 1, in
 * table order, so a table's order must agree with the column numbers its readers use.
 */
#include "exchange/layout/layout_rows.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using K = TLayoutCellKind;

// Length and the capitals flag act on Text columns only, hence the 0 and false on the numeric
// ones. References are capitalised so that "td1" and "TD1" compare equal. They may take 255
// characters although the project holds 25: a longer one thus reaches the import run's own length
// checks instead of being cut here.
const TLayoutColumn kTableau[] = {
    {"Tableau", "Distribution", K::Text, 255, true},
    {"Designation", "Description", K::Text, 255, false},
    {"Symbole0", nullptr, K::Text, 25, false},
    {"CircAmontN", "Source", K::Text, 255, true},
    {"Hauteur", nullptr, K::Decimal, 0, false},
    {"Position", nullptr, K::Text, 50, false},
    {"Symbole1", nullptr, K::Text, 25, false},
    {"Visible", nullptr, K::Text, 25, false},
    {"LabelSize", nullptr, K::Decimal, 0, false},
    {"LabelColor", nullptr, K::Text, 25, false},
    {"Color", nullptr, K::Integer, 0, false},
    {"AltRef", nullptr, K::Text, 25, false},
    {"NbrOrigine", nullptr, K::Decimal, 0, false},
    {"TypeTableau", "TypeDistribution", K::Integer, 0, false},
    {"TableauID", nullptr, K::Integer, 0, false},
    {"LongueurCEP", nullptr, K::Decimal, 0, false},
    {"GUID", "GUID", K::Text, 40, false},
    {"PTransfo", nullptr, K::Decimal, 0, false},
    {"UKrTransfo", nullptr, K::Decimal, 0, false},
    {"SchemaTransfo", nullptr, K::Integer, 0, false},
    {"ContenuTransfo", nullptr, K::Integer, 0, false},
    {"UsTransfo", nullptr, K::Integer, 0, false},
    {"CircAmontS", "AmontSecours", K::Text, 255, true},
    {"U0Transfo", nullptr, K::Integer, 0, false},
};

// Normal_Secours keeps two characters and is then capitalised: "normal" is stored as "NO".
const TLayoutColumn kCircuit[] = {
    {"Tableau", "Distribution", K::Text, 255, true},
    {"Circuit", "Circuit", K::Text, 255, true},
    {"Désignation", "Designation", K::Text, 255, false},
    {"JdbAmont", "JeuxDeBarre", K::Text, 255, true},
    {"Contenu", nullptr, K::Integer, 0, false},
    {"Traitement", "TraitementFerlan", K::Integer, 0, false},
    {"LongueurMin", nullptr, K::Decimal, 0, false},
    {"LongueurMax", nullptr, K::Decimal, 0, false},
    {"NbRecept", nullptr, K::Integer, 0, false},
    {"Hauteur", nullptr, K::Decimal, 0, false},
    {"OrigineTableau", nullptr, K::Text, 36, false},
    {"Cable", nullptr, K::Text, 30, false},
    {"Pole", nullptr, K::Integer, 0, false},
    {"TypeCable", nullptr, K::Text, 30, false},
    {"EtiquetteCable", nullptr, K::Integer, 0, false},
    {"CircuitID", nullptr, K::Integer, 0, false},
    {"DOrigine", nullptr, K::Decimal, 0, false},
    {"CheminCable", nullptr, K::Integer, 0, false},
    {"Style", "Style", K::Text, 25, false},
    {"GUID", "GUID", K::Text, 40, false},
    {"PosCirAss", nullptr, K::Integer, 0, false},
    {"nbPhase", nullptr, K::Integer, 0, false},
    {"Neutre", nullptr, K::Text, 30, false},
    {"NbNeutre", nullptr, K::Integer, 0, false},
    {"PEouPEN", nullptr, K::Text, 30, false},
    {"NbPEouPEN", nullptr, K::Integer, 0, false},
    {"RepereProt", nullptr, K::Text, 25, false},
    {"RepereCable", nullptr, K::Text, 25, false},
    {"Normal_Secours", "SourceNS", K::Text, 2, true},
};

// Consommation is a Text column, so its decimal comma is not converted: "16,5" stays "16,5" and
// whoever uses the value has to parse it.
const TLayoutColumn kRecept[] = {
    {"Plan", nullptr, K::Text, 50, false},         {"ID", nullptr, K::Integer, 0, false},
    {"Tableau", "NomTableau", K::Text, 255, true}, {"Circuit", "NomCircuit", K::Text, 255, true},
    {"SymboleFer", nullptr, K::Text, 25, false},   {"Recepteur", "Type", K::Integer, 0, false},
    {"Nature", nullptr, K::Text, 20, false},       {"Consommation", nullptr, K::Text, 12, false},
    {"CoefUtil", nullptr, K::Decimal, 0, false},   {"CoefSimult", nullptr, K::Decimal, 0, false},
    {"Cos φ", nullptr, K::Decimal, 0, false},      {"Alim", nullptr, K::Integer, 0, false},
    {"Impl", nullptr, K::Integer, 0, false},       {"Hauteur", nullptr, K::Decimal, 0, false},
    {"DistMin", nullptr, K::Decimal, 0, false},    {"DistMax", nullptr, K::Decimal, 0, false},
    {"Position", nullptr, K::Text, 50, false},     {"Nom", nullptr, K::Text, 20, false},
    {"Fabricant", nullptr, K::Text, 50, false},    {"Modele", nullptr, K::Text, 50, false},
    {"AffectCEP", "CEP", K::Text, 15, false},      {"DOrigine", nullptr, K::Decimal, 0, false},
    {"GUID", "GUID", K::Text, 40, false},
};

// TCirSpac::Of reads these columns by bare number, 1 to 11. Inserting or moving an entry shifts
// the fields after it without any compile error, so both must change together. Unlike the layout
// grids, references are cut to 25 characters here.
const TLayoutColumn kCirSpac[] = {
    {"Repère", nullptr, K::Text, 25, true},      {"Désignation", nullptr, K::Text, 50, false},
    {"Style", nullptr, K::Text, 25, false},      {"Longueur", nullptr, K::Integer, 0, false},
    {"Amont", nullptr, K::Text, 25, true},       {"Contenu", nullptr, K::Integer, 0, false},
    {"JdbAmont", nullptr, K::Text, 25, false},   {"LongueurCEP", nullptr, K::Integer, 0, false},
    {"DOrigine", nullptr, K::Integer, 0, false}, {"TypeKana", nullptr, K::Integer, 0, false},
    {"PoseKana", nullptr, K::Integer, 0, false},
};

// Read by bare number, 1 to 7, in TReceptSpac::Of; the order is bound to that function in the same
// way.
const TLayoutColumn kReceptSpac[] = {
    {"Repère", nullptr, K::Text, 25, true},        {"Désignation", nullptr, K::Text, 50, false},
    {"Circuit", nullptr, K::Text, 25, true},       {"Récepteur", nullptr, K::Integer, 0, false},
    {"Consommation", nullptr, K::Text, 12, false}, {"Mono-Tri", nullptr, K::Integer, 0, false},
    {"Cos φ", nullptr, K::Decimal, 0, false},
};

// The entry count is deduced from the array type, so a column added to a table is counted without
// a second edit.
template <size_t N>
TLayoutGrid GridOf(const TLayoutColumn (&cols)[N])
{
    return TLayoutGrid(cols, int(N));
}

double Num(const TLayoutGrid& g, int row, int col) { return g.Cell(row, col).toDouble(); }
// Fit for Integer columns only: toLongLong refuses text such as "2.5" and gives 0, whereas Typed
// has already rounded the cells of an Integer column.
int32_t Int(const TLayoutGrid& g, int row, int col) { return int32_t(g.Cell(row, col).toLongLong()); }
// Clamped before the narrowing cast, which would otherwise wrap: 300 becomes 255, not 44, and -1
// becomes 0, not 255.
uint8_t Byte(const TLayoutGrid& g, int row, int col) { return uint8_t(std::clamp(Int(g, row, col), 0, 255)); }
int16_t Short(const TLayoutGrid& g, int row, int col) { return int16_t(std::clamp(Int(g, row, col), -32768, 32767)); }

} // namespace

TLayoutGrid NewTableauGrid() { return GridOf(kTableau); }
TLayoutGrid NewCircuitGrid() { return GridOf(kCircuit); }
TLayoutGrid NewReceptGrid() { return GridOf(kRecept); }
TLayoutGrid NewCirSpacGrid() { return GridOf(kCirSpac); }
TLayoutGrid NewReceptSpacGrid() { return GridOf(kReceptSpac); }

// Gives the form in which a cell is stored. Unreadable numeric input is not reported; it becomes
// an empty cell, later read as 0.
QString TLayoutGrid::Typed(int col, const QString& raw) const
{
    const TLayoutColumn& c = Column(col);
    if (c.Kind == K::Text) {
        // Text is not trimmed, so " TD1" keeps its space and differs from "TD1".
        QString t = raw.left(c.Length);
        return c.Upper ? t.toUpper() : t;
    }
    QString t = raw.trimmed();
    if (t.isEmpty())
        return {};
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return {};
    // Halves round away from zero: "2,5" is stored as "3" and "-2,5" as "-3".
    if (c.Kind == K::Integer)
        return QString::number(qint64(std::llround(v)));
    // Nine significant digits cover the precision of the float fields filled from these cells:
    // 1234567.891 is stored as "1234567.89".
    return QString::number(v, 'g', 9);
}

// An entirely empty line still adds a row, so row numbers keep step with the lines given. Missing
// trailing fields become empty cells and surplus ones are ignored, so a stored row has exactly
// FCount cells, which SetCell and CutColumn rely on when indexing.
void TLayoutGrid::AddRow(const QStringList& fields)
{
    if (std::all_of(fields.cbegin(), fields.cend(), [](const QString& f) { return f.isEmpty(); })) {
        // The blank row is built once and then copied; QStringList shares its data until written
        // to, so many blank lines cost little and a later SetCell changes its own row only.
        if (FBlank.isEmpty())
            for (int c = 1; c <= FCount; ++c)
                FBlank << Typed(c, QString());
        FRows.push_back(FBlank);
        return;
    }
    QStringList row;
    row.reserve(FCount);
    for (int c = 1; c <= FCount; ++c)
        row << (c <= fields.size() ? Typed(c, fields[c - 1]) : QString());
    FRows.push_back(std::move(row));
}

// Neither index is checked here: the row must exist and col must lie between 1 and FCount.
void TLayoutGrid::SetCell(int row, int col, const QString& text) { FRows[size_t(row)][col - 1] = Typed(col, text); }

// Takes row numbers in any order, ignoring those out of range. Deleting from the highest down
// keeps the remaining numbers valid: for {2, 5, 2} row 5 goes first, then row 2. Without the
// removal of duplicates the second 2 would delete the row that had moved into its place.
void TLayoutGrid::DeleteRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it >= 0 && *it < RowCount())
            DeleteRow(*it);
}

// Shortens cells in place without going through Typed. It suits Text columns; on a numeric one it
// would drop digits, "12345" cut to 3 becoming "123".
void TLayoutGrid::CutColumn(int col, int length)
{
    for (QStringList& row : FRows)
        if (row[col - 1].size() > length)
            row[col - 1].truncate(length);
}

// The record is a copy of the row: a later SetCell does not reach it, nor do changes to it reach
// the grid. Columns such as Hauteur or Position are not carried over.
TTableauImpl TTableauImpl::Of(const TLayoutGrid& g, int r)
{
    TTableauImpl t;
    t.Tableau = g.Cell(r, TabCol::Tableau);
    t.Designation = g.Cell(r, TabCol::Designation);
    t.CircAmontN = g.Cell(r, TabCol::CircAmontN);
    t.CircAmontS = g.Cell(r, TabCol::CircAmontS);
    t.GUID = g.Cell(r, TabCol::GUID);
    t.TypeTableau = Byte(g, r, TabCol::TypeTableau);
    t.LongueurCEP = float(Num(g, r, TabCol::LongueurCEP));
    t.PTransfo = float(Num(g, r, TabCol::PTransfo));
    t.UKrTransfo = float(Num(g, r, TabCol::UKrTransfo));
    t.SchemaTransfo = Byte(g, r, TabCol::SchemaTransfo);
    t.ContenuTransfo = Byte(g, r, TabCol::ContenuTransfo);
    t.UsTransfo = Short(g, r, TabCol::UsTransfo);
    return t;
}

TCirImpl TCirImpl::Of(const TLayoutGrid& g, int r)
{
    TCirImpl c;
    c.Tableau = g.Cell(r, CirCol::Tableau);
    c.Circuit = g.Cell(r, CirCol::Circuit);
    c.Designation = g.Cell(r, CirCol::Designation);
    c.JdbAmont = g.Cell(r, CirCol::JdbAmont);
    c.Contenu = Byte(g, r, CirCol::Contenu);
    c.Traitement = Byte(g, r, CirCol::Traitement);
    c.LongueurMin = float(Num(g, r, CirCol::LongueurMin));
    c.LongueurMax = float(Num(g, r, CirCol::LongueurMax));
    c.NbRecept = Int(g, r, CirCol::NbRecept);
    c.Cable = g.Cell(r, CirCol::Cable);
    c.Pole = Byte(g, r, CirCol::Pole);
    c.TypeCable = g.Cell(r, CirCol::TypeCable);
    c.DOrigine = float(Num(g, r, CirCol::DOrigine));
    c.Style = g.Cell(r, CirCol::Style);
    c.GUID = g.Cell(r, CirCol::GUID);
    c.PosCirAss = Short(g, r, CirCol::PosCirAss);
    c.NbPhase = Int(g, r, CirCol::NbPhase);
    c.Neutre = g.Cell(r, CirCol::Neutre);
    c.NbNeutre = Int(g, r, CirCol::NbNeutre);
    c.PEouPEN = g.Cell(r, CirCol::PEouPEN);
    c.NbPEouPEN = Int(g, r, CirCol::NbPEouPEN);
    c.RepereProt = g.Cell(r, CirCol::RepereProt);
    c.RepereCable = g.Cell(r, CirCol::RepereCable);
    c.NormalSecours = g.Cell(r, CirCol::NormalSecours);
    return c;
}

// Consommation is handed on as the file wrote it, while the coefficients and CosPhi are already
// numbers, 0 when their cell is empty.
TReceptImpl TReceptImpl::Of(const TLayoutGrid& g, int r)
{
    TReceptImpl x;
    x.ID = Int(g, r, RecCol::ID);
    x.Tableau = g.Cell(r, RecCol::Tableau);
    x.Circuit = g.Cell(r, RecCol::Circuit);
    x.Recepteur = Byte(g, r, RecCol::Recepteur);
    x.Consommation = g.Cell(r, RecCol::Consommation);
    x.CoefUtil = float(Num(g, r, RecCol::CoefUtil));
    x.CoefSimult = float(Num(g, r, RecCol::CoefSimult));
    x.CosPhi = float(Num(g, r, RecCol::CosPhi));
    x.Alim = Byte(g, r, RecCol::Alim);
    x.AffectCEP = g.Cell(r, RecCol::AffectCEP);
    x.DOrigine = float(Num(g, r, RecCol::DOrigine));
    x.GUID = g.Cell(r, RecCol::GUID);
    return x;
}

TCirSpac TCirSpac::Of(const TLayoutGrid& g, int r)
{
    TCirSpac c;
    c.Repere = g.Cell(r, 1);
    c.Designation = g.Cell(r, 2);
    c.Style = g.Cell(r, 3);
    // Held between 0 and 35000, so -5 gives 0 and 40000 gives 35000. The two lengths read with
    // Short below may stay negative.
    c.Longueur = std::clamp(Int(g, r, 4), 0, 35000);
    c.Amont = g.Cell(r, 5);
    c.Contenu = Byte(g, r, 6);
    c.JdbAmont = g.Cell(r, 7);
    c.LongueurCEP = Short(g, r, 8);
    c.DOrigine = Short(g, r, 9);
    c.TypeKana = Byte(g, r, 10);
    c.PoseKana = Byte(g, r, 11);
    return c;
}

TReceptSpac TReceptSpac::Of(const TLayoutGrid& g, int r)
{
    TReceptSpac u;
    u.Repere = g.Cell(r, 1);
    u.Designation = g.Cell(r, 2);
    u.Circuit = g.Cell(r, 3);
    u.Recepteur = Byte(g, r, 4);
    u.Consommation = g.Cell(r, 5);
    u.Mono_Tri = Byte(g, r, 6);
    u.CosPhi = float(Num(g, r, 7));
    return u;
}

} // namespace fer
