// The record dump of an open project and the overwrite question of 5.1 projects.
#include "compare/export_rec.h"
#include "compare/dump_comparison.h"
#include "circuits/list_circuits.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "../../document/tests/sample_project_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <numeric>
#include <algorithm>
#include <cstring>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Opens the sample project for each test and starts it with a fresh exporter. ExportRec() hands
// out one shared object that remembers the marks of the last reference dump, so a list left by one
// test would change the circuits of the next test's .Tst.
struct RecordDump : SampleProjectTest {
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before doc is used.
        if (HasFatalFailure())
            return;
        // The section counts and mark lists expected below are those of a sample with seven
        // circuits, C1 to C7.
        ASSERT_EQ(doc->Circuits().Count(), 7);
        ReleaseExportRec();
    }
    void TearDown() override
    {
        doc.reset();
        // A test may have left the exporter's FCurDoc pointing at the document just destroyed, so
        // the exporter is dropped as well.
        ReleaseExportRec();
        SampleProjectTest::TearDown();
    }
    QStringList Lines(const QString& ext) const
    {
        const QByteArray bytes = ReadAll(dir.filePath("Exemple" + ext));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    static int Count(const QStringList& lines, const QString& line) { return int(lines.count(line)); }
};

} // namespace

TEST_F(RecordDump, AReferenceDumpHoldsEveryRecordInSectionOrder)
{
    // The third argument chooses the dump, true for .Ref and false for .Tst; the last one asks for
    // the comparison window after a test dump.
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    const QStringList lines = Lines(".Ref");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "Signature=PAR");
    EXPECT_EQ(Count(lines, "Signature=PAR"), 1);
    EXPECT_EQ(Count(lines, "Signature=GEN"), 1);
    EXPECT_EQ(Count(lines, "Signature=CIR"), 7);
    EXPECT_EQ(Count(lines, "Signature=TAB"), 2);
    EXPECT_EQ(Count(lines, "Signature=KAN"), 0);
    EXPECT_TRUE(lines.contains("Repere=SOURCE"));
    // Circuits come before boards; the circuit's title line carries mark and style.
    EXPECT_LT(lines.indexOf("Signature=CIR"), lines.indexOf("Signature=TAB"));
    // A circuit's section starts with Signature, TabAmont and RepCir, so the title line stands two
    // below the signature.
    const int cir = int(lines.indexOf("Signature=CIR"));
    EXPECT_TRUE(lines[cir + 2].startsWith(QStringLiteral("RepCir=C1  \u00A8  ("))) << lines[cir + 2].toStdString();
    EXPECT_TRUE(lines[cir + 2].endsWith(')'));
    EXPECT_TRUE(lines.contains("RepTab=TGBT"));
    // Writing the reference also fills the exporter's list of marks, in dump order; the next test
    // dump is driven by that list.
    EXPECT_EQ(ExportRec()->FListRefElem.size(), 7);
    EXPECT_EQ(ExportRec()->FListRefElem.first(), "C1");
}

TEST_F(RecordDump, ATestDumpFollowsTheReferenceOrderAndNeedsAReference)
{
    // Without a reference since the exporter was made: no circuit at all.
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), false);
    EXPECT_EQ(Count(Lines(".Tst"), "Signature=CIR"), 0);
    EXPECT_EQ(Count(Lines(".Tst"), "Signature=GEN"), 1);

    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    // The list is replaced by hand: C3 before C1 shows that the list sets the order and not the
    // project, and "gone" names no circuit, so it is passed over and two sections remain.
    ExportRec()->FListRefElem = QStringList{"C3", "gone", "C1"};
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), false);
    const QStringList lines = Lines(".Tst");
    EXPECT_EQ(Count(lines, "Signature=CIR"), 2);
    const int first = int(lines.indexOf("Signature=CIR"));
    EXPECT_TRUE(lines[first + 2].startsWith("RepCir=C3 "));
}

