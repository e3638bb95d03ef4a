/*
 * Numbers the uncoded lines once at construction and saves the result as text, so that masking may
 * delete lines from the working list. Look-ups by code or position read that working list, so
 * after a masking they see the kept lines only. Each masking first restores the saved text, hence
 * successive masks do not add up.
 */
#include "protection/list_name_value.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/rtl_errors.h"

namespace fer {

namespace {

// A code is a non-empty run of decimal digits.
bool IsNumericName(const QString& name)
{
    // An empty name is refused, so "=Avec" is numbered like a plain line.
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int NameToInt(const QString& name)
{
    bool ok = false;
    const int value = name.trimmed().toInt(&ok);
    // A run of digits too long for an int passes IsNumericName but raises here.
    if (!ok)
        throw platform::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(name));
    return value;
}

bool InMask(const TCodeMask& mask, int id) { return id >= 0 && id < int(mask.size()) && mask.test(size_t(id)); }

// "%g" of the run time: the shortest form of up to 15 significant digits.
QString G(double value) { return platform::FloatToStr(value); }

} // namespace

TListNameValue::TListNameValue(const QString& text, int firstId)
{
    FList.SetText(text);
    int id = firstId;
    for (int i = 0; i < FList.Count(); ++i) {
        const QString line = FList[i];
        const int eq = line.indexOf(u'=');
        // Coded lines use up no id: from 1, "Sans", "7=X", "Avec" become 1, 7 and 2.
        if (eq >= 0 && IsNumericName(line.left(eq)))
            continue;
        const QString value = eq >= 0 ? line.mid(eq + 1) : line;
        FList.Put(i, QStringLiteral("%1=%2").arg(id).arg(value));
        ++id;
    }
    FListeStr = FList.Text();
}

QString TListNameValue::GetAValue(int id) const { return FList.Values(QString::number(id)); }

int TListNameValue::GetIndexOfID(int id) const { return FList.IndexOfName(QString::number(id)); }

int TListNameValue::GetID(int position) const
{
    if (position < 0 || position >= FList.Count() || position > 255)
        return -1;
    return NameToInt(FList.Names(position));
}

void TListNameValue::InitListe()
{
    FList.Clear();
    FList.SetText(FListeStr);
}

QString TListNameValue::ShownText(int id, const QString& value, bool first) const
{
    (void)id, (void)first;
    return value;
}

void TListNameValue::ListMaskee(const TCodeMask& mask, int maskKind, QString& texts)
{
    InitListe();
    QStringList kept;
    int i = 0;
    // Deleting moves the next line into position i, so i advances only past a kept line.
    while (i < FList.Count()) {
        const int id = NameToInt(FList.Names(i));
        const bool masked = maskKind == 1 ? InMask(mask, id) : !InMask(mask, id);
        if (masked) {
            FList.Delete(i);
            continue;
        }
        kept << ShownText(id, FList.ValueFromIndex(i), kept.isEmpty());
        ++i;
    }
    texts = kept.join(u'\r');
}

TListProtUC::TListProtUC()
    : TListNameValue(QStringLiteral("1=Sans\r\n4=Dif.10mA\r\n3=Dif.30mA\r\n2=Dif.300mA\r\n5=Dif.Régl\r\n10=Séparé"), 1)
{}

void TListProtUC::ListMaskee(const TCodeMask& mask, int maskKind, double sensMin, double sensMax, QString& texts)
{
    // Stored before the base call, which reads them back through the virtual ShownText.
    FSensMin = sensMin;
    FSensMax = sensMax;
    TListNameValue::ListMaskee(mask, maskKind, texts);
}

QString TListProtUC::ShownText(int id, const QString& value, bool first) const
{
    if (id != 5)
        return value;
    if (first && (FSensMin <= 0 || FSensMax <= 0))
        return value;
    // 30 and 300 give "30 à 300 mA"; 30 twice gives "30 mA".
    if (FSensMin != FSensMax)
        return QStringLiteral("%1 à %2 mA").arg(G(FSensMin), G(FSensMax));
    return QStringLiteral("%1 mA").arg(G(FSensMin));
}

} // namespace fer
