// Reading an older project file and writing the next version's layout.
#include "converters/old_project_file.h"
#include "converters/v515/conv515to516.h"
#include "old_file_builder.h"
#include "records/deb_rec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

// Bundles a 515 reader with recorded callbacks. Both lambdas capture `this`, so a run must stay
// where it was constructed: a moved one would leave the callbacks pointing at the old object.
struct TRun {
    QStringList log;
    bool abandon = false;
    std::unique_ptr<TOldProjectFile> file;
    TRun()
    {
        TConverterContext ctx;
        ctx.warn = [this](const QString& m) { log << m; };
        // The flag is read when the question is asked, not when the run is built, so a test may
        // set `abandon` at any moment before loading.
        ctx.ask = [this](const QString&) { return abandon; };
        file = MakeFerFile515(ctx);
        file->SetOriginalFileName(QStringLiteral("/p/Affaire.afr"));
    }
    // Matches on a fragment, so tests can look for a number such as an offset without fixing the
    // whole wording of the message.
    bool Logged(const QString& part) const
    {
        for (const QString& l : log)
            if (l.contains(part))
                return true;
        return false;
    }
};

// Adds up to 37488, the offset at which the first record is expected, both in the old file and in
// the converted output. Tests that copy a record out of the output count from here.
constexpr int kFixed515 = 41 + 12064 + 4705 + 1922 + 7828 + 1550 + 7828 + 1550;

// Concatenates one head per entry, in the order given. The order is significant, because the
// reader is expected to return the records in index order rather than in file order.
QByteArray Index(const std::vector<std::pair<int, std::uint8_t>>& entries)
{
    QByteArray x;
    for (auto [offset, code] : entries)
        x += Raw(Head(code, offset));
    return x;
}

} // namespace

TEST(OldFileRead, AHeaderWithAnotherSignatureIsNoProject)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    QByteArray bytes = f.Bytes();
    bytes[1] = 'w';
    // The run is created after the bytes are altered, but nothing is read until LoadFromBytes,
    // which must both return false and warn.
    TRun r;
    EXPECT_FALSE(r.file->LoadFromBytes(bytes));
    EXPECT_TRUE(r.Logged("Ce fichier n'est pas de type Pravelo"));
}

TEST(OldFileRead, FreeSlotsAreSteppedOverByTheSizeOfTheirCode)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    // Setting the high bit on code 1 gives 0x81 (129), which marks the slot as free while the low
    // bits still tell its kind, and so its size.
    TRecCir freed = Circuit("C2", 1 | 0x80);
    f.Add(freed);
    TRecCir linked = Circuit("C3");
    // Here the code is a plain 1 and only LibreS is nonzero. That alone must make the slot free,
    // so C3 is not counted.
    linked.DebR.LibreS = 77;
    f.Add(linked);
    TRecTab never{}; // code 31 has a size: its free slot is skipped too
    never.DebR = Head(31 | 0x80);
    f.Add(never);
    f.Add(Board("TGBT"));
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    EXPECT_EQ(r.file->Count(1), 1);
    // The board lies behind three free slots of two different kinds. It is found only if each one
    // was skipped by exactly its own size.
    EXPECT_EQ(r.file->Count(26), 1);
    EXPECT_EQ(r.file->FirstRecordOffset(), kFixed515);
}

TEST(OldFileRead, TwoSuppliesOfOneReferenceStillReadTheBackupHvBlock)
{
    TOldFile f;
    f.backup.Repere.setText(QStringLiteral("tr1"));
    f.backup.NatSource = 3;
    f.Add(Circuit("C1"));
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    EXPECT_EQ(r.file->FirstRecordOffset(), kFixed515); // the records begin where they are
    ASSERT_EQ(r.file->Count(1), 1);
    // Both pairs of blocks are written, the backup supply empty.
    const QByteArray out = r.file->ConvertedBytes(false, false);
    TRecSource backup{};
    // The blocks have fixed offsets, so an unused backup supply is still written, as an empty
    // block. Leaving it out would shift the records, and the circuit read at kFixed515 below would
    // be wrong.
    std::memcpy(&backup, out.constData() + fixedpart::kSourceSecoursOffset, sizeof backup);
    EXPECT_EQ(backup.NatSource, 0);
    EXPECT_TRUE(backup.Repere.text().isEmpty());
    TRecCir c{};
    std::memcpy(&c, out.constData() + kFixed515, sizeof c);
    EXPECT_EQ(c.DataSais.RepCir.text(), "C1");
}

