/*
 * Turns the bytes of a short-text project file into raw record lists, then writes them out in the
 * next version's layout. Loading comes first: it checks the header, takes off the trailing chunks,
 * cuts out the fixed blocks and sorts the records into member lists that stay in the old layout.
 * ConvertedBytes then passes these blocks and lists through the record converters of the TAnsiStep
 * and marks the results. Old bytes are therefore read with oldPlaces and converted ones with
 * newPlaces. The free functions at the end use the same step on settings files and block bodies,
 * without a TAnsiProjectFile.
 */
#include "converters/ansi_project_file.h"

#include "converters/ansi_record.h"
#include "converters/converted_file.h"
#include "converters/old_project_file.h"
#include "converters/side_files.h"
#include "platform/files/open_file.h"
#include "records/deb_rec.h"
#include "records/file_version.h"
#include "records/fixed_part.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <cstring>

namespace fer {

using namespace ansi;

namespace {

constexpr int kRef = 16; // a reference: text of 15 bytes and its length

} // namespace

// Gives 0 for a type it does not know, which ReadRecords takes as the sign of unreadable data.
int TAnsiSizes::SizeRec(std::uint8_t code) const
{
    // The high bit marks a record as free and is not part of its type: 0x9A becomes 26, a board,
    // so a free record can still be stepped over by its size.
    code &= 0x7F;
    if (code >= 1 && code <= 12)
        return cir;
    switch (code) {
    case 26:
    case 28: return tab;
    case 27: return kan;
    case 31: return code31;
    case 33: return chem;
    case 35: return indice;
    default: return 0;
    }
}

bool SameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

TAnsiProjectFile::TAnsiProjectFile(std::shared_ptr<TAnsiStep> step, TConverterContext ctx)
    : m_step(std::move(step)), m_ctx(std::move(ctx))
{
}

// Keeps the message for ReadNotes whether or not a warn callback is set.
void TAnsiProjectFile::Note(const QString& msg)
{
    m_notes << msg;
    if (m_ctx.warn)
        m_ctx.warn(msg);
}

bool TAnsiProjectFile::LoadFromFile(const QString& fileName)
{
    m_fileName = fileName;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        Note(QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, f.errorString()));
        return false;
    }
    return LoadFromBytes(f.readAll());
}

