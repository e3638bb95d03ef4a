// Rules of the circuit preparation seen through a whole calculation of a
// small generated project: the overload coefficient of the receiver, third
// harmonics, the reduced neutral and PE options, and the RCD that TT asks for.
#include "sample_sizing_fixture.h"

#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/sample_project.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "services/program_limits.h"
#include "sizing/sizing_services.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>

using namespace fer;
using namespace fer::test;

namespace {

// A 1000 kVA transformer under a 20 kV network, its main board TGBT; %1 is
// the earthing system (2 TT, 3 TN).
const char* const kHead = R"([Source]
Repere=SOURCE
PSource=1000
UTransfo=400
UnQ=20000
Ukr=6
Pkr=7.6
PccHT=500
Couplage=1
NatureAlim=2
Schema=%1
NameNorme=C1510002
Frequence=1
CaractSource=4
PccHTMin=125
Longueur=10
NbConducteurs=4
Section=240
Pose=F
Cable=XLPE-1KV
[Projet]
Affaire=R
NoAffaire=R
[Defaults]
Cable=XLPE-1KV
Metal=1
CabMode=1
Pose=C
KT=1
KexP=1
CosPhi=0.85
Criteria=1
VerifIcu=1
[Board.TGBT]
Feeder=SOURCE
Voltage=400
Contenu=2
)";

QString Circuit(const char* ref, const char* kw, int contenu = 2, int protBase = 1, int length = 40, int type = 5)
{
    return QStringLiteral("[Circuit.%1]\nBoard=TGBT\nType=%6\nDesignation=%1\nConsommation=%2\nLength=%3\nContenu=%4\n"
                          "ProtBase=%5\n")
        .arg(QLatin1String(ref), QLatin1String(kw))
        .arg(length)
        .arg(contenu)
        .arg(protBase)
        .arg(type);
}

struct CapLog : TLogDial {
    bool Warning(const QString& ref, const QString& msg, int, TMsgDlgType) override
    {
        all << ref + QLatin1Char('\t') + msg;
        return true;
    }
    QStringList all;
};

struct CircuitRules : SampleSizing {
    CapLog log;
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        const QString wpa = QDir(Folders().GetRepCFG()).filePath(QStringLiteral("Pravelo.wpa"));
        QFile::remove(wpa);
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"), wpa);
    }
    void TearDown() override
    {
        if (doc)
            doc->SetLogDial(nullptr);
        SampleSizing::TearDown();
    }
    // Writes the project of the INI text, opens it, lets `before` change it, calculates it.
    void Calculate(const QString& ini, const std::function<void(TMDIChild&)>& before = {})
    {
        const QString file = dir.filePath(QStringLiteral("r.ini"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini.toUtf8());
        f.close();
        const QString afr = dir.filePath(QStringLiteral("R.afr"));
        QFile::remove(afr);
        QString error;
        ASSERT_TRUE(WriteSampleProject(file, afr, QString(), &error)) << error.toStdString();
        OpenFile(afr);
        if (before)
            before(*doc);
        log.all.clear();
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        CalculGlobalAffaire(*doc, false, false);
    }
    void OpenSample(const char* name)
    {
        Open(name);
        log.all.clear();
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
    }
    TRecCir Cir(const char* ref) { return Read(QString::fromLatin1(ref)); }
    static void Patch(TMDIChild& d, const char* ref, const std::function<void(TRecCir&)>& change)
    {
        const int i = d.Circuits().IndexOf(QString::fromLatin1(ref));
        TRecCir r{};
        ASSERT_TRUE(d.LitCir(i, r));
        const TRecCir old = r;
        change(r);
        d.EcritCir(i, r, true, &old);
    }
};

