/*
 * Gives the upstream walks their reads of boards, trunkings and circuits, and the small
 * computations made on them. Most reads go through a memo attached to the document, which is
 * emptied when the document's upstream version has changed, so a record is fetched once per
 * version. Lookups use the name in capitals as key and remember absent names too. The functions
 * ending in Ref return pointers into the memo, which must not be held across an upstream change,
 * while the Lit functions copy into the caller's record.
 */
#include "upstream/upstream_common.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/fer_exceptions.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace fer::upstream {

namespace {

// What the walks read, kept for one version of what lies upstream (the
// document's FUpstreamVersion): a calculation walks up from thousands of
// circuits through the same few distributions and feeders.
class TRecordMemo {
public:
    // Every access to the memo passes through here, which is what keeps it in step with the
    // document. The class is local to this source file, so the document holds it as an untyped
    // pointer and the cast restores the type.
    static TRecordMemo& Of(TProjectDocument& doc)
    {
        if (!doc.FUpstreamMemo)
            doc.FUpstreamMemo = std::make_shared<TRecordMemo>();
        auto& m = *static_cast<TRecordMemo*>(doc.FUpstreamMemo.get());
        // All the maps are emptied together, so records of two versions never mix. Pointers handed
        // out before this point are dead afterwards.
        if (m.FVersion != doc.FUpstreamVersion) {
            m = TRecordMemo();
            m.FVersion = doc.FUpstreamVersion;
        }
        return m;
    }

    uint32_t FVersion = 0;
    // Node-based: the readers keep pointers to the records while the version lasts.
    std::unordered_map<QString, std::optional<TTRec>> Dists;
    // An empty optional is a remembered miss: the name was looked up and nothing was found, so it
    // is not searched again in this version.
    std::unordered_map<QString, std::optional<TRecCir>> Cirs;
    std::unordered_map<QString, std::optional<TIdx>> TabIdx; // nodes stay put: callers keep pointers
    QHash<QString, QString> Couplings; // "dist|jdb" → the circuit feeding the busbar, empty when none
    QHash<QString, bool> Kans;
};

} // namespace

const TTRec& AmontRec(const TProjectDocument& doc)
{
    return doc.FRecFer.Amont;
}

const TTRec& AvalRec(const TProjectDocument& doc)
{
    return doc.FRecFer.Aval;
}

QString UpperKey(const QString& ref)
{
    const QChar* units = ref.constData();
    for (qsizetype i = 0, n = ref.size(); i < n; ++i) {
        const char16_t c = units[i].unicode();
        // "C5" comes back as it is, sharing its text, while "Td1" is converted to "TD1". A unit
        // from 0x80 up always goes to toUpper, since this test cannot tell whether it has a
        // capital form.
        if (c >= 0x80 || (c >= u'a' && c <= u'z'))
            return ref.toUpper();
    }
    return ref;
}

QString FileFamily(QString file)
{
    // Worked in the text given, which callers hand over as their own copy.
    const int a = file.indexOf(QLatin1String("a."), 0, Qt::CaseInsensitive);
    if (a >= 0)
        file.replace(a, 2, QLatin1Char('.'));
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    // Strictly above 0, so a name that starts with its only dot keeps it. For example "Dizia.dug"
    // becomes "Dizi.dug", then "DIZI", but "a.dmi" becomes ".dmi" and stays ".DMI".
    if (dot > 0)
        file.truncate(dot);
    return std::move(file).toUpper();
}

namespace {

// FileFamily of a name of plain ASCII units into `out`; false for any other name.
bool AsciiFamily(QStringView file, QVarLengthArray<char16_t, 64>& out)
{
    const qsizetype n = file.size();
    qsizetype a = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = file[i].unicode();
        if (c >= 0x80)
            return false;
        // Only the first "a." is noted, as FileFamily replaces only the first one. The bound on i
        // + 1 covers a name ending in "a".
        if (a < 0 && (c == u'a' || c == u'A') && i + 1 < n && file[i + 1] == u'.')
            a = i;
    }
    out.clear();
    for (qsizetype i = 0; i < n; ++i) {
        if (i == a) {
            out.append(u'.');
            ++i; // the "a." is one "."
            continue;
        }
        const char16_t c = file[i].unicode();
        out.append(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
    }
    // The extension is looked for after the replacement, from the end: "Xa.b.dug" has become
    // "X.B.DUG" and is cut to "X.B". With no dot, or an empty name, the search ends at -1 and
    // nothing is cut.
    qsizetype dot = out.size() - 1;
    while (dot >= 0 && out[dot] != u'.')
        --dot;
    if (dot > 0)
        out.resize(dot);
    return true;
}

} // namespace

