// Attributes 2 and 3, the Isd < Ikmin exemption and the vital drop.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/attribute_rows.h"
#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

class AttributeRows : public CircuitFixture {
protected:
    TRecCir Moteur()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataResult.EtatCir = 0;
        c.CirAttr1 = 6;
        c.CirAttr2 = 1;
        c.CirAttr3 = 4;
        return c;
    }
};

TEST_F(AttributeRows, AMotorOfAttributesSixAndTwoIsFedByADrive)
{
    struct Case {
        uint8_t kind, attr1, attr2;
        bool variateur;
        uint8_t attr3;
    };
    // Attribute 2 set to 0 clears attribute 3; another kind is left as it was.
    for (const Case& c : {Case{1, 6, 2, true, 4}, Case{1, 5, 2, false, 4}, Case{1, 6, 0, false, 0},
                          Case{3, 6, 2, true, 4}}) {
        TRecCir rec = Moteur();
        rec.DataSais.TypRecepteur = c.kind;
        rec.CirAttr1 = c.attr1;
        rec.CirVariateur = c.kind == 3;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        SetAttribut2(m, c.attr2);
        EXPECT_EQ(m.RecCir.CirAttr2, c.attr2);
        EXPECT_EQ(bool(m.RecCir.CirVariateur), c.variateur) << int(c.kind) << int(c.attr1) << int(c.attr2);
        EXPECT_EQ(m.RecCir.CirAttr3, c.attr3) << int(c.attr2);
        EXPECT_TRUE(m.FModified);
    }
    // Then attribute 1 back to 0 clears the two others.
    TCirFormModel m(*window);
    m.FirstInit(Moteur(), 3, false);
    SetAttribut2(m, 2);
    SetAttribut1(m, 0, 3);
    EXPECT_EQ(m.RecCir.CirAttr2, 0);
    EXPECT_EQ(m.RecCir.CirAttr3, 0);
    SetAttribut3(m, 7);
    EXPECT_EQ(m.RecCir.CirAttr3, 7);
}

TEST_F(AttributeRows, TheExemptionAndTheVitalDropAreToRecalculateAndALockedCircuitKeepsThem)
{
    TRecCir rec = Moteur();
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetNonAssSurchCC(m, true);
    EXPECT_TRUE(m.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    SetVitalDUForce(m, true);
    EXPECT_TRUE(m.RecCir.CirVital.VitalDUForce);

    rec.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(rec, 3, false);
    SetNonAssSurchCC(l, true);
    SetAttribut2(l, 2);
    EXPECT_FALSE(l.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_EQ(l.RecCir.CirAttr2, 1);
}

TEST_F(AttributeRows, WithoutTheShortCircuitCheckTheExemptionIsCleared)
{
    TRecCir rec = Moteur();
    rec.IsCalcCC = false;
    rec.CirOptions.NonAssSurchCCC = true;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    UpdateOptionIsd(m);
    EXPECT_FALSE(m.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_TRUE(m.FModified);
}

// The lists of the program's labels for a few families: a family's attribute
// without a list of its own is unknown to them.
TAttributLabels Listes()
{
    TAttributLabels labels;
    labels.List = [](const QString& field) -> QStringList {
        if (field == QLatin1String("MotorAttr1"))
            return {"Sans objet", "Direct", "Etoile-triangle", "Statorique", "Rotorique", "Autotransfo", "Électronique"};
        if (field == QLatin1String("MotorAttr2a"))
            return {"Sans objet", "Un sens", "Deux sens"};
        if (field == QLatin1String("MotorAttr2b"))
            return {"Sans objet", "Démarreur progressif", "Variateur de vitesse"};
        if (field == QLatin1String("MotorAttr3a"))
            return {"Sans objet", "Une vitesse", "Deux vitesses"};
        if (field == QLatin1String("SocketAttr1"))
            return {"Sans objet", "2P+T 16 A", "2P+T 20 A"};
        if (field == QLatin1String("SocketAttr2"))
            return {"Sans objet"};
        if (field == QLatin1String("BoardAttr1"))
            return {"Sans objet", "Alimenté par ASI", "Alimenté par ASI avec by-pass"};
        if (field == QLatin1String("InternAttr1"))
            return {"Sans objet", "Convertisseur", "Mesure"};
        return {};
    };
    labels.Caption = [](const QString& field) { return field; };
    return labels;
}

TEST_F(AttributeRows, AnAttributeThePageCannotOfferIsCleared)
{
    struct Case {
        uint8_t kind, attr1, attr2, attr3;
        uint8_t kept1, kept2, kept3;
        bool variateur;
    };
    const Case cases[] = {
        // A motor without starting mode has no detail of it.
        {1, 0, 2, 1, 0, 0, 0, false},
        // Fed by a drive: its command kept, no speed count.
        {1, 6, 2, 1, 6, 2, 0, true},
        // A direct start with one direction keeps its three attributes.
        {1, 1, 1, 2, 1, 1, 2, false},
        // A direct start without direction has no speed count.
        {1, 1, 0, 2, 1, 0, 0, false},
        // Sockets: attribute 2 offers one value, attribute 3 none.
        {2, 2, 1, 3, 2, 0, 0, false},
        // A board fed by a UPS: only attribute 1 is the board's.
        {6, 1, 3, 2, 1, 0, 0, false},
        // An internal circuit keeps what its own dialog gave it.
        {11, 2, 3, 1, 2, 3, 1, false},
    };
    for (const Case& c : cases) {
        TRecCir rec = Moteur();
        rec.DataSais.TypRecepteur = c.kind;
        rec.CirAttr1 = c.attr1;
        rec.CirAttr2 = c.attr2;
        rec.CirAttr3 = c.attr3;
        rec.CirVariateur = false;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        ClearHiddenAttributs(m, Listes());
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.attr1) << " " << int(c.attr2));
        EXPECT_EQ(m.RecCir.CirAttr1, c.kept1);
        EXPECT_EQ(m.RecCir.CirAttr2, c.kept2);
        EXPECT_EQ(m.RecCir.CirAttr3, c.kept3);
        EXPECT_EQ(bool(m.RecCir.CirVariateur), c.variateur);
    }
}

TEST_F(AttributeRows, WithoutListsNothingIsClearedButUnderABatteryAllIs)
{
    TRecCir rec = Moteur();
    rec.DataSais.TypRecepteur = 6;
    rec.CirAttr1 = 1;
    rec.CirAttr2 = 3;
    rec.CirAttr3 = 2;
    // No labels to judge by: the values stay.
    {
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        ClearHiddenAttributs(m, TAttributLabels{});
        EXPECT_EQ(m.RecCir.CirAttr1, 1);
        EXPECT_EQ(m.RecCir.CirAttr2, 3);
        EXPECT_EQ(m.RecCir.CirAttr3, 2);
    }
    // A locked circuit keeps them whatever the lists.
    {
        TRecCir locked = rec;
        locked.DataSais.Verrou = true;
        TCirFormModel m(*window);
        m.FirstInit(locked, 3, false);
        ClearHiddenAttributs(m, Listes());
        EXPECT_EQ(m.RecCir.CirAttr2, 3);
    }
    // Under a DC battery supply the three are 0, lists or not.
    window->FNormale->FData.NatSource = 8;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    ClearHiddenAttributs(m, TAttributLabels{});
    EXPECT_EQ(m.RecCir.CirAttr1, 0);
    EXPECT_EQ(m.RecCir.CirAttr2, 0);
    EXPECT_EQ(m.RecCir.CirAttr3, 0);
}

} // namespace
} // namespace fer::circuittest
