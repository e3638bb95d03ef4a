// The project an import leaves, held against the project before it: each
// case changes a small project as an import might, with what the rows asked
// to delete, named or renamed, and lists the records that break the rule
// (none: the import's result may stand).
//
//   SOURCE -> TGBT (C1, C2, C5 -> TD1, C8 -> TD2)
//             TD1  (C6 with its associated circuit C6-1, C7; a UPS)
//             TD2  (C9)
#include "exchange/import_project_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fer;

namespace {

using K = TCheckedKind;

// Each call builds a fresh copy, so a case can change its project freely. The members stand in the
// order kind, identifier, name, On, OnId, Feeds, Feeders. The sixth one, Feeds, is the
// distribution a circuit feeds, but for the associated circuit C6-1 it is the circuit it goes
// with, C6. The UPS has both the name TD1 and the identifier {B2} of its board.
TProjectRecords Project()
{
    TProjectRecords p;
    // The supplies are plain names kept apart from the records: TGBT names SOURCE as its feeder
    // although no record is called that.
    p.Supplies = {"SOURCE"};
    p.Records = {
        {K::Board, "{B1}", "TGBT", {}, {}, {}, {"SOURCE", ""}},
        {K::Board, "{B2}", "TD1", {}, {}, {}, {"C5", ""}},
        {K::Board, "{B3}", "TD2", {}, {}, {}, {"C8", ""}},
        {K::Circuit, "{C1}", "C1", "TGBT", {}, {}, {}},
        {K::Circuit, "{C2}", "C2", "TGBT", {}, {}, {}},
        {K::Circuit, "{C5}", "C5", "TGBT", {}, "TD1", {}},
        {K::Circuit, "{C8}", "C8", "TGBT", {}, "TD2", {}},
        {K::Circuit, "{C6}", "C6", "TD1", {}, {}, {}},
        {K::Circuit, "{C7}", "C7", "TD1", {}, {}, {}},
        {K::Circuit, "{C9}", "C9", "TD2", {}, {}, {}},
        {K::AssociatedCircuit, "{A1}", "C6-1", "TD1", {}, "C6", {}},
        {K::Ups, "{B2}", "TD1", "TD1", "{B2}", {}, {}},
        {K::Route, "{R1}", "TGBT;TD1", {}, {}, {}, {}},
    };
    return p;
}

// Finds by exact name, case included, and returns the first match: "TD1" gives the board, since it
// comes before the UPS of the same name. The pointer goes into Records, so use it before a record
// is added or removed. Once a record is renamed, only its new name finds it.
TCheckedRecord* Record(TProjectRecords& p, const char* name)
{
    for (TCheckedRecord& r : p.Records)
        if (r.Name == QLatin1String(name))
            return &r;
    // ADD_FAILURE marks the test failed but goes on, so callers, which dereference the result at
    // once, still need a record to write to.
    ADD_FAILURE() << "no record " << name;
    static TCheckedRecord none;
    return &none;
}

// Takes out all the records that have one of the names, whatever their kind: "TD1" removes the
// board and its UPS together. Unlike Record, a name that matches nothing is passed over without a
// failure.
void Remove(TProjectRecords& p, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        p.Records.erase(std::remove_if(p.Records.begin(), p.Records.end(),
                                       [n](const TCheckedRecord& r) { return r.Name == QLatin1String(n); }),
                        p.Records.end());
}

// One change and the breaks it must give. The optional earlier step runs on the project before it
// is copied, so what it does is in both states and counts as already there; change touches only
// the copy and the asks.
struct Case {
    const char* what;
    std::function<void(TProjectRecords& after, TImportAsks& asks)> change;
    // Each record broken, as "<name>: <fragment of the reason>".
    QStringList breaks;
    // A change of the project before the import, kept after it.
    std::function<void(TProjectRecords& before)> earlier = {};
};

const Case kCases[] = {
    {"nothing changed", [](TProjectRecords&, TImportAsks&) {}, {}},
    {"a circuit no row asked to delete, lost",
     [](TProjectRecords& a, TImportAsks&) { Remove(a, {"C6"}); },
     {"C6: ne serait plus dans l'affaire, alors qu'aucune ligne ne le supprime",
      "C6-1: accompagnerait le circuit « C6 », qui n'est pas dans l'affaire"}},
    {"a circuit asked deleted",
     [](TProjectRecords& a, TImportAsks& asks) {
         Remove(a, {"C7"});
         // An ask names its record by kind, identifier and name as they were before the import.
         asks.Deleted.push_back({K::Circuit, "{C7}", "C7"});
     },
     {}},
    {"a circuit asked deleted by its name",
     [](TProjectRecords& a, TImportAsks& asks) {
         Remove(a, {"C7"});
         // With no identifier the ask is matched by name, without regard to case: "c7" accounts
         // for the loss of C7.
         asks.Deleted.push_back({K::Circuit, {}, "c7"});
     },
     {}},
    {"a board asked deleted takes its feeder, its circuits and its UPS",
     [](TProjectRecords& a, TImportAsks& asks) {
         // Only the board is asked deleted below, yet the loss of its feeder C5, of C6, C7 and
         // C6-1 on it and of its UPS is no break. The route TGBT;TD1 stays and is not reported
         // either.
         Remove(a, {"TD1", "C5", "C6", "C7", "C6-1"});
         a.Records.erase(std::remove_if(a.Records.begin(), a.Records.end(),
                                        [](const TCheckedRecord& r) { return r.Kind == K::Ups; }),
                         a.Records.end());
         asks.Deleted.push_back({K::Board, "{B2}", "TD1"});
     },
     {}},
    {"a feeder asked deleted takes what it feeds",
     [](TProjectRecords& a, TImportAsks& asks) {
         // The same rule seen from the circuit: deleting C8 accounts for the board TD2 it feeds,
         // and through that board for C9.
         Remove(a, {"TD2", "C8", "C9"});
         asks.Deleted.push_back({K::Circuit, "{C8}", "C8"});
     },
     {}},
    {"a board asked deleted would take a circuit a row named",
     [](TProjectRecords& a, TImportAsks& asks) {
         Remove(a, {"TD2", "C8", "C9"});
         asks.Deleted.push_back({K::Board, "{B3}", "TD2"});
         // A circuit that a row names must outlive the deletion of its board. C8 and TD2 are still
         // covered by the ask, so C9 alone is reported.
         asks.Named.push_back({K::Circuit, "{C9}", "C9"});
     },
     {"C9: ne serait plus dans l'affaire"}},
    {"a circuit moved to no distribution",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C6")->On = "TD9"; },
     {"C6: serait sur « TD9 », qui n'est ni un tableau ni une canalisation préfabriquée de l'affaire"}},
    {"a board renamed without its circuits",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "TD2")->Name = "TD3"; },
     {"TD3: serait alimenté par le circuit « C8 », qui ne l'alimente pas",
      "C8: alimenterait « TD2 », qui n'est pas une distribution de l'affaire",
      "C9: serait sur « TD2 », qui n'est ni un tableau ni une canalisation préfabriquée de l'affaire"}},
    {"a board renamed with its circuits",
     [](TProjectRecords& a, TImportAsks&) {
         // The links below are written "td3" and "TD3 " on purpose: a reference finds its board
         // whatever the case and with a blank at the end.
         Record(a, "TD2")->Name = "TD3";
         Record(a, "C8")->Feeds = "td3";
         Record(a, "C9")->On = "TD3 ";
     },
     {}},
    {"a board fed by a circuit that feeds another",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "TD2")->Feeders = {"C5"}; },
     {"TD2: serait alimenté par le circuit « C5 », qui ne l'alimente pas",
      "C8: alimenterait « TD2 », qui ne le compte pas parmi ses circuits amont"}},
    {"a board fed by nothing of the project",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "TD2")->Feeders = {"C99"}; },
     {"TD2: serait alimenté par « C99 », qui n'est ni un circuit ni une source de l'affaire",
      "C8: alimenterait « TD2 », qui ne le compte pas parmi ses circuits amont"}},
    {"an associated circuit left without its circuit",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C6")->Name = "C66"; },
     {"C6-1: accompagnerait le circuit « C6 », qui n'est pas dans l'affaire"}},
    {"a UPS left without its board",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "TD1")->Id = "{B9}"; },
     {"TD1: ne serait plus dans l'affaire", "TD1: serait sur le tableau « TD1 », qui n'est pas dans l'affaire"}},
    {"a route lost",
     [](TProjectRecords& a, TImportAsks&) { Remove(a, {"TGBT;TD1"}); },
     {"TGBT;TD1: ne serait plus dans l'affaire"}},
    {"two circuits one name under the project's upper case",
     [](TProjectRecords& a, TImportAsks&) {
         // The upper case of ß is SS, so "straße" becomes "STRASSE" and meets C1's new name.
         // Neither circuit feeds or carries anything, so the clash is the one break, reported on
         // the second of the two.
         Record(a, "C1")->Name = "STRASSE";
         Record(a, "C2")->Name = "straße";
     },
     {"straße: porterait le même repère que le circuit STRASSE : l'un et l'autre s'écrivent « STRASSE » en "
      "majuscules"}},
    {"a new board named as a board of the project",
     [](TProjectRecords& a, TImportAsks&) {
         // SOURCE feeds the new board, so its place in the tree is right and only its name is at
         // fault. The clash is with the board TD1; the UPS that bears the same name as its board
         // is no clash, as the case with nothing changed shows.
         a.Records.push_back({K::Board, "{B4}", "td1", {}, {}, {}, {"SOURCE"}});
     },
     {"td1: porterait le même repère que le tableau TD1"}},
    {"a new circuit on no distribution",
     [](TProjectRecords& a, TImportAsks&) {
         // A record that was not in the project before has nothing to be compared with, but its
         // place is still checked.
         a.Records.push_back({K::Circuit, "{C10}", "C10", "TD9", {}, {}, {}});
     },
     {"C10: serait sur « TD9 »"}},
    {"a feeder put on the board it feeds",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C5")->On = "TD1"; },
     {"TD1: serait alimenté depuis sa propre arborescence (bouclage)"}},
    {"two feeders each put on the other's board",
     [](TProjectRecords& a, TImportAsks&) {
         // TD1 is fed by C5, now on TD2, which is fed by C8, now on TD1: neither board reaches the
         // supply any more. Both boards are reported, but not the circuits they carry.
         Record(a, "C5")->On = "TD2";
         Record(a, "C8")->On = "TD1";
     },
     {"TD1: serait alimenté depuis sa propre arborescence (bouclage)",
      "TD2: serait alimenté depuis sa propre arborescence (bouclage)"}},
    {"a record misplaced before the import, as it was",
     [](TProjectRecords&, TImportAsks&) {},
     {},
     [](TProjectRecords& b) { Record(b, "C7")->On = "TDX"; }},
    {"a record misplaced before the import, moved to another wrong place",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C7")->On = "TDY"; },
     {"C7: serait sur « TDY », qui n'est ni un tableau ni une canalisation préfabriquée de l'affaire"},
     [](TProjectRecords& b) { Record(b, "C7")->On = "TDX"; }},
    {"two boards one name under the project's upper case, the one feeding the other",
     [](TProjectRecords& a, TImportAsks&) {
         // With C8 on TD1 from the start, one board feeds the other. If links were followed by
         // upper-cased names, C8 would stand on STRASSE and feed STRASSE, which looks like a loop;
         // only the name clash is expected. The UPS still says it is on "TD1", and no break is
         // expected for it because its OnId remains {B2}.
         Record(a, "TD1")->Name = "STRASSE";
         Record(a, "TD2")->Name = "straße";
         Record(a, "C5")->Feeds = "STRASSE";
         for (const char* on : {"C6", "C7", "C6-1", "C8"})
             Record(a, on)->On = "STRASSE";
         Record(a, "C8")->Feeds = "straße";
         Record(a, "C9")->On = "straße";
     },
     {"straße: porterait le même repère que le tableau STRASSE : l'un et l'autre s'écrivent « STRASSE » en "
      "majuscules"},
     [](TProjectRecords& b) { Record(b, "C8")->On = "TD1"; }},
    {"a board named as the supply",
     [](TProjectRecords& a, TImportAsks&) {
         // The supply is SOURCE, so the clash is found whatever the case. The links of C8 and C9
         // follow the new name to keep this the only break.
         Record(a, "TD2")->Name = "source";
         Record(a, "C8")->Feeds = "source";
         Record(a, "C9")->On = "source";
     },
     {"source: porterait le repère « source », qui est celui d'une source de l'affaire"}},
    {"a record the project's reader would not read back",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C9")->Fault = "ne se relit pas à sa place dans le fichier"; },
     {"C9: ne se relit pas à sa place dans le fichier"}},
    {"a record the reader did not read back before the import, as it was",
     [](TProjectRecords&, TImportAsks&) {},
     {},
     [](TProjectRecords& b) { Record(b, "TGBT;TD1")->Fault = "n'a pas ses deux extrémités"; }},
    {"a circuit the import deletes, still there",
     [](TProjectRecords&, TImportAsks& asks) { asks.Deleted.push_back({K::Circuit, "{C7}", "C7"}); },
     {"C7: serait encore dans l'affaire, alors que l'importation le supprime"}},
    {"a record without identifier, kept at its place",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C2")->Name = "C22"; },
     {},
     [](TProjectRecords& b) { Record(b, "C2")->Id = "@4096"; }},
    {"a record without identifier given one, at its place",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "C2")->Id = "{C2X}"; },
     {},
     [](TProjectRecords& b) {
         Record(b, "C2")->Id = "@4096";
         // The project is copied after this step, so Place is the same before and after while the
         // identifier changes to {C2X}. That is what still pairs the two records; without it C2
         // would count as lost.
         Record(b, "C2")->Place = "@4096";
     }},
    {"a board renamed as asked, with its circuits",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "TD2")->Name = "TD3";
         Record(a, "C8")->Feeds = "TD3";
         Record(a, "C9")->On = "TD3";
         // A rename holds the record as it was, then the identifier asked, then the name asked; an
         // empty one asks for nothing. The name is compared without regard to case: "td3" is met
         // by TD3.
         asks.Renamed.push_back({{K::Board, "{B3}", "TD2"}, {}, "td3"});
     },
     {}},
    {"a board asked another reference that keeps its own",
     [](TProjectRecords&, TImportAsks& asks) { asks.Renamed.push_back({{K::Board, "{B3}", "TD2"}, {}, "TD3"}); },
     {"TD2: porterait le repère « TD2 » et non « TD3 », que le fichier lui donne"}},
    {"a board given the identifier asked",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "TD2")->Id = "{B9}";
         // The identifier asked is also compared without regard to case: "{b9}" is met by {B9}.
         // The next case makes the same change without this ask, and the board then counts as
         // lost.
         asks.Renamed.push_back({{K::Board, "{B3}", "TD2"}, "{b9}", "TD2"});
     },
     {}},
    {"a board given an identifier no row asked",
     [](TProjectRecords& a, TImportAsks&) { Record(a, "TD2")->Id = "{B9}"; },
     {"TD2: ne serait plus dans l'affaire"}},
    {"a UPS follows the identifier its board is asked",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "TD1")->Id = "{B8}";
         // The UPS is picked by its kind, because Record(a, "TD1") would give the board again. Its
         // own identifier and the one of its board move together, and the ask, which speaks of the
         // board alone, accounts for both.
         for (TCheckedRecord& r : a.Records)
             if (r.Kind == K::Ups)
                 r.Id = r.OnId = "{B8}";
         asks.Renamed.push_back({{K::Board, "{B2}", "TD1"}, "{B8}", {}});
     },
     {}},
    {"renames asked one after the other, each from the name the last gave",
     [](TProjectRecords& a, TImportAsks& asks) {
         // The identifier is changed while the board can still be found as TD2; after the next
         // line only TD3 finds it.
         Record(a, "TD2")->Id = "{B9}";
         Record(a, "TD2")->Name = "TD3";
         Record(a, "C8")->Feeds = "TD3";
         Record(a, "C9")->On = "TD3";
         asks.Renamed.push_back({{K::Board, "{B3}", "TD2"}, "{B9}", "TD3"});
         // This row starts from what the first one gave, {B9} and TD3, and asks for the same
         // again. It has to be followed back to {B3}, and as it asks for nothing different it is
         // no contradiction.
         asks.Renamed.push_back({{K::Board, "{B9}", "TD3"}, "{B9}", "TD3"});
         asks.Named.push_back({K::Board, "{B9}", "TD3"});
     },
     {}},
    {"a board asked two references",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "TD2")->Name = "TD4";
         Record(a, "C8")->Feeds = "TD4";
         Record(a, "C9")->On = "TD4";
         // The two asks are joined by {B3}, the second already starting from the name TD3. The
         // project agrees with the last one, TD4, but the contradiction is reported all the same,
         // under the name the board had before, TD2.
         asks.Renamed.push_back({{K::Board, "{B3}", "TD2"}, {}, "TD3"});
         asks.Renamed.push_back({{K::Board, "{B3}", "TD3"}, {}, "TD4"});
     },
     {"TD2: serait nommé de deux façons : « TD3 » et « TD4 »"}},
    {"a circuit asked its own reference and another",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "C9")->Name = "C10";
         // Asking a record to keep its own name counts as an ask, so C9 here and C10 in the next
         // row contradict each other.
         asks.Renamed.push_back({{K::Circuit, "{C9}", "C9"}, "{C9}", "C9"});
         asks.Renamed.push_back({{K::Circuit, "{C9}", "C9"}, "{C9}", "C10"});
     },
     {"C9: serait nommé de deux façons : « C9 » et « C10 »"}},
    {"a circuit asked two identifiers",
     [](TProjectRecords& a, TImportAsks& asks) {
         Record(a, "C9")->Id = "{C9B}";
         asks.Renamed.push_back({{K::Circuit, "{C9}", "C9"}, "{C9A}", {}});
         // This ask starts from {C9A}, which C9 has only by the ask above, so the two are
         // recognised as one circuit only when they are followed in order.
         asks.Renamed.push_back({{K::Circuit, "{C9A}", "C9"}, "{C9B}", {}});
     },
     {"C9: recevrait deux identifiants : « {C9A} » et « {C9B} »"}},
    {"a circuit given the identifier of another it is written over",
     [](TProjectRecords& a, TImportAsks& asks) {
         Remove(a, {"C1"});
         // {C2} already belongs to C2, which is still in the project. The loss of C1 is therefore
         // told as a merge with C2 and not a second time as a missing record.
         asks.Renamed.push_back({{K::Circuit, "{C1}", "C1"}, "{C2}", "C1"});
     },
     {"C1: serait confondu avec le circuit C2, dont il prendrait l'identifiant"}},
    {"a circuit asked deleted once renamed",
     [](TProjectRecords& a, TImportAsks& asks) {
         Remove(a, {"C7"});
         asks.Renamed.push_back({{K::Circuit, "{C7}", "C7"}, "{C7B}", "C77"});
         // The deletion speaks of C77 and {C7B}, which the rename has just asked for. Followed
         // back, it is C7 of the project before, whose absence is then accounted for.
         asks.Deleted.push_back({K::Circuit, "{C7B}", "C77"});
     },
     {}},
};

} // namespace

