// The search grids' pick lists: where each coded column takes its list, the
// receiver list without its last line, and the lists, colours and font on the grid.
#include "catalogues/print_module.h"
#include "shipped_data_module.h"
#include "controls/field_classes_ex.h"
#include "controls/fspread8.h"
#include "controls/record_dataset.h"
#include "controls/spread8_types.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/record_datasets_io.h"
#include "projectwindow/search_grids.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using fer::test::TShippedDataModule;

namespace {

TSearchPickSources FakeSources()
{
    TSearchPickSources s;
    s.FieldPickList = [](const QString& signature, const QString& field) -> QString {
        if (field == "Harmonique") // not a field of the data module: no list
            return {};
        return signature + "." + field + "\r\nB\r\nC\r\n";
    };
    s.ConsumptionClasses = [] { return QStringLiteral("1=Bureaux\r\n2=Ateliers\r\n"); };
    return s;
}

} // namespace

TEST(SearchGridPickLists, TheReceiverListLosesItsLastLineWithOrWithoutAFinalBreak)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Moteur\r\nPC\r\nAssocié\r\n", "Moteur\r\nPC"},
        {"Moteur\r\nPC\r\nAssocié", "Moteur\r\nPC"},
        {"Moteur\r\n", "Moteur"}, // one line: no carriage return left to cut before
        {"Moteur", "Moteur"},
        {"", ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ShortenedReceiverList(QString::fromUtf8(k.in)), QString::fromUtf8(k.out)) << k.in;
}

TEST(SearchGridPickLists, EachCodedColumnTakesItsFieldsList)
{
    const auto cir = SearchGridPickLists(TSearchGrid::Circuits, FakeSources());
    const std::vector<std::pair<int, QString>> wantCir = {
        {4, "CI.TypRecepteur\r\nB"}, // shortened
        {5, "CI.EtatCir\r\nB\r\nC\r\n"},
        {6, "CI.ModeCir\r\nB\r\nC\r\n"},
        {12, "0= \r\n1=Bureaux\r\n2=Ateliers\r\n"},
        {16, "CI.TypeHarmoniq\r\nB\r\nC\r\n"},
    };
    EXPECT_EQ(cir, wantCir);
    const auto dist = SearchGridPickLists(TSearchGrid::Distributions, FakeSources());
    const std::vector<std::pair<int, QString>> wantDist = {{2, "TAB.ErroneTab\r\nB\r\nC\r\n"},
                                                           {5, "TAB.ModeTab\r\nB\r\nC\r\n"}};
    EXPECT_EQ(dist, wantDist);
    EXPECT_TRUE(SearchGridPickLists(TSearchGrid::Indices, FakeSources()).empty());
    // Without sources only the consumption-class column keeps its first line.
    const auto none = SearchGridPickLists(TSearchGrid::Circuits, {});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], std::make_pair(12, QString("0= \r\n")));
}

TEST(SearchGridPickLists, TheGridShowsTheListsLockedCellsInButtonFaceAndTheWindowFont)
{
    platform::test_support::app();
    TMDIChild doc;
    QFont font("Sans", 13);
    doc.ViewParent().setFont(font);
    CreateSearchGrids(doc, FakeSources());
    TCustomFSpread8& grid = *doc.FSprFindCir;
    const TSS_CellType state = grid.GetCellType(5, platform::spread::SS_ALLROWS);
    EXPECT_EQ(state.Typ, platform::spread::SS_TYPE_COMBOBOX);
    EXPECT_EQ(state.ComboBox.Items, QStringList({"CI.EtatCir", "B", "C"}));
    const TSS_CellType classes = grid.GetCellType(12, platform::spread::SS_ALLROWS);
    EXPECT_EQ(classes.ComboBox.Items, QStringList({"0= ", "1=Bureaux", "2=Ateliers"}));
    EXPECT_NE(grid.GetCellType(1, platform::spread::SS_ALLROWS).Typ, platform::spread::SS_TYPE_COMBOBOX);
    TColor back = 0, fore = 0;
    ASSERT_TRUE(grid.GetLockColor(back, fore));
    EXPECT_EQ(back, SysColorToRGB(clBtnFace));
    EXPECT_EQ(grid.font().pointSize(), 13);
    for (TCustomFSpread8* g : {doc.FSprFindDist, doc.FSprFindIndice, doc.FSprFindBiblio})
        EXPECT_EQ(g->font().pointSize(), 13);
}

