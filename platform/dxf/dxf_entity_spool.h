#pragma once
// Runs of a drawing's entities kept out of memory: each run appended to a
// temporary file of the system as it is made, in a compact form of its own
// (the names the entities share by number, the figures as their bits), read
// back run by run in the order written, with the scale factors given since
// applied to each entity as the drawing's own entities take them. The names
// of the layers, line types and text styles the runs name are kept in
// memory, each once, so that the drawing's tables need not read them back.
#include "platform/dxf/dxf_writer.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryFile>

#include <array>
#include <functional>
#include <vector>

namespace platform {

using TDxfEntities = TDxfCollection<TDxfEntity>;

class TDxfEntitySpool {
public:
    // Entities `from` to `to` (numbered from 1) as one run; false when the
    // temporary file cannot be made or written (the run is then not kept).
    bool Append(const TDxfEntities& entities, int from, int to);
    // Every length of the entities read back multiplied by `k`, after the factors given before.
    void Scale(double k) { m_scales.push_back(k); }
    // Calls `f` with each run, in order (one collection refilled for each
    // run: what `f` keeps of it is a copy); raises EDxfWriteError when the
    // file cannot be read back.
    void ForEachRun(const std::function<void(const TDxfEntities&)>& f) const;
    bool Empty() const { return m_runs == 0; }
    // The names of the runs' entities, each once, in the order first named.
    const TDxfEntityNames& Names() const { return m_seen; }

private:
    // The number of a name, `slot` the member it is read from: a member
    // most often shares its text with the same member of the entity before.
    qint32 nameId(const QString& name, int slot);
    void encode(const TDxfEntity& e);
    mutable QTemporaryFile m_file;
    qint64 m_runs = 0;
    std::vector<double> m_scales;
    // The names of the entities (types, layers, styles...), by number.
    std::vector<QString> m_names;
    QHash<QString, qint32> m_nameIds;
    // The last name of each member and its number.
    struct TLastName {
        QString name;
        qint32 id = -1;
    };
    std::array<TLastName, 8> m_last;
    // The run being written.
    QByteArray m_buffer;
    // Which names were met as a layer, a line type, a text style.
    std::vector<char> m_asLayer, m_asLineType, m_asStyle;
    TDxfEntityNames m_seen;
};

// The lengths of one entity multiplied by `k` (its points, a text's height,
// its vertices' points and widths).
void ScaleEntity(TDxfEntity& e, double k);

} // namespace platform
