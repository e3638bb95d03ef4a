// The style editor's events: every control that runs a rule is a control of
// the editor (a renamed one would skip its rule), and each event runs its
// rule, one table of cases per rule.
#include "circuits/style_editor_model.h"
#include "circuits/style_editor_rows.h"
#include "style_fixture.h"

#include <cstring>
#include <functional>
#include <memory>
#include <set>

using namespace fer;
using namespace fer::styletest;

namespace {

using E = TStyleEditorEvent;

// A control belongs to the editor when it is the value or the init control of a row. ValASITr is
// accepted by name, before the rows are searched.
bool IsEditorControl(const QString& name)
{
    if (name == QLatin1String("ValASITr"))
        return true;
    for (const TStyleEditorRow& row : StyleEditorRows())
        if (name == QLatin1String(row.value) || name == QLatin1String(row.init))
            return true;
    return false;
}

// Checks the table in both directions: each listed name must be a control of the editor and map
// back to its event, and the events collected on the way must add up to the whole enumeration.
TEST(StyleEditorEvents, EveryEventsControlIsOneOfTheEditorsAndEveryEventHasOne)
{
    std::set<E> events;
    for (const auto& [name, event] : StyleEditorEventControls()) {
        EXPECT_TRUE(IsEditorControl(name)) << name.toStdString();
        EXPECT_EQ(StyleEditorEventOf(name), event) << name.toStdString();
        events.insert(event);
    }
    // The expected count relies on the events being numbered without gaps from 0 and on TypeApp2
    // being the last one. An event added after it changes this line.
    EXPECT_EQ(events.size(), size_t(E::TypeApp2) + 1) << "an event no control runs";
    EXPECT_FALSE(StyleEditorEventOf(QStringLiteral("ValLong")).has_value()) << "a control without a rule";
}

// A model shown on a style of `kind`, with sources that answer as a test
// says; `prepare` sets the style up before the editor shows it.
struct EditorCase : StyleFixture {
    std::unique_ptr<TStyle> style;
    std::unique_ptr<TStyleEditorModel> model;
    TStyleEditorSources sources;
    int informed = 0;
    // Builds a fresh style and a fresh model, so it can be called once for each case of a table.
    // The sources are handed over when the model is constructed, so a test fills in the ones it
    // needs before calling this.
    void Make(uint8_t kind, const std::function<void(TStyle&)>& prepare = {})
    {
        style = UserStyle(kind, QStringLiteral("ESSAI"), QStringLiteral("Essai"));
        // Runs before the model exists, so what it sets is already there when the editor first
        // shows the style.
        if (prepare)
            prepare(*style);
        sources.Information = [this](const QString&) { ++informed; };
        model = std::make_unique<TStyleEditorModel>(*style, false, TStyleEditorOwner{}, sources);
        model->Show();
    }
    // Gives the model's own style. The tests write their starting values through it after Show()
    // and then run one event, so the differences they check come from that event's rule.
    TStyle& S() { return model->Style(); }
};

// One row of the table: the new state of the box and the transformer type, with the attribute
// before and after the event.
struct AsiCase {
    bool checked;
    uint8_t attr1Before, typeTransfo;
    uint8_t attr1After;
};
using AsiTrEvent = EditorCase;
// Ticking turns attribute 0 into 1 but leaves a 2 alone, since 2 already goes with a UPS.
// Unticking derives the attribute from the transformer type: type 0 gives 0, type 1 gives 3 and
// type 2 gives 4.
TEST_F(AsiTrEvent, TheTransformersUpsBoxSetsItsAttribute)
{
    const AsiCase cases[] = {{true, 0, 0, 1}, {true, 2, 0, 2}, {false, 1, 0, 0}, {false, 2, 1, 3}, {false, 4, 2, 4}};
    for (const AsiCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.checked << " " << int(k.attr1Before) << " " << int(k.typeTransfo));
        Make(9);
        S().Circuit.Attr1 = k.attr1Before;
        S().ReceptTab.TypeTransfo = k.typeTransfo;
        model->Run(E::AsiTr, k.checked);
        EXPECT_EQ(S().Circuit.Attr1, k.attr1After);
        EXPECT_EQ(bool(S().ReceptTab.AvecASI), k.checked);
    }
}

