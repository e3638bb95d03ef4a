// A protection typed by hand in the first sample: the pump circuit C3 given a
// 16 A breaker of 10 kA without association through the out-of-catalogue
// dialog is found non-compliant by the next calculation, its upstream fault
// current (21.16 kA) being above the breaking capacity entered.
#include "sample_sizing_fixture.h"

#include "controls/record_dataset_definitions.h"
#include "boards/board_list.h"
#include "globalcalc/calc_global.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/testing/test_application.h"
#include "protection/hors_catalogue_form.h"

using namespace fer;
using namespace fer::test;

namespace {

TEST_F(SampleSizing, OutOfCatalogueBreakerBelowTheFaultCurrent)
{
    // The form built further down is a Qt widget, which needs the application object to exist
    // first.
    platform::test_support::app();
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    TRecCir c3 = Read("C3");
    // Guards the premise of the test: the current computed by the first run must exceed the 10 kA
    // typed below, or the final state would prove nothing.
    ASSERT_NEAR(c3.DataResult.ICCMaxAm, 21.16, 0.005) << "the sample's fault current at C3 (kA)";
    c3.CtrlX1.ModeChoixProtec = 3;
    c3.DataSais.ProtBase = 1;

    auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    auto conf = CreateRecordDataset(QStringLiteral("CirConf"));
    cirs->Open();
    conf->Open();
    ASSERT_TRUE(SetCirRec(*cirs, -1, c3));
    ASSERT_TRUE(SetCirConfRec(*conf, -1, c3));
    TRecTab board{};
    ASSERT_TRUE(doc->LitTab(doc->Tableaux().IndexOf(c3.DataSais.TabAmont.text()), board));
    THorsCatRequest r;
    r.Doc = doc.get();
    r.Mark = QStringLiteral("C3");
    r.Cir = &c3;
    r.Tab = &board;
    // The request holds plain pointers to the project, the records and the datasets, so these must
    // outlive the form; the inner block ends the form first.
    r.Datasets = {cirs.get(), conf.get(), nullptr};
    {
        TFHorsCat form(r);
        for (auto [name, value] : {std::pair{"dxProtCalibre", "16"}, std::pair{"dxINSUR", "16"},
                                   std::pair{"dxPCProtection", "10"}, std::pair{"dxPCAssocie", ""}}) {
            // The cast gives null when the control is not an edit, and the assertion then names
            // it.
            auto* e = dynamic_cast<platform::TcxCustomEdit*>(form.Control(QString::fromLatin1(name)));
            ASSERT_TRUE(e) << name;
            e->SetEditValue(QString::fromLatin1(value));
            // Setting the value is followed by validation, as when a user leaves the field; accept
            // then carries the entries into c3.
            ASSERT_TRUE(e->ValidateEdit()) << name;
        }
        form.accept();
    }
    EXPECT_DOUBLE_EQ(c3.DataForc.ProtCalibre, 16);
    EXPECT_DOUBLE_EQ(c3.CtrlX1.PCProtection, 10);
    // The empty text is read as 0, meaning no association.
    EXPECT_DOUBLE_EQ(c3.CtrlX1.PCAssocie, 0);
    // Until here the entries are in the local record alone; the second run works on what the
    // project holds.
    ASSERT_TRUE(doc->EcritCir(QStringLiteral("C3"), c3, nullptr));

    CalculGlobalAffaire(*doc, false, false);
    const TRecCir after = Read("C3");
    // The mode and the 10 kA must survive the run: it judges the typed device instead of replacing
    // it.
    EXPECT_EQ(after.CtrlX1.ModeChoixProtec, 3);
    EXPECT_DOUBLE_EQ(after.CtrlX1.PCProtection, 10);
    EXPECT_EQ(EtatCirTexte(after.DataResult.EtatCir), QStringLiteral("Prot. non conforme"));
}

} // namespace
