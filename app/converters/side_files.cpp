#include "converters/side_files.h"

#include "records/fixed_part.h"
#include "records/style_record.h"

#include <QFile>
#include <QFileInfo>
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"

#include <cstring>

namespace fer {

bool ConvertSettingsHead(QByteArray& image, TCertify& autentic, std::uint8_t fromRevision, const TVersionLayout& read,
                         const TVersionLayout& written, const TStepRules& rules)
{
    if (image.size() < int(sizeof(TCertify)))
        return false;
    TCertify old{};
    std::memcpy(&old, image.constData(), sizeof old);
    if (old.Version != 5 || old.Revision != fromRevision)
        return false;
    const int oldHead = int(sizeof(TCertify)) + read.infos.size() + read.prefs.size() + read.optCalc.size();
    int pos = int(sizeof(TCertify));
    auto take = [&](int n) {
        QByteArray b = image.mid(pos, n);
        pos += n;
        return b;
    };
    TInfoAfr infos;
    read.infos.Expand(take(read.infos.size()), &infos);
    TPreferencesAfr prefs;
    read.prefs.Expand(take(read.prefs.size()), &prefs);
    TOptCalcul options;
    read.optCalc.Expand(take(read.optCalc.size()), &options);
    rules.Infos(infos);
    rules.Config(prefs, false);
    rules.OptCalc(options);
    TCertify h{};
    h.Signature = fixedpart::kSignatureKW5;
    h.Version = 5;
    h.Revision = std::uint8_t(fromRevision + 1);
    h.Indice = 0;
    QByteArray out(reinterpret_cast<const char*>(&h), int(sizeof h));
    out.append(written.infos.Pack(&infos));
    out.append(written.prefs.Pack(&prefs));
    out.append(written.optCalc.Pack(&options));
    if (image.size() > oldHead)
        out.append(image.mid(oldHead));
    image = out;
    autentic = h;
    return true;
}

namespace {

template <class Text>
void CopyText(Text& field)
{
    field.setText(field.text());
}

void CopyHeaderText(QByteArray& head, int at, int chars)
{
    // A text of `chars` wide characters: what follows its first NUL becomes zero.
    bool end = false;
    for (int i = 0; i < chars; ++i) {
        char* c = head.data() + at + 2 * i;
        end = end || (c[0] == 0 && c[1] == 0);
        if (end)
            c[0] = c[1] = 0;
    }
}

// A record written at the start of a slot of `size` bytes, zero behind it.
bool WriteSlot(QIODevice& dest, QByteArray rec, int size)
{
    rec.append(QByteArray(size - rec.size(), '\0'));
    return dest.write(rec) == size;
}

// The next slot of `size` bytes converted and written; false at a short read or write.
bool ConvertNextSlot(QIODevice& source, QIODevice& dest, int oldSlot, int newSlot, const TVersionLayout& read,
                     const TVersionLayout& written, const TStepRules& rules, QByteArray& slot)
{
    slot = source.read(oldSlot);
    return slot.size() == oldSlot && WriteSlot(dest, ConvertBlockSlot(slot, read, written, rules), newSlot);
}

} // namespace

QByteArray ConvertBlockSlot(const QByteArray& slot, const TVersionLayout& read, const TVersionLayout& written,
                            const TStepRules& rules)
{
    const std::uint8_t code = std::uint8_t(slot.at(8)) & 0x7F;
    QByteArray rec;
    if (code >= 1 && code <= 12) {
        TRecCir c;
        read.cir.Expand(slot.left(read.cir.size()), &c);
        rules.Cir(c);
        if (c.DataSais.ProtBase >= 2 && c.DataSais.ProtBase <= 5)
            c.DataUnif.WfStPage |= 8;
        rec = written.cir.Pack(&c);
    } else if (code == 26 || code == 28) {
        TRecTab t;
        read.tab.Expand(slot.left(read.tab.size()), &t);
        rules.Tab(t);
        rec = written.tab.Pack(&t);
    } else if (code == 27) {
        TRecKan k;
        read.kan.Expand(slot.left(read.kan.size()), &k);
        rules.Kan(k);
        rec = written.kan.Pack(&k);
    } else if (code == 76) {
        TRecASI a;
        read.asi.Expand(slot.left(read.asi.size()), &a);
        rules.ASI(a);
        rec = written.asi.Pack(&a);
    }
    return rec;
}

bool ConvertShortTextBlocks(QIODevice& source, QIODevice& dest, int oldSlot, int newSlot, const TVersionLayout& read,
                            const TVersionLayout& written, const TStepRules& rules,
                            const std::function<QByteArray(const QByteArray&)>& head)
{
    constexpr int kHead = 219, kCountAt = 16;
    bool ok = false;
    for (;;) {
        const QByteArray old = source.read(kHead);
        if (old.size() < kHead)
            return ok;
        QByteArray h = head ? head(old) : old;
        const int countAt = head ? 32 : kCountAt;
        const qint64 headAt = dest.pos();
        if (dest.write(h) != h.size())
            return false;
        const int count = std::uint8_t(old.at(kCountAt));
        int written_ = count;
        for (int i = 0; i < count; ++i) {
            QByteArray slot;
            if (!ConvertNextSlot(source, dest, oldSlot, newSlot, read, written, rules, slot))
                return false;
            ok = true;
            const std::uint8_t code = std::uint8_t(slot.at(8)) & 0x7F;
            TRecTab board;
            TRecASI ups;
            std::memset(&ups, 0, sizeof ups);
            if (code == 26 || code == 28) {
                read.tab.Expand(slot.left(read.tab.size()), &board);
                rules.Tab(board);
                if (rules.UpsAfterBoard(slot.left(read.tab.size()), board, ups)) {
                    if (!WriteSlot(dest, written.asi.Pack(&ups), newSlot))
                        return false;
                    ++written_;
                }
            }
        }
        if (written_ != count) {
            // The header is written again with its new count.
            const qint64 end = dest.pos();
            h[countAt] = char(std::min(written_, 255));
            if (!dest.seek(headAt) || dest.write(h) != h.size() || !dest.seek(end))
                return false;
        }
        if (!ok)
            return false;
    }
}

bool ConvertBlockBodies(QIODevice& source, QIODevice& dest, int oldSlot, int newSlot, const TVersionLayout& read,
                        const TVersionLayout& written, const TStepRules& rules, int oldHead, int newHead)
{
    constexpr int kBlockHead = 457;
    bool ok = false;
    for (;;) {
        QByteArray head = source.read(oldHead);
        if (head.size() < oldHead)
            return ok;
        // A shorter name is widened: the bytes after it move to their place.
        const int nameBytes = 52 - (kBlockHead - oldHead);
        head.insert(nameBytes, QByteArray(kBlockHead - oldHead, '\0'));
        const int newName = 52 - (kBlockHead - newHead);
        CopyHeaderText(head, 0, 26);
        CopyHeaderText(head, 53, 51);
        CopyHeaderText(head, 155, 151);
        const int count = std::uint8_t(head.at(52));
        if (newHead < kBlockHead)
            head.remove(newName, kBlockHead - newHead);
        if (dest.write(head) != newHead)
            return false;
        for (int i = 0; i < count; ++i) {
            QByteArray slot;
            if (!ConvertNextSlot(source, dest, oldSlot, newSlot, read, written, rules, slot))
                return false;
            ok = true;
        }
        if (!ok)
            return false;
    }
}

bool ReadNormeInfos(QIODevice& file, qint64 prefsAt, qint64 sourceAt, const TVersionLayout& layout, TNormeInfos& out)
{
    out.readPW.clear();
    out.writePW.clear();
    out.nameNorme.clear();
    if (file.seek(prefsAt)) {
        const QByteArray b = file.read(layout.prefs.size());
        if (!b.isEmpty()) {
            TPreferencesAfr p;
            layout.prefs.Expand(b, &p);
            out.readPW = p.OptEnregAfr.ReadPW.text();
            out.writePW = p.OptEnregAfr.WritePW.text();
            out.readOnly = p.OptEnregAfr.ReadOnly;
        }
    }
    if (!file.seek(sourceAt))
        return false;
    const QByteArray b = file.read(layout.source.size());
    if (b.isEmpty())
        return false;
    TRecSource s;
    layout.source.Expand(b, &s);
    out.nameNorme = s.NameNorme.text().left(13);
    out.natSource = s.NatSource;
    return true;
}

QByteArray StyleFileBackedUp(int version, int fromVersion, const QString& fileName, QString* error)
{
    if (version != fromVersion || !QFileInfo(fileName).isFile())
        return {};
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return {};
    }
    const QByteArray old = f.readAll();
    f.close();
    const QFileInfo info(fileName);
    const QString bak = info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_bak.sty"));
    platform::TSaveFile copy(bak);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(old) != old.size() || !copy.commit()) {
        if (error)
            *error = copy.errorString();
        return {};
    }
    return old;
}

