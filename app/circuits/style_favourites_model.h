#pragma once
// The favourite styles organiser's rules, without widgets: the styles on
// offer (every style but the associated and supply ones), the favourites in
// their order (the ten built-in receiver styles at their head, which stay
// there), the add, remove and move commands with their enabling, and the
// writing of the favourites table.
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

class TStyleDef;

struct TFavouriteItem {
    QString caption; // the style's identifier
    QString name;    // its full name
    int group = 0;   // 0 a built-in style, else the style's base kind
};

class TStylesFavorisModel {
public:
    // The styles of `styles`, and the favourites it keeps.
    explicit TStylesFavorisModel(TStyleDef& styles);
    // A model over given lists (tests).
    TStylesFavorisModel(std::vector<TFavouriteItem> available, const QStringList& favourites);

    const std::vector<TFavouriteItem>& Available() const { return m_available; }
    const std::vector<TFavouriteItem>& Favourites() const { return m_favourites; }
    bool Grouped = false;

    // The commands, for the style selected on the left and the favourite
    // selected on the right (-1 none). Each answers the favourite to select
    // afterwards (-1 none).
    bool CanAdd(int available) const;
    int Add(int available, int favourite);
    bool CanRemove(int favourite) const;
    int Remove(int favourite);
    bool CanMoveUp(int favourite) const;
    bool CanMoveDown(int favourite) const;
    int Move(int favourite, int direction);

    // The table StylesFavoris rewritten with the user favourites at their
    // positions (the built-in entries counted), in one transaction: a
    // failure leaves the table as it was and answers the database's message.
    QString Save(platform::SqlConnection& connection) const;

private:
    int IndexOfCaption(const QString& caption) const;
    std::vector<TFavouriteItem> m_available;
    std::vector<TFavouriteItem> m_favourites;
};

// The database the favourites table is written to: the project's
// configuration database when it has one, else the program's field labels.
platform::SqlConnection* FavouritesConnection(TStyleDef& styles);
// The program's field-label database, that holds the favourites table the
// program ships.
platform::SqlConnection* ProgramFavouritesConnection();

} // namespace fer
