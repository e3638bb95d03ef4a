#pragma once
// The states of the project commands that follow the active cell of the view
// shown, for every view of a project window and every kind of cell, as the
// rules of the Sources, Distributions and Circuits menus give them: shared by
// the rules' table test and by the walk over the real views.
#include "controls/view_command_state.h"
#include "mainwindow/command_rules.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fer::test_support {

// Where a project window may stand: one of its work views in the study
// group, or its synoptic group (whatever view it left shown).
struct TCommandView {
    QString name;
    TShowVision view = TShowVision::tvNone;
    bool synoptic = false;
};

// Every work view the project window defines, then the synoptic.
inline std::vector<TCommandView> CommandViews()
{
    static const char* const names[] = {"tvNone",    "tvTableur", "tvUnifTab",     "tvUnifGen",
                                        "tvChemins", "tvArmoire", "tvNomenclature"};
    static_assert(std::size(names) == EnumTraits<TShowVision>::count);
    std::vector<TCommandView> views;
    for (uint8_t v = 0; v < EnumTraits<TShowVision>::count; ++v)
        views.push_back({QString::fromLatin1(names[v]), TShowVision(v), false});
    views.push_back({QStringLiteral("Synoptique"), TShowVision::tvUnifGen, true});
    return views;
}

// A project of several distributions shown in its study group with a node
// selected, editable, circuits allowed, on an AC supply; its current board
// fed by a circuit; its circuit shown feeds a board and has a previous and a
// next circuit; the lock commands apply to what the view selected.
inline TCommandContext CommandBase(const TCommandView& v)
{
    TCommandContext c;
    c.projectWindows = 1;
    c.p = c.operational = c.node = true;
    c.study = !v.synoptic;
    c.synopticGroup = v.synoptic;
    c.networkGroup = true;
    c.editable = c.newCir = c.dists = c.noDC = true;
    c.curDistFound = c.curDistIsTab = c.curDistHasCircuits = true;
    c.fedByCircuit = true;
    c.onScreenKind = 6;
    c.onScreenRef = true;
    c.neighbours = 0x10001;
    c.view = v.view;
    return c;
}

// A cell of kind `kind` made active in the view: what the view tells the
// rules (a circuit's or a sub-busbar's cell selects its circuit; in the board
// diagram an incoming column, the board's cell, is selected as a column too).
inline void WithActiveCell(TCommandContext& c, int kind)
{
    c.activeCell = kind;
    c.leftCell = ckNone;
    c.circuitSelected = kind == ckCircuit || kind == ckSubBusbar || (c.view == TShowVision::tvUnifTab && kind == ckDistrib);
    c.lockEnabled = c.unlockEnabled = true;
}

// One command in the views of one family: its state for each cell kind in
// code order (none, circuit, distribution, sub-busbar, normal supply, backup
// supply), '1' on, '0' off.
struct TCellRow {
    const char* command;
    const char* sheet;    // tvTableur
    const char* board;    // tvUnifTab
    const char* general;  // tvUnifGen
};

// The commands whose state follows the view and its active cell. Every other
// view, and the synoptic group, leaves them all off.
inline const std::vector<TCellRow>& CellRows()
{
    static const std::vector<TCellRow> rows = {
        //                         sheet     board     general
        {"ActCirEdit",          "010100", "011100", "010100"},
        {"ActCirNew",           "111111", "111111", "001100"},
        {"ActCirInsert",        "111111", "111111", "001100"},
        {"ActCirInsertAsso",    "000000", "111111", "000000"},
        {"ActCirTri",           "111111", "111111", "010100"},
        {"ActCirAmont",         "111111", "111111", "001000"},
        {"ActCirPred",          "111111", "111111", "010100"},
        {"ActCirSucc",          "111111", "111111", "010100"},
        {"ActCirVerrouille",    "111111", "111111", "111111"},
        {"ActCirDeverrouiller", "111111", "111111", "111111"},
        {"ActDistInfo",         "111111", "111111", "001000"},
        {"ActDistAval",         "111111", "111111", "010000"},
        {"ActDistOnduleur",     "111111", "111111", "001000"},
        {"ActDistEquilibrage",  "111111", "111111", "001000"},
    };
    return rows;
}

// The state the table gives `row`'s command in view `v` for a cell of `kind`.
inline bool CellState(const TCellRow& row, const TCommandView& v, int kind)
{
    if (v.synoptic)
        return false;
    const char* states = v.view == TShowVision::tvTableur  ? row.sheet
                         : v.view == TShowVision::tvUnifTab ? row.board
                         : v.view == TShowVision::tvUnifGen ? row.general
                                                            : "000000";
    return states[kind] == '1';
}

} // namespace fer::test_support
