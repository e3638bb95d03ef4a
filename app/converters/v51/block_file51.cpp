#include "converters/v51/block_file51.h"

#include "converters/v51/fer_file51.h"

#include <cstring>

namespace fer {

bool ConvertSchmTypV3(QIODevice& oldFile, QIODevice& newFile)
{
    constexpr int kOldHead = 54, kNewHead = 219, kNewItem = 3390;
    // The circuits of a block are converted against default options (no project is open).
    const l51::TOptCalcul options{};
    bool result = false;
    for (;;) {
        const QByteArray head = oldFile.read(kOldHead);
        if (head.isEmpty())
            return result;
        if (head.size() < kOldHead) {
            if (result)
                continue;
            return false;
        }
        QByteArray out(kNewHead, '\0');
        const int nameLen = std::min<int>(std::uint8_t(head[0]), 15);
        out[0] = char(nameLen);
        std::memcpy(out.data() + 1, head.constData() + 1, std::size_t(nameLen));
        out[16] = head[16];
        const int textLen = std::min<int>(std::uint8_t(head[0]), 50);
        out[17] = char(textLen);
        std::memcpy(out.data() + 18, head.constData() + 1, std::size_t(std::min(textLen, kOldHead - 1)));
        if (newFile.write(out) != kNewHead)
            return false;
        const int count = std::uint8_t(head[16]);
        for (int i = 0; i < count; ++i) {
            const QByteArray rec = oldFile.read(sizeof(l51::TRecCir));
            if (rec.size() != int(sizeof(l51::TRecCir)))
                return false;
            l51::TRecCir old{};
            std::memcpy(&old, rec.constData(), sizeof old);
            l53::TRecCir n{};
            TFerFile51::Cir51To52(old, options, n);
            QByteArray item(kNewItem, '\0');
            std::memcpy(item.data(), &n, sizeof n);
            result = newFile.write(item) == kNewItem;
            if (!result)
                return false;
        }
        if (!result)
            return false;
    }
}

} // namespace fer