bool SameFileFamily(QStringView a, QStringView b)
{
    QVarLengthArray<char16_t, 64> fa, fb;
    // Must give the same answer as FileFamily, so a change to one rule has to be made in both. If
    // either name holds a non-ASCII unit, both are compared the long way.
    if (AsciiFamily(a, fa) && AsciiFamily(b, fb))
        return fa.size() == fb.size() && std::equal(fa.begin(), fa.end(), fb.begin());
    return FileFamily(a.toString()) == FileFamily(b.toString());
}

QString ErreurStructure() { return QStringLiteral("Erreur dans la structure du réseau"); }

void ErreurStructureReseau() { throw EFerError(ErreurStructure()); }

// Also true for a transformer, which has its entry in the same board list.
bool IsTab(TProjectDocument& doc, const QString& ref) { return TabIdx(doc, ref) != nullptr; }

bool IsKan(TProjectDocument& doc, const QString& ref)
{
    if (ref.isEmpty())
        return false;
    TRecordMemo& m = TRecordMemo::Of(doc);
    const QString key = UpperKey(ref);
    auto it = m.Kans.find(key);
    // Positions in the list start at 1, so anything above 0 means found. The answer is kept
    // whether true or false.
    if (it == m.Kans.end())
        it = m.Kans.insert(key, doc.KanaPrefsItems().NoItem(ref) > 0);
    return *it;
}

const TIdx* TabIdx(TProjectDocument& doc, const QString& ref)
{
    if (ref.isEmpty())
        return nullptr;
    TRecordMemo& m = TRecordMemo::Of(doc);
    const QString key = UpperKey(ref);
    auto it = m.TabIdx.find(key);
    if (it == m.TabIdx.end()) {
        const int i = doc.TableauxItems().NoItem(ref);
        const TIdx* e = i > 0 ? doc.TableauxItems().GetIdx(i) : nullptr;
        // The entry is copied into the memo, so the pointer returned does not depend on the list's
        // own storage.
        it = m.TabIdx.emplace(key, e ? std::optional<TIdx>(*e) : std::nullopt).first;
    }
    return it->second.has_value() ? &*it->second : nullptr;
}

bool IsTransfo(TProjectDocument& doc, const QString& ref)
{
    const TIdx* e = TabIdx(doc, ref);
    return e && e->Recept == 28;
}

const TTRec* DistRef(TProjectDocument& doc, const QString& ref)
{
    TRecordMemo& m = TRecordMemo::Of(doc);
    const QString key = UpperKey(ref);
    auto it = m.Dists.find(key);
    if (it == m.Dists.end()) {
        // Read straight into the memo's node (the read clears the record first):
        // no record zeroed and copied twice on the way.
        it = m.Dists.try_emplace(key, std::in_place).first;
        TTRec& rec = *it->second;
        bool read = false;
        try {
            read = doc.LitTabKan(ref, rec);
        } catch (...) {
            // Without this, the node made before the read would stay behind and pass for a valid
            // record on the next call.
            m.Dists.erase(it);
            throw;
        }
        // A failed read leaves the node in place but empty, as a remembered miss. For a record
        // without a kind, TabIdx fills another map of the same memo, so rec stays where it is; a
        // name not in the board list is taken as a trunking, 27.
        if (!read) {
            it->second.reset();
        } else if (rec.recordType() == 0) {
            // A board of the board list read without its kind takes that of its entry.
            if (const TIdx* e = TabIdx(doc, ref))
                rec.DebR.tRec = e->Recept == 28 ? 28 : 26;
            else
                rec.DebR.tRec = 27;
        }
    }
    return it->second.has_value() ? &*it->second : nullptr;
}

bool LitDist(TProjectDocument& doc, const QString& ref, TTRec& rec)
{
    // Copied once (a conditional would make a copy of its own first).
    if (const TTRec* kept = DistRef(doc, ref)) {
        // The caller gets its own copy and may change it without touching the kept record.
        rec = *kept;
        return true;
    }
    rec = TTRec{};
    return false;
}

