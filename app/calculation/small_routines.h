#pragma once
// Small comparisons of the calculation rules, and the sizing-criterion codes
// ("#1" short circuit, "#2" current, "#3" protection of persons, "#4" voltage
// drop, "#5" minimum section, "#6" forced section) of a circuit's criterion text.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The largest of three values (MaxDe3, calc_coefficients.h) with its position 1, 2 or 3 (ties go to the later position).
float MaxDe3Rang(int& rang, float a, float b, float c);

// A circuit's supply mode brought to one its distribution (board, else busbar
// trunking) allows: a distribution on the normal supply only forbids modes 2
// and 3, one on the backup only modes 1 and 2; a forbidden mode takes the
// distribution's. Unknown distributions and other modes change nothing.
void CorrigeModeCir(TProjectDocument& doc, TRecCir& rec);
// Forgets the upstream switches and the Ib-above-thermal flags of both sides.
void RazMemoAmont(TProjectDocument& doc);

// The smallest positive of three values as the fault-current rules take it:
// of a and b the positive one when the other is 0, else the smaller (b on a
// tie); then c when both it and that result are positive and c is not larger.
float MinPositif3(float a, float b, float c);

// The code of criterion n ("#n"); empty outside 1..the number of names.
QString CodeCritere(int n, const QStringList& names);
// The criterion names replaced by their codes: a name counts at the start of
// the text or right after "(" or "-"; its first occurrence (letter case
// ignored) is replaced.
QString CritereTexteToCode(const QString& text, const QStringList& names);
// The names of the six criteria in the program's language (the pick list of
// the circuit's criterion field); none set: no names are known.
std::function<QStringList()>& SizingCriteriaNames();
// The names of the criteria in the current label language when it is not the
// program's (the field-label list of table "CI", field "Critere"); none set,
// or an empty answer: the program's names serve.
std::function<QStringList()>& SizingCriteriaLabelNames();

// The same over the program's names: those of SizingCriteriaNames, else the
// built-in French ones.
QStringList NomsCriteres();
QString CodeCritere(int n);
// Name n of the program's list; empty outside it.
QString NomCritere(int n);
// The code of criterion n occurs in `text` (false when the code is empty).
bool IsCritere(int n, const QString& text);
QString CritereTexteToCode(const QString& text);
// The codes replaced by the names of the current label language: the first
// occurrence of each code of the text is replaced.
QString CritereCodeToTexte(const QString& text);

} // namespace fer
