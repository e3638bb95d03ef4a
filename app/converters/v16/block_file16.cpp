/*
 * Rewrites typical blocks in two steps: first-version circuits to the 16-bit layout, then 16-bit
 * circuits to 5.1. In the first step ConvertSchmTypV1 walks heads and records, and CirV1ToEcran4
 * picks values out of each record by byte offset through TV1Record, which yields zero or an empty
 * text beyond the end. In the second, ConvertSchmTypV2 hands each circuit to
 * TFerFile16::Cir16To32. The output of the first step has the layout the second reads: 270-byte
 * heads with the circuit count at byte 13. Both write while they read, so a failure can leave a
 * partly written output.
 */
#include "converters/v16/block_file16.h"

#include "converters/v16/fer_file16.h"
#include "converters/v51/field_table.h"
#include "platform/rtl/cp850.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The fields of a circuit of the first version, by offset.
class TV1Record {
public:
    // Keeps a reference, not a copy, so the array must outlive the reader.
    explicit TV1Record(const QByteArray& bytes) : m_b(bytes) {}
    std::uint8_t U8(int at) const { return at < m_b.size() ? std::uint8_t(m_b[at]) : 0; }
    std::int16_t I16(int at) const
    {
        std::int16_t v = 0;
        // A value that would run past the end reads 0. The copy goes through memcpy because the
        // offsets are not aligned.
        if (at + 2 <= m_b.size())
            std::memcpy(&v, m_b.constData() + at, 2);
        return v;
    }
    // A real; the value that stood for "absent" reads 0.
    float Real(int at) const
    {
        double v = 0;
        if (at + 8 <= m_b.size())
            std::memcpy(&v, m_b.constData() + at, 8);
        // The mark is compared within a tolerance, not for equality. NaN and infinity read 0 too.
        if (!std::isfinite(v) || std::fabs(v - 2.987654321e-38) <= 1e-46)
            return 0.0f;
        return float(v);
    }
    // A length-prefixed text of at most `maxChars` characters.
    QByteArray Text(int at, int maxChars) const
    {
        // The length byte is capped by maxChars and by the bytes left: a length byte of 20 with
        // maxChars 12 gives 12 characters. An offset past the end makes n zero or negative, hence
        // an empty text.
        const int n = std::min<int>({U8(at), maxChars, int(m_b.size()) - at - 1});
        return n > 0 ? m_b.mid(at + 1, n) : QByteArray();
    }
    QByteArray OemText(int at, int maxChars) const { return platform::cp850ToCp1252(Text(at, maxChars)); }

private:
    const QByteArray& m_b;
};

// Turns a running number into a single bit: 3 becomes 4, 5 becomes 16; 0, 1 and unknown values
// become 0. Cir16To32 later sets the lock for states 0, 4 and 8, so of the numbers mapped here 2
// and 5 do not lead to it.
std::uint8_t EtatFromV1(std::uint8_t v)
{
    switch (v) {
    case 2: return 2;
    case 3: return 4;
    case 4: return 8;
    case 5: return 16;
    default: return 0;
    }
}

// The catalogue extension of a device kind.
QByteArray CatalogueExtension(std::uint8_t kind)
{
    // None of these extensions is one that TFerFile16::ChangeExtension replaces, so they pass the
    // second step unchanged. An unknown kind adds no extension.
    switch (kind) {
    case 1: return ".dug";
    case 2:
    case 3:
    case 4: return ".dmi";
    case 5: return ".dmt";
    case 6:
    case 10: return ".dst";
    case 7: return ".fsb";
    case 8: return ".amt";
    case 9: return ".g1t";
    case 11: return ".itr";
    case 12: return ".sec";
    case 13: return ".CON";
    default: return {};
    }
}

// 255 stands for no count here; the other values pass through.
std::int16_t Count(std::uint8_t v) { return v == 255 ? 0 : v; }

