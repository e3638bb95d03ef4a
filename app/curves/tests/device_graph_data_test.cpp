// A protective device as a chart draws it: the upstream device from the
// upstream data, and the generic curves computed from the settings.
#include "calcrules/manufacturer_files.h"
#include "calculation/c_amont.h"
#include "curves/orvo_chart.h"
#include "curves/prot_graph_data.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "protection/magnetic_tolerances.h"
#include "records/rec_cir.h"
#include "services/folders.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>

using namespace fer;

namespace {

// Each test starts from the same upstream breaker and changes only the fields it is about. The
// expected values in the first test come straight from the numbers set here, so altering one of
// them means reworking those too. The circuit record starts zeroed.
class UpstreamDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        // The upstream object must be in place before its data is taken by reference just below;
        // the document owns it from here on.
        doc->FAmont = std::make_unique<TCAmont>();
        TDonAmont& a = doc->Amont()->FData;
        a.ProtA = 1;
        a.IcuNomA = 36;
        a.CalibreA = 100;
        // Set apart from the rating of 100 on purpose of the checks: a caption ending in 80A can
        // only have come from this setting.
        a.INSurA = 80;
        a.INCCA = 800;
        a.FamCoupA = "DZM";
        a.FamDeclA = "TM";
        a.RepereA = "C5";
        a.FicProtA = "DiziBoitiers.dug";
        doc->Amont()->FTempoA = 100;
        doc->Amont()->FDataDisjA.Tolerance_CC = 20;
        doc->Amont()->FDataDisjA.TDeclench = 30;
    }
    std::unique_ptr<TMDIChild> doc;
    TRecCir rec{};
};

} // namespace

