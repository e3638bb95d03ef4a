/*
 * Reduces a circuit record, typed or as raw bytes, to three keys, then decides from those keys
 * alone whether a write counts as upstream.
 */
#include "document/upstream_circuits.h"

#include "records/rec_cir.h"

#include <cstddef>
#include <cstring>

namespace fer {

TUpstreamKeys UpstreamKeysOf(const TRecCir& rec)
{
    return {rec.DataSais.TypRecepteur, !rec.CtrlX2.JdBAval.isEmpty(), !rec.CtrlX2.RepAval.isEmpty()};
}

TUpstreamKeys UpstreamKeysOfBytes(const void* rec)
{
    // The three fields alone copied out of the record's bytes.
    const auto* bytes = static_cast<const char*>(rec);
    uint8_t kind = 0;
    // Only the first UTF-16 unit of each text is read: nonzero means set. Copying with memcpy puts
    // no alignment demand on rec.
    char16_t jdbAval = 0, repAval = 0;
    std::memcpy(&kind, bytes + offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TypRecepteur), sizeof kind);
    std::memcpy(&jdbAval, bytes + offsetof(TRecCir, CtrlX2) + offsetof(TCirCtrlX2, JdBAval), sizeof jdbAval);
    std::memcpy(&repAval, bytes + offsetof(TRecCir, CtrlX2) + offsetof(TCirCtrlX2, RepAval), sizeof repAval);
    return {kind, jdbAval != 0, repAval != 0};
}

bool IsUpstreamCircuit(const TUpstreamKeys& keys)
{
    const uint8_t k = keys.Kind;
    return k == 6 || k == 7 || k == 9 || k == 10 || keys.JdBAval || keys.RepAval;
}

bool IsUpstreamCircuit(const TRecCir& rec) { return IsUpstreamCircuit(UpstreamKeysOf(rec)); }

bool CircuitWriteIsUpstream(const TUpstreamKeys& written, const TUpstreamKeys* replaced)
{
    // Kind 6 rewritten as kind 1 with both texts empty still gives true, through the replaced
    // keys.
    return IsUpstreamCircuit(written) || (replaced && IsUpstreamCircuit(*replaced));
}

} // namespace fer
