// The typical-block file: its index, the conversion of older layouts, and
// deleting, renaming and reading blocks, on files built here byte by byte.
#include "document/typical_block_list.h"
#include "helpers/rec_array.h"
#include "mainwindow/block_schema.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "helpers/message_dialogs.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;

namespace {

// Bytes a record takes in the file, whatever its type. A file is an 18-byte head, then blocks,
// each a 457-byte TItemSType followed by Nbre slots of this size, so a block's length follows from
// its header alone.
constexpr int kSlot = int(sizeof(TTRec));

TTRec Circuit(std::uint8_t type, const char* mark)
{
    TRecCir c{};
    c.DebR.tRec = type;
    c.DataSais.RepCir.setText(QString::fromLatin1(mark));
    return TTRec::from(c);
}

// The signature fills the first 11 bytes, zeros follow up to byte 15, and the version lies in
// bytes 16 and 17 in the machine's own byte order.
QByteArray Head(std::uint16_t version)
{
    QByteArray h(18, '\0');
    std::memcpy(h.data(), "ORVO-TYP\r\n\x1A", 11);
    std::memcpy(h.data() + 16, &version, 2);
    return h;
}

// With nbre at 0 the count comes from the list. Nbre is a single byte, so a block holds at most
// 255 records; 256 would wrap to 0.
QByteArray Block(const QString& name, const std::vector<TTRec>& records, std::uint8_t nbre = 0)
{
    TItemSType head{};
    head.Name.setText(name);
    head.Designat.setText(name + QStringLiteral(" désignation"));
    head.Nbre = nbre ? nbre : std::uint8_t(records.size());
    QByteArray b(reinterpret_cast<const char*>(&head), sizeof head);
    for (const TTRec& r : records)
        b.append(reinterpret_cast<const char*>(&r), kSlot);
    return b;
}

// A file that can't be opened reads as empty, so tests that care whether a file exists ask
// QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content. The bytes are flushed when f goes out of scope, so the file is
// complete on return. A failed ASSERT leaves this helper alone; the calling test goes on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class TypicalBlocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::DialogTestHook::reset();
        // The handler reads answerName and chosen when a dialog comes up, so a test may change
        // them between two calls. Each dialog is noted before it is answered, and one that matches
        // neither title gets OK with an empty text.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.title + QLatin1Char('|') + s.instruction + s.content;
            if (s.kind == QLatin1String("input") && s.title == QLatin1String("Nouveau bloc de circuits"))
                return platform::DialogAnswer{mrOk, std::nullopt, answerName};
            if (s.kind == QLatin1String("input") && s.title == QLatin1String("Blocs de circuits"))
                return platform::DialogAnswer{mrOk, std::nullopt, chosen};
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    // The handler holds a pointer to this fixture and must be gone before the fixture is
    // destroyed.
    void TearDown() override { platform::DialogTestHook::reset(); }
    QString path() const { return dir.filePath(QStringLiteral("Pravelo.blk")); }
    // Searches every dialog since the start of the test, not just the last one, so false means the
    // text never came up.
    bool Shown(const QString& part) const
    {
        for (const QString& s : shown)
            if (s.contains(part))
                return true;
        return false;
    }

    QTemporaryDir dir;
    QStringList shown;
    QString answerName;
    QString chosen;
};

TEST_F(TypicalBlocks, AnAppendToAMissingFileCreatesItsHeadAndIndexesTheBlock)
{
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    TCirArray records;
    records.Add(Circuit(2, "C1"));
    records.Add(Circuit(1, "M1"));
    answerName = QStringLiteral("départs");
    ASSERT_TRUE(blocks.AddSchmTyp(records));
    const QByteArray bytes = ReadAll(path());
    ASSERT_EQ(bytes.size(), 18 + 457 + 2 * kSlot);
    EXPECT_EQ(bytes.left(18), Head(3841));
    TItemSType head{};
    std::memcpy(&head, bytes.constData() + 18, sizeof head);
    EXPECT_EQ(head.Name.text(), "DÉPARTS") << "the dialog's reference is upper case";
    TRecCir first{};
    // 475 is the 18-byte head plus the 457-byte block header.
    std::memcpy(&first, bytes.constData() + 475, sizeof first);
    EXPECT_EQ(first.DataSais.RepCir.text(), "C1") << "records from offset 475";
    ASSERT_EQ(blocks.Count(), 1);
    const TIdx& item = *blocks.SchmTyp().GetIdx(1);
    // Positions in the index count from 1. IdxSeek is the offset of the block's header, not of its
    // first record; the first block starts right behind the file's head.
    EXPECT_EQ(item.IdxSeek, 18);
    EXPECT_EQ(item.Sch.TypeRecept1, 2);
    EXPECT_FALSE(item.Sch.DCAutorise) << "a motor has no place in a DC installation";
    EXPECT_EQ(item.Recept, 126);
}

