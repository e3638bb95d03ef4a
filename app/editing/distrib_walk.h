#pragma once
// The guard of every walk down or up the distribution tree: it keeps the
// distributions it entered; meeting one again ends that branch with
// "[X] Bouclage de tableaux (C104)", said once per walk.
#include <QSet>
#include <QString>

namespace fer {

class TProjectDocument;

class TDistribWalk {
public:
    explicit TDistribWalk(TProjectDocument& doc) : FDoc(doc) {}
    // True the first time a distribution is entered; false (and the loop
    // said, the first time) when the walk meets it again.
    bool Enter(const QString& distribution);
    bool Looped() const { return FLooped; }
    // Whether the walk entered the distribution already (a loop when it goes there again).
    bool Seen(const QString& distribution) const { return FSeen.contains(distribution.toUpper()); }

private:
    TProjectDocument& FDoc;
    QSet<QString> FSeen;
    bool FLooped = false;
};

// The text of a distribution loop met at `distribution`.
QString BouclageText(const QString& distribution);
// The text of a distribution that no supply feeds.
QString NonAlimenteeText(const QString& distribution);

} // namespace fer