// True does not mean that every record was read: short blocks are filled with zeros and reading
// may stop early, with a note for each case. False means a wrong header or a refusal by
// ReadRecords.
bool TAnsiProjectFile::LoadFromBytes(const QByteArray& data)
{
    m_ignoreIndex = false;
    m_notes.clear();
    // A damaged file of 5.4 is read a second time, in sequence, at most once.
    for (int pass = 0; pass < 2; ++pass) {
        // A first pass may have filled the lists before it asked for a second reading; without
        // this its records would appear twice.
        for (auto* l : {&m_indices, &m_cir, &m_cirAss, &m_tab, &m_kan, &m_chem})
            l->clear();
        m_searched = false;
        QByteArray s = data;
        const TAnsiSizes& L = m_step->read;
        // Zeros remain wherever the file gives no print parameters or fewer bytes than the layout
        // has.
        m_paramImp = QByteArray(L.printParams, '\0');
        if (m_ctx.progress)
            m_ctx.progress(QStringLiteral("Ouverture de l'affaire %1").arg(QFileInfo(m_originalName).fileName()), 100);
        // The size is checked before the header is copied out, so an empty or tiny file ends here.
        if (s.size() < int(sizeof m_certify)) {
            Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
            return false;
        }
        std::memcpy(&m_certify, s.constData(), sizeof m_certify);
        // Only the signature and the version are compared; the revision is not, so the caller must
        // have chosen the step that fits the file.
        if (m_certify.Signature != fixedpart::kSignatureKW5 || m_certify.Version != 5) {
            Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
            return false;
        }
        const qint64 p0 = sizeof m_certify;
        const TTrailingChunks chunks = PeelTrailingChunks(s, p0, L.printParams, m_step->readsDevCsf,
                                                          [this](const QString& msg) { Note(msg); });
        const QByteArray& index = chunks.index;
        std::memcpy(m_paramImp.data(), chunks.printParams.constData(), std::size_t(chunks.printParams.size()));
        for (auto [to, from] : {std::pair{&m_epc, &chunks.epc}, {&m_nti, &chunks.nti}, {&m_bib, &chunks.bib},
                                {&m_cfg, &chunks.cfg}, {&m_sty, &chunks.sty}, {&m_csf, &chunks.csf},
                                {&m_dev, &chunks.dev}})
            if (!from->isEmpty())
                *to = *from;
        qint64 pos = p0;
        // Cuts the next n bytes and moves pos by n even when fewer are left. With 60 bytes left of
        // a block of 100, it returns those 60 and 40 zeros, and the blocks after it come out as
        // zeros only.
        auto take = [&](int n) {
            QByteArray b = s.mid(int(pos), n);
            if (b.size() < n) {
                Note(QStringLiteral("Enregistrement incomplet à la position %1 : complété par des zéros").arg(pos));
                b.append(QByteArray(n - b.size(), '\0'));
            }
            pos += n;
            return b;
        };
        // The order of these five calls is the layout of the fixed part, as each one starts where
        // the one before ended; pos then stands on the first record.
        m_infos = take(L.infos);
        m_prefs = take(L.prefs);
        m_optCalc = take(L.optCalc);
        m_sourceN = take(L.source);
        m_sourceS = take(L.source);
        // In the second pass the index is withheld, and an empty index makes ReadRecords go
        // through the file in sequence.
        const TReadEnd end = ReadRecords(s, m_ignoreIndex ? QByteArray() : index, pos);
        if (m_ctx.progress)
            m_ctx.progress(QString(), 0);
        if (end == TReadEnd::Refused)
            return false;
        if (end == TReadEnd::Done)
            return true;
    }
    return true;
}

