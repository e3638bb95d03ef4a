// The main board's least fault current is the fault loop its circuits start
// from: for every earthing system, group of standards and number of
// transformers, the figure the supply hands to its main board (IfMinN) is the
// fault current of the board's first circuit at the board itself (a length of
// 0), and a sub-board's least fault current is its feeder's.
#include "sample_sizing_fixture.h"
#include "fault_loop_at_board.h"

#include "calcrules/install_tables.h"
#include "calcrules/fault_loops.h"
#include "calcrules/max_fault_currents.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/sample_project.h"
#include "sources/source.h"

#include <QFile>

#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {

struct TCase {
    const char* what;
    uint8_t schema; // 1 IT without neutral, 2 TT, 3 TN, 4 IT with neutral
    int alim;       // the supply's conductors (1 3PT, 2 3PNT, 7 3PPEN)
    int board;      // the main board's
    int circuits;   // its circuits'
    int code;       // the standard's code: 13 group A, 101 group B
    int sources;    // transformers in parallel
    int16_t tHT;    // the HV protection's clearing time (ms)
    double start;   // the first circuit's least fault current at the board (A), worked by hand; 0: not worked
    int td1 = 0;    // the sub-board's own conductors when not its feeder's
};

// A 1,000 kVA 20/0.41 kV transformer (uk 6 %, 500 MVA network, 250 MVA
// least), 5 m of 3 × 240 mm² copper a conductor to the main board TGBT; its
// first circuit C1, a 60 m feeder C2 to TD1 and a circuit C3 on TD1.
QString Description(const TCase& c)
{
    return QStringLiteral(
               "[Source]\nRepere=SOURCE\nPSource=1000\nUTransfo=400\nUnQ=20000\nUkr=6\nPccHT=500\nPccHTMin=250\n"
               "Couplage=1\nNatureAlim=%1\nSchema=%2\nNameNorme=C1510002\nFrequence=1\nCaractSource=2\n"
               "Longueur=5\nNbConducteurs=4\nSection=300\nPose=F\nCable=XLPE-1KV\n"
               "[Projet]\nAffaire=Boucle\nNoAffaire=B-1\n"
               "[Defaults]\nCable=XLPE-1KV\nMetal=1\nCabMode=1\nPose=C\nKT=1\nKexP=1\nCosPhi=0.85\nCriteria=1\n"
               "VerifIcu=0\n"
               "[Board.TGBT]\nFeeder=SOURCE\nVoltage=400\nContenu=%3\n"
               "[Board.TD1]\nFeeder=C2\nVoltage=400\nContenu=%5\n"
               "[Circuit.C1]\nBoard=TGBT\nType=5\nDesignation=Pompe\nConsommation=7.5kW\nLength=40\nContenu=%4\n"
               "ProtBase=1\n"
               "[Circuit.C2]\nBoard=TGBT\nType=6\nDesignation=Depart TD1\nConsommation=30kW\nLength=60\nContenu=%4\n"
               "ProtBase=1\n"
               "[Circuit.C3]\nBoard=TD1\nType=5\nDesignation=Pompe\nConsommation=4kW\nLength=20\nContenu=%4\n"
               "ProtBase=1\n")
        .arg(c.alim)
        .arg(c.schema)
        .arg(c.board)
        .arg(c.circuits)
        .arg(c.td1 != 0 ? c.td1 : c.circuits);
}