TEST_F(UpstreamDevice, ABreakerUpstreamGivesItsSettingsAndCaption)
{
    // The limited current, 9 kA, is below the 10 kA short-circuit current, so it is the one
    // expected back, converted to amperes: 9 × 1000 = 9000.
    rec.DataResult.ICCMaxAm = 10;
    rec.IkLimMax = 9;
    TProtGraphData d;
    QString message;
    ASSERT_TRUE(GetProtGraphDataAmont(*doc, rec, d, message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(d.TypeProt, 1);
    EXPECT_EQ(d.Repere, "C5");
    EXPECT_EQ(d.Familles, "DZM TM 80A");
    EXPECT_DOUBLE_EQ(d.IrthMin, 80);
    // Units change on the way: the 800 A pickup of a breaker comes out in kA, and the delays of
    // 100 ms and 30 ms come out in seconds, 0.1 and 0.03.
    EXPECT_DOUBLE_EQ(d.IrCC, 0.8);
    EXPECT_DOUBLE_EQ(d.RetardCC, 0.1);
    EXPECT_DOUBLE_EQ(d.TfInst, 0.03);
    EXPECT_DOUBLE_EQ(d.Icu, 36);
    EXPECT_EQ(d.TolCRMax, 20);
    // 10 % limitation: the limited current, flagged.
    EXPECT_DOUBLE_EQ(d.IkMaxAm, 9000);
    EXPECT_TRUE(d.IsPseudoChroMxAm);
}

TEST_F(UpstreamDevice, ParallelFusesAndDevicesTheCurvesCannotDraw)
{
    TDonAmont& a = doc->Amont()->FData;
    a.ProtA = 7;
    a.INCCA = 250;
    a.FamDeclA = "gG";
    a.NbreMinProtParalA = 2;
    a.NbreMaxProtParalA = 2;
    TProtGraphData d;
    QString message;
    ASSERT_TRUE(GetProtGraphDataAmont(*doc, rec, d, message));
    // For a fuse the caption takes its current from INCCA, not from the 80 A setting, puts the
    // number in parallel before it and leaves out the DZM family, which is still set.
    EXPECT_EQ(d.Familles, "gG 2x250A");
    // The nominal breaking capacity is still the 36 of the fixture, so the 100 expected for a fuse
    // does not come from that field.
    EXPECT_DOUBLE_EQ(d.Icu, 100);
    EXPECT_DOUBLE_EQ(d.IrCC, 250) << "a fuse's pickup is in amperes";

    // The last two rows keep the breaker kind, so the refusal there is due to the mode alone or to
    // the zero breaking capacity alone. The mode has its own message, while the other three rows
    // share one.
    struct Case {
        int kind, mode;
        double icu;
        const char* text;
    } cases[] = {
        {11, 0, 36, "Sélectivité par superposition de courbes non traitée"}, // a switch
        {15, 0, 36, "Sélectivité par superposition de courbes non traitée"}, // none
        {1, 3, 36, "Type de protection non traité ou hors catalogue."},     // out of catalogue
        {1, 0, 0, "Sélectivité par superposition de courbes non traitée"},   // no breaking capacity
    };
    for (const Case& c : cases) {
        a.ProtA = std::uint8_t(c.kind);
        a.ModeChoixA = std::uint8_t(c.mode);
        a.IcuNomA = c.icu;
        // A new string for each row, so that a message left by the row before cannot satisfy the
        // check.
        QString m;
        EXPECT_FALSE(GetProtGraphDataAmont(*doc, rec, d, m)) << c.kind;
        EXPECT_EQ(m, QString::fromUtf8(c.text)) << c.kind;
    }
}

// A chart nobody draws asks for the upstream device without its caption:
// everything else it is given is the same.
TEST_F(UpstreamDevice, WithoutItsCaptionTheUpstreamDeviceIsTheSame)
{
    // Makes the upstream current a limited one, so that the comparison also covers that current
    // and its flag with values other than their defaults.
    rec.DataResult.ICCMaxAm = 10;
    rec.IkLimMax = 9;
    // The caption, Familles, is the one field left out on purpose. A field added to the structure
    // has to be added here too, or a difference in it goes unnoticed.
    const auto fields = [](const TProtGraphData& d) {
        return std::make_tuple(d.HasCurve, d.Repere, d.Construct, d.RefInterne, d.Designation, d.NumDisj, d.TypeProt,
                               d.Calibre, d.TfInst, d.Icu, d.RetardCC, d.IrCC, d.IkMaxAv, d.IkMaxAm, d.IkMinAv,
                               d.IrthMin, d.IsElectronic, d.ReglINIr, d.TolCRMax, d.TolIMax, d.IsI2tOn, d.RetardLR,
                               d.IInst, d.IInstOnOff, d.Tension, d.FamilleRth, d.RetardMin, d.IsPseudoChroMxAm,
                               d.ModeChoixProt, d.KpI2t, d.KUI2t, d.TMaxLR, d.TolCRMin, d.TolIMin);
    };
    TDonAmont& a = doc->Amont()->FData;
    for (const int kind : {1, 7}) {
        a.ProtA = std::uint8_t(kind);
        for (const int parallel : {1, 2}) {
            a.NbreMinProtParalA = a.NbreMaxProtParalA = std::uint8_t(parallel);
            TProtGraphData with, without;
            QString m1, m2;
            const bool ok = GetProtGraphDataAmont(*doc, rec, with, m1);
            // The last argument, false, drops the caption; the result and the message must still
            // match those of the default call.
            EXPECT_EQ(GetProtGraphDataAmont(*doc, rec, without, m2, false), ok) << kind;
            EXPECT_FALSE(with.Familles.isEmpty()) << kind;
            EXPECT_TRUE(without.Familles.isEmpty()) << kind;
            EXPECT_EQ(m1, m2);
            // A failure reports the kind and the number in parallel, not which field differs.
            EXPECT_TRUE(fields(with) == fields(without)) << kind << " " << parallel;
        }
    }
}

TEST(GenericCurve, TheSettingsOfABreakerGiveItsMagneticBandAndInstantaneousStep)
{
    TProtGraphData d;
    d.TypeProt = 1;
    d.Calibre = 100;
    d.IrthMin = 100;
    d.IrCC = 0.8;
    d.TolCRMin = 20;
    d.TolCRMax = 20;
    d.RetardCC = 0.1;
    d.TfInst = 0.03;
    d.IInst = 3;
    d.TolIMin = 10;
    d.TolIMax = 10;
    d.Icu = 36;
    TGraphData g;
    Prot2GraphData(d, g);
    // The band is the 0.8 kA pickup less and plus 20 %: 0.8 × 0.8 = 0.64 and 0.8 × 1.2 = 0.96.
    EXPECT_DOUBLE_EQ(g.IrCCMin, 0.64);
    EXPECT_DOUBLE_EQ(g.IrCCMax, 0.96);
    // Delay plus release time, 0.1 + 0.03 = 0.13 s; the minimum below is 0.6 of that, 0.078 s.
    EXPECT_DOUBLE_EQ(g.TMaxCC, 0.13);
    EXPECT_NEAR(g.TMinCC, 0.078, 1e-12);
    // The upper instantaneous threshold is 3 × 1.1 = 3.3 kA, and its time is the release time and
    // a fifth, 0.03 × 1.2 = 0.036 s.
    EXPECT_NEAR(g.IInstMax, 3.3, 1e-12);
    EXPECT_NEAR(g.TMaxIInst, 0.036, 1e-12);

    TDataCourbe max{}, min{};
    GraphData2DataCourbe(g, max);
    GraphData2DataCourbeMin(g, min);
    EXPECT_EQ(max.MinMax, 0);
    EXPECT_EQ(min.MinMax, 1);
    // Points carry amperes where the graph data carries kA: 0.96 becomes 960, 3.3 becomes 3300 and
    // the breaking capacity of 36 becomes 36000. The minimum curve has its lower threshold, 640,
    // at point 7.
    EXPECT_DOUBLE_EQ(max.PtData.at(6).x, 960);
    EXPECT_DOUBLE_EQ(max.PtData.at(6).y, 5);
    EXPECT_DOUBLE_EQ(max.PtData.at(9).x, 3300);
    EXPECT_DOUBLE_EQ(max.PtData.at(11).x, 36000);
    EXPECT_DOUBLE_EQ(min.PtData.at(7).x, 640);

    // On a chart the generic maximum curve clears 2 kA in the short-time
    // delay and 10 kA on the instantaneous release.
    TOrvoChart chart;
    TAttributsCrbe generic;
    generic.IsGeneric = true;
    chart.Add(d.TypeProt, d, max, generic);
    chart.BuildCourbes();
    // 2 kA lies between the 0.96 and 3.3 kA thresholds, hence the delayed time; 10 kA lies between
    // 3.3 and 36 kA, hence the instantaneous one.
    EXPECT_NEAR(chart.GetATFonc(2.0), 0.13, 0.13 * 2e-4);
    EXPECT_NEAR(chart.GetATFonc(10.0), 0.036, 0.036 * 2e-4);
}

TEST(OwnDevice, ACircuitsBreakerWithItsCatalogueDataAndCurves)
{
    platform::test_support::app();
    auto doc = std::make_unique<TMDIChild>();
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/";
    // The base folder is shared by the whole process, so the previous one is kept and put back at
    // the end for the tests that follow.
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(base);
    doc->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
    // Loads the catalogue named just above, so the name has to be set first.
    VerifFichiersConstructeurDoc(*doc, base);
    TRecCir rec{};
    rec.DataSais.RepCir.setText("C1");
    rec.DataSais.ProtBase = 2;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
    rec.DataForc.RefInterne.setText("DZC50");
    rec.DataForc.ProtCalibre = 50;
    rec.DataForc.INSUR = 50;
    rec.DataForc.INCC = 500;
    // Both columns get the same index, so the 6 kA expected below does not depend on which of them
    // is read.
    rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 4;
    TProtGraphData d;
    QString message;
    ASSERT_TRUE(GetProtGraphData(*doc, rec, d, true, false, true, message)) << message.toStdString();
    EXPECT_EQ(d.TypeProt, 2);
    EXPECT_EQ(d.Repere, "C1");
    EXPECT_DOUBLE_EQ(d.Calibre, 50);
    EXPECT_DOUBLE_EQ(d.IrCC, 0.5);
    EXPECT_NEAR(d.Icu, 6, 1e-5);
    EXPECT_DOUBLE_EQ(d.TfInst, 0.03) << "a release time of 0 reads 30 ms";
    EXPECT_EQ(d.TolCRMax, GetKImagPercent(doc->FRecCan.DefVar, 2)) << "no catalogue tolerance: the standard's";
    EXPECT_GT(doc->FRecCan.DonCrbeTCMax.Num, 0) << "its curves loaded into the calculation record";
    // Out of catalogue, asked to draw: not handled.
    rec.CtrlX1.ModeChoixProtec = 3;
    // Emptied so that the text compared below can only come from the second call.
    message.clear();
    EXPECT_FALSE(GetProtGraphData(*doc, rec, d, true, false, true, message));
    EXPECT_EQ(message, TexteI2tNonTraitee());
    Folders().SetRepBase(saved);
}
