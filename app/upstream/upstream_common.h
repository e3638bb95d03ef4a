#pragma once
// Small shared steps of the upstream walks: reference comparison, contents
// classes, reading distributions and circuits of a project, the structure
// error.
#include "records/rec_cir.h"
#include "records/shared_enums.h"
#include "records/tt_rec.h"

#include <QString>
#include <cmath>

namespace fer {

class TProjectDocument;
class TSourceData;
struct TIdx;

namespace upstream {

inline bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// ref.toUpper(), the walks' key of a name: a name of plain ASCII units without
// small letters is its own key (most names are), others go through toUpper.
QString UpperKey(const QString& ref);
// The family of a catalogue file name: the name with its first "a." (any
// case) read as ".", without its extension, in capitals. Two files of one
// family have equal families.
QString FileFamily(QString file);
// FileFamily(a) == FileFamily(b), without building either text when both
// names are plain ASCII (the walk compares it for every circuit).
bool SameFileFamily(QStringView a, QStringView b);
inline uint8_t C(TContenu c) { return static_cast<uint8_t>(c); }
// Three-phase contents (1-4, 7).
inline bool Tri(TContenu c) { return (C(c) >= 1 && C(c) <= 4) || C(c) == 7; }
// Single-phase contents (5, 6, 10, 11).
inline bool Mono(TContenu c) { return C(c) == 5 || C(c) == 6 || C(c) == 10 || C(c) == 11; }
// Contents with a protective conductor or PEN (1, 2, 5, 7, 9, 11).
inline bool AvecPE(TContenu c) { return C(c) == 1 || C(c) == 2 || C(c) == 5 || C(c) == 7 || C(c) == 9 || C(c) == 11; }
// Contents with a neutral (2, 4, 5, 6).
inline bool AvecNeutre(TContenu c) { return C(c) == 2 || C(c) == 4 || C(c) == 5 || C(c) == 6; }
// Rounded to nearest, halves to even.
inline int Arrondi(double v) { return int(std::nearbyint(v)); }

QString ErreurStructure();
// The distribution feeding the circuit being calculated (FRecFer.Amont) and
// the one it feeds (FRecFer.Aval).
const TTRec& AmontRec(const TProjectDocument& doc);
const TTRec& AvalRec(const TProjectDocument& doc);
// Raised when the network's structure breaks or loops.
[[noreturn]] void ErreurStructureReseau();

bool IsTab(TProjectDocument& doc, const QString& ref);
bool IsKan(TProjectDocument& doc, const QString& ref);
bool IsTransfo(TProjectDocument& doc, const QString& ref);
// The board's index entry, null when absent.
const TIdx* TabIdx(TProjectDocument& doc, const QString& ref);
// The distribution record of `ref` (board, transformer or trunking), kept
// while nothing upstream changes; false when none.
bool LitDist(TProjectDocument& doc, const QString& ref, TTRec& rec);
// Circuit `rep` of the circuit list (a feeder or busbar circuit, whose writes
// count as upstream changes: kept while nothing upstream changes); false when none.
bool LitCirRep(TProjectDocument& doc, const QString& rep, TRecCir& rec);
// The same kept records without a copy, valid while nothing upstream changes;
// null when none.
const TTRec* DistRef(TProjectDocument& doc, const QString& ref);
const TRecCir* CirRef(TProjectDocument& doc, const QString& rep);
// The same read from the working copy each time (any circuit).
bool LitCirDirect(TProjectDocument& doc, const QString& rep, TRecCir& rec);
// The circuit of `dist` that feeds busbar `jdb`; false when none.
bool CirAlimJdb(TProjectDocument& doc, const QString& dist, const QString& jdb, TRecCir& rec);
// The supply of a side (3 backup, other normal); null when absent.
const TSourceData* Source(TProjectDocument& doc, int mode);
// Voltage (V) of a distribution record; 0 for another record.
int16_t UDist(const TTRec& rec);
TContenu ContenuDist(const TTRec& rec);
// The voltage at the origin of circuit `cir`: that of its upstream distribution,
// ÷ √3 rounded for a single-phase circuit (contents 5, 6) on a three-phase one.
int UOrigineCir(TProjectDocument& doc, const TRecCir& cir);

} // namespace upstream
} // namespace fer
