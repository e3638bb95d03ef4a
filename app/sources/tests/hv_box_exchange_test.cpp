// The HV box program's exchange file: its identifiers both ways, the keys
// written and read back whatever the locale, and the program started from
// the supply dialog on the exchange file.
#include "sources/tests/source_calc_fixture.h"

#include "document/project_document.h"
#include "platform/registry/registry.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/ini_file.h"
#include "platform/testing/state_wait.h"
#include "sources/hv_box_exchange.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "sources/source_hv_tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

// Read by TheProgramsResultsAreReadBack, whose expected values are this file's contents: change
// the two together. The macro must expand to a string literal, since it is joined to the name at
// compile time.
const QString kFixture = QStringLiteral(FERLAN_EXCHANGE_FIXTURES "/BoxHTDon.ini");
const QString k20kV = QStringLiteral("41711345-60c1-43d1-b768-a2105069ae06");

// Gives an empty string for a file that cannot be opened as well as for an empty one, so a check
// that something is not in the file means nothing unless the file is known to exist. The file is
// opened without text mode, so carriage returns stay in the result.
QString Lit(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(HvBoxExchange, TheIdentifiersBothWays)
{
    // unQ is the voltage turned into an identifier, lu what that identifier reads back as. The two
    // differ when the voltage is not in the table: 15000 gives the 20 kV identifier, which reads
    // back as 20000, so a round trip does not always return the value it started from.
    struct Case {
        int32_t unQ;
        QString id;
        int32_t lu;
    } tensions[] = {
        {20000, k20kV, 20000},
        {15000, k20kV, 20000}, // not in the table: the 20 kV identifier
        {6600, QStringLiteral("1db03440-b665-4c43-ab2d-e769ca40ca58"), 6600},
        {90000, QStringLiteral("1d9a9371-bcb4-4eee-ba2b-9374a3a1ef07"), 90000},
    };
    for (const Case& c : tensions) {
        EXPECT_EQ(TensionVersIDBoxHT(c.unQ), c.id) << c.unQ;
        EXPECT_EQ(IDBoxHTVersTension(c.id), c.lu) << c.unQ;
    }
    // An identifier that is not recognised falls back to 20000. The second one is the 6600 V
    // identifier in capitals: it gives 20000 and not 6600, as the comparison respects case.
    EXPECT_EQ(IDBoxHTVersTension(QString()), 20000);
    EXPECT_EQ(IDBoxHTVersTension(QStringLiteral("1DB03440-B665-4C43-AB2D-E769CA40CA58")), 20000) << "exact case";

    // Unlike the voltage, the protection has no working default: undefined is written as an empty
    // identifier, and an empty or unrecognised identifier reads back as undefined.
    EXPECT_EQ(NatProtHTVersIDBoxHT(TNatProtHT::pht_NonDefini), QString());
    EXPECT_EQ(IDBoxHTVersNatProtHT(QString()), TNatProtHT::pht_NonDefini);
    for (const TNatProtHT k : {TNatProtHT::pht_Disj, TNatProtHT::pht_Fus})
        EXPECT_EQ(IDBoxHTVersNatProtHT(NatProtHTVersIDBoxHT(k)), k);
    EXPECT_EQ(IDBoxHTVersNatProtHT(QStringLiteral("693b8935-fcfc-4b13-a12f-fd2aae4ca78d")), TNatProtHT::pht_NonDefini);

    EXPECT_EQ(IDBoxHTVersNormeHT(NormeHTVersIDBoxHT(QStringLiteral("IEC 60092 simplifiée"))),
              QStringLiteral("IEC 60092 simplifiée"));
    // The name must match to the character: without the hyphen there is no identifier, while "NFC
    // 13-200 (2009)" gets one in the writing test below.
    EXPECT_EQ(NormeHTVersIDBoxHT(QStringLiteral("NFC 13200 (2009)")), QString()) << "not the program's name";
    EXPECT_EQ(IDBoxHTVersNormeHT(QStringLiteral("autre")), QString());
    EXPECT_EQ(ModeDePoseVersIDBoxHT(QStringLiteral("L1")), QStringLiteral("c673dbe3-1346-4cd0-95db-e709f570187f"));
}

// Under a comma locale the file still holds points, and the separator is
// the comma again afterwards; the keys a run does not write keep what an
// earlier exchange left.
TEST(HvBoxExchange, TheFileIsWrittenWithPointsAndKeepsTheKeysNotWritten)
{
    QTemporaryDir dir;
    const QString fichier = FichierBoxHT(dir.path() + QLatin1Char('/'));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Neither key is written by the run below, so both must still hold these values at the end
        // of the test: Coef1 because no factor is set, Iz because it is a result.
        f.write("[Surcharge]\r\nCoef1=0.80\r\nIz=99\r\n");
    }
    // A copy of the current settings with only the separator changed. The scope has to stand
    // before the write, and the separator checked just after it shows that the writer leaves the
    // comma in place.
    platform::TFormatSettings virgule = platform::FormatSettings();
    virgule.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope scope(virgule);

    TRecSource s{};
    s.PccHTMax = 437.5;
    s.TFoncHTMax = 250;
    s.UnQ = 15000;
    // An index, not hertz: 2 comes out in the file as 60.
    s.Frequence = 2;
    TRecSelectiviteHT h{};
    // Each number has its own format: 12.6284 is written as 12.628, 18.1865 as 18.19 and the cos φ
    // 0.8 as 0.80, while 125.5 stays as it is.
    h.IkHT = 12.6284f;
    h.IbTrHT = 18.1865f;
    h.CableHT.LongueurCableHT = 125.5f;
    h.CableHT.TempAmbHT = 20;
    h.CableHT.SCableHT = 95.7f;
    h.CableHT.SForceHT = true;
    h.CosPhiHT = 0.8f;
    h.NormeHT.setText(QStringLiteral("NFC 13-200 (2009)"));
    ASSERT_TRUE(EcritFichierBoxHT(fichier, s, h));
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));

    const platform::TIniFile ini(fichier);
    // The default tells a missing key from an empty one. ProtectionID is present with no value, as
    // the protection is undefined, whereas CableIsolant is not in the file at all.
    const auto v = [&](const char* section, const char* key) {
        return ini.ReadString(QLatin1String(section), QLatin1String(key), QStringLiteral("<absent>"));
    };
    EXPECT_EQ(v("ContraintesThermiques", "Pcc"), "437.5");
    EXPECT_EQ(v("ContraintesThermiques", "Ik"), "12.628");
    EXPECT_EQ(v("ContraintesThermiques", "ProtectionID"), "");
    EXPECT_EQ(v("ContraintesThermiques", "TempsFonc"), "250");
    // 15000 V is not in the table, so the 20 kV identifier is written and the file no longer tells
    // the two voltages apart.
    EXPECT_EQ(v("Surcharge", "TensionID"), k20kV);
    EXPECT_EQ(v("Surcharge", "Frequence"), "60");
    EXPECT_EQ(v("Surcharge", "Ib"), "18.19");
    EXPECT_EQ(v("Surcharge", "Longueur"), "125.5");
    EXPECT_EQ(v("Surcharge", "NormeID"), "9a753954-d2d0-45be-a90e-6458a3d4c997");
    EXPECT_EQ(v("Surcharge", "FichierCable"), "UTE C13-200");
    EXPECT_EQ(v("Surcharge", "CableID"), "UTE-52G20-421");
    EXPECT_EQ(v("Surcharge", "TempAmbHT"), "20");
    EXPECT_EQ(v("Surcharge", "CableIsolant"), "<absent>");
    // The flag is written even when it is false, here without any number of conductors beside it;
    // the forced section below has both its flag and its value.
    EXPECT_EQ(v("Surcharge", "ForceNbrConducteur"), "false");
    EXPECT_EQ(v("Surcharge", "NbrConducteur"), "<absent>");
    EXPECT_EQ(v("Surcharge", "ForceSection"), "true");
    // 95.7 loses its decimals and is not rounded, which would give 96.
    EXPECT_EQ(v("Surcharge", "Section"), "95");
    EXPECT_EQ(v("Surcharge", "Tolerance"), "<absent>");
    EXPECT_EQ(v("Surcharge", "CosPhi"), "0.80");
    // No factor is set: none written, the earlier one stays.
    EXPECT_EQ(v("Surcharge", "Coef1"), "0.80");
    EXPECT_EQ(v("Surcharge", "Coef2"), "<absent>");
    EXPECT_EQ(v("Surcharge", "Iz"), "99");
    // The whole text is searched, so a comma under any key fails the test, including keys not
    // checked one by one above.
    EXPECT_FALSE(Lit(fichier).contains(QLatin1Char(','))) << qPrintable(Lit(fichier));
}

