#pragma once
// Where a circuit's cable leaves on the route network: the place of the board
// that feeds it, or, for a busbar trunking, the receiver place of the circuit
// that feeds the trunking (upper case); the network's origin for a
// distribution given no place. Kept per distribution for one run.
#include <QHash>
#include <QString>

namespace fer {

class TProjectDocument;

class TStartPlaces {
public:
    explicit TStartPlaces(TProjectDocument& doc) : FDoc(doc) {}
    // The start place of circuits fed by `distribution`; `readable` false
    // (and an empty place) when the distribution does not read.
    QString Of(const QString& distribution, bool* readable = nullptr);

private:
    struct TPlace {
        QString place;
        bool readable = false;
    };
    TProjectDocument& FDoc;
    QHash<QString, TPlace> FPlaces;
};

} // namespace fer