// 255 is the most that Nbre can hold. The refusal comes before the name is asked and before the
// file is created, so nothing is left behind.
TEST_F(TypicalBlocks, TwoHundredFiftySixRecordsAreRefusedBeforeAnyDialog)
{
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    TCirArray records;
    for (int i = 0; i < 256; ++i)
        records.Add(Circuit(2, "C"));
    EXPECT_FALSE(blocks.AddSchmTyp(records));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(TypicalBlocks, TheScanSkipsUnnamedHeadersWithTheirSlotsAndStopsAtFiveHundred)
{
    QByteArray file = Head(3841);
    // The unnamed block still has two slots. A scan that passed over its header alone would take
    // record bytes for the next header, so B1 is expected at 18 + 457 + 2 * kSlot.
    file += Block(QString(), {Circuit(2, "X1"), Circuit(2, "X2")});
    for (int i = 1; i <= 501; ++i)
        file += Block(QStringLiteral("B%1").arg(i), {Circuit(2, "C1")});
    WriteAll(path(), file);
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    ASSERT_EQ(blocks.Count(), 500) << "the 501st block is not indexed";
    EXPECT_EQ(blocks.Names().first(), "B1");
    EXPECT_EQ(blocks.SchmTyp().GetIdx(1)->IdxSeek, 18 + 457 + 2 * kSlot);
    EXPECT_EQ(blocks.Names().last(), "B500");
    // The lower-case names show that the search ignores case: b7 is found at position 7, so the -1
    // for b501 comes from the index limit and not from the spelling.
    EXPECT_EQ(blocks.SchmTyp().ExistSchmTyp(QStringLiteral("b501")), -1);
    EXPECT_EQ(blocks.SchmTyp().ExistSchmTyp(QStringLiteral("b7")), 7);
    // A full index refuses a new name.
    EXPECT_TRUE(blocks.GetNewSchmTyp(QString(), QString(), QString()).Name.isEmpty());
    EXPECT_TRUE(Shown(QStringLiteral("(C95)")));
}

TEST_F(TypicalBlocks, DeletingABlockKeepsEveryOtherByteForByteAndRebuildsTheOffsets)
{
    const QByteArray a = Block(QStringLiteral("A"), {Circuit(2, "C1")});
    // The deleted block lies in the middle and has two records, so that C has to move: from 18 +
    // a.size() + b.size() down to 18 + a.size().
    const QByteArray b = Block(QStringLiteral("B"), {Circuit(2, "C2"), Circuit(3, "C3")});
    const QByteArray c = Block(QStringLiteral("C"), {Circuit(4, "C4")});
    WriteAll(path(), Head(3841) + a + b + c);
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    ASSERT_EQ(blocks.Count(), 3);
    ASSERT_TRUE(blocks.DelSchmTyp(2));
    EXPECT_EQ(ReadAll(path()), Head(3841) + a + c);
    ASSERT_EQ(blocks.Names(), QStringList({"A", "C"}));
    EXPECT_EQ(blocks.SchmTyp().GetIdx(2)->IdxSeek, 18 + a.size());
    TCirArray read;
    // Reading C through the index proves the rebuilt offset, since a stale one would point past
    // the shortened file's last header.
    ASSERT_TRUE(blocks.ReadSchmTyp(2, read));
    EXPECT_EQ(read.Items(0).Cir.DataSais.RepCir.text(), "C4");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Pravelo.blk"})) << "no temporary left";
}

// A step converter that writes the old blocks unchanged, or fails half way.
struct FakeSteps {
    // Versions in call order, noted before a step can fail, so a refused step is listed too.
    std::vector<int> versions;
    // Makes the step that writes 3841 fail, which leaves the file at 3840.
    bool failAt3840 = false;
    // The returned function keeps a pointer to this object, so the FakeSteps must outlive the
    // TBlockSchema that uses it; the tests declare it first.
    TBlockStepConverter converter()
    {
        return [this](QIODevice& old, QIODevice& out, std::uint16_t v, const QByteArray& kinds) {
            versions.push_back(v);
            // The 256 step alone checks the kind names, which must come separated by tabs and
            // begin with Moteur and PC.
            if (v == 256 && !kinds.startsWith("Moteur\tPC\t"))
                return false;
            if (failAt3840 && v == 3841) {
                // Some output is written before the refusal, so the test also shows that a partial
                // result never replaces the file.
                out.write("half");
                return false;
            }
            // Copies from where old stands. The expected files have a single head, so old must
            // arrive positioned behind its own head, and the new head is not the converter's to
            // write.
            out.write(old.readAll());
            return true;
        };
    }
};

TEST_F(TypicalBlocks, AnOlderFileIsConvertedStepByStepAndEachOldLayoutIsKept)
{
    const QByteArray blocksBytes = Block(QStringLiteral("A"), {Circuit(2, "C1")});
    WriteAll(path(), Head(3584) + blocksBytes);
    FakeSteps steps;
    TBlockSchema blocks(path(), steps.converter());
    blocks.LoadSchmTypList();
    EXPECT_EQ(steps.versions, std::vector<int>({3840, 3841}));
    EXPECT_EQ(ReadAll(path()), Head(3841) + blocksBytes);
    // A kept copy is named after the version the step leads to, not the one it holds:
    // Pravelo~3840.blk has the 3584 layout, Pravelo~3841.blk the 3840 one.
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Pravelo~3840.blk"))), Head(3584) + blocksBytes);
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Pravelo~3841.blk"))), Head(3840) + blocksBytes);
    EXPECT_EQ(blocks.Count(), 1);
    EXPECT_FALSE(Shown(QStringLiteral("Erreur à la conversion")));
}

TEST_F(TypicalBlocks, TheOldestLayoutIsReadFromItsStartWithTheKindNames)
{
    const QByteArray blocksBytes = Block(QStringLiteral("A"), {Circuit(2, "C1")});
    // Written without a head: the missing signature is what marks the oldest layout, and its
    // blocks start at offset 0.
    WriteAll(path(), blocksBytes);
    FakeSteps steps;
    TBlockSchema blocks(path(), steps.converter());
    blocks.LoadSchmTypList();
    ASSERT_FALSE(steps.versions.empty());
    EXPECT_EQ(steps.versions.front(), 256);
    // 512 to 3840 in steps of 256 makes 14 versions; with 256 before them and 3841 after, 16.
    EXPECT_EQ(steps.versions.size(), 16u) << "256, then 512 .. 3840, then 3841";
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("Pravelo~256.blk"))), blocksBytes);
}