// The label of a circuit: its colon-separated fields give the text flags,
// the text is kept with tabs for colons and line breaks for "]".
void Label(const QByteArray& label, l16::TCirDataUnif16& unif)
{
    if (!label.contains(':'))
        return;
    // Counting colons instead of fields leaves the part behind the last colon out of the flags.
    // For "1: 2: Pump" wfTxt gets the characters 1 and 2, and the text becomes 1, tab, 2, tab,
    // Pump.
    const int n = std::min<int>(int(label.count(':')), 10);
    const QList<QByteArray> fields = label.split(':');
    for (int i = 0; i < n; ++i) {
        const QByteArray f = platform::cp850ToCp1252(fields.value(i).trimmed());
        if (!f.isEmpty())
            unif.wfTxt[i] = std::uint8_t(f[0]);
    }
    QByteArray text;
    for (int k = 0; k < label.size(); ++k) {
        const char c = label[k];
        if (c == ':') {
            text += '\t';
            // A colon directly behind is not skipped, so an empty field still yields its own tab.
            if (k + 1 < label.size() && label[k + 1] != ':')
                ++k; // the space behind the colon
        } else if (c == ']') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    SetPText(unif.TxtGraph, platform::cp850ToCp1252(text).left(80));
}

} // namespace

void CirV1ToEcran4(const QByteArray& bytes, const QByteArray& kindNames, l16::Ecran4& out)
{
    // Must come first: several fields below are set only under a condition, and zdesiCir is ended
    // by the zero byte left behind its text.
    ZeroRecord(out);
    const TV1Record r(bytes);
    const std::uint8_t t = r.U8(57);
    auto& s = out.DataSais;
    out.DebR.tRec = t;
    s.typRecepteur = t;
    // tabAmont and JdbAmont lie in the same 13 bytes: a tabAmont of up to 7 characters ends at
    // offset 7, just before the length byte of JdbAmont at 8. The pairs at 70/78 and 538/546 are
    // laid out the same way.
    SetPText(s.tabAmont, r.Text(0, 12));
    SetPText(s.JdbAmont, r.Text(8, 4));
    SetPText(s.repCir, r.Text(13, 12));
    const QList<QByteArray> names = kindNames.split('\t');
    // The kind is a 1-based index into the names: kind 1 takes the first. Kind 0, or one beyond
    // the list, leaves the style empty.
    if (t >= 1 && t <= names.size())
        SetPText(s.Style, names.at(t - 1).left(12));
    s.ModeCir = r.U8(21);
    s.cabContenu = r.U8(56);
    const QByteArray desi = r.OemText(87, int(sizeof s.zdesiCir) - 1);
    std::memcpy(s.zdesiCir, desi.constData(), std::size_t(desi.size()));
    s.nbRecept = r.I16(68);
    SetPText(s.consommation, r.Text(70, 12));
    SetPText(s.ptRecepteur, r.Text(78, 4));
    s.ProtBase = r.U8(66);
    s.protUC = r.U8(67);
    s.DistOrigine = r.I16(83);
    SetPText(s.typCable, r.Text(44, 10));
    s.ameCable = r.U8(55);
    s.cabMode = r.U8(43);
    SetPText(s.pose, r.Text(22, 3));
    s.longueur = s.Dist1erRecep = r.I16(85);
    s.DUmax = r.Real(58);
    s.KT = r.Real(26);
    s.KN = r.Real(34);

    auto& f = out.DataForc;
    if (t != 10) { // a busbar has no forced conductors
        f.NBCPHforce = r.U8(616);
        f.NBCNforce = r.U8(618);
        f.NBCPEforce = r.U8(620);
        f.SPHforce = r.U8(617);
        f.SNforce = r.U8(619);
        f.SPEforce = r.U8(621);
        f.NBCPH = Count(r.U8(172));
        f.NBCN = Count(r.U8(181));
        f.NBCPE = Count(r.U8(190));
        f.SPH = r.Real(173);
        f.SN = r.Real(182);
        f.SPE = r.Real(191);
    }
    f.utilNforce = r.U8(615);
    SetPText(f.protFamille, r.Text(140, 12));
    f.protCalibre = r.I16(153);
    f.protFamilleForce = r.U8(611) != 0 || r.U8(613) != 0 || r.U8(614) != 0;
    f.INSUR = r.Real(155);
    f.INCC = r.Real(163);
    // The kinds with a ".dmi" catalogue get this value raised by a tenth and rounded to a whole
    // number: 100 becomes 110, 63 becomes 69.
    if (s.ProtBase >= 2 && s.ProtBase <= 4)
        f.INCC = float(std::nearbyint(double(f.INCC) * 1.1));

    auto& d = out.DataResult;
    SetPText(d.cable, r.Text(207, 12));
    SetPText(d.neutre, r.Text(220, 12));
    SetPText(d.PE, r.Text(233, 12));
    SetPText(d.critere, r.Text(246, 5));
    d.IB = r.Real(252);
    d.SINR_ = r.Real(260);
    d.DUTotal = r.Real(199);
    d.IrthMax = r.Real(268);
    d.IrMagMax = r.Real(276);
    d.Magnetique = r.U8(284);
    d.Filiation = r.U8(285);
    SetPText(d.Selectivite, r.Text(286, 12));
    d.ICCMaxAm = r.Real(293);
    d.ICCMaxAv = r.Real(301);
    d.Lchemin = r.I16(309);
    d.prixLiaison = r.Real(311);
    d.zzEtat = EtatFromV1(r.U8(319));

    auto& c1 = out.CtrlX1;
    QByteArray fic = r.Text(551, 12);
    // An empty name stays empty and gets no bare extension. A name of up to 8 characters fits into
    // the 12 together with its 4-character extension.
    if (!fic.isEmpty())
        fic += CatalogueExtension(s.ProtBase);
    SetPText(c1.FicConst, fic.left(12));
    c1.PCProtection = r.I16(568);
    c1.PCAssocie = r.I16(388);
    c1.ICCCrLimite = r.Real(390);
    c1.tMaxProt = r.I16(398);
    c1.Tempo = r.I16(400);
    c1.ProtNeutre = r.U8(418);
    SetPText(c1.Contacteur, r.Text(426, 12));
    SetPText(c1.RelaisTh, r.Text(439, 12));
    c1.protSpe = r.I16(489);
    c1.SelTherm = r.U8(404);
    c1.LimSelect = r.Real(408);
    c1.zzLongSel = r.I16(416);
    c1.zzIrDiff = r.I16(402);
    c1.zzTempoDiff = r.I16(405);
    c1.SelectDiff = r.U8(407);
    c1.tUC = r.I16(491);
    c1.tPH = r.I16(493);
    c1.tPE = r.I16(497);
    c1.tNE = r.I16(495);
    c1.ICC3 = r.Real(364);
    c1.ID = r.Real(372);
    c1.ICC1 = r.Real(380);
    c1.ICC1max = r.Real(599);

    auto& c2 = out.CtrlX2;
    const QByteArray aval = r.Text(538, 12);
    // For kinds 6, 7 and 9 an empty downstream name falls back to the circuit's own name at offset
    // 13, because Cir16To32 takes the receiver name of these kinds from RepAval.
    SetPText(c2.RepAval, !aval.isEmpty() || (t != 6 && t != 7 && t != 9) ? aval : r.Text(13, 12));
    SetPText(c2.JdBAval, r.Text(546, 4));
    SetPText(c2.Indice, r.Text(421, 4));
    c2.cosPHI = r.Real(124);
    c2.kUtil = r.Real(132);
    c2.ULmaxi = r.U8(42);
    c2.DUCir = r.Real(332);
    c2.largLiaison = r.I16(320);
    c2.hLiaison = r.I16(322);
    c2.poidsLiaison = r.Real(324);
    c2.cosPhiD = r.Real(348);
    c2.IDsurIN = r.Real(356);
    c2.DUD = r.Real(340);

    SetPText(out.Textes.Texte36, r.OemText(452, 36));
    for (int i = 0; i < 3; ++i)
        SetPText(out.Textes.Texte + 13 * i, 13, r.OemText(499 + 13 * i, 12));

    out.DataHors.numCabCir = r.U8(607);
    out.DataHors.PhaseRaccordee = r.U8(588);
    out.DataHors.NumBorne = r.U8(589);
    // Packed 16-bit dates, cast back to their unsigned bit pattern. They are not checked here;
    // Cir16To32 throws on one that is no date.
    out.DataHors.CirModif = std::uint16_t(r.I16(622));
    out.DataHors.CirModifDonn = std::uint16_t(r.I16(624));
    out.DataHors.CirModifConst = std::uint16_t(r.I16(626));

    out.DataUnif.wfStPage = r.U8(608) != 0 ? 1 : 0;
    Label(r.Text(628, 80), out.DataUnif);
    for (int i = 0; i < 10; ++i) {
        // Offsets 709 to 718 are the last ten bytes of the record. Symbol numbers move up by one,
        // 5 becoming 6; since 255 is taken as none, the highest, 254, still fits a byte as 255.
        const std::uint8_t v = r.U8(709 + i);
        out.DataUnif.Symboles[i] = v == 0 || v == 255 ? 0 : std::uint8_t(v + 1);
    }
    for (int i = 0; i < 18; ++i)
        out.Buffer[i] = r.U8(570 + i);
}