bool WriteStyleFile(const QString& fileName, int newVersion, const QByteArray& records, QString* error)
{
    QByteArray out("STY", 4);
    const std::int32_t next = newVersion;
    out.append(reinterpret_cast<const char*>(&next), 4);
    out.append(records);
    platform::TSaveFile dest(fileName);
    if (!dest.open(QIODevice::WriteOnly) || dest.write(out) != out.size() || !dest.commit()) {
        if (error)
            *error = dest.errorString();
        return false; // the file keeps its old content under its own name
    }
    return true;
}

bool ConvertStyleFile(int version, int fromVersion, const QString& fileName, QString* error,
                      const TLayout* oldRecord, const TLayout* newRecord, QStringList* notes,
                      const std::function<void(TStyle&)>& rule)
{
    const QByteArray old = StyleFileBackedUp(version, fromVersion, fileName, error);
    if (old.isEmpty())
        return false;
    QByteArray out;
    const int recordSize = oldRecord ? oldRecord->size() : kStyleRecordSize;
    for (qint64 at = kStyleHeaderSize; at + recordSize <= old.size(); at += recordSize) {
        TStyle s;
        if (oldRecord)
            oldRecord->Expand(old.mid(int(at), recordSize), &s);
        else
            std::memcpy(&s, old.constData() + at, sizeof s);
        if (s.BaseStd < 1 || s.BaseStd > 15 || s.StyleName.text().isEmpty() || s.StyleIdent.text().isEmpty())
            continue;
        CopyText(s.StyleName);
        CopyText(s.StyleIdent);
        CopyText(s.StyleBase);
        CopyText(s.Info);
        CopyText(s.Circuit.Des);
        CopyText(s.Cable.FabCab);
        CopyText(s.Cable.TypCab);
        CopyText(s.Cable.Pose);
        CopyText(s.Protection.NomApp2);
        CopyText(s.Recepteur.Consom);
        std::memset(&s.Recepteur.InitVitalRecepteur, 0, sizeof s.Recepteur.InitVitalRecepteur);
        s.Recepteur.VitalRecepteur = 0;
        const int used = std::min<int>(s.ExSchema.m_NbCir, kStyleDiagramCircuits);
        if (s.ExSchema.m_NbCir > kStyleDiagramCircuits) {
            const QString note = QStringLiteral("%1 : le style %2 compte %3 circuits de schéma, les %4 premiers sont "
                                                "convertis")
                                     .arg(QFileInfo(fileName).fileName(), s.StyleName.text())
                                     .arg(s.ExSchema.m_NbCir)
                                     .arg(kStyleDiagramCircuits);
            if (notes)
                *notes << note;
            qWarning("%s", qPrintable(note));
        }
        for (int i = 0; i < kStyleDiagramCircuits; ++i) {
            TDataExt& d = s.ExSchema.Data[i];
            if (i >= used) {
                std::memset(&d, 0, sizeof d);
                continue;
            }
            for (auto* t : {&d.RepCir, &d.Protection, &d.Contacteur, &d.RelaisTh})
                CopyText(*t);
            for (auto* t : {&d.TypeCable, &d.Cable, &d.NEUTRE, &d.PE})
                CopyText(*t);
            CopyText(d.Designation);
            CopyText(d.Consommation);
            CopyText(d.ModePose);
            CopyText(d.RepPh);
            d.CodeCPR = 0;
            d.CodeCPRForce = false;
        }
        if (rule)
            rule(s);
        if (newRecord)
            out.append(newRecord->Pack(&s));
        else
            out.append(reinterpret_cast<const char*>(&s), int(sizeof s));
    }
    return WriteStyleFile(fileName, fromVersion + 1, out, error);
}

} // namespace fer