// The "Compare" command of a run that wrote no reference dump (the project
// opened outside the comparison mode, its .Ref kept beside it): the test dump
// takes its circuits from that .Ref, so the pair compares and one changed
// length is the one difference.
TEST_F(RecordDump, TheCompareCommandsTestDumpHoldsTheCircuitsOfTheReferenceBesideTheProject)
{
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    const QStringList ref = Lines(".Ref");
    // The marks are read out of the file itself, so they do not depend on the exporter's own list,
    // which is dropped next.
    EXPECT_EQ(ReferenceDumpMarks(dir.filePath("Exemple.Ref")),
              (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
    // Another run: the exporter knows no reference dump.
    ReleaseExportRec();
    TRecCir cir{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), cir));
    const int16_t length = cir.DataSais.Longueur;
    // The sum is computed as an int, hence the cast back to the field's 16 bits.
    cir.DataSais.Longueur = int16_t(length + 7);
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C2"), cir, nullptr));

    // ExportRecords with false would write no circuit at this point, as the released exporter has
    // an empty list. This call takes the marks from Exemple.Ref first.
    ExportTestDump(nullptr, doc->FileName(), doc.get());
    const QStringList tst = Lines(".Tst");
    EXPECT_EQ(Count(tst, "Signature=CIR"), 7);
    // The loop below indexes both lists by the same position, so unequal sizes must end the test
    // here.
    ASSERT_EQ(tst.size(), ref.size());
    // The edit's own date aside (a "#" line), the length is the one difference.
    QStringList changed;
    for (int i = 0; i < ref.size(); ++i)
        if (ref[i] != tst[i] && !ref[i].startsWith(QLatin1Char('#')))
            changed << ref[i] + " -> " + tst[i];
    EXPECT_EQ(changed, QStringList{QStringLiteral("Longueur=%1 -> Longueur=%2").arg(length).arg(length + 7)});

    TFenFerlanComp comparison;
    QStringList told;
    // Collects what the comparison would tell the user; the pair is expected to open without a
    // message.
    comparison.Message = [&told](const QString& text) { told << text; };
    EXPECT_EQ(comparison.OpenTable(dir.filePath("Exemple.Tst")), 2);
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
}

