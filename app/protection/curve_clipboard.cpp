/*
 * Turns the protection of a circuit or of one board side into a block of bytes at fixed offsets
 * and puts it on the clipboard. A board side is first rewritten as a circuit record, so that a
 * single record builder serves both cases. The block then holds that record twice, built with copy
 * numbers 0 and 1. The offsets are the format itself: moving or resizing one field changes what a
 * reader of the block finds.
 */
#include "protection/curve_clipboard.h"

#include "calcrules/displayed_powers.h"
#include "calcrules/overload_position.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "platform/rtl/cp1252.h"
#include "protection/choice_context.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "services/folders.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// A zero-filled buffer of fixed size written at absolute offsets: what is not written stays zero.
// The caller keeps each offset plus its value's size within the buffer.
class TRecordWriter {
public:
    explicit TRecordWriter(int size) : m_bytes(size, '\0') {}
    template <class T>
    void Put(int offset, T v)
    {
        // Copied byte by byte because offsets such as 1049 are not aligned for a double. The type
        // T sets the width written, which is why the calls spell it out.
        std::memcpy(m_bytes.data() + offset, &v, sizeof v);
    }
    void Byte(int offset, int v) { m_bytes[offset] = char(std::uint8_t(v)); }
    // A length-prefixed single-byte text of at most `max` characters (its field is max + 1).
    void Text(int offset, const QString& text, int max)
    {
        // Converted before it is cut, so that `max` counts stored bytes. It must not exceed 255,
        // the most that the length byte can tell.
        const QByteArray b = platform::toCp1252(text).left(max);
        m_bytes[offset] = char(std::uint8_t(b.size()));
        std::memcpy(m_bytes.data() + offset + 1, b.constData(), size_t(b.size()));
    }
    const QByteArray& Bytes() const { return m_bytes; }
    char At(int offset) const { return m_bytes.at(offset); }

private:
    QByteArray m_bytes;
};

bool IsFuse(int kind) { return kind == 7 || kind == 8 || kind == 9 || kind == 16 || (kind >= 18 && kind <= 20); }

} // namespace

// Code 3 reads the backup fields, any other code the normal ones. The circuit that feeds the side
// is read first and the side's own values are laid over it, so the order matters: fields not set
// below, such as IBC or TabAmont, come from that feeder, or keep their initial values when none is
// named.
TRecCir CircuitOfBoardSide(TProjectDocument& doc, const TRecTab& tab, int code)
{
    const bool backup = code == 3;
    const TTabData& d = tab.TabData;
    const TTabNSData& ns = tab.NSData;
    TRecCir cir{};
    const QString feeder = (backup ? d.CircAmontS : d.CircAmontN).text();
    if (!feeder.isEmpty())
        doc.LitCir(feeder, cir);
    cir.DataSais.ProtBase = backup ? d.ProtTabS : d.ProtTabN;
    cir.DataSais.RepCir = d.RepTab;
    cir.DataSais.zDesiCir = d.DesiTab;
    cir.DataForc.RefInterne = backup ? ns.RefInterneS : ns.RefInterneN;
    cir.DataForc.ProtFamille1 = backup ? ns.FamProtS1 : ns.FamProtN1;
    cir.DataForc.ProtFamille2 = backup ? ns.FamProtS2 : ns.FamProtN2;
    cir.DataForc.ProtFamille3 = backup ? ns.FamProtS3 : ns.FamProtN3;
    cir.DataForc.ProtCalibre = backup ? ns.CalProtS : ns.CalProtN;
    cir.DataForc.INCC = backup ? ns.INCCProtS : ns.INCCProtN;
    cir.DataForc.INSUR = backup ? ns.InSurchProtS : ns.InSurchProtN;
    cir.CtrlX1.FicConst = backup ? ns.FicConstTS : ns.FicConstTN;
    cir.CtrlX1.Tempo = backup ? ns.TempoTS : ns.TempoTN;
    cir.CirEx.TLR = backup ? tab.TabEx.TLRS : tab.TabEx.TLRN;
    cir.CirEx.I2TOnOff = backup ? tab.TabEx.I2TOnOffS : tab.TabEx.I2TOnOffN;
    cir.CirEx.IInstantOnOff = backup ? tab.TabEx.IInstantOnOffS : tab.TabEx.IInstantOnOffN;
    cir.CirEx.IInstant = backup ? tab.TabEx.IInstantS : tab.TabEx.IInstantN;
    cir.CirEx.TInstant = backup ? tab.TabEx.TInstantS : tab.TabEx.TInstantN;
    // The larger of the two board values, divided by 1000 because the record builder multiplies
    // ICCMaxAm by 1000 again: 12000 and 8000 give 12 here, written as 12000 at offset 4290.
    cir.DataResult.ICCMaxAm =
        std::max(backup ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN, backup ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN) / 1000;
    cir.CtrlX1.ICC1 = (backup ? ns.ICC1TabS : ns.ICC1TabN) / 1000;
    cir.DataComplement = backup ? tab.DataComplementS : tab.DataComplementN;
    return cir;
}