struct MainBoardFaultLoop : SampleSizingInProgram {
    // The program's defaults too (its device catalogues), as the installed program reads them.
    QStringList ConfigFiles() const override { return SampleSizing::ConfigFiles() << QStringLiteral("Pravelo.wpa"); }
    // The project of the case written and opened, its supply given its
    // transformers and its standard the case's code.
    void Project(const TCase& c)
    {
        const QString ini = dir.filePath(QStringLiteral("case.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Description(c).toUtf8());
        f.close();
        const QString afr = dir.filePath(QStringLiteral("case.afr"));
        QFile::remove(afr);
        QString error;
        ASSERT_TRUE(WriteSampleProject(ini, afr, QString(), &error)) << error.toStdString();
        OpenFile(afr);
        TSourceData* s = doc->SourceNormale();
        ASSERT_NE(s, nullptr);
        s->FData.NbSources = s->FData.NbSourceMin = s->FData.NbSourceMax = int16_t(c.sources);
        s->FData.TFoncHTMax = s->FData.TFoncHTMin = c.tHT;
        s->FData.ARecalculer = true;
        // The standard loaded once, then taken for the group of the case.
        QString name = s->FData.NameNorme.text();
        ASSERT_TRUE(ChargeTablesModesPose(*doc, name, DossierConfiguration()));
        doc->FRecCan.DefVar.CODE_NORME = uint8_t(c.code);
    }
    TRecTab Board(const QString& ref)
    {
        TRecTab t{};
        doc->Tableaux().GetItems(doc->TableauxItems().NoItem(ref), t);
        return t;
    }
    float AtTheBoard(const QString& ref) { return LeastFaultCurrentAtTheBoard(*doc, ref); }
};

// Worked by hand for group A (mΩ): the transformer, uk 6 % of 420² V / 1 MVA,
// 3.28104 + j10.0548 (R 0.31 and X 0.95 of Z); the link out and back, 5 m of
// 4 × 300 mm² a conductor at the least currents' resistivity (1.28 × 18.51):
// 0.19744 + j0.2; the network at 250 MVA, 0.07056 + j0.70207 a phase, twice
// on a loop through the neutral or the PE. TN-S: 3.6196 + j11.65894 at
// 0.95 × 420 / √3 V. IT with its neutral, the double fault: the loop twice,
// 7.2392 + j23.31788; with two transformers the transformer and its link
// halved, 3.76072 + j13.06308. IT without neutral: twice the loop at the
// phase-to-phase voltage, 0.95 × 420 V. When the HV protection clears within
// 30 ms the link has one temperature for the supply and for its circuits;
// slower, the supply's own figure takes it hotter: never above.
TEST_F(MainBoardFaultLoop, TheMainBoardsLeastFaultCurrentIsWhatItsCircuitsStartFrom)
{
    const TCase cases[] = {
        {"TN-S, group A", 3, 2, 2, 2, 13, 1, 30, 18870.0}, // |12.20788|
        {"TN-S, group B", 3, 2, 2, 2, 101, 1, 30, 0},
        {"TN-S, group A, two transformers", 3, 2, 2, 2, 13, 2, 30, 0},
        {"TN-S, group B, two transformers", 3, 2, 2, 2, 101, 2, 30, 0},
        {"TN-S, group A, 200 ms", 3, 2, 2, 2, 13, 1, 200, 18870.0},
        {"TN-C, group A", 3, 7, 7, 7, 13, 1, 30, 0},
        {"TN-C, group B", 3, 7, 7, 7, 101, 1, 30, 0},
        {"TN-C, group A, two transformers", 3, 7, 7, 7, 13, 2, 30, 0},
        {"TN-C-S, group A", 3, 7, 7, 2, 13, 1, 30, 0},
        {"TN-C-S, group B, two transformers", 3, 7, 7, 2, 101, 2, 30, 0},
        {"TT, group A", 2, 2, 2, 2, 13, 1, 30, 0},
        {"TT, group B, two transformers", 2, 2, 2, 2, 101, 2, 30, 0},
        {"IT with neutral, group A", 4, 2, 2, 2, 13, 1, 30, 9435.0}, // |24.41576|
        {"IT with neutral, group B", 4, 2, 2, 2, 101, 1, 30, 0},
        {"IT with neutral, group A, two transformers", 4, 2, 2, 2, 13, 2, 30, 16946.4}, // |13.59364|
        {"IT with neutral, group B, two transformers", 4, 2, 2, 2, 101, 2, 30, 0},
        {"IT with neutral, group A, two transformers, 200 ms", 4, 2, 2, 2, 13, 2, 200, 16946.4},
        // Phase and neutral circuits: the same double fault through the
        // neutral, a single-phase sub-board behind its feeder.
        {"IT with neutral, single-phase circuits, group A", 4, 2, 2, 5, 13, 1, 30, 9435.0},
        {"IT with neutral, single-phase circuits, group B", 4, 2, 2, 5, 101, 1, 30, 0},
        {"IT with neutral, single-phase circuits, group A, two transformers", 4, 2, 2, 5, 13, 2, 30, 16946.4},
        {"IT without neutral, group A", 1, 1, 1, 1, 13, 1, 30, 16341.9}, // 399 V / |24.41576|
        {"IT without neutral, group B", 1, 1, 1, 1, 101, 1, 30, 0},
        {"IT without neutral, group A, two transformers", 1, 1, 1, 1, 13, 2, 30, 0},
        {"IT without neutral, group B, two transformers", 1, 1, 1, 1, 101, 2, 30, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project(c);
        ASSERT_FALSE(HasFatalFailure());
        CalculGlobalAffaire(*doc, false, false);
        ASSERT_FALSE(doc->FCalculEchoue) << doc->RaisonsErreur(QStringLiteral("SOURCE")).join(u'\n').toStdString();
        const TRecSource& s = doc->SourceNormale()->FData;
        const TRecTab tgbt = Board(QStringLiteral("TGBT"));
        const float start = AtTheBoard(QStringLiteral("C1"));
        if (c.schema == 2) {
            EXPECT_EQ(tgbt.IfMinN, 0) << "no fault loop in TT";
            EXPECT_EQ(start, 0);
        } else {
            ASSERT_GT(start, 0);
        }
        if (c.start > 0) {
            EXPECT_NEAR(start, c.start, c.start * 5e-5);
        }
        EXPECT_FLOAT_EQ(tgbt.IfMinN, s.IDG);
        if (c.tHT <= 30) {
            EXPECT_NEAR(tgbt.IfMinN, start, start * 1e-6);
        } else {
            EXPECT_LE(tgbt.IfMinN, start);
        }
        // A sub-board's least fault current is its feeder's, at the feeder's end.
        EXPECT_FLOAT_EQ(Read(QStringLiteral("C2")).CtrlX1.ID, Board(QStringLiteral("TD1")).IfMinN);
    }
}

// A sub-board whose conductors are not its feeder's (an older file, an edit
// made elsewhere) takes the feeder's in its own pass, after the feeder's
// fault loops; those read the sub-board's conductors (in IT without neutral
// the largest double-fault current counts the supply's loop once behind a
// two-pole board, twice behind another): the first calculation gives what
// a second one gives, the feeder's largest fault current the sub-board's.
TEST_F(MainBoardFaultLoop, ASubBoardTakesItsFeedersConductorsBeforeTheFeedersFaultLoops)
{
    const TCase cases[] = {
        {"IT without neutral, two-pole feeder, three-phase sub-board", 1, 1, 1, 9, 13, 1, 30, 0, 1},
        {"IT without neutral, three-phase feeder, two-pole sub-board", 1, 1, 1, 1, 13, 1, 30, 0, 9},
        {"TN-S, two-pole feeder, three-phase sub-board", 3, 2, 2, 9, 13, 1, 30, 0, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Project(c);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Board(QStringLiteral("TD1")).HorsData.ContenuTab, TContenu(c.td1));
        CalculGlobalAffaire(*doc, false, false);
        ASSERT_FALSE(doc->FCalculEchoue) << doc->RaisonsErreur(QStringLiteral("SOURCE")).join(u'\n').toStdString();
        const TRecCir first = Read(QStringLiteral("C2"));
        const TRecTab td1 = Board(QStringLiteral("TD1"));
        ASSERT_EQ(first.DataResult.EtatCir, 0) << doc->RaisonsErreur(QStringLiteral("C2")).join(u'\n').toStdString();
        EXPECT_EQ(td1.HorsData.ContenuTab, first.DataSais.CabContenu);
        EXPECT_FLOAT_EQ(first.DataHors.IfMax, td1.NSData.IDTabN);
        EXPECT_FLOAT_EQ(first.CtrlX1.ID, td1.IfMinN);
        CalculGlobalAffaire(*doc, false, false);
        const TRecCir again = Read(QStringLiteral("C2"));
        EXPECT_FLOAT_EQ(again.DataHors.IfMax, first.DataHors.IfMax);
        EXPECT_FLOAT_EQ(again.DataResult.ICCMaxAv, first.DataResult.ICCMaxAv);
        EXPECT_FLOAT_EQ(again.IkLimMaxExt, first.IkLimMaxExt);
    }
}

} // namespace
