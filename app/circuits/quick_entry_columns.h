#pragma once
// The 29 columns of the quick-entry sheet: the entered data of a circuit from
// its mark to its lock flag, one column per field, in the record's order, so
// that a grid row and the record's range RepCir..Verrou (456 bytes) transfer
// into each other column by column.
#include "records/rec_cir.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace fer {

class TCustomFSpread8;

inline constexpr int kQuickEntryColumns = 29;
// Columns the user may show, hide and size (the last two are never shown).
inline constexpr int kQuickEntryShownColumns = 27;

enum TQuickEntryCol : int {
    qcRepere = 1,
    qcStyle,
    qcContenu,
    qcNb,
    qcConsommation,
    qcLongueur,
    qcProtection,
    qcProtCI,
    qcJdb,
    qcDOrigine,
    qcAlimentation,
    qcLieu,
    qcDesignation,
    qcTypeCable,
    qcAme,
    qcPole,
    qcPose,
    qcD1erApp,
    qcDUMax,
    qcKTemp,
    qcKProx,
    qcKComplem,
    qcKUtil,
    qcKFoison,
    qcClasseConso,
    qcKSimult,
    qcCosPhi,
    qcTypeRecepteur,
    qcVerrou,
};

// The row's share of a circuit record: its fields from RepCir to Verrou.
inline constexpr std::size_t kRowBufferOffset = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, RepCir);
inline constexpr std::size_t kRowBufferSize =
    offsetof(TCirDataSais, Verrou) + sizeof(Bool8) - offsetof(TCirDataSais, RepCir);
static_assert(kRowBufferSize == 456);
inline uint8_t* RowBuffer(TRecCir& rec) { return reinterpret_cast<uint8_t*>(&rec) + kRowBufferOffset; }

// The column titles (all 29) and the status texts.
// The title a column shows: in French its built-in title; in another label
// language the label of its circuit field in that language when the field
// list has one, else the built-in title.
QString QuickEntryShownTitle(int col);
QStringList QuickEntryTitles();
QString QuickEntryHint(int col);
// The lower and upper bounds of a numeric column (0, 0 for the others).
void QuickEntryBounds(int col, double& lo, double& hi);
// A coefficient left at 0 takes the lower bound of its column.
float DefaultCoefValue(int col, float value);

// The pick lists of the code columns (contents, protection, indirect-contact
// protection, supply, conductor metal, pole arrangement): the field labels of
// the data module, else the codes' numbers, so that every stored code shows
// and is written back.
struct TQuickEntryLists {
    QStringList styles, contenu, protBase, protUC, modeCir, ameCable, cabMode;
    QStringList busbars, cableTypes, poses;
    static TQuickEntryLists Defaults();
};

// The text colour of a circuit's row by its state: 0 compliant, 2 to be
// recalculated, 4 a criterion not compliant, 8 the protection not compliant,
// 16 in error, 32 not verified (the program's own palette, as 0xBBGGRR).
int32_t CirStateColor(uint8_t state);

// Sets the grid's 29 columns, their titles, widths and the lists.
void DefineQuickEntryColumns(TCustomFSpread8& grid, const TQuickEntryLists& lists);

} // namespace fer