using TypeTrEvent = EditorCase;
// The UPS matters for type 0 alone, where it makes the attribute 0 or 1. Type 1 gives 3 even with
// a UPS, and type 2 gives 4 and also hides the row of ValUsTab.
TEST_F(TypeTrEvent, TheTransformerTypeSetsTheAttributeAndItsFields)
{
    const struct {
        uint8_t typeTransfo;
        bool ups;
        uint8_t attr1;
        bool fieldsHidden;
    } cases[] = {{0, false, 0, false}, {0, true, 1, false}, {1, true, 3, false}, {2, false, 4, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.typeTransfo));
        Make(9);
        S().ReceptTab.TypeTransfo = k.typeTransfo;
        S().ReceptTab.AvecASI = k.ups;
        model->Run(E::TypeTr);
        EXPECT_EQ(S().Circuit.Attr1, k.attr1);
        EXPECT_EQ(model->RowHidden(QStringLiteral("ValUsTab")), k.fieldsHidden);
    }
}

using Attr1Event = EditorCase;
// The reverse of the two rules above. Attributes 1 and 2 both mean a UPS on type 0, while 3 and 4
// give types 1 and 2 without one, so the pair of fields cannot tell 1 from 2.
TEST_F(Attr1Event, ATransformersFirstAttributeSetsItsUpsAndType)
{
    const struct {
        uint8_t attr1;
        bool ups;
        uint8_t typeTransfo;
    } cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 0}, {3, false, 1}, {4, false, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.attr1));
        Make(9);
        S().Circuit.Attr1 = k.attr1;
        // Taken after Make(), so that messages given while the editor was being shown are not
        // counted as coming from the event.
        const int said = informed;
        model->Run(E::Attr1);
        EXPECT_EQ(bool(S().ReceptTab.AvecASI), k.ups);
        EXPECT_EQ(S().ReceptTab.TypeTransfo, k.typeTransfo);
        EXPECT_EQ(informed, said + 1) << "the transformer's page is to be checked";
    }
}

using VariateurEvent = EditorCase;
// A drive turns the attributes 0 and 0 into 6 and 2, and removing it brings 6 and 2 back to 0 and
// 0. The third case keeps its 3: an attribute already chosen is not overwritten.
TEST_F(VariateurEvent, AMotorsDriveSetsItsAttributesAndTheLoopCalculations)
{
    const struct {
        bool drive;
        uint8_t attr1, attr2, attr1After, attr2After;
    } cases[] = {{true, 0, 0, 6, 2}, {false, 6, 2, 0, 0}, {true, 3, 0, 3, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.drive << " " << int(k.attr1));
        Make(1);
        S().Circuit.Variateur = k.drive;
        S().Circuit.Attr1 = k.attr1;
        S().Circuit.Attr2 = k.attr2;
        // Starts at neither of the two expected results, so a rule that does not write the field
        // fails in each case.
        S().Calculs.CalcCI = 0;
        model->Run(E::Variateur);
        EXPECT_EQ(S().Circuit.Attr1, k.attr1After);
        EXPECT_EQ(S().Circuit.Attr2, k.attr2After);
        EXPECT_EQ(S().Calculs.CalcCI, k.drive ? 2 : 1) << "the drive calculates no loop (2), a circuit without one does (1)";
    }
}

