/*
 * Answers questions about record type codes from one constant table: slot size, trace label and
 * undo types. SizeRec, UndoType and TypeRecName share the lookup FindRow and each turn a missing
 * row into a neutral answer. The predicates at the end test code ranges directly and do not use
 * the table, so a new type has to be added in both places.
 */
#include "document/record_types.h"

#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QCoreApplication>

namespace fer {

// The header gives the sizes as plain numbers. A change to a record's layout stops the build here
// instead of shifting the slots of stored files.
static_assert(kSizeRecCir == sizeof(TRecCir));
static_assert(kSizeRecTab == sizeof(TRecTab));
static_assert(kSizeRecKan == sizeof(TRecKan));
static_assert(kSizeRecChem == sizeof(TRecChem));
static_assert(kSizeRecIndice == sizeof(TRecIndice));
static_assert(kSizeRecASI == sizeof(TRecASI));
static_assert(kSizeDebRec == sizeof(TDebRec));

namespace {

// One row per type code. Several codes share a size and undo types: 26 and 28 are both stored as
// boards.
struct TRecTypeRow {
    uint8_t code;
    int32_t size;
    const char* label; // nullptr: no trace label
    uint16_t undoWrite;
    uint16_t undoDeleted;
};

// clang-format off
constexpr TRecTypeRow kRows[] = {
    {1,  kSizeRecCir,    "Moteur",             kUndoCir,    kUndoNewCir},
    {2,  kSizeRecCir,    "PC",                 kUndoCir,    kUndoNewCir},
    {3,  kSizeRecCir,    "Eclairage",          kUndoCir,    kUndoNewCir},
    {4,  kSizeRecCir,    "Chauffage",          kUndoCir,    kUndoNewCir},
    {5,  kSizeRecCir,    "Divers",             kUndoCir,    kUndoNewCir},
    {6,  kSizeRecCir,    "Cir.Tableau",        kUndoCir,    kUndoNewCir},
    {7,  kSizeRecCir,    "Cir.Canalisation",   kUndoCir,    kUndoNewCir},
    {8,  kSizeRecCir,    "Condensateur",       kUndoCir,    kUndoNewCir},
    {9,  kSizeRecCir,    "Cir.Transformateur", kUndoCir,    kUndoNewCir},
    {10, kSizeRecCir,    "Cir.Jeu de Barre",   kUndoCir,    kUndoNewCir},
    {11, kSizeRecCir,    "Associé",            kUndoCirAss, kUndoNewCirAss},
    {12, kSizeRecCir,    "Associé JdB",        kUndoCirAss, kUndoNewCirAss},
    {26, kSizeRecTab,    "Tableau",            kUndoTab,    kUndoNewTab},
    {27, kSizeRecKan,    "Canalisation",       kUndoKan,    kUndoNewKan},
    {28, kSizeRecTab,    "Transformateur",     kUndoTab,    kUndoNewTab},
    {31, kSizeRecTab,    "Jeu de barres",      kUndoNone,   kUndoNone},
    {33, kSizeRecChem,   "Cheminement",        kUndoChem,   kUndoNewChem},
    {35, kSizeRecIndice, "Indice de Révison",  kUndoIndice, kUndoNewIndice},
    {58, kSizeDebRec,    nullptr,              kUndoLibre,  kUndoLibreTaken},
    {76, kSizeRecASI,    nullptr,              kUndoASI,    kUndoNewASI},
    {126, kSizeDebRec,   nullptr,              kUndoNone,   kUndoNone},
};
// clang-format on

const TRecTypeRow* FindRow(uint8_t tRec)
{
    // Codes must match exactly, so one that carries the free flag, such as 154 for a freed 26,
    // finds no row.
    for (const auto& row : kRows)
        if (row.code == tRec)
            return &row;
    return nullptr;
}

} // namespace

int32_t SizeRec(uint8_t tRec)
{
    const auto* row = FindRow(tRec);
    return row ? row->size : 0;
}

uint16_t UndoType(uint8_t tRec, bool deleted)
{
    // For a board (26) a write gives 10 and a creation or deletion 17. A busbar (31) has a row but
    // gives kUndoNone both ways, just like an unknown code.
    const auto* row = FindRow(tRec);
    if (!row)
        return kUndoNone;
    return deleted ? row->undoDeleted : row->undoWrite;
}

bool TypeRecName(uint8_t tRec, QString& out)
{
    const auto* row = FindRow(tRec);
    if (!row || !row->label)
        return false;
    // The labels hold accented letters, so they are decoded as UTF-8.
    out = QString::fromUtf8(row->label);
    return true;
}

bool IsItemRecordType(uint8_t tRec)
{
    // Having a row is not enough: 58 and 126 have a size but are headers only, and are refused
    // here.
    return (tRec >= kRecCirFirst && tRec <= kRecCirAssJdb) || tRec == kRecTab || tRec == kRecKan ||
           tRec == kRecTransfo || tRec == kRecJdb || tRec == kRecChem || tRec == kRecIndice || tRec == kRecASI;
}

bool IsItemWriteUndoType(uint16_t typUndo)
{
    // The range relies on the undo types 8 to 13 staying consecutive in the enum; 23 lies outside
    // it and is tested apart.
    return (typUndo >= kUndoCir && typUndo <= kUndoIndice) || typUndo == kUndoASI;
}

bool IsItemUndoType(uint16_t typUndo)
{
    // The second range starts at 15, which keeps out 14, the header of a free slot being taken.
    return IsItemWriteUndoType(typUndo) || (typUndo >= kUndoNewCir && typUndo <= kUndoNewIndice) ||
           typUndo == kUndoNewASI;
}

} // namespace fer