// A motor circuit of the "Moteur" style: on a curve C breaker its overload
// coefficient is 1.6 (the breaker must carry the motor's starts), on a curve D
// one 1.0; the rating, the magnetic setting and the earth-fault check follow.
// The first sample's C1 (11.21 A, 21 kA at TGBT): the thermal stress is that
// of its breaker's let-through curve, well under the prospective current's.
TEST_F(CircuitRules, AMotorsOverloadCoefficientFollowsItsBreakersCurve)
{
    struct Case {
        int base;
        float ksurc;
        float rating, magnetic;
    } const cases[] = {{2, 1.6f, 20, 200}, {4, 1.0f, 13, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        OpenSample("Exemple");
        Patch(*doc, "C1", [&c](TRecCir& r) {
            r.DataSais.Style.setText(QStringLiteral("Moteur"));
            r.DataSais.ProtBase = uint8_t(c.base);
        });
        CalculGlobalAffaire(*doc, false, false);
        const TRecCir r = Cir("C1");
        ASSERT_EQ(r.DataResult.EtatCir, 0);
        EXPECT_FLOAT_EQ(r.DataHors.KSurC, c.ksurc);
        EXPECT_GE(r.DataForc.ProtCalibre, c.ksurc * r.DataResult.IBC) << "the rating carries KSurC x Ib";
        EXPECT_FLOAT_EQ(r.DataForc.ProtCalibre, c.rating);
        EXPECT_FLOAT_EQ(r.DataForc.INCC, c.magnetic);
        EXPECT_GE(r.CtrlX1.ID, r.DataForc.INCC) << "the earth fault trips the magnetic setting";
        EXPECT_GE(r.CirConformite.KS2PH, r.CirConformite.I2LimPH) << "k²S² against the curve's I²t";
        EXPECT_LT(r.DataForc.SPH, 10) << "not the 10 mm² of the prospective current's stress";
    }
}

// IEC 60364-5-52 Table E.52.1 on a 110 kW (186.8 A) 3P+N circuit, five-core
// cable, method C: up to 15 % nothing changes; 15-33 % sizes on Ib / 0.86; 33-45 %
// sizes on the neutral current, here 1.34 x Ib (a rate of 34 % when none is
// given), with 0.86. The neutral current is stored. Class 3: 250.3 A is beyond
// the 250 A thermal-magnetic breaker; the 400 A electronic one is set at its
// step 0.7 (280 A), which 120 mm² carries (346 A x 0.86 = 298 A).
TEST_F(CircuitRules, TheHarmonicClassSizesTheCableOfAFourWireCircuit)
{
    struct Case {
        int classe;
        float section;
        bool loadedNeutral;
        double neutralFactor;
    } const cases[] = {{1, 70, false, 1.0}, {2, 95, true, 1.0}, {3, 120, true, 1.34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classe);
        Calculate(QString::fromLatin1(kHead).arg(3) + Circuit("H", "110kW"), [&c](TMDIChild& d) {
            Patch(d, "H", [&c](TRecCir& r) { r.DataSais.TypeHarmoniq = uint8_t(c.classe); });
        });
        const TRecCir r = Cir("H");
        ASSERT_EQ(r.DataResult.EtatCir, 0);
        EXPECT_NEAR(r.DataResult.IBC, 186.8, 0.1);
        EXPECT_FLOAT_EQ(r.DataForc.SPH, c.section);
        EXPECT_FLOAT_EQ(r.DataForc.SN, c.section);
        EXPECT_EQ(bool(r.DataSais.IsNeCharge), c.loadedNeutral);
        EXPECT_FLOAT_EQ(r.KNeuCharge, c.loadedNeutral ? 0.86f : 1.0f);
        EXPECT_NEAR(r.DataHarmoV5.IBNeutre, c.neutralFactor * r.DataResult.IBC, 0.1);
    }
}

// The project's reduced-neutral and reduced-PE options reach the working
// record; the PE then takes Table 54.2 of IEC 60364-5-54 (S / 2 above 35 mm²).
// 160 kW is 271.7 A: the 400 A electronic breaker set at its step 0.7 (280 A),
// on 120 mm² (346 A); the reduced PE 60 mm², the standard section 70 mm².
TEST_F(CircuitRules, TheReducedConductorOptionsReachTheSizing)
{
    for (const bool reduit : {false, true}) {
        SCOPED_TRACE(reduit);
        Calculate(QString::fromLatin1(kHead).arg(3) + Circuit("BIG", "160kW"), [reduit](TMDIChild& d) {
            TOptCalcul o = d.FOptCalc;
            o.OptCalcCab.RedNDiv = o.OptCalcCab.RedPEDiv = reduit;
            d.SetOptCalc(o);
        });
        EXPECT_EQ(doc->FRecCan.IsOptGenNeRed, reduit);
        EXPECT_EQ(doc->FRecCan.IsOptGenPeRed, reduit);
        const TRecCir r = Cir("BIG");
        ASSERT_EQ(r.DataResult.EtatCir, 0);
        EXPECT_FLOAT_EQ(r.DataForc.INSUR, 280);
        EXPECT_FLOAT_EQ(r.DataForc.SPH, 120);
        EXPECT_FLOAT_EQ(r.DataForc.SPE, reduit ? 70 : 120);
    }
}

// IEC 60364-4-41 411.5: in TT the fault protection needs an RCD. Without one
// anywhere upstream the circuit is reported and ends not conforming.
TEST_F(CircuitRules, ATTCircuitWithoutAnRCDIsNotConforming)
{
    struct Case {
        int protUC;
        uint8_t state;
    } const cases[] = {{1, 8}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protUC);
        Calculate(QString::fromLatin1(kHead).arg(2) + Circuit("TT", "22kW", 2, 1, 30), [&c](TMDIChild& d) {
            Patch(d, "TT", [&c](TRecCir& r) { r.DataSais.ProtUC = uint8_t(c.protUC); });
        });
        const TRecCir r = Cir("TT");
        EXPECT_EQ(r.DataResult.EtatCir, c.state);
        EXPECT_EQ(log.Lines().contains(QStringLiteral("TT\tCircuit conforme")), c.state == 0);
    }
}

