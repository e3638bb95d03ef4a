#pragma once
// The switches a protection choice considers, with what their association
// with the upstream device gives them on each supply side.
#include <QString>

#include <cstdint>
#include <vector>

namespace fer {

struct TTypInter;

struct TInterSel {
    const TTypInter* PData = nullptr; // the switch's catalogue record (not owned)
    double LimAssoIcmN = 0;
    std::uint8_t TypeAssoIcmN = 0;
    double LimAssoIcwN = 0;
    std::uint8_t TypeAssoIcwN = 0;
    double LimAssoIcmS = 0;
    std::uint8_t TypeAssoIcmS = 0;
    double LimAssoIcwS = 0;
    std::uint8_t TypeAssoIcwS = 0;
    double CalFusPh = 0, IcmOfUn = 0, CalFusNe = 0;
    std::int32_t NumFusPh = 0, NumFusNe = 0, NumInBase = 0, NoAssoFus = 0;
    QString NomFus;
};

class TLstInterSel {
public:
    // Appends a switch with no association yet; its 0-based index.
    int Add(const TTypInter* value, double calFusPh, double calFusNe, std::int32_t numPh, std::int32_t numNe,
            std::int32_t numInBase, const QString& nom)
    {
        TInterSel s;
        s.PData = value;
        s.CalFusPh = calFusPh;
        s.CalFusNe = calFusNe;
        s.NumFusPh = numPh;
        s.NumFusNe = numNe;
        s.NumInBase = numInBase;
        s.NomFus = nom;
        FItems.push_back(s);
        return int(FItems.size()) - 1;
    }
    int Count() const { return int(FItems.size()); }
    // Items by 0-based index.
    const TInterSel& Items(int index) const { return FItems.at(size_t(index)); }
    void SetItems(int index, const TInterSel& value) { FItems.at(size_t(index)) = value; }
    void Delete(int index) { FItems.erase(FItems.begin() + index); }
    void Clear() { FItems.clear(); }

private:
    std::vector<TInterSel> FItems;
};

} // namespace fer
