#include "calcrules/link_routes.h"

#include "document/project_document.h"
#include "document/afr_list_items.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace fer {

namespace {

// The project's route sections, as the record store finds them by record type.
const TAfrListItems& RouteList(TProjectDocument& doc)
{
    static const TAfrListItems none(nullptr, 1, kRecChem);
    const TAfrListItems* list = TRecordStore(doc).ListOfRecType(kRecChem);
    return list ? *list : none;
}

// Marks of the sections met, cleared in one step: a stamp per section,
// the marks of the current walk those equal to the stamp.
class TRouteMarks {
public:
    void Start(int count)
    {
        if (FMark.size() < std::size_t(count) + 1) {
            FMark.assign(std::size_t(count) + 1, 0);
            FStamp = 0;
        }
        if (++FStamp == 0) {
            std::fill(FMark.begin(), FMark.end(), 0);
            FStamp = 1;
        }
    }
    bool Test(int i) const { return FMark[std::size_t(i)] == FStamp; }
    void Set(int i) { FMark[std::size_t(i)] = FStamp; }

private:
    std::vector<std::uint32_t> FMark;
    std::uint32_t FStamp = 0;
};

} // namespace

// The sections' end points filed by their case-folded text, as the list
// stood at FRevision; end points holding a surrogate are compared one by
// one (Qt folds a pair as one character).
struct TRouteLengths::TEnds {
    const TAfrListItems* List = nullptr;
    std::uint64_t Revision = 0;
    int Count = -1;
    std::unordered_map<std::u32string, int> Last; // key → last section ending there
    std::vector<int> Odd;                          // sections compared one by one
    TRouteMarks Seen, Walked;
};

namespace {

constexpr std::size_t kAboutCap = decltype(TIdxChemin::About)::capacity;
constexpr std::size_t kAboutOffset = offsetof(TIdx, Chem) + offsetof(TIdxChemin, About);

bool HasSurrogate(const char16_t* s, qsizetype n)
{
    return std::any_of(s, s + n, [](char16_t c) { return QChar::isSurrogate(c); });
}

// What Qt's case-insensitive comparison compares, unit by unit: two texts of
// one length compare equal exactly when their keys are equal.
std::u32string FoldedKey(const char16_t* s, qsizetype n)
{
    std::u32string key(std::size_t(n), U'\0');
    for (qsizetype k = 0; k < n; ++k)
        key[std::size_t(k)] = QChar::toCaseFolded(char32_t(s[k]));
    return key;
}

class TRouteWalk {
public:
    TRouteWalk(TProjectDocument& doc, const QString& rep, TRouteLengths::TEnds* ends = nullptr)
        : FDoc(doc), FList(RouteList(doc)), FRep(rep), FEnds(ends)
    {
        FCount = FList.Count();
        if (FEnds)
            File();
    }
    int Count() const { return FCount; }
    // The last item whose end point is `name` (letter case ignored), 0 when none.
    int Cherche(const QString& name) const
    {
        const qsizetype n = name.size();
        if (n >= qsizetype(kAboutCap))
            return 0;
        const char16_t* want = reinterpret_cast<const char16_t*>(name.utf16());
        if (!FEnds || HasSurrogate(want, n))
            return Scan(want, n, FCount);
        if (std::find(want, want + n, char16_t(0)) != want + n)
            return 0; // a terminator inside the name matches no end point
        const auto it = FEnds->Last.find(FoldedKey(want, n));
        int hit = it == FEnds->Last.end() ? 0 : it->second;
        for (int i : FEnds->Odd)
            if (i > hit && Matches(i, want, n))
                hit = i;
        return hit;
    }
    // 1 equal, 0 different (an early terminator too), ASCII letters folded;
    // other characters are compared by Qt's case folding.
    static int MemeTexte(const char16_t* a, const char16_t* b, qsizetype n)
    {
        for (qsizetype k = 0; k < n; ++k) {
            char16_t x = a[k], y = b[k];
            if (x == y) {
                if (x == 0)
                    return 0;
                continue;
            }
            if (x >= 0x80 || y >= 0x80)
                return QStringView(a, n).compare(QStringView(b, n), Qt::CaseInsensitive) == 0 &&
                               std::find(a, a + n, char16_t(0)) == a + n
                           ? 1
                           : 0;
            if (x >= u'a' && x <= u'z')
                x = char16_t(x - 32);
            if (y >= u'a' && y <= u'z')
                y = char16_t(y - 32);
            if (x != y)
                return 0;
        }
        return 1;
    }
    int Tenant(int i) const
    {
        const TIdx* idx = FList.GetIdx(i);
        return idx ? idx->Chem.NumTenant : -1;
    }
    int Segment(int i) const
    {
        const TIdx* idx = FList.GetIdx(i);
        return idx ? idx->Chem.LSegment : 0;
    }
    // Walks from item i up to the origin; `step` is called for every item
    // reached. False on a broken chain (a holder outside the list, the item
    // itself, or an item met twice).
    template <class F>
    bool Remonte(int i, F step) const
    {
        TRouteMarks own;
        TRouteMarks& vus = FEnds ? FEnds->Seen : own;
        vus.Start(FCount);
        while (true) {
            const int t = Tenant(i);
            if (t == 0)
                return true;
            if (t < 0 || t > FCount || t == i || vus.Test(t))
                return false;
            vus.Set(t);
            i = t;
            step(i);
        }
    }
    // The marks of the sections walked by one measure, none set.
    TRouteMarks& Walked(TRouteMarks& own) const
    {
        TRouteMarks& m = FEnds ? FEnds->Walked : own;
        m.Start(FCount);
        return m;
    }
    void NonTrouve(const QString& about) const
    {
        FDoc.Warning(FRep, QStringLiteral("Circuit %1\r   Aboutissant non trouvé (C74)").arg(FRep), 274, mtError);
    }
    void ChaineRompue(const QString& origine, const QString& about) const
    {
        if (!origine.isEmpty())
            FDoc.Warning(FRep, QStringLiteral("Circuit %1\r   Tenant '%2' non trouvé").arg(FRep, origine), 0, mtError);
        else
            FDoc.Warning(FRep, QStringLiteral("Circuit %1\r   Origine non définie pour l'aboutissant '%2'").arg(FRep, about),
                         0, mtError);
    }

private:
    // The end point of item i is read in place: its units are compared as
    // they lie in the item, ASCII letters folded, and only a text with other
    // letters goes through Qt's comparison.
    bool Matches(int i, const char16_t* want, qsizetype n) const
    {
        const TIdx* idx = FList.GetIdx(i);
        if (!idx)
            return false;
        char16_t buf[kAboutCap];
        std::memcpy(buf, reinterpret_cast<const char*>(idx) + kAboutOffset, sizeof(char16_t) * std::size_t(n + 1));
        return buf[n] == 0 && MemeTexte(buf, want, n) != 0;
    }
    int Scan(const char16_t* want, qsizetype n, int from) const
    {
        for (int i = from; i >= 1; --i)
            if (Matches(i, want, n))
                return i;
        return 0;
    }
    // Files the end points again when the list is another or items came,
    // went or moved since they were filed.
    void File()
    {
        TRouteLengths::TEnds& e = *FEnds;
        if (e.List == &FList && e.Revision == FList.Revision() && e.Count == FCount)
            return;
        e.List = &FList;
        e.Revision = FList.Revision();
        e.Count = FCount;
        e.Last.clear();
        e.Odd.clear();
        e.Last.reserve(std::size_t(FCount));
        for (int i = 1; i <= FCount; ++i) {
            const TIdx* idx = FList.GetIdx(i);
            if (!idx)
                continue;
            char16_t buf[kAboutCap];
            std::memcpy(buf, reinterpret_cast<const char*>(idx) + kAboutOffset, sizeof buf);
            const qsizetype n = std::find(buf, buf + kAboutCap, char16_t(0)) - buf;
            if (n == qsizetype(kAboutCap))
                continue; // no terminator in the field: no name this short ends there
            if (HasSurrogate(buf, n))
                e.Odd.push_back(i);
            else
                e.Last.insert_or_assign(FoldedKey(buf, n), i);
        }
    }