bool ConvertSchmTypV1(QIODevice& oldFile, QIODevice& newFile, const QByteArray& kindNames)
{
    constexpr int kOldHead = 17, kOldItem = 719, kNewHead = 270;
    bool result = false;
    for (;;) {
        const QByteArray head = oldFile.read(kOldHead);
        // The end of the file, or a rest too short for a head, ends the loop with the outcome of
        // the last circuit. A block without circuits leaves that outcome as it was.
        if (head.size() < kOldHead)
            return result;
        // The name, cut to 12 characters, heads a block of the next layout.
        const int n = std::min<int>({std::uint8_t(head[0]), 12, 15});
        QByteArray out(kNewHead, '\0');
        out[0] = char(n);
        std::memcpy(out.data() + 1, head.constData() + 1, std::size_t(n));
        // The circuit count moves from byte 16 to byte 13, where ConvertSchmTypV2 looks for it.
        out[13] = head[16];
        if (newFile.write(out) != kNewHead)
            return false;
        const int count = std::uint8_t(head[16]);
        for (int i = 0; i < count; ++i) {
            const QByteArray rec = oldFile.read(kOldItem);
            if (rec.size() != kOldItem)
                return false;
            l16::Ecran4 e{};
            CirV1ToEcran4(rec, kindNames, e);
            result = newFile.write(reinterpret_cast<const char*>(&e), sizeof e) == qint64(sizeof e);
            if (!result)
                return false;
        }
    }
}

