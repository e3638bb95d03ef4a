#include "helpers/protection_kinds.h"
#include "protection/device_files.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/fic_const.h"
#include "protection/ref_index.h"

#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"

#include <QFile>
#include <string>

namespace fer {

namespace {

bool IsDth(const QString& fileName) { return fileName.endsWith(QLatin1String(".DTH"), Qt::CaseInsensitive); }

// The breaker slot of a kind; none for another kind or a thermal name.
TConsSlot<TTypDIS>* BreakerSlot(TDtaCons& d, int kind, const QString& fileName)
{
    switch (kind) {
    case 1:
    case 17: return &d.Dis;
    case 2:
    case 3:
    case 4: return &d.Pdj;
    case 5: return &d.Djm;
    case 6:
    case 10: return IsDth(fileName) ? nullptr : &d.Dma;
    default: return nullptr;
    }
}
const TConsSlot<TTypDIS>* BreakerSlot(const TDtaCons& d, int kind, const QString& fileName)
{
    return BreakerSlot(const_cast<TDtaCons&>(d), kind, fileName);
}

// Name, header and count of the slot a kind and name use.
struct SlotView {
    QString* fic = nullptr;
    std::int16_t* nb = nullptr;
    TEnTeteDis* entete = nullptr;
};

SlotView ViewOf(TDtaCons& d, int kind, const QString& fileName)
{
    if ((kind == 6 || kind == 10) && IsDth(fileName))
        return {&d.Dth.Fic, &d.Dth.nb, &d.Dth.Entete};
    if (kind == 11)
        return {&d.Int.Fic, &d.Int.nb, &d.Int.Entete};
    if (TConsSlot<TTypDIS>* s = BreakerSlot(d, kind, fileName))
        return {&s->Fic, &s->nb, &s->Entete};
    return {};
}

bool IsCharge(TDtaCons& d, const QString& fileName, int kind)
{
    const SlotView v = ViewOf(d, kind, fileName);
    if (!v.fic)
        return false;
    if (fileName.isEmpty())
        return false;
    // The slot keeps the caller's text: asked again with that very text, it
    // is the same name without comparing letters or copying it.
    if (v.fic->constData() == fileName.constData() && v.fic->size() == fileName.size())
        return true;
    // The same letters are the same name at once; only other letters are compared ignoring case.
    const bool same = *v.fic == fileName || v.fic->compare(fileName, Qt::CaseInsensitive) == 0;
    *v.fic = fileName;
    return same;
}

void Finish(const TProtFiles& pf, TTypDIS& dis)
{
    if (dis.SurclassCrCC == 0 || !pf.SourceCCBatterie)
        dis.SurclassCrCC = 1;
    dis.IrmgMin *= dis.SurclassCrCC;
    dis.IrmgMax *= dis.SurclassCrCC;
    if (dis.TDeclench == 0)
        dis.TDeclench = 30;
    if (pf.SourceCCBatterie)
        dis.Tolerance_CC = dis.TolCrCC;
}

// A reference prepared for the scans: trimmed, its ASCII letters folded; the
// records' bytes are compared without decoding them unless a byte is not ASCII.
class RefKey {
public:
    // The key reads the reference's characters where they are: the text must
    // outlive it.
    explicit RefKey(QString&&) = delete;
    explicit RefKey(const QString& ref) : m_text(QStringView(ref).trimmed())
    {
        // Plain ASCII has the same bytes in cp1252 and in Latin-1: taken and
        // folded in one pass into the key's own bytes.
        bool ascii = true;
        for (const QChar c : m_text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            m_bytes.resize(std::size_t(m_text.size()));
            char* out = m_bytes.data();
            for (const QChar c : m_text)
                *out++ = refindex::Fold(char(c.unicode()));
            return;
        }
        const QByteArray bytes = platform::toCp1252(m_text.toString());
        m_bytes.assign(bytes.constData(), std::size_t(bytes.size()));
        for (char& c : m_bytes) {
            if (static_cast<unsigned char>(c) >= 0x80)
                m_ascii = false;
            c = refindex::Fold(c);
        }
    }
    bool Matches(const ShortString<25>& s) const
    {
        size_t begin = 0, end = s.length();
        while (begin < end && refindex::IsBlank(s.bytes[begin]))
            ++begin;
        while (end > begin && refindex::IsBlank(s.bytes[end - 1]))
            --end;
        bool ascii = m_ascii;
        for (size_t i = begin; i < end && ascii; ++i)
            ascii = static_cast<unsigned char>(s.bytes[i]) < 0x80;
        if (!ascii)
            return SameRefInterne(s.text(), m_text.toString());
        if (end - begin != m_bytes.size())
            return false;
        for (size_t i = begin; i < end; ++i)
            if (refindex::Fold(s.bytes[i]) != m_bytes[i - begin])
                return false;
        return true;
    }
    // The position of the first record of the slot that matches, −1 when none.
    int FirstIn(const TConsSlot<TTypDIS>& slot) const
    {
        if (m_ascii) {
            const int at = refindex::Lookup(slot, m_bytes);
            if (at >= 0)
                return at > 0 ? at : -1;
        }
        for (int n = 1; n <= slot.nb; ++n)
            if (const TTypDIS* r = slot.At(n); r && Matches(r->RefInterne))
                return n;
        return -1;
    }

private:
    QStringView m_text;
    std::string m_bytes; // short references held in place
    bool m_ascii = true;
};

} // namespace

bool SameRefInterne(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool IsFicConstCharge(TDtaCons& dta, const QString& fileName, int kind)
{
    return IsBreakerKind(kind) && IsCharge(dta, fileName, kind);
}

bool IsFicInterCharge(TDtaCons& dta, const QString& fileName, int kind)
{
    return kind == 11 && IsCharge(dta, fileName, kind);
}

void StockeFicConst(TDtaCons& dta, int kind, const QString& fileName, const TEnTeteDis& header, int count)
{
    const SlotView v = ViewOf(dta, kind, fileName);
    if (!v.fic)
        return;
    *v.fic = fileName;
    *v.entete = header;
    *v.nb = std::int16_t(count);
}

int GetEnteteFicCharge(const TDtaCons& dta, int kind, QString& fileName, TEnTeteDis& header, const QString& nameHint)
{
    if (!IsBreakerKind(kind) && kind != 11)
        return -1;
    const SlotView v = ViewOf(const_cast<TDtaCons&>(dta), kind, nameHint);
    fileName = *v.fic;
    header = *v.entete;
    return *v.nb;
}

namespace {

// Reads a breaker file into the slot of its kind, which does not hold it.
int LoadBreakerSlot(TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header)
{
    TDtaCons& d = *pf.DtaCons;
    QString name;
    const QString path = CatalogueFilePath(pf.RepBase, fileName);
    int count = 0;
    if ((kind == 6 || kind == 10) && IsDth(fileName)) {
        d.Dth.Clear();
        count = path.isEmpty() ? 0 : LitEnTeteFichierConst(path, d.Dth);
    } else {
        TConsSlot<TTypDIS>& slot = *BreakerSlot(d, kind, fileName);
        slot.Clear();
        count = path.isEmpty() ? 0 : LitEnTeteFichierConst(path, slot);
    }
    GetEnteteFicCharge(d, kind, name, header, fileName);
    StockeFicConst(d, kind, fileName, header, count);
    if ((kind == 1 || kind == 17) && d.Dis.Empty())
        return -1;
    return count;
}

} // namespace

int ChargeFicConst(TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header)
{
    if (!IsBreakerKind(kind) || !pf.DtaCons || fileName.isEmpty())
        return -1;
    TDtaCons& d = *pf.DtaCons;
    if (IsFicConstCharge(d, fileName, kind)) {
        // The slot's header and count, as GetEnteteFicCharge gives them.
        const SlotView v = ViewOf(d, kind, fileName);
        header = *v.entete;
        return (kind == 1 || kind == 17) && d.Dis.Empty() ? -1 : *v.nb;
    }
    return LoadBreakerSlot(pf, fileName, kind, header);
}

int ChargeFicConstCount(TProtFiles& pf, const QString& fileName, int kind)
{
    if (!IsBreakerKind(kind) || !pf.DtaCons || fileName.isEmpty())
        return -1;
    TDtaCons& d = *pf.DtaCons;
    if (IsFicConstCharge(d, fileName, kind)) {
        const SlotView v = ViewOf(d, kind, fileName);
        return (kind == 1 || kind == 17) && d.Dis.Empty() ? -1 : *v.nb;
    }
    TEnTeteDis header;
    return LoadBreakerSlot(pf, fileName, kind, header);
}

int ChargeFicInter(TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header)
{
    if (kind != 11 || !pf.DtaCons || fileName.isEmpty())
        return -1;
    TDtaCons& d = *pf.DtaCons;
    if (!IsFicInterCharge(d, fileName, kind)) {
        d.Int.Clear();
        const QString path = CatalogueFilePath(pf.RepBase, fileName);
        const int count = path.isEmpty() ? 0 : LitEnTeteFichierConst(path, d.Int);
        StockeFicConst(d, kind, fileName, d.Int.Entete, count);
    }
    header = d.Int.Entete;
    return d.Int.nb > 0 ? d.Int.nb : -1;
}

bool ChercheFicConst(const TProtFiles& pf, const QString& fileName, int kind, TEnTeteDis& header)
{
    header = TEnTeteDis();
    header.FormatType = -1;
    if (fileName.isEmpty() || kind == 0 || kind == 15)
        return false;
    const bool readable = (kind >= 1 && kind <= 7) || kind == 10 || kind == 11 || (kind >= 16 && kind <= 20);
    if (!pf.FicConst) {
        // Without the program's lists (a calculation outside the main window): the
        // header of the file loaded for the kind, else the file itself.
        QString loaded;
        TEnTeteDis held;
        if (pf.DtaCons && GetEnteteFicCharge(*pf.DtaCons, kind, loaded, held, fileName) > 0 &&
            (loaded == fileName || loaded.compare(fileName, Qt::CaseInsensitive) == 0)) {
            header = held;
            return true;
        }
        const QString path = readable ? CatalogueFilePath(pf.RepBase, fileName) : QString();
        QFile f(path);
        TEnTeteDis read;
        if (path.isEmpty() || !platform::OpenFile(f, QIODevice::ReadOnly) || !ReadEnTeteDis(f.read(kEnTeteDisSize), read))
            return false;
        header = read;
        return true;
    }
    int index = TFicConst::IndexOfProt(std::uint8_t(kind), false);
    const TStringListConst* list = pf.FicConst->GetFilesOfTypeEx(index);
    if (!list)
        return false;
    const int at = pf.FicConst->IndexOf(index, fileName);
    if (at >= 0 && list->Objects(at)) {
        header = list->Objects(at)->Header;
        return true;
    }
    const QString path = readable ? CatalogueFilePath(pf.RepBase, fileName) : QString();
    if (!path.isEmpty()) {
        QFile f(path);
        TEnTeteDis read;
        if (platform::OpenFile(f, QIODevice::ReadOnly) && ReadEnTeteDis(f.read(kEnTeteDisSize), read))
            header = read;
    }
    return true;
}

TOlDonLimDj GetCoefsI2tIcr(const TTypDIS& dis)
{
    return {float(dis.I2tA), float(dis.I2tB), float(dis.I2tX), float(dis.IcrA), float(dis.IcrB), float(dis.IcrX)};
}

int IndexOfRefProt(int kind, const TDtaCons& dta, const QString& ref)
{
    if (ref.trimmed().isEmpty())
        return -1;
    const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, kind, QString());
    if (!slot)
        return -1;
    return RefKey(ref).FirstIn(*slot);
}

QString RefInterneDeIndex(const TDtaCons& dta, int kind, int position)
{
    const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, kind, QString());
    const TTypDIS* r = slot ? slot->At(position) : nullptr;
    return r ? r->RefInterne.text().trimmed().toUpper() : QString();
}