// Follows the index when there is one, else walks from record to record. Both use the same 9-byte
// head, but LibreS differs in meaning: in an index entry it is the record's position, in a
// record's own head any value but 0 means that the record is to be stepped over.
TAnsiProjectFile::TReadEnd TAnsiProjectFile::ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos)
{
    const TAnsiSizes& L = m_step->read;
    const TAnsiPlaces& P = m_step->oldPlaces;
    const qint64 size = s.size();
    const bool withIndex = !index.isEmpty();
    qint64 entry = 0;
    int lastPercent = -1;
    std::vector<QByteArray> underBusbars;
    // Without an ask callback the answer counts as no, and reading goes on with what can be saved.
    auto abandon = [this] {
        return m_ctx.ask && m_ctx.ask(QStringLiteral("Erreur de lecture de l'affaire %1\rAbandonner l'ouverture de l'affaire ?")
                                          .arg(m_originalName));
    };
    bool stopped = false;
    // An incomplete entry at the end of the index is ignored: 20 bytes give the entries at 0 and
    // 9, as a third would need 27.
    while (withIndex ? entry + 9 <= index.size() : pos < size) {
        TDebRec head{};
        if (withIndex) {
            std::memcpy(&head, index.constData() + entry, sizeof head);
            entry += 9;
        } else {
            // Fewer than 9 bytes may be left at the end of the file; the rest of the head then
            // stays zero.
            std::memcpy(&head, s.constData() + pos, std::size_t(std::min<qint64>(9, size - pos)));
        }
        int n = L.SizeRec(head.tRec);
        bool atSignature = false;
        if (n == 0 && m_step->searchesSignatures) {
            // The search starts at pos, which in index mode is the end of the last record read and
            // not the position the entry gives.
            const qint64 found = s.indexOf("$DR$", pos);
            if (found < 0) {
                if (abandon()) {
                    Note(QStringLiteral("Erreur de flux"));
                    return TReadEnd::Refused;
                }
                if (m_ignoreIndex) {
                    m_ignoreIndex = false;
                    Note(QStringLiteral("Lecture arrêtée à la position %1 : enregistrements illisibles").arg(pos));
                    stopped = true;
                    break;
                }
                // Set before returning, so that the next pass leaves the index out and, if it
                // fails here too, keeps what it has read instead of asking for a third reading.
                m_ignoreIndex = true;
                Note(QStringLiteral("Enregistrements illisibles à la position %1 : l'affaire est relue en séquence").arg(pos));
                return TReadEnd::ReadAgain;
            }
            m_searched = true;
            pos = found;
            std::memcpy(&head, s.constData() + pos, std::size_t(std::min<qint64>(9, size - pos)));
            n = L.SizeRec(head.tRec);
            if (n == 0) {
                // Here yes means keeping the records read so far, the reverse of the question in
                // abandon; no answer callback leads to the refusal.
                if (m_ctx.ask && m_ctx.ask(QStringLiteral("Erreur de flux\r\nContinuer ?"))) {
                    stopped = true;
                    break;
                }
                Note(QStringLiteral("Erreur de flux"));
                return TReadEnd::Refused;
            }
            // The head now comes from the record itself and not from the index, so the checks
            // below must treat it as in sequential reading.
            atSignature = true;
            Note(QStringLiteral("Octets illisibles ignorés : lecture reprise à la position %1").arg(pos));
        }
        if (n == 0) {
            if (abandon()) {
                Note(QStringLiteral("Erreur de flux"));
                return TReadEnd::Refused;
            }
            Note(QStringLiteral("Lecture arrêtée à la position %1 : type d'enregistrement %2 inconnu")
                     .arg(withIndex ? qint64(head.LibreS) : pos)
                     .arg(head.tRec & 0x7F));
            stopped = true;
            break;
        }
        if (withIndex && !atSignature) {
            // A free entry is passed over without moving pos.
            if (head.tRec & 0x80)
                continue;
            // Records are thus listed in the order of the index, whatever their order in the file.
            pos = head.LibreS;
            if (pos < 0 || pos >= size) {
                Note(QStringLiteral("Entrée d'index ignorée : position %1 hors du fichier").arg(pos));
                continue;
            }
        } else if ((head.tRec & 0x80) || head.LibreS != 0) {
            // Free records are stepped over by their whole size, which keeps the walk aligned on
            // the next head.
            pos += n;
            continue;
        }
        const std::uint8_t code = head.tRec & 0x7F;
        // Type 31 has a size so that a free record of it can be stepped over, but one in use makes
        // the whole file refused.
        if (code == 31) {
            Note(QStringLiteral("Erreur de flux"));
            return TReadEnd::Refused;
        }
        QByteArray rec = s.mid(int(pos), n);
        if (rec.size() < n) {
            Note(QStringLiteral("Enregistrement incomplet à la position %1 (%2 octets sur %3) : complété par des zéros")
                     .arg(pos)
                     .arg(rec.size())
                     .arg(n));
            rec.append(QByteArray(n - rec.size(), '\0'));
        }
        pos += n;
        // Circuits that name an upstream busbar are held back until the loop ends, so that they
        // follow all the others in m_cir. With A, B and C read and only B under a busbar, the list
        // becomes A, C, B.
        if (code >= 1 && code <= 10)
            (Text(rec, P.cirJdbAmont, kRef).isEmpty() ? m_cir : underBusbars).push_back(std::move(rec));
        else if (code == 11 || code == 12)
            m_cirAss.push_back(std::move(rec));
        else if (code == 26 || code == 28)
            m_tab.push_back(std::move(rec));
        else if (code == 27)
            m_kan.push_back(std::move(rec));
        else if (code == 33)
            m_chem.push_back(std::move(rec));
        else if (code == 35)
            m_indices.push_back(std::move(rec));
        // pos can lie beyond the end after a record filled with zeros, hence the minimum. The
        // callback is called only when the whole percentage changes: 500 bytes of 2000 give 25.
        const int percent = size > 0 ? int(std::min<qint64>(pos, size) * 100 / size) : 100;
        if (percent != lastPercent && m_ctx.progressValue)
            m_ctx.progressValue(percent);
        lastPercent = percent;
    }
    (void)stopped;
    for (QByteArray& c : underBusbars)
        m_cir.push_back(std::move(c));
    // The next load starts with the index again.
    m_ignoreIndex = false;
    return TReadEnd::Done;
}

