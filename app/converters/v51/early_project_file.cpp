/*
 * Turns the bytes of an early 5.x project into lists of raw records, and gives derived converters
 * the helpers for writing the next layout. A load goes from LoadFromBytes to Read, which takes
 * tagged chunks off the end and slices the fixed part, then to ReadRecords, which sorts the
 * records by type code. The m_ignoreIndex flag carries a request for a second pass back to
 * LoadFromBytes. Convert works from the lists a load has left, so the load must come first.
 * Records stay byte arrays in the old layout, with fields reached by offset.
 */
#include "converters/v51/early_project_file.h"

#include "converters/converted_file.h"
#include "records/fixed_part.h"

#include <QFile>
#include <QFileInfo>
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"

#include <cstring>

namespace fer {

namespace {

std::uint32_t U32(const QByteArray& b, qint64 at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

void Put32(QByteArray& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

// The record header at `at`: signature, free link, type code.
struct THeader {
    std::uint32_t signature = 0;
    std::int32_t libreS = 0;
    std::uint8_t tRec = 0;
};

// With fewer than nine bytes left the header stays all zero. Type 0 has no size, so ReadRecords
// takes that as a stream error instead of reading past the end.
THeader HeaderAt(const QByteArray& b, qint64 at)
{
    THeader h;
    if (at + 9 > b.size())
        return h;
    std::memcpy(&h.signature, b.constData() + at, 4);
    std::memcpy(&h.libreS, b.constData() + at + 4, 4);
    h.tRec = std::uint8_t(b[int(at + 8)]);
    return h;
}

// The next record signature from `from`; -1 when none.
qint64 NextSignature(const QByteArray& b, qint64 from)
{
    static const char sig[] = {'$', 'D', 'R', '$'};
    const qint64 at = b.indexOf(QByteArray::fromRawData(sig, 4), from);
    return at;
}

// Reads a length byte and the characters after it. A length running past the record is cut to the
// bytes left: a length of 200 at offset 90 of a 100-byte record returns nine characters.
QByteArray KeyText(const QByteArray& rec, int at)
{
    if (at < 0 || at >= rec.size())
        return {};
    const int n = std::min<int>(std::uint8_t(rec[at]), int(rec.size()) - at - 1);
    return rec.mid(at + 1, n);
}

} // namespace

int TEarlyLayout::SizeRec(std::uint8_t code) const
{
    // Bit 7 marks a record to be skipped; its size is still needed so that reading in file order
    // can step over it.
    code &= 0x7F;
    if (code >= 1 && code <= 12)
        return cir;
    switch (code) {
    case 26:
    case 28: return tab;
    case 27: return kan;
    case 31: return rec31;
    case 33: return chem;
    case 35: return indice;
    default: return 0;
    }
}

TEarlyProjectFile::TEarlyProjectFile(const TEarlyLayout& layout, TConverterContext ctx)
    : m_layout(layout), m_ctx(std::move(ctx))
{
}

void TEarlyProjectFile::Note(const QString& msg)
{
    m_notes << msg;
    if (m_ctx.warn)
        m_ctx.warn(msg);
}

void TEarlyProjectFile::Progress(const QString& text, int max) const
{
    if (m_ctx.progress)
        m_ctx.progress(text, max);
}

void TEarlyProjectFile::ProgressValue(int value) const
{
    if (m_ctx.progressValue)
        m_ctx.progressValue(value);
}

// Without a callback the answer is no. In ReadRecords that fails the load on a "Continuer ?"
// question, but lets it go on when the question is about abandoning.
bool TEarlyProjectFile::Ask(const QString& question) const { return m_ctx.ask && m_ctx.ask(question); }

bool TEarlyProjectFile::LoadFromFile(const QString& fileName)
{
    m_fileName = fileName;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        Note(QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, f.errorString()));
        return false;
    }
    return LoadFromBytes(f.readAll());
}

// Read can return true with m_ignoreIndex set, which means that its lists are incomplete.
// ReadRecords clears the flag on the second pass instead of requesting a third, so there are at
// most two.
bool TEarlyProjectFile::LoadFromBytes(const QByteArray& data)
{
    m_passes = 0;
    m_ignoreIndex = false;
    if (!Read(data))
        return false;
    // The reading gave up on the index: once more, in file order.
    if (m_ignoreIndex && !Read(data))
        return false;
    AfterRead();
    return true;
}

// Takes the array by value because the chunk loop shortens it; the caller's bytes stay whole for a
// second pass.
bool TEarlyProjectFile::Read(QByteArray s)
{
    ++m_passes;
    for (auto* l : {&m_indices, &m_cir, &m_cirAss, &m_tab, &m_kan, &m_chem})
        l->clear();
    for (auto* b : {&m_bib, &m_sty, &m_cfg, &m_vuesChem, &m_chemCPE, &m_chemITN, &m_paramImp})
        b->clear();
    const QString shown = QFileInfo(m_layout.progressWithOriginalName || m_fileName.isEmpty() ? m_originalName
                                                                                              : m_fileName)
                              .fileName();
    Progress(QStringLiteral("Ouverture de l'affaire %1").arg(shown), 100);
    if (s.size() < int(sizeof m_certify)) {
        Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    std::memcpy(&m_certify, s.constData(), sizeof m_certify);
    if (m_certify.Signature != fixedpart::kSignatureKW5 || m_certify.Version != 5) {
        Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    const qint64 fixedEnd = m_layout.FixedPartEnd();
    if (s.size() < fixedEnd) {
        Note(QStringLiteral("Le fichier %1 est tronqué.").arg(QFileInfo(m_originalName).fileName()));
        return false;
    }
    // Trailing chunks, each taken off the end before the next trailer is read.
    QByteArray index;
    // Each chunk ends with a tag and a value of four bytes each. In a length chunk the value
    // counts data and trailer: size 10000 and value 508 give a start at 9492 and 500 data bytes.
    // In an offset chunk the value is the start itself: size 9492 and value 8984 also give 500.
    // Cutting there brings the preceding trailer to the end.
    for (;;) {
        const qint64 size = s.size();
        if (size < fixedEnd + 8)
            break;
        const std::uint32_t tag = U32(s, size - 8);
        const std::uint32_t value = U32(s, size - 4);
        QByteArray* lengthChunk = nullptr;
        QByteArray* offsetChunk = nullptr;
        switch (tag) {
        case earlychunk::EPC: lengthChunk = &m_chemCPE; break;
        case earlychunk::NTI: lengthChunk = &m_chemITN; break;
        case earlychunk::HCV: lengthChunk = &m_vuesChem; break;
        case earlychunk::xdI: lengthChunk = &index; break;
        case earlychunk::QMI: lengthChunk = &m_paramImp; break;
        case earlychunk::V4E: offsetChunk = &m_bib; break;
        case earlychunk::Cfg: offsetChunk = m_layout.styleChunks ? &m_cfg : nullptr; break;
        case earlychunk::Sty: offsetChunk = m_layout.styleChunks ? &m_sty : nullptr; break;
        default: break;
        }
        if (!lengthChunk && !offsetChunk)
            break; // the records end here
        // A length under 8 could not hold its own trailer, and one above size - fixedEnd would
        // reach into the fixed part. An offset is held between the same limits.
        const bool damaged = lengthChunk ? (value < 8 || qint64(value) > size - fixedEnd)
                                         : (qint64(value) < fixedEnd || qint64(value) > size);
        if (damaged) {
            // A chunk area that does not hold together: its chunks are not
            // trusted, the records are read in file order up to it.
            Note(QStringLiteral("Les blocs de fin de l'affaire %1 sont endommagés : l'index est ignoré.")
                     .arg(QFileInfo(m_originalName).fileName()));
            // An empty index switches ReadRecords to file order. Only the eight trailer bytes are
            // dropped, so what precedes them is walked as records.
            index.clear();
            s.truncate(int(size - 8));
            break;
        }
        if (lengthChunk) {
            const qint64 start = size - value;
            // The data is limited to the size the layout knows, but the cut below removes the
            // whole chunk.
            if (tag == earlychunk::QMI)
                *lengthChunk = s.mid(int(start), int(std::min<qint64>(value - 8, m_layout.paramImp)));
            else
                *lengthChunk = s.mid(int(start), int(value - 8));
            s.truncate(int(start));
        } else {
            if (qint64(value) < size - 8)
                *offsetChunk = s.mid(int(value), int(size - 8 - value));
            s.truncate(int(value));
        }
    }
    // These blocks have no tags, so the order of the calls is their order in the file. After the
    // last one pos stands on the first record.
    qint64 pos = 41;
    auto take = [&](QByteArray& b, int n) {
        b = s.mid(int(pos), n);
        pos += n;
    };
    take(m_infos, m_layout.infos);
    take(m_prefs, m_layout.prefs);
    take(m_optCalc, m_layout.optCalc);
    take(m_sourceN, m_layout.source);
    take(m_sourceS, m_layout.source);
    m_verifierDoublons = false;
    const bool ok = ReadRecords(s, m_ignoreIndex ? QByteArray() : index, pos);
    Progress(QString(), 0);
    return ok;
}

// Walks the records along the index or, when that is empty, from pos to the end. False refuses the
// file; true with m_ignoreIndex set asks for another pass. Between index entries pos keeps the end
// of the last record read, which is where a search for a signature starts.
bool TEarlyProjectFile::ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos)
{
    const bool indexed = !index.isEmpty();
    std::vector<QByteArray> busbarFed;
    const QString name = QFileInfo(m_originalName).fileName();
    qint64 entry = 0;
    const qint64 size = s.size();
    for (;;) {
        if (indexed ? entry + 9 > index.size() : pos >= size)
            break;
        THeader h = indexed ? HeaderAt(index, entry) : HeaderAt(s, pos);
        if (indexed)
            entry += 9;
        int recSize = m_layout.SizeRec(h.tRec);
        bool resync = false;
        if (recSize == 0) {
            const qint64 at = NextSignature(s, pos);
            if (at >= 0) {
                // A record reached by its signature may also be named by a later index entry and
                // be read twice, so the conversion is told to look for duplicates.
                m_verifierDoublons = true;
                resync = true;
                pos = at;
                h = HeaderAt(s, pos);
                recSize = m_layout.SizeRec(h.tRec);
                if (recSize == 0) {
                    if (Ask(QStringLiteral("Erreur de flux\nContinuer ?")))
                        break;
                    Note(QStringLiteral("Erreur de flux"));
                    return false;
                }
            } else {
                // This question is put the other way round: yes abandons the load. No leads to a
                // pass without the index or, when this already is that pass, ends the reading with
                // what was found.
                if (Ask(QStringLiteral("Erreur de lecture de l'affaire %1\nAbandonner l'ouverture de l'affaire ?")
                            .arg(name))) {
                    Note(QStringLiteral("Erreur de flux"));
                    return false;
                }
                if (m_ignoreIndex) {
                    m_ignoreIndex = false;
                    break;
                }
                m_ignoreIndex = true;
                return true; // read again, without the index
            }
        }
        if (indexed && !resync) {
            if (h.tRec & 0x80)
                continue;
            // An index entry has the shape of a record header, but its link field holds the
            // record's position in the file.
            pos = h.libreS;
        } else if (!indexed && !resync) {
            if ((h.tRec & 0x80) || h.libreS != 0) {
                pos += recSize;
                continue;
            }
        }
        // The position may come straight from the index as a signed value, so both ends are
        // checked before slicing.
        if (pos < 0 || pos + recSize > size) {
            // A record cut by the end of the records area.
            if (Ask(QStringLiteral("Erreur de flux\nContinuer ?")))
                break;
            Note(QStringLiteral("Erreur de flux"));
            return false;
        }
        QByteArray rec = s.mid(int(pos), recSize);
        pos += recSize;
        const std::uint8_t code = h.tRec & 0x7F;
        if (code >= 1 && code <= 10) {
            // Circuits fed from a busbar follow all the others.
            const bool fromBusbar = std::uint8_t(rec[9 + 68]) != 0;
            (fromBusbar ? busbarFed : m_cir).push_back(std::move(rec));
        } else if (code == 11 || code == 12) {
            m_cirAss.push_back(std::move(rec));
        } else if (code == 26 || code == 28) {
            m_tab.push_back(std::move(rec));
        } else if (code == 27) {
            m_kan.push_back(std::move(rec));
        } else if (code == 33) {
            m_chem.push_back(std::move(rec));
        } else if (code == 35) {
            m_indices.push_back(std::move(rec));
        } else {
            Note(QStringLiteral("Erreur de flux"));
            return false;
        }
        if (size > 0)
            ProgressValue(int(pos * 100 / size));
    }
    m_ignoreIndex = false;
    for (QByteArray& c : busbarFed)
        m_cir.push_back(std::move(c));
    return true;
}

// The offsets include the nine-byte record header. Two empty keys compare equal, so of several
// records without a reference only the first stays.
void TEarlyProjectFile::SupprimeDoublons(int repTabAt, int repKanAt, int repCirAt, int tabAmontAt, int indiceAt)
{
    auto same = [](const QByteArray& a, const QByteArray& b) {
        return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
    };
    // After an erase j stays put, as the next record has moved into its place. Keys A1, B1, a1
    // leave A1 and B1.
    auto dedupe = [&](std::vector<QByteArray>& list, auto keysEqual) {
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size();) {
                if (keysEqual(list[i], list[j]))
                    list.erase(list.begin() + std::ptrdiff_t(j));
                else
                    ++j;
            }
    };
    auto byKey = [&](int at) {
        return [&, at](const QByteArray& a, const QByteArray& b) { return same(KeyText(a, at), KeyText(b, at)); };
    };
    dedupe(m_indices, byKey(indiceAt));
    dedupe(m_tab, byKey(repTabAt));
    dedupe(m_kan, byKey(repKanAt));
    dedupe(m_cir, byKey(repCirAt));
    // Board and reference together identify an associated circuit, so one reference under two
    // boards is kept twice. The board is compared byte for byte, the reference without regard to
    // case.
    dedupe(m_cirAss, [&](const QByteArray& a, const QByteArray& b) {
        return KeyText(a, tabAmontAt) == KeyText(b, tabAmontAt) && same(KeyText(a, repCirAt), KeyText(b, repCirAt));
    });
}

void TEarlyProjectFile::AppendLengthChunk(QByteArray& out, std::uint32_t tag, const QByteArray& data)
{
    out.append(data);
    Put32(out, tag);
    Put32(out, std::uint32_t(data.size() + 8));
}

void TEarlyProjectFile::AppendOffsetChunk(QByteArray& out, std::uint32_t tag, const QByteArray& data)
{
    // Taken before the data is appended. It is a position in the whole file, so out must already
    // hold everything from the first byte on.
    const auto at = std::uint32_t(out.size());
    out.append(data);
    Put32(out, tag);
    Put32(out, at);
}

// Must follow the last record, since the reader peels chunks from the end and stops at the first
// tag it does not know.
void TEarlyProjectFile::AppendRecordChunks(QByteArray& out) const
{
    if (!m_chemCPE.isEmpty()) {
        Progress(QStringLiteral("Conversion des coupes"), 0);
        AppendLengthChunk(out, earlychunk::EPC, m_chemCPE);
    }
    if (!m_chemITN.isEmpty()) {
        Progress(QStringLiteral("Conversion des itinéraires"), 0);
        AppendLengthChunk(out, earlychunk::NTI, m_chemITN);
    }
    if (!m_bib.isEmpty()) {
        Progress(QStringLiteral("Conversion de la bibliothèque de symboles"), 0);
        AppendOffsetChunk(out, earlychunk::V4E, m_bib);
    }
}

QByteArray TEarlyProjectFile::WrittenHeader(std::uint8_t revision) const
{
    TCertify h{};
    h.Signature = m_certify.Signature;
    h.Version = 5;
    h.Revision = revision;
    h.Indice = 0;
    std::memcpy(&h.Produit, &m_certify.Produit, sizeof h.Produit);
    reinterpret_cast<std::uint8_t*>(&h.Produit)[30] = 0; // at most 30 characters
    h.OrgVersion = m_certify.OrgVersion;
    h.OrgRevision = m_certify.OrgRevision;
    h.OrgIndice = m_certify.OrgIndice;
    return QByteArray(reinterpret_cast<const char*>(&h), int(sizeof h));
}

void TEarlyProjectFile::MarkCircuit(std::uint8_t& etat, std::uint8_t& verrou, bool installee, bool readOnly)
{
    if (readOnly)
        return;
    // With installee set, state 4 gives verrou 1 and stays 4, while state 3 becomes 2 and leaves
    // verrou alone.
    if (installee && (etat == 0 || etat == 4 || etat == 8))
        verrou = 1;
    else
        etat = 2;
}

// The main circuit is looked up in m_cir, still in the old layout, hence the state read at
// cirEtatAt. When no circuit has the reference, or its state is not 0, 4 or 8, an installed
// project leaves both values unchanged.
void TEarlyProjectFile::MarkAssociated(const QByteArray& repAval, std::uint8_t& etat, std::uint8_t& verrou,
                                       bool installee, bool readOnly) const
{
    if (readOnly)
        return;
    if (!installee) {
        etat = 2;
        return;
    }
    constexpr int kRepCirAt = 9 + 16; // the same in both layouts
    for (const QByteArray& c : m_cir)
        if (KeyText(c, kRepCirAt) == repAval) {
            const std::uint8_t e = std::uint8_t(c.at(m_layout.cirEtatAt));
            if (e == 0 || e == 4 || e == 8)
                verrou = 1;
            return;
        }
}

bool TEarlyProjectFile::Convert(const QString& outFileName, bool affaireInstallee, bool lectureSeule)
{
    if (outFileName.isEmpty())
        return false;
    LogConversionStart(m_ctx, m_certify, m_layout.stepName, m_layout.toRevision);
    const QByteArray bytes = ConvertedBytes(affaireInstallee, lectureSeule);
    platform::TSaveFile f(outFileName);
    // A short write counts as a failure, and commit is reached only after all bytes were accepted.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        Note(QStringLiteral("Erreur à la conversion de l'affaire %1\n%2")
                 .arg(QFileInfo(m_originalName).fileName(), f.errorString()));
        return false;
    }
    Progress(QString(), 0);
    return true;
}

} // namespace fer

