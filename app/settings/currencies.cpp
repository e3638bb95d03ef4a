#include "settings/currencies.h"

#include "helpers/field_helpers.h"
#include "helpers/text_helpers.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/rtl/text_encoding.h"
#include "services/folders.h"

#include <QFile>
#include <QStringList>

namespace fer {

namespace {

constexpr int kNumberChars = 20;

QString field(int n, const QString& line) { return ExtractField(n, line, QLatin1Char(';')); }

} // namespace

QString TMonnaies::DefaultFileName() { return Folders().GetRepCFG() + QStringLiteral("MONNAIES.DAT"); }

TMonnaies TMonnaies::FromConfigFolder()
{
    TMonnaies list;
    list.LoadFromFile(DefaultFileName());
    return list;
}

TMonnaie TMonnaies::ParseLine(const QString& line)
{
    TMonnaie m;
    m.ID = field(0, line);
    m.Name = field(1, line);
    // The rate is written with a point or a comma whatever the user's settings.
    QString rate = field(2, line).left(kNumberChars);
    rate.replace(QLatin1Char(','), QLatin1Char('.'));
    m.Taux = static_cast<float>(platform::StrToFloat(rate, platform::TFormatSettings::invariant()));
    m.Symbole = field(3, line);
    const QString flag = field(4, line).left(kNumberChars);
    m.ZoneEuro = flag == QLatin1String("O") || flag == QLatin1String("Y") || flag == QLatin1String("1");
    return m;
}

void TMonnaies::LoadFromFile(const QString& fileName)
{
    m_items.clear();
    QString text;
    if (!QFile::exists(fileName) || !platform::readTextFile(fileName, text))
        return;
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line break that ends the last line opens no line of its own.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        try {
            m_items.push_back(ParseLine(line));
        } catch (const platform::EConvertError& e) {
            // A currency without its rate is not kept: a rate of 0 would
            // turn every converted amount into 0.
            throw platform::EConvertError(
                QStringLiteral("%1, ligne %2 : %3").arg(fileName).arg(i + 1).arg(e.message()));
        }
    }
}

const TMonnaie& TMonnaies::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[static_cast<size_t>(index)];
}

void TMonnaies::SetItem(int index, const TMonnaie& value)
{
    if (index < 0 || index >= Count())
        throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_items[static_cast<size_t>(index)] = value;
}

TMonnaie& TMonnaies::Add() { return m_items.emplace_back(); }

int TMonnaies::IndexOfID(const QString& id) const
{
    for (int i = 0; i < Count(); ++i)
        if (QString::compare(m_items[static_cast<size_t>(i)].ID, id, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TMonnaies::IndexOfName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameTextAscii(m_items[static_cast<size_t>(i)].Name, name))
            return i;
    return -1;
}

} // namespace fer