using Attr2Event = EditorCase;
// The drive is ticked when kind 1, first attribute 6 and second attribute 2 come together. Each of
// the other three cases breaks one of these conditions.
TEST_F(Attr2Event, AMotorsSecondAttributeForADriveTicksTheDrive)
{
    const struct {
        uint8_t kind, attr1, attr2;
        bool drive;
    } cases[] = {{1, 6, 2, true}, {1, 6, 1, false}, {1, 0, 2, false}, {3, 6, 2, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.kind) << " " << int(k.attr1) << " " << int(k.attr2));
        Make(k.kind);
        // Cleared first, so a true result must have been set by the event.
        S().Circuit.Variateur = false;
        S().Circuit.Attr1 = k.attr1;
        S().Circuit.Attr2 = k.attr2;
        model->Run(E::Attr2);
        EXPECT_EQ(bool(S().Circuit.Variateur), k.drive);
    }
}

using RecepteurVitalEvent = EditorCase;
// Both non-zero values force protection 10 with a factor of 2 and lock the field. With 0 the field
// stays free and keeps the 2 it started with.
TEST_F(RecepteurVitalEvent, AVitalReceiverTakesABreakerWithoutOverloadProtection)
{
    const struct {
        uint8_t vital;
        bool locked;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.vital));
        Make(1);
        S().Protection.TypProt = 2;
        S().Recepteur.VitalRecepteur = k.vital;
        model->Run(E::RecepteurVital);
        EXPECT_EQ(model->ValueDisabled(QStringLiteral("ValTypeProt")), k.locked);
        if (k.locked) {
            EXPECT_EQ(S().Protection.TypProt, 10);
            EXPECT_FLOAT_EQ(float(S().Protection.KSurCal), 2.0f);
        } else {
            EXPECT_EQ(S().Protection.TypProt, 2);
        }
    }
}

using TypeProtEvent = EditorCase;
// Type 15 is the one that means no protection: the check is set to 2 and its control locked. Types
// 2 and 7 set it to 1 and leave the control free.
TEST_F(TypeProtEvent, AProtectionOtherThanNoneChecksTheBreakingCapacity)
{
    for (const uint8_t typProt : {uint8_t(2), uint8_t(7), uint8_t(15)}) {
        SCOPED_TRACE(int(typProt));
        Make(1);
        S().Protection.TypProt = typProt;
        // Neither result is 0, so the rule must write the field in all three cases.
        S().Calculs.VerifIcu = 0;
        model->Run(E::TypeProt);
        EXPECT_EQ(S().Calculs.VerifIcu, typProt == 15 ? 2 : 1) << "2: not asked";
        EXPECT_EQ(model->ValueDisabled(QStringLiteral("ValVerifIcu")), typProt == 15);
    }
}

using InitFabCableEvent = EditorCase;
// An init mode of 2 for the maker is copied to the cable type. With 1 or 3 the type keeps the mode
// 1 set below.
TEST_F(InitFabCableEvent, TheDefaultMakerTakesTheDefaultCableType)
{
    for (const uint8_t init : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        SCOPED_TRACE(int(init));
        Make(1);
        S().Cable.InitFabCab = init;
        S().Cable.InitTypCab = 1;
        model->Run(E::InitFabCable);
        EXPECT_EQ(S().Cable.InitTypCab, init == 2 ? 2 : 1);
    }
}

using CableClassEvents = EditorCase;
// Three events share the table. CodeCPR keeps class 4 and forces it exactly when the maker does
// not offer it. CodeCPRForce keeps the class when ticked and takes the maker's first class, 7,
// when not. TypeCable with an offered class clears the force and takes the first class.
TEST_F(CableClassEvents, TheFireClassIsForcedWhenTheMakerDoesNotOfferIt)
{
    const struct {
        E event;
        bool offered;
        bool forcedBefore;
        bool forcedAfter;
        uint8_t classAfter;
    } cases[] = {
        {E::CodeCPR, true, true, false, 4},    {E::CodeCPR, false, false, true, 4},
        {E::CodeCPRForce, true, false, false, 7}, {E::CodeCPRForce, true, true, true, 4},
        {E::TypeCable, true, true, false, 7},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.event) << " " << k.offered << " " << k.forcedBefore);
        // The sources answer from the current case and must be set before Make() builds the model.
        // The first class, 7, differs from the starting class 4, so the result shows whether it
        // was taken.
        sources.ClassExists = [&k](const QString&, const QString&, int) { return k.offered; };
        sources.FirstClass = [](const QString&, const QString&) { return std::uint8_t(7); };
        Make(1);
        S().Cable.CodeCPR = 4;
        S().Cable.CodeCPRForce = k.forcedBefore;
        model->Run(k.event);
        EXPECT_EQ(bool(S().Cable.CodeCPRForce), k.forcedAfter);
        EXPECT_EQ(S().Cable.CodeCPR, k.classAfter);
    }
}

