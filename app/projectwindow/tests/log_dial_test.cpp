// The calculation log: its lines, the help topic of a line's code, its file
// of rich text written and read back, and the question of a large file.
#include "helpers/message_dialogs.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/log_rtf.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "services/main_window_services.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(LogLines, WarningLineIsReferenceTabMessageOnOneLine)
{
    EXPECT_EQ(TLogDial::WarningLine("C12", "Mode de pose incorrect (C80)"), "C12\tMode de pose incorrect (C80)");
    EXPECT_EQ(TLogDial::WarningLine("", "Ligne\r\nsuite\rfin"), "Ligne suite fin");
    EXPECT_EQ(TLogDial::ReferenceOfLine("C12\tMode de pose incorrect (C80)"), "C12");
}

TEST(LogLines, HelpTopicOfTheLinesCode)
{
    struct Case {
        const char* line;
        int topic;
    } cases[] = {{"C12\tMode de pose incorrect (C80)", 280},
                 {"TD1\tDistribution amont erronée (T2)", 502},
                 {"x (K2) ", 402},
                 {"x (G7)", 107},
                 {"x (S13)", 13},
                 {"x (X80)", 0},
                 {"x (C)", 0},
                 {"sans code", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TLogDial::HelpTopicOfLine(QString::fromUtf8(c.line)), c.topic) << c.line;
}

TEST(LogRtf, LinesAndTypesComeBack)
{
    const std::vector<TLogLine> lines{{"", 4},
                                      {"Calcul effectué le : 27/12/2026", 5},
                                      {"C12\tMode de pose incorrect (C80)", 0},
                                      {"C4\tCircuit erroné {x} \\ é Σ φ", 1},
                                      {"C1\tCircuit conforme", 2},
                                      {"------------", 4}};
    const QByteArray rtf = LogLinesToRtf(lines);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const std::vector<TLogLine> back = LogLinesFromRtf(rtf);
    ASSERT_EQ(back.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(back[i].text, lines[i].text) << i;
        EXPECT_EQ(back[i].type, lines[i].type) << i;
    }
}

// The saved log's bytes, line kind by line kind: tab stops of the log or of
// the line, bullets, colours, bold, escapes and characters beyond ASCII.
TEST(LogRtf, EachKindOfLineIsWrittenAsTheSavedLogsHaveIt)
{
    const struct {
        TLogLine line;
        const char* rtf;
    } cases[] = {
        {{"", 4}, "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi40{\\*\\ferlantype 4}\\plain\\f0\\fs16\\cf1 \\par\r\n"},
        {{"Calcul effectu\u00e9 le : 27/12/2026", 5},
         "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi40{\\*\\ferlantype 5}\\plain\\f0\\fs16\\cf1\\b Calcul "
         "effectu\\u233? le : 27/12/2026\\par\r\n"},
        {{"C12\tMode {C80} \\", 0},
         "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi-200\\li400{\\*\\ferlantype 0}{\\pntext\\'95\\tab}\\plain\\f0\\fs16\\cf2"
         "\\b C12\\tab Mode \\{C80\\} \\\\\\par\r\n"},
        {{"\u03a3\uffe0\x01", 1},
         "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi-200\\li400{\\*\\ferlantype 1}{\\pntext\\'95\\tab}\\plain\\f0\\fs16\\cf3"
         "\\b \\u931?\\u-32?\\par\r\n"},
        {{"C1", 3, {10, 0, 1234}},
         "\\pard\\tx200\\tx0\\tx24680\\fi-200\\li400{\\*\\ferlantype 3}{\\pntext\\'95\\tab}\\plain\\f0\\fs16\\cf1 "
         "C1\\par\r\n"},
        {{"x", 2}, "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi-200\\li400{\\*\\ferlantype 2}{\\pntext\\'95\\tab}\\plain\\f0\\fs16\\cf1 x\\par\r\n"},
        {{"y", 12}, "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi40{\\*\\ferlantype 12}\\plain\\f0\\fs16\\cf1\\b y\\par\r\n"},
    };
    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                            "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n";
    std::vector<TLogLine> all;
    QByteArray whole = head;
    for (const auto& c : cases) {
        EXPECT_EQ(LogLinesToRtf({c.line}), head + c.rtf + "}\r\n") << qPrintable(c.line.text);
        all.push_back(c.line);
        whole += c.rtf;
    }
    EXPECT_EQ(LogLinesToRtf(all), whole + "}\r\n");
    EXPECT_EQ(LogLinesToRtf({}), head + "}\r\n");
}

// Plain characters are copied by runs: each character that needs its escape
// (or is dropped) is tried at every place of a line longer than two runs.
TEST(LogRtf, ACharacterNeedingItsEscapeIsWrittenSoWhereverItStands)
{
    const struct {
        char16_t unit;
        const char* written;
    } cases[] = {{u'\\', "\\\\"}, {u'{', "\\{"},       {u'}', "\\}"},         {u'\t', "\\tab "},
                 {u'\x01', ""},     {u'\x1f', ""},         {u'\x7f', "\x7f"},        {u' ', " "},
                 {u'\u00e9', "\\u233?"}, {u'\u03a3', "\\u931?"}, {u'\u8000', "\\u-32768?"}, {u'\uffff', "\\u-1?"}};
    const QString plain = QStringLiteral("abcdefghijklmnopqrstu");
    const QByteArray head = LogLinesToRtf({});
    const QByteArray prefix = head.left(head.size() - 3) +
                              "\\pard\\tx2600\\tx4000\\tx4800\\tx8000\\fi40{\\*\\ferlantype 4}\\plain\\f0\\fs16\\cf1 ";
    for (const auto& c : cases)
        for (qsizetype at = 0; at < plain.size(); ++at) {
            QString text = plain;
            text[at] = QChar(c.unit);
            const QByteArray expected =
                prefix + plain.left(at).toLatin1() + c.written + plain.mid(at + 1).toLatin1() + "\\par\r\n}\r\n";
            EXPECT_EQ(LogLinesToRtf({{text, 4}}), expected) << int(c.unit) << " at " << at;
        }
    // Two characters to escape side by side, and a line of plain characters only.
    EXPECT_EQ(LogLinesToRtf({{QStringLiteral("abcdefg{}hijklmnop"), 4}}),
              prefix + "abcdefg\\{\\}hijklmnop\\par\r\n}\r\n");
    EXPECT_EQ(LogLinesToRtf({{plain + plain, 4}}), prefix + (plain + plain).toLatin1() + "\\par\r\n}\r\n");
}

TEST(LogRtf, ForeignRichTextReadsAsItsParagraphs)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard caf\\'e9\\par\\pard\\b C1\\tab ok\\b0\\par}";
    const std::vector<TLogLine> back = LogLinesFromRtf(rtf);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].text, QString::fromUtf8("café"));
    EXPECT_EQ(back[1].text, "C1\tok");
}

