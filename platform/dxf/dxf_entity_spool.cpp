#include "platform/dxf/dxf_entity_spool.h"

#include <QDataStream>
#include <QDir>

namespace platform {

namespace {

template <class T>
void putOptional(QDataStream& out, const std::optional<T>& v)
{
    out << bool(v);
    if (v)
        out << *v;
}

template <class T>
void getOptional(QDataStream& in, std::optional<T>& v)
{
    bool has = false;
    in >> has;
    if (!has) {
        v.reset();
        return;
    }
    T x{};
    in >> x;
    v = x;
}

// Every member, exactly (null texts stay null, reals keep their bits).
void put(QDataStream& out, const TDxfEntity& e)
{
    out << e.EntityType << e.LayerName << qint32(e.Color) << e.LineType;
    putOptional(out, e.LineTypeScale);
    for (const double v : {e.X0, e.X1, e.X2, e.X3, e.Y0, e.Y1, e.Y2, e.Y3, e.Z0, e.Z1, e.Z2, e.Z3})
        out << v;
    putOptional(out, e.g40);
    putOptional(out, e.g41);
    putOptional(out, e.g42);
    putOptional(out, e.g50);
    putOptional(out, e.g70);
    putOptional(out, e.g72);
    putOptional(out, e.g73);
    out << e.Text << e.TextStyle << e.TagString << e.PromptString << e.BlockName;
    out << qint32(e.Vertexes.Count());
    for (const TDxfVertex& v : e.Vertexes) {
        out << v.X0 << v.Y0 << v.g40 << v.g41 << v.g42;
        putOptional(out, v.Color);
        out << v.LayerName;
    }
}

void get(QDataStream& in, TDxfEntity& e)
{
    qint32 colour = 0;
    in >> e.EntityType >> e.LayerName >> colour >> e.LineType;
    e.Color = colour;
    getOptional(in, e.LineTypeScale);
    for (double* v : {&e.X0, &e.X1, &e.X2, &e.X3, &e.Y0, &e.Y1, &e.Y2, &e.Y3, &e.Z0, &e.Z1, &e.Z2, &e.Z3})
        in >> *v;
    getOptional(in, e.g40);
    getOptional(in, e.g41);
    getOptional(in, e.g42);
    getOptional(in, e.g50);
    getOptional(in, e.g70);
    getOptional(in, e.g72);
    getOptional(in, e.g73);
    in >> e.Text >> e.TextStyle >> e.TagString >> e.PromptString >> e.BlockName;
    qint32 vertices = 0;
    in >> vertices;
    for (qint32 i = 0; i < vertices && in.status() == QDataStream::Ok; ++i) {
        TDxfVertex& v = e.Vertexes.Add();
        in >> v.X0 >> v.Y0 >> v.g40 >> v.g41 >> v.g42;
        getOptional(in, v.Color);
        in >> v.LayerName;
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
    m_file.seek(start);
    QDataStream out(&m_file);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << qint32(to - from + 1);
    for (int i = from; i <= to; ++i)
        put(out, entities.Item(i));
    if (out.status() != QDataStream::Ok || !m_file.flush()) {
        // The run is dropped whole.
        m_file.resize(start);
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
    for (qint64 run = 0; run < m_runs; ++run) {
        qint32 count = 0;
        in >> count;
        TDxfEntities entities;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            TDxfEntity& e = entities.Add();
            get(in, e);
            for (const double k : m_scales)
                ScaleEntity(e, k);
        }
        if (in.status() != QDataStream::Ok)
            throw EDxfWriteError("the drawing's entities cannot be read back");
        f(entities);
    }
}

} // namespace platform
