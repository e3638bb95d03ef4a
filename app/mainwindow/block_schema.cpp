#include "mainwindow/block_schema.h"

#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <cstring>

namespace fer {

namespace {

constexpr qint64 kHeadSize = 18;
constexpr qint64 kSlot = qint64(sizeof(TTRec));

QByteArray FileHead()
{
    QByteArray head(kHeadSize, '\0');
    const char id[] = "ORVO-TYP\r\n\x1A";
    std::memcpy(head.data(), id, sizeof id - 1);
    const std::uint16_t version = TBlockSchema::kVersion;
    std::memcpy(head.data() + 16, &version, 2);
    return head;
}

bool CurrentHead(const QByteArray& head)
{
    if (head.size() < kHeadSize)
        return false;
    const QByteArray id = head.left(11);
    std::uint16_t version = 0;
    std::memcpy(&version, head.constData() + 16, 2);
    return id.compare(FileHead().left(11), Qt::CaseInsensitive) == 0 && version == TBlockSchema::kVersion;
}

bool IsCircuit(std::uint8_t type) { return type >= 1 && type <= 12; }

} // namespace

void TBlockSchema::Load()
{
    m_loaded = true;
    m_index.clear();
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly) || !CurrentHead(f.read(kHeadSize)))
        return;
    while (int(m_index.size()) < kMaxBlocks) {
        const qint64 at = f.pos();
        TItemSType head{};
        if (f.read(reinterpret_cast<char*>(&head), sizeof head) != qint64(sizeof head))
            break;
        if (!head.Name.isEmpty())
            m_index.push_back({head, at});
        if (!f.seek(at + qint64(sizeof head) + qint64(head.Nbre) * kSlot))
            break;
    }
}

QStringList TBlockSchema::Names() const
{
    QStringList names;
    for (const TEntry& e : m_index)
        names << e.Head.Name.text();
    return names;
}

TItemSType TBlockSchema::ReadHeadSchmTyp(int index) const
{
    return index >= 1 && index <= Count() ? m_index[size_t(index - 1)].Head : TItemSType{};
}

TItemSType TBlockSchema::GetNewSchmTyp(const QString& rep, const QString& design, const QString& infos) const
{
    TItemSType head{};
    if (Count() >= kMaxBlocks) {
        MessageDlgEx(QStringLiteral("Nombre maximum de schéma type atteint (C95)"), mtWarning, mbOK | mbHelp, 295);
        return head;
    }
    QString name = rep, designation = design, info = infos;
    bool ok = false;
    if (platform::DialogTestHook::active()) {
        platform::DialogSnapshot snap;
        snap.kind = QStringLiteral("input");
        snap.title = QStringLiteral("Nouveau bloc de circuits");
        snap.content = QStringLiteral("Nom du bloc");
        snap.value = rep;
        snap.commonButtons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        const auto a = platform::DialogTestHook::answer(snap);
        ok = a && a->result == mrOk;
        if (a && !a->value.isNull())
            name = a->value;
    } else {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Nouveau bloc de circuits"));
        auto* form = new QFormLayout(&dialog);
        auto* nameEdit = new QLineEdit(rep, &dialog);
        nameEdit->setMaxLength(25);
        auto* designEdit = new QLineEdit(design, &dialog);
        designEdit->setMaxLength(50);
        auto* infoEdit = new QLineEdit(infos, &dialog);
        infoEdit->setMaxLength(150);
        form->addRow(QStringLiteral("Nom"), nameEdit);
        form->addRow(QStringLiteral("Désignation"), designEdit);
        form->addRow(QStringLiteral("Information"), infoEdit);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        ok = platform::ExecDialog(dialog) == QDialog::Accepted;
        name = nameEdit->text();
        designation = designEdit->text();
        info = infoEdit->text();
    }
    name = name.trimmed();
    if (!ok || name.isEmpty())
        return head;
    // Two blocks do not share a name.
    for (const QString& other : Names())
        if (other.compare(name, Qt::CaseInsensitive) == 0) {
            MessageDlgEx(QStringLiteral("Le bloc '%1' existe déjà.").arg(name), mtWarning, mbOK, 0);
            return head;
        }
    head.Name.setText(name.left(25));
    head.Designat.setText((designation.trimmed().isEmpty() ? name : designation).left(50));
    head.Info.setText(info.left(150));
    return head;
}

bool TBlockSchema::AddSchmTyp(const TCirArray& records)
{
    if (records.Count() == 0 || records.Count() > 255)
        return false;
    const TItemSType head = GetNewSchmTyp(QString(), QString(), QString());
    if (head.Name.isEmpty())
        return false;
    return AppendBlock(records, head);
}

bool TBlockSchema::AppendBlock(const TCirArray& records, TItemSType head)
{
    if (records.Count() == 0 || records.Count() > 255 || head.Name.isEmpty())
        return false;
    QFile f(m_fileName);
    const bool exists = f.exists();
    if (!f.open(QIODevice::ReadWrite))
        return false;
    if (!exists || f.size() < kHeadSize) {
        f.resize(0);
        if (f.write(FileHead()) != kHeadSize)
            return false;
    } else if (!CurrentHead(f.read(kHeadSize))) {
        // A file of another layout is not written into.
        return false;
    }
    const qint64 at = f.size();
    head.Nbre = std::uint8_t(records.Count());
    bool ok = f.seek(at) && f.write(reinterpret_cast<const char*>(&head), sizeof head) == qint64(sizeof head);
    for (int i = 0; ok && i < records.Count(); ++i) {
        TTRec rec = records.Items(i);
        if (IsCircuit(rec.DebR.tRec)) {
            TRecCir cir = rec.as<TRecCir>();
            cir.DataSais.Verrou = false;
            rec.assign(cir);
        }
        ok = f.write(reinterpret_cast<const char*>(&rec), kSlot) == kSlot;
    }
    if (!ok) {
        // No half-written block stays behind.
        f.resize(at);
        return false;
    }
    f.close();
    m_index.push_back({head, at});
    return true;
}

bool TBlockSchema::ReadSchmTyp(int index, TCirArray& records) const
{
    if (index < 1 || index > Count())
        return false;
    QFile f(m_fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const TEntry& e = m_index[size_t(index - 1)];
    TItemSType head{};
    if (!f.seek(e.Seek) || f.read(reinterpret_cast<char*>(&head), sizeof head) != qint64(sizeof head) ||
        head.Nbre == 0)
        return false;
    for (int i = 0; i < head.Nbre; ++i) {
        TTRec rec{};
        if (f.read(reinterpret_cast<char*>(&rec), kSlot) != kSlot)
            break;
        if (IsCircuit(rec.DebR.tRec)) {
            // The catalogue files and makers' codes are the target project's.
            TRecCir cir = rec.as<TRecCir>();
            cir.CtrlX1.FicConst.clear();
            cir.CtrlX1.FicDTH.clear();
            cir.DataComplement.ProtCodeConstTKR.clear();
            cir.DataComplement.CdeCodeConstTKR.clear();
            cir.DataComplement.RlsCodeConstTKR.clear();
            if (cir.Appareil2Data.TypeAppareil2 < 19) {
                TAppareil2Data a = cir.Appareil2Data;
                a.TypeAppareil2 = 19;
                cir.Appareil2Data = a;
            }
            rec.assign(cir);
        }
        records.Add(rec);
    }
    return records.Count() > 0;
}

} // namespace fer
