// The attributes of a circuit as a form is told to show them: their lists,
// captions and visibility by receiver kind and by the attributes before them.
#include "circuits/attributs_manager.h"

#include <gtest/gtest.h>

#include <map>

using namespace fer;

namespace {

// Lists of a few fields; every other field offers one value (hidden).
TAttributLabels Labels()
{
    // Static, so the List lambda can use the map without capturing it, even after this function
    // has returned.
    static const std::map<QString, QStringList> lists = {
        {QStringLiteral("MotorAttr1"), {"Sans objet", "Direct", "Etoile-triangle"}},
        {QStringLiteral("MotorAttr2a"), {"Sans objet", "Un sens de marche", "Deux sens de marche"}},
        {QStringLiteral("MotorAttr2b"), {"Sans objet", "Démarreur progressif", "Variateur de vitesse"}},
        {QStringLiteral("MotorAttr3a"), {"Sans objet", "Une vitesse", "Deux vitesses"}},
        {QStringLiteral("LightAttr1"), {"Sans objet", "Minuterie"}},
    };
    TAttributLabels labels;
    labels.List = [](const QString& field) {
        const auto it = lists.find(field);
        return it == lists.end() ? QStringList{QStringLiteral("Sans objet")} : it->second;
    };
    // The field name inside the caption lets a test see which name the manager asked for.
    labels.Caption = [](const QString& field) { return QStringLiteral("<%1>").arg(field); };
    return labels;
}

// Keeps the last visibility, caption and list reported for each attribute number. Watch stores
// lambdas that hold this object's address, so it must stay in place and outlive the manager's
// events.
struct Seen {
    std::map<int, bool> visible;
    std::map<int, QString> caption, list;
    void Watch(TAttributsManager& m)
    {
        m.FOnAttributVisible = [this](TUnAttribut& a, bool v) { visible[a.AttrID] = v; };
        m.FOnAttributListe = [this](TUnAttribut& a, const QString& c, const QString& l) {
            caption[a.AttrID] = c;
            list[a.AttrID] = l;
        };
    }
};

TEST(AttributsManager, EachKindHasItsFamilyAndAnAttributeShowsWithMoreThanOneValue)
{
    TAttributsManager m(1, Labels());
    Seen seen;
    // The handlers go in before SetEvents because that call already reports the attributes; hooked
    // later, they would miss those first events.
    seen.Watch(m);
    m.SetEvents();
    EXPECT_EQ(m.Attribut(1).NameAttr, "MotorAttr1");
    EXPECT_EQ(m.Attribut(3).NameAttr, "MotorAttr3");
    EXPECT_TRUE(seen.visible[1]);
    EXPECT_FALSE(seen.visible[2]);
    EXPECT_EQ(seen.caption[1], "<MotorAttr1>");
    // The handler receives the values as one text joined by line feeds, not as a QStringList.
    EXPECT_EQ(seen.list[1], "Sans objet\nDirect\nEtoile-triangle");
    m.ChangeTypeRecepteur(3);
    EXPECT_EQ(m.Attribut(1).NameAttr, "LightAttr1");
    EXPECT_TRUE(seen.visible[1]);
    // A kind outside 1-11 keeps the family it had.
    m.ChangeTypeRecepteur(12);
    EXPECT_EQ(m.Famille(), "LightAttr");
    // The static lookup gives an empty family for kind 0, whereas ChangeTypeRecepteur on a live
    // manager leaves the old family in place for an unknown kind.
    EXPECT_EQ(TAttributsManager::FamilleOf(7), "BusTSysAttr");
    EXPECT_EQ(TAttributsManager::FamilleOf(0), "");
}

// Kind 0 has an empty family, so SetEvents names no attribute and raises no visibility event: the
// map stays empty rather than holding false entries.
TEST(AttributsManager, NoFamilyMeansNoUpdate)
{
    TAttributsManager m(0, Labels());
    Seen seen;
    seen.Watch(m);
    m.SetEvents();
    EXPECT_TRUE(m.Attribut(1).NameAttr.isEmpty());
    EXPECT_TRUE(seen.visible.empty());
}

// The motor's starting mode decides what attribute 2 means and whether
// attribute 3 shows.
TEST(AttributsManager, TheMotorsStartingModeNamesTheNextAttributes)
{
    // value1 and value2 are the values of attributes 1 and 2; the rest is what the rule must give.
    // In row {2, 1}, mode 2 turns attribute 2 into MotorAttr2a and its value 1 turns attribute 3
    // into MotorAttr3a. In row {7, 1}, attribute 2 shows under its plain name although Labels
    // gives MotorAttr2 a single value, so here the rule decides and not the length of the list.
    struct Case {
        int value1, value2;
        const char* name2;
        bool shown2;
        const char* name3;
        bool shown3;
    } cases[] = {
        {0, 0, "MotorAttr2", false, "MotorAttr3", false},
        {1, 0, "MotorAttr2a", true, "MotorAttr3", false},
        {2, 1, "MotorAttr2a", true, "MotorAttr3a", true},
        {5, 2, "MotorAttr2a", true, "MotorAttr3a", true},
        {6, 2, "MotorAttr2b", true, "MotorAttr3", false},
        {7, 1, "MotorAttr2", true, "MotorAttr3", false},
    };
    for (const Case& c : cases) {
        // A new manager for each row, so that no name set by one row can reach the next.
        TAttributsManager m(1, Labels());
        m.SetEvents();
        std::map<int, bool> shown;
        m.TraitementCircuitsMoteursAttr1(c.value1, c.value2, [&](TUnAttribut& a, bool v) { shown[a.AttrID] = v; });
        EXPECT_EQ(m.Attribut(2).NameAttr, c.name2) << c.value1 << " " << c.value2;
        EXPECT_EQ(shown[2], c.shown2) << c.value1 << " " << c.value2;
        EXPECT_EQ(m.Attribut(3).NameAttr, c.name3) << c.value1 << " " << c.value2;
        EXPECT_EQ(shown[3], c.shown3) << c.value1 << " " << c.value2;
    }
}

TEST(AttributsManager, LightingMiscellaneousDriveAndInternalRules)
{
    TAttributsManager m(3, Labels());
    m.SetEvents();
    std::map<int, bool> shown;
    const auto watch = [&](TUnAttribut& a, bool v) { shown[a.AttrID] = v; };
    for (const auto& [value, name] : std::map<int, const char*>{{0, "LightAttr2"}, {3, "LightAttr2a"}, {6, "LightAttr2b"}}) {
        m.TraitementCircuitsEclairage(value, watch);
        EXPECT_EQ(m.Attribut(2).NameAttr, name) << value;
        EXPECT_EQ(shown[2], value != 0) << value;
    }
    m.ChangeTypeRecepteur(5);
    // The map is walked in key order, so 10 comes last and shows the name going back from
    // MiscAttr2b to MiscAttr2.
    for (const auto& [value, name] : std::map<int, const char*>{{1, "MiscAttr2a"}, {6, "MiscAttr2b"}, {10, "MiscAttr2"}}) {
        m.TraitementCircuitsDivers(value, watch);
        EXPECT_EQ(m.Attribut(2).NameAttr, name) << value;
        EXPECT_EQ(shown[2], value == 1 || value == 6) << value;
    }
    m.ChangeTypeRecepteur(10);
    m.TraitementVariateur(1, watch);
    EXPECT_TRUE(shown[2]);
    EXPECT_EQ(m.Attribut(2).NameAttr, "SBusAttr2") << "no renaming";
    m.TraitementVariateur(2, watch);
    EXPECT_FALSE(shown[2]);
    m.ChangeTypeRecepteur(11);
    m.TraitementMesure(watch);
    EXPECT_EQ(m.Attribut(2).NameAttr, "InternAttr2b");
    EXPECT_FALSE(shown[3]);
    m.TraitementAuxCde(2, watch);
    EXPECT_EQ(m.Attribut(2).NameAttr, "InternAttr2d");
    EXPECT_EQ(m.Attribut(3).NameAttr, "InternAuxCdeAttr3b");
    EXPECT_TRUE(shown[3]);
    // The same manager has just been through value 2, so 0 must undo that renaming: attribute 3
    // goes from InternAuxCdeAttr3b back to InternAttr3 and is hidden.
    m.TraitementAuxCde(0, watch);
    EXPECT_EQ(m.Attribut(3).NameAttr, "InternAttr3");
    EXPECT_FALSE(shown[3]);
    // Without an event only the names change.
    m.TraitementAuxCde(3, {});
    // Calling an empty std::function throws, so the rule has to test the handler before using it.
    EXPECT_EQ(m.Attribut(3).NameAttr, "InternAuxCdeAttr3c");
}

} // namespace