TEST(OldFileRead, AnIndexGivesTheRecordsAndTheirOrder)
{
    TOldFile f;
    // Records follow each other without a gap, so each offset is the previous one plus the size of
    // a circuit record.
    const int c1 = kFixed515, c2 = c1 + int(sizeof(TRecCir)), c3 = c2 + int(sizeof(TRecCir));
    f.Add(Circuit("C1"));
    f.Add(Circuit("C2"));
    f.Add(Circuit("C3"));
    // The index lists C3, then C1 with the free bit, then C2. The expected result is C3 followed
    // by C2: the freed entry is dropped and the file order is ignored.
    f.LengthChunk(Index({{c3, 1}, {c1, 1 | 0x80}, {c2, 1}}), chunk::xdI);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    ASSERT_EQ(r.file->Circuits().size(), 2u);
    TRecCir a{}, b{};
    std::memcpy(&a, r.file->Circuits()[0].constData(), sizeof a);
    std::memcpy(&b, r.file->Circuits()[1].constData(), sizeof b);
    EXPECT_EQ(a.DataSais.RepCir.text(), "C3");
    EXPECT_EQ(b.DataSais.RepCir.text(), "C2");
}

TEST(OldFileRead, ARecordCutShortIsPaddedWithZeroAndLogged)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    TRecCir cut = Circuit("C2");
    cut.Buffer[0] = 0x55;
    // Appended raw instead of through Add so that the file ends after 3000 bytes of the second
    // circuit.
    f.records += Raw(cut).left(3000);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    ASSERT_EQ(r.file->Count(1), 2);
    EXPECT_EQ(r.file->Circuits()[1].size(), int(sizeof(TRecCir)));
    // Index 3000 is the first byte the file did not supply, so it must come from the zero padding.
    // The log line is recognised by the offset where the short record starts.
    EXPECT_EQ(r.file->Circuits()[1].at(3000), 0);
    EXPECT_TRUE(r.Logged(QString::number(kFixed515 + int(sizeof(TRecCir)))));
}

TEST(OldFileRead, AnOffsetChunkPointingPastTheEndIsDroppedWithALogLine)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    QByteArray bytes = f.Bytes();
    // The offset is taken before the 8-byte trailer is appended, so in the finished file it still
    // points 4992 bytes past the end.
    const std::uint32_t tag = chunk::Sty, at = std::uint32_t(bytes.size() + 5000);
    bytes += QByteArray(reinterpret_cast<const char*>(&tag), 4) + QByteArray(reinterpret_cast<const char*>(&at), 4);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(bytes));
    EXPECT_EQ(r.file->Count(1), 1);
    EXPECT_TRUE(r.Logged(QString::number(at)));
}

TEST(OldFileRead, AnUnknownKindAsksWhetherToAbandon)
{
    for (bool abandon : {false, true}) {
        TOldFile f;
        f.Add(Circuit("C1"));
        // No size is known for code 50, so the reader cannot step over it to reach C2. When the
        // user chooses to go on, loading succeeds with C1 alone.
        f.Add(Head(50));
        f.records += QByteArray(100, '\0');
        f.Add(Circuit("C2"));
        TRun r;
        r.abandon = abandon;
        EXPECT_EQ(r.file->LoadFromBytes(f.Bytes()), !abandon);
        if (!abandon) {
            EXPECT_EQ(r.file->Count(1), 1); // the records before it are kept
        }
    }
}

TEST(OldFileRead, PrintParametersLongerThanTheRecordFillOnlyTheRecord)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    TOptPrintAfr p{};
    p.NumeroPlan.setText(QStringLiteral("PL-12"));
    p.LangueImp = 3;
    p.ModeFolioActif = true;
    // The 40 surplus bytes of 0x7F stand after a complete record. They must be cut off and must
    // not reach the output, whose chunk keeps its length of 745.
    f.LengthChunk(Raw(p) + QByteArray(40, '\x7F'), chunk::QMI);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    const QByteArray out = r.file->ConvertedBytes(false, false);
    // The last chunk is the new print parameters: 737 bytes and a trailer of 745.
    ASSERT_GE(out.size(), 745);
    // A length chunk ends with its tag and then its length, four bytes each. The length includes
    // this trailer: 737 + 8 = 745.
    std::uint32_t tag = 0, len = 0;
    std::memcpy(&tag, out.constData() + out.size() - 8, 4);
    std::memcpy(&len, out.constData() + out.size() - 4, 4);
    EXPECT_EQ(tag, chunk::QMI);
    EXPECT_EQ(len, 745u);
    TOptPrintAfr q{};
    std::memcpy(&q, out.constData() + out.size() - 745, sizeof q);
    EXPECT_EQ(q.NumeroPlan.text(), "PL-12");
    EXPECT_EQ(q.LangueImp, 3);
    // The flag was set to true on input, so this shows that conversion clears it while the plan
    // number and the language are carried over.
    EXPECT_FALSE(q.ModeFolioActif);
}

