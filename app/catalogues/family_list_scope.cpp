#include "catalogues/family_list_scope.h"

#include <QList>

namespace fer {

namespace {

// What tells that the content of a connection's database is the one read:
// its opening, the writes through it and its file, and the commits of every
// other connection to that file (SQLite's data version).
struct TContent {
    platform::SqlContentStamp stamp;
    qint64 dataVersion = 0;
    bool operator==(const TContent&) const = default;
};

TContent ContentOf(TCatalogueConnection& connection)
{
    TContent c;
    c.stamp = connection.contentStamp();
    if (c.stamp.opening != 0) {
        const platform::SqlRecordset r = connection.select(QStringLiteral("PRAGMA data_version"));
        c.dataVersion = r.isEmpty() ? -1 : r.value(0).toLongLong();
    }
    return c;
}

struct TKeptList {
    const TCatalogueConnection* connection = nullptr;
    TContent content;
    QString code, list;
};

struct TScopeState {
    int depth = 0;
    QList<TKeptList> kept;
};

TScopeState& State()
{
    thread_local TScopeState state;
    return state;
}

// The content read under `earlier` is the content now.
bool Same(const TContent& now, const TContent& earlier) { return now.stamp.opening != 0 && now == earlier; }

} // namespace

TFamilyListScope::TFamilyListScope() { ++State().depth; }

TFamilyListScope::~TFamilyListScope()
{
    TScopeState& s = State();
    if (--s.depth == 0)
        s.kept.clear();
}

bool TFamilyListScope::Find(TCatalogueConnection& connection, const QString& code, QString& list)
{
    TScopeState& s = State();
    if (s.depth == 0 || s.kept.isEmpty())
        return false;
    const TContent now = ContentOf(connection);
    for (const TKeptList& k : std::as_const(s.kept)) {
        if (k.connection == &connection && k.code == code && Same(now, k.content)) {
            list = k.list;
            return true;
        }
    }
    return false;
}

void TFamilyListScope::Keep(TCatalogueConnection& connection, const QString& code, const QString& list)
{
    TScopeState& s = State();
    if (s.depth == 0)
        return;
    const TContent now = ContentOf(connection);
    for (TKeptList& k : s.kept) {
        if (k.connection == &connection && k.code == code) {
            k.content = now;
            k.list = list;
            return;
        }
    }
    s.kept.append(TKeptList{&connection, now, code, list});
}

} // namespace fer