// A sub-board keeps the largest earth-fault current at its incoming side in
// IDTab and the smallest in IfMin: those of its feeder's end (the first
// sample's TD1 under C5).
TEST_F(CircuitRules, ASubBoardKeepsItsFeedersLargestAndSmallestEarthFaultCurrents)
{
    OpenSample("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir feeder = Cir("C5");
    TTRec td1{};
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), td1));
    ASSERT_GT(feeder.CtrlX1.ID, 0);
    EXPECT_GT(feeder.DataHors.IfMax, feeder.CtrlX1.ID);
    EXPECT_FLOAT_EQ(td1.Tab.NSData.IDTabN, feeder.DataHors.IfMax);
    EXPECT_FLOAT_EQ(td1.Tab.IfMinN, feeder.CtrlX1.ID);
}

} // namespace

namespace {

// A single-core circuit of the 33-45 % class offers its phase and neutral
// sections to choose; a calculation that opens no window takes the first
// fitting line.
TEST_F(CircuitRules, ACalculationWithoutWindowsOffersNoSectionList)
{
    int offered = 0;
    ChoixListe() = [&offered](TProjectDocument&, int, int&, const QString&, const QString&, const QString&) {
        ++offered;
        return true;
    };
    Calculate(QString::fromLatin1(kHead).arg(3) + Circuit("U", "250kW"), [](TMDIChild& d) {
        Patch(d, "U", [](TRecCir& r) {
            r.DataSais.TypeHarmoniq = 3;
            r.DataSais.CabMode = TModePol::UNI_Trefle;
        });
    });
    ChoixListe() = nullptr;
    const TRecCir r = Cir("U");
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(r.DataResult.EtatCir, 0);
    EXPECT_GT(r.DataForc.SPH, 0);
}

} // namespace