TEST(OldFileWrite, AnOffsetChunkGrowsByItsNewTrailerAtEachStep)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    QByteArray bytes = f.Bytes();
    const QByteArray style(100, 'S');
    // Unlike a length chunk, this trailer holds the absolute position where the data starts, which
    // is the file size before the style bytes are added.
    const std::uint32_t tag = chunk::Sty, at = std::uint32_t(bytes.size());
    bytes += style + QByteArray(reinterpret_cast<const char*>(&tag), 4) +
             QByteArray(reinterpret_cast<const char*>(&at), 4);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(bytes));
    const QByteArray once = r.file->ConvertedBytes(false, false);
    TRun again;
    QByteArray asOld = once;
    // The first output is marked as revision 16. Putting 15 back lets the same step run on it a
    // second time.
    asOld[5] = 15;
    ASSERT_TRUE(again.file->LoadFromBytes(asOld));
    const QByteArray twice = again.file->ConvertedBytes(false, false);
    // Only the offset chunk grows. The print parameters are replaced rather than added again,
    // otherwise the difference would be 745 bytes more.
    EXPECT_EQ(twice.size(), once.size() + 8);
    std::uint32_t start = 0;
    // The print chunk takes the last 745 bytes, so the four bytes just before it are the offset
    // field of the newest style trailer.
    std::memcpy(&start, twice.constData() + twice.size() - 745 - 4, 4);
    EXPECT_EQ(twice.mid(int(start), 100), style);
    // The data, the trailer it had, the one of the first step and the new one.
    EXPECT_EQ(twice.size() - 745 - int(start), 100 + 3 * 8);
}

TEST(OldFileWrite, TheHeaderAndTheFixedPartOfTheNextVersion)
{
    TOldFile f;
    f.Add(Board("TGBT"));
    f.Add(Circuit("C1"));
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    const QByteArray out = r.file->ConvertedBytes(false, false);
    TCertify h{};
    std::memcpy(&h, out.constData(), sizeof h);
    EXPECT_EQ(h.Revision, 16);
    EXPECT_EQ(h.Indice, 0);
    EXPECT_EQ(h.Produit.text(), "Pravelo");
    EXPECT_EQ(h.OrgRevision, 9);
    // The 745 bytes of print parameters are written even though this test adds no such chunk.
    EXPECT_EQ(out.size(), kFixed515 + int(sizeof(TRecTab) + sizeof(TRecCir)) + 745);
}

namespace {

// One row of the marking table: the two flags given to ConvertedBytes, the state of the supply and
// the circuit before, then the marks expected after.
struct MarkCase {
    bool installee, readOnly;
    std::uint8_t etatIn;
    bool sourceToRecalc;
    bool sourceLocked, boardError, circuitLocked;
    std::uint8_t etatOut;
};

class Marking : public ::testing::TestWithParam<MarkCase> {};

} // namespace

TEST_P(Marking, OfSuppliesBoardsAndCircuits)
{
    const MarkCase m = GetParam();
    TOldFile f;
    f.normal.ARecalculer = m.sourceToRecalc;
    // The board must be added before the circuit, since the checks below read the board at
    // kFixed515 and the circuit right behind it.
    f.Add(Board("TGBT"));
    TRecCir c = Circuit("C1");
    c.DataResult.EtatCir = m.etatIn;
    f.Add(c);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    const QByteArray out = r.file->ConvertedBytes(m.installee, m.readOnly);
    TRecSource s{};
    TRecTab t{};
    TRecCir k{};
    std::memcpy(&s, out.constData() + fixedpart::kSourceNormaleOffset, sizeof s);
    std::memcpy(&t, out.constData() + kFixed515, sizeof t);
    std::memcpy(&k, out.constData() + kFixed515 + int(sizeof t), sizeof k);
    EXPECT_EQ(bool(s.Verrou), m.sourceLocked);
    // In read-only mode the supply keeps the flag it came with. Otherwise the flag is the opposite
    // of the lock: a locked supply keeps its results, an unlocked one is calculated again.
    EXPECT_EQ(bool(s.ARecalculer), m.readOnly ? m.sourceToRecalc : !m.sourceLocked);
    EXPECT_EQ(t.HorsData.ErroneTab == 16, m.boardError);
    EXPECT_EQ(bool(t.RecalculerMeA), m.boardError);
    EXPECT_EQ(bool(k.DataSais.Verrou), m.circuitLocked);
    EXPECT_EQ(k.DataResult.EtatCir, m.etatOut);
}

