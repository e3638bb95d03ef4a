#pragma once
// The project search: the pattern rules of the searched text ("*" for
// "contains", a final "*" dropped, letter case, whole words), the comparison
// operators of the length and design-current fields, and the three searches
// over a project (circuits, distributions, revision indices), each giving the
// rows of its result grid in the grid's column order.
#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

class TProjectDocument;
class TListIndices;

// One searched field and text (only the first atom of a search is used).
struct TFindAtom {
    QString Champ;     // column identifier of the searched field
    QString Recherche; // searched text
};

struct TSearchOptions {
    bool CaseSensitive = false; // "Différencier MAJ/min"
    bool WholeWords = false;    // "Mots entiers"
};

// What an empty pattern in "begins with" mode matches.
enum class TEmptyPattern { MatchesEmptyValues, MatchesNothing };

class TSearchPattern {
public:
    TSearchPattern(const QString& text, const TSearchOptions& options, TEmptyPattern empty);
    bool Matches(const QString& value) const;
    const QString& Pattern() const { return FPattern; }
    bool Contains() const { return FContains; }

private:
    QString FPattern;
    bool FContains = false;
    TSearchOptions FOptions;
    TEmptyPattern FEmpty;
};

// A comparison of a number: "=", "<>", "<", "<=" or "=<", ">", ">=" or "=>".
struct TNumberTest {
    bool HasOperator = false; // no operator: the text is matched as a text
    bool Valid = false;       // an operator that is none of the above matches nothing
    int Op = 0;
    double Value = 0;
    bool Matches(double v) const;
};
// Reads an operator and a number from `text`; false (and `error` said) when an
// operator is followed by no readable number.
bool ParseNumberTest(const QString& text, TNumberTest& test, QString* error);

// The state number shown for an index state: circuits 0→1, 2→2, 4→3, 8→4,
// 16→5; distributions 0→1, 2→2, 16→3; any other 0.
int CircuitStateNumber(uint8_t etat);
int DistributionStateNumber(uint8_t etat);

// Circuit search: each circuit of the project, in list order, whose value of
// the field matches and whose reference is not in `already`; rows in the order
// of SearchGridColIDs(Circuits). False with `error` when the text cannot be read.
bool FindCircuits(TProjectDocument& doc, const TFindAtom& find, const TSearchOptions& options,
                  const QStringList& already, std::vector<QStringList>& rows, QString* error = nullptr);
// Distribution search: boards, then busbar trunkings; rows in the order of
// SearchGridColIDs(Distributions) (no location for trunkings).
void FindDistributions(TProjectDocument& doc, const TFindAtom& find, const TSearchOptions& options,
                       std::vector<QStringList>& rows);
// Revision-index search; rows in the order of SearchGridColIDs(Indices).
void FindIndices(TListIndices& indices, const TFindAtom& find, const TSearchOptions& options,
                 std::vector<QStringList>& rows);

} // namespace fer
