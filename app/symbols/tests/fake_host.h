/*
 * Answers the line builder's questions from plain fields, so a test sets up a project by filling
 * maps and scalars before the build. A board or circuit name missing from its map reads as not
 * found. Questions, circuit writes and beeps are recorded in questions, written and beeps, where a
 * test can inspect them after the build.
 */
#pragma once
// A project as the line builder sees it, answering from fields the tests set.
#include "records/rec_cir.h"
#include "records/rec_source.h"
#include "records/tt_rec.h"
#include "symbols/symbol_line_host.h"

#include <QHash>
#include <QStringList>

namespace fer::test {

struct TFakeHost : TSymbolLineHost {
    QHash<QString, int> levels;        // busbar -> levels
    QHash<QString, TRecCir> circuits;  // mark -> record
    QHash<QString, uint8_t> transfos;  // board -> TypeTransfo
    uint8_t schemaAmont = 1, natSource = 1, neutre = 0;
    // One flag serves two calls: yes is the answer of AskYesNo and also the result of
    // RepriseStyle.
    bool yes = false, validated = false;
    QStringList questions;
    int beeps = 0, written = 0;
    std::set<uint8_t> excluded;
    TRecSource normal{}, backup{};
    QString tgbtn;

    // A busbar the test did not list has 2 levels and an empty name has 0, so a circuit without a
    // busbar needs no entry.
    int NbNiveauJdb(const QString& jdb) override { return levels.value(jdb, jdb.isEmpty() ? 0 : 2); }
    bool LitCirByMark(const QString& mark, TRecCir& rec) override
    {
        if (!circuits.contains(mark))
            return false;
        rec = circuits.value(mark);
        return true;
    }
    bool LitBoard(const QString& name, TTRec& rec) override
    {
        if (!transfos.contains(name))
            return false;
        // The record is cleared first, so nothing from the caller's earlier use survives beside
        // TypeTransfo.
        rec = TTRec{};
        rec.Tab.TypeTransfo = transfos.value(name);
        return true;
    }
    uint8_t SchemaAmont() override { return schemaAmont; }
    uint8_t NatSourceNormale() override { return natSource; }
    uint8_t NeutreDistribution(const QString&) override { return neutre; }
    void PositionsThermiquesExclues(TRecCir&, std::set<uint8_t>& out) override { out = excluded; }
    QString StyleStdOfKind(uint8_t kind) override { return QStringLiteral("STD%1").arg(kind); }
    bool RepriseStyle(const QString&, TRecCir& rec, bool& keepsNothing) override
    {
        keepsNothing = false;
        return yes;
    }
    bool AskYesNo(const QString& q) override
    {
        questions << q;
        return yes;
    }
    void EditCircuit(TRecCir&) override {}
    void EcritCircuit(const TRecCir&) override { ++written; }
    bool EditDistribution(TTRec&) override { return validated; }
    void Beep() override { ++beeps; }
    bool TabIsTGBTN(const QString& board) override { return board == tgbtn; }
    bool TabIsTGBTS(const QString&) override { return false; }
    // Hands out the fake's own record, so whatever is written through the pointer stays visible in
    // normal or backup.
    TRecSource* SourceRecord(bool normale) override { return normale ? &normal : &backup; }
};

} // namespace fer::test