TEST(HvBoxExchange, TheProgramsResultsAreReadBack)
{
    // The file's decimals are points, so 10.104 has to be read as such while the comma is the
    // separator in force, and the comma must be back once the read is done.
    platform::TFormatSettings virgule = platform::FormatSettings();
    virgule.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope scope(virgule);
    TRecSource s{};
    // Both start from values other than those expected (20000 and 1), so a reader that left them
    // alone would fail.
    s.UnQ = 15000;
    s.Frequence = 2;
    TRecSelectiviteHT h{};
    h.CableHT.Coeff_f2 = 0.7f; // not in the file: kept
    h.TolHT = 0.2f;            // not read: 0 unless the file says
    ASSERT_TRUE(LitFichierBoxHT(kFixture, s, h));
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
    EXPECT_DOUBLE_EQ(s.PccHTMax, 350);
    EXPECT_EQ(s.TFoncHTMax, 250);
    EXPECT_EQ(s.UnQ, 20000);
    EXPECT_EQ(s.Frequence, 1);
    EXPECT_EQ(h.NormeHT.text(), "NFC 13-200 (2009)");
    EXPECT_EQ(h.ProtHT.NatProtHT, TNatProtHT::pht_Fus);
    EXPECT_FLOAT_EQ(h.IkHT, 10.104f);
    EXPECT_FLOAT_EQ(h.CableHT.LongueurCableHT, 250);
    EXPECT_EQ(h.CableHT.MdPHT.text(), "c673");
    EXPECT_FLOAT_EQ(h.CableHT.TempAmbHT, 25);
    EXPECT_FLOAT_EQ(h.CableHT.Coeff_f1, 0.95f);
    EXPECT_FLOAT_EQ(h.CableHT.Coeff_f2, 0.7f);
    EXPECT_FLOAT_EQ(h.CableHT.Coeff_Gbl, 0.9025f);
    EXPECT_FLOAT_EQ(h.CableHT.Coeff_K, 143);
    EXPECT_EQ(h.CableHT.IsolantCableHT, 2);
    EXPECT_EQ(h.CableHT.NbrCondHT, 1);
    EXPECT_FALSE(bool(h.CableHT.NbCForceHT));
    EXPECT_TRUE(bool(h.CableHT.SForceHT)) << "\"TRUE\" in any case";
    EXPECT_FLOAT_EQ(h.CableHT.SCableHT, 95);
    EXPECT_FLOAT_EQ(h.TolHT, 0.05f);
    EXPECT_FLOAT_EQ(h.IZResultHT, 245.5f);
    EXPECT_FLOAT_EQ(h.IZCorrigeHT, 221.56f);
    EXPECT_FLOAT_EQ(h.ResSectProp, 50);
    EXPECT_EQ(h.CondSurchHT, 1);
    EXPECT_EQ(h.ResCondSurch.text(), "Câble conforme en surcharge");
    EXPECT_EQ(h.CondContrHT, 0);
    EXPECT_EQ(h.ResContrTh.text(), "?");
    // Set by a successful read. The dialog tests below wait on it or check it to know whether
    // results were taken in.
    EXPECT_EQ(h.ckBoxHT, 1);
}