TEST_F(RecordDump, EachDumpShowsTheRecordsAsLastWrittenAndLeavesTheFileReadAsBefore)
{
    // The dump reads through one view of the working copy and an index of the
    // board names, both made for that dump only: what was written before it
    // shows, and what is written after it shows in the next one.
    struct Case {
        TContenu contenu;
        int16_t us;
        const char* ext;
    };
    // The order matters: the .Tst case takes its circuits from the reference dump of the case
    // before it. The third case writes .Ref again, over the file of the first.
    const Case cases[] = {{TContenu::tc3PN, 231, ".Ref"}, {TContenu::tcPN, 400, ".Tst"}, {TContenu::tc3P, 127, ".Ref"}};
    for (const Case& c : cases) {
        TRecCir cir{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), cir));
        cir.DataSais.CabContenu = c.contenu;
        ASSERT_TRUE(doc->EcritCir(QStringLiteral("C2"), cir, nullptr));
        TTRec board{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TGBT"), board));
        board.Tab.TabData.UsTab = c.us;
        doc->EcritTabKan(QStringLiteral("TGBT"), board);

        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared as addresses.
        ExportRecords(nullptr, doc->FileName(), std::string_view(c.ext) == ".Ref", doc.get(), false);
        const QStringList lines = Lines(c.ext);
        // The blank after C2 ends the mark, so a circuit whose mark merely begins with C2 would
        // not match.
        const int at = int(lines.indexOf(QRegularExpression(QStringLiteral("^RepCir=C2 .*"))));
        ASSERT_GE(at, 0) << c.ext;
        EXPECT_EQ(lines[at + 1], QStringLiteral("CabContenu=%1").arg(int(c.contenu))) << c.ext;
        const int tab = int(lines.indexOf(QStringLiteral("RepTab=TGBT")));
        // Keeps the index tab - 2 below inside the list, as UsTab is written two lines above
        // RepTab.
        ASSERT_GE(tab, 3) << c.ext;
        EXPECT_EQ(lines[tab - 2], QStringLiteral("UsTab=%1").arg(c.us)) << c.ext;

        // Read outside a dump, the records are the ones written.
        TRecCir again{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C2"), again));
        EXPECT_EQ(again.DataSais.CabContenu, c.contenu);
        TTRec boardAgain{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TGBT"), boardAgain));
        EXPECT_EQ(boardAgain.Tab.TabData.UsTab, c.us);
    }
}

// A circuit's dumped part read alone gives the dump its whole record gives
// (read so where the list reads through its event): each circuit's fields
// whole, whatever the circuit read before it held.
TEST_F(RecordDump, ACircuitsDumpedPartReadAloneGivesTheDumpOfItsWholeRecord)
{
    // The styles run from 25 characters through one to none, in circuit order. If a read left part
    // of the former circuit in the record, the rest of a longer style would appear in a later
    // title line.
    const struct {
        const char* mark;
        QString style;
        TContenu contenu;
    } changes[] = {{"C2", QString(25, QLatin1Char('S')), TContenu::tc3PN},
                   {"C3", QStringLiteral("x"), TContenu::tcPN},
                   {"C5", QString(), TContenu::tc3P}};
    for (const auto& c : changes) {
        TRecCir cir{};
        ASSERT_TRUE(doc->LitCir(QString::fromLatin1(c.mark), cir));
        cir.DataSais.Style.setText(c.style);
        cir.DataSais.CabContenu = c.contenu;
        ASSERT_TRUE(doc->EcritCir(QString::fromLatin1(c.mark), cir, nullptr));
    }
    TListCircuits& circuits = doc->Circuits();
    // The .Ref round comes first because it gives the exporter the marks that the .Tst round
    // needs.
    for (const char* ext : {".Ref", ".Tst"}) {
        const bool ref = std::string_view(ext) == ".Ref";
        // Without an event the list reads only the dumped part of a circuit; with ReadAff set
        // below it reads the whole record. Both passes write the same file name, so the bytes of
        // the first are kept before the second replaces them.
        circuits.OnReadItem = nullptr;
        ExportRecords(nullptr, doc->FileName(), ref, doc.get(), false);
        const QByteArray byParts = ReadAll(dir.filePath(QStringLiteral("Exemple") + ext));
        circuits.OnReadItem = [this](void* item, int32_t size, int32_t seek) { return doc->ReadAff(item, size, seek); };
        ExportRecords(nullptr, doc->FileName(), ref, doc.get(), false);
        const QByteArray whole = ReadAll(dir.filePath(QStringLiteral("Exemple") + ext));
        circuits.OnReadItem = nullptr;
        EXPECT_EQ(byParts, whole) << ext;
        const QStringList lines = Lines(ext);
        EXPECT_EQ(Count(lines, "Signature=CIR"), 7) << ext;
        for (const auto& c : changes) {
            // Both values go in with a single arg call, so a percent sign inside a style could not
            // be taken for a place marker.
            const QString title = QStringLiteral("RepCir=%1  \u00A8  (%2)").arg(QLatin1String(c.mark), c.style);
            const int at = int(lines.indexOf(title));
            ASSERT_GE(at, 0) << ext << " " << c.mark;
            // The title and content are checked as well, since two equal dumps could both be
            // wrong.
            EXPECT_EQ(lines[at + 1], QStringLiteral("CabContenu=%1").arg(int(c.contenu))) << ext << " " << c.mark;
        }
    }
}

TEST_F(RecordDump, OnlyAProjectFileIsDumped)
{
    // WriteDump is called directly here, without ExportRecords, so the test sets the document it
    // reads from.
    ExportRec()->FCurDoc = doc.get();
    // The file name's extension decides: .mdl is refused with -1 and no file is written, while
    // .AFR is accepted in capitals too.
    EXPECT_EQ(ExportRec()->WriteDump(dir.filePath("Exemple.mdl"), ".Ref"), -1);
    // The result counts records: seven circuits, two boards and one more, ten in all. That is one
    // fewer than the sections of the file, which has both a PAR and a GEN section.
    EXPECT_EQ(ExportRec()->WriteDump(dir.filePath("Exemple.AFR"), ".Ref"), 1 + 7 + 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Exemple.mdl.Ref")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Exemple.Ref")));
}

TEST_F(RecordDump, NumbersUseThePointWhateverTheSettingsAndTheSettingsComeBack)
{
    // The surrounding settings use a comma, so a number written with them would read 0,1 and break
    // the comparison of dumps made under different settings.
    platform::TFormatSettings comma = platform::FormatSettings();
    comma.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope scope(comma);
    doc->FOptCalc.OptCalcProt.kDeclasstTh = 0.1f;
    doc->FOptCalc.OptCalcProt.kDeclasstFus = 0.0f;
    doc->FOptCalc.OptCalcCab.SMaxMulti = 400.0f;
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    const QStringList lines = Lines(".Ref");
    // 0.1f is not exactly 0.1: its value written with 15 significant digits is 0.100000001490116.
    // The whole values 0 and 400 get neither point nor trailing zeros.
    EXPECT_TRUE(lines.contains("kDeclasstTh=0.100000001490116"));
    EXPECT_TRUE(lines.contains("kDeclasstFus=0"));
    EXPECT_TRUE(lines.contains("SMaxMulti=400"));
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
}

