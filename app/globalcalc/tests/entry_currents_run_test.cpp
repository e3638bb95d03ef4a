// A calculation run works out each circuit's design current once: before it
// sums its boards, from the circuit's entries; the circuit's preparation
// takes it again where those entries are unchanged. The current reads
// nothing of the circuit's record beside the entries it is kept by.
#include "batch_work_fixture.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "records/rec_cir.h"
#include "sizing/entry_currents.h"

#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using namespace fer;
using namespace fer::test;

namespace {

// The bytes of a circuit's record that its design current is worked from.
bool EntryByte(std::size_t at)
{
    const std::pair<std::size_t, std::size_t> entries[] = {
        {offsetof(TRecCir, DataSais), sizeof(TCirDataSais)},
        {offsetof(TRecCir, ContenuRecepteur), sizeof(TContenu)},
        {offsetof(TRecCir, CirAttr1), 1},
        {offsetof(TRecCir, UsePStd), 1},
        {offsetof(TRecCir, IDPuisStd), sizeof(int16_t)},
        {offsetof(TRecCir, Rendement), sizeof(float)},
        {offsetof(TRecCir, CtrlX2) + offsetof(TCirCtrlX2, RepAval), sizeof(WideText<26>)},
    };
    for (const auto& [from, size] : entries)
        if (at >= from && at < from + size)
            return true;
    return false;
}

struct RunDesignCurrents : BatchWork {
    // A copy of shipped sample `name` in `folder`.
    QString Sample(const QString& name, const QString& folder)
    {
        return CopyInto(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(name), folder, name);
    }
    // The circuits of the project a run works the design current of.
    static int Worked(TMDIChild& doc)
    {
        int n = 0;
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            TRecCir r{};
            if (doc.LitCir(i, r) && r.DataSais.TypRecepteur != 11 && !r.DataSais.Verrou)
                ++n;
        }
        return n;
    }
    static void MarkAll(TMDIChild& doc)
    {
        for (int i = 1; i <= doc.Circuits().Count(); ++i)
            if (TIdx* e = doc.Circuits().GetIdx(i))
                e->Etat = 2;
    }
};

TEST_F(RunDesignCurrents, EachCircuitsCurrentIsWorkedOutOnceInARun)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        const QString file = Sample(QLatin1String(name), QLatin1String(name));
        TProjectWindow window;
        ASSERT_TRUE(window.Open(file)) << name;
        TMDIChild& doc = window.Document();
        ASSERT_NE(doc.PuisStd, nullptr) << name;
        for (int run = 0; run < 2; ++run) {
            MarkAll(doc);
            CalculGlobalAffaire(doc, false, false);
            EXPECT_EQ(TCourantsDuCalcul::ReprisAuDernierCalcul(), Worked(doc)) << name << ", run " << run + 1;
        }
        doc.SetAffModified(false);
    }
}

TEST_F(RunDesignCurrents, ACircuitWhoseEntriesMoveAfterTheyWereReadIsWorkedOutAgain)
{
    const QString file = Sample(QStringLiteral("Exemple"), QStringLiteral("moved"));
    TProjectWindow window;
    ASSERT_TRUE(window.Open(file));
    TMDIChild& doc = window.Document();
    // C5 is given the backup supply under a board fed by the normal one only:
    // its preparation gives it its board's supply mode after the run read its
    // entries.
    const int n = doc.Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(n, 0);
    TRecCir c5{};
    ASSERT_TRUE(doc.LitCir(n, c5));
    ASSERT_EQ(c5.DataSais.ModeCir, 1);
    c5.DataSais.ModeCir = 3;
    ASSERT_TRUE(doc.EcritCir(n, c5, false, nullptr));
    MarkAll(doc);
    CalculGlobalAffaire(doc, false, false);
    TRecCir after{};
    ASSERT_TRUE(doc.LitCir(n, after));
    ASSERT_EQ(after.DataSais.ModeCir, 1) << "the preparation gives the circuit its board's supply mode";
    EXPECT_LT(TCourantsDuCalcul::ReprisAuDernierCalcul(), Worked(doc));
    // Its current is the one its final entries give.
    TRecCir again = after;
    CourantRecepteur(doc, again);
    EXPECT_FLOAT_EQ(again.DataResult.IBC, after.DataResult.IBC);
    doc.SetAffModified(false);
}