// Runs the whole table through CheckImportedProject, with the case's title in the trace so that a
// failure tells which case it comes from.
TEST(ImportProjectCheck, EveryRecordNoRowAskedToDeleteStandsUnderItsOwnNameOnATreeWithoutLoop)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TProjectRecords before = Project();
        if (c.earlier)
            c.earlier(before);
        // The copy must come after the earlier step and before change: otherwise an old fault
        // would look new, or the change would show on both sides.
        TProjectRecords after = before;
        TImportAsks asks;
        c.change(after, asks);
        QStringList said;
        for (const TRecordBreak& b : CheckImportedProject(before, after, asks))
            said << b.Name + QStringLiteral(": ") + b.Why;
        // The count catches a break that nobody expected, the loop below one that is missing.
        // Expected texts are only the start of a reason and their order is free, so a case may
        // leave out the end of a long sentence.
        EXPECT_EQ(said.size(), c.breaks.size()) << said.join('\n').toStdString();
        for (const QString& expected : c.breaks)
            EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const QString& s) { return s.startsWith(expected); }))
                << expected.toStdString() << "\nsaid:\n"
                << said.join('\n').toStdString();
    }
}

// The sentence is built from the kind, which gives the noun and its article ("Le circuit", "La
// canalisation préfabriquée", "L'ASI"), then the name, then the reason as it stands. Without a
// break there is not even the heading line.
TEST(ImportProjectCheck, TheRefusalNamesEachRecordAfterALineThatSaysNothingIsKept)
{
    EXPECT_TRUE(ImportRefusalLines({}).isEmpty());
    const QStringList lines = ImportRefusalLines({{K::Circuit, "C6", "ne serait plus dans l'affaire"},
                                                  {K::Trunking, "KAN1", "serait alimentée par « C99 »"},
                                                  {K::Ups, "TD1", "serait sur le tableau « TD1 »"}});
    // One heading and three records make four lines. ASSERT stops the test here, as the lines
    // below are read by index.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("L'importation est refusée et rien n'en est gardé")));
    EXPECT_EQ(lines[1], QStringLiteral("Le circuit C6 ne serait plus dans l'affaire"));
    EXPECT_EQ(lines[2], QStringLiteral("La canalisation préfabriquée KAN1 serait alimentée par « C99 »"));
    EXPECT_EQ(lines[3], QStringLiteral("L'ASI TD1 serait sur le tableau « TD1 »"));
}
