#pragma once
// The favourite distributions of a project: the list shown above the
// distribution tree, in the user's order, and its table "DistribFavorites" in
// the project's configuration database (one row per favourite, field
// "Distribution", in list order). References are compared without regard to
// letter case.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

class TDistribFavorites {
public:
    const QStringList& Names() const { return FNames; }
    int Count() const { return int(FNames.size()); }
    // The position of a reference, -1 when it is no favourite.
    int IndexOf(const QString& name) const;
    // A distribution may be added when it has a reference and is not a favourite yet.
    bool CanAdd(const QString& name) const;
    // Inserts before `before` (at the end when out of range); the position
    // taken, -1 when refused.
    int Insert(const QString& name, int before = -1);
    // Removes the favourite at a position or of a reference; false when there is none.
    bool RemoveAt(int index);
    bool Remove(const QString& name);
    // Moves a favourite one place up or down; false when it cannot move.
    bool MoveUp(int index);
    bool MoveDown(int index);
    // A renamed distribution keeps its favourite under the new reference.
    bool Rename(const QString& oldName, const QString& newName);
    void Clear() { FNames.clear(); }
    // Keeps the favourites whose distribution exists; true when one went.
    bool KeepOnly(const std::function<bool(const QString& name)>& exists);

    // Reads the table; a database without it first gets the model's table
    // (modelFile: the model configuration database). False on any failure,
    // the list then empty.
    bool Load(platform::SqlConnection* connection, const QString& modelFile);
    // Writes the list into the table, replacing its rows; false on failure
    // (the table is then left as it was).
    bool Save(platform::SqlConnection* connection) const;

private:
    QStringList FNames;
};

// The name of the table and of its field.
inline constexpr const char* kDistribFavoritesTable = "DistribFavorites";

} // namespace fer