struct LogFile : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    TLogDial log;
    std::unique_ptr<TMDIChild> doc;
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsWith(shown, mrNo);
        doc = std::make_unique<TMDIChild>();
        log.CurDoc = doc.get();
        log.FLogName = dir.filePath("afrrap.rap");
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
    void Fill(qint64 size)
    {
        QFile f(log.FLogName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
};

TEST_F(LogFile, SectionIsSavedWhenItCloses)
{
    ASSERT_TRUE(log.StartLog("Calcul %s"));
    log.Warning("C12", "Mode de pose incorrect (C80)", 280, mtWarning);
    ASSERT_TRUE(log.StopLog());
    EXPECT_FALSE(log.Changed());
    TLogDial again;
    again.SetLogName(log.FLogName);
    EXPECT_TRUE(again.Lines().contains("C12\tMode de pose incorrect (C80)"));
    EXPECT_EQ(again.Lines().last(), "------------");
    EXPECT_TRUE(again.Lines()[1].startsWith("Calcul "));
}

TEST_F(LogFile, LargeFileAsksWhetherToClearIt)
{
    Fill(TLogDial::kTailleMaxRapport);
    log.StartLog(QString());
    EXPECT_TRUE(shown.isEmpty());
    Fill(TLogDial::kTailleMaxRapport + 1);
    log.StartLog(QString());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(S13)"));
    // Yes clears the file and the lines.
    platform::AnswerDialogsWith(shown, mrYes);
    log.StartLog(QString());
    EXPECT_FALSE(QFile::exists(log.FLogName));
}

TEST_F(LogFile, WithoutOwnerNothingHappens)
{
    TLogDial orphan;
    EXPECT_FALSE(orphan.Warning("C1", "x (C80)", 280, mtWarning));
    EXPECT_TRUE(orphan.Lines().isEmpty());
}

TEST_F(LogFile, HeadingsNeverShowABox)
{
    struct Main : TMainWindowServices {} main;
    TOptCalcAuto o = main.GetCalcAuto();
    o.AvecRapport = false;
    o.ValiderAlertes = false;
    main.SetCalcAuto(o);
    const TMainWindowServicesScope scope(&main);
    EXPECT_FALSE(log.Warning("", "Titre", 0, TMsgDlgType(5)));
    EXPECT_TRUE(shown.isEmpty());
    // Both options off outside a section: shown as a box, not logged.
    EXPECT_FALSE(log.Warning("C1", "Chute de tension (C12)", 212, mtWarning));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(log.Lines().isEmpty());
}

TEST_F(LogFile, TheIndexListingHasItsOwnTabStopsAndTheNextSectionTheLogsAgainInTheFileToo)
{
    const std::vector<int> listing{35, 65, 110, 170, 330, 480, 630, 780};
    struct Main : TMainWindowServices {} main;
    const TMainWindowServicesScope scope(&main);
    doc->SetLogDial(&log);
    // A project without associated circuits still lists their title and header.
    doc->ListIndex();
    doc->SetLogDial(nullptr);
    ASSERT_TRUE(log.StartLog("Calcul %s"));
    log.AddLogLine("C1\tCircuit conforme", 2);
    ASSERT_TRUE(log.StopLog());
    const auto check = [&](const std::vector<TLogLine>& lines, const char* where) {
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [](const TLogLine& l) { return l.text.endsWith("Analyse des circuits associés"); });
        ASSERT_NE(at, lines.end()) << where;
        EXPECT_EQ(at->tabs, listing) << where;
        ASSERT_LT(at + 2, lines.end()) << where;
        EXPECT_TRUE(at[1].text.contains("\t-N°--\t-Type-")) << where;
        EXPECT_EQ(at[1].tabs, listing) << where;
        EXPECT_TRUE(at[2].text.isEmpty()) << where;
        EXPECT_EQ(at[2].tabs, listing) << where;
        EXPECT_EQ(lines.back().text, "------------") << where;
        EXPECT_TRUE(lines[lines.size() - 2].tabs.empty()) << where << ": the log's own stops";
    };
    check(log.Entries(), "in memory");
    TLogDial again;
    again.SetLogName(log.FLogName);
    check(again.Entries(), "read back");
}

} // namespace

