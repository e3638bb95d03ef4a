// The consumption class of a circuit on the shipped sample: the class's
// factor given, a factor typed by hand detaching the circuit.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/classe_conso.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/consumption_class.h"
#include "circuitsheet/upstream_busbar.h"
#include "editing/circuit_entry_prep.h"
#include "helpers/rec_array.h"

#include <algorithm>

namespace fer::test {
namespace {

struct ConsumptionClass : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        ASSERT_TRUE(doc->ListeCirClasseConso);
        const int c4 = doc->Circuits().IndexOf(QStringLiteral("C4"));
        TCirArray records;
        int k = 0;
        ASSERT_TRUE(PrepSaisCir(*doc, c4, records, k));
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(records.Items(k).Cir, c4, false);
        doc->ListeCirClasseConso->PrepareListe(model->RecCir, true);
        // The first class of the shipped classes.
        const QStringList lines = TClasseConso()
                                      .ListeOfClassesConso(doc.get(), QString(), 255, true, QStringLiteral("\n"), true)
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << "the configuration ships consumption classes";
        classe = int16_t(lines.first().section(QLatin1Char('='), 0, 0).toInt());
        ASSERT_GT(classe, 0) << lines.first().toStdString();
    }
    std::unique_ptr<TCirFormModel> model;
    int16_t classe = 0;
};

TEST_F(ConsumptionClass, AClassGivesItsFactorAndAFactorTypedByHandDetachesTheCircuit)
{
    const TypClConso c = TClasseConso().GetClConso(doc.get(), classe);
    ASSERT_NE(c.IDRec, 0);
    TConsumptionClass classes(*model);
    EXPECT_TRUE(classes.SetClasseConso(classe)) << "the class button shows";
    EXPECT_EQ(model->RecCir.DataSais.ClasseConso, classe);
    // Alone in its class on its busbar: the first rank's coefficient.
    EXPECT_FLOAT_EQ(model->RecCir.DataSais.KSimult, c.Coef1);
    // The class's own factor typed again keeps the class; another detaches.
    classes.SetKSimult(c.Coef1);
    EXPECT_EQ(model->RecCir.DataSais.ClasseConso, classe);
    classes.SetKSimult(c.Coef1 == 0.5f ? 0.6f : 0.5f);
    EXPECT_EQ(model->RecCir.DataSais.ClasseConso, 0);
    EXPECT_FALSE(classes.SetClasseConso(0)) << "no class, no button";
}

TEST_F(ConsumptionClass, TheClassWindowListsTheClassAndItsCircuits)
{
    TConsumptionClass classes(*model);
    // Without a class: an empty class row.
    EXPECT_TRUE(classes.DonneesCirsClConso().Classe.isEmpty());
    classes.SetClasseConso(classe);
    const TypClConso c = TClasseConso().GetClConso(doc.get(), classe);
    const TCirsClConsoData data = classes.DonneesCirsClConso();
    ASSERT_EQ(data.Classe.size(), 5);
    EXPECT_EQ(data.Classe.at(0), c.ClassName.text());
    EXPECT_EQ(data.Classe.at(1), TClasseConso().GetNameClConso(doc.get(), classe));
    const auto nombre = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    EXPECT_NEAR(nombre(data.Classe.at(2)), c.Coef1, 0.005);
    EXPECT_NEAR(nombre(data.Classe.at(4)), c.CoefNext, 0.005);
    ASSERT_FALSE(data.Circuits.isEmpty());
    const auto c4 = std::find_if(data.Circuits.begin(), data.Circuits.end(),
                                 [](const QStringList& l) { return l.value(0) == QLatin1String("C4"); });
    ASSERT_NE(c4, data.Circuits.end()) << "the edited circuit is in its class";
    ASSERT_EQ(c4->size(), 7);
    EXPECT_EQ(c4->at(1), model->RecCir.DataSais.zDesiCir.text());
    EXPECT_TRUE(c4->at(4).endsWith(" A")) << c4->at(4).toStdString();
    EXPECT_NEAR(nombre(c4->at(6)), model->RecCir.DataSais.KSimult, 0.005);
    EXPECT_NEAR(nombre(c4->at(4).chopped(2)), model->RecCir.DataResult.IBC, 0.005);
}

// A circuit moved off a busbar straight onto its board is ranked again in its
// class: a factor left over from its busbar is replaced by the class's.
TEST_F(ConsumptionClass, ABusbarChangedRanksTheCircuitInItsClassAgain)
{
    const TypClConso c = TClasseConso().GetClConso(doc.get(), classe);
    TConsumptionClass classes(*model);
    ASSERT_TRUE(classes.SetClasseConso(classe));
    model->RecCir.DataSais.JdbAmont.setText(QStringLiteral("JB9"));
    model->RecCir.DataSais.KSimult = 0.123f;
    ASSERT_TRUE(SetJdbAmont(*model, QString()));
    EXPECT_TRUE(model->RecCir.DataSais.JdbAmont.isEmpty());
    EXPECT_EQ(model->RecCir.DataSais.ClasseConso, classe);
    EXPECT_NE(model->RecCir.DataSais.KSimult, 0.123f);
    EXPECT_TRUE(model->RecCir.DataSais.KSimult == c.Coef1 || model->RecCir.DataSais.KSimult == c.Coef2 ||
                model->RecCir.DataSais.KSimult == c.CoefNext);
}

} // namespace
} // namespace fer::test
