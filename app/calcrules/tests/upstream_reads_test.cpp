// What the fault currents keep of the stored project while a scope is open:
// how a circuit is fed and its feeders' earth networks, looked up by a text or
// by a packed field as it lies.
#include "calc_fixture.h"

#include "calcrules/upstream_reads.h"
#include "records/rec_cir.h"

#include <QFile>

namespace fer::calctest {
namespace {

using upstreamreads::FeederEarth;
using upstreamreads::FeedOf;

// A key can be built from a QString or from a packed field, and a value kept under one form has to
// be found under the other. Near misses are included because a match on a prefix (C1 against C10)
// or one that ignores case would mix up two circuits.
TEST(MarkKey, APackedFieldMatchesItsTextOnly)
{
    // Five characters in six units: the longest text that still leaves a zero at the end of the
    // field.
    WideText<6> full{};
    full.setText("C1234");
    // A field filled to its last unit without a terminator holds all of them.
    WideText<3> unterminated{};
    // The units are written directly so that no zero follows the C; the key has to stop at the
    // field's size, three units, and not at a terminator.
    unterminated.chars[0] = u'A', unterminated.chars[1] = u'B', unterminated.chars[2] = u'C';
    WideText<6> empty{};
    WideText<6> c1{};
    c1.setText("C1");
    const struct {
        TMarkKey key;
        QString text;
        bool same;
    } cases[] = {
        {c1, "C1", true},       {c1, "C10", false},     {c1, "C", false},       {c1, "c1", false},
        {c1, "", false},        {empty, "", true},      {empty, "C1", false},   {full, "C1234", true},
        {full, "C123", false},  {unterminated, "ABC", true}, {unterminated, "AB", false},
    };
    // Each pair is compared both ways, the field's key with the text and the text's key with the
    // field's text, and the answer must not depend on the side.
    for (const auto& c : cases) {
        EXPECT_EQ(c.key.Matches(c.text), c.same) << c.text.toStdString();
        EXPECT_EQ(TMarkKey(c.text).Matches(c.key.Text()), c.same) << c.text.toStdString();
    }
    EXPECT_EQ(TMarkKey(unterminated).Text(), unterminated.text());
    EXPECT_EQ(TMarkKey(full).Text(), "C1234");
    EXPECT_TRUE(TMarkKey(empty).isEmpty());
}

// The stored network offers each way of being fed: C6 hangs from board TD1 (itself fed by C5 from
// TGBT), C7 from transformer TR1 (fed by T1), and C9 from trunking KA1. C5 and T1 are feeders, C6
// an end circuit, a difference that decides below what a run may keep.
class UpstreamReads : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        Add(TnBoard("TGBT", "SRC"));
        Add(Feeder("C5", "TGBT", "TD1"));
        Add(TnBoard("TD1", "C5"));
        Add(Feeder("T1", "TGBT", "TR1", 9));
        TRecTab tr = TnBoard("TR1", "T1");
        // Record type 28 makes TR1 a transformer instead of a board, which is why C7 answers
        // ViaTransfo.
        tr.DebR.tRec = 28;
        Add(tr);
        AddKan("KA1", "C8");
        Add(Circuit("C6", "TD1", 5));
        Add(Circuit("C7", "TR1", 5));
        Add(Circuit("C9", "KA1", 5));
    }
    // EXPECT_TRUE is used because an ASSERT cannot leave a function that returns a value; a
    // missing mark fails the test, but the caller still gets a record.
    TRecCir Stored(const QString& rep)
    {
        TRecCir rec{};
        EXPECT_TRUE(window->LitCir(rep, rec));
        return rec;
    }
    // Rewrites the stored circuit with another distribution and touches nothing that a scope has
    // kept, so a lookup that still gives the old answer did not read the project.
    void MoveTo(const QString& rep, const QString& distribution)
    {
        TRecCir rec = Stored(rep);
        rec.DataSais.TabAmont.setText(distribution);
        ASSERT_TRUE(window->EcritCir(rep, rec, nullptr));
    }
    // Reads, changes and writes back the whole record, so the circuit's other data stay. Tests use
    // a different Rte for each write, and the number read back tells which write it came from.
    void SetEarth(const QString& rep, TTypeReseauTerre kind, float r)
    {
        TRecCir rec = Stored(rep);
        rec.ReseauTerre.TypeResTerre = kind;
        rec.ReseauTerre.Rte = r;
        ASSERT_TRUE(window->EcritCir(rep, rec, nullptr));
    }
};

