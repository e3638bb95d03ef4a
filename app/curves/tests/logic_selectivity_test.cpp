// Logic selectivity on a breaker file that carries it: the catalogue data
// shipped with the program has no such breaker, so the file is written here.
#include "curves/logic_selectivity.h"
#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"
#include "protection/tests/device_file_fixture.h"
#include "records/curve_record.h"
#include "records/device_records.h"
#include "projectwindow/log_dial.h"
#include "records/rec_cir.h"
#include "services/folders.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;
using namespace fer::testing;

namespace {

// A 250 A breaker whose typeSelLogic says whether it offers logic selectivity: 1 does, 0 does not.
// Its opening time TDeclench of 30 ms is the floor T3 is tested against.
TTypDIS Breaker(const char* ref, int typeSelLogic)
{
    TTypDIS d{};
    d.RefInterne.setText(ref);
    d.Technologie = 1;
    d.Calibre = 250;
    d.TypeSelLogic = std::uint8_t(typeSelLogic);
    d.TempoMin_CR = 0;
    d.TempoMax_CR = 400;
    d.TDeclench = 30;
    d.Tolerance_CC = 1; // no tolerance on the short-circuit setting
    // The same number as c.Num in the records Band() writes.
    d.CrbesDecl = 1;
    return d;
}

// The tripping band of curve 1, in multiples of In: 50 ms at 10 In.
QByteArray Band()
{
    // Two records of the same curve, the lower bound first and then the upper. The upper one is at
    // 0.05 s for 10 In, which gives the T of 50 ms the tests expect.
    QByteArray bytes;
    for (int bound : {0, 1}) {
        TDataCourbe c{};
        c.Num = 1;
        c.Nom.setText("LS");
        c.MinMax = bound;
        const double pts[3][2] = {{bound ? 1.3 : 1.05, 7200}, {10, bound ? 0.05 : 0.04}, {20, bound ? 0.05 : 0.02}};
        // pts holds current then time, whereas TPointCourbe takes time first, so the two are
        // swapped here.
        for (int i = 0; i < 3; ++i)
            c.PtData.set(i + 1, TPointCourbe{pts[i][1], pts[i][0]});
        bytes.append(reinterpret_cast<const char*>(&c), sizeof c);
    }
    return bytes;
}

// Writes two catalogue files, Sel and Plain, with identical breakers and the same tripping band.
// Only the maker's code in the header differs, SCH against ABC, so any difference in outcome
// between them comes from that mark.
class LogicSelectivity : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        const std::vector<TTypDIS> breakers{Breaker("LS250", 1), Breaker("NOLS250", 0)};
        for (const auto& [stem, code] : {std::pair{"Sel", "SCH"}, std::pair{"Plain", "ABC"}}) {
            TEnTeteDis h = DeviceHeader(".dug");
            h.CodeConstrTKR = code;
            ASSERT_TRUE(WriteCatalogueFile(dir.Path() + stem + ".dug", h, RecordBytes(breakers)));
            QFile crb(dir.Path() + stem + ".crb");
            ASSERT_TRUE(crb.open(QIODevice::WriteOnly));
            crb.write(Band());
        }
        // files keeps the addresses of dta and courbes, which are members of the same fixture and
        // live as long as it does.
        files = TCurveFiles{&dta, &courbes, dir.Path()};
    }

    // A circuit protected by the breaker ref of the given file. Its short-circuit setting of 2500
    // A over a 250 A rating is 10 In, the point where the band is read.
    static TRecCir Circuit(const char* file, const char* ref)
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText("C1");
        rec.DataSais.ProtBase = 1;
        rec.CtrlX1.FicConst.setText(file);
        rec.DataForc.RefInterne.setText(ref);
        rec.DataForc.ProtCalibre = 250;
        rec.DataForc.INCC = 2500; // 10 In
        return rec;
    }

    DeviceFolder dir;
    TDtaCons dta;
    TCourbesEnMemoire courbes;
    TCurveFiles files;
    const TDefVarSi norme{};
};

} // namespace

// With the mark, T2 and T3 decide the outcome. A zero time is replaced by its default and handed
// back, even when the other time is refused: in the second case T3 comes back as 31 although T2
// fails.
TEST_F(LogicSelectivity, TimesDecideUnderTheCatalogueMark)
{
    // The limits are strict: T3 = 30 ms is refused against an opening time of 30 ms. T2 = 120 ms
    // only differs from the recommended 100 ms, so selectivity stays possible and the message is
    // not an error.
    struct Case {
        double t3, t2;
        bool possible;
        double t3After, t2After;
        bool error;
        const char* message;
    } cases[] = {
        // Defaults: T3 = 30 × 1.05 truncated, T2 = 2 × T with T = 50 ms read on the curve.
        {0, 0, true, 31, 100, false, ""},
        {0, 45, false, 31, 45, true, "Sélectivité logique: T2 doit être > T total de fonctionnement disjoncteur (50 ms)."},
        {30, 100, false, 30, 100, true, "Sélectivité logique: T3 doit être > T d'ouverture du disjoncteur (30 ms)."},
        {40, 120, true, 40, 120, false, "Sélectivité logique: T2 est différent du temps préconisé par le fabricant"},
    };
    for (const Case& c : cases) {
        QString shown;
        bool error = false;
        // Working copies, because the call writes its defaults into both arguments.
        double t3 = c.t3, t2 = c.t2;
        // The upstream name is in capitals on purpose: file names are matched without regard to
        // case.
        EXPECT_EQ(IsSelLogicPossible(files, norme, Circuit("Sel.dug", "LS250"), 1, "SEL.DUG", t3, t2,
                                     [&](const QString& m, bool isError) {
                                         shown = m;
                                         error = isError;
                                     }),
                  c.possible)
            << c.t3 << " " << c.t2;
        EXPECT_EQ(t3, c.t3After) << c.t3 << " " << c.t2;
        EXPECT_EQ(t2, c.t2After) << c.t3 << " " << c.t2;
        EXPECT_EQ(shown, QString::fromUtf8(c.message)) << c.t3 << " " << c.t2;
        EXPECT_EQ(error, c.error) << c.t3 << " " << c.t2;
    }
}

