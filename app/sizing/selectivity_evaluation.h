#pragma once
// The selectivity of a circuit's protection against its upstream protection
// (the one of the upstream data, normal or backup as the caller arranged):
// overload (thermal), short circuit (coordination tables or time-current
// curves), residual current; the result codes and text of the circuit, the
// limit current and the length from which it is selective. A curve or a limit
// that cannot be read leaves the pair "not determined" (3), never selective.
#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TLigneSel;

// Short-circuit code (`TypeSelCC`) and thermal code (`SelTherm`) at once.
void SetTypeSelectivite(TRecCir& rec, uint8_t courtCircuit, uint8_t thermique);
// The gG fuse ratio of selectivity by rating: 2.1 up to 4 A, 1.9 below 16 A, 1.6 from 16 A.
double RapportFusibleI2(double calibre);
// Selective by time delay: a breaker, the upstream time positive and at least 40 ms above (times in ms).
bool IsSelChrono(int base, double tAval, double tAmont);
// 1 selective, 2 not selective beyond a current, 3 not determined, by the
// ratio of the overload settings (upstream over circuit).
uint8_t RapportSelectiviteThermique(int magnAmont, int magnCir, int base, double iCir, double iAmont);
// The residual-current selectivity code (2 none, 3 partial, 4 selective, 5 not
// applicable); 2 reports C83 for the side.
uint8_t SelectiviteDifferentielle(TProjectDocument& doc, TRecCir& rec);
// The length (m) from which the circuit is selective for its fault kind, 0 when none.
int LongueurSelective(TProjectDocument& doc, TRecCir& rec, const QString& suffixe);
void MajLongueurSelective(TProjectDocument& doc, TRecCir& rec, const QString& suffixe);
// The fault currents of the evaluation (IkLimMinExt, IkLimMaxExt, IkLimMax, IkMaxChoixProt, kA).
void MajIkSelectiviteCir(TProjectDocument& doc, TRecCir& rec);
// True when the evaluation stops before the short-circuit part.
bool SelectiviteNonEvaluee(TProjectDocument& doc, TRecCir& rec);

// What the time-current chart of the two protections answers (currents in kA,
// times in ms). `Lues` false: no chart could be built.
struct TLimitesCourbes {
    bool Lues = false;
    double LimTh = -1;       // thermal limit: > 0 a current, 0 selective, −1 not determined, −2 not selective
    double LimCC = -1;       // short-circuit limit, same codes
    double TempsAval = 0, TempsAmont = 0; // operating times at IkLimMax
    bool WithLimit = false;  // a curve ends before the fault current: the limit is the upstream's instantaneous threshold
};
// The two protections' curves drawn into a chart without canvas and its limits read.
TLimitesCourbes LitLimitesCourbes(TProjectDocument& doc, const TRecCir& rec);
// The chart reader the evaluation uses (LitLimitesCourbes unless a test replaces it).
using TLecteurCourbesSel = std::function<TLimitesCourbes(TProjectDocument&, const TRecCir&)>;
TLecteurCourbesSel& LecteurCourbesSelectivite();

// How the text of the result is made.
struct TTexteSel {
    bool Courbes = false;   // the curves were used
    bool Logique = false;   // selectivity by logic
    bool Rapport = false;   // findings are reported
    bool TexteLimite = true; // a limit text "I<…kA" may be given
    double LimiteTh = 0;    // the thermal limit (A)
    QString Suffixe;        // "+" for a table result with reinforced coordination
};
void TexteSelectiviteCir(TProjectDocument& doc, TRecCir& rec, const TTexteSel& args);

// The whole evaluation; `row` is the coordination-table row of the pair (may
// be none). `tables` and `courbes` tell whether the tables decided and whether
// the curves were used.
void EvalueSelectiviteCir(TProjectDocument& doc, TRecCir& rec, const TLigneSel* row, bool report, bool& tables,
                          bool& courbes);

} // namespace fer