TEST_F(UpstreamReads, TheFeedIsWhatTheCircuitListAnswers)
{
    // The expected answer is asked of the circuit list each time, for marks fed by a board, a
    // transformer and a trunking, for a feeder and for an unknown mark.
    const auto check = [this](const char* why) {
        for (const QString rep : {"C6", "C7", "C9", "C5", "NONE"}) {
            bool via = false;
            const bool fromBoard = window->Circuits().AlimParTab(rep, via);
            TRecCir rec{};
            rec.DataSais.RepCir.setText(rep);
            for (const TMarkKey& key : {TMarkKey(rep), TMarkKey(rec.DataSais.RepCir)}) {
                const upstreamreads::TFeed feed = FeedOf(*window, key);
                EXPECT_EQ(feed.FromBoard, fromBoard) << rep.toStdString() << ", " << why;
                EXPECT_EQ(feed.ViaTransfo, via) << rep.toStdString() << ", " << why;
            }
        }
    };
    // These three answers must differ before the comparison means anything; if all marks were fed
    // alike, a constant result would pass.
    ASSERT_TRUE(FeedOf(*window, QStringLiteral("C6")).FromBoard);
    ASSERT_TRUE(FeedOf(*window, QStringLiteral("C7")).ViaTransfo);
    ASSERT_FALSE(FeedOf(*window, QStringLiteral("C9")).FromBoard);
    check("without a scope");
    // The first check in the scope reads the list, and the second repeats the same marks and must
    // get the same answers from what was kept.
    const TUpstreamReadsScope scope;
    check("read in a scope");
    check("kept in a scope");
}

TEST_F(UpstreamReads, TheFeedIsKeptUntilTheOutermostScopeEnds)
{
    {
        const TUpstreamReadsScope outer;
        EXPECT_TRUE(FeedOf(*window, QStringLiteral("C6")).FromBoard);
        {
            const TUpstreamReadsScope inner;
            // From here the project says KA1, so a FromBoard that is still true can only be the
            // answer kept before the move.
            MoveTo("C6", "KA1");
        }
        EXPECT_TRUE(FeedOf(*window, QStringLiteral("C6")).FromBoard) << "an inner scope's end keeps what was read";
    }
    EXPECT_FALSE(FeedOf(*window, QStringLiteral("C6")).FromBoard) << "read again once the scope ended";
    const TUpstreamReadsScope again;
    EXPECT_FALSE(FeedOf(*window, QStringLiteral("C6")).FromBoard) << "a new scope reads the list again";
}

TEST_F(UpstreamReads, FeederEarthIsTheStoredCircuitsUntilTheScopeEnds)
{
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 2);
    TRecTab td1{};
    // The feeder's mark as a board record holds it, to look up by packed field first and by text
    // later.
    td1.TabData.CircAmontN.setText("C5");
    TResTerre earth{};
    EXPECT_FALSE(FeederEarth(*window, QStringLiteral("NONE"), earth)) << "no circuit of that mark";
    {
        const TUpstreamReadsScope scope;
        ASSERT_TRUE(FeederEarth(*window, td1.TabData.CircAmontN, earth));
        EXPECT_EQ(earth.TypeResTerre, TTypeReseauTerre::rt_CuNuTe);
        EXPECT_FLOAT_EQ(earth.Rte, 2);
        SetEarth("C5", TTypeReseauTerre::rt_MesureTe, 5);
        // Cleared so that the 2 expected next has to come from the lookup and not from the
        // previous call.
        earth = TResTerre{};
        ASSERT_TRUE(FeederEarth(*window, QStringLiteral("C5"), earth)) << "kept under the text key too";
        EXPECT_FLOAT_EQ(earth.Rte, 2);
        EXPECT_FALSE(FeederEarth(*window, QStringLiteral("NONE"), earth));
    }
    ASSERT_TRUE(FeederEarth(*window, td1.TabData.CircAmontN, earth));
    EXPECT_EQ(earth.TypeResTerre, TTypeReseauTerre::rt_MesureTe);
    EXPECT_FLOAT_EQ(earth.Rte, 5);
}

// A run keeps a feeder's earth network from one circuit's sizing (its own
// TUpstreamReadsScope) to the next while the upstream version stands.
TEST_F(UpstreamReads, ARunKeepsAFeedersEarthWhileTheUpstreamVersionStands)
{
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 2);
    SetEarth("T1", TTypeReseauTerre::rt_MesureTe, 3);
    SetEarth("C6", TTypeReseauTerre::rt_CuNuTe, 4);
    // The earth one circuit's sizing reads for `rep` (0 when none).
    const auto sized = [this](const QString& rep) {
        // This scope ends with each call and drops its own reads, so whatever lasts from one call
        // to the next is kept by the run's TFeederEarthScope.
        const TUpstreamReadsScope circuit;
        TResTerre earth{};
        return FeederEarth(*window, rep, earth) ? earth.Rte : 0.0f;
    };
    const TFeederEarthScope run;
    EXPECT_FLOAT_EQ(sized("C5"), 2);
    EXPECT_FLOAT_EQ(sized("T1"), 3) << "each feeder its own";
    EXPECT_FLOAT_EQ(sized("C6"), 4);
    EXPECT_FLOAT_EQ(sized("NONE"), 0);

    // A feeder's write moves the version on: read again.
    const uint32_t before = window->FUpstreamVersion;
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 5);
    ASSERT_NE(window->FUpstreamVersion, before);
    EXPECT_FLOAT_EQ(sized("C5"), 5) << "a new version";
    EXPECT_FLOAT_EQ(sized("T1"), 3);

    // An end circuit's write changes no version: it is read at each sizing.
    const uint32_t end = window->FUpstreamVersion;
    // C6 feeds no board, so its write leaves the version as it was. An earth kept for it could not
    // be seen to be out of date, hence the fresh read that gives 6.
    SetEarth("C6", TTypeReseauTerre::rt_CuNuTe, 6);
    ASSERT_EQ(window->FUpstreamVersion, end);
    EXPECT_FLOAT_EQ(sized("C6"), 6) << "an end circuit is not kept beyond one sizing";

    // What is kept is that of the version it was read under (the version set
    // back by hand shows the earth kept for it).
    {
        const TFeederEarthScope inner;
        SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 7);
        // The write of 7 moved the version on; putting it back makes the 5 kept under that version
        // valid again, although the project now holds 7.
        window->FUpstreamVersion = end;
        EXPECT_FLOAT_EQ(sized("C5"), 5) << "kept for its version";
    }
    EXPECT_FLOAT_EQ(sized("C5"), 5) << "an inner scope's end keeps what was read";
    window->FUpstreamVersion = end + 1;
    EXPECT_FLOAT_EQ(sized("C5"), 7) << "another version";
    // The read under end + 1 replaced the 5 by 7, so going back to the earlier version no longer
    // finds 5.
    window->FUpstreamVersion = end;
    EXPECT_FLOAT_EQ(sized("C5"), 7) << "only the last version's are kept";
}

