#include "calcrules/link_routes.h"

#include "document/project_document.h"
#include "document/afr_list_items.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstring>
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

class TRouteWalk {
public:
    TRouteWalk(TProjectDocument& doc, const QString& rep) : FDoc(doc), FList(RouteList(doc)), FRep(rep)
    {
        FCount = FList.Count();
    }
    int Count() const { return FCount; }
    // The last item whose end point is `name` (letter case ignored), 0 when none.
    int Cherche(const QString& name) const
    {
        // The end point is read in place: its units are compared as they lie
        // in the item, ASCII letters folded, and only a text with other
        // letters goes through Qt's comparison.
        constexpr std::size_t kCap = decltype(TIdxChemin::About)::capacity;
        constexpr std::size_t kAbout = offsetof(TIdx, Chem) + offsetof(TIdxChemin, About);
        const qsizetype n = name.size();
        if (n >= qsizetype(kCap))
            return 0;
        const char16_t* want = reinterpret_cast<const char16_t*>(name.utf16());
        char16_t buf[kCap];
        for (int i = FCount; i >= 1; --i) {
            const TIdx* idx = FList.GetIdx(i);
            if (!idx)
                continue;
            std::memcpy(buf, reinterpret_cast<const char*>(idx) + kAbout, sizeof(char16_t) * std::size_t(n + 1));
            if (buf[n] != 0 || MemeTexte(buf, want, n) == 0)
                continue;
            return i;
        }
        return 0;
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
        std::vector<bool> vus(size_t(FCount) + 1, false);
        while (true) {
            const int t = Tenant(i);
            if (t == 0)
                return true;
            if (t < 0 || t > FCount || t == i || vus[size_t(t)])
                return false;
            vus[size_t(t)] = true;
            i = t;
            step(i);
        }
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
    TProjectDocument& FDoc;
    const TAfrListItems& FList;
    QString FRep;
    int FCount = 0;
};

} // namespace

QString LieuDeDepart(const TProjectDocument& doc, const QString& place)
{
    return place.trimmed().isEmpty() ? doc.FRecCan.Origine.left(25) : place;
}

void VerifLiaisonsTenant(TProjectDocument& doc, const QString& rep, QString& origine, QString& about, float& length,
                         bool& found)
{
    const TRouteWalk walk(doc, rep);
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
    std::vector<bool> parcouru(size_t(walk.Count()) + 1, false);
    const int hit = walk.Cherche(about);
    if (hit == 0) {
        walk.NonTrouve(about);
        return;
    }
    found = true;
    length = float(walk.Segment(hit));
    parcouru[size_t(hit)] = true;
    if (!walk.Remonte(hit, [&](int i) {
            parcouru[size_t(i)] = true;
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
        length += parcouru[size_t(i)] ? -s : s;
    };
    compte(from);
    if (!walk.Remonte(from, compte))
        walk.ChaineRompue(origine, about);
}

} // namespace fer