// Thins the member lists themselves, so the accessors show the shorter lists afterwards. The first
// record of each key stays, the order is kept, and cable paths are not compared.
void TAnsiProjectFile::RemoveDuplicates()
{
    const TAnsiPlaces& P = m_step->oldPlaces;
    // Each record is compared with all those kept so far, so the time grows with the square of the
    // list's length.
    auto dedupe = [this](std::vector<QByteArray>& list, const char* kind, auto&& key, auto&& same) {
        std::vector<QByteArray> kept;
        kept.reserve(list.size());
        for (QByteArray& r : list) {
            bool dup = false;
            for (const QByteArray& k : kept)
                dup = dup || same(k, r);
            if (dup)
                Note(QStringLiteral("%1 %2 en double : supprimé").arg(QString::fromUtf8(kind), key(r)));
            else
                kept.push_back(std::move(r));
        }
        list = std::move(kept);
    };
    auto byText = [](int at, int size) {
        return [at, size](const QByteArray& a, const QByteArray& b) {
            return SameKey(Text(a, at, size), Text(b, at, size));
        };
    };
    auto keyOf = [](int at, int size) { return [at, size](const QByteArray& r) { return Text(r, at, size); }; };
    dedupe(m_indices, "Indice", keyOf(P.indiceText, 5), byText(P.indiceText, 5));
    dedupe(m_tab, "Tableau", keyOf(P.tabRep, kRef), byText(P.tabRep, kRef));
    dedupe(m_kan, "Canalisation préfabriquée", keyOf(P.kanRep, kRef), byText(P.kanRep, kRef));
    dedupe(m_cir, "Circuit", keyOf(P.cirRepCir, kRef), byText(P.cirRepCir, kRef));
    // Associated circuits may share a name under different upstream boards, so both texts must
    // match, the upstream one with its case. "C1" and "c1" under the same board are duplicates;
    // "C1" under two boards is not.
    dedupe(m_cirAss, "Circuit associé", keyOf(P.cirRepCir, kRef), [&P](const QByteArray& a, const QByteArray& b) {
        return Text(a, P.cirTabAmont, kRef) == Text(b, P.cirTabAmont, kRef) &&
               SameKey(Text(a, P.cirRepCir, kRef), Text(b, P.cirRepCir, kRef));
    });
}