// The results' flags and texts, the forcing flags, and the defaults of the
// keys missing or unreadable.
TEST(HvBoxExchange, ResultsFlagsAndDefaults)
{
    // Each row joins two independent cases. The result is split at semicolons: the flag is 1 only
    // for a capital Y, the text is the second piece or "?" if there is none, and further pieces
    // are dropped, so "Y;un;deux" gives 1 and "un". The forcing flag is true only for the word
    // true, in any case; "1" and "oui" give false.
    struct Case {
        const char* surcharge;
        uint8_t flag;
        const char* texte;
        const char* force;
        bool forceLu;
    } cases[] = {
        {"Y;texte", 1, "texte", "True", true},
        {"N", 0, "?", "true", true},
        {"", 0, "?", "1", false},
        {"y;minuscule", 0, "minuscule", "oui", false},
        {"Y;un;deux", 1, "un", "FALSE", false},
    };
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("BoxHTDon.ini"));
    for (const Case& c : cases) {
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Three values that must be refused: a word for a length, a count of 999 conductors,
            // and 1e400, which is beyond the range of a double.
            f.write(QStringLiteral("[Resultats]\r\nResultatSurcharge=%1\r\n[Surcharge]\r\nForceSection=%2\r\n"
                                   "Longueur=douze\r\nNbrConducteur=999\r\n[ContraintesThermiques]\r\nPcc=1e400\r\n")
                        .arg(QLatin1String(c.surcharge), QLatin1String(c.force))
                        .toLatin1());
        }
        TRecSource s{};
        // Starting values other than zero tell a field that is kept from one that is reset: the
        // length stays at 80, while IZResultHT, whose key is missing, goes from 10 to 0.
        s.PccHTMax = 500;
        s.TFoncHTMax = 200;
        TRecSelectiviteHT h{};
        h.CableHT.LongueurCableHT = 80;
        h.CableHT.NbrCondHT = 2;
        h.IZResultHT = 10;
        ASSERT_TRUE(LitFichierBoxHT(fichier, s, h));
        EXPECT_EQ(h.CondSurchHT, c.flag) << c.surcharge;
        EXPECT_EQ(h.ResCondSurch.text(), QString::fromUtf8(c.texte)) << c.surcharge;
        EXPECT_EQ(bool(h.CableHT.SForceHT), c.forceLu) << c.force;
        EXPECT_EQ(h.CondContrHT, 0);
        EXPECT_EQ(h.ResContrTh.text(), "?");
        // Unreadable numbers keep the fields; missing keys take their defaults.
        EXPECT_FLOAT_EQ(h.CableHT.LongueurCableHT, 80);
        EXPECT_EQ(h.CableHT.NbrCondHT, 2);
        EXPECT_DOUBLE_EQ(s.PccHTMax, 500);
        EXPECT_EQ(s.TFoncHTMax, 200);
        EXPECT_EQ(s.UnQ, 20000);
        EXPECT_EQ(s.Frequence, 1);
        EXPECT_FLOAT_EQ(h.IZResultHT, 0);
        EXPECT_EQ(h.ProtHT.NatProtHT, TNatProtHT::pht_NonDefini);
    }
    TRecSource s{};
    TRecSelectiviteHT h{};
    // A missing file is reported by the return value, and ckBoxHT stays 0, so the record does not
    // pass for one holding results.
    EXPECT_FALSE(LitFichierBoxHT(dir.filePath(QStringLiteral("absent.ini")), s, h));
    EXPECT_EQ(h.ckBoxHT, 0);
}