namespace fer {

// Reads at fixed offsets without parsing the file. Missing preferences only leave the two access
// texts empty; a missing supply block makes the call fail.
bool ReadNormeInfosEarly(int revision, QIODevice& file, TNormeInfos& out)
{
    const bool v51 = revision <= 1;
    out.readPW.clear();
    out.writePW.clear();
    out.nameNorme.clear();
    // The length byte is limited by the field: a width of 16 yields at most 15 characters.
    auto text = [](const QByteArray& b, int at, int width) {
        if (b.size() < at + 1)
            return QString();
        const int n = std::min<int>(std::uint8_t(b[at]), width - 1);
        return QString::fromLatin1(b.mid(at + 1, n));
    };
    if (file.seek(4677)) {
        const QByteArray prefs = file.read(v51 ? 2048 : 2213);
        if (!prefs.isEmpty()) {
            out.readPW = text(prefs, 0, 16);
            out.writePW = text(prefs, 16, 16);
            out.readOnly = prefs.size() > 32 && prefs[32] != 0;
        }
    }
    if (!file.seek(v51 ? 7160 : 7360))
        return false;
    const QByteArray source = file.read(v51 ? 276 : 3390);
    if (source.isEmpty())
        return false;
    // The offsets 196 and 42 within the block serve both layouts; only its position and length
    // differ.
    out.nameNorme = text(source, 196, 13);
    out.natSource = source.size() > 42 ? std::uint8_t(source[42]) : 0;
    return true;
}

} // namespace fer
