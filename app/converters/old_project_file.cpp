/*
 * Reads a project of an older 5.x layout into raw record lists and writes it again in the layout
 * of the next step. LoadFromBytes checks the header, peels off the trailing chunks, cuts the fixed
 * part and lets ReadRecords sort the rest by type code. ConvertedBytes then expands each record
 * into the current structure, applies the step's rules, marks it for locking or recalculation and
 * packs it in the written layout. The lists keep the bytes as read, so later passes can look up
 * values from before the rules. Loading has to succeed before Convert is called.
 */
#include "converters/old_project_file.h"

#include "converters/converted_file.h"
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

namespace {

// Copies the memory of a record as it stands, so T has to be trivially copyable and laid out
// exactly as in the file.
template <class T>
QByteArray Bytes(const T& rec)
{
    return QByteArray(reinterpret_cast<const char*>(&rec), int(sizeof rec));
}

bool Nan(float v) { return std::isnan(v); }

} // namespace

// Built once, at the first call. Each layout is a single span over the whole structure, so Expand
// and Pack are plain copies. The print layout is left empty, which the reading and the writing
// below take as "copy the structure's bytes".
const TVersionLayout& CurrentLayout()
{
    static const TVersionLayout layout = [] {
        TVersionLayout l;
        l.infos = TLayout(int(sizeof(TInfoAfr)));
        l.prefs = TLayout(int(sizeof(TPreferencesAfr)));
        l.optCalc = TLayout(int(sizeof(TOptCalcul)));
        l.source = TLayout(int(sizeof(TRecSource)));
        l.hv = TLayout(int(sizeof(TRecSelectiviteHT)));
        l.cir = TLayout(int(sizeof(TRecCir)));
        l.tab = TLayout(int(sizeof(TRecTab)));
        l.kan = TLayout(int(sizeof(TRecKan)));
        l.chem = TLayout(int(sizeof(TRecChem)));
        l.indice = TLayout(int(sizeof(TRecIndice)));
        l.asi = TLayout(int(sizeof(TRecASI)));
        l.recordSize31 = int(sizeof(TRecTab));
        return l;
    }();
    return layout;
}

// Rte and Xte survive only when all three sections are at least 0.1. With CP 35, CPP1 0.05 and
// CPP2 35, CPP1 becomes 0 and both Rte and Xte are cleared; a section already at 0 has the same
// effect.
void CheckResTerre(TResTerre& t)
{
    bool cleared = false;
    for (TElementResTerre* e : {&t.CP, &t.CPP1, &t.CPP2}) {
        const float s = e->SectionCu;
        // A NaN compares false with everything, so it would pass the threshold without its own
        // test.
        if (Nan(s) || s < 0.1f) {
            e->SectionCu = 0.0f;
            cleared = true;
        }
    }
    if (cleared) {
        t.Rte = 0.0f;
        t.Xte = 0.0f;
    }
}

// The text of `pe` matters for tlCableMulti alone: blank or only spaces gives MULTI, anything else
// MULTI_et_T.
TModePol DefaultSourceCabMode(TLiaison link, const QString& pe)
{
    switch (link) {
    case TLiaison::tlCEP: return TModePol::mCEP;
    case TLiaison::tlCableMulti: return pe.trimmed().isEmpty() ? TModePol::MULTI : TModePol::MULTI_et_T;
    default: return TModePol::UNI_Trefle;
    }
}

// Read-only leaves the supply as it was read. Otherwise exactly one flag is set here: Verrou for
// an installed project whose supply was not waiting for a recalculation, ARecalculer in the other
// cases. A supply of an installed project with ARecalculer already set is therefore not locked.
void MarkSource(TRecSource& s, bool installee, bool readOnly)
{
    if (readOnly)
        return;
    if (installee && !s.ARecalculer)
        s.Verrou = true;
    else
        s.ARecalculer = true;
}

// Boards get no lock here: those of an installed project stay as read, and those of a project
// being designed are flagged for recalculation.
void MarkTab(TRecTab& t, bool installee, bool readOnly)
{
    if (readOnly || installee)
        return;
    t.HorsData.ErroneTab = 16;
    t.RecalculerMeA = true;
}

