#pragma once
// The length of a cable route between two named points of the project's
// route network (a tree of segments rooted at its origin).
#include <QString>

#include <memory>

namespace fer {

class TProjectDocument;

// Measures the route from `origine` to `about` (m). A destination equal to
// the network's origin swaps the two ends in the caller's texts. Missing
// points and broken chains (an item pointing at itself, outside the list, or a
// cycle) are reported for circuit `rep`; `found` tells whether `length` may be
// used. With no route at all nothing is written.
void VerifLiaisonsTenant(TProjectDocument& doc, const QString& rep, QString& origine, QString& about, float& length,
                         bool& found);

// The route lengths of many circuits measured one after the other, as
// VerifLiaisonsTenant measures each: the sections' end points are filed at
// the first measure and filed again when sections come, go or move, so that a
// measure walks only its own routes. For a run that writes no section's end
// points while it measures (a section's fields written in place are not seen).
class TRouteLengths {
public:
    explicit TRouteLengths(TProjectDocument& doc);
    ~TRouteLengths();
    TRouteLengths(const TRouteLengths&) = delete;
    TRouteLengths& operator=(const TRouteLengths&) = delete;
    void Measure(const QString& rep, QString& origine, QString& about, float& length, bool& found);

    struct TEnds;

private:
    TProjectDocument& FDoc;
    std::unique_ptr<TEnds> FEnds;
};

// Where the route of a distribution's circuits starts: its place, or the
// network's origin for a distribution given no place.
QString LieuDeDepart(const TProjectDocument& doc, const QString& place);

} // namespace fer