bool ConvertSchmTypV2(QIODevice& oldFile, QIODevice& newFile)
{
    constexpr int kOldHead = 270, kNewHead = 54;
    bool result = false;
    for (;;) {
        const QByteArray head = oldFile.read(kOldHead);
        if (head.size() < kOldHead)
            return result;
        // The name (at most 12 characters) is the new block's name and description.
        const int n = std::min<int>(std::uint8_t(head[0]), 12);
        QByteArray out(kNewHead, '\0');
        out[0] = char(n);
        std::memcpy(out.data() + 1, head.constData() + 1, std::size_t(n));
        // The count goes back to byte 16. The name is written twice, each time with its own length
        // byte, at 0 and at 17.
        out[16] = head[13];
        out[17] = char(n);
        std::memcpy(out.data() + 18, head.constData() + 1, std::size_t(n));
        if (newFile.write(out) != kNewHead)
            return false;
        const int count = std::uint8_t(head[13]);
        for (int i = 0; i < count; ++i) {
            const QByteArray rec = oldFile.read(sizeof(l16::Ecran4));
            if (rec.size() != int(sizeof(l16::Ecran4)))
                return false;
            l16::Ecran4 old{};
            std::memcpy(&old, rec.constData(), sizeof old);
            l51::TRecCir c{};
            // A typical block has no project settings, so the nbPCaVide argument is left at its
            // default.
            TFerFile16::Cir16To32(old, c);
            result = newFile.write(reinterpret_cast<const char*>(&c), sizeof c) == qint64(sizeof c);
            if (!result)
                return false;
        }
    }
}

} // namespace fer