// One way for a conversion to fail. The name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct FailedConversion {
    const char* name;
    std::uint16_t version;
    bool converterFailsLate;
    bool defaultConverters;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class ConversionFailures : public TypicalBlocks, public ::testing::WithParamInterface<FailedConversion> {};

TEST_P(ConversionFailures, TheFileIsKeptAsItWasAndTheIndexIsEmpty)
{
    const FailedConversion& p = GetParam();
    const QByteArray original = Head(p.version) + Block(QStringLiteral("A"), {Circuit(2, "C1")});
    WriteAll(path(), original);
    FakeSteps steps;
    steps.failAt3840 = p.converterFailsLate;
    TBlockSchema blocks(path(), p.defaultConverters ? DefaultBlockConverters() : steps.converter());
    blocks.LoadSchmTypList();
    EXPECT_EQ(blocks.Count(), 0);
    EXPECT_TRUE(Shown(QStringLiteral("Erreur à la conversion du fichier de blocs de circuits ") + path()));
    if (!p.converterFailsLate) {
        EXPECT_EQ(ReadAll(path()), original);
    } else {
        // The file went from 3584 to 3840 before the next step failed, so it matches neither the
        // original nor the current layout.
        EXPECT_EQ(ReadAll(path()).left(18), Head(3840)) << "the steps before the failed one stay done";
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Pravelo~3841.blk"))));
    }
    // Nothing is appended to a file of another layout.
    TCirArray records;
    records.Add(Circuit(2, "C9"));
    TItemSType head{};
    head.Name.setText(QStringLiteral("B"));
    // Taken after the failed load, because in the late failure the file already differs from the
    // original.
    const QByteArray before = ReadAll(path());
    EXPECT_FALSE(blocks.AppendBlock(records, head));
    EXPECT_EQ(ReadAll(path()), before);
}

