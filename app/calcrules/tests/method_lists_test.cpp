/*
 * Checks which installation methods are offered for a cable and what happens to a circuit whose
 * method isn't among them. The list depends on the table loaded for the standard, on the kind of
 * cable and its family, on a monitored supply and on the standard's code. SetUp loads the shipped
 * table first, since the lists are drawn from can().DtaCons2. Loading also sets the code in
 * can().DefVar, so tests that need another code or the French variant set it after the load.
 */
#include "calc_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "services/folders.h"

#include <QFile>
#include <QTemporaryDir>

namespace fer::calctest {
namespace {

// Keeps its final slash, as file names are appended to it.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

class MethodLists : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FNormale->FData.NameNorme.setText("C1510002");
        QString name = "C1510002";
        // Must precede any use of the lists, which choose among the methods in memory.
        ChargeTablesModesPose(*window, name, kConfig);
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.CabContenu = TContenu::tc3PNT;
    }
    TRecCir rec{};
};

TEST_F(MethodLists, MethodsForACableAndForChargingPoints)
{
    TListeModePose lists(window.get());
    // Of the two last arguments, the first asks for the charging point list and the second tells
    // whether the cable may be buried.
    EXPECT_EQ(lists.GetListeModePose(false, TModePol::MULTI, TTypeListModePose::mdp_ModePose, false, true),
              "\tA1\tA2\tB1\tB2\tC\tD1\tD2\tE\tF\tG");
    EXPECT_EQ(lists.GetListeModePose(false, TModePol::MULTI, TTypeListModePose::mdp_ModePose, false, false),
              "\tA1\tA2\tB1\tB2\tC\tD1\tE\tF\tG")
        << "no buried method for a cable that may not be buried; buried ducts stay";
    // This kind of list gives one line per method, code and description joined by "=", instead of
    // codes between tabs.
    EXPECT_TRUE(lists.GetListeModePose(false, TModePol::MULTI, TTypeListModePose::mdp_PoseDesignation, false, false)
                    .startsWith("A1=Conducteurs isolés sous conduit dans une paroi isolante\r\n"));
    // Charging points have their own selection: D2 is offered although the last argument is false.
    EXPECT_EQ(lists.GetListeModePose(false, TModePol::MULTI, TTypeListModePose::mdp_ModePose, true, false),
              "\tB1\tB2\tC\tD1\tD2");
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MethodLists, CircuitMethodCheckedAgainstItsCable)
{
    rec.DataSais.Pose.setText("C");
    // Position in the cable's list, counted from 0: A1, A2, B1 and B2 come before C. -1 means the
    // method isn't offered.
    EXPECT_EQ(ListeModesPoseCable(*window, rec), 4);
    EXPECT_EQ(VerifModePoseCable(*window, rec, false, true), "C") << "an allowed method stays";
    EXPECT_TRUE(shown.isEmpty());

    // The default method of the options is what replaces a method that the cable can't have.
    window->FOptGen.OptDefValues.DefaultMdp.setText("B2");
    rec.DataSais.Pose.setText("13");
    EXPECT_EQ(ListeModesPoseCable(*window, rec), -1);
    EXPECT_EQ(ChoixModePoseDefaut(*window, rec), "B2");
    EXPECT_EQ(VerifModePoseCable(*window, rec, false, false), "B2");
    ASSERT_EQ(shown.size(), 1) << "a method missing from the table is always reported";
    EXPECT_TRUE(shown[0].contains("Le mode de pose 13 incohérent avec les données a dû être modifié en B2"));
    // With the third argument true, the message says that the method doesn't exist in the
    // standard, not that it was replaced.
    VerifModePoseCable(*window, rec, true, false);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("n'existe pas dans la norme C1510002"));
}

// Each method of the standard's table stands where the cable's list has it:
// for the kinds of cable, a family that may not be buried, the lists of a
// monitored supply and a table that offers nothing (every method listed after
// the notice).
TEST_F(MethodLists, EveryMethodOfTheTableStandsWhereTheCablesListHasIt)
{
    // Compares two ways to the same answer: the position given for a circuit's method and its
    // index in the complete list. A method that isn't listed gives -1 in both. The size is
    // returned so that callers can check that the list wasn't empty.
    const auto check = [&](const char* when) {
        const QStringList codes = ModesPoseCable(*window, rec);
        const TDtaCons2& t = can().DtaCons2;
        for (int i = 0; i < t.nbTypPose; ++i) {
            const QString pose = t.PoseCol[std::size_t(i)].Pose.text();
            // In lower case, so the position must not depend on the case in which the circuit
            // stores its code.
            rec.DataSais.Pose.setText(pose.toLower());
            EXPECT_EQ(ListeModesPoseCable(*window, rec), codes.indexOf(pose.trimmed())) << when << " " << pose.toStdString();
        }
        rec.DataSais.Pose.setText("ZZ");
        EXPECT_EQ(ListeModesPoseCable(*window, rec), -1) << when;
        return codes.size();
    };
    for (const TModePol mode : {TModePol::MULTI, TModePol::UNI_Trefle, TModePol::Cond_Isole})
        for (const char* family : {"XLPE-1KV (90°C)", "PVC-1KV (70°C)"}) {
            rec.DataSais.CabMode = mode;
            rec.DataSais.TypCable.setText(QString::fromUtf8(family));
            EXPECT_GT(check(family), 0);
        }
    rec.DataSais.CabMode = TModePol::MULTI;
    // This kind of calculation selects the methods of a monitored supply, which also depend on the
    // French variant and on the standard's code.
    rec.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    for (const bool france : {false, true}) {
        can().DefVar.IsC15100France = france;
        EXPECT_GT(check(france ? "monitored, France" : "monitored"), 0);
    }
    can().DefVar.CODE_NORME = 122;
    check("monitored, code 122");
    // Back to the ordinary calculation, so that the last cases depend on the table alone.
    rec.CirCalcule = TTypeCalcul{};
    TDtaCons2& t = can().DtaCons2;
    // No row is offered with this type. The whole table is then listed after a notice, but in a
    // read-only project the list stays empty.
    for (int i = 0; i < t.nbTypPose; ++i)
        t.PoseCol[std::size_t(i)].TypePose = 3;
    shown.clear();
    EXPECT_EQ(check("nothing offered"), t.nbTypPose);
    EXPECT_FALSE(shown.isEmpty());
    window->FLectureSeule = true;
    EXPECT_EQ(check("nothing offered, read-only"), 0);
}

