#pragma once
// The selectivity step of the sizing: the circuit's protection against the
// normal and, in a project with a backup supply, the backup upstream
// protection; the worse result is kept with the side it comes from.
#include <cstdint>
#include <set>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TLigneSel;

// 10 to 204, lower is better; 200 and above: no selectivity established.
int NoteSelectiviteCir(const TProjectDocument& doc, const TRecCir& rec);

// Evaluates and keeps the selectivity of the circuit (`assoc`: the
// coordination row of the sizing, may be none; `codes`: the device's pole
// codes, not read here). The backup upstream data stand in for the normal
// ones only while the backup side is evaluated, and come back on every exit.
void CalculSelectiviteAmonts(TProjectDocument& doc, TRecCir& rec, const TLigneSel* assoc,
                             const std::set<uint8_t>* codes = nullptr);

} // namespace fer
