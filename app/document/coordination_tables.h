#pragma once
// Readers of the manufacturers' coordination and selectivity tables: binary
// files of fixed-size items sorted by the upstream device's table code, then
// by the downstream one. A table is read into memory (or left on disk when
// large) and an item is found by binary search inside the block of its
// upstream code.
#include "platform/paths/missing_path_memo.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

namespace fer {

class TListeCS {
public:
    explicit TListeCS(int itemSize = 12);
    virtual ~TListeCS() = default;
    TListeCS(const TListeCS&) = delete;
    TListeCS& operator=(const TListeCS&) = delete;

    // Loads a table; the item count. A missing file keeps the table held but
    // every lookup then fails; the same name again (any letter case) keeps it.
    int LoadFromFile(const QString& name);
    // Forgets the table (an empty, not found one).
    void Clear();

    bool Trouvee() const { return FTrouvee; }
    bool TablesDiscordantes() const { return FDiscordantes; }
    // Tables of upstream and downstream devices that do not belong together: every lookup fails.
    void SetTablesDiscordantes(bool value) { FDiscordantes = value; }
    void SetTrouvee(bool value) { FTrouvee = value; }
    int Count() const { return FCount; }
    const QString& Name() const { return FName; }

    // Tables of this size or more stay on disk.
    static constexpr std::int64_t kInMemoryLimit = 10'000'000;

protected:
    // The block of items whose upstream code is `amont` (cached); false when none.
    bool GetListAmont(int amont);
    // The 0-based position of the item (amont, aval), -1 when none.
    int Find(int amont, int aval);
    bool ReadItem(int index, void* out) const;
    // The two codes of an item.
    bool Keys(int index, std::uint16_t& first, std::uint16_t& second) const;
    bool Usable() const { return FTrouvee && !FDiscordantes && FCount > 0; }
    int FPosFirstAmont = 0, FPosLastAmont = 0;

private:
    // The first (last with `last`) position in [lo, hi] whose word equals v; -1 when none.
    int Search(int lo, int hi, int v, bool second, bool last) const;

    std::int64_t FFileSize = 0;
    int FCount = 0;
    int FItemSize = 12;
    QString FName;
    int FAmont = -1;
    bool FTrouvee = false;
    bool FDiscordantes = false;
    QByteArray FData;
    std::unique_ptr<QFile> FFile;
    platform::MissingPathMemo FMissing;
};

#pragma pack(push, 1)
struct [[gnu::packed]] TAssoSelec {
    std::uint16_t Amont = 0, Aval = 0;
    double PCAss = 0; // associated breaking capacity, kA
    double LimSel = 0; // selectivity limit, kA
};
struct [[gnu::packed]] TSubSelec {
    std::uint16_t NoTabDis = 0, Calibre = 0;
    double NoSel = 0;
};
struct [[gnu::packed]] TAssoInter {
    std::uint16_t Amont = 0, Aval = 0;
    double IcwAss = 0, IcmAss = 0;
};
#pragma pack(pop)
static_assert(sizeof(TAssoSelec) == 20 && sizeof(TSubSelec) == 12 && sizeof(TAssoInter) == 20);

// Selectivity limits (".sel").
class TListSelec : public TListeCS {
public:
    double LimSel(int amont, int aval) { return Value(amont, aval); }

protected:
    double Value(int amont, int aval);
};

// Association breaking capacities (".cor", ".ctn").
class TListAsso : public TListSelec {
public:
    double IcuAss(int amont, int aval) { return Value(amont, aval); }
};

// Association with selectivity (".csr").
class TListAssoSelec : public TListeCS {
public:
    TListAssoSelec() : TListeCS(20) {}
    TAssoSelec Value(int amont, int aval);
};

// Sub-selectivity by setting (".sbs"): the first item of a breaker's block
// whose setting is at least `irh`, or with a negative `irh` the last whose
// setting is at most −irh.
class TListSubSelec : public TListeCS {
public:
    TSubSelec Value(int noTabDis, int irh);
};

// Switch association values.
class TListAssoInter : public TListeCS {
public:
    TListAssoInter() : TListeCS(20) {}
    TAssoInter Value(int amont, int aval);
};

} // namespace fer

#include "document/switch_candidates.h"

namespace fer {

struct TRecCan;

// The tables a project window keeps loaded for the upstream device of the
// circuit being calculated, and the switches of the choice in progress.
struct TCoordinationLists {
    TListSelec ListSelec;
    TListAsso ListAsso, ListAssoTN;
    TListAsso FListAssoSqrt3, FListAssoTNSqrt3;
    TListAssoSelec ListAssoSelec, FListAssoSelecSqrt3;
    TListSubSelec FListSubSelec;
    TListAssoInter ListAssoInter;
    TLstInterSel LstInterSel;
};

// The project window's lists, made on first need.
TCoordinationLists& CoordLists(TRecCan& can);

} // namespace fer
