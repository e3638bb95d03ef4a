// The installation method, metal and proximity factor of a circuit's cable on
// the sheet, on the shipped sample with its method lists and cable catalogue.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/installation_method.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <algorithm>
#include <cstring>

namespace fer::test {
namespace {

// Puts circuit C4 of the shipped sample in a form model and changes its installation method, metal
// and proximity factor. The set-up opens the project, gives C4 the cable maker DIZI, loads that
// maker's cables and only then builds the model, since the lists of methods depend on the cables
// loaded. State and modified flag start cleared, so what the tests find set comes from the setters
// they call.
struct InstallationMethod : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal failure in the base set-up only returns from that function; without this check
        // the code below would go on with a project that may not be open.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        TRecCir c4 = Read(QStringLiteral("C4"));
        c4.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
        c4.DataResult.EtatCir = 0;
        // The catalogue loaded is for the maker just written in the record; the two have to name
        // the same one.
        TFerCables::RelitFerCables(doc.get(), QStringLiteral("DIZI"), QStringLiteral("C4"));
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(c4, doc->Circuits().IndexOf(QStringLiteral("C4")), false);
        // Cleared after FirstInit, so that a flag found true later comes from the setter under
        // test.
        model->FModified = false;
    }
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(InstallationMethod, AMethodTheCableDoesNotAllowIsReplacedAndToldOnlyWhenAsked)
{
    const QStringList allowed = ListePose(*model);
    ASSERT_FALSE(allowed.isEmpty());
    const QStringList designations = DesignationsPose(*model);
    // Designations and methods go in pairs, so the two lists must have the same length.
    EXPECT_EQ(designations.size(), allowed.size()) << designations.join('|').toStdString();
    for (const bool avertir : {true, false}) {
        SCOPED_TRACE(avertir);
        // Renewed on each round, so the dialogs of the round that warns are not counted in the
        // silent one.
        platform::ScopedDialogAnswers answers;
        model->RecCir.DataSais.Pose.setText(QStringLiteral("ZZ9"));
        VerifModePose(*model, avertir);
        EXPECT_TRUE(allowed.contains(model->RecCir.DataSais.Pose.text(), Qt::CaseInsensitive))
            << model->RecCir.DataSais.Pose.text().toStdString();
        const auto& shown = platform::DialogTestHook::shown();
        // The method's own check may tell its replacement too.
        QStringList texts;
        // Title and body are joined with a bar so that one text can be tested for how it starts
        // and for the advice it holds.
        for (const auto& d : shown)
            texts << d.instruction + QLatin1Char('|') + d.content;
        const auto told = std::count_if(texts.begin(), texts.end(), [](const QString& t) {
            return t.startsWith("Le mode de pose ZZ9 n'est pas conforme au type de câble") &&
                   t.contains("Adaptez le mode de pose au type de câble et/ou à la norme");
        });
        // Counts this one message and not the dialogs, as another check may speak as well; the
        // silent round then requires that there be no dialog at all.
        EXPECT_EQ(told, avertir ? 1 : 0) << texts.join('|').toStdString();
        if (!avertir) {
            EXPECT_TRUE(texts.isEmpty()) << "replaced silently: " << texts.join('|').toStdString();
        }
    }
}

TEST_F(InstallationMethod, AnotherMethodTakesItsFactorsAndRecalculates)
{
    const QStringList allowed = ListePose(*model);
    const QString current = model->RecCir.DataSais.Pose.text();
    QString other;
    for (const QString& m : allowed)
        if (m.compare(current, Qt::CaseInsensitive) != 0 && other.isEmpty())
            other = m;
    ASSERT_FALSE(other.isEmpty());
    // A mark that loading the method's factors must overwrite; if it stayed at -1, the factors
    // were not read.
    model->RecCir.K52G = -1;
    QStringList told;
    SetPose(*model, other, [&](const QString& t) { told << t; });
    EXPECT_EQ(model->RecCir.DataSais.Pose.text(), other);
    EXPECT_NE(float(model->RecCir.K52G), -1.0f) << "the method's factors are loaded";
    EXPECT_TRUE(model->FModified);
    EXPECT_EQ(model->RecCir.DataResult.EtatCir, 2) << "to recalculate";
}

TEST_F(InstallationMethod, AMetalChangesTheFamilyAndATypedProximityFactorDropsTheLayout)
{
    TRecCir& r = model->RecCir;
    r.DataSais.CabMode = TModePol::MULTI;
    // The metal changes more than its own field: with 4 the mode MULTI becomes MULTI_et_T, and
    // with 2 the cable type goes over to the XLPE-1KV-AL family.
    SetAmeCable(*model, 4);
    EXPECT_EQ(r.DataSais.AmeCable, 4);
    EXPECT_EQ(r.DataSais.CabMode, TModePol::MULTI_et_T);
    SetAmeCable(*model, 2);
    EXPECT_EQ(r.DataSais.AmeCable, 2);
    EXPECT_TRUE(r.DataSais.TypCable.text().startsWith("XLPE-1KV-AL")) << r.DataSais.TypCable.text().toStdString();
    // Filling the layout with bytes of 3 makes sure there is something to drop. After a factor is
    // typed, its bytes must equal those of a value-initialised TCirParal, because a layout left
    // there would no longer match the typed factor.
    std::memset(static_cast<void*>(&r.CoefProx), 3, sizeof r.CoefProx);
    SetKN(*model, 0.8f);
    EXPECT_FLOAT_EQ(float(r.DataSais.KN), 0.8f);
    TCirParal empty{};
    EXPECT_EQ(std::memcmp(&r.CoefProx, &empty, sizeof empty), 0);
}

} // namespace
} // namespace fer::test
