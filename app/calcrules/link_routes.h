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
// the first measure and filed again when sections come, go, move or are
// written with other end points, so that a measure walks only its own routes
// (an end point set into a section's item by hand, not written through the
// list, is not seen).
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

// While one is open for a document, VerifLiaisonsTenant measures that
// document's routes through one TRouteLengths, as a calculation measures
// circuit after circuit: the sections' end points are filed once and filed
// again when a section comes, goes, moves or takes other end points (a
// section edited while the calculation waits for an answer is seen by the
// next measure). Scopes nest; the innermost one of the document is used. A
// measure asked while one is under way (from a warning's dialog) walks on
// its own, leaving the marks of the one under way as they are.
class TRouteLengthsScope {
public:
    explicit TRouteLengthsScope(TProjectDocument& doc);
    ~TRouteLengthsScope();
    TRouteLengthsScope(const TRouteLengthsScope&) = delete;
    TRouteLengthsScope& operator=(const TRouteLengthsScope&) = delete;
    // Measures through `doc`'s innermost open scope; false (nothing done)
    // when none is open or its measure is under way.
    static bool Measure(TProjectDocument& doc, const QString& rep, QString& origine, QString& about, float& length,
                        bool& found);

private:
    TProjectDocument& FDoc;
    TRouteLengths FLengths;
    TRouteLengthsScope* FOuter;
    bool FMeasuring = false;
};

// Where the route of a distribution's circuits starts: its place, or the
// network's origin for a distribution given no place.
QString LieuDeDepart(const TProjectDocument& doc, const QString& place);

} // namespace fer