// The supply dialog with a stand-in program registered where the HV box
// program would be: the program gets the exchange file, its results come
// back into the dialog without marking the supply to recalculate; a program
// still running when the dialog closes is not waited for.
class HvBoxProgram : public SourceCalc {
protected:
    // The base set-up runs first, as the window and the supply used here are the fixture's. The
    // project's temporary name is placed in dir because the exchange file is expected beside it,
    // as BoxHTDon.ini.
    void SetUp() override
    {
        SourceCalc::SetUp();
        window->FRecCan.DefVar.CODE_NORME = 122;
        window->SetTmpFileName(dir.filePath(QStringLiteral("Affaire.afr")));
        src().FData.ARecalculer = false;
        src().FRecSelectiviteHT.CableHT.LongueurCableHT = 150;
    }
    void TearDown() override
    {
        // The hook is global and would otherwise hand this test's program path to the tests that
        // follow.
        SourceHVToolsOf = nullptr;
        SourceCalc::TearDown();
    }
    // A stand-in program: `corps` run by the shell, the exchange file's path in $F.
    QString Programme(const QString& corps)
    {
        const QString chemin = dir.filePath(QStringLiteral("boxht.sh"));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The script first saves its arguments, one a line, in args.txt, then takes the path from
        // the fifth by removing "/CHEM=", so it relies on the order of the arguments. Both markers
        // are filled by a single call to arg, so a percent sign followed by a digit in `corps` is
        // left alone.
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1\"\nF=\"${5#/CHEM=}\"\n%2\n")
                    .arg(dir.filePath(QStringLiteral("args.txt")), corps)
                    .toUtf8());
        // Closing writes out the buffered text before anything runs the script, which also needs
        // the execute permission to be started.
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(reg.OpenKey(
            QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\FerlanBoxHT.exe"), true));
        // The empty name is the key's default value, where App Paths holds a program's full path.
        // CheminUtilitaireBoxHT is called once this is stored, and what it finds is what the
        // dialog is given.
        reg.WriteString(QString(), chemin);
        reg.CloseKey();
        const QString trouve = CheminUtilitaireBoxHT();
        // The path is captured by value because the hook is called after this function has
        // returned. The language given here is the one expected in the /L= argument.
        SourceHVToolsOf = [trouve] { return TSourceHVTools{false, true, trouve, QStringLiteral("Français")}; };
        return trouve;
    }
    // The end of a QProcess is signalled through the event loop, so waiting must keep events
    // running; a plain sleep would hold back the very change awaited.
    static bool Attend(const std::function<bool()>& fait) { return platform::test_support::EventsUntil(fait); }
    QTemporaryDir dir;
};