namespace {

// A supply of an installed project is locked only if it was not already due for calculation; in
// every other case it is flagged to be calculated again. Read-only conversion leaves it as
// converted.
void MarkAnsiSource(QByteArray& s, const TAnsiPlaces& P, bool installee, bool readOnly)
{
    if (readOnly)
        return;
    if (installee && !Flag(s, P.srcARecalculer))
        SetFlag(s, P.srcVerrou, true);
    else
        SetFlag(s, P.srcARecalculer, true);
}

// Works on a circuit already in the new layout. The marking depends on installee and is left out
// when read-only; the corrections behind it depend on full alone, so they reach read-only projects
// too.
void MarkAnsiCircuit(QByteArray& c, const TAnsiPlaces& P, bool installee, bool readOnly, bool full,
                     std::uint8_t typeNorme, float smaxMulti)
{
    std::uint8_t etat = U8(c, P.cirEtat);
    if (!readOnly) {
        // States 0, 4 and 8 are kept and locked in an installed project; any other state, and
        // every circuit of a project not installed, becomes 2. etat follows the change because the
        // test below reads it.
        if (installee && (etat == 0 || etat == 4 || etat == 8))
            SetFlag(c, P.cirVerrou, true);
        else
            SetU8(c, P.cirEtat, etat = 2);
    }
    if (!full)
        return;
    // The arrangement is corrected only for a locked circuit whose standard is of type 0.
    if (Flag(c, P.cirVerrou) && etat != 2 && etat != 16 && typeNorme == 0) {
        const auto mode = TModePol(U8(c, P.cirCabMode));
        const float sph = F32(c, P.cirSPH);
        const std::uint8_t ame = U8(c, P.cirAmeCable);
        const float limit = (ame == 1 || ame == 3) ? 16.0f : 25.0f;
        const bool big = I16(c, P.cirNBCPH) != I16(c, P.cirNBCPE) || Above(sph, limit);
        const auto contenu = TContenu(U8(c, P.cirCabContenu));
        const bool withPe = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT;
        // MULTI is the result for whatever the tests below do not catch. UNI_Jointif becomes
        // UNI_Trefle; MIXTE with cirSPH 50 and smaxMulti 35 does too, but with cirSPH 25 it
        // becomes MULTI. A NaN on either side counts as above the limit.
        TModePol next = TModePol::MULTI;
        if ((mode == TModePol::MULTI && big && withPe) || mode == TModePol::MULTI_et_T)
            next = TModePol::MULTI_et_T;
        else if (mode == TModePol::UNI_Trefle || mode == TModePol::UNI_Jointif || mode == TModePol::UNI_Separe ||
                 (mode == TModePol::MIXTE && (std::isnan(sph) || std::isnan(smaxMulti) || sph > smaxMulti)))
            next = TModePol::UNI_Trefle;
        SetU8(c, P.cirCabMode, std::uint8_t(next));
    }
    // A missing cable count is taken from the larger conductor count: 2 for cirNBCPH and 3 for
    // cirNBCN give 3. A count already above 0 is kept.
    const std::int16_t nbcph = I16(c, P.cirNBCPH);
    if (nbcph > 0 && I16(c, P.cirNbCab) <= 0)
        Set<std::int16_t>(c, P.cirNbCab, std::max(nbcph, I16(c, P.cirNBCN)));
}

} // namespace

