/*
 * Works out which catalogue files differ between the current and the chosen names, and applies the
 * chosen ones to protections. The functions communicate through a set of member numbers:
 * CatalogueChangeSet fills it, CatalogueSetForAnswer narrows or widens it according to an answer
 * code, and AffectConsProt consults it before replacing a name. The numbers in kFiles and in
 * ProtFileOf therefore have to agree, or a detected change would never reach its protection.
 */
#include "editing/catalogue_changes.h"

namespace fer {

namespace {

bool Differs(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) != 0; }

struct TFileMember {
    QString (*get)(const TNameCons&);
    int member;
    int protection; // protection kind that must be available; 0: none
};

// The lambda captures nothing, which is what lets it convert to the plain function pointer in
// TFileMember.
#define FER_FIELD(f) [](const TNameCons& n) { return n.f.text(); }

const TFileMember kFiles[] = {
    {FER_FIELD(KanFichier), 1, 0},   {FER_FIELD(KasFichier), 29, 0},  {FER_FIELD(DisFichier), 2, 1},
    {FER_FIELD(PdjFichier), 3, 2},   {FER_FIELD(PdmFichier), 4, 5},   {FER_FIELD(dMAFichier), 5, 10},
    {FER_FIELD(dThFichier), 6, 6},   {FER_FIELD(aMtFichier), 7, 8},   {FER_FIELD(g1TFichier), 8, 9},
    {FER_FIELD(FusFichier), 9, 7},   {FER_FIELD(IntFichier), 10, 11}, {FER_FIELD(SecFichier), 11, 0},
    {FER_FIELD(ConFichier), 12, 0},  {FER_FIELD(TblFichier), 15, 0},  {FER_FIELD(StdFichier), 17, 0},
    {FER_FIELD(FaMFichier), 18, 16}, {FER_FIELD(FaRFichier), 19, 18}, {FER_FIELD(FgRFichier), 20, 19},
    {FER_FIELD(FgSFichier), 21, 20}, {FER_FIELD(IrveFichier), 30, 0},
};

#undef FER_FIELD

// The chosen file of a protection kind, with the members that apply it.
struct TProtFile {
    QString file;
    int member = 0;
    int ownMember = 0; // the fuse's own member, 0 when none
};

TProtFile ProtFileOf(uint8_t protBase, const TNameCons& n)
{
    switch (protBase) {
    case 1:
    case 17: return {n.DisFichier.text(), 2};
    case 2:
    case 3:
    case 4: return {n.PdjFichier.text(), 3};
    case 5: return {n.PdmFichier.text(), 4};
    case 6:
    case 10: return {n.dMAFichier.text(), 5};
    case 7: return {n.FusFichier.text(), 9};
    case 8: return {n.aMtFichier.text(), 7};
    case 9: return {n.g1TFichier.text(), 8};
    case 11: return {n.IntFichier.text(), 10};
    case 12: return {n.SecFichier.text(), 11};
    case 13: return {n.ConFichier.text(), 12};
    // The fuse kinds 16, 18, 19 and 20 answer to two members, the general fuse member 9 and their
    // own, and either one is enough to apply the file.
    case 16: return {n.FaMFichier.text(), 9, 18};
    case 18: return {n.FaRFichier.text(), 9, 19};
    case 19: return {n.FgRFichier.text(), 9, 20};
    case 20: return {n.FgSFichier.text(), 9, 21};
    default: return {};
    }
}

bool Applies(const TByteSet& set, int member, int ownMember)
{
    // Zero stands for no member, so it is ruled out before the set is tested; otherwise bit 0
    // would be read as a real member.
    return (member > 0 && set.test(size_t(member))) || (ownMember > 0 && set.test(size_t(ownMember)));
}

} // namespace

TByteSet CatalogueChangeSet(const TNameCons& current, const TNameCons& chosen, bool constructeurCableChanged,
                            bool cableChanged, const std::set<int>& unavailable,
                            const std::vector<TSupplyCatalogue>& supplies)
{
    TByteSet set;
    for (const TFileMember& f : kFiles) {
        // A file whose protection kind is unavailable is not reported, even when its name differs.
        if (f.protection > 0 && unavailable.count(f.protection))
            continue;
        if (Differs(f.get(current), f.get(chosen)))
            set.set(size_t(f.member));
    }
    if (constructeurCableChanged)
        set.set(14);
    if (cableChanged)
        set.set(16);
    // One differing supply is enough to set a member, and supplies of a kind other than 1 or 2 add
    // nothing.
    for (const TSupplyCatalogue& s : supplies) {
        if (s.natSource == 1) {
            if (Differs(s.fichierSource, chosen.TrFichier.text()))
                set.set(23);
            if (Differs(s.catalogueTransfo, chosen.CatalogueTransfo.text()))
                set.set(28);
        } else if (s.natSource == 2 && Differs(s.fichierSource, chosen.GeFichier.text())) {
            set.set(24);
        }
    }
    return set;
}

TByteSet CatalogueSetForAnswer(int& answer, const TByteSet& changed)
{
    TByteSet set = changed;
    // Answer 100 keeps only the supply members. If 23 and 5 changed, the result is 23 alone and
    // the caller's answer becomes 101; if only 5 changed, the result is empty and the answer stays
    // 100.
    if (answer == 100) {
        TByteSet supplies;
        for (int m : {23, 24, 28})
            if (changed.test(size_t(m)))
                supplies.set(size_t(m));
        if (supplies.none())
            return {};
        answer = 101;
        return supplies;
    }
    // Answer 101 with nothing changed is treated like 102: members 1 to 30 are all set.
    if (answer == 102 || (answer == 101 && changed.none())) {
        set.reset();
        for (int m = 1; m <= 30; ++m)
            set.set(size_t(m));
        return set;
    }
    return answer == 101 ? set : TByteSet{};
}

bool AffectConsProt(uint8_t protBase, QString& first, QString* second, const TNameCons& names, const TByteSet& set,
                    std::vector<TProtFileChange>* changes)
{
    bool changed = false;
    // A name that differs only in case is left alone and not reported. The old name is recorded
    // before it is overwritten.
    auto replace = [&](QString& name, const QString& chosen) {
        if (!Differs(name, chosen))
            return;
        if (changes)
            changes->push_back({name, chosen});
        name = chosen;
        changed = true;
    };
    const TProtFile file = ProtFileOf(protBase, names);
    // With kind 16, a set holding only 18 passes through the own member. Kinds without a file have
    // member 0 and leave the first name unchanged.
    if (file.member > 0 && Applies(set, file.member, file.ownMember))
        replace(first, file.file);
    if (second) {
        if (protBase == 6 && set.test(6))
            replace(*second, names.dThFichier.text());
        const bool fuseAndSwitch = protBase == 7 || protBase == 16 || protBase == 18 || protBase == 19 || protBase == 20;
        if (fuseAndSwitch && set.test(10))
            replace(*second, names.IntFichier.text());
    }
    return changed;
}

QString ChangeInfoText(const QString& label, const QString& oldValue, const QString& newValue)
{
    return label + QStringLiteral("  (%1 -> %2)").arg(oldValue, newValue);
}

} // namespace fer