// Without the mark, the answer rests on the upstream device being a breaker of the same file and
// on the circuit's own breaker offering the function.
TEST_F(LogicSelectivity, OneFileBreakersThatOfferIt)
{
    struct Case {
        const char* file;
        const char* ref;
        int upstreamKind;
        const char* upstreamFile;
        bool possible;
    } cases[] = {
        {"Plain.dug", "LS250", 1, "Plain.dug", true},   // without the mark the times do not count
        {"Plain.dug", "LS250", 1, "Plaina.dug", true},  // a file's "a" variant is the same file
        {"Plain.dug", "LS250", 1, "Sel.dug", false},    // another file upstream
        {"Plain.dug", "LS250", 7, "Plain.dug", false},  // a fuse upstream
        {"Plain.dug", "NOLS250", 1, "Plain.dug", false}, // the breaker does not offer it
        {"Plain.dug", "NONE", 1, "Plain.dug", false},   // not in the file
    };
    for (const Case& c : cases) {
        double t3 = 0, t2 = 0;
        bool called = false;
        EXPECT_EQ(IsSelLogicPossible(files, norme, Circuit(c.file, c.ref), c.upstreamKind, c.upstreamFile, t3, t2,
                                     [&](const QString&, bool) { called = true; }),
                  c.possible)
            << c.ref << " " << c.upstreamFile;
        // Whether accepted or refused, these cases report nothing and leave zero times at zero, so
        // no default is filled in.
        EXPECT_FALSE(called);
        EXPECT_EQ(t3, 0);
        EXPECT_EQ(t2, 0);
    }
}

// A backup upstream device is an added condition: it must be a breaker of the same file too. Kind
// 17 is accepted like kind 1. The empty {} passed as callback shows that a report function is
// optional.
TEST_F(LogicSelectivity, TheBackupUpstreamBreakerPassesTheSameTest)
{
    struct Case {
        int kind;
        const char* file;
        bool possible;
    } cases[] = {
        {1, "Plain.dug", true},
        {17, "plaina.DUG", true}, // the same file, letter case and "a" variant aside
        {1, "Sel.dug", false},    // the backup breaker comes from another file
        {7, "Plain.dug", false},  // a fuse on the backup side
        {0, "", false},           // nothing upstream on the backup side
    };
    for (const Case& c : cases) {
        double t3 = 0, t2 = 0;
        const TSelLogicUpstream backup{c.kind, c.file};
        EXPECT_EQ(IsSelLogicPossible(files, norme, Circuit("Plain.dug", "LS250"), 1, "Plain.dug", t3, t2, {}, &backup),
                  c.possible)
            << c.kind << " " << c.file;
    }
    // The reverse situation: a suitable backup does not make up for a normal upstream breaker from
    // another file.
    double t3 = 0, t2 = 0;
    const TSelLogicUpstream fine{1, "Plain.dug"};
    EXPECT_FALSE(IsSelLogicPossible(files, norme, Circuit("Plain.dug", "LS250"), 1, "Sel.dug", t3, t2, {}, &fine))
        << "the normal side still decides";
}

// The overload taking a project window finds the catalogue through the base folder setting and
// writes its findings to the window's log instead of a callback.
TEST_F(LogicSelectivity, OnAProjectWindowTheFindingsGoToItsLog)
{
    // The base folder is shared by the whole program, so its value is kept here and put back at
    // the end for the tests that follow.
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(dir.Path());
    TMDIChild doc;
    TLogDial log;
    doc.SetLogDial(&log);
    doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    // The refused case seen above: T2 = 45 ms is not above T = 50 ms.
    double t3 = 0, t2 = 45;
    EXPECT_FALSE(IsSelLogicPossible(doc, Circuit("Sel.dug", "LS250"), 1, "Sel.dug", t3, t2));
    ASSERT_EQ(log.Lines().size(), 1);
    // The line opens with the circuit's name, set as C1 in Circuit(), so that the log tells which
    // circuit is meant.
    EXPECT_TRUE(log.Lines().first().startsWith("C1"));
    EXPECT_TRUE(log.Lines().first().contains("T2 doit être > T total")) << log.Lines().first().toStdString();
    Folders().SetRepBase(saved);
}
