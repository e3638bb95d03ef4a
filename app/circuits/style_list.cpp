/*
 * Builds the in-memory list of styles and answers lookups in it by identifier or by number.
 * LoadFromFile fills it in two passes, built-in styles first and then the records of the file,
 * keeping style n at index n - 1. ItemOfNumber depends on that, and the ByIndex methods and
 * FilePositionOf go through it. Lookups that find nothing give a null, zeroed or empty result.
 */
#include "circuits/style_list.h"

#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "platform/files/open_file.h"

#include "helpers/message_dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <cstring>

namespace fer {

TUnStyle& TStylesLst::Add()
{
    // The reference holds only until the next Add, which may move the items of the vector.
    FItems.emplace_back();
    return FItems.back();
}

void TStylesLst::LoadFromFile(const QString& fileName, const std::function<void(int number, TStyle& rec)>& builtIn)
{
    Clear();
    const QStringList shortNames = (ReceiverStyleNames(false) + QLatin1Char('\t') + AssociatedStyleNames(false) +
                                    QLatin1Char('\t') + SupplyStyleNames(false))
                                       .split(QLatin1Char('\t'));
    // The three tab-separated name texts are joined so that field i - 1 names style i; a missing
    // field gives an empty identifier.
    for (int i = 1; i <= kBuiltInStyleCount; ++i) {
        TUnStyle& it = Add();
        it.FBaseStd = uint8_t(i);
        it.FIndex = i;
        it.FStyleIdent = shortNames.value(i - 1);
        it.FStyleBase = it.FStyleIdent;
        it.FStyleStd = true;
        std::memset(&it.FRec, 0, sizeof(TStyle));
        if (builtIn)
            builtIn(i, it.FRec);
        it.FVisible = i <= 10;
    }
    // From here on a return leaves the built-in styles as the whole list.
    QFile f(fileName);
    if (fileName.isEmpty() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return;
    char header[kStyleHeaderSize];
    const bool read = f.read(header, kStyleHeaderSize) == kStyleHeaderSize;
    // Neither a style file nor one waiting for its header (whole records): said.
    if (f.size() > 0 && f.size() % kStyleRecordSize != 0 &&
        (!read || qFromLittleEndian<int32_t>(header) != kStyleSignature)) {
        ShowMessageEx(QStringLiteral("Le fichier %1 n'est pas un fichier de styles : ses styles ne sont pas lus.")
                          .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // A file of whole records without its header ends here without a message, and so does a style
    // file of another version.
    if (!read || qFromLittleEndian<int32_t>(header) != kStyleSignature ||
        qFromLittleEndian<int32_t>(header + 4) != kStyleFileVersion)
        return;
    int number = kBuiltInStyleCount;
    // Position counts the skipped records too, number does not: base kinds 5, 0, 7 give styles 16
    // and 17 at positions 1 and 3.
    for (int position = 1;; ++position) {
        TStyle rec;
        if (f.read(reinterpret_cast<char*>(&rec), kStyleRecordSize) != kStyleRecordSize)
            break;
        if (rec.BaseStd == 0)
            continue;
        TUnStyle& it = Add();
        it.FBaseStd = rec.BaseStd;
        it.FStyleName = rec.StyleName.text();
        it.FStyleIdent = rec.StyleIdent.text();
        it.FStyleBase = rec.StyleBase.text();
        it.FStyleStd = false;
        it.FInfo = rec.Info.text();
        std::memcpy(&it.FRec, &rec, sizeof(TStyle));
        it.FVisible = true;
        it.FIndex = ++number;
        it.FPosition = position;
    }
}

const TUnStyle* TStylesLst::GetItemByname(const QString& name) const
{
    // The first match wins, so a user style with a built-in identifier is not reached by name.
    for (const TUnStyle& it : FItems)
        if (it.FStyleIdent.compare(name, Qt::CaseInsensitive) == 0)
            return &it;
    return nullptr;
}

int TStylesLst::GetIndexByName(const QString& name) const
{
    const TUnStyle* it = GetItemByname(name);
    // Style 16 gives 15 here, while the ByIndex methods expect 16.
    return it ? it->FIndex - 1 : -1;
}

TStyle TStylesLst::GetStyleByName(const QString& name) const
{
    TStyle rec;
    std::memset(&rec, 0, sizeof rec);
    if (const TUnStyle* it = GetItemByname(name))
        std::memcpy(&rec, &it->FRec, sizeof rec);
    return rec;
}

uint8_t TStylesLst::GetStyleBaseByName(const QString& name) const
{
    const TUnStyle* it = GetItemByname(name);
    return it ? it->FBaseStd : 0;
}

const TUnStyle* TStylesLst::ItemOfNumber(int number) const
{
    if (number < 1 || number > Count())
        return nullptr;
    return &FItems[size_t(number - 1)];
}

TStyle TStylesLst::GetStyleByIndex(int index) const
{
    TStyle rec;
    std::memset(&rec, 0, sizeof rec);
    if (const TUnStyle* it = ItemOfNumber(index))
        std::memcpy(&rec, &it->FRec, sizeof rec);
    return rec;
}

QString TStylesLst::GetStyleNameByIndex(int index) const
{
    const TUnStyle* it = ItemOfNumber(index);
    // Read from the record, not from FStyleIdent: for a built-in style it is what the `builtIn`
    // callback wrote.
    return it ? it->FRec.StyleIdent.text() : QString();
}

uint8_t TStylesLst::GetStyleBaseByIndex(int index) const
{
    const TUnStyle* it = ItemOfNumber(index);
    return it ? it->FBaseStd : 0;
}

int TStylesLst::FilePositionOf(int number) const
{
    const TUnStyle* it = ItemOfNumber(number);
    return it && !it->FStyleStd ? it->FPosition : 0;
}

QString TStylesLst::Visibles() const
{
    QStringList names;
    for (const TUnStyle& it : FItems)
        if (it.FVisible)
            names << it.FStyleIdent;
    return names.join(QStringLiteral("\r\n"));
}

} // namespace fer
