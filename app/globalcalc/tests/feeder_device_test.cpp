// The breaker of a board feeder chosen by the calculation on the first
// sample: the smallest device of the moulded-case file that carries the
// design current, and for an adjustable trip unit the lowest setting step at
// or above it; the over-rating warning writes its currents as the log does.
#include "sample_sizing_fixture.h"
#include "recording_log.h"

#include "catalogues/puis_std.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"

#include <QMap>
#include <QRegularExpression>
#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {


struct FeederDevice : SampleSizing {
    RecordingLog log;
    // C5, the feeder of TD1, with `conso`, then the project calculated as the command runs it.
    TRecCir Calculate(const char* conso)
    {
        Open("Exemple");
        EXPECT_TRUE(doc->PuisStd);
        TRecCir c5 = Read(QStringLiteral("C5"));
        c5.DataSais.Consommation.setText(QLatin1String(conso));
        if (doc->PuisStd)
            doc->PuisStd->SetIB(c5, false);
        EXPECT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(QStringLiteral("C5")), c5, false, nullptr));
        log.byRef.clear();
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        {
            TFCalcGlobal dialog(*doc, nullptr);
            dialog.LitOptions(dialog.Options());
            dialog.FBilanFait = dialog.PremLancement = dialog.Inited = true;
            dialog.acCalculerExecute();
        }
        doc->SetLogDial(nullptr);
        return Read(QStringLiteral("C5"));
    }
};

TEST_F(FeederDevice, TheSmallestFittingBreakerAndTheLowestSettingStepAtOrAboveIb)
{
    const double u = std::sqrt(3.0) * 400 * 0.85;
    struct Case {
        const char* conso;
        double ib;
        const char* ref;  // the device chosen
        double setting;   // its overload setting Ir
    } cases[] = {
        {"10kW", 10000 / u, "DZM20", 20},    // 16.98 A
        {"20kW", 20000 / u, "DZM40", 40},    // 33.96 A
        {"30kW", 30000 / u, "DZM63", 63},    // 50.94 A
        {"200kW", 200000 / u, "DZE400", 360}, // 339.6 A: Ir 0.9 × 400 A, the step 0.8 (320 A) is below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conso);
        const TRecCir r = Calculate(c.conso);
        EXPECT_NEAR(r.DataResult.IBC, c.ib, c.ib * 1e-3);
        EXPECT_EQ(r.DataForc.RefInterne.text(), QLatin1String(c.ref));
        EXPECT_FLOAT_EQ(r.DataForc.INSUR, float(c.setting));
        EXPECT_GE(double(r.DataForc.INSUR), c.ib);
        EXPECT_GE(r.DataResult.IrthMax, r.DataForc.INSUR) << "Iz covers Ir";
        for (const QString& w : log.byRef.value(QStringLiteral("C5")))
            EXPECT_FALSE(w.contains(QStringLiteral("surcalibrage"))) << qPrintable(w);
    }
}

// 3 kW (5.1 A) under the smallest moulded-case breaker, 16 A: the warning
// gives both currents with two decimals.
TEST_F(FeederDevice, TheOverRatingWarningWritesItsCurrentsWithTwoDecimals)
{
    const TRecCir r = Calculate("3kW");
    EXPECT_EQ(r.DataForc.RefInterne.text(), QStringLiteral("DZM16"));
    const QStringList warnings = log.byRef.value(QStringLiteral("C5")).filter(QStringLiteral("surcalibrage"));
    ASSERT_EQ(warnings.size(), 1) << log.byRef.value(QStringLiteral("C5")).join(" | ").toStdString();
    const QRegularExpression figures(QStringLiteral(
        R"(surcalibrage de la protection \(16[.,]00A\) par rapport à l'intensité du circuit \(5[.,]09A\)\.)"));
    EXPECT_TRUE(figures.match(warnings.first()).hasMatch()) << qPrintable(warnings.first());
}

} // namespace