void MarkKan(TRecKan& k, bool installee, bool readOnly)
{
    if (readOnly || installee)
        return;
    k.HorsData.ErroneKan = 16;
    k.RecalculerMeA = true;
}

// Works in three steps whose order matters: the state or the lock is set first, the cable mode is
// then settled from that result, and a missing cable count is filled in last. The last two also
// run for a read-only opening, with the lock and the state stored in the record.
void MarkCircuit(TRecCir& c, bool installee, bool readOnly, std::uint8_t typeNorme, const TOptCalcul& oldOptions)
{
    // A reference, so the test on the cable mode below sees the 2 that may just have been written.
    std::uint8_t& etat = c.DataResult.EtatCir;
    if (!readOnly) {
        // Only the states 0, 4 and 8 let a circuit of an installed project be locked. In any other
        // state it goes to 2, like every circuit of a project being designed.
        if (installee && (etat == 0 || etat == 4 || etat == 8))
            c.DataSais.Verrou = true;
        else
            etat = 2;
    }
    // Circuits that will be recalculated (state 2) keep their mode; so do those in state 16, those
    // without Verrou and those under a typeNorme other than 0.
    if (c.DataSais.Verrou && etat != 2 && etat != 16 && typeNorme == 0) {
        TModePol& mode = c.DataSais.CabMode;
        const float sph = c.DataForc.SPH;
        const float limit = (c.DataSais.AmeCable == 1 || c.DataSais.AmeCable == 3) ? 16.0f : 25.0f;
        // With AmeCable 1 the limit is 16, so an SPH of 25 is big; with AmeCable 2 the limit is 25
        // and the same SPH is not, unless NBCPH and NBCPE differ. An SPH that is NaN counts as
        // big.
        const bool big = c.DataForc.NBCPH != c.DataForc.NBCPE || Nan(sph) || sph > limit;
        const bool withPe = c.DataSais.CabContenu == TContenu::tc3PT || c.DataSais.CabContenu == TContenu::tc3PNT;
        const float smax = oldOptions.OptCalcCab.SMaxMulti;
        // MULTI turns into MULTI_et_T for a big section with contents tc3PT or tc3PNT. MIXTE is
        // decided by SMaxMulti: at 35, an SPH of 50 gives UNI_Trefle and an SPH of 25 gives MULTI.
        // The three UNI modes merge into UNI_Trefle, and whatever remains becomes MULTI.
        if ((mode == TModePol::MULTI && big && withPe) || mode == TModePol::MULTI_et_T)
            mode = TModePol::MULTI_et_T;
        else if (mode == TModePol::UNI_Trefle || mode == TModePol::UNI_Jointif || mode == TModePol::UNI_Separe ||
                 (mode == TModePol::MIXTE && (Nan(sph) || Nan(smax) || sph > smax)))
            mode = TModePol::UNI_Trefle;
        else
            mode = TModePol::MULTI;
    }
    // With NBCPH 2, NBCN 1 and no cable count, NbCab becomes 2. A count above zero is kept.
    if (c.DataForc.NBCPH > 0 && c.DataResult.NbCab <= 0)
        c.DataResult.NbCab = std::max(c.DataForc.NBCPH, c.DataForc.NBCN);
}

// `rules` is dereferenced here and must not be null. Members are initialised in the order of their
// declaration, so m_rulesOwner has to be declared before m_rules.
TOldProjectFile::TOldProjectFile(TStepDef def, std::shared_ptr<const TStepRules> rules, TConverterContext ctx)
    : m_def(def), m_rulesOwner(std::move(rules)), m_rules(*m_rulesOwner), m_ctx(std::move(ctx))
{
}

// Keeps the message in m_notes even when no warn callback is set. LoadFromBytes empties that list
// at its start.
void TOldProjectFile::Note(const QString& msg)
{
    m_notes << msg;
    if (m_ctx.warn)
        m_ctx.warn(msg);
}

