/*
 * Keeps the user's tool bars in one vector, in the order they were made, and turns them to and
 * from compact JSON. A bar is found by its name, which stays fixed once given. Captions are
 * compared trimmed and ignoring case, and no two bars held may share one; Create and Rename also
 * check the captions passed in. Decode puts stored entries through its own checks, so a damaged
 * store loses entries instead of giving unusable bars.
 */
#include "mainwindow/custom_toolbars.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace fer {

namespace {

const QString kNamePrefix = QStringLiteral("CustomBar");

bool ValidName(const QString& name)
{
    // The number has one to four digits and no leading zero: "CustomBar12" matches, "CustomBar0"
    // and "CustomBar007" do not.
    static const QRegularExpression pattern(QStringLiteral("^CustomBar[1-9][0-9]{0,3}$"));
    return pattern.match(name).hasMatch();
}

bool SameCaption(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

} // namespace

const TCustomToolbar* TCustomToolbars::Find(const QString& name) const
{
    for (const TCustomToolbar& bar : m_bars)
        if (bar.name == name)
            return &bar;
    return nullptr;
}

TCustomToolbar* TCustomToolbars::find(const QString& name)
{
    // The const lookup is reused and its constness cast off, which is allowed because this object
    // is not const. The pointer leads into m_bars, so it must not be kept across adding or
    // removing a bar.
    return const_cast<TCustomToolbar*>(std::as_const(*this).Find(name));
}

const TCustomToolbar& TCustomToolbars::Create(const QStringList& takenCaptions)
{
    int n = 1;
    const auto captionTaken = [&](const QString& caption) {
        for (const QString& c : takenCaptions)
            if (SameCaption(c, caption))
                return true;
        for (const TCustomToolbar& bar : m_bars)
            if (SameCaption(bar.caption, caption))
                return true;
        return false;
    };
    // One number has to be free both as name and as caption. With CustomBar1 present and "custom
    // 2" among the taken captions, 1 and 2 are passed over and the new bar is CustomBar3, "Custom
    // 3". The number of a removed bar can be given again.
    while (Find(kNamePrefix + QString::number(n)) || captionTaken(QStringLiteral("Custom %1").arg(n)))
        ++n;
    m_bars.push_back({kNamePrefix + QString::number(n), QStringLiteral("Custom %1").arg(n), {}});
    // The reference leads into the vector, so a later Create or Remove can leave it dangling.
    return m_bars.back();
}

bool TCustomToolbars::Rename(const QString& name, const QString& caption, const QStringList& takenCaptions)
{
    TCustomToolbar* bar = find(name);
    const QString text = caption.trimmed();
    if (!bar || text.isEmpty())
        return false;
    for (const QString& c : takenCaptions)
        if (SameCaption(c, text))
            return false;
    // The bar itself is skipped, so changing only the case of its own caption is not refused here.
    for (const TCustomToolbar& other : m_bars)
        if (other.name != name && SameCaption(other.caption, text))
            return false;
    bar->caption = text;
    return true;
}

bool TCustomToolbars::Remove(const QString& name)
{
    for (auto it = m_bars.begin(); it != m_bars.end(); ++it)
        if (it->name == name) {
            // Names are unique, so the search can end here; going on would use the iterator that
            // erase has just invalidated.
            m_bars.erase(it);
            return true;
        }
    return false;
}

bool TCustomToolbars::AddCommand(const QString& name, const QString& command, const QStringList& known)
{
    TCustomToolbar* bar = find(name);
    if (!bar || !known.contains(command) || bar->commands.contains(command))
        return false;
    bar->commands.append(command);
    return true;
}

bool TCustomToolbars::RemoveCommand(const QString& name, const QString& command)
{
    TCustomToolbar* bar = find(name);
    return bar && bar->commands.removeAll(command) > 0;
}

QByteArray TCustomToolbars::Encode() const
{
    QJsonArray bars;
    for (const TCustomToolbar& bar : m_bars) {
        QJsonObject o;
        o.insert(QStringLiteral("name"), bar.name);
        o.insert(QStringLiteral("caption"), bar.caption);
        o.insert(QStringLiteral("commands"), QJsonArray::fromStringList(bar.commands));
        bars.append(o);
    }
    return QJsonDocument(bars).toJson(QJsonDocument::Compact);
}

TCustomToolbars TCustomToolbars::Decode(const QByteArray& stored, const QStringList& known)
{
    TCustomToolbars result;
    // Empty or unparsable input gives a null document, which is no array, so the result has no
    // bars.
    const QJsonDocument doc = QJsonDocument::fromJson(stored);
    if (!doc.isArray())
        return result;
    for (const QJsonValue& v : doc.array()) {
        // An entry that is no object becomes an empty one, and its missing name then fails the
        // check below.
        const QJsonObject o = v.toObject();
        TCustomToolbar bar;
        bar.name = o.value(QStringLiteral("name")).toString();
        bar.caption = o.value(QStringLiteral("caption")).toString().trimmed();
        if (!ValidName(bar.name) || bar.caption.isEmpty() || result.Find(bar.name))
            continue;
        bool captionTaken = false;
        for (const TCustomToolbar& other : result.m_bars)
            captionTaken = captionTaken || SameCaption(other.caption, bar.caption);
        if (captionTaken)
            continue;
        for (const QJsonValue& c : o.value(QStringLiteral("commands")).toArray()) {
            const QString command = c.toString();
            // Unknown or repeated commands are dropped one by one; the bar stays, even when none
            // are left.
            if (known.contains(command) && !bar.commands.contains(command))
                bar.commands.append(command);
        }
        result.m_bars.push_back(std::move(bar));
    }
    return result;
}

} // namespace fer
