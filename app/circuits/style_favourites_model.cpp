/*
 * Holds two lists, the styles on offer and the favourites, and changes the second through commands
 * that take list indexes and answer the index to select next. Each command first runs its own
 * enabling test, so a refused one changes nothing and hands the selection back. An entry's group
 * decides what may be done with it: group 0 marks a built-in style, which the commands neither
 * add, remove nor move. Save writes the resulting order to a database that the caller picks,
 * usually through FavouritesConnection.
 */
#include "circuits/style_favourites_model.h"

#include "catalogues/print_module.h"
#include "circuits/style_list.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "platform/sql/sql_connection.h"

#include <set>

namespace fer {

namespace {

// Base kinds never listed: the associated circuit and the three supplies.
bool Excluded(int kind) { return kind == 11 || kind == 13 || kind == 14 || kind == 15; }

TFavouriteItem ItemOf(const TUnStyle& s)
{
    // A built-in style is shown under its base name and gets group 0, which is what later locks it
    // in place; another one keeps its own name and its base kind.
    return {s.FStyleIdent, s.FStyleStd ? s.FStyleBase : s.FStyleName, s.FStyleStd ? 0 : int(s.FBaseStd)};
}

} // namespace

TStylesFavorisModel::TStylesFavorisModel(TStyleDef& styles)
{
    const TStylesLst& list = styles.StylesListe();
    for (int i = 0; i < list.Count(); ++i) {
        const TUnStyle& s = list.GetItem(i);
        if (!Excluded(s.FBaseStd))
            m_available.push_back(ItemOf(s));
    }
    // The stored names are filtered on the way in: an unknown name, an excluded kind or a second
    // mention of the same style is dropped, and the stored order is kept.
    for (const QString& name : styles.StylesFavoris().split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const int index = list.GetIndexByName(name);
        if (index < 0)
            continue;
        // GetIndexByName counts from 0 and ItemOfNumber from 1, hence the + 1.
        const TUnStyle* s = list.ItemOfNumber(index + 1);
        if (s && !Excluded(s->FBaseStd) && IndexOfCaption(s->FStyleIdent) < 0)
            m_favourites.push_back(ItemOf(*s));
    }
}

TStylesFavorisModel::TStylesFavorisModel(std::vector<TFavouriteItem> available, const QStringList& favourites)
    : m_available(std::move(available))
{
    // The names drive the outer loop, so the favourites come out in the order of `favourites` and
    // not in that of the styles on offer.
    for (const QString& name : favourites)
        for (const TFavouriteItem& a : m_available)
            if (a.caption.compare(name, Qt::CaseInsensitive) == 0 && IndexOfCaption(a.caption) < 0)
                m_favourites.push_back(a);
}

int TStylesFavorisModel::IndexOfCaption(const QString& caption) const
{
    for (size_t i = 0; i < m_favourites.size(); ++i)
        if (m_favourites[i].caption.compare(caption, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool TStylesFavorisModel::CanAdd(int available) const
{
    return available >= 0 && available < int(m_available.size()) && m_available[size_t(available)].group > 0;
}

int TStylesFavorisModel::Add(int available, int favourite)
{
    if (!CanAdd(available))
        return favourite;
    const TFavouriteItem item = m_available[size_t(available)];
    // A style already among the favourites, compared without regard to case, is not added twice.
    if (IndexOfCaption(item.caption) >= 0 || Excluded(item.group))
        return favourite;
    const int count = int(m_favourites.size());
    if (count == 0) {
        m_favourites.push_back(item);
        return 0;
    }
    // The new entry goes before the selected one; without a valid selection the search starts at
    // the head. With groups 0, 0, 5 and no selection, `at` moves to 2 and the entry lands there,
    // before the 5. With groups 0, 0 it stops at 1, still built-in, and the entry is appended at
    // 2.
    int at = favourite < 0 || favourite >= count ? 0 : favourite;
    // Out of the block of the built-in entries.
    while (at < count - 1 && m_favourites[size_t(at)].group == 0)
        ++at;
    if (m_favourites[size_t(at)].group != 0) {
        m_favourites.insert(m_favourites.begin() + at, item);
        return at;
    }
    m_favourites.push_back(item);
    return int(m_favourites.size()) - 1;
}

bool TStylesFavorisModel::CanRemove(int favourite) const
{
    return favourite >= 0 && favourite < int(m_favourites.size()) && m_favourites[size_t(favourite)].group > 0;
}

int TStylesFavorisModel::Remove(int favourite)
{
    if (!CanRemove(favourite))
        return favourite;
    m_favourites.erase(m_favourites.begin() + favourite);
    // The same index now names the entry that followed. Removing index 2 of three selects 1, and
    // removing the sole entry gives -1, no selection.
    return favourite < int(m_favourites.size()) ? favourite : int(m_favourites.size()) - 1;
}

bool TStylesFavorisModel::CanMoveUp(int favourite) const
{
    // The entry above must be a user one too, or the move would climb into the built-in block:
    // with groups 0, 0, 5, 7 index 3 may move up, index 2 may not.
    return !Grouped && favourite > 0 && favourite < int(m_favourites.size()) &&
           m_favourites[size_t(favourite)].group >= 1 && m_favourites[size_t(favourite - 1)].group > 0;
}

bool TStylesFavorisModel::CanMoveDown(int favourite) const
{
    return !Grouped && favourite >= 0 && favourite < int(m_favourites.size()) - 1 &&
           m_favourites[size_t(favourite)].group > 0;
}

int TStylesFavorisModel::Move(int favourite, int direction)
{
    // A negative direction means up; anything else, 0 included, means down.
    if (direction < 0 ? !CanMoveUp(favourite) : !CanMoveDown(favourite))
        return favourite;
    const int other = favourite + (direction < 0 ? -1 : 1);
    std::swap(m_favourites[size_t(favourite)], m_favourites[size_t(other)]);
    return other;
}

QString TStylesFavorisModel::Save(platform::SqlConnection& connection) const
{
    const QStringList builtIn = ReceiverStyleNames(false).split(QLatin1Char('\t'));
    try {
        // Opening is inside the try, so a database that cannot be opened also comes back as a
        // message; an empty answer means success.
        if (!connection.isOpen())
            connection.open();
        platform::SqlTransaction transaction(connection);
        connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS StylesFavoris (StyleName TEXT(36) COLLATE NOCASE, "
                                          "Position INTEGER)"));
        connection.execute(QStringLiteral("DELETE FROM StylesFavoris"));
        for (size_t i = 0; i < m_favourites.size(); ++i) {
            const QString caption = m_favourites[i].caption;
            // A built-in name is skipped but `i` still counts it, so the positions can start late:
            // after two built-in entries the first user favourite is written with position 3.
            if (builtIn.contains(caption, Qt::CaseInsensitive))
                continue;
            connection.execute(QStringLiteral("INSERT INTO StylesFavoris (StyleName, Position) VALUES (?, ?)"),
                               {caption, int(i) + 1});
        }
        transaction.commit();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

platform::SqlConnection* ProgramFavouritesConnection()
{
    // The hook comes first when it is set and answers a connection; otherwise the print module's
    // database serves. Without either the result is null, so the caller must test it.
    if (TStyleDef::FavouritesDatabase)
        if (platform::SqlConnection* c = TStyleDef::FavouritesDatabase())
            return c;
    return PrintModule1() ? &PrintModule1()->TranslateDataBase : nullptr;
}

platform::SqlConnection* FavouritesConnection(TStyleDef& styles)
{
    if (TProjectDocument* doc = styles.CurDoc(); doc && doc->DB_CFG)
        return doc->DB_CFG;
    return ProgramFavouritesConnection();
}

} // namespace fer
