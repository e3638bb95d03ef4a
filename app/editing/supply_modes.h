#pragma once
// Supply modes carried down the distribution tree (1 normal only, 2 both,
// 3 backup only): the circuits under a busbar, the distributions a circuit
// feeds, their circuits and the associated circuits of each. A board fed by
// two distinct circuits (separate networks) keeps its own mode. Every walk
// enters a distribution once; a loop ends with C104.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
union TTRec;

// A board whose normal and backup feeders are both set and differ.
bool NetSSepares(const TTRec& rec);

// Circuits `first`..`last` (1-based, clamped) of the circuit list that lie on
// `distrib` (every one with `all`) take `mode`, with their associated circuits.
void MajModeCirs(TProjectDocument& doc, const QString& distrib, int first, int last, bool all, uint8_t mode);
// The associated circuits of base circuit `repCir` on `distrib` take `mode`.
void MajModeCirsAsso(TProjectDocument& doc, const QString& distrib, const QString& repCir, uint8_t mode);
// Links distribution `distrib` to its feeder `repCir` for `mode`.
void MajLienAmontDist(TProjectDocument& doc, uint8_t mode, const QString& distrib, const QString& repCir);
// The subtree of distribution `repTab` takes `mode`.
void MaJModeDist(TProjectDocument& doc, const QString& repTab, uint8_t mode);
// The circuits under busbar `jdb` of `distrib` and what they feed take `mode`.
void MajModeJdb(TProjectDocument& doc, const QString& distrib, const QString& jdb, uint8_t mode);
// After circuit `repCir` (on `distAmont`, under busbar `jdbAm` when set) was
// given `modeCir`: the mode it really takes from its upstream, carried below
// it (its busbar `jdbAv`, the distribution `distrib` it feeds); the tree is
// rebuilt when `distrib` leaves the supply shown. Returns the mode applied.
uint8_t MaJModeArbo(TProjectDocument& doc, const QString& distrib, const QString& distAmont, const QString& jdbAv,
                    uint8_t modeCir, const QString& repCir, const QString& jdbAm);

} // namespace fer
