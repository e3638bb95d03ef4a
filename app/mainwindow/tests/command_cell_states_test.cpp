// The project commands that follow the active cell: their state in every view
// of a project window for every kind of cell, and every other command's state
// the same whatever the cell.
#include "command_cell_table.h"

#include <gtest/gtest.h>
#include <cstring>

using namespace fer;
using namespace fer::test_support;

namespace {

TEST(CommandCellStates, EachCommandOfTheTableInEveryViewForEveryCellKind)
{
    for (const TCommandView& v : CommandViews())
        for (const TCellRow& row : CellRows())
            for (const TCellKind kind : kCellKinds) {
                TCommandContext c = CommandBase(v);
                WithActiveCell(c, kind);
                EXPECT_EQ(CommandEnabled(QString::fromLatin1(row.command), c), std::optional<bool>(CellState(row, v, kind)))
                    << row.command << " in " << v.name.toStdString() << ", cell kind " << kind;
            }
}

// The commands the table does not name keep one state whatever the cell.
TEST(CommandCellStates, EveryOtherCommandIgnoresTheActiveCell)
{
    QStringList table;
    for (const TCellRow& row : CellRows())
        table << QString::fromLatin1(row.command);
    for (const TCommandView& v : CommandViews())
        for (const QString& name : RuledCommands()) {
            if (table.contains(name))
                continue;
            TCommandContext none = CommandBase(v);
            WithActiveCell(none, ckNone);
            const std::optional<bool> state = CommandEnabled(name, none);
            for (const TCellKind kind : kCellKinds) {
                TCommandContext c = CommandBase(v);
                WithActiveCell(c, kind);
                c.circuitSelected = false; // the cell alone
                EXPECT_EQ(CommandEnabled(name, c), state)
                    << name.toStdString() << " in " << v.name.toStdString() << ", cell kind " << kind;
            }
        }
}

// In the general diagram an empty cell right of a distribution or a
// sub-busbar (its label column) takes new circuits under it.
TEST(CommandCellStates, NewCircuitsOnTheCellRightOfADistribution)
{
    const TCommandView general{QStringLiteral("tvUnifGen"), TShowVision::tvUnifGen, false};
    for (const char* command : {"ActCirNew", "ActCirInsert"})
        for (const TCellKind left : kCellKinds) {
            TCommandContext c = CommandBase(general);
            WithActiveCell(c, ckNone);
            c.leftCell = left;
            EXPECT_EQ(CommandEnabled(QString::fromLatin1(command), c),
                      std::optional<bool>(left == ckDistrib || left == ckSubBusbar))
                << command << ", left cell kind " << left;
        }
}

// Every command the table names has rules here, and every view of the table exists.
TEST(CommandCellStates, TheTableNamesRuledCommands)
{
    for (const TCellRow& row : CellRows()) {
        EXPECT_TRUE(RuledCommands().contains(QString::fromLatin1(row.command))) << row.command;
        for (const char* states : {row.sheet, row.board, row.general})
            EXPECT_EQ(std::strlen(states), kCellKinds.size()) << row.command;
    }
}

} // namespace