// 3842 is above the current 3841, and the fake steps would accept it, so that refusal comes from
// the version itself. 1792 runs with the default converters; 3584 passes one step and fails at the
// second.
INSTANTIATE_TEST_SUITE_P(TypicalBlocks, ConversionFailures,
                         ::testing::Values(FailedConversion{"UnknownVersion", 3842, false, false},
                                           FailedConversion{"NoConverterYet", 1792, false, true},
                                           FailedConversion{"LastStepFails", 3584, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypicalBlocks, RenamingKeepsTheRecordsAndRefusesAnotherBlocksReference)
{
    const QByteArray a = Block(QStringLiteral("A"), {Circuit(2, "C1"), Circuit(2, "C2")});
    const QByteArray b = Block(QStringLiteral("B"), {Circuit(2, "C3")});
    WriteAll(path(), Head(3841) + a + b);
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    // Typed in lower case, it still meets the B at position 2, and the file must stay as it was.
    answerName = QStringLiteral("b");
    EXPECT_FALSE(blocks.RenSchmTyp(1));
    EXPECT_TRUE(Shown(QStringLiteral("Le schéma 'B' type existe déjà dans la liste (C94)")));
    EXPECT_EQ(ReadAll(path()), Head(3841) + a + b);
    // The duplicate check has to leave out the block being renamed, or confirming the dialog
    // unchanged would be refused.
    answerName = QStringLiteral("A");
    EXPECT_TRUE(blocks.RenSchmTyp(1)) << "its own reference again";
    answerName = QStringLiteral("moteurs");
    ASSERT_TRUE(blocks.RenSchmTyp(1));
    EXPECT_EQ(blocks.Names(), QStringList({"MOTEURS", "B"}));
    const TItemSType head = blocks.ReadHeadSchmTyp(1);
    EXPECT_EQ(head.Nbre, 2);
    EXPECT_EQ(head.Designat.text(), "A désignation") << "the designation given back unchanged";
    // Renaming rewrites the 457-byte header in place; from offset 475 on, A's records and the
    // whole of B must match the original bytes.
    EXPECT_EQ(ReadAll(path()).mid(18 + 457), a.mid(457) + b) << "records untouched";
}

TEST_F(TypicalBlocks, TheFullDcRuleAppliesWhenTheIndexIsReadFromTheFile)
{
    auto withAttr = [](std::uint8_t type, std::uint8_t receiver, std::uint8_t attr) {
        TRecCir c{};
        c.DebR.tRec = type;
        c.DataSais.TypRecepteur = receiver;
        c.CirAttr1 = attr;
        return TTRec::from(c);
    };
    TRecTab ups{};
    ups.DebR.tRec = 26;
    ups.HorsData.ASI_Oui = true;
    TRecTab plain{};
    plain.DebR.tRec = 26;
    struct Case {
        const char* name;
        std::vector<TTRec> records;
        bool dc;
        int typeRecept1;
    };
    // One barred record bars the block: the motor in second place is enough. Receiver 5 depends on
    // CirAttr1, refused with 9 and allowed with 3. A board gives way to a circuit for TypeRecept1,
    // so 26 then 12 gives 12, while a lone board gives 26.
    const std::vector<Case> cases = {
        {"PC", {withAttr(2, 2, 0)}, true, 2},
        {"MOTEUR", {withAttr(2, 2, 0), withAttr(1, 1, 0)}, false, 2},
        {"RECEPTEUR5", {withAttr(5, 5, 9)}, false, 5},
        {"RECEPTEUR5B", {withAttr(5, 5, 3)}, true, 5},
        {"ASSOCIE", {withAttr(11, 11, 1)}, false, 11},
        {"ONDULEUR", {TTRec::from(ups)}, false, 26},
        {"TABLEAU", {TTRec::from(plain), withAttr(12, 12, 0)}, true, 12},
    };
    QByteArray file = Head(3841);
    for (const Case& c : cases)
        file += Block(QString::fromLatin1(c.name), c.records);
    WriteAll(path(), file);
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    ASSERT_EQ(blocks.Count(), int(cases.size()));
    // The blocks were written in the order of the cases, so case i is at index position i + 1.
    for (int i = 0; i < int(cases.size()); ++i) {
        SCOPED_TRACE(cases[size_t(i)].name);
        EXPECT_EQ(bool(blocks.SchmTyp().GetIdx(i + 1)->Sch.DCAutorise), cases[size_t(i)].dc);
        EXPECT_EQ(blocks.SchmTyp().GetIdx(i + 1)->Sch.TypeRecept1, cases[size_t(i)].typeRecept1);
    }
}

TEST_F(TypicalBlocks, ABlockReadIntoAProjectTakesItsPeSettingsAndInstallationMethod)
{
    TRecCir std{};
    std.DebR.tRec = 2;
    std.DataSais.Style.setText(QStringLiteral("PC"));
    std.DataSais.Pose.setText(QStringLiteral("B1"));
    // Copied before the style is changed, so both circuits start with the method B1 and differ in
    // style alone.
    TRecCir own = std;
    own.DataSais.Style.setText(QStringLiteral("MonStyle"));
    TRecTab board{};
    board.DebR.tRec = 26;
    WriteAll(path(), Head(3841) + Block(QStringLiteral("A"), {TTRec::from(std), TTRec::from(own), TTRec::from(board)}));
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    TBlockTarget target;
    target.PECondT = 3;
    target.NbCabPE = 2;
    target.DefaultMdp = QStringLiteral("E");
    // Returning false leaves pe and nb untouched and makes the read fall back on PECondT and
    // NbCabPE, here 3 and 2.
    target.StandardStyle = [](const QString& name, std::uint8_t& pe, std::uint8_t& nb) {
        if (name != QLatin1String("PC"))
            return false;
        pe = 7;
        nb = 1;
        return true;
    };
    TCirArray read;
    // The third argument, false, keeps the file open for the next read.
    ASSERT_TRUE(blocks.ReadSchmTyp(1, read, false, &target));
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Items(0).Cir.CirOptions.PECondTC, 7) << "a standard style's own PE settings";
    EXPECT_EQ(read.Items(0).Cir.CirOptions.NbCabPEC, 1);
    EXPECT_EQ(read.Items(1).Cir.CirOptions.PECondTC, 3) << "another style: the calculation options'";
    EXPECT_EQ(read.Items(1).Cir.CirOptions.NbCabPEC, 2);
    EXPECT_EQ(read.Items(1).Cir.DataSais.Pose.text(), "E");
    // The record was built with zero here, so the 19 is set by the read.
    EXPECT_EQ(read.Items(0).Cir.Appareil2Data.TypeAppareil2, 19);
    EXPECT_EQ(read.Items(2).DebR.tRec, 26) << "a board as it was";
    // The file stayed open: a second read goes on from it, then closes it.
    TCirArray again;
    ASSERT_TRUE(blocks.ReadSchmTyp(1, again, true, nullptr));
    EXPECT_EQ(again.Items(1).Cir.DataSais.Pose.text(), "B1") << "no project: the block's own method";
}

TEST_F(TypicalBlocks, ChoosingWithoutBlocksSaysSoAndAChoiceGivesThePosition)
{
    TBlockSchema blocks(path());
    blocks.LoadSchmTypList();
    EXPECT_EQ(blocks.ChooseSchmTyp(nullptr), -1);
    EXPECT_TRUE(Shown(QStringLiteral("Schéma type inexistant. (C92)")));
    WriteAll(path(), Head(3841) + Block(QStringLiteral("A"), {Circuit(2, "C1")}) +
                         Block(QStringLiteral("B"), {Circuit(2, "C2")}));
    // The first load found no file and left the index empty, so the new file has to be loaded
    // before a choice is possible.
    blocks.LoadSchmTypList();
    // The list is answered with a designation rather than a reference; B's leads to position 2,
    // counted from 1.
    chosen = QStringLiteral("B désignation");
    EXPECT_EQ(blocks.ChooseSchmTyp(nullptr), 2);
}

} // namespace
