#include "converters/v16/block_file16.h"

#include "converters/v16/fer_file16.h"

#include <cstring>

namespace fer {

bool ConvertSchmTypV2(QIODevice& oldFile, QIODevice& newFile)
{
    constexpr int kOldHead = 270, kNewHead = 54;
    bool result = false;
    for (;;) {
        const QByteArray head = oldFile.read(kOldHead);
        if (head.size() < kOldHead)
            return result;
        // The name (at most 12 characters) is the new block's name and description.
        const int n = std::min<int>(std::uint8_t(head[0]), 12);
        QByteArray out(kNewHead, '\0');
        out[0] = char(n);
        std::memcpy(out.data() + 1, head.constData() + 1, std::size_t(n));
        out[16] = head[13];
        out[17] = char(n);
        std::memcpy(out.data() + 18, head.constData() + 1, std::size_t(n));
        if (newFile.write(out) != kNewHead)
            return false;
        const int count = std::uint8_t(head[13]);
        for (int i = 0; i < count; ++i) {
            const QByteArray rec = oldFile.read(sizeof(l16::Ecran4));
            if (rec.size() != int(sizeof(l16::Ecran4)))
                return false;
            l16::Ecran4 old{};
            std::memcpy(&old, rec.constData(), sizeof old);
            l51::TRecCir c{};
            TFerFile16::Cir16To32(old, c);
            result = newFile.write(reinterpret_cast<const char*>(&c), sizeof c) == qint64(sizeof c);
            if (!result)
                return false;
        }
    }
}

} // namespace fer
