// The calculation boxes found at start-up: only what an installation
// registered shows, the "Mod" edition first, Gradimo beside the program.
#include "mainwindow/calculation_boxes.h"

#include <QHash>
#include <gtest/gtest.h>

namespace fer {
namespace {

// Prefix of the keys asked of readPath; the program's file name completes it.
const QString kKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

// Returns a reference into the caller's vector, valid only as long as that vector. Passing a
// temporary works when the result is used in the same expression, as the 1006 checks do.
const TCalcBox& box(const std::vector<TCalcBox>& boxes, int code)
{
    for (const TCalcBox& b : boxes)
        if (b.code == code)
            return b;
    // Static, so the reference outlives the call; an unknown code gives this default box instead
    // of ending the test.
    static const TCalcBox none;
    return none;
}

TEST(CalculationBoxes, OnlyWhatIsRegisteredShowsAndTheModEditionComesFirst)
{
    // The first box has both its editions registered, so the test can tell which one is preferred;
    // the motor box has only its plain one. Code 1001 has no entry at all.
    QHash<QString, QString> registered{{kKey + QStringLiteral("CableBTMod.exe"), QStringLiteral("/opt/b/CableBTMod")},
                                       {kKey + QStringLiteral("CableBT.exe"), QStringLiteral("/opt/b/CableBT")},
                                       {kKey + QStringLiteral("Moteurs.exe"), QStringLiteral("/opt/b/Moteurs")},
                                       {kKey + QStringLiteral("FerlanBoxHT.exe"), QStringLiteral("/opt/b/BoxHT")},
                                       {kKey + QStringLiteral("Gradimo.exe"), QStringLiteral("/opt/b/registered")}};
    TCalcBoxLookup lookup;
    // A key missing from the hash gives an empty string, which stands for a program that is not
    // registered.
    lookup.readPath = [&](const QString& key) { return registered.value(key); };
    // Differs from the registered Gradimo path, so the result shows which source was used.
    lookup.gradimo = [] { return QStringLiteral("/stage/bin/Gradimo"); };
    const std::vector<TCalcBox> boxes = FindCalcBoxes(lookup);
    // The list holds all ten boxes, 1000 to 1009, whatever is installed; a box that is not
    // available is marked invisible, not left out.
    ASSERT_EQ(boxes.size(), 10u);
    EXPECT_EQ(boxes.front().code, 1000);
    EXPECT_EQ(boxes.back().code, 1009);

    const TCalcBox& lv = box(boxes, 1000);
    EXPECT_TRUE(lv.visible);
    EXPECT_TRUE(lv.modVariant);
    EXPECT_EQ(lv.program, QStringLiteral("/opt/b/CableBTMod"));
    // The "Mod" edition is started with the given name behind /A=, while the plain edition below
    // gets no argument.
    EXPECT_EQ(CalcBoxArguments(lv, QStringLiteral("Pravelo")), QStringList{QStringLiteral("/A=Pravelo")});

    const TCalcBox& motor = box(boxes, 1002);
    EXPECT_TRUE(motor.visible);
    EXPECT_FALSE(motor.modVariant);
    EXPECT_TRUE(CalcBoxArguments(motor, QStringLiteral("Pravelo")).isEmpty());

    EXPECT_FALSE(box(boxes, 1001).visible);
    // Gradimo beside the program: the registry is not asked.
    EXPECT_EQ(box(boxes, 1005).program, QStringLiteral("/stage/bin/Gradimo"));
    // The HV box is recorded but never shown.
    EXPECT_EQ(box(boxes, 1009).program, QStringLiteral("/opt/b/BoxHT"));
    EXPECT_FALSE(box(boxes, 1009).visible);
    // The three are 1000, 1002 and 1005; 1009 has a program but does not count.
    EXPECT_EQ(CountVisibleBoxes(boxes), 3);
}

TEST(CalculationBoxes, TheCostingToolShowsOnlyInFrenchAndAFreshMachineShowsNothing)
{
    TCalcBoxLookup lookup;
    lookup.tkrPresent = true;
    lookup.tkrProgram = QStringLiteral("/opt/tkr");
    lookup.languageCode = QStringLiteral("ENG");
    // The tool is present in both checks and only the language changes between them, so the
    // language alone decides.
    EXPECT_FALSE(box(FindCalcBoxes(lookup), 1006).visible);
    lookup.languageCode = QStringLiteral("FRA");
    EXPECT_TRUE(box(FindCalcBoxes(lookup), 1006).visible);

    TCalcBoxLookup fresh;
    fresh.readPath = [](const QString&) { return QString(); };
    fresh.gradimo = [] { return QString(); };
    EXPECT_EQ(CountVisibleBoxes(FindCalcBoxes(fresh)), 0);
}

} // namespace
} // namespace fer