// A window made before any project is opened has no configuration database:
// its search grids leave the consumption classes out without a message box.
TEST(SearchGridPickLists, AWindowWithoutItsConfigurationDatabaseShowsNoMessage)
{
    platform::test_support::app();
    QStringList shown;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& d) {
        shown << d.instruction + QLatin1Char('|') + d.content;
        return platform::DialogAnswer{};
    });
    {
        TProjectWindow w;
        EXPECT_EQ(w.Document().DB_CFG, nullptr);
        RefreshSearchGridPickLists(w.Document());
    }
    platform::DialogTestHook::reset();
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
}


// The shipped program database, opened by the data module, fills the record
// datasets' fields; a new project window's circuit grid offers those lists.
TEST(SearchGridPickLists, ANewWindowOffersTheShippedListsOfTheOpenedDataModule)
{
    const TShippedDataModule shipped(QStringLiteral("FRA"));
    bool listKind = false;
    TJvKprFerDataset* cirs = FindRecordDataset(listKind, QStringLiteral("CI"));
    ASSERT_NE(cirs, nullptr);
    auto* receiver = dynamic_cast<IPickListField*>(cirs->FindField(QStringLiteral("TypRecepteur")));
    ASSERT_NE(receiver, nullptr);
    ASSERT_GE(receiver->PickList().size(), 3);
    EXPECT_EQ(receiver->PickList().mid(0, 3), QStringList({"Moteur", "PC", "Eclairage"}));

    {
        TProjectWindow w;
        TCustomFSpread8& grid = *w.Document().FSprFindCir;
        const TSS_CellType kind = grid.GetCellType(4, platform::spread::SS_ALLROWS);
        EXPECT_EQ(kind.Typ, platform::spread::SS_TYPE_COMBOBOX);
        // The grid offers the list without its last entry.
        EXPECT_EQ(kind.ComboBox.Items, receiver->PickList().mid(0, receiver->PickList().size() - 1));
        const TSS_CellType state = grid.GetCellType(5, platform::spread::SS_ALLROWS);
        auto* etat = dynamic_cast<IPickListField*>(cirs->FindField(QStringLiteral("EtatCir")));
        ASSERT_NE(etat, nullptr);
        ASSERT_FALSE(etat->PickList().isEmpty());
        EXPECT_EQ(state.ComboBox.Items, etat->PickList());
        // The distributions' grid: the board's state and supply mode.
        TCustomFSpread8& dist = *w.Document().FSprFindDist;
        const TSS_CellType mode = dist.GetCellType(5, platform::spread::SS_ALLROWS);
        EXPECT_EQ(mode.Typ, platform::spread::SS_TYPE_COMBOBOX);
        EXPECT_EQ(mode.ComboBox.Items, QStringList({"Normal", "Normal-Secours", "Secours"}));
        const TSS_CellType boardState = dist.GetCellType(2, platform::spread::SS_ALLROWS);
        EXPECT_EQ(boardState.Typ, platform::spread::SS_TYPE_COMBOBOX);
        EXPECT_EQ(boardState.ComboBox.Items.value(0), "Conforme");
    }
}

// A program language that the field list has no row of (the interface of a
// non-French system) reads the pick lists in French.
TEST(SearchGridPickLists, UnderALanguageWithoutRowsTheListsAreTheFrenchOnes)
{
    for (const char* language : {"ENU", "DEU", "EN"}) {
        const TShippedDataModule shipped(QString::fromLatin1(language));
        EXPECT_NE(shipped.module.FCurrentLanguageShort, "FRA") << language;
        bool listKind = false;
        TJvKprFerDataset* cirs = FindRecordDataset(listKind, QStringLiteral("CI"));
        ASSERT_NE(cirs, nullptr);
        auto* receiver = dynamic_cast<IPickListField*>(cirs->FindField(QStringLiteral("TypRecepteur")));
        ASSERT_NE(receiver, nullptr);
        ASSERT_GE(receiver->PickList().size(), 3) << language;
        EXPECT_EQ(receiver->PickList().mid(0, 3), QStringList({"Moteur", "PC", "Eclairage"})) << language;
        TProjectWindow w;
        const TSS_CellType kind = w.Document().FSprFindCir->GetCellType(4, platform::spread::SS_ALLROWS);
        EXPECT_EQ(kind.Typ, platform::spread::SS_TYPE_COMBOBOX) << language;
        EXPECT_EQ(kind.ComboBox.Items.mid(0, 3), QStringList({"Moteur", "PC", "Eclairage"})) << language;
    }
    // The language the lists are read in.
    TShippedDataModule shipped(QStringLiteral("FRA"));
    TPrintModule1& m = shipped.module;
    EXPECT_EQ(m.PickListsLanguage(QStringLiteral("FRA")), "FRA");
    EXPECT_EQ(m.PickListsLanguage(QStringLiteral("ENU")), "FRA");
    EXPECT_EQ(m.PickListsLanguage(QStringLiteral("FR")), "FRA");
}
