/*
 * Rewrites a stream of typical blocks, each a 219-byte head followed by as many slots as the head
 * counts, through the static record routines of TFerFile53. Each converted record is laid at the
 * start of a zeroed slot, so the bytes behind a shorter record are zero.
 */
#include "converters/v53/block_file53.h"

#include "converters/v51/field_table.h"
#include "converters/v53/fer_file53.h"

#include <cstring>

namespace fer {

namespace {

template <class T>
void PlaceAt(QByteArray& slot, const T& rec)
{
    // The record must fit the slot, whose remaining bytes keep their zeros.
    std::memcpy(slot.data(), &rec, sizeof rec);
}

} // namespace

bool ConvertSchmTypV4(QIODevice& oldFile, QIODevice& newFile)
{
    constexpr int kHead = 219, kOldSlot = 3390, kNewSlot = 3195;
    // No project is open: the records are converted against zeroed options and preferences.
    const l54::TOptCalcul options{};
    const l54::TPreferencesAfr prefs{};
    bool result = false;
    for (;;) {
        QByteArray head = oldFile.read(kHead);
        // Too few bytes for a head end the run; an empty input therefore returns false.
        if (head.size() < kHead)
            return result;
        if (newFile.write(head) != kHead)
            return false;
        // Read as unsigned, so a byte of 200 means 200 slots, not -56.
        const int count = std::uint8_t(head[16]);
        for (int i = 0; i < count; ++i) {
            const QByteArray old = oldFile.read(kOldSlot);
            if (old.size() != kOldSlot)
                return false;
            QByteArray slot(kNewSlot, '\0');
            const std::uint8_t type = std::uint8_t(old[8]);
            if (type >= 1 && type <= 12) {
                l54::TRecCir n{};
                TFerFile53::Cir53To54(RecordFrom<l53::TRecCir>(old), options, n, prefs);
                PlaceAt(slot, n);
            } else if (type == 26 || type == 28) {
                l54::TRecTab n{};
                TFerFile53::Tab53To54(RecordFrom<l53::TRecTab>(old), n, prefs, options);
                PlaceAt(slot, n);
            } else if (type == 27) {
                l54::TRecKan n{};
                TFerFile53::Kan53To54(RecordFrom<l53::TRecKan>(old), options, n, prefs);
                PlaceAt(slot, n);
            } else {
                // The old slot is cut to its first 3195 bytes, without any field being moved.
                slot = old.left(kNewSlot);
            }
            result = newFile.write(slot) == kNewSlot;
            if (!result)
                return false;
        }
    }
}

} // namespace fer
