// The start of the selectivity program for a circuit's two devices: the
// values it reads in the registry, its arguments, and when it is offered.
#include "calculation/upstream_records.h"
#include "circuitsheet/gradimo_launch.h"
#include "records/rec_cir.h"

#include "services/main_window_services.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_application.h"
#include "platform/rtl/format_settings.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace fer;

// Checks the way from a circuit and its upstream device to a running selectivity program. The two
// records become named values that are written to the registry, the launch is offered or refused
// with a reason, and the process started is handed to the main window's services. The tests on
// offering start from one pair of records that is accepted and alter it, so a refusal has a known
// cause. The last test installs its own services and dialog answers and has to take them away
// again.
TEST(GradimoLaunch, ValuesWrittenForTheTwoDevices)
{
    // Code 10 is also the circuit's protection further down, where its 6 comes back as the last
    // value.
    EXPECT_EQ(TypeAppareilBox(10), 6);
    EXPECT_EQ(TypeAppareilBox(1), 0);
    EXPECT_EQ(TypeAppareilBox(17), 1);
    EXPECT_EQ(TextePoles(3), "3P3D");
    EXPECT_TRUE(TextePoles(14).isEmpty());
    // The index is an output of the calls below; -1 is none of the expected results, so a call
    // that left it alone would show.
    int index = -1;
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI/EN 60898", index), "DIZI");
    EXPECT_EQ(index, 1);
    // The norm is cut out of the middle and what stands on both sides is joined: "DIZI" and
    // "boîtiers" remain. EN 60898 gives index 1, EN 60947-2 or no norm gives 0.
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI/EN 60947-2 boîtiers", index), "DIZI boîtiers");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI", index), "DIZI");
    EXPECT_EQ(index, 0);
    // A rating of 12.5 A with a French locale.
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    // The decimal comma is in force from here on, yet the rating has to be written "12.5" with a
    // point, both in the values and in the registry.
    const platform::FormatSettingsScope french(fr);
    TDonAmont up;
    up.CalibreA = 63;
    up.FamCoupA = "DZCX";
    up.FamDeclA = "C";
    // 14 is the code for which TextePoles gave an empty text above, so the upstream description
    // ends without poles.
    up.PolProtA = 14;
    up.ProtA = 2;
    TRecCir rec{};
    rec.DataForc.ProtCalibre = 12.5;
    rec.DataForc.ProtFamille1.setText("DZCX");
    rec.DataSais.ProtBase = 10;
    const auto values = GradimoLaunchValues("/base/", up, rec, "DIZI/EN 60898", "DIZI");
    // Fatal on purpose: the checks below index up to 12 and would read past the end of a shorter
    // list.
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values[0].Name, "DataBase");
    EXPECT_EQ(values[7].Name, "CmbxCalibreAval_Value");
    EXPECT_EQ(values[7].Text, "12.5");
    EXPECT_EQ(values[2].Text, "DIZI");
    EXPECT_EQ(values[3].Integer, 1);
    EXPECT_EQ(values[5].Text, "DZCX  C  ;"); // a pole code outside 1..13: the text ends with ";"
    EXPECT_EQ(values[12].Integer, 6);
    ASSERT_TRUE(WriteGradimoValues(values));
    // Writing comes before the key is opened read-only, so the reads below show what was really
    // stored, including a negative integer that must come back as -1.
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Orvo\\Gradimo"));
    EXPECT_EQ(reg.ReadString("CmbxCalibreAval_Value"), "12.5");
    EXPECT_EQ(reg.ReadInteger("CmbxRefAmont_ItemIndex"), -1);
    EXPECT_EQ(GradimoArguments("Pravelo", "/base/"), (QStringList{"/A=Pravelo", "/B=/base/"}));
}

namespace {
// A calculated circuit's modular breaker and its upstream one, of the catalogues named.
void ModularPair(TRecCir& rec, TDonAmont& up, const char* own, const char* upstream)
{
    // Both records are emptied first, so nothing from an earlier use is left and EtatCir is 0, the
    // state in which the launch is offered.
    rec = TRecCir{};
    rec.DataSais.ProtBase = 2;
    rec.CtrlX1.FicConst.setText(own);
    up = TDonAmont{};
    up.ProtCCA = 2;
    up.FicProtA = upstream;
}
} // namespace

TEST(GradimoLaunch, OfferedForTwoBreakersOfOneCatalogue)
{
    TRecCir rec;
    TDonAmont up;
    // The two names differ in case alone, which still counts as one catalogue.
    ModularPair(rec, up, "DiziModulaires25kA.dmi", "diziModulaires25kA.DMI");
    EXPECT_TRUE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    EXPECT_FALSE(IsBoxSelectivitePossible(QString(), rec, &up));
    up.FicProtA = "DiziBoitiers.dug";
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    // The matching catalogue is put back before the state changes, so the refusal that follows can
    // come from the state alone. The state is reset to 0 in the same way before the upstream
    // protection is changed.
    up.FicProtA = "DiziModulaires25kA.dmi";
    rec.DataResult.EtatCir = 2;
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    rec.DataResult.EtatCir = 0;
    up.ProtCCA = 7;
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
}

