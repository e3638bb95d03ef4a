// The receiver panel's harmonic, intermittent and loop handlers, and the
// charging-point catalogue a circuit names.
#include "circuits/tests/circuit_fixture.h"

#include "calcrules/harmonic_classes.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_rows.h"

namespace fer::circuittest {
namespace {

// Exercises the receiver panel's smaller handlers: the harmonic class and rate, the looped
// circuit, and the check of the charging-point file a circuit names. Most tests open a model on a
// copy of a plain circuit and read the record after one call. The file check works on the record
// itself with a temporary folder, and the table of hidden classes needs no circuit at all.
class ReceiverRows : public CircuitFixture {
protected:
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(ReceiverRows, ANewHarmonicClassResetsTheRateToTheClasssMinimumAndFreesTheChoice)
{
    // The rate expected is the class's minimum: 46 for class 5, 34 for classes 0 and 1. A
    // protection choice mode of 2 goes back to 0, while 1 and 3 are kept.
    struct Case {
        uint8_t type;
        uint8_t modeBefore, modeAfter;
        uint8_t rate;
    };
    for (const Case& c : {Case{5, 2, 0, 46}, Case{1, 1, 1, 34}, Case{0, 2, 0, 34}, Case{5, 3, 3, 46}}) {
        SCOPED_TRACE(int(c.type));
        TRecCir rec = Cir();
        rec.DataSais.TypeHarmoniq = c.type; // the same class again resets too
        // 60 is a rate that class 5 accepts, so its fall to 46 shows a reset and not a mere limit.
        rec.TauxHarmo = 60;
        rec.CtrlX1.ModeChoixProtec = c.modeBefore;
        TCirResultForc f = rec.DataForc;
        f.ProtecForce = true;
        rec.DataForc = f;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        EXPECT_EQ(SetHarmonique(m, c.type), c.rate);
        EXPECT_EQ(m.RecCir.TauxHarmo, c.rate) << "never 0, which the field refuses";
        EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, c.modeAfter);
        EXPECT_FALSE(m.RecCir.DataForc.ProtecForce);
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    }
}

TEST_F(ReceiverRows, ALoopedCircuitsFirstReceiverLiesWithinHalfTheLoop)
{
    // Half the loop is a whole number: 30 gives 15, and 31 gives 15 too, so 16 is brought back.
    // Exactly 15 is allowed without a message, and without the loop the 20 stays.
    struct Case {
        int16_t length, first;
        bool checked;
        int16_t firstAfter;
        bool told;
    };
    const Case cases[] = {{30, 20, true, 15, true}, {30, 15, true, 15, false}, {31, 16, true, 15, true},
                          {30, 20, false, 20, false}};
    for (const Case& c : cases) {
        TRecCir rec = Cir();
        rec.DataSais.Longueur = c.length;
        rec.DataSais.Dist1erRecep = c.first;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        QString message;
        SetCirBoucle(m, c.checked, message);
        EXPECT_EQ(m.RecCir.DataSais.Dist1erRecep, c.firstAfter) << c.length << " " << c.first;
        EXPECT_EQ(!message.isEmpty(), c.told);
        EXPECT_EQ(bool(m.RecCir.CirBoucle), c.checked);
    }
}

TEST_F(ReceiverRows, AChargingPointCatalogueOutsideTheCatalogueFolderIsTheProjectsDefault)
{
    // The folder is deleted with this object at the end of the test. One byte of content is
    // enough, since only the name and the place of the file decide here.
    QTemporaryDir base;
    QFile f(base.filePath(QStringLiteral("IRVE.cat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // This default is not created in the folder: the replacement happens all the same.
    window->FOptCalc.NameCons.IrveFichier.setText(QStringLiteral("DEFAUT.cat"));
    struct Case {
        const char* name;
        bool replaced;
    };
    // Case is ignored when looking for the file, and the circuit keeps its own spelling. A name
    // that leaves the folder is replaced even when, like "../IRVE.cat", it ends in a known file
    // name; so is an empty one.
    for (const Case& c : {Case{"IRVE.cat", false}, Case{"irve.CAT", false}, Case{"Absent.cat", true},
                          Case{"../IRVE.cat", true}, Case{"/etc/passwd", true}, Case{"", true}}) {
        SCOPED_TRACE(c.name);
        TRecCir rec = Cir();
        rec.BorneIRVE.IrveFichierConst.setText(QLatin1String(c.name));
        QString message;
        EXPECT_EQ(VerifFichierIrve(*window, rec, base.path(), message), c.replaced);
        EXPECT_EQ(rec.BorneIRVE.IrveFichierConst.text(), c.replaced ? "DEFAUT.cat" : c.name);
        if (c.replaced) {
            EXPECT_EQ(message, QStringLiteral("Le fichier %1 n'existe pas. Il est remplacé par le fichier par défaut "
                                              "DEFAUT.cat.")
                                   .arg(QLatin1String(c.name)));
        }
    }
}

TEST(ReceiverHarmonics, TheClassesAStandardDoesNotOffer)
{
    // The mask has one bit per class, counted from 0: 0b1000 sets bit 3 alone, 0b110000 sets bits
    // 4 and 5.
    struct Case {
        int code;
        uint64_t masque;
    };
    for (const Case& c : {Case{122, 0b1000}, Case{235, 0b1000}, Case{1, 0b110000}, Case{121, 0b110000}})
        EXPECT_EQ(ClassesHarmoMasquees(c.code), c.masque) << c.code;
}

TEST_F(ReceiverRows, TheHarmonicRateTypedStaysWithinTheClasssRange)
{
    // A rate outside the range is brought to the nearest bound, not refused: for class 3, 20 gives
    // 34 and 120 gives 100. The lower bound depends on the class, as 20 gives 46 for class 5.
    struct Case {
        uint8_t type;
        int typed;
        uint8_t stored;
    };
    for (const Case& c : {Case{5, 20, 46}, Case{5, 60, 60}, Case{3, 20, 34}, Case{3, 120, 100}}) {
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.DataSais.TypeHarmoniq = c.type;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        SetTauxHarmo(m, c.typed);
        EXPECT_EQ(m.RecCir.TauxHarmo, c.stored) << int(c.type) << " " << c.typed;
    }
}

} // namespace
} // namespace fer::circuittest
