// The grouping dialog's rules on the shipped grouping tables: the groups a
// method shows, the counts that follow one another, the coefficient; and the
// dialog walked as a user would.
#include "calcrules/mode_pose_table.h"
#include "circuitsheet/proximity_form.h"
#include "circuitsheet/proximity_form_model.h"
#include "platform/testing/test_application.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the proximity coefficient first through TProxiModel alone, then through the TFProxi
// widget, both on the table read from the staged Config folder. Each test fills a TCirParal, lets
// Executer normalise it for a pose mode, then edits fields by name and reads back Don(), the
// coefficient and the state of the controls. NbCirParal counts the circuits beside the circuit's
// own, so 2 stands for three circuits.
const QString kFile = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/C1510002.dat");
constexpr int kNorme = 101; // not one of the tray standards

// The table is declared before the model because members are built in that order and the model
// takes the table. A table without modes fails in SetUp, which keeps the test body from running on
// empty data.
struct ProxiModel : ::testing::Test {
    TModePose table{kFile, nullptr};
    TProxiModel model{table, kNorme};
    void SetUp() override { ASSERT_TRUE(table.HasModes()); }
};

TEST_F(ProxiModel, TwoMoreTouchingCircuitsOnAWallGiveTheTablesFactor)
{
    // Zero-initialised on purpose: the spacing left at 0 is what Executer must turn into 2,
    // touching.
    TCirParal p{};
    p.NbCirParal = 2;
    model.Executer(QStringLiteral("C"), 1, TModePol::MULTI, p);
    EXPECT_EQ(model.KNText(), "0.79");
    EXPECT_EQ(model.Caption(), "Calcul du coefficient de proximité pour le mode de pose C");
    EXPECT_TRUE(model.Control("gpDispoCir").visible);
    EXPECT_FALSE(model.Control("gpDispoCond").visible);
    EXPECT_FALSE(model.Control("gpDescComp").visible);
    EXPECT_EQ(model.Don().EspacemtCir, 2) << "an unset spacing is touching";
    EXPECT_EQ(model.ListCabJoints(), (QStringList{"2 Diamètres", "Jointifs"}));
    EXPECT_TRUE(model.Control("LblDejaJointif").visible);
    EXPECT_EQ(model.DejaJointifText(), "Votre liaison comporte actuellement 1 circuit(s).");
    // One more circuit in contact.
    model.EditSpin(QStringLiteral("dxNbCirParal"), 3);
    // Three others and the circuit's own make four, and the factor falls from 0.79 to 0.75.
    EXPECT_EQ(model.KNText(), "0.75");
}

TEST_F(ProxiModel, SpacedCircuitsAreOneLayerWithoutReduction)
{
    TCirParal p{};
    p.NbCirParal = 4;
    // Starts at three layers so that the single layer seen below can only come from the change of
    // spacing.
    p.NbCouches = 3;
    model.Executer(QStringLiteral("C"), 1, TModePol::MULTI, p);
    // The choice is counted from 1: 1 is the first entry, "2 Diamètres", and 2 is "Jointifs".
    model.EditCombo(QStringLiteral("dxEspacemtCir"), 1);
    EXPECT_EQ(model.Don().NbCouches, 1);
    EXPECT_TRUE(model.Control("dxNbCouches").readOnly);
    EXPECT_DOUBLE_EQ(model.KN(), 1.0);
    EXPECT_FALSE(model.Control("LblDejaJointif").visible);
}

TEST_F(ProxiModel, InConduitTheCircuitsPerConduitFollowTheConduitsAfterAnEdit)
{
    TCirParal p{};
    p.NbCirParal = 6; // with the circuit's own cable: 7 circuits
    // Two by two gives 4 conduits for 7 circuits, too few, so Executer has to enlarge the grid.
    p.NbCondH = 2;
    p.NbCondV = 2;
    model.Executer(QStringLiteral("D1"), 1, TModePol::MULTI, p);
    EXPECT_TRUE(model.Control("gpDispoCond").visible);
    EXPECT_FALSE(model.Control("gpDispoCir").visible);
    EXPECT_EQ(model.ListConJoints().size(), 5) << "buried conduits";
    EXPECT_EQ(model.ModeConduit(), 2);
    // Before an edit the conduits grow to hold the circuits one per conduit.
    EXPECT_GE(model.Don().NbCondH * model.Don().NbCondV, 7);
    // The first edit takes ModeConduit from 2 to 0: the grid is then the user's, and the circuits
    // per conduit adapt instead. Seven circuits in 4 conduits round up to 2 each.
    model.EditSpin(QStringLiteral("dxNbCondH"), 2);
    EXPECT_EQ(model.ModeConduit(), 0);
    EXPECT_EQ(model.Don().NbCondH, 2);
    EXPECT_EQ(model.Don().NbCirMaxParCond, 2);
    model.EditSpin(QStringLiteral("dxNbCirParal"), 7);
    EXPECT_EQ(model.Don().NbCirMaxParCond, 2) << "8 circuits in 4 conduits";
    model.EditSpin(QStringLiteral("dxNbCirParal"), 8);
    EXPECT_EQ(model.Don().NbCirMaxParCond, 3) << "9 circuits in 4 conduits";
    // The editors' bounds hold.
    model.EditSpin(QStringLiteral("dxNbCondV"), 99);
    EXPECT_EQ(model.Don().NbCondV, 50);
}

TEST_F(ProxiModel, MulticoreCircuitsInContactAreLimitedAfterTheCoefficient)
{
    TCirParal p{};
    // Above both limits: 12 comes down to 8 when the circuits touch and to 5 when they are spaced.
    p.NbCirParal = 12;
    model.Executer(QStringLiteral("C"), 1, TModePol::MULTI, p);
    EXPECT_EQ(model.Don().NbCirParal, 8);
    model.EditCombo(QStringLiteral("dxEspacemtCir"), 1);
    // Typed again because the first limit has already replaced the 12 by 8.
    model.EditSpin(QStringLiteral("dxNbCirParal"), 12);
    EXPECT_EQ(model.Don().NbCirParal, 5) << "not touching";
}

TEST(ProxiForm, AUserChangesTheCountAndOkGivesTheCoefficientAndTheGrouping)
{
    // A QApplication must exist before any widget is built, so this comes ahead of the form.
    platform::test_support::app();
    TModePose table(kFile, nullptr);
    TFProxi form(table, kNorme);
    TCirParal p{};
    p.NbCirParal = 1;
    form.Executer(QStringLiteral("C"), 1, TModePol::MULTI, p);
    EXPECT_EQ(form.windowTitle(), "Calcul du coefficient de proximité pour le mode de pose C");
    EXPECT_EQ(form.txKN->text(), "0.85");
    // isHidden() tells whether the group itself was hidden; isVisible() would also depend on the
    // window being shown.
    EXPECT_TRUE(form.gpDispoCond->isHidden());
    QSpinBox* nb = form.Spin(QStringLiteral("dxNbCirParal"));
    ASSERT_NE(nb, nullptr);
    // Changing the value emits the spin box's signal, so the form recalculates as it does for a
    // user, with no further call to it.
    nb->setValue(2);
    EXPECT_EQ(form.txKN->text(), "0.79");
    EXPECT_EQ(form.Combo(QStringLiteral("dxEspacemtCir"))->currentText(), "Jointifs");
    EXPECT_EQ(form.Model().Don().NbCirParal, 2);
}

} // namespace