// The order of the appends is the order of the file: header, fixed blocks, revision indices,
// boards, trunkings, circuits, associated circuits, cable paths, trailing chunks.
QByteArray TAnsiProjectFile::ConvertedBytes(bool installee, bool readOnly)
{
    TAnsiStep& st = *m_step;
    const TAnsiSizes& W = st.written;
    const TAnsiPlaces& OP = st.oldPlaces;
    const TAnsiPlaces& NP = st.newPlaces;
    // The one call that may change the step, as its converters are const; whatever holds for the
    // whole conversion must be settled here, before the first of them runs.
    st.Begin(installee, readOnly, m_ctx);
    QByteArray out;
    // Only an estimate that saves reallocations; the buffer still grows when the lists and chunks
    // need more.
    out.reserve(W.FixedPart() + int(m_cir.size() + m_cirAss.size()) * W.cir + int(m_tab.size()) * W.tab + 4096);
    auto step = [this](const char* text, int max) {
        if (m_ctx.progress)
            m_ctx.progress(QString::fromUtf8(text), max);
    };
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = st.toRevision;
    h.Indice = 0;
    // The product and the original version go over from the old header, so a chain of conversions
    // keeps the file's origin.
    h.Produit.setText(m_certify.Produit.text());
    h.OrgVersion = m_certify.OrgVersion;
    h.OrgRevision = m_certify.OrgRevision;
    h.OrgIndice = m_certify.OrgIndice;
    out.append(reinterpret_cast<const char*>(&h), int(sizeof h));

    step("Conversion des informations d'affaire", 0);
    out.append(st.Infos(m_infos));
    step("Conversion des préférences", 0);
    out.append(st.Config(m_prefs, true));
    step("Conversion des options de calcul", 0);
    out.append(st.OptCalc(m_optCalc, true));
    QByteArray sourceN;
    for (int k = 0; k < 2; ++k) {
        step(k == 0 ? "Conversion de la source normale" : "Conversion de la source secours", 0);
        QByteArray s = st.Source(k == 0 ? m_sourceN : m_sourceS);
        MarkAnsiSource(s, NP, installee, readOnly);
        st.SourceMarked(s);
        if (k == 0) {
            // Kept as converted, because the standard's name is read from it below with the new
            // places.
            sourceN = s;
            m_ctx.NoteNormalSupply(U8(s, NP.srcNatSource));
        }
        out.append(s);
    }
    // Must come before the lists are written and before circuits look into them for their
    // neighbours. A file read without a signature search keeps its duplicates.
    if (m_searched)
        RemoveDuplicates();

    auto list = [&](const char* text, const std::vector<QByteArray>& items, auto&& one) {
        // The maximum is the last index and not the count, as the values reported run from 0: five
        // items give 4.
        step(text, int(items.size()) - 1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (m_ctx.progressValue)
                m_ctx.progressValue(int(i));
            out.append(one(items[i]));
        }
    };
    // Boards and trunkings have no locked case here: in an installed or read-only project they
    // stay as converted.
    const bool markItems = st.fullStateRules && !readOnly && !installee;
    list("Conversion des indices de révision", m_indices, [&](const QByteArray& b) { return st.Indice(b); });
    list("Conversion des tableaux", m_tab, [&](const QByteArray& b) {
        QByteArray r = st.Tab(b);
        st.TabConverted(r, m_optCalc);
        if (markItems) {
            SetU8(r, NP.tabErrone, 16);
            SetFlag(r, NP.tabRecalculer, true);
        }
        return r;
    });
    list("Conversion des canalisation préfabriquées", m_kan, [&](const QByteArray& b) {
        QByteArray r = st.Kan(b);
        st.KanConverted(r, m_optCalc);
        if (markItems) {
            SetU8(r, NP.kanErrone, 16);
            SetFlag(r, NP.kanRecalculer, true);
        }
        return r;
    });
    if (m_ctx.warn)
        m_ctx.warn(QStringLiteral("Conversion des câbles     Fabricant des câbles: %1").arg(st.CableMaker()));
    // Stays 1 without a callback or the full state rules, which keeps MarkAnsiCircuit from
    // correcting the cable arrangement.
    const std::uint8_t typeNorme =
        st.fullStateRules && m_ctx.typeNorme ? m_ctx.typeNorme(Text(sourceN, NP.srcNameNorme, 13)) : 1;
    const float smax = F32(m_optCalc, OP.optSMaxMulti);
    // Looks for the circuit's upstream name among the boards, with its case; when none has it, the
    // trunkings are handed over, even if they do not have it either. Takes the old record, since
    // the lists are in the old layout.
    auto upstreamFor = [&](const QByteArray& old) {
        TAnsiCircuitLists lists;
        lists.circuits = &m_cir;
        const QString amont = Text(old, OP.cirTabAmont, kRef);
        bool board = false;
        for (const QByteArray& t : m_tab)
            board = board || Text(t, OP.tabRep, kRef) == amont;
        lists.upstream = board ? &m_tab : &m_kan;
        lists.upstreamIsBoards = board;
        return lists;
    };
    // The order matters: marking needs the converted record, and CirMarked must see the final
    // state and lock.
    list("Conversion des circuits", m_cir, [&](const QByteArray& b) {
        QByteArray r = st.Cir(b, upstreamFor(b));
        MarkAnsiCircuit(r, NP, installee, readOnly, st.fullStateRules, typeNorme, smax);
        st.CirMarked(r);
        return r;
    });
    // States of the main circuits before conversion, by name. An associated circuit of an
    // installed project is locked according to its main circuit's state, not its own; of several
    // circuits with one name the first counts.
    QHash<QString, std::uint8_t> mainStates;
    if (installee && !readOnly && !m_cirAss.empty())
        for (const QByteArray& m : m_cir) {
            const QString rep = Text(m, OP.cirRepCir, kRef);
            if (!mainStates.contains(rep))
                mainStates.insert(rep, U8(m, OP.cirEtat));
        }
    list("Conversion des circuits associés", m_cirAss, [&](const QByteArray& b) {
        QByteArray r = st.Cir(b, upstreamFor(b));
        if (!readOnly) {
            if (installee) {
                const auto it = mainStates.constFind(Text(r, NP.cirRepAval, kRef));
                if (it != mainStates.constEnd() && (*it == 0 || *it == 4 || *it == 8))
                    SetFlag(r, NP.cirVerrou, true);
            } else {
                SetU8(r, NP.cirEtat, 2);
            }
        }
        return r;
    });
    list("Conversion des chemins de câbles", m_chem, [&](const QByteArray& b) { return st.Chem(b); });

    // The old index is left out, as its positions belong to the old record sizes. The print
    // parameters are left out too because they follow below, converted.
    AppendTrailingChunks(out,
                         {.epc = m_epc, .nti = m_nti, .index = {}, .printParams = {}, .bib = m_bib, .cfg = m_cfg,
                          .sty = m_sty, .csf = m_csf, .dev = m_dev},
                         st.writesDevCsf, m_ctx);
    AppendLengthChunk(out, st.PrintParams(m_paramImp), chunk::QMI);
    if (m_ctx.progress)
        m_ctx.progress(QString(), 0);
    return out;
}