TEST_F(MethodLists, UnsetMethodOfACircuitIsLookedUp)
{
    rec.DataSais.Pose.setText("D2");
    // A factor already set means the method was looked up before: the call does nothing and
    // returns false. -1 means unset.
    rec.K52G = 0.5f;
    EXPECT_FALSE(InitModePoseCir(*window, rec, 0, false));
    rec.K52G = -1;
    EXPECT_TRUE(InitModePoseCir(*window, rec, 0, false));
    EXPECT_FLOAT_EQ(rec.K52G, 1);
    EXPECT_EQ(can().NumPoseCol, 7);
    // D2 is the seventh row, index 6, so its columns follow 24; the third of them, 27, is for
    // three loaded conductors.
    EXPECT_EQ(can().NumCol, 6 * 4 + 3);
    rec.DataSais.Pose.setText("XX");
    // K52G is 1 by now, yet with -1 as third argument the call still returns true. The unknown
    // code is replaced by A1, the first row.
    EXPECT_TRUE(InitModePoseCir(*window, rec, -1, false));
    EXPECT_EQ(rec.DataSais.Pose.text(), "A1");
    EXPECT_EQ(can().NumPoseCol, 1);
}

TEST_F(MethodLists, VdeNoticeOnlyForVdeMethods)
{
    AvertPoseVDE(*window, "72A", true, "C1");
    EXPECT_TRUE(shown.isEmpty()) << "code 13 has no VDE methods";
    // Changes the code alone; the table in memory stays, as the notice depends on the method's
    // code and the standard's.
    can().DefVar.CODE_NORME = 'e';
    AvertPoseVDE(*window, "85b", true, "C1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Vous avez sélectionné un mode de pose issu de la norme VDE 0276-603"));
    EXPECT_TRUE(IsPose72AB73AB(window.get(), "73b"));
    can().DefVar.CODE_NORME = 122;
    EXPECT_TRUE(IsPose3135Norme(window.get(), "72", 0));
    EXPECT_TRUE(IsPose3135Norme(window.get(), "31", int(TModePol::UNI_Separe)));
    // Method 31 depends on the cable: it counts for separate single-core cables but not for a
    // multi-core one, while 72 counted above with mode 0.
    EXPECT_FALSE(IsPose3135Norme(window.get(), "31", int(TModePol::MULTI)));
}

TEST_F(MethodLists, MonitoredPowerNarrowsTheMethods)
{
    QTemporaryDir other;
    const QString folder = other.path() + "/";
    QFile::copy(kConfig + "Normes.nrm", folder + "Normes.nrm");
    // The shipped coefficients beside them (a table without any record is refused).
    ASSERT_TRUE(QFile::copy(kConfig + "C1510002.cof", folder + "C1510002.cof"));
    QFile pse(folder + "C1510002.pse");
    ASSERT_TRUE(pse.open(QIODevice::WriteOnly));
    // A small table with codes the shipped one doesn't have, written as raw records in this order.
    for (const char* code : {"13", "54B", "4", "31"}) {
        TTypPos p{};
        p.Pose.setText(code);
        p.Desi.setText(code);
        pse.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
    pse.close();
    Folders().SetRepCFG(folder);
    // SetUp has already loaded a standard of this name; without clearing it, the new file wouldn't
    // be read.
    can().NormeLoad.clear();
    QString name = "C1510002";
    ChargeTablesModesPose(*window, name, folder);
    // After the load, which would otherwise put the standard's own code back.
    can().DefVar.CODE_NORME = 122;
    TListeModePose lists(window.get());
    EXPECT_EQ(lists.GetListeModePose(true, TModePol::MULTI, TTypeListModePose::mdp_ModePose, false, true),
              "\t54B\t4\t31")
        << "54B is offered under monitored power, 13 is not";
    EXPECT_EQ(lists.GetListeModePose(false, TModePol::MULTI, TTypeListModePose::mdp_ModePose, false, true),
              "\t13\t54B\t4\t31");
}

TEST_F(MethodLists, MonitoredPowerOfTheFrenchStandardKeepsItsPositions)
{
    // The previous test pointed the folder at a temporary directory that is deleted when it ends,
    // so it is set again here.
    Folders().SetRepCFG(kConfig);
    can().DefVar.IsC15100France = true;
    TListeModePose lists(window.get());
    // The choice goes by position, counted from 0, not by code: A1, A2, C and D1, at 0, 1, 4 and
    // 5, are left out.
    EXPECT_EQ(lists.GetListeModePose(true, TModePol::MULTI, TTypeListModePose::mdp_ModePose, false, true),
              "\tB1\tB2\tD2\tE\tF\tG")
        << "positions 2, 3, 6 to 9 of the ten methods";
}

} // namespace
} // namespace fer::calctest
