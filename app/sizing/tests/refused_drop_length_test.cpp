/*
 * Checks the memory of the last length that failed a check, which lets a caller recognise that
 * length when it comes round again. Avant notes the length and the circuit's vital data, Echec
 * marks what was noted as failed, and Revient compares a length and a record with that failure.
 * Echec therefore has to follow the Avant of the same attempt.
 */
#include "sizing/refused_drop_length.h"

#include <gtest/gtest.h>

#include <functional>

namespace fer {
namespace {

TEST(RefusedDropLength, OnlyTheLengthThatFailedWithTheSameVitalDataIsKnown)
{
    TRecCir rec{};
    rec.CirVital.IsVital = true;
    rec.CirVital.LongVital = 40;
    rec.CirVital.TempIncendie = 400;
    TChuteRefusee r;
    EXPECT_FALSE(r.Revient(120, rec)) << "nothing seen yet";
    r.Avant(120, rec);
    EXPECT_FALSE(r.Revient(120, rec)) << "checked but not failed";
    r.Echec();
    EXPECT_TRUE(r.Revient(120, rec));
    EXPECT_FALSE(r.Revient(121, rec));

    // The drops the check writes in the vital data do not count; what it reads does.
    struct TCas {
        const char* nom;
        std::function<void(TCirVital&)> change;
        bool connu;
    };
    // Every case changes one field and keeps the length at 120, so `connu` tells whether that
    // field takes part in the comparison.
    const TCas cas[] = {
        {"drop with the vital length", [](TCirVital& v) { v.VitalDU = 1.5f; }, true},
        {"drop without it", [](TCirVital& v) { v.DUCirSansVital = 2.5f; }, true},
        {"vital flag", [](TCirVital& v) { v.IsVital = false; }, false},
        {"fire duration", [](TCirVital& v) { v.DureeIncendie = 2; }, false},
        {"fire temperature", [](TCirVital& v) { v.TempIncendie = 300; }, false},
        {"vital length", [](TCirVital& v) { v.LongVital = 41; }, false},
        {"vital kind", [](TCirVital& v) { v.VitalCir = TTypeVital::tvSecurite; }, false},
        {"forced vital drop", [](TCirVital& v) { v.VitalDUForce = true; }, false},
        {"cable class", [](TCirVital& v) { v.VitalCableFR = TTypeFR1FR2::tfrFR; }, false},
    };
    for (const TCas& c : cas) {
        // A fresh copy keeps the changes from piling up from case to case.
        TRecCir autre = rec;
        c.change(autre.CirVital);
        EXPECT_EQ(r.Revient(120, autre), c.connu) << c.nom;
    }

    // A later failure replaces the length; a check that passes keeps the one failed last.
    r.Avant(110, rec);
    r.Echec();
    EXPECT_FALSE(r.Revient(120, rec));
    EXPECT_TRUE(r.Revient(110, rec));
    // Noted but not failed: 105 must neither become known nor push out 110.
    r.Avant(105, rec);
    EXPECT_TRUE(r.Revient(110, rec));
    EXPECT_FALSE(r.Revient(105, rec));
}

} // namespace
} // namespace fer