TEST(GradimoLaunch, AGreyedButtonSaysWhy)
{
    TRecCir rec;
    TDonAmont up;
    ModularPair(rec, up, "DiziModulaires.dmi", "DiziModulaires.dmi");
    // An empty text means the launch is available; the cases below each spoil this accepted set in
    // one place.
    EXPECT_TRUE(BoxSelectiviteUnavailable("/bin/Gradimo", rec, &up).isEmpty());
    const struct {
        const char* what;
        // The program path is passed by reference too, since the first case spoils the path and
        // not a record.
        std::function<void(TRecCir&, TDonAmont&, QString&)> change;
        const char* said;
    } cases[] = {
        {"no program", [](TRecCir&, TDonAmont&, QString& p) { p.clear(); }, "n'est pas installé"},
        {"not calculated", [](TRecCir& r, TDonAmont&, QString&) { r.DataResult.EtatCir = 2; }, "calculé"},
        {"a fuse", [](TRecCir& r, TDonAmont&, QString&) { r.DataSais.ProtBase = 7; }, "type de protection du circuit"},
        {"a fuse upstream", [](TRecCir&, TDonAmont& u, QString&) { u.ProtCCA = 7; }, "protection amont"},
        {"no catalogue", [](TRecCir& r, TDonAmont&, QString&) { r.CtrlX1.FicConst.setText(""); }, "aucun catalogue"},
        // The samples' circuits: a modular breaker under a moulded-case one.
        {"two catalogues", [](TRecCir&, TDonAmont& u, QString&) { u.FicProtA = "DiziCompacts.dug"; },
         "la protection du circuit vient de « DiziModulaires », la protection amont de « DiziCompacts »"},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case keep one change from adding to the next.
        TRecCir r = rec;
        TDonAmont u = up;
        QString program = QStringLiteral("/bin/Gradimo");
        c.change(r, u, program);
        const QString why = BoxSelectiviteUnavailable(program, r, &u);
        // The expected fragments hold accents and guillemets, hence the decoding from UTF-8.
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.said))) << c.what << ": " << why.toStdString();
        // The reason and the yes or no answer must agree: a reason given while the launch is still
        // offered would contradict the button.
        EXPECT_FALSE(IsBoxSelectivitePossible(program, r, &u)) << c.what;
    }
    // A circuit without an upstream record also gets a reason, and the null pointer is accepted.
    EXPECT_FALSE(BoxSelectiviteUnavailable("/bin/Gradimo", rec, nullptr).isEmpty());
}

namespace {
// Records what the launcher asks of the main window. The QPointer does not own the process and
// turns null when it is deleted, so the test has to end and delete the process itself.
struct SelectivityServices : TMainWindowServices {
    QPointer<QProcess> kept;
    int closed = 0;
    void CloseSelectivityProgram() override { ++closed; }
    void SetSelectivityProgram(QProcess* process) override { kept = process; }
};
} // namespace

// The one launcher of the sheet's button and of the calculation box: a
// program that does not start is told and nothing is kept; one that starts
// is kept by the main window, the copy started before ended first.
TEST(GradimoLaunch, AStartThatFailsIsToldAndOneThatStartsIsKept)
{
    platform::test_support::app();
    SelectivityServices services;
    // The services live on this test's stack, so the pointer must be cleared before the test
    // returns.
    SetMainWindowServices(&services);
    QStringList shown;
    // Dialogs are answered without a user and their texts gathered in the list, which the loop
    // empties before each start.
    platform::AnswerDialogsWith(shown, 0);
    QTemporaryDir dir;
    const QString notAProgram = dir.filePath("Gradimo");
    {
        // The inner block closes the file before the launch. It exists but is created without the
        // right to execute, so it fails in another way than the absent path.
        QFile f(notAProgram);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a program");
    }
    // Three failures: a path that does not exist, a file that cannot be run, and an empty path,
    // which has a message of its own.
    for (const QString& program : {dir.filePath("absent/Gradimo"), notAProgram, QString()}) {
        shown.clear();
        EXPECT_FALSE(StartGradimo(program, {"/A=Pravelo", "/B=/base"}));
        ASSERT_EQ(shown.size(), 1) << program.toStdString();
        EXPECT_TRUE(shown[0].contains(program.isEmpty() ? QStringLiteral("n'est pas installé")
                                                        : QStringLiteral("Impossible de lancer Gradimo")))
            << shown[0].toStdString();
        EXPECT_TRUE(services.kept.isNull());
    }
    shown.clear();
    // A command that lasts five seconds is still running when its state is read just below.
    EXPECT_TRUE(StartGradimo(QStringLiteral("/bin/sleep"), {"5"}));
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_FALSE(services.kept.isNull());
    EXPECT_EQ(services.kept->state(), QProcess::Running);
    // Three failed starts and one that succeeds make 4: the former program is closed even when the
    // new one does not start.
    EXPECT_EQ(services.closed, 4);
    services.kept->kill();
    // The process is waited for after the kill, because deleting a QProcess that still runs makes
    // Qt warn and kill it itself.
    services.kept->waitForFinished(5000);
    delete services.kept.data();
    platform::DialogTestHook::reset();
    SetMainWindowServices(nullptr);
}