QByteArray CourbesRecordOfCircuit(TProjectDocument& doc, const TRecCir& c, int copy)
{
    TRecordWriter w(kCourbesRecordSize);
    const int kind = c.DataSais.ProtBase;
    const bool breaker = IsBreakerKind(kind);
    const bool fuse = IsFuse(kind);
    // Stays blank for anything but a breaker; the parts below that read it without testing the
    // kind then work on that blank record.
    TTypDIS dis{};
    if (breaker) {
        TChoiceContext ctx(doc);
        TEnTeteDis header;
        GetTypDisByRef(ctx.Files, c.CtrlX1.FicConst.text(), kind, false, dis, header, c.DataForc.RefInterne.text());
    }
    // The file of the protection.
    QString file = c.CtrlX1.FicConst.text();
    // Kinds 7, 9, 8 and 16 take their file from the project's calculation options; breakers and
    // fuses 18 to 20 keep the circuit's own FicConst.
    if (kind == 7 || kind == 9)
        file = doc.FOptCalc.NameCons.FusFichier.text();
    else if (kind == 8 || kind == 16)
        file = doc.FOptCalc.NameCons.FaMFichier.text();
    w.Byte(0, breaker ? 3 : fuse ? 0 : 255);
    // The display block (5 to 585).
    const int b = 5;
    // Offsets in this block count from b: the last of the 17 flags falls on 5 + 564 + 16 = 585.
    w.Byte(b + 13, 4);
    w.Put<std::int32_t>(b + 14, 1);
    w.Put<std::int32_t>(b + 18, 1);
    w.Put<std::int32_t>(b + 22, 0xFFFFFF);
    w.Byte(b + 26, 4);
    w.Put<std::int32_t>(b + 36, 3);
    for (int i = 41; i <= 45; ++i)
        w.Byte(b + i, 1);
    w.Text(b + 51, QStringLiteral("Arial"), 255);
    // The full path within its 255 characters.
    w.Text(b + 308, Folders().GetRepBase() + file, 255);
    static const int breakerFlags[17] = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    static const int fuseFlags[17] = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 17; ++i)
        w.Byte(b + 564 + i, breaker ? breakerFlags[i] : fuse ? fuseFlags[i] : 0);
    w.Text(587, c.DataSais.RepCir.text(), 50);
    w.Text(843, file, 50);
    // Cut at the first dot, not the last: "a.b.dis" gives "a".
    w.Text(926, file.section(QLatin1Char('.'), 0, 0), 30);
    w.Text(957,
           (c.DataForc.ProtFamille1.text() + QLatin1Char(' ') + c.DataForc.ProtFamille2.text() + QLatin1Char(' ') +
            c.DataForc.ProtFamille3.text())
               .trimmed(),
           45);
    if (breaker)
        w.Text(1003, dis.RefInterne.text(), 15);
    w.Text(1019, c.DataSais.zDesiCir.text(), 25);
    // The distribution's voltage in 4 bytes: 1049 holds the next value.
    w.Put<float>(1045, float(GetUnDistrib(doc, c, c.DataSais.TabAmont.text())));
    w.Put<double>(1049, 1.0);
    w.Put<double>(1057, 1.0); // source factor, 1 for a circuit
    w.Put<std::int32_t>(1065, copy);
    // Kinds 7 and 9 share 7, kinds 8 and 16 share 16, and 15 remains for a kind that no branch
    // takes.
    std::int32_t curveKind = 15;
    if (kind == 7 || kind == 9)
        curveKind = 7;
    else if (kind == 8 || kind == 16)
        curveKind = 16;
    else if (breaker)
        curveKind = dis.TypeDecl;
    else if (kind >= 18 && kind <= 20)
        curveKind = kind;
    w.Put<std::int32_t>(1069, curveKind);
    // For a fuse INCC serves as the rating; for the other kinds it is a setting, related to the
    // rating at offset 1247.
    const double rating = fuse ? double(c.DataForc.INCC) : c.DataForc.ProtCalibre;
    w.Put<double>(1073, rating);
    w.Put<double>(1081, c.DataForc.INSUR);
    if (!fuse)
        w.Put<double>(1089, c.CirEx.TLR);
    // Needs both a device with a positive IrmgMax and a setting on the circuit; otherwise the
    // fields of this part stay zero.
    const bool shortTime = dis.IrmgMax > 0 && c.DataForc.INCC != 0;
    w.Byte(1238, shortTime ? 1 : 0);
    if (shortTime) {
        w.Byte(1097, dis.ReglInIr);
        w.Put<double>(1101, c.DataForc.INCC);
        // Delays are divided by 1000 here, 200 becoming 0.2, while offsets 4462 and 4470 take the
        // device's values undivided.
        w.Put<double>(1109, c.CtrlX1.Tempo / 1000.0);
        w.Put<double>(1117, dis.TempoMin_CR / 1000.0);
        w.Byte(1125, c.CirEx.I2TOnOff);
        // The setting as a multiple of its base: 1000 with ProtCalibre 250 gives 4 when ReglInIr
        // is 1, and with INSUR 200 gives 5 otherwise. A zero base writes 0.
        const double by = dis.ReglInIr == 1 ? c.DataForc.ProtCalibre : double(c.DataForc.INSUR);
        w.Put<double>(1229, by != 0 ? c.DataForc.INCC / by : 0);
    }
    // A non-zero IInstantOnOff turns the instantaneous part off, even when a threshold is set.
    const bool instant = !c.CirEx.IInstantOnOff && c.CirEx.IInstant != 0;
    w.Byte(1126, instant ? 1 : 0);
    if (instant) {
        w.Put<double>(1127, c.CirEx.IInstant);
        w.Put<double>(1135, c.CirEx.TInstant / 1000.0);
    }
    w.Put<double>(1143, c.CtrlX1.PCProtection * 1000);
    w.Put<double>(1151, c.CtrlX1.PCProtection * 1000);
    if (!fuse) {
        // PdcNom counts from 1; the sixth double starts at 1159 + 40 = 1199 and ends just before
        // offset 1207.
        for (int i = 1; i <= 6; ++i)
            w.Put<double>(1159 + 8 * (i - 1), dis.PdcNom.at(i));
        w.Put<std::int32_t>(1207, dis.CrbesDecl);
        w.Put<std::int32_t>(1211, dis.CrbesI2t);
        w.Put<std::int32_t>(1215, dis.CrbesIp);
        w.Put<double>(1247, rating != 0 ? c.DataForc.INCC / rating : 0);
        w.Put<double>(1781, GetTolMagPercent(doc.FRecCan.DefVar, dis.TolCrCC, kind));
        w.Put<std::int32_t>(2285, dis.TolInst == 0 ? 20 : dis.TolInst);
    }
    w.Byte(1237, 1);
    w.Put<double>(1239, instant && dis.Calibre != 0 ? c.CirEx.IInstant / dis.Calibre : 1.0);
    w.Put<std::int32_t>(1529, -1);
    if (breaker) {
        w.Byte(2789, dis.Technologie);
        w.Put<std::int32_t>(2790, dis.CrbesDecl);
        w.Put<std::int32_t>(2794, dis.CrbesI2t);
        w.Byte(2798, dis.I2TOnOffable ? 1 : 0);
        w.Byte(2799, dis.InstOnOffable ? 1 : 0);
        w.Put<double>(4382, dis.IrThMin);
        w.Put<double>(4390, dis.Calibre);
        w.Put<double>(4446, dis.IrmgMin);
        w.Put<double>(4454, dis.IrmgMax);
        w.Put<double>(4462, dis.TempoMin_CR);
        w.Put<double>(4470, dis.TempoMax_CR);
        w.Put<double>(4478, dis.IInstMin);
        w.Put<double>(4486, dis.IInstMax);
        w.Put<double>(4494, dis.TDeclench);
        w.Put<double>(4502, dis.TempoMax_CR);
    }
    w.Put<double>(4290, c.DataResult.ICCMaxAm * 1000.0);
    w.Put<double>(4298, c.DataResult.ICCMaxAv * 1000.0);
    w.Put<double>(4306, GetIccMinCir(doc, c));
    w.Put<double>(4314, c.DataResult.IBC);
    w.Text(4797, c.DataSais.RepCir.text(), 255);
    // The copies of the display block's values.
    const int copies[6] = {44, 45, 46, 43, 307, 47};
    // Read back from the record, so this must follow the filling of the display block. As filled
    // above, the six copies are 1, 1, 0, 1, 0 and 0.
    for (int i = 0; i < 6; ++i)
        w.Byte(5053 + i, std::uint8_t(w.At(b + copies[i])));
    w.Text(5062, QStringLiteral("Arial"), 50);
    w.Put<std::int32_t>(5113, 1);
    w.Put<std::int32_t>(5117, 1);
    w.Byte(5169, 1);
    return w.Bytes();
}