namespace {

// Boards that feed one another with no path to a supply, and a board whose
// feeder is nowhere: neither is calculated, and the log says why.
TEST_F(CircuitRules, DistributionsNoSupplyReachesAreNamedInTheLog)
{
    const QString ini = QString::fromLatin1(kHead).arg(3) +
                        QStringLiteral("[Board.TDA]\nFeeder=FA\nVoltage=400\nContenu=2\n"
                                       "[Board.TDB]\nFeeder=FB\nVoltage=400\nContenu=2\n"
                                       "[Board.TDC]\nFeeder=FX\nVoltage=400\nContenu=2\n"
                                       "[Circuit.FA]\nBoard=TDB\nType=6\nDesignation=FA\nConsommation=1kW\nLength=10\n"
                                       "Contenu=2\nProtBase=1\n"
                                       "[Circuit.FB]\nBoard=TDA\nType=6\nDesignation=FB\nConsommation=1kW\nLength=10\n"
                                       "Contenu=2\nProtBase=1\n"
                                       "[Circuit.CA]\nBoard=TDA\nType=5\nDesignation=CA\nConsommation=2kW\nLength=10\n"
                                       "Contenu=2\nProtBase=1\n"
                                       "[Circuit.CC]\nBoard=TDC\nType=5\nDesignation=CC\nConsommation=2kW\nLength=10\n"
                                       "Contenu=2\nProtBase=1\n") +
                        Circuit("OK", "5kW");
    Calculate(ini);
    EXPECT_EQ(Cir("OK").DataResult.EtatCir, 0);
    EXPECT_EQ(Cir("CA").DataResult.EtatCir, 2);
    EXPECT_EQ(Cir("CC").DataResult.EtatCir, 2);
    const QStringList lines = log.all;
    EXPECT_TRUE(lines.contains(QStringLiteral("\t[TDA] Bouclage de tableaux (C104)"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("\t[TDB] Bouclage de tableaux (C104)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("\t[TDC] Distribution non alimentée : aucune source ne l'alimente")));
}

} // namespace

namespace {
// A supply whose forced link cannot carry its transformer's current (3 x 240
// mm² under 1000 kVA, 1443 A) is not calculated: the log names the supply and
// the reason, and the run reports its failure to its caller.
TEST_F(CircuitRules, AnUndersizedSupplyLinkStopsTheRunAndSaysSo)
{
    for (const int cables : {4, 3}) {
        SCOPED_TRACE(cables);
        QString head = QString::fromLatin1(kHead).arg(3);
        head.replace(QStringLiteral("NbConducteurs=4"), QStringLiteral("NbConducteurs=%1").arg(cables));
        Calculate(head + Circuit("OK", "5kW"));
        const bool sousDimensionnee = cables == 3;
        EXPECT_EQ(doc->FCalculEchoue, sousDimensionnee);
        EXPECT_EQ(log.all.contains(QStringLiteral("SOURCE\tLa section forcée est trop faible (C49)")), sousDimensionnee);
        EXPECT_EQ(Cir("OK").DataResult.EtatCir, sousDimensionnee ? 2 : 0);
    }
}

} // namespace

namespace {

// The sample writer writes every circuit the project format holds, whatever
// the program's own limit, and names the format's limit beyond it.
TEST_F(CircuitRules, TheSampleWriterWritesWhatTheProjectFormatHolds)
{
    const auto write = [this](const QString& text, const QString& name, QString& error) {
        const QString file = dir.filePath(name + QStringLiteral(".ini"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        f.close();
        return WriteSampleProject(file, dir.filePath(name + QStringLiteral(".afr")), QString(), &error);
    };
    const uint16_t limite = MaxCirs();
    SetMaxCirs(3);
    QString ini = QString::fromLatin1(kHead).arg(3);
    for (int i = 1; i <= 5; ++i)
        ini += Circuit(QStringLiteral("C%1").arg(i).toLatin1().constData(), "1kW");
    QString error;
    const bool written = write(ini, QStringLiteral("cinq"), error);
    EXPECT_EQ(SampleLimitNotice(dir.filePath(QStringLiteral("cinq.ini"))),
              QStringLiteral("5 circuits : le programme n'ouvre que les projets d'au plus 3 circuits"));
    EXPECT_EQ(MaxCirs(), 3) << "the program's limit comes back";
    SetMaxCirs(limite);
    ASSERT_TRUE(written) << error.toStdString();
    OpenFile(dir.filePath(QStringLiteral("cinq.afr")));
    EXPECT_EQ(doc->Circuits().Count(), 5);

    QString trop = QString::fromLatin1(kHead).arg(3);
    for (int i = 1; i <= kMaxMaxCirs + 1; ++i)
        trop += QStringLiteral("[Circuit.C%1]\nBoard=TGBT\n").arg(i);
    EXPECT_FALSE(write(trop, QStringLiteral("trop"), error));
    EXPECT_EQ(error, QStringLiteral("27307 circuits : un projet en contient au plus 27306"));
}

} // namespace

namespace {

// A tree of the benchmark's shape: 100 final circuits, ten a board, TGBT on a
// 630 kVA transformer (Ik about 21 kA) and its finals on 25 kA modular
// breakers; TD1-TD3 fed from TGBT, TD4-TD9 one level below, their finals on the
// modular file that breaks 10 kA at most. Every circuit is calculated, or the log
// names it with its reason: a final whose board stands above 10 kA ends in error
// C11, and only such a final.
TEST_F(CircuitRules, EveryCircuitOfATwoLevelTreeIsCalculatedOrNamedWithItsReason)
{
    QString ini = QString::fromLatin1(kHead).arg(3);
    for (const auto& [from, to] : {std::pair{"PSource=1000", "PSource=630"},
                                   {"Ukr=6", "Ukr=4"},
                                   {"Pkr=7.6", "Pkr=6.5"},
                                   {"NbConducteurs=4", "NbConducteurs=2"}})
        ini.replace(QLatin1String(from), QLatin1String(to));
    const int finals = 100, boards = 10, second = 3;
    const auto name = [](int b) { return b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b); };
    const auto parent = [&](int b) { return b <= second ? 0 : 1 + (b - second - 1) % second; };
    // Short feeders from TGBT (6-8 m) leave their boards near 10 kA (the
    // shortest above it, on the section its breaker's let-through allows), the
    // longer ones below (10-15 m under them).
    for (int b = 1; b < boards; ++b)
        ini += QStringLiteral("[Board.TD%1]\nFeeder=F%1\nVoltage=400\nContenu=2\n"
                              "[Circuit.F%1]\nBoard=%2\nType=6\nDesignation=Depart TD%1\nConsommation=1kW\n"
                              "Length=%3\nContenu=2\nProtBase=1\n")
                   .arg(b)
                   .arg(name(parent(b)))
                   .arg(b <= second ? 5 + b : 6 + b);
    for (int i = 1; i <= finals; ++i) {
        const int b = (i - 1) % boards;
        ini += QStringLiteral("[Circuit.C%1]\nBoard=%2\nCatalogue=%3\nType=5\nDesignation=Charge %1\n"
                              "Consommation=5kW\nLength=%4\nContenu=2\nProtBase=2\n")
                   .arg(i)
                   .arg(name(b))
                   .arg(b == 0 ? QStringLiteral("DiziModulaires25kA.dmi") : QStringLiteral("DiziModulaires.dmi"))
                   .arg(10 + (i * 7) % 60);
    }
    Calculate(ini);
    EXPECT_FALSE(doc->FCalculEchoue);
    const QStringList lines = log.all;
    QStringList enErreur;
    int au_dessus = 0; // the modular finals whose board stands above 10 kA
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir r{};
        ASSERT_TRUE(doc->LitCir(i, r));
        const QString ref = r.DataSais.RepCir.text();
        const uint8_t etat = r.DataResult.EtatCir;
        const bool calcule = etat == 0 || etat == 4 || etat == 8;
        const bool modulaire = r.DataSais.ProtBase == 2 && r.DataSais.TabAmont.text() != QLatin1String("TGBT");
        SCOPED_TRACE(ref.toStdString());
        if (modulaire && r.DataResult.ICCMaxAm > 10.0f)
            ++au_dessus;
        if (calcule) {
            if (modulaire) {
                EXPECT_LE(r.DataResult.ICCMaxAm, 10.0f) << "a modular breaker breaks 10 kA at most";
            }
            continue;
        }
        enErreur << ref;
        EXPECT_TRUE(modulaire);
        EXPECT_GT(r.DataResult.ICCMaxAm, 10.0f);
        EXPECT_TRUE(lines.contains(ref + QStringLiteral("\tCourt-circuit présumé est trop élevé pour le type de "
                                                         "protection (C11)")));
    }
    // The finals of the boards fed from TGBT that stay above 10 kA (at least
    // TD1's, on the shortest feeder), and those alone.
    EXPECT_GE(enErreur.size(), finals / boards) << enErreur.join(u' ').toStdString();
    EXPECT_EQ(enErreur.size(), au_dessus) << enErreur.join(u' ').toStdString();
}

} // namespace

namespace {
// A circuit calculated with a criterion switched off says so in the log,
// under its mark; the others say nothing of the kind.
TEST_F(CircuitRules, ACriterionSwitchedOffIsNamedInTheLogOfTheCircuit)
{
    Calculate(QString::fromLatin1(kHead).arg(3) + Circuit("HAT", "5kW") + Circuit("OK", "5kW"),
              [](TMDIChild& d) { Patch(d, "HAT", [](TRecCir& r) { r.IsCalcDU = false; }); });
    ASSERT_FALSE(Cir("HAT").IsCalcDU);
    const QString notice =
        QStringLiteral("Hors Avis Technique: Dimensionnement et vérification des conducteurs pour Chute de tension non "
                       "effectués");
    const QStringList lines = log.all;
    EXPECT_EQ(lines.filter(notice).size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("HAT\t") + notice)) << lines.join('\n').toStdString();
}
} // namespace
