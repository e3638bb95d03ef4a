// Repairs after reading: diversity factors at their minimum, references in
// upper case, board index items refreshed for some standards.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_repairs.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "sample_project_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

using namespace fer;
using namespace fer::test;

namespace {

// Damages records of the sample project, lets the repairs run, and reads the records back. A test
// either calls a repair directly on the open document or saves and reopens the file, so that the
// opening applies it. Records are handled as copies: a change counts only once SetItems has stored
// it. The clamping and upper-casing repairs return whether they changed something, and a second
// call that returns false shows that nothing was left to do.
struct ProjectRepairs : SampleProjectTest {
    const QString& file = project;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the next line would use a document that may not exist.
        if (HasFatalFailure())
            return;
        // The tests address circuits by fixed numbers, 1 to 4, and rely on the sample holding
        // them.
        ASSERT_EQ(doc->Circuits().Count(), 7);
    }
    void TearDown() override
    {
        // The document may already be gone, as SaveAndReopen resets it; a second reset does
        // nothing.
        doc.reset();
        // This pointer is reached through a function and outlives the fixture, so it is set back
        // to null for the next test.
        DiversityMinimums() = nullptr;
        SampleProjectTest::TearDown();
    }
    TRecCir Cir(int i)
    {
        TRecCir r{};
        doc->Circuits().GetItems(i, r);
        return r;
    }
    // Saves the document, closes it, opens its file again in `reopened` and
    // reads the circuit `rep` back from it into `r`.
    void SaveAndReopen(TMDIChild& reopened, const QString& rep, TRecCir& r)
    {
        // An empty name saves to the document's own file. The ASSERTs leave only this function, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE. After it `doc` is null and only `reopened`
        // may be used.
        QString same;
        ASSERT_TRUE(doc->WriteFile(same));
        doc.reset();
        reopened.SetFileName(file);
        const int at = reopened.Circuits().NoItem(rep);
        ASSERT_GT(at, 0);
        reopened.Circuits().GetItems(at, r);
    }
};

} // namespace

TEST_F(ProjectRepairs, FactorsBelowTheirMinimumOrNotANumberTakeIt)
{
    TRecCir c = Cir(1);
    c.DataSais.kUtil = 0.05f;
    // NaN compares false with every number, so a plain "less than the minimum" test would leave it
    // in place.
    c.DataSais.KFoison = std::numeric_limits<float>::quiet_NaN();
    c.DataSais.KSimult = 0.9f;
    doc->Circuits().SetItems(1, c);
    // Traced: 0.05 rises to 0.1, NaN becomes 0.2, and 0.9 stays because it is above all five
    // minimums. The board's factor is held to 0.4 in the same pass.
    const TDiversityMinimums m{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    EXPECT_TRUE(ClampDiversityFactors(*doc, m));
    const TRecCir after = Cir(1);
    EXPECT_FLOAT_EQ(after.DataSais.kUtil, 0.1f);
    EXPECT_FLOAT_EQ(after.DataSais.KFoison, 0.2f);
    EXPECT_FLOAT_EQ(after.DataSais.KSimult, 0.9f);
    TRecTab t{};
    doc->Tableaux().GetItems(1, t);
    EXPECT_GE(t.TabData.kFoistT, 0.4f);
    // Nothing left below: a second pass changes nothing.
    EXPECT_FALSE(ClampDiversityFactors(*doc, m));
}

TEST_F(ProjectRepairs, ReferencesInLowerCaseAreStoredInUpperCaseAfterOpening)
{
    TRecCir c = Cir(2);
    // The original text is kept, as it is the key by which the circuit is found again after
    // reopening.
    const QString rep = c.DataSais.RepCir.text();
    c.DataSais.RepCir.setText(rep.toLower());
    c.DataSais.RepereCable.setText("cab-1");
    doc->Circuits().SetItems(2, c);
    TRecTab td1{};
    const int no = doc->Tableaux().NoItem("TD1");
    doc->Tableaux().GetItems(no, td1);
    td1.TabData.RepTab.setText("td1");
    td1.TabData.CircAmontN.setText("c5");
    doc->Tableaux().SetItems(no, td1);

    TMDIChild reopened;
    TRecCir r{};
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(reopened, rep, r));
    EXPECT_EQ(r.DataSais.RepCir.text(), rep.toUpper());
    EXPECT_EQ(r.DataSais.RepereCable.text(), "CAB-1");
    TRecTab t{};
    reopened.Tableaux().GetItems(reopened.Tableaux().NoItem("TD1"), t);
    EXPECT_EQ(t.TabData.RepTab.text(), "TD1");
    EXPECT_EQ(t.TabData.CircAmontN.text(), "C5");
    // The opening has already upper-cased everything, so a direct call finds nothing to change.
    EXPECT_FALSE(UpperCaseReferences(reopened));
}

