#pragma once
// The level of every distribution of a project (board, LV/LV transformer,
// busbar trunking): its depth, in distributions, below the main board of a
// supply, kept in the distributions' index items (NivTab). The calculations
// that go level by level take a distribution only after those that feed it.
#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace fer {

class TProjectDocument;
struct TIdx;

class TIndexNS {
public:
    // Numbers the levels of the normal network and, when the backup supply has
    // an earthing system, of the backup network. A distribution reached by
    // several paths takes the deepest; a circuit that feeds back a
    // distribution of its own path (a loop) is not followed again. Linear in
    // the number of distributions and circuits: each is walked once.
    explicit TIndexNS(TProjectDocument& doc);

    // The distributions that no supply reaches (they keep level 0), each with
    // whether it belongs to a loop of distributions feeding one another.
    struct TNonAlimentee {
        QString Repere;
        bool Boucle = false;
    };
    std::vector<TNonAlimentee> FNonAlimentees;

    int FDerNivNormal = 0;  // one above the deepest level of the normal network
    int FDerNivSecours = 0; // ... of the backup network
    int FDerNiv = 0;        // the larger of the two
    uint8_t FCurMode = 1;   // network being indexed: 1 normal, 3 backup

private:
    struct TNoeud {
        TIdx* idx;            // the distribution's index item
        std::vector<int> aval; // the distributions its feeders supply, in the circuits' order
    };

    void RazNiveaux();
    void IndexeDistributions();
    void IndexeReseau(const QString& mainBoard);
    void IndexeAval(int main);
    void MarqueNonAlimentees();
    bool DansUneBoucle(int node) const;

    TProjectDocument& FCurDoc;
    std::vector<TNoeud> FNodes;
    std::vector<bool> FAtteint; // reached from a supply's main board
    QHash<QString, int> FNoeud; // case-folded reference -> FNodes
};

} // namespace fer