// Read-only outranks installed, as the last row shows. In an installed project, circuit states 4
// and 0 are locked and kept, while 16 stays unlocked and becomes 2. A supply already waiting for
// calculation is not locked.
INSTANTIATE_TEST_SUITE_P(Table, Marking,
                         ::testing::Values(
                             // a study: everything to calculate again
                             MarkCase{false, false, 4, false, false, true, false, 2},
                             // installed: the supply keeps its results, a calculated circuit is locked
                             MarkCase{true, false, 4, false, true, false, true, 4},
                             MarkCase{true, false, 16, false, true, false, false, 2},
                             MarkCase{true, false, 0, true, false, false, true, 0},
                             // read-only: no mark at all
                             MarkCase{false, true, 16, false, false, false, false, 16},
                             MarkCase{true, true, 4, true, false, false, false, 4}));

TEST(OldFileWrite, ACircuitWithConductorsButNoCableCountGetsTheLargerCount)
{
    TOldFile f;
    TRecCir c = Circuit("C1");
    c.DataForc.NBCPH = 3;
    c.DataForc.NBCN = 4;
    c.DataResult.NbCab = 0;
    f.Add(c);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    // Read-only is set here, so the count is filled in even when no marks are written. With 3 and
    // 4 conductors the result is 4, the larger value and not the sum.
    const QByteArray out = r.file->ConvertedBytes(false, true);
    TRecCir k{};
    std::memcpy(&k, out.constData() + kFixed515, sizeof k);
    EXPECT_EQ(k.DataResult.NbCab, 4);
}

TEST(OldFileWrite, AnAssociatedCircuitIsLockedWithItsCalculatedMainCircuit)
{
    TOldFile f;
    TRecCir main = Circuit("C1");
    main.DataResult.EtatCir = 8;
    f.Add(main);
    TRecCir lone = Circuit("A0", 11);
    // No circuit bears this reference, so A0 has no main circuit to take a lock from and stays
    // unlocked, although the project is installed.
    lone.CtrlX2.RepAval.setText(QStringLiteral("NONE"));
    f.Add(lone);
    TRecCir assoc = Circuit("A1", 11);
    assoc.CtrlX2.RepAval.setText(QStringLiteral("C1"));
    f.Add(assoc);
    TRun r;
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    const QByteArray out = r.file->ConvertedBytes(true, false);
    TRecCir a0{}, a1{};
    // The output keeps the order of insertion, with the main circuit first, so A0 is one circuit
    // size after kFixed515 and A1 is two.
    std::memcpy(&a0, out.constData() + kFixed515 + int(sizeof(TRecCir)), sizeof a0);
    std::memcpy(&a1, out.constData() + kFixed515 + 2 * int(sizeof(TRecCir)), sizeof a1);
    EXPECT_FALSE(a0.DataSais.Verrou);
    EXPECT_TRUE(a1.DataSais.Verrou);
}

TEST(OldFileConvert, AFailedStepLeavesTheWorkingCopyAsItWas)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Affaire.tmp"));
    TOldFile f;
    f.Add(Circuit("C1"));
    f.Add(Head(50));
    f.records += QByteArray(64, '\0');
    const QByteArray bytes = f.Bytes();
    {
        // The inner scope closes the file, so its content is flushed to disk before the conversion
        // opens it.
        QFile w(copy);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        w.write(bytes);
    }
    TConverterContext ctx;
    ctx.ask = [](const QString&) { return true; }; // abandon the opening
    QStringList log;
    ctx.warn = [&](const QString& m) { log << m; };
    TCertify h{};
    std::memcpy(&h, bytes.constData(), sizeof h);
    const TChainResult res =
        ConvertToCurrentVersion(h, QStringLiteral("/p/Affaire.afr"), copy, false, false, ProjectConverters(ctx));
    EXPECT_FALSE(res.ok);
    // The header in memory must also stay at 15: a failed step may advance neither it nor the
    // file, or the two would disagree about the revision.
    EXPECT_EQ(h.Revision, 15);
    QFile rd(copy);
    ASSERT_TRUE(rd.open(QIODevice::ReadOnly));
    EXPECT_EQ(rd.readAll(), bytes);
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("Erreur de flux")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // nothing written beside it
}

TEST(OldFileConvert, AnEmptyOutputNameConvertsNothing)
{
    TOldFile f;
    f.Add(Circuit("C1"));
    TRun r;
    // Loading has to succeed first, so that the false below can only come from the empty name and
    // not from a project that was never read.
    ASSERT_TRUE(r.file->LoadFromBytes(f.Bytes()));
    EXPECT_FALSE(r.file->Convert(QString(), false, false));
}