int GetTypDisByRef(TProtFiles& pf, const QString& fileName, int kind, bool fitSteps, TTypDIS& dis, TEnTeteDis& header,
                   const QString& ref)
{
    // All zero unless a record is found, which is copied over all of it.
    bool copied = false;
    const auto none = [&dis, &copied] {
        if (!copied)
            dis = TTypDIS{};
        return -1;
    };
    if (!IsBreakerKind(kind) || fileName.isEmpty() || ref.isEmpty())
        return none();
    try {
        if (ChargeFicConst(pf, fileName, kind, header) <= 0)
            return none();
        const TConsSlot<TTypDIS>* slot = BreakerSlot(*pf.DtaCons, kind, fileName);
        if (!slot)
            return none();
        const int found = RefKey(ref).FirstIn(*slot);
        const TTypDIS* r = found > 0 ? slot->At(found) : nullptr;
        if (!r)
            dis = TTypDIS{};
        copied = true;
        if (r) {
            dis = *r;
            if (kind == 1 || kind == 17) {
                if (dis.TypeDecl == 3)
                    dis.TypeDecl = 4;
                if (dis.Technologie == 7)
                    dis.Technologie = 17;
            }
            if (pf.OlDonLimDjAmont)
                *pf.OlDonLimDjAmont = GetCoefsI2tIcr(dis);
        }
        Finish(pf, dis);
        if (fitSteps) {
            // An empty primary step table takes the fine one's number.
            if (dis.NoCranLRI == 0) {
                dis.NoCranLRI = dis.NoCransLRiFin;
                dis.NoCransLRiFin = 0;
            }
            if (dis.NoCranCRI == 0) {
                dis.NoCranCRI = dis.NoCranCRiFin;
                dis.NoCranCRiFin = 0;
            }
        }
        return found;
    } catch (...) {
        return none();
    }
}

