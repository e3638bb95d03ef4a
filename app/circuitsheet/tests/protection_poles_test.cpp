// The pole arrangement a circuit of the shipped sample takes on its sheet and
// the description line that shows it.
#include "globalcalc/tests/sample_sizing_fixture.h"
#include "projectwindow/tests/shipped_data_module.h"

#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_description.h"
#include "circuitsheet/protection_poles.h"
#include "curves/clearing_time.h"
#include "globalcalc/calc_global.h"
#include "protection/device_files.h"

#include <QLineEdit>

namespace fer::test {
namespace {

struct ProtectionPolesSample : SampleSizing {
    TProtFiles Fichiers()
    {
        const TCurveFiles cf = CurveFilesOf(*doc);
        TProtFiles pf;
        pf.DtaCons = cf.Dta;
        pf.RepBase = cf.Folder;
        return pf;
    }
};

TEST_F(ProtectionPolesSample, EveryCircuitDescribesItsPolesCalculatedOrNot)
{
    TShippedDataModule data{QStringLiteral("FRA")};
    Open("Exemple");
    const char* circuits[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7"};
    for (const bool calcule : {false, true}) {
        if (calcule)
            CalculGlobalAffaire(*doc, false, false);
        for (const char* mark : circuits) {
            const int no = doc->Circuits().IndexOf(QString::fromUtf8(mark));
            ASSERT_GT(no, 0) << mark;
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(no, rec)) << mark;
            TCirFormModel m(*doc);
            m.FirstInit(rec, no, false);
            const std::uint8_t poles = m.RecCir.CtrlX1.ProtNeutre;
            EXPECT_NE(poles, 0) << mark << (calcule ? " calculated" : " as stored");
            EXPECT_NE(poles, 20) << mark;
            // A calculated circuit keeps the arrangement its calculation chose.
            if (calcule) {
                EXPECT_EQ(poles, rec.CtrlX1.ProtNeutre) << mark;
            }
            TProtFiles pf = Fichiers();
            const QString text = ProtectionDescription(m.RecCir, pf);
            EXPECT_FALSE(text.contains(QStringLiteral("???"))) << mark << ": " << text.toStdString();
        }
    }
}

TEST_F(ProtectionPolesSample, TheSheetsDescriptionLineNamesThePoles)
{
    TShippedDataModule data{QStringLiteral("FRA")};
    Open("Exemple");
    for (const char* mark : {"C4", "C5"}) {
        const int no = doc->Circuits().IndexOf(QString::fromUtf8(mark));
        ASSERT_GT(no, 0);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(no, rec));
        TCirForm form(*doc, nullptr);
        form.FirstInit(rec, no, false);
        auto* line = form.findChild<QLineEdit*>(QStringLiteral("dxRefProt"));
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->text().contains(QStringLiteral("???"))) << mark << ": " << line->text().toStdString();
        EXPECT_TRUE(line->text().contains(QStringLiteral("P"))) << mark << ": " << line->text().toStdString();
    }
}

struct ProtectionPolesRules : SampleSizing {};

TEST_F(ProtectionPolesRules, OnlyAnUnsetArrangementOfAProtectionIsChosen)
{
    Open("Exemple");
    const int no = doc->Circuits().IndexOf(QStringLiteral("C4"));
    ASSERT_GT(no, 0);
    TRecCir rec{};
    ASSERT_TRUE(doc->LitCir(no, rec));
    struct Case {
        int kind;
        std::uint8_t held;
        bool chosen;
    };
    const Case cases[] = {
        {2, 0, true},   // a breaker not yet calculated
        {2, 20, true},  // a protection released by its choice
        {2, 3, false},  // an arrangement held is kept
        {15, 0, false}, // no protection, no poles
    };
    for (const Case& k : cases) {
        TCirFormModel m(*doc);
        m.FirstInit(rec, no, false);
        m.RecCir.DataSais.ProtBase = std::uint8_t(k.kind);
        m.RecCir.CtrlX1.ProtNeutre = k.held;
        const bool changed = UpdatePolesPossibles(m);
        EXPECT_EQ(changed, k.chosen) << k.kind << "/" << int(k.held);
        if (k.chosen) {
            EXPECT_NE(m.RecCir.CtrlX1.ProtNeutre, 0);
            EXPECT_EQ(m.RecCir.CtrlX1.ProtNeutre, m.FLstPolesPossible[0]);
        } else {
            EXPECT_EQ(m.RecCir.CtrlX1.ProtNeutre, k.held);
        }
    }
}

} // namespace
} // namespace fer::test