TEST_F(RecordDump, EarthKeysOfTheOptionsOnlyFromVersion58)
{
    struct Case {
        uint8_t version, revision;
        bool present;
    };
    // Version and revision are compared as a pair of numbers. 5.16 is later than 5.8 although "16"
    // sorts before "8" as text, 4.9 is older despite its higher revision, and 6.0 is newer despite
    // its lower one.
    for (const Case c : {Case{5, 7, false}, Case{5, 8, true}, Case{5, 16, true}, Case{4, 9, false}, Case{6, 0, true}}) {
        doc->FOrigineVersion.Version = c.version;
        doc->FOrigineVersion.Revision = c.revision;
        ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
        const QStringList lines = Lines(".Ref");
        const bool found =
            std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("KRho1Te="); });
        EXPECT_EQ(found, c.present) << int(c.version) << "." << int(c.revision);
    }
}

TEST_F(RecordDump, TheComparisonWindowOpensAfterATestDumpWhenAskedOrVisible)
{
    int shown = 0;
    bool visible = false;
    CompareWindowHooks().show = [&](QObject*) { ++shown; };
    CompareWindowHooks().visible = [&] { return visible; };
    // A reference dump does not open the window even when asked to, because the last argument
    // counts only for a test dump.
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), true);
    EXPECT_EQ(shown, 0);
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), false);
    EXPECT_EQ(shown, 0);
    visible = true;
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), false);
    // The window is not asked for in this call; being visible is enough for it to be shown again
    // with the new dump.
    EXPECT_EQ(shown, 1);
    visible = false;
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), true);
    EXPECT_EQ(shown, 2);
    // The hooks outlive this test while their lambdas refer to its local variables, so they are
    // put back to empty ones.
    CompareWindowHooks() = TCompareWindowHooks{};
}

// ConfirmOverwrite51 returns true when the user answers No, which keeps the old file and calls for
// another name. On Yes it returns false and the document takes the current version as its origin.
// From 5.2 on it returns false without asking and leaves the origin alone.
TEST_F(RecordDump, TheOverwriteQuestionOnlyForProjectsOlderThan52)
{
    struct Case {
        const char* name;
        uint8_t version, revision;
        int answer;
        bool asked, result, headerTaken;
    };
    const Case cases[] = {
        {"5.1 kept under another name", 5, 1, mrNo, true, true, false},
        {"5.1 overwritten", 5, 1, mrYes, true, false, true},
        {"4.9 overwritten", 4, 9, mrYes, true, false, true},
        {"5.2 not asked", 5, 2, mrNo, false, false, false},
        {"5.16 not asked", 5, 16, mrNo, false, false, false},
    };
    for (const Case& c : cases) {
        // Starts from the current header, so that only version and revision differ from it.
        doc->FOrigineVersion = doc->FAutentic;
        doc->FOrigineVersion.Version = c.version;
        doc->FOrigineVersion.Revision = c.revision;
        // The reset empties the record of shown dialogs, so the size checked below belongs to this
        // case alone. The answer is pushed even where no question is expected.
        platform::DialogTestHook::reset();
        platform::DialogTestHook::push(c.answer);
        EXPECT_EQ(ConfirmOverwrite51(*doc), c.result) << c.name;
        EXPECT_EQ(platform::DialogTestHook::shown().size(), c.asked ? 1 : 0) << c.name;
        const bool taken = doc->FOrigineVersion.Version == doc->FAutentic.Version &&
                           doc->FOrigineVersion.Revision == doc->FAutentic.Revision;
        // The second half covers a case whose version happens to be the current one: the two
        // headers then agree although nothing was taken over.
        EXPECT_EQ(taken,
                  c.headerTaken || (c.version == doc->FAutentic.Version && c.revision == doc->FAutentic.Revision))
            << c.name;
    }
}