TEST_F(UpstreamReads, AFeedersEarthIsKeptNoLongerThanItsRun)
{
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 2);
    const uint32_t version = window->FUpstreamVersion;
    const auto sized = [this] {
        const TUpstreamReadsScope circuit;
        TResTerre earth{};
        EXPECT_TRUE(FeederEarth(*window, QStringLiteral("C5"), earth));
        return earth.Rte;
    };
    {
        const TFeederEarthScope run;
        EXPECT_FLOAT_EQ(sized(), 2);
    }
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 8);
    // With the version the same as during the run, only the end of the run can explain that 8 is
    // read and not 2.
    window->FUpstreamVersion = version;
    EXPECT_FLOAT_EQ(sized(), 8) << "outside a run, each sizing reads";
    const TFeederEarthScope next;
    EXPECT_FLOAT_EQ(sized(), 8) << "a new run reads again";
}

TEST_F(UpstreamReads, AnotherProjectDropsWhatWasKept)
{
    // A second project with a circuit of the same mark fed otherwise.
    QTemporaryDir otherDir;
    // Declared after its directory, so it is destroyed first, while the directory still exists.
    TMDIChild other;
    other.SetTmpFileName(otherDir.filePath("afr.tmp"));
    QFile f(other.TmpFileName());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second project gets a temporary file of its own with a zeroed fixed part before it is
    // made operational and given records.
    f.write(QByteArray(kFixedPartSize, '\0'));
    f.close();
    other.SetDocState(tsOperational);
    TRecTab board = TnBoard("TD1", "");
    TRecordStore(other).AddRecord(other.Tableaux(), &board);
    TRecCir c6 = Circuit("C6", "TD1", 5);
    c6.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    TRecordStore(other).AddRecord(other.Circuits(), &c6);
    // A feeder of the same mark in each, their earths kept through a run.
    TRecCir c5 = Feeder("C5", "TD1", "TD2");
    c5.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    c5.ReseauTerre.Rte = 9;
    TRecordStore(other).AddRecord(other.Circuits(), &c5);
    SetEarth("C5", TTypeReseauTerre::rt_CuNuTe, 2);
    SetEarth("C6", TTypeReseauTerre::rt_SansResTe, 0);
    // C6 now gives opposite answers in the two projects: on a trunking without an earth network
    // here, on board TD1 with rt_CuNuTe in the other. C5 has 2 here and 9 there.
    MoveTo("C6", "KA1");

    const TFeederEarthScope run;
    const TUpstreamReadsScope scope;
    TResTerre earth{};
    EXPECT_FALSE(FeedOf(*window, QStringLiteral("C6")).FromBoard);
    ASSERT_TRUE(FeederEarth(*window, QStringLiteral("C6"), earth));
    EXPECT_EQ(earth.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
    EXPECT_TRUE(FeedOf(other, QStringLiteral("C6")).FromBoard);
    ASSERT_TRUE(FeederEarth(other, QStringLiteral("C6"), earth));
    EXPECT_EQ(earth.TypeResTerre, TTypeReseauTerre::rt_CuNuTe);
    EXPECT_FALSE(FeedOf(*window, QStringLiteral("C6")).FromBoard) << "and back";
    other.FUpstreamVersion = window->FUpstreamVersion; // told apart by the project alone
    // Goes to the other project and back (2, 9, 2), so a value kept for one must not answer for
    // the other in either direction.
    for (const auto& [doc, rte] : {std::pair<TProjectDocument*, float>{window.get(), 2}, {&other, 9}, {window.get(), 2}}) {
        ASSERT_TRUE(FeederEarth(*doc, QStringLiteral("C5"), earth));
        EXPECT_FLOAT_EQ(earth.Rte, rte);
    }
}

} // namespace
} // namespace fer::calctest