// Needs a loaded file. The bytes are built inside WriteConvertedFile, through the callback, so the
// log start comes before any converter runs.
bool TAnsiProjectFile::Convert(const QString& outFileName, bool installee, bool readOnly)
{
    if (outFileName.isEmpty())
        return false;
    LogConversionStart(m_ctx, m_certify, m_step->name, m_step->toRevision);
    return WriteConvertedFile(
        outFileName, m_step->name, [&] { return ConvertedBytes(installee, readOnly); },
        [this](const QString& msg) { Note(msg); });
}

bool ConvertAnsiSettingsHead(QByteArray& image, TCertify& autentic, const TAnsiStep& step)
{
    if (image.size() < int(sizeof(TCertify)))
        return false;
    TCertify old{};
    std::memcpy(&old, image.constData(), sizeof old);
    if (old.Version != 5 || old.Revision != step.fromRevision)
        return false;
    const TAnsiSizes& R = step.read;
    int pos = int(sizeof(TCertify));
    // Fills a short block with zeros like the reader of project files, but without a note.
    auto take = [&](int n) {
        QByteArray b = image.mid(pos, n);
        b.append(QByteArray(n - b.size(), '\0'));
        pos += n;
        return b;
    };
    const QByteArray infos = take(R.infos), prefs = take(R.prefs), options = take(R.optCalc);
    // The product and original version fields keep their defaults here, unlike in a converted
    // project.
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = step.toRevision;
    QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
    out.append(step.Infos(infos));
    // The false is isAfr: it tells the converter that the block comes from a settings file and not
    // from a project.
    out.append(step.Config(prefs, false));
    out.append(step.OptCalc(options, false));
    if (image.size() > pos)
        out.append(image.mid(pos));
    // image and autentic are assigned only at the end, so every early return leaves both
    // untouched.
    image = out;
    autentic = h;
    return true;
}

