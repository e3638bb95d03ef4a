#pragma once
// The rows of the standard choice grid: the installation standards offered for
// a supply nature, grouped by family, each group's standards by description in
// descending order, and the standard to focus. No widgets: the grid frame
// shows what this holds.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

class TGestionNormes;

struct TChoixNormeRow {
    QString Famille;
    QString Description;
    QString Value; // the standard's name, what the owner stores
};

struct TChoixNormeGroup {
    QString Famille;
    std::vector<int> Rows; // indexes into Rows(), by description descending
};

class TChoixNormeModel {
public:
    // Fills the rows once from the standards manager's three lists for the
    // nature (descriptions, names, families, one standard a line) and focuses
    // `nameNorme` (case-insensitive). A model that already holds rows is left
    // as it is. Returns whether it filled.
    bool UpdateNorme(const TGestionNormes& normes, uint8_t natSource, const QString& nameNorme);
    // The same from lists already read: line i of each list is standard i.
    // A family or name list shorter than the descriptions leaves the missing
    // fields empty.
    bool Fill(const QStringList& descriptions, const QStringList& names, const QStringList& families,
              const QString& nameNorme);

    bool IsFilled() const { return !FRows.empty(); }
    const std::vector<TChoixNormeRow>& Rows() const { return FRows; }
    // Groups by family in ascending order (case-insensitive).
    const std::vector<TChoixNormeGroup>& Groups() const { return FGroups; }
    // Index of the focused row in Rows(); -1 when no name matched.
    int FocusedRow() const { return FFocused; }
    // The standard's name of a row; empty for an index out of range.
    QString ValueOf(int row) const;

private:
    std::vector<TChoixNormeRow> FRows;
    std::vector<TChoixNormeGroup> FGroups;
    int FFocused = -1;
};

} // namespace fer
