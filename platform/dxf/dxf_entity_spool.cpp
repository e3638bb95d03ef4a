#include "platform/dxf/dxf_entity_spool.h"

#include <QDataStream>
#include <QHash>
#include <QDir>

namespace platform {

namespace {

// The members written to the stream, or read from it.
struct TPut {
    QDataStream& s;
    std::vector<QString>& names;
    QHash<QString, qint32>& ids;
    // A name (a type, a layer, a style...) by its number in the list of the
    // names met, written the first time it is met; -1 for a null one.
    void name(const QString& v)
    {
        if (v.isNull()) {
            s << qint32(-1);
            return;
        }
        const auto it = ids.constFind(v);
        if (it != ids.constEnd()) {
            s << *it;
            return;
        }
        const qint32 id = qint32(names.size());
        ids.insert(v, id);
        names.push_back(v);
        s << id << v;
    }
    template <class T>
    void value(const T& v)
    {
        s << v;
    }
    template <class T>
    void optional(const std::optional<T>& v)
    {
        s << bool(v);
        if (v)
            s << *v;
    }
    qint32 count(const TDxfEntity& e) const { return qint32(e.Vertexes.Count()); }
    void counted(qint32 n) { s << n; }
    static const TDxfVertex& vertex(const TDxfEntity& e, qint32 i) { return e.Vertexes.Item(i + 1); }
};

struct TGet {
    QDataStream& s;
    const std::vector<QString>& names;
    // The names read share the text of the list's; a name's first number
    // in the stream, the next one, comes with its text (skipped here).
    void name(QString& v)
    {
        qint32 id = -1;
        s >> id;
        if (id < 0) {
            v = QString();
            return;
        }
        if (id == m_seen) {
            QString text;
            s >> text;
            ++m_seen;
        }
        if (std::size_t(id) >= names.size()) {
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        v = names[std::size_t(id)];
    }
    qint32 m_seen = 0;
    template <class T>
    void value(T& v)
    {
        s >> v;
    }
    template <class T>
    void optional(std::optional<T>& v)
    {
        bool has = false;
        s >> has;
        v.reset();
        if (!has)
            return;
        T x{};
        s >> x;
        v = x;
    }
    qint32 count(const TDxfEntity&) const { return m_count; }
    void counted(qint32) { s >> m_count; }
    static TDxfVertex& vertex(TDxfEntity& e, qint32) { return e.Vertexes.Add(); }
    qint32 m_count = 0;
};

// Every member, exactly (null texts stay null, reals keep their bits), in one order both ways.
template <class IO, class E>
void members(IO& io, E& e)
{
    io.name(e.EntityType);
    io.name(e.LayerName);
    io.value(e.Color);
    io.name(e.LineType);
    io.optional(e.LineTypeScale);
    for (auto* v : {&e.X0, &e.X1, &e.X2, &e.X3, &e.Y0, &e.Y1, &e.Y2, &e.Y3, &e.Z0, &e.Z1, &e.Z2, &e.Z3})
        io.value(*v);
    for (auto* v : {&e.g40, &e.g41, &e.g42, &e.g50})
        io.optional(*v);
    for (auto* v : {&e.g70, &e.g72, &e.g73})
        io.optional(*v);
    io.value(e.Text);
    for (auto* v : {&e.TextStyle, &e.TagString, &e.PromptString, &e.BlockName})
        io.name(*v);
    io.counted(io.count(e));
    const qint32 n = io.count(e);
    for (qint32 i = 0; i < n && io.s.status() == QDataStream::Ok; ++i) {
        auto& v = IO::vertex(e, i);
        for (auto* x : {&v.X0, &v.Y0, &v.g40, &v.g41, &v.g42})
            io.value(*x);
        io.optional(v.Color);
        io.name(v.LayerName);
    }
}

} // namespace

void ScaleEntity(TDxfEntity& e, double k)
{
    for (double* v : {&e.X0, &e.X1, &e.X2, &e.X3, &e.Y0, &e.Y1, &e.Y2, &e.Y3, &e.Z0, &e.Z1, &e.Z2, &e.Z3})
        *v *= k;
    // An ellipse's 40 is the ratio of its axes, a text's its height.
    if (e.g40 && e.EntityType != QLatin1String("ELLIPSE"))
        *e.g40 *= k;
    for (TDxfVertex& v : e.Vertexes) {
        v.X0 *= k, v.Y0 *= k;
        v.g40 *= k, v.g41 *= k;
    }
}

bool TDxfEntitySpool::Append(const TDxfEntities& entities, int from, int to)
{
    if (!m_file.isOpen()) {
        m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/drawing-XXXXXX.entities"));
        if (!m_file.open())
            return false;
    }
    const qint64 start = m_file.size();
    const std::size_t names = m_names.size();
    m_file.seek(start);
    QDataStream out(&m_file);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(to - from + 1);
    TPut io{out, m_names, m_nameIds};
    for (int i = from; i <= to; ++i)
        members(io, entities.Item(i));
    if (out.status() != QDataStream::Ok || !m_file.flush()) {
        // The run is dropped whole, with the names it met first.
        m_file.resize(start);
        for (std::size_t i = names; i < m_names.size(); ++i)
            m_nameIds.remove(m_names[i]);
        m_names.resize(names);
        return false;
    }
    ++m_runs;
    return true;
}

void TDxfEntitySpool::ForEachRun(const std::function<void(const TDxfEntities&)>& f) const
{
    if (m_runs == 0)
        return;
    if (!m_file.seek(0))
        throw EDxfWriteError("the drawing's entities cannot be read back");
    QDataStream in(&m_file);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    in.setByteOrder(QDataStream::LittleEndian);
    TGet io{in, m_names};
    for (qint64 run = 0; run < m_runs; ++run) {
        qint32 count = 0;
        in >> count;
        TDxfEntities entities;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            TDxfEntity& e = entities.Add();
            members(io, e);
            for (const double k : m_scales)
                ScaleEntity(e, k);
        }
        if (in.status() != QDataStream::Ok)
            throw EDxfWriteError("the drawing's entities cannot be read back");
        f(entities);
    }
}

} // namespace platform