namespace {

// Main window services with the two answers that ReleaseTmpFiles depends on, set by each case.
struct CompareServices : TMainWindowServices {
    bool compare = true, closing = false;
    bool CompareVersion() const override { return compare; }
    bool AppClosing() const override { return closing; }
};

} // namespace

TEST_F(RecordDump, TheDumpsOfAClosingProjectGoInComparisonModeOnly)
{
    struct Case {
        bool compare, closing, gone;
    };
    // The three dump files go only with comparison mode on and the application not closing; either
    // condition missing keeps them all.
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        CompareServices services;
        services.compare = c.compare;
        services.closing = c.closing;
        SetMainWindowServices(&services);
        TMDIChild w;
        w.SetFileName(project);
        for (const char* ext : {".Ref", ".Tst", ".Dif"})
            WriteAll(dir.filePath(QStringLiteral("Exemple") + ext), "dump");
        w.ReleaseTmpFiles();
        // The services object is local to the round, so the global pointer is cleared before it
        // goes away.
        SetMainWindowServices(nullptr);
        for (const char* ext : {".Ref", ".Tst", ".Dif"})
            EXPECT_EQ(QFileInfo::exists(dir.filePath(QStringLiteral("Exemple") + ext)), !c.gone)
                << ext << " compare " << c.compare << " closing " << c.closing;
        EXPECT_TRUE(QFileInfo::exists(project)) << "the project file stays";
    }
}

// A circuit's first lines byte for byte: texts in code page 1252 ('?' for what it
// cannot hold), the title line's separator, the integer of its content.
TEST(RecordDumpLines, ACircuitsLinesAsTheDumpFileHoldsThem)
{
    struct Case {
        const char16_t* mark;
        const char16_t* style;
        int content;
        const char* bytes;
    };
    // The euro sign has a byte of its own (80), the Greek sigma has none and becomes one question
    // mark. A surrogate pair is converted unit by unit, so it gives two. An empty mark or style
    // still leaves the separator and the brackets.
    const Case cases[] = {
        {u"C1", u"Divers", 0, "Signature=CIR\r\nTabAmont=TGBT\r\nRepCir=C1  \xA8  (Divers)\r\nCabContenu=0\r\n"},
        {u"C\u00E9\u20AC", u"\u03A3", 3, "Signature=CIR\r\nTabAmont=TGBT\r\nRepCir=C\xE9\x80  \xA8  (?)\r\nCabContenu=3\r\n"},
        {u"", u"", 255, "Signature=CIR\r\nTabAmont=TGBT\r\nRepCir=  \xA8  ()\r\nCabContenu=255\r\n"},
        {u"\x0152\x0081\x00A0\x00FF\x0100", u"\xD800\xDC00x", 7,
         "Signature=CIR\r\nTabAmont=TGBT\r\nRepCir=\x8C\x81\xA0\xFF?  \xA8  (??x)\r\nCabContenu=7\r\n"},
    };
    for (const Case& c : cases) {
        // A local exporter, not the shared one, so its text buffer starts empty for each case.
        TExportRec e;
        TRecCir rec{};
        rec.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
        rec.DataSais.RepCir.setText(QString::fromUtf16(c.mark));
        rec.DataSais.Style.setText(QString::fromUtf16(c.style));
        rec.DataSais.CabContenu = decltype(rec.DataSais.CabContenu)(c.content);
        e.ExportCir(rec);
        // ExportCir goes on with the circuit's other keys, so only the start of the text is
        // compared.
        EXPECT_EQ(e.FText.bytes().substr(0, std::strlen(c.bytes)), std::string(c.bytes)) << c.bytes;
    }
    // A mark that fills its field has no terminator: all its units are written,
    // after the lines already there.
    TExportRec e;
    // Something already in the buffer shows that ExportCir appends to it.
    e.FText.ascii("x");
    TRecCir rec{};
    rec.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
    constexpr std::size_t kUnits = sizeof rec.DataSais.RepCir.chars / sizeof(char16_t);
    char16_t full[kUnits];
    std::fill(full, full + kUnits, u'M');
    // Copies the raw units over the whole field, so that no zero is left to end the mark.
    std::memcpy(rec.DataSais.RepCir.chars, full, sizeof full);
    e.ExportCir(rec);
    const std::string head = "xSignature=CIR\r\nTabAmont=TGBT\r\nRepCir=" + std::string(kUnits, 'M') +
                             "  \xA8  ()\r\nCabContenu=0\r\n";
    EXPECT_EQ(e.FText.bytes().substr(0, head.size()), head);
}