bool ReadAnsiNormeInfos(QIODevice& file, qint64 prefsAt, qint64 sourceAt, const TAnsiStep& step, TNormeInfos& out)
{
    return ReadAnsiNormeInfos(file, prefsAt, step.read.prefs, sourceAt, step.read.source, step.oldPlaces.srcNameNorme,
                              step.oldPlaces.srcNatSource, out);
}

bool ReadAnsiNormeInfos(QIODevice& file, qint64 prefsAt, int prefsSize, qint64 sourceAt, int sourceSize, int nameAt,
                        int natureAt, TNormeInfos& out)
{
    // Emptied first, so that a failed call leaves no values of an earlier file.
    out = TNormeInfos{};
    QByteArray prefs;
    if (file.seek(prefsAt))
        prefs = file.read(prefsSize);
    // Unreadable preferences are tolerated and leave the access data at their defaults; only an
    // unreadable supply makes the result false.
    if (!prefs.isEmpty()) {
        out.readPW = Text(prefs, 0, 16);
        out.writePW = Text(prefs, 16, 16);
        out.readOnly = U8(prefs, 32) != 0;
    }
    QByteArray source;
    if (file.seek(sourceAt))
        source = file.read(sourceSize);
    if (source.isEmpty())
        return false;
    out.nameNorme = Text(source, nameAt, 13);
    out.natSource = U8(source, natureAt);
    return true;
}

QByteArray AnsiPrintParams(const QByteArray& old, int newSize, int logoAt, int logoSize)
{
    QByteArray p = Carry(old, newSize, {{0, 0, 14}, {35, 35, 10}});
    // One byte of each text field is its length, so a field of 21 bytes holds 20 characters and
    // one of 26 holds 25.
    SetText(p, 14, 21, Text(old, 14, 21).left(20));
    SetText(p, 46, 26, Text(old, logoAt, logoSize).left(25));
    return p;
}

bool ConvertAnsiBlockBodies(QIODevice& source, QIODevice& dest, const TAnsiStep& step, int oldSlot, int newSlot,
                            int wfStPageAt)
{
    constexpr int kBlockHead = 219;
    // Describes the last block only: a block of two items followed by an empty one ends with
    // false, the reverse order with true.
    bool ok = false;
    for (;;) {
        // Fewer bytes than a block head is the normal end; such a rest is not copied.
        const QByteArray head = source.read(kBlockHead);
        if (head.size() < kBlockHead)
            return ok;
        if (dest.write(head) != kBlockHead)
            return false;
        const int count = U8(head, 16);
        for (int i = 0; i < count; ++i) {
            const QByteArray slot = source.read(oldSlot);
            if (slot.size() < oldSlot)
                return false;
            const std::uint8_t code = U8(slot, 8) & 0x7F;
            QByteArray rec;
            if (code >= 1 && code <= 12) {
                // The lists are empty here, so a step's circuit converter must cope with null
                // circuits and upstream.
                rec = step.Cir(slot.left(step.read.cir), {});
                const std::uint8_t base = U8(rec, 75); // DataSais.ProtBase
                if (wfStPageAt >= 0 && base >= 2 && base <= 5)
                    SetU8(rec, wfStPageAt, U8(rec, wfStPageAt) | 8);
            } else if (code == 26 || code == 28) {
                rec = step.Tab(slot.left(step.read.tab));
            } else if (code == 27) {
                rec = step.Kan(slot.left(step.read.kan));
            } else {
                rec = slot.left(std::min(oldSlot, newSlot)); // kinds these files do not hold, carried
            }
            // Each slot is written at full size: a shorter record is followed by zeros, a longer
            // one is cut at newSlot.
            QByteArray out(newSlot, '\0');
            std::memcpy(out.data(), rec.constData(), std::size_t(std::min<qsizetype>(rec.size(), newSlot)));
            if (dest.write(out) != newSlot)
                return false;
            ok = true;
        }
        if (count == 0)
            ok = false;
    }
}

} // namespace fer
