// The project's list of route sections: slots and GUIDs of new and rewritten
// sections, the look-up by both ends, the renaming of a point through the
// network and the deletion that gives the slot back.
#include "sample_project_fixture.h"

#include "document/list_libre.h"
#include "helpers/fer_exceptions.h"
#include "document/record_store.h"
#include "studies/routes/list_chemins.h"

#include <functional>
#include <vector>

namespace fer::test {
namespace {

// The record starts zeroed, so a section built here carries no GUID. The tests rely on that to see
// the list assign one.
TRecChem Section(const char* tenant, const char* about, int16_t dx = 0, int16_t dy = 0, int16_t dz = 0)
{
    TRecChem r{};
    r.ChemData.Tenant.setText(QString::fromLatin1(tenant));
    r.ChemData.Aboutissant.setText(QString::fromLatin1(about));
    r.ChemData.DeltaX = dx;
    r.ChemData.DeltaY = dy;
    r.ChemData.DeltaZ = dz;
    return r;
}

class RouteList : public SampleProjectTest {
protected:
    TListChemins& List() { return doc->Chemins(); }
    // Goes through the record store, not through MajIdx alone, so the section is stored as well as
    // listed. The result is positive on success.
    int Add(const char* tenant, const char* about)
    {
        TRecChem r = Section(tenant, about);
        return TRecordStore(*doc).AddRecord(List(), &r);
    }
    // Returns a copy fetched through GetItems at a position counted from 1. Changing the copy
    // leaves the list as it is until MajIdx is given the record.
    TRecChem Read(int i)
    {
        TRecChem r{};
        List().GetItems(i, r);
        return r;
    }
};

TEST_F(RouteList, ANewSectionGetsASlotAndAGuidAndARewriteKeepsThem)
{
    ASSERT_EQ(List().Count(), 0);
    // Measured before MajIdx, because the new section's slot is expected where the working copy
    // ended until then.
    const int32_t end = doc->AfrFileSize();
    TRecChem r = Section("TGBT", "J");
    // Position Count() + 1 appends, and a seek of 0 says that the record has no slot yet. The
    // position used comes back.
    EXPECT_EQ(List().MajIdx(1, 0, &r), 1);
    const TIdx item = *List().GetIdx(1);
    EXPECT_TRUE(item.Nouveau);
    EXPECT_EQ(item.IdxSeek, end) << "no free slot: the end of the working copy";
    // A GUID in text form has 32 hexadecimal digits, 4 hyphens and 2 braces: 38 characters.
    EXPECT_EQ(r.ChemData.GUID.text().size(), 38);
    EXPECT_EQ(item.GUID.text(), r.ChemData.GUID.text());
    // MajIdx comes first since it puts the GUID into `r`; EcritChem then writes the record with
    // that GUID in it.
    ASSERT_TRUE(doc->EcritChem(1, r));
    EXPECT_EQ(doc->FRecCan.Origine, QStringLiteral("TGBT")) << "the only section's start is the origin";

    // A second section with the same ends, then the first rewritten with its offset.
    TRecChem twin = Section("TGBT", "J");
    List().MajIdx(2, 0, &twin);
    ASSERT_TRUE(doc->EcritChem(2, twin));
    TRecChem again = Read(1);
    again.ChemData.DeltaX = 7;
    // Passing the entry's own seek marks a rewrite: slot and GUID stay, while the entry's copy of
    // the fields takes the new DeltaX. The twin has the same ends, so a rewrite that searched by
    // ends could hit the wrong entry.
    List().MajIdx(1, item.IdxSeek, &again);
    EXPECT_EQ(List().GetIdx(1)->IdxSeek, item.IdxSeek);
    EXPECT_EQ(again.ChemData.GUID.text(), item.GUID.text());
    EXPECT_EQ(List().GetIdx(1)->Chem.DeltaX, 7);
    EXPECT_NE(List().GetIdx(2)->GUID.text(), item.GUID.text());
}

TEST_F(RouteList, AnUpdateOutsideTheListIsRefusedAndChangesNothing)
{
    ASSERT_GT(Add("TGBT", "J"), 0);
    // With one section listed, 1 rewrites it and 2 appends. The three values tried lie outside
    // that range: 3 would leave a gap at 2.
    for (const int index : {0, 3, -1}) {
        TRecChem r = Section("X", "Y");
        EXPECT_THROW(List().MajIdx(index, 0, &r), EListError) << index;
        EXPECT_EQ(List().Count(), 1);
        EXPECT_EQ(List().GetIdx(1)->Chem.About.text(), QStringLiteral("J"));
    }
}

TEST_F(RouteList, SectionsAreFoundByBothEndsWhateverTheirCase)
{
    Add("TGBT", "J");
    Add("J", "R1");
    // Both look-ups count positions from 1 but report a miss differently: NoItem gives 0 and
    // IndexOf gives -1, so their results can't be tested the same way.
    EXPECT_EQ(List().NoItem(QStringLiteral("j"), QStringLiteral("r1")), 2);
    EXPECT_EQ(List().IndexOf(QStringLiteral("J"), QStringLiteral("R1")), 2);
    EXPECT_EQ(List().NoItem(QStringLiteral("J"), QStringLiteral("R2")), 0);
    EXPECT_EQ(List().IndexOf(QStringLiteral("J"), QStringLiteral("R2")), -1);
    EXPECT_EQ(List().NoItem(QString(), QStringLiteral("J")), 0);
}

TEST_F(RouteList, TheLookUpByBothEndsFollowsEveryChangeOfTheList)
{
    // Each change is followed by the look-ups it may have moved, asked in turn.
    struct Ask {
        const char *tenant, *about;
        int expected;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<Ask> asks;
    };
    // The steps run in order on one list, each starting from what the last one left. From TGBT-J,
    // J-R1 the twin becomes item 3; item 2 then ends at R9, so J-R1 is found at 3; renaming J to K
    // moves the start of item 2 as well; deleting item 1 brings K-R9 up to 1.
    const Step steps[] = {
        {"a twin appended: the first stays", [&] { Add("j", "r1"); }, {{"J", "R1", 2}, {"TGBT", "J", 1}}},
        {"a section rewritten with other ends",
         [&] {
             TRecChem r = Read(2);
             r.ChemData.Aboutissant.setText(QStringLiteral("R9"));
             List().MajIdx(2, List().GetIdx(2)->IdxSeek, &r);
         },
         {{"J", "R1", 3}, {"J", "R9", 2}}},
        {"a point renamed", [&] { List().Rename(1, QStringLiteral("TGBT"), QStringLiteral("K")); },
         {{"J", "R9", 0}, {"K", "R9", 2}, {"TGBT", "K", 1}}},
        {"a section deleted", [&] { TRecordStore(*doc).DeleteRecord(List(), 1); }, {{"TGBT", "K", 0}, {"K", "R9", 1}}},
        {"the list cleared", [&] { List().Clear(); }, {{"K", "R9", 0}}},
    };
    Add("TGBT", "J");
    Add("J", "R1");
    // Asked once before the first change, so that a look-up result the list might keep has a
    // chance to go stale in the steps that follow.
    ASSERT_EQ(List().NoItem(QStringLiteral("J"), QStringLiteral("R1")), 2);
    for (const Step& step : steps) {
        step.change();
        for (const Ask& a : step.asks)
            EXPECT_EQ(List().NoItem(QString::fromLatin1(a.tenant), QString::fromLatin1(a.about)), a.expected)
                << step.what << ": " << a.tenant << " -> " << a.about;
    }
}

TEST_F(RouteList, RenamingAPointCarriesThroughTheNetwork)
{
    struct Case {
        int index;
        const char *tenant, *about;
        std::vector<std::pair<QString, QString>> expected;
    };
    const auto p = [](const char* a, const char* b) { return std::pair{QString::fromLatin1(a), QString::fromLatin1(b)}; };
    const Case cases[] = {
        // A new start point that no section ends at: the sections leaving J
        // and the first one ending at J follow it.
        {2, "K", "R1", {p("TGBT", "K"), p("K", "R1"), p("K", "R2"), p("R1", "S")}},
        // A start point named after an existing end point moves this section only.
        {3, "R1", "R2", {p("TGBT", "J"), p("J", "R1"), p("R1", "R2"), p("R1", "S")}},
        // A new end point: this section's end and the start of those leaving it.
        {2, "J", "Q", {p("TGBT", "J"), p("J", "Q"), p("J", "R2"), p("Q", "S")}},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, since a rename alters several sections and the expected ends are
        // those of the network TGBT-J, J-R1, J-R2, R1-S.
        List().Clear();
        Add("TGBT", "J");
        Add("J", "R1");
        Add("J", "R2");
        Add("R1", "S");
        int refreshed = 0;
        List().OnRenamed = [&refreshed] { ++refreshed; };
        List().Rename(c.index, QString::fromLatin1(c.tenant), QString::fromLatin1(c.about));
        // The handler refers to this turn's counter, so it is taken off before that counter goes
        // out of scope.
        List().OnRenamed = nullptr;
        // One notice per rename, however many sections it touches: the first case changes three of
        // them.
        EXPECT_EQ(refreshed, 1);
        for (int i = 1; i <= 4; ++i) {
            const TRecChem r = Read(i);
            EXPECT_EQ(std::pair(r.ChemData.Tenant.text(), r.ChemData.Aboutissant.text()), c.expected[size_t(i - 1)])
                << c.index << c.tenant << c.about << " section " << i;
            // The list entry holds its own copy of both ends beside the stored record. A rename
            // that updated one and not the other would make look-ups and records disagree.
            EXPECT_EQ(std::pair(List().GetIdx(i)->Chem.Tenant.text(), List().GetIdx(i)->Chem.About.text()),
                      c.expected[size_t(i - 1)]);
        }
    }
}

TEST_F(RouteList, ADeletedSectionGivesItsSlotBack)
{
    Add("TGBT", "J");
    Add("J", "R1");
    // Noted now, because the entry that holds the seek is gone after the deletion.
    const int32_t slot = List().GetIdx(2)->IdxSeek;
    // The sample may already have free slots, so the test compares with this count instead of
    // expecting 1.
    const int freeBefore = doc->ListeLibre().Count();
    ASSERT_TRUE(TRecordStore(*doc).DeleteRecord(List(), 2));
    EXPECT_EQ(List().Count(), 1);
    EXPECT_EQ(doc->ListeLibre().Count(), freeBefore + 1);
    EXPECT_EQ(doc->ItemToDel().Item, 0);
    EXPECT_EQ(doc->ItemToDel().Mother, 0);
    // The next new section takes that slot.
    ASSERT_GT(Add("J", "R2"), 0);
    EXPECT_EQ(List().GetIdx(2)->IdxSeek, slot);
}

} // namespace
} // namespace fer::test