TEST_F(RunDesignCurrents, ACircuitsCurrentReadsNothingOfItsRecordButItsEntries)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        const QString file = Sample(QLatin1String(name), QStringLiteral("bytes_%1").arg(name));
        TProjectWindow window;
        ASSERT_TRUE(window.Open(file)) << name;
        TMDIChild& doc = window.Document();
        ASSERT_NE(doc.PuisStd, nullptr) << name;
        CalculGlobalAffaire(doc, false, false);
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            TRecCir worked{};
            if (!doc.LitCir(i, worked) || worked.DataSais.TypRecepteur == 11)
                continue;
            CourantRecepteur(doc, worked);
            // Worked out again from what it gave, it gives the same: the
            // preparation may take what the run worked out.
            TRecCir twice = worked;
            CourantRecepteur(doc, twice);
            ASSERT_EQ(std::memcmp(&twice, &worked, sizeof worked), 0)
                << name << " " << qPrintable(worked.DataSais.RepCir.text());
            // Any other byte of the record changed gives the same figures.
            std::vector<std::size_t> read;
            for (std::size_t at = 0; at < sizeof(TRecCir); ++at) {
                if (EntryByte(at))
                    continue;
                TRecCir changed = worked;
                reinterpret_cast<unsigned char*>(&changed)[at] ^= 0x5A;
                CourantRecepteur(doc, changed);
                reinterpret_cast<unsigned char*>(&changed)[at] = reinterpret_cast<const unsigned char*>(&worked)[at];
                if (std::memcmp(&changed, &worked, sizeof worked) != 0)
                    read.push_back(at);
            }
            EXPECT_TRUE(read.empty()) << name << " " << qPrintable(worked.DataSais.RepCir.text())
                                      << ": the current reads the byte at " << (read.empty() ? 0 : read.front())
                                      << " and " << (read.empty() ? 0 : read.size() - 1) << " more";
        }
        doc.SetAffModified(false);
    }
}

TEST_F(RunDesignCurrents, WhatTheCurrentSaysOfACircuitIsSaidAtItsPreparationToo)
{
    const QString file = Sample(QStringLiteral("Exemple"), QStringLiteral("unit"));
    TProjectWindow window;
    ASSERT_TRUE(window.Open(file));
    TMDIChild& doc = window.Document();
    // A motor's consumption in kVA: its unit is refused for the receiver.
    int motor = 0;
    TRecCir rec{};
    for (int i = 1; i <= doc.Circuits().Count() && motor == 0; ++i)
        if (doc.LitCir(i, rec) && rec.DataSais.TypRecepteur == 1)
            motor = i;
    ASSERT_GT(motor, 0) << "the sample has a motor";
    rec.DataSais.Consommation.setText(QStringLiteral("10kVA"));
    rec.UsePStd = false;
    rec.IDPuisStd = 0;
    ASSERT_TRUE(doc.EcritCir(motor, rec, false, nullptr));
    MarkAll(doc);
    CalculGlobalAffaire(doc, false, false);
    EXPECT_EQ(TCourantsDuCalcul::ReprisAuDernierCalcul(), Worked(doc));
    TRecCir after{};
    ASSERT_TRUE(doc.LitCir(motor, after));
    const QStringList why = doc.RaisonsErreur(after.DataSais.RepCir.text());
    EXPECT_TRUE(why.join('\n').contains(QStringLiteral("Unité de consommation interdite"))) << why.join('\n').toStdString();
    doc.SetAffModified(false);
}

} // namespace