// The codes 1 to 10 share one list, so any of them gives the number of all main circuits, not of
// one type.
int TOldProjectFile::Count(std::uint8_t code) const
{
    if (code >= 1 && code <= 10)
        return int(m_cir.size());
    switch (code) {
    case 11: return int(m_cirAss.size());
    case 26: return int(m_tab.size());
    case 27: return int(m_kan.size());
    case 33: return int(m_chem.size());
    case 35: return int(m_indices.size());
    case 76: return int(m_asi.size());
    default: return 0;
    }
}

bool TOldProjectFile::LoadFromFile(const QString& fileName)
{
    m_fileName = fileName;
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        Note(QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, f.errorString()));
        return false;
    }
    return LoadFromBytes(f.readAll());
}

// Several codes share a list, and the order of arrival within a list is the order in which
// ConvertedBytes writes it. The record keeps its own code in its bytes, so nothing is lost by the
// grouping.
void TOldProjectFile::AddRecord(std::uint8_t code, QByteArray rec)
{
    if (code >= 1 && code <= 10)
        m_cir.push_back(std::move(rec));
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
    else if (code == 76)
        m_asi.push_back(std::move(rec));
}

bool TOldProjectFile::LoadFromBytes(QByteArray s)
{
    // Without this a second load would add its records to those of the first.
    for (auto* l : {&m_indices, &m_cir, &m_cirAss, &m_tab, &m_asi, &m_kan, &m_chem})
        l->clear();
    m_notes.clear();
    m_paramImp = TOptPrintAfr{};
    const QString name = QFileInfo(m_originalName).fileName();
    if (m_ctx.progress)
        m_ctx.progress(QStringLiteral("Ouverture de l'affaire %1").arg(name), 100);
    if (s.size() < int(sizeof m_certify)) {
        Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    std::memcpy(&m_certify, s.constData(), sizeof m_certify);
    // The layout comes from m_def alone; the revision in the header is not compared with it here,
    // so the step has to be chosen to match the file.
    if (m_certify.Signature != fixedpart::kSignatureKW5 || m_certify.Version != 5) {
        Note(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
        return false;
    }
    const qint64 p0 = sizeof m_certify;
    // Trailing chunks, peeled from the end.
    const TVersionLayout& layout = *m_def.read;
    // The larger of the two sizes, since the chunk may be in the version's own layout or in the
    // current structure.
    const int printMax = std::max(int(sizeof m_paramImp), int(layout.print.size()));
    const TTrailingChunks chunks = PeelTrailingChunks(s, p0, printMax, true, [this](const QString& msg) { Note(msg); });
    const QByteArray& index = chunks.index;
    // The print parameters: through the version's layout when it has one.
    if (layout.print.size() > 0 && !chunks.printParams.isEmpty())
        layout.print.Expand(chunks.printParams.left(int(layout.print.size())), &m_paramImp);
    else
        std::memcpy(&m_paramImp, chunks.printParams.constData(),
                    std::min(std::size_t(chunks.printParams.size()), sizeof m_paramImp));
    for (auto [to, from] : {std::pair{&m_epc, &chunks.epc}, {&m_nti, &chunks.nti}, {&m_bib, &chunks.bib},
                            {&m_cfg, &chunks.cfg}, {&m_sty, &chunks.sty}, {&m_csf, &chunks.csf}, {&m_dev, &chunks.dev}})
        if (!from->isEmpty())
            *to = *from;
    // Fixed part.
    const TVersionLayout& L = *m_def.read;
    qint64 pos = p0;
    // Cuts the next block of the fixed part. `pos` moves by the full length even when bytes are
    // missing, so the blocks after it keep their places, and a short block is filled with zeros to
    // the size its layout expects.
    auto take = [&](int n) {
        QByteArray b = s.mid(int(pos), n);
        if (b.size() < n) {
            if (pos < s.size() || n > 0)
                Note(QStringLiteral("Enregistrement incomplet à la position %1 : complété par des zéros").arg(pos));
            b.append(QByteArray(n - b.size(), '\0'));
        }
        pos += n;
        return b;
    };
    m_infos = take(L.infos.size());
    m_prefs = take(L.prefs.size());
    m_optCalc = take(L.optCalc.size());
    m_sourceN = take(L.source.size());
    m_hvN = take(L.hv.size());
    m_sourceS = take(L.source.size());
    // Expanded only to compare the two marks; the raw bytes are what is kept. The comparison
    // ignores case, and two empty marks also count as the same supply.
    TRecSource n{}, b{};
    L.source.Expand(m_sourceN, &n);
    L.source.Expand(m_sourceS, &b);
    // The same supply twice: no backup supply. Its HV block is read all the
    // same, so that the records begin where they are: every writer of these
    // layouts writes both supplies with their HV blocks at their fixed places,
    // and that block read as the first record would end the reading there
    // (no record kept).
    if (!m_def.bothSupplies && n.Repere.text().compare(b.Repere.text(), Qt::CaseInsensitive) == 0)
        m_sourceS = QByteArray(L.source.size(), '\0');
    m_hvS = take(L.hv.size());
    m_firstRecord = pos;
    return ReadRecords(s, index, pos);
}

// Walks the records by the index when there is one, else one after another from `pos`. In an index
// entry LibreS is the position of the record; in a sequential file a value other than 0 there
// means the record is skipped. Returning false rejects the file, while stopping at an unknown type
// keeps what was read so far.
bool TOldProjectFile::ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos)
{
    const TVersionLayout& L = *m_def.read;
    const qint64 size = s.size();
    qint64 entry = 0;
    const bool withIndex = !index.isEmpty();
    int lastPercent = -1;
    std::vector<QByteArray> busbarCircuits;
    // An index entry takes 9 bytes; an incomplete one at the end is ignored.
    while (withIndex ? entry + 9 <= index.size() : pos < size) {
        TDebRec head{};
        if (withIndex) {
            std::memcpy(&head, index.constData() + entry, sizeof head);
            entry += 9;
        } else {
            // Near the end fewer than 9 bytes may remain; the rest of `head` stays zero from its
            // initialisation.
            std::memcpy(&head, s.constData() + pos, std::size_t(std::min<qint64>(9, size - pos)));
        }
        const std::uint8_t code = head.tRec & 0x7F;
        // The size is needed before the test for skipped records, because without an index it is
        // the only way to find the next one. A type the version's layout does not define has size
        // 0 and counts as unknown: code 76, for instance, when `asi` is empty.
        const int n = L.SizeRec(code);
        if (n == 0) {
            const QString q = QStringLiteral("Erreur de lecture de l'affaire %1\rAbandonner l'ouverture de l'affaire ?")
                                  .arg(m_originalName);
            // Answering yes abandons the file. Answering no, or having no `ask` callback, ends the
            // reading, and the method still returns true with the records already sorted.
            if (m_ctx.ask && m_ctx.ask(q)) {
                Note(QStringLiteral("Erreur de flux"));
                return false;
            }
            Note(QStringLiteral("Lecture arrêtée à la position %1 : type d'enregistrement %2 inconnu")
                     .arg(withIndex ? qint64(head.LibreS) : pos)
                     .arg(code));
            break;
        }
        if (withIndex) {
            // Bit 7 marks a record to be left out. A byte of 0x9A is code 26 with that bit set: it
            // is sized as a board and then skipped.
            if (head.tRec & 0x80)
                continue;
            pos = head.LibreS;
            if (pos < 0 || pos >= size) {
                Note(QStringLiteral("Entrée d'index ignorée : position %1 hors du fichier").arg(pos));
                continue;
            }
        } else if ((head.tRec & 0x80) || head.LibreS != 0) {
            pos += n;
            continue;
        }
        // Reached only by a live record of this code, since skipped ones were passed over above by
        // their size; it rejects the whole file.
        if (code == 31) {
            Note(QStringLiteral("Erreur de flux"));
            return false;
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
        // Circuits with a JdbAmont are held back and added after all the others, in their own
        // order. The record is expanded because the field lies at another offset in an older
        // layout.
        if (m_def.busbarCircuitsLast && code >= 1 && code <= 10) {
            TRecCir c;
            L.cir.Expand(rec, &c);
            if (!c.DataSais.JdbAmont.isEmpty()) {
                busbarCircuits.push_back(std::move(rec));
                continue;
            }
        }
        AddRecord(code, std::move(rec));
        const int percent = size > 0 ? int(std::min<qint64>(pos, size) * 100 / size) : 100;
        if (percent != lastPercent && m_ctx.progressValue)
            m_ctx.progressValue(percent);
        lastPercent = percent;
    }
    for (QByteArray& c : busbarCircuits)
        m_cir.push_back(std::move(c));
    if (m_ctx.progress)
        m_ctx.progress(QString(), 0);
    return true;
}

// Writes the blocks in the order in which LoadFromBytes takes them: header, infos, preferences,
// options, then each supply followed by its HV block. The records come next and the trailing
// chunks last. The result can be read as a file of the written layout only if this order is kept.
QByteArray TOldProjectFile::ConvertedBytes(bool installee, bool readOnly)
{
    const TVersionLayout& R = *m_def.read;
    const TVersionLayout& W = *m_def.written;
    QByteArray out;
    out.reserve(int(sizeof(TCertify)) + 40000 + int(m_cir.size()) * W.cir.size() + int(m_tab.size()) * W.tab.size());
    auto step = [this](const char* text, int max) {
        if (m_ctx.progress)
            m_ctx.progress(QString::fromUtf8(text), max);
    };
    auto value = [this](int v) {
        if (m_ctx.progressValue)
            m_ctx.progressValue(v);
    };
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = m_def.toRevision;
    h.Indice = m_def.toIndice;
    h.Produit.setText(m_certify.Produit.text());
    // The Org fields are carried over unchanged, so a file converted through several steps still
    // tells the version it began with.
    h.OrgVersion = m_certify.OrgVersion;
    h.OrgRevision = m_certify.OrgRevision;
    h.OrgIndice = m_certify.OrgIndice;
    out.append(Bytes(h));

    step("Conversion des informations d'affaire", 0);
    TInfoAfr infos;
    R.infos.Expand(m_infos, &infos);
    m_rules.Infos(infos);
    // Set after the Infos rule so that the number of ASI records loaded replaces whatever the rule
    // or the old file put there.
    if (m_rules.CountsUps())
        infos.nbASIs = std::uint16_t(m_asi.size());
    out.append(W.infos.Pack(&infos));
    step("Conversion des préférences", 0);
    TPreferencesAfr prefs;
    R.prefs.Expand(m_prefs, &prefs);
    m_rules.Config(prefs, true);
    out.append(W.prefs.Pack(&prefs));
    step("Conversion des options de calcul", 0);
    TOptCalcul oldOptions;
    R.optCalc.Expand(m_optCalc, &oldOptions);
    // The rules change the copy; MarkCircuit needs SMaxMulti as it was in the file, so
    // `oldOptions` stays untouched.
    TOptCalcul options = oldOptions;
    m_rules.OptCalc(options);
    out.append(W.optCalc.Pack(&options));
    TRecSource sourceN, sourceS;
    step("Conversion de la source normale", 0);
    R.source.Expand(m_sourceN, &sourceN);
    m_rules.Source(sourceN);
    m_ctx.NoteNormalSupply(sourceN.NatSource);
    MarkSource(sourceN, installee, readOnly);
    // Has to follow MarkSource, so that the rule sees the final Verrou and ARecalculer.
    m_rules.SourceMarked(sourceN);
    out.append(W.source.Pack(&sourceN));
    TRecSelectiviteHT hv;
    R.hv.Expand(m_hvN, &hv);
    m_rules.SelectiviteHT(hv, true);
    out.append(W.hv.Pack(&hv));
    step("Conversion de la source secours", 0);
    R.source.Expand(m_sourceS, &sourceS);
    m_rules.Source(sourceS);
    MarkSource(sourceS, installee, readOnly);
    m_rules.SourceMarked(sourceS);
    out.append(W.source.Pack(&sourceS));
    // The same `hv` serves again: Expand zeroes the whole record first, so nothing of the normal
    // supply's block remains in it.
    R.hv.Expand(m_hvS, &hv);
    m_rules.SelectiviteHT(hv, false);
    out.append(W.hv.Pack(&hv));

    // Runs one conversion over a list and appends each result. Five records give a maximum of 4
    // and the progress values 0 to 4.
    auto list = [&](const char* text, const std::vector<QByteArray>& items, auto&& one) {
        step(text, int(items.size()) - 1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            value(int(i));
            out.append(one(items[i]));
        }
    };
    list("Conversion des indices de révision", m_indices, [&](const QByteArray& b) {
        TRecIndice r;
        R.indice.Expand(b, &r);
        return W.indice.Pack(&r);
    });
    list("Conversion des tableaux", m_tab, [&](const QByteArray& b) {
        TRecTab r;
        R.tab.Expand(b, &r);
        m_rules.Tab(r);
        MarkTab(r, installee, readOnly);
        QByteArray packed = W.tab.Pack(&r);
        TRecASI ups;
        std::memset(&ups, 0, sizeof ups);
        // A rule may derive an ASI record from the board's bytes as read. It is then written
        // directly behind its board, ahead of the records of m_asi.
        if (m_rules.UpsAfterBoard(b, r, ups))
            packed.append(W.asi.Pack(&ups));
        return packed;
    });
    list("Conversion des ASI", m_asi, [&](const QByteArray& b) {
        TRecASI r;
        R.asi.Expand(b, &r);
        m_rules.ASI(r);
        return W.asi.Pack(&r);
    });
    list("Conversion des canalisation préfabriquées", m_kan, [&](const QByteArray& b) {
        TRecKan r;
        R.kan.Expand(b, &r);
        m_rules.Kan(r);
        MarkKan(r, installee, readOnly);
        return W.kan.Pack(&r);
    });
    if (m_ctx.warn)
        m_ctx.warn(QStringLiteral("Conversion des câbles     Fabricant des câbles: "));
    // Only the first 13 characters of the standard's name are passed on. Without the callback the
    // value is 1, and MarkCircuit then leaves every cable mode alone, since it acts on 0.
    const std::uint8_t typeNorme = m_ctx.typeNorme ? m_ctx.typeNorme(sourceN.NameNorme.text().left(13)) : 1;
    // The boards and busbar trunkings as read, by their mark (the first of a mark counts).
    QHash<QString, TRecTab> boards;
    QHash<QString, TRecKan> kans;
    // Expanded again from the raw bytes, so the circuits' rule sees boards and trunkings from
    // before the Tab and Kan rules. The work is skipped for steps that do not ask for it.
    if (m_rules.WantsUpstream()) {
        for (const QByteArray& b : m_tab) {
            TRecTab t;
            R.tab.Expand(b, &t);
            if (!boards.contains(t.TabData.RepTab.text()))
                boards.insert(t.TabData.RepTab.text(), t);
        }
        for (const QByteArray& b : m_kan) {
            TRecKan k;
            R.kan.Expand(b, &k);
            if (!kans.contains(k.KanData.RepKan.text()))
                kans.insert(k.KanData.RepKan.text(), k);
        }
    }
    list("Conversion des circuits", m_cir, [&](const QByteArray& b) {
        TRecCir r;
        R.cir.Expand(b, &r);
        m_rules.Cir(r);
        if (m_rules.WantsUpstream()) {
            const QString up = r.DataSais.TabAmont.text();
            const auto t = boards.constFind(up);
            // Trunkings are searched only when no board has the mark. If "T1" names both, the rule
            // gets the board and a null trunking; if it names neither, both pointers are null.
            const auto k = t == boards.constEnd() ? kans.constFind(up) : kans.constEnd();
            m_rules.CirUpstream(r, t == boards.constEnd() ? nullptr : &*t, k == kans.constEnd() ? nullptr : &*k);
        }
        MarkCircuit(r, installee, readOnly, typeNorme, oldOptions);
        return W.cir.Pack(&r);
    });
    // The state of each main circuit as read, by its reference (the first of a name counts).
    QHash<QString, std::uint8_t> mainStates;
    // Needed only to lock associated circuits, so it stays empty for a read-only opening or a
    // project being designed. The raw bytes still hold the old states, because MarkCircuit worked
    // on expanded copies.
    if (installee && !readOnly && !m_cirAss.empty())
        for (const QByteArray& m : m_cir) {
            TRecCir c;
            R.cir.Expand(m, &c);
            if (!mainStates.contains(c.DataSais.RepCir.text()))
                mainStates.insert(c.DataSais.RepCir.text(), c.DataResult.EtatCir);
        }
    // These circuits do not pass through MarkCircuit. In an installed project one is locked when
    // the main circuit named by its RepAval was in state 0, 4 or 8; otherwise its state stays as
    // read instead of becoming 2.
    list("Conversion des circuits associés", m_cirAss, [&](const QByteArray& b) {
        TRecCir r;
        R.cir.Expand(b, &r);
        m_rules.Cir(r);
        if (!readOnly) {
            if (installee) {
                const auto it = mainStates.constFind(r.CtrlX2.RepAval.text());
                if (it != mainStates.constEnd() && (*it == 0 || *it == 4 || *it == 8))
                    r.DataSais.Verrou = true;
            } else {
                r.DataResult.EtatCir = 2;
            }
        }
        return W.cir.Pack(&r);
    });
    list("Conversion des chemins de câbles", m_chem, [&](const QByteArray& b) {
        TRecChem r;
        R.chem.Expand(b, &r);
        m_rules.Chem(r);
        return W.chem.Pack(&r);
    });

    // The old index is not passed on, as its positions refer to the file that was read. The print
    // parameters are left empty here because they are appended below in the written layout.
    AppendTrailingChunks(out,
                         {.epc = m_epc, .nti = m_nti, .index = {}, .printParams = {}, .bib = m_bib, .cfg = m_cfg,
                          .sty = m_sty, .csf = m_csf, .dev = m_dev},
                         true, m_ctx);
    // Filled field by field from a fresh structure, so only the values named here are carried over
    // and the rest start from their initial values. The bool casts reduce any nonzero value to
    // true. The Print rule comes last and can override all of it.
    TOptPrintAfr p{};
    p.bDistri_Toutes = bool(m_paramImp.bDistri_Toutes);
    p.DossierParTableau = bool(m_paramImp.DossierParTableau);
    p.LangueImp = m_paramImp.LangueImp;
    p.DateDoc = m_paramImp.DateDoc;
    p.NumeroPlan.setText(m_paramImp.NumeroPlan.text());
    p.PageGarde = bool(m_paramImp.PageGarde);
    p.ListeFolios = bool(m_paramImp.ListeFolios);
    p.TypeDoc = m_paramImp.TypeDoc;
    p.IDDoc = m_paramImp.IDDoc;
    p.LogoAffaire.setText(m_paramImp.LogoAffaire.text());
    p.LogoAffaire2.setText(m_paramImp.LogoAffaire2.text());
    p.LogoAffaire3.setText(m_paramImp.LogoAffaire3.text());
    p.LogoAffaire4.setText(m_paramImp.LogoAffaire4.text().left(26));
    m_rules.Print(p);
    // In the written version's layout: 381 bytes of single-byte texts up to 5.8.
    AppendLengthChunk(out, W.print.size() > 0 ? W.print.Pack(&p) : Bytes(p), chunk::QMI);
    if (m_ctx.progress)
        m_ctx.progress(QString(), 0);
    return out;
}

// An empty name is refused before anything is logged. The bytes are produced by a callback handed
// to WriteConvertedFile, and its messages end up in m_notes through Note.
bool TOldProjectFile::Convert(const QString& outFileName, bool installee, bool readOnly)
{
    if (outFileName.isEmpty())
        return false;
    LogConversionStart(m_ctx, m_certify, m_def.name, m_def.toRevision, m_def.toIndice);
    return WriteConvertedFile(
        outFileName, m_def.name, [&] { return ConvertedBytes(installee, readOnly); },
        [this](const QString& msg) { Note(msg); });
}

} // namespace fer