using FabCableEvent = EditorCase;
// A type found among the new maker's families is kept; H07RNF is not among them and gives way to
// the first, U1000R2V. In both cases the list is replaced and the class becomes the maker's first
// one, so the class is reset even when the type stays.
TEST_F(FabCableEvent, AnotherMakerOffersItsFamiliesAndTheFirstWhenTheTypeIsNotAmongThem)
{
    const struct {
        const char* type;
        const char* after;
    } cases[] = {{"U1000R2V", "U1000R2V"}, {"H07RNF", "U1000R2V"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.type);
        sources.Families = [](const QString&) { return QStringList{"U1000R2V", "XGB"}; };
        sources.FirstClass = [](const QString&, const QString&) { return std::uint8_t(3); };
        Make(1);
        S().Cable.TypCab.setText(QString::fromLatin1(k.type));
        model->Run(E::FabCable);
        EXPECT_EQ(S().Cable.TypCab.text(), QString::fromLatin1(k.after));
        EXPECT_EQ(model->Items(QStringLiteral("ValTypeCable")), (QStringList{"U1000R2V", "XGB"}));
        EXPECT_EQ(S().Cable.CodeCPR, 3) << "the maker's first class";
    }
}

using TabNeutreEvent = EditorCase;
// Masking needs transformer type 2 and neutral 3 together; the other two cases change one of them
// and must leave the same four items unmasked.
TEST_F(TabNeutreEvent, AnIsolatingTransformersITNetworkMasksItsConductors)
{
    const struct {
        uint8_t typeTransfo, tabNeutre;
        bool masked;
    } cases[] = {{2, 3, true}, {2, 1, false}, {0, 3, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.typeTransfo) << " " << int(k.tabNeutre));
        Make(9);
        S().ReceptTab.TypeTransfo = k.typeTransfo;
        S().ReceptTab.TabNeutre = k.tabNeutre;
        model->Run(E::TabNeutre);
        const TStyleItemMask mask = model->Mask(QStringLiteral("ValConducteursTab"));
        for (const int item : {3, 7, 8, 10})
            EXPECT_EQ(mask.test(size_t(item)), k.masked) << item;
    }
}

// The second device's rules: both events refresh it the same way.
using SecondDeviceEvents = EditorCase;
// Both runs start from the same fresh style and the same second device, so any difference between
// the results would come from the events themselves.
TEST_F(SecondDeviceEvents, TheSecondDevicesEventsRunTheSameRule)
{
    for (const uint8_t typeApp2 : {uint8_t(0), uint8_t(19), uint8_t(22)}) {
        SCOPED_TRACE(int(typeApp2));
        Make(1);
        S().Protection.TypeApp2 = typeApp2;
        model->Run(E::TypeApp2);
        // The result is copied because the next Make() replaces the model and, with it, the style
        // that S() refers to.
        auto byType = std::make_unique<TStyle>(S());
        Make(1);
        S().Protection.TypeApp2 = typeApp2;
        model->Run(E::InitTypeApp2);
        // Comparing the whole records also catches a field that just one of the two events
        // changes, without naming the fields the rule touches.
        EXPECT_EQ(std::memcmp(byType.get(), &S(), sizeof(TStyle)), 0);
    }
}

} // namespace
