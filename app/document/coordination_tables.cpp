/*
 * Loads a table of fixed-size items and answers lookups by a pair of codes. LoadFromFile sets the
 * item count and where the bytes come from, GetListAmont narrows the table to the block of one
 * upstream code and remembers it, and Find bisects that block for the second code. The Value
 * methods turn the position into a record, or into zeros when the lookup fails.
 */
#include "document/coordination_tables.h"

#include "platform/files/open_file.h"
#include "platform/paths/stored_path.h"

#include <QFileInfo>
#include <cstring>

namespace fer {

TListeCS::TListeCS(int itemSize) : FItemSize(itemSize) {}

void TListeCS::Clear()
{
    FFile.reset();
    FData.clear();
    FFileSize = 0;
    FCount = 0;
    FName.clear();
    FAmont = -1;
    FTrouvee = false;
    FDiscordantes = false;
    FPosFirstAmont = FPosLastAmont = 0;
}

int TListeCS::LoadFromFile(const QString& name)
{
    // A table that is not there is looked for through its folder only when the folder changed.
    const QString path = FMissing.find(name, [](const QString& wanted) {
        const QString found = platform::findPathIgnoringCase(wanted);
        return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
    });
    // For a missing file the count of the table held before is returned, so the result alone does
    // not tell whether the file was found; Trouvee() does.
    FTrouvee = !path.isEmpty();
    if (!FTrouvee)
        return FCount;
    // Cleared even when the same table is kept, so a mismatch has to be flagged again after a
    // load.
    FDiscordantes = false;
    if (name.compare(FName, Qt::CaseInsensitive) == 0)
        return FCount;
    Clear();
    FTrouvee = true;
    FName = name;
    auto file = std::make_unique<QFile>(path);
    if (!platform::OpenFile(*file, QIODevice::ReadOnly)) {
        FTrouvee = false;
        return 0;
    }
    FFileSize = file->size();
    // FFile stays null for a table in memory; ReadItem and Keys test it to choose between FData
    // and the disk.
    if (FFileSize < kInMemoryLimit) {
        FData = file->readAll();
        FFileSize = FData.size();
    } else {
        FFile = std::move(file);
    }
    // An incomplete last item is dropped: 250 bytes of 12-byte items give 20.
    FCount = int(FFileSize / FItemSize);
    FPosFirstAmont = 0;
    FPosLastAmont = FCount;
    return FCount;
}

// `out` needs room for FItemSize bytes; a short read from disk counts as a failure.
bool TListeCS::ReadItem(int index, void* out) const
{
    if (index < 0 || index >= FCount)
        return false;
    const qint64 at = qint64(index) * FItemSize;
    if (!FFile) {
        std::memcpy(out, FData.constData() + at, size_t(FItemSize));
        return true;
    }
    return FFile->seek(at) && FFile->read(static_cast<char*>(out), FItemSize) == FItemSize;
}

bool TListeCS::Keys(int index, std::uint16_t& first, std::uint16_t& second) const
{
    unsigned char b[4];
    if (index < 0 || index >= FCount)
        return false;
    const qint64 at = qint64(index) * FItemSize;
    if (!FFile)
        std::memcpy(b, FData.constData() + at, 4);
    else if (!FFile->seek(at) || FFile->read(reinterpret_cast<char*>(b), 4) != 4)
        return false;
    // The codes are stored low byte first: bytes 0x2C 0x01 give 300.
    first = std::uint16_t(b[0] | (b[1] << 8));
    second = std::uint16_t(b[2] | (b[3] << 8));
    return true;
}

int TListeCS::Search(int lo, int hi, int v, bool second, bool last) const
{
    if (lo < 0 || hi < lo)
        return -1;
    const auto key = [&](int i, int& k) {
        std::uint16_t a = 0, b = 0;
        if (!Keys(i, a, b))
            return false;
        k = second ? b : a;
        return true;
    };
    // Bisection for the first position whose key is ≥ v (> v for the last one).
    int l = lo, h = hi + 1;
    while (l < h) {
        const int m = l + (h - l) / 2;
        int k = 0;
        if (!key(m, k))
            return -1;
        if (last ? k <= v : k < v)
            l = m + 1;
        else
            h = m;
    }
    // With keys 3, 5, 5, 8 and v = 5, the first search ends at l = 1 and the last one at l = 3,
    // hence position 2. The key is read again because the bisection also stops somewhere when v is
    // absent.
    const int at = last ? l - 1 : l;
    int k = 0;
    if (at < lo || at > hi || !key(at, k) || k != v)
        return -1;
    return at;
}

bool TListeCS::GetListAmont(int amont)
{
    if (FDiscordantes)
        return false;
    // A code without a block is remembered too, by its negative positions. Clear puts FAmont back
    // to -1 so that a new table is searched afresh.
    if (amont == FAmont)
        return FPosFirstAmont >= 0 && FPosLastAmont >= 0;
    FAmont = amont;
    FPosFirstAmont = Search(0, FCount - 1, amont, false, false);
    FPosLastAmont = FPosFirstAmont < 0 ? -1 : Search(FPosFirstAmont, FCount - 1, amont, false, true);
    return FPosFirstAmont >= 0 && FPosLastAmont >= 0;
}

int TListeCS::Find(int amont, int aval)
{
    if (!Usable() || amont <= 0 || aval <= 0 || !GetListAmont(amont))
        return -1;
    return Search(FPosFirstAmont, FPosLastAmont, aval, true, false);
}

double TListSelec::Value(int amont, int aval)
{
    const int at = Find(amont, aval);
    unsigned char item[12];
    if (at < 0 || !ReadItem(at, item))
        return 0;
    double v = 0;
    // The value follows the two 16-bit codes, at an offset not aligned for a double, so it is
    // copied bytewise.
    std::memcpy(&v, item + 4, sizeof v);
    return v;
}

TAssoSelec TListAssoSelec::Value(int amont, int aval)
{
    TAssoSelec v;
    const int at = Find(amont, aval);
    if (at < 0 || !ReadItem(at, &v))
        return TAssoSelec{};
    return v;
}

TAssoInter TListAssoInter::Value(int amont, int aval)
{
    TAssoInter v;
    const int at = Find(amont, aval);
    if (at < 0 || !ReadItem(at, &v))
        return TAssoInter{};
    return v;
}

TSubSelec TListSubSelec::Value(int noTabDis, int irh)
{
    if (!Usable() || noTabDis <= 0 || irh == 0 || !GetListAmont(noTabDis))
        return TSubSelec{};
    TSubSelec v;
    // With settings 40, 63 and 100 in the block, irh = 50 gives the item of 63 and irh = -50 the
    // item of 40.
    if (irh > 0) {
        for (int i = FPosFirstAmont; i <= FPosLastAmont; ++i)
            if (ReadItem(i, &v) && v.Calibre >= irh)
                return v;
    } else {
        for (int i = FPosLastAmont; i >= FPosFirstAmont; --i)
            if (ReadItem(i, &v) && v.Calibre <= -irh)
                return v;
    }
    return TSubSelec{};
}

} // namespace fer

#include "document/rec_can.h"

namespace fer {

TCoordinationLists& CoordLists(TRecCan& can)
{
    if (!can.CoordTables)
        can.CoordTables = std::make_shared<TCoordinationLists>();
    return *can.CoordTables;
}

} // namespace fer