namespace {

// The sections of a dump: each a section name and its lines, section line first.
QList<QStringList> Sections(const QStringList& lines, const QString& name)
{
    QList<QStringList> out;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("Signature=")))
            out.append(QStringList{});
        if (!out.isEmpty())
            out.last().append(l);
    }
    out.removeIf([&](const QStringList& s) { return s.first() != QStringLiteral("Signature=") + name; });
    return out;
}

} // namespace

TEST_F(RecordDump, TheSamplesSectionsHoldTheirWholeKeyTables)
{
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    const QStringList lines = Lines(".Ref");
    const auto gen = Sections(lines, "GEN");
    ASSERT_EQ(gen.size(), 1);
    // The signature line and 158 keys.
    EXPECT_EQ(gen[0].size(), 1 + 158);
    EXPECT_EQ(gen[0][1], "Repere=SOURCE");
    const auto tab = Sections(lines, "TAB");
    ASSERT_EQ(tab.size(), 2);
    QStringList marks;
    for (const QStringList& t : tab) {
        // Here the signature line is included in the count, and the board's mark is the fifth
        // line.
        EXPECT_EQ(t.size(), 325);
        marks << t[4];
    }
    EXPECT_EQ(marks, (QStringList{"RepTab=TGBT", "RepTab=TD1"}));
    const auto cir = Sections(lines, "CIR");
    ASSERT_EQ(cir.size(), 7);
    for (const QStringList& c : cir) {
        // A circuit with TypeResTerre=2 has 15 more lines than the others, 306 against 291.
        const bool copper = c.contains("TypeResTerre=2");
        EXPECT_EQ(c.size(), copper ? 306 : 291) << c[2].toStdString();
    }
    EXPECT_TRUE(Sections(lines, "KAN").isEmpty());
    // Every record's lines end up in the file: nothing between the sections.
    EXPECT_EQ(lines.size(), Sections(lines, "PAR").value(0).size() + 159 + 2 * 325 +
                                std::accumulate(cir.begin(), cir.end(), qsizetype(0),
                                                [](qsizetype n, const QStringList& c) { return n + c.size(); }));
}

TEST_F(RecordDump, TheDumpLeavesTheProjectAsItWas)
{
    // The sample's circuits have no Joule-loss row: the dump writes the
    // defaults a new row would take, and adds none.
    platform::SqlConnection* c = doc->CfgConnection();
    ASSERT_NE(c, nullptr);
    c->open();
    // Run again after the dumps, so that a row added by either of them would change the count.
    const auto rows = [&] { return c->select(QStringLiteral("SELECT COUNT(*) FROM PertesJoule"), {}).asInteger(0); };
    const qint64 before = rows();
    const QByteArray file = ReadAll(project);
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    ExportRecords(nullptr, doc->FileName(), false, doc.get(), false);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(ReadAll(project), file);
    // Two dumps of the unchanged project are the same lines.
    EXPECT_EQ(Lines(".Ref"), Lines(".Tst"));
}

TEST_F(RecordDump, AFailedWriteRestoresTheSettingsAndKeepsTheFormerDump)
{
    platform::TFormatSettings comma = platform::FormatSettings();
    comma.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope scope(comma);
    ExportRecords(nullptr, doc->FileName(), true, doc.get(), false);
    const QByteArray former = ReadAll(dir.filePath("Exemple.Ref"));
    // The test dump's name taken by a folder: the file cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Exemple.Tst"));
    EXPECT_ANY_THROW(ExportRecords(nullptr, doc->FileName(), false, doc.get(), false));
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
    // The buffer must be empty after the failure too, or the next dump would begin with the lines
    // of this one.
    EXPECT_TRUE(ExportRec()->FText.bytes().empty());
    EXPECT_EQ(ReadAll(dir.filePath("Exemple.Ref")), former);
    // The folder itself matches the pattern, but the Files filter leaves it out; what could remain
    // is a partly written or temporary file.
    const QStringList leftovers = QDir(dir.path()).entryList(QStringList{"Exemple.Tst*"}, QDir::Files);
    EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(' ').toStdString();
}