// A run without a user has nobody to read a box: a circuit's state line says
// why it failed, unless a line of the section already says it.
TEST_F(LogFile, TheStateLineOfASilentRunSaysWhyTheCircuitFailed)
{
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C1");
    rec.DataResult.EtatCir = 2;
    rec.IErreurCir = 123;
    rec.CtrlX1.FicConst.setText("DiziModulaires25kA.dmi");
    const QString why = QStringLiteral("C1\tCircuit à recalculer : Le fichier de protection DiziModulaires25kA.dmi "
                                       "n'a pu être chargé.");
    log.AfficherEtatCir(rec); // a user is there: the box told it
    doc->FIgnorerAlerte = true; // the warnings are dropped
    log.AfficherEtatCir(rec);
    doc->FIgnorerAlerte = false;
    doc->FCalculSansFenetre = true; // the warnings go to the log, no box opens
    log.AfficherEtatCir(rec);
    rec.IErreurCir = 0; // no code: nothing to add
    log.AfficherEtatCir(rec);
    EXPECT_EQ(log.Lines(), (QStringList{"C1\tCircuit à recalculer", why, why, "C1\tCircuit à recalculer"}));

    // The reason already logged in this section is not said twice; a new section says it again.
    log.Clear();
    rec.IErreurCir = 123;
    log.AddLogLine(TLogDial::WarningLine(QStringLiteral("C1"), QStringLiteral("Le fichier de protection "
                                         "DiziModulaires25kA.dmi n'a pu être chargé.\rCalcul impossible.")), mtError);
    log.AfficherEtatCir(rec);
    log.AddLogLine(QStringLiteral("------------"), 4);
    log.AfficherEtatCir(rec);
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[1], "C1\tCircuit à recalculer");
    EXPECT_EQ(lines[3], why);
}

// A log goes on in a file: the file's lines first, then those the log held
// without a file (saved with them at the next save); a log already saved to
// a file only reads the new one.
TEST_F(LogFile, ALogGoesOnInAFileItsUnsavedLinesAfterTheFilesLines)
{
    const QString project = dir.filePath("Projet.rap");
    {
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LogLinesToRtf({TLogLine("Calcul du 3 mars", 5), TLogLine("C7\tconforme", 0)}));
    }
    const struct {
        const char* trace;
        bool fileThere;
        bool heldUnsaved;
        QStringList lines;
        bool changed;
    } cases[] = {
        {"file, lines held", true, true, {"Calcul du 3 mars", "C7\tconforme", "Ouverture"}, true},
        {"file, nothing held", true, false, {"Calcul du 3 mars", "C7\tconforme"}, false},
        {"no file, lines held", false, true, {"Ouverture"}, true},
        {"no file, nothing held", false, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        TLogDial fresh;
        fresh.CurDoc = doc.get();
        if (c.heldUnsaved)
            fresh.AddLogLine("Ouverture", 2);
        const QString name = dir.filePath(QStringLiteral("work-%1.rap").arg(c.trace));
        if (c.fileThere) {
            ASSERT_TRUE(QFile::copy(project, name));
        }
        fresh.ContinueLogFile(name);
        EXPECT_EQ(fresh.FLogName, name);
        EXPECT_EQ(fresh.Lines().join('|').toStdString(), c.lines.join('|').toStdString());
        EXPECT_EQ(fresh.Changed(), c.changed);
        // What it holds is what its next save writes.
        fresh.SaveToFile();
        QFile f(name);
        QStringList saved;
        if (f.open(QIODevice::ReadOnly))
            for (const TLogLine& l : LogLinesFromRtf(f.readAll()))
                saved << l.text;
        EXPECT_EQ(saved.join('|').toStdString(), c.lines.join('|').toStdString());
    }
}