TEST_F(ProjectRepairs, OnlyReferencesThatUpperCasingChangesAreWrittenBack)
{
    // Needed for the cases below: one lower-case reference elsewhere in the sample would make
    // every call return true.
    ASSERT_FALSE(UpperCaseReferences(*doc)); // the sample is in upper case
    // Accented letters count as letters: "été" changes, "ÉTÉ" does not. The characters @ [ ` {
    // stand just outside A-Z and a-z in ASCII, so a range check off by one would alter them.
    struct TCase {
        const char16_t* stored;
        const char16_t* expected;
        bool changed;
    } const cases[] = {
        {u"cab-1", u"CAB-1", true}, {u"CAB-1/2_X", u"CAB-1/2_X", false}, {u"été", u"ÉTÉ", true},
        {u"ÉTÉ", u"ÉTÉ", false},    {u"Câble", u"CÂBLE", true},          {u"", u"", false},
        {u"z", u"Z", true},         {u"@[`{", u"@[`{", false},
    };
    for (const TCase& c : cases) {
        TRecCir r = Cir(1);
        r.DataSais.RepereCable.setText(QString::fromUtf16(c.stored));
        doc->Circuits().SetItems(1, r);
        EXPECT_EQ(UpperCaseReferences(*doc), c.changed) << QString::fromUtf16(c.stored).toStdString();
        EXPECT_EQ(Cir(1).DataSais.RepereCable.text(), QString::fromUtf16(c.expected));
    }
}

// Each of a circuit's references is seen, whichever holds the lower case.
TEST_F(ProjectRepairs, EveryReferenceOfACircuitIsPutInUpperCase)
{
    const struct {
        const char* name;
        std::function<QString(TRecCir&, const QString*)> field; // sets the text when given, returns it
    } fields[] = {
#define FIELD(member) \
    { \
#member, [](TRecCir& r, const QString* t) {                                                                      \
         if (t)                                                                                                        \
             r.member.setText(*t);                                                                                     \
         return r.member.text();                                                                                       \
     } \
    }
        FIELD(DataSais.RepCir), FIELD(DataSais.TabAmont), FIELD(DataSais.JdbAmont),    FIELD(CtrlX2.RepAval),
        FIELD(CtrlX2.JdBAval),  FIELD(CtrlX2.RepRecept),  FIELD(DataSais.RepereCable),
#undef FIELD
    };
    // The same circuit serves each round. Fields of earlier rounds already hold "Q9", so only the
    // field under test can make the call return true.
    for (const auto& f : fields) {
        TRecCir r = Cir(4);
        const QString lower = QStringLiteral("q9");
        f.field(r, &lower);
        doc->Circuits().SetItems(4, r);
        EXPECT_TRUE(UpperCaseReferences(*doc)) << f.name;
        TRecCir after = Cir(4);
        EXPECT_EQ(f.field(after, nullptr), QStringLiteral("Q9")) << f.name;
        EXPECT_FALSE(UpperCaseReferences(*doc)) << f.name;
    }
}

// The opening's updates run one after another on the same records: the value
// check reads what the upper-casing wrote just before, and its own write-back
// keeps it.
TEST_F(ProjectRepairs, TheOpeningsUpdatesEachSeeWhatTheOneBeforeWrote)
{
    TRecCir c = Cir(3);
    const QString rep = c.DataSais.RepCir.text();
    c.DataSais.RepCir.setText(rep.toLower());
    c.DataSais.RepereCable.setText("cab-3");
    // IkLimMinExt starts at 0 and must come back as 6.0, which is ICC1's 6000 divided by 1000;
    // taking ID would give 8.
    c.CtrlX1.ID = 8000;
    c.CtrlX1.ICC2Min = 0;
    c.CtrlX1.ICC1 = 6000;
    c.IkLimMinExt = 0;
    doc->Circuits().SetItems(3, c);

    TMDIChild reopened;
    TRecCir r{};
    ASSERT_NO_FATAL_FAILURE(SaveAndReopen(reopened, rep, r));
    // Had the value check written back a copy read before the upper-casing, the lower-case text
    // would be here again.
    EXPECT_EQ(r.DataSais.RepCir.text(), rep.toUpper());
    EXPECT_EQ(r.DataSais.RepereCable.text(), "CAB-3");
    EXPECT_FLOAT_EQ(r.IkLimMinExt, 6.0f);
}

TEST_F(ProjectRepairs, BoardIndexesFollowTheirRecordsOnlyForTheNamedStandards)
{
    for (const uint8_t code : {uint8_t('k'), uint8_t(230), uint8_t(13)}) {
        TRecTab t{};
        const int no = doc->Tableaux().NoItem("TD1");
        doc->Tableaux().GetItems(no, t);
        t.TabData.CircAmontN.setText("C4");
        doc->Tableaux().SetItems(no, t);
        // The index item is altered after SetItems, so that record (C4) and index (C5) disagree
        // when the refresh runs. Both are set anew in each round, so no result carries over.
        doc->Tableaux().GetIdx(no)->Distrib.AmontN.setText("C5");
        doc->FRecCan.DefVar.CODE_NORME = code;
        RefreshBoardIndexes(*doc);
        // For 'k' and 230 the index takes the record's C4; for 13 it keeps C5.
        EXPECT_EQ(doc->Tableaux().GetIdx(doc->Tableaux().NoItem("TD1"))->Distrib.AmontN.text(),
                  code == 13 ? "C5" : "C4")
            << int(code);
    }
}