int GetTypDisByIndex(TProtFiles& pf, const QString& fileName, int kind, TTypDIS& dis, TEnTeteDis& header, int position)
{
    dis = TTypDIS{};
    if (!IsBreakerKind(kind) || fileName.isEmpty() || !pf.DtaCons)
        return -1;
    if (ChargeFicConst(pf, fileName, kind, header) <= 0)
        return -1;
    const QString ref = RefInterneDeIndex(*pf.DtaCons, kind, position);
    return GetTypDisByRef(pf, fileName, kind, true, dis, header, ref);
}

const TTypDIS* DisjParIndex(const QString& fileName, const TDtaCons& dta, int kind, int index,
                            const TEnTeteDis*& header)
{
    if (!IsBreakerKind(kind) || fileName.isEmpty())
        return nullptr;
    const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, kind, fileName);
    const TTypDIS* r = slot ? slot->At(index) : nullptr;
    if (r)
        header = &slot->Entete;
    return r;
}

bool LitDisjParIndex(const QString& fileName, const TDtaCons& dta, int kind, TTypDIS& dis, TEnTeteDis& header,
                     int index)
{
    const TEnTeteDis* h = nullptr;
    const TTypDIS* r = DisjParIndex(fileName, dta, kind, index, h);
    if (!r)
        return false;
    dis = *r;
    header = *h;
    return true;
}

int GetTypInterByRef(TProtFiles& pf, const QString& fileName, int kind, TTypInter& inter, TEnTeteDis& header,
                     const QString& ref)
{
    inter = TTypInter{};
    if (kind != 11 || fileName.isEmpty() || ref.isEmpty())
        return -1;
    try {
        if (ChargeFicInter(pf, fileName, kind, header) <= 0)
            return -1;
        const TDtaCons& d = *pf.DtaCons;
        const RefKey key(ref);
        for (int n = 1; n <= d.Int.nb; ++n)
            if (const TTypInter* r = d.Int.At(n); r && key.Matches(r->RefInterne)) {
                inter = *r;
                return n;
            }
    } catch (...) {}
    return -1;
}

} // namespace fer