// `cir` is used only with `isCircuit`; otherwise `tab` is. With neither, the block is still built,
// from a blank circuit.
QByteArray CourbesBlock(TProjectDocument& doc, int code, bool isCircuit, const TRecCir* cir, const TRecTab* tab)
{
    QByteArray block(kCourbesBlockSize, '\0');
    // The length of the version text that follows; the bytes from 5 to 25 stay zero.
    block[0] = 4;
    std::memcpy(block.data() + 1, "V0.7", 4);
    TRecCir c{};
    if (isCircuit && cir)
        c = *cir;
    else if (tab)
        c = CircuitOfBoardSide(doc, *tab, code);
    const QByteArray first = CourbesRecordOfCircuit(doc, c, 0);
    const QByteArray second = CourbesRecordOfCircuit(doc, c, 1);
    // 26 + 2 × 5171 = 10368: the second record ends exactly with the block, so the size constants
    // must change together.
    std::memcpy(block.data() + kCourbesFirstRecord, first.constData(), kCourbesRecordSize);
    std::memcpy(block.data() + kCourbesSecondRecord, second.constData(), kCourbesRecordSize);
    return block;
}

int CopyCourbesProtClipboard(TProjectDocument& doc, int code, bool isCircuit, const TRecCir* cir, const TRecTab* tab)
{
    auto* mime = new QMimeData;
    mime->setData(kFerCourbesMime, CourbesBlock(doc, code, isCircuit, cir, tab));
    // The clipboard takes ownership of the data; without one it is freed here. The result is 0
    // either way.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(mime);
    else
        delete mime;
    return 0;
}

} // namespace fer