const TRecCir* CirRef(TProjectDocument& doc, const QString& rep)
{
    TRecordMemo& m = TRecordMemo::Of(doc);
    const QString key = UpperKey(rep);
    auto it = m.Cirs.find(key);
    if (it == m.Cirs.end()) {
        // Read straight into the memo's node, as the distributions are.
        it = m.Cirs.try_emplace(key, std::in_place).first;
        bool read = false;
        try {
            read = LitCirDirect(doc, rep, *it->second);
        } catch (...) {
            // Dropped for the same reason as in DistRef: a half-read circuit must not be kept.
            m.Cirs.erase(it);
            throw;
        }
        if (!read)
            it->second.reset();
    }
    return it->second.has_value() ? &*it->second : nullptr;
}

bool LitCirRep(TProjectDocument& doc, const QString& rep, TRecCir& rec)
{
    if (const TRecCir* kept = CirRef(doc, rep)) {
        rec = *kept;
        return true;
    }
    rec = TRecCir{};
    return false;
}

bool LitCirDirect(TProjectDocument& doc, const QString& rep, TRecCir& rec)
{
    TListCircuits& list = doc.Circuits();
    // Circuits are numbered from 1, so 0 stands for an empty name and falls into the not-found
    // branch, which clears rec.
    const int i = rep.isEmpty() ? 0 : list.IndexOf(rep);
    if (i < 1) {
        rec = TRecCir{};
        return false;
    }
    list.GetItems(i, rec); // clears the record first
    return true;
}

bool CirAlimJdb(TProjectDocument& doc, const QString& dist, const QString& jdb, TRecCir& rec)
{
    if (jdb.isEmpty())
        return false;
    TRecordMemo& m = TRecordMemo::Of(doc);
    // The bar keeps the pairs apart: "A" with "BC" and "AB" with "C" would otherwise share one
    // key.
    const QString key = UpperKey(dist) + QLatin1Char('|') + UpperKey(jdb);
    auto it = m.Couplings.find(key);
    if (it == m.Couplings.end()) {
        QString found;
        TListCircuits& list = doc.Circuits();
        // Goes through the whole circuit list and stops at the first match. The result, even an
        // empty one, is kept, so the scan is made once per pair and version.
        for (int i = 1; i <= list.Count() && found.isEmpty(); ++i) {
            const TIdx* e = list.GetIdx(i);
            if (e && !e->Cir.JdBAval.isEmpty() && Same(e->Cir.TabAmont.text(), dist) && Same(e->Cir.JdBAval.text(), jdb))
                found = e->Repere.text();
        }
        it = m.Couplings.insert(key, found);
    }
    // When no circuit feeds the busbar, rec is left as it was, unlike LitCirRep, which clears it.
    return !it->isEmpty() && LitCirRep(doc, *it, rec);
}

const TSourceData* Source(TProjectDocument& doc, int mode) { return mode == 3 ? doc.SourceSecours() : doc.SourceNormale(); }

int16_t UDist(const TTRec& rec)
{
    const uint8_t t = rec.recordType();
    // The kind decides which part of the record may be read: 26 and 28 use the board part, 27 the
    // trunking part.
    if (t == 26 || t == 28)
        return rec.Tab.TabData.UsTab;
    if (t == 27)
        return rec.Kan.KanData.UsKan;
    return 0;
}

TContenu ContenuDist(const TTRec& rec)
{
    const uint8_t t = rec.recordType();
    if (t == 26 || t == 28)
        return rec.Tab.HorsData.ContenuTab;
    if (t == 27)
        return rec.Kan.KanData.ContenuKan;
    return TContenu::tcNeant;
}

int UOrigineCir(TProjectDocument& doc, const TRecCir& cir)
{
    const TTRec* up = DistRef(doc, cir.DataSais.TabAmont.text());
    if (!up)
        return 0;
    int u = UDist(*up);
    const TContenu c = cir.DataSais.CabContenu;
    // Only a single-phase circuit on a three-phase distribution is divided: 400 V gives 230.94, so
    // 231. On a 230 V single-phase board the voltage stays 230.
    if (Tri(ContenuDist(*up)) && (c == TContenu::tcPNT || c == TContenu::tcPN))
        u = Arrondi(u / std::sqrt(3.0));
    return u;
}

} // namespace fer::upstream