    TProjectDocument& FDoc;
    const TAfrListItems& FList;
    QString FRep;
    int FCount = 0;
    TRouteLengths::TEnds* FEnds = nullptr;
};

// Measures one route (see VerifLiaisonsTenant).
void Mesure(const TRouteWalk& walk, const TProjectDocument& doc, QString& origine, QString& about, float& length,
            bool& found)
{
    if (walk.Count() == 0)
        return;
    found = false;
    length = 0;
    const QString racine = doc.FRecCan.Origine;
    if (about == racine) {
        about = origine;
        origine = racine.left(25);
    }
    if (origine == racine) {
        const int hit = walk.Cherche(about);
        if (hit == 0) {
            walk.NonTrouve(about);
            return;
        }
        found = true;
        length = float(walk.Segment(hit));
        if (!walk.Remonte(hit, [&](int i) { length += float(walk.Segment(i)); }))
            walk.ChaineRompue(origine, about);
        return;
    }
    // Two points off the origin: the segments shared by both paths to the
    // origin are added once and taken off once.
    TRouteMarks own;
    TRouteMarks& parcouru = walk.Walked(own);
    const int hit = walk.Cherche(about);
    if (hit == 0) {
        walk.NonTrouve(about);
        return;
    }
    found = true;
    length = float(walk.Segment(hit));
    parcouru.Set(hit);
    if (!walk.Remonte(hit, [&](int i) {
            parcouru.Set(i);
            length += float(walk.Segment(i));
        }))
        walk.ChaineRompue(origine, about);
    found = false;
    const int from = walk.Cherche(origine);
    if (from == 0) {
        walk.ChaineRompue(origine, about);
        return;
    }
    found = true;
    auto compte = [&](int i) {
        const float s = float(walk.Segment(i));
        length += parcouru.Test(i) ? -s : s;
    };
    compte(from);
    if (!walk.Remonte(from, compte))
        walk.ChaineRompue(origine, about);
}

} // namespace

QString LieuDeDepart(const TProjectDocument& doc, const QString& place)
{
    return place.trimmed().isEmpty() ? doc.FRecCan.Origine.left(25) : place;
}

void VerifLiaisonsTenant(TProjectDocument& doc, const QString& rep, QString& origine, QString& about, float& length,
                         bool& found)
{
    Mesure(TRouteWalk(doc, rep), doc, origine, about, length, found);
}

TRouteLengths::TRouteLengths(TProjectDocument& doc) : FDoc(doc), FEnds(std::make_unique<TEnds>()) {}

TRouteLengths::~TRouteLengths() = default;

void TRouteLengths::Measure(const QString& rep, QString& origine, QString& about, float& length, bool& found)
{
    Mesure(TRouteWalk(FDoc, rep, FEnds.get()), FDoc, origine, about, length, found);
}

} // namespace fer
