#pragma once
// While a scope is open on a thread, the fault currents and the reference
// impedances of a circuit (CalculIccAmont, CalculZAmontCir) keep what they
// read of the stored project: how a circuit is fed (from a board or not,
// through an LV/LV transformer or not) and the earth network of a board's
// feeder circuit. The sizing of one circuit, and a search that tries it at many
// lengths or sections, asks for them again at every trial; the answers hang
// only on the stored circuits and the circuit list, which the sizing does not
// write. Everything else (the upstream record, the options, the calculation
// record, the circuit being sized) is read afresh at every call. Not seen while
// a scope is open: a circuit record written to the project. What is kept goes
// as the outermost scope ends.
#include "records/cir_parts.h"

#include <QString>
#include <cstddef>
#include <cstring>

namespace fer {

class TProjectDocument;

class TUpstreamReadsScope {
public:
    TUpstreamReadsScope();
    ~TUpstreamReadsScope();
    TUpstreamReadsScope(const TUpstreamReadsScope&) = delete;
    TUpstreamReadsScope& operator=(const TUpstreamReadsScope&) = delete;
};

// While a calculation run holds this scope on a thread, the earth network of
// a feeder or busbar circuit (FeederEarth) is kept from one circuit's sizing to
// the next, for one version of what lies upstream (the document's
// FUpstreamVersion, which a write of such a circuit moves on): the circuits of
// a board all read that of the board's feeder. An end circuit read that way is
// not kept beyond one sizing (its writes change no version), nor a mark of no
// circuit. What is kept goes as the outermost scope ends.
class TFeederEarthScope {
public:
    TFeederEarthScope();
    ~TFeederEarthScope();
    TFeederEarthScope(const TFeederEarthScope&) = delete;
    TFeederEarthScope& operator=(const TFeederEarthScope&) = delete;
};

// A mark to look up: a text, or a packed field's units where they lie (up to
// its terminator), compared without being converted. It points to the text or
// field it was made from: pass it to a call, never keep it beyond one.
class TMarkKey {
public:
    TMarkKey(const QString& text) : FUnits(text.utf16()), FLength(std::size_t(text.size())), FText(&text) {}
    template <std::size_t N>
    TMarkKey(const WideText<N>& field) : FUnits(&field), FLength(field.length())
    {
    }
    bool isEmpty() const { return FLength == 0; }
    bool Matches(const QString& text) const
    {
        return std::size_t(text.size()) == FLength &&
               (FLength == 0 || std::memcmp(FUnits, text.constData(), FLength * sizeof(char16_t)) == 0);
    }
    QString Text() const;

private:
    const void* FUnits;
    std::size_t FLength;
    const QString* FText = nullptr;
};

namespace upstreamreads {

// Whether a scope is open on this thread.
bool Open();

// How circuit `repCir` is fed, as the project's circuit list answers
// (TListCircuits::AlimParTab): from a board (or transformer), and through an
// LV/LV transformer.
struct TFeed {
    bool FromBoard = false;
    bool ViaTransfo = false;
};
TFeed FeedOf(TProjectDocument& doc, const TMarkKey& repCir);

// The earth network of the stored circuit `rep`; false (and `earth` left as
// it is) when the project has no circuit of that mark.
bool FeederEarth(TProjectDocument& doc, const TMarkKey& rep, TResTerre& earth);

} // namespace upstreamreads

} // namespace fer