TEST_F(HvBoxProgram, TheProgramsResultsComeBackIntoTheDialog)
{
    // This dialog has to be built before Programme registers the program and sets the hook, since
    // it shows the button hidden without them.
    TGenForm sans(src());
    sans.FirstInit();
    EXPECT_FALSE(sans.Model().MiseEnPage().Visible(QStringLiteral("A_UtilitaireBoxHT"))) << "not registered";

    // The body appends to the exchange file, so the keys written by the dialog are still there for
    // the TensionID check at the end.
    const QString programme = Programme(QStringLiteral("sleep 0.05\nprintf '[Resultats]\\r\\nResultatSurcharge=Y;"
                                                       "Conforme\\r\\n' >> \"$F\""));
    ASSERT_FALSE(programme.isEmpty());
    TGenForm form(src());
    form.FirstInit();
    auto* bouton = form.findChild<QPushButton*>(QStringLiteral("A_UtilitaireBoxHT"));
    ASSERT_TRUE(bouton);
    EXPECT_TRUE(form.Model().MiseEnPage().Visible(QStringLiteral("A_UtilitaireBoxHT")));
    EXPECT_TRUE(form.Model().MiseEnPage().Enabled(QStringLiteral("A_UtilitaireBoxHT")));
    // Taken after FirstInit and before the click, so the comparison below covers the exchange
    // alone and not what opening the dialog does to the flag.
    const bool recalculer = form.Model().Record().ARecalculer;
    bouton->click();
    ASSERT_TRUE(Attend([&] { return form.Model().RecordHT().ckBoxHT == 1; }));
    EXPECT_EQ(form.Model().RecordHT().CondSurchHT, 1);
    EXPECT_EQ(form.Model().RecordHT().ResCondSurch.text(), "Conforme");
    EXPECT_EQ(form.Model().Record().ARecalculer, recalculer);
    const QString fichier = dir.filePath(QStringLiteral("BoxHTDon.ini"));
    // Each argument ends with a newline, so the split leaves an empty last item; only the first
    // five are compared.
    EXPECT_EQ(Lit(dir.filePath(QStringLiteral("args.txt"))).split(QLatin1Char('\n')).mid(0, 5),
              (QStringList{"/A=Ferlan5.exe", "/L=Français", "/MUET=N", "/COM=Y", "/CHEM=" + fichier}));
    EXPECT_TRUE(Lit(fichier).contains(QStringLiteral("TensionID=") + k20kV));
}

TEST_F(HvBoxProgram, AProgramThatLeavesTheFileAsItIsChangesNothing)
{
    // The shell command true ends with success and never touches $F.
    ASSERT_FALSE(Programme(QStringLiteral("true")).isEmpty());
    TGenForm form(src());
    form.FirstInit();
    form.findChild<QPushButton*>(QStringLiteral("A_UtilitaireBoxHT"))->click();
    // A QPointer turns null when its object is deleted. It must first be seen non-null, or the
    // wait below would succeed at once without any program having been started.
    QPointer<QProcess> p = form.ProcessusBoxHT();
    ASSERT_TRUE(p);
    ASSERT_TRUE(Attend([&] { return !p; }));
    EXPECT_EQ(form.Model().RecordHT().ckBoxHT, 0);
}

TEST_F(HvBoxProgram, ADialogClosedBeforeTheProgramEndsReadsNothing)
{
    // With exec the sleep takes the place of the shell, so the kill below reaches it directly and
    // leaves no child running. A minute is far longer than the test needs.
    ASSERT_FALSE(Programme(QStringLiteral("exec sleep 60")).isEmpty());
    // Declared outside the block so that it can be examined once the dialog is destroyed.
    QPointer<QProcess> p;
    {
        TGenForm form(src());
        form.FirstInit();
        form.findChild<QPushButton*>(QStringLiteral("A_UtilitaireBoxHT"))->click();
        p = form.ProcessusBoxHT();
        ASSERT_TRUE(p);
        // Makes sure the dialog closes on a program that is really running, not on one still being
        // started.
        ASSERT_TRUE(p->waitForStarted(10000));
    }
    // The dialog is gone while the program runs; its end reads nothing.
    ASSERT_TRUE(p);
    // Destroying a QProcess kills its program, so this holds only if the dialog does not take the
    // process object with it when it goes.
    EXPECT_EQ(p->state(), QProcess::Running);
    p->kill();
    // The process object must still be deleted after the program ends, even with no dialog left to
    // receive the results.
    ASSERT_TRUE(Attend([&] { return !p; }));
    // The dialog's model is gone, so the supply's own record is the one to check.
    EXPECT_EQ(src().FRecSelectiviteHT.ckBoxHT, 0);
}

} // namespace
} // namespace fer::calctest
