#pragma once
// A version header of the current generation ("kW5") for the given version,
// revision and index.
#include "records/certify.h"
#include "records/fixed_part.h"

namespace fer::test {

inline TCertify VersionHeader(int version, int revision, int indice = 0)
{
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = uint8_t(version);
    h.Revision = uint8_t(revision);
    h.Indice = uint8_t(indice);
    return h;
}

} // namespace fer::test
