/*
 * Stores runs of entities in a temporary file and reads them back one run at a time. Append()
 * encodes a run into a buffer, with names replaced by numbers, and writes it behind a small head;
 * ForEachRun() decodes each run into one reused collection and applies the scale factors. encode()
 * and decode() must keep the same order of fields, since the bytes carry no labels. The numbers
 * have a meaning only with the name table held in memory, so a run that fails to be written takes
 * back the names it added.
 */
#include "platform/dxf/dxf_entity_spool.h"

#include "platform/files/open_file.h"

#include <QDir>

#include <array>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

// A run in the file: its entities' count and the bytes they take, then the entities.
struct TRunHead {
    // Written as the raw bytes of the structure, which is enough because the same program reads
    // the file back.
    qint32 count = 0;
    qint64 bytes = 0;
};

// The optional members present in an entity.
enum : quint16 {
    kLineTypeScale = 1 << 0,
    kG40 = 1 << 1,
    kG41 = 1 << 2,
    kG42 = 1 << 3,
    kG50 = 1 << 4,
    kG70 = 1 << 5,
    kG72 = 1 << 6,
    kG73 = 1 << 7,
};

template <class T>
void put(QByteArray& b, const T& v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    b.append(reinterpret_cast<const char*>(&v), qsizetype(sizeof v));
}

// The twelve coordinates of an entity, in their order in the file.
template <class E>
auto coordinates(E& e)
{
    // This order also gives the bits of the coordinate mask, bit 0 for X0 and bit 11 for Z3, so
    // encode() and decode() both go through here.
    return std::array<decltype(&e.X0), 12>{&e.X0, &e.X1, &e.X2, &e.X3, &e.Y0, &e.Y1,
                                            &e.Y2, &e.Y3, &e.Z0, &e.Z1, &e.Z2, &e.Z3};
}

bool zeroBits(double v)
{
    // Compares bits, not values: -0.0 equals 0.0 but has its sign bit set, so it is written and
    // comes back as -0.0.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == 0;
}

// Reads a run's bytes back; false once they end early or name what is not there.
class TReader {
public:
    TReader(const QByteArray& bytes, const std::vector<QString>& names)
        : m_p(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_names(names)
    {
    }
    bool Ok() const { return m_ok; }
    template <class T>
    T get()
    {
        T v{};
        // On a short read the caller gets a zero value and the error stays set, so decode() can
        // run on and ForEachRun() checks once at the end of the run.
        if (m_end - m_p < qsizetype(sizeof v)) {
            m_ok = false;
            return v;
        }
        std::memcpy(&v, m_p, sizeof v);
        m_p += sizeof v;
        return v;
    }
    void name(QString& v)
    {
        const qint32 id = get<qint32>();
        if (id < 0) {
            v = QString();
        } else if (std::size_t(id) < m_names.size()) {
            v = m_names[std::size_t(id)];
        } else {
            m_ok = false;
        }
    }
    void text(QString& v)
    {
        // A length of -1 stands for a null string, kept apart from an empty one of length 0.
        const qint32 n = get<qint32>();
        if (n < 0) {
            v = QString();
            return;
        }
        // The length counts UTF-16 units of two bytes each; the check comes before the resize, so
        // a wrong length cannot ask for a huge string.
        if (m_end - m_p < qsizetype(n) * 2) {
            m_ok = false;
            return;
        }
        // The text's room is reused from the entity that had this place in the last run.
        v.resize(n);
        std::memcpy(v.data(), m_p, std::size_t(n) * 2);
        m_p += qsizetype(n) * 2;
    }
    template <class T>
    void optional(std::optional<T>& v, bool present)
    {
        if (present)
            v = get<T>();
        else
            v.reset();
    }

private:
    const char* m_p;
    const char* m_end;
    const std::vector<QString>& m_names;
    bool m_ok = true;
};

// The entity may still hold the values of the previous run, so each field is set, also the absent
// ones: coordinates go back to 0, optionals are reset and the vertices resized.
void decode(TReader& in, TDxfEntity& e)
{
    for (QString* n : {&e.EntityType, &e.LayerName, &e.LineType, &e.TextStyle, &e.TagString, &e.PromptString,
                       &e.BlockName})
        in.name(*n);
    e.Color = in.get<qint32>();
    const quint16 flags = in.get<quint16>();
    const quint16 mask = in.get<quint16>();
    int bit = 0;
    for (double* v : coordinates(e))
        *v = mask & (1u << bit++) ? in.get<double>() : 0.0;
    in.optional(e.LineTypeScale, flags & kLineTypeScale);
    in.optional(e.g40, flags & kG40);
    in.optional(e.g41, flags & kG41);
    in.optional(e.g42, flags & kG42);
    in.optional(e.g50, flags & kG50);
    in.optional(e.g70, flags & kG70);
    in.optional(e.g72, flags & kG72);
    in.optional(e.g73, flags & kG73);
    in.text(e.Text);
    const qint32 n = in.get<qint32>();
    // The error is tested before the count is used, and the vertices of the previous run are
    // dropped.
    if (n < 0 || !in.Ok()) {
        e.Vertexes.Resize(0);
        return;
    }
    e.Vertexes.Resize(n);
    for (TDxfVertex& v : e.Vertexes) {
        v.X0 = in.get<double>();
        v.Y0 = in.get<double>();
        v.g40 = in.get<double>();
        v.g41 = in.get<double>();
        v.g42 = in.get<double>();
        in.optional(v.Color, in.get<quint8>() != 0);
        in.name(v.LayerName);
    }
}

// Marks `id` (from -1, the null name) met in `seen`; true the first time.
bool firstTime(std::vector<char>& seen, qint32 id)
{
    // The shift by one gives the null name, -1, place 0.
    const std::size_t at = std::size_t(id + 1);
    if (seen.size() <= at)
        seen.resize(at + 1, 0);
    if (seen[at])
        return false;
    seen[at] = 1;
    return true;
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
        // The bulge g42 is left alone, since it is a ratio and not a length.
        v.X0 *= k, v.Y0 *= k;
        v.g40 *= k, v.g41 *= k;
    }
}

qint32 TDxfEntitySpool::nameId(const QString& name, int slot)
{
    if (name.isNull())
        return -1;
    // The same text as the member's last one (held here, so never changed in place).
    TLastName& last = m_last[std::size_t(slot)];
    // Comparing the address and the size avoids hashing the text. It holds because `last` keeps
    // its own share of the string, so the buffer cannot be freed and its address given to another
    // name.
    if (name.constData() == last.name.constData() && name.size() == last.name.size() && last.id >= 0 &&
        std::size_t(last.id) < m_names.size())
        return last.id;
    qint32 id;
    const auto it = m_nameIds.constFind(name);
    if (it != m_nameIds.constEnd()) {
        id = *it;
    } else {
        // The number is the place in m_names, so the list and the hash must grow and shrink
        // together.
        id = qint32(m_names.size());
        m_nameIds.insert(name, id);
        m_names.push_back(name);
    }
    last = {name, id};
    return id;
}

void TDxfEntitySpool::encode(const TDxfEntity& e)
{
    QByteArray& b = m_buffer;
    // These three numbers are needed again below for the lists of names. The second argument of
    // nameId() is the member's slot in m_last; 7 is for the vertices.
    const qint32 layer = nameId(e.LayerName, 1), lineType = nameId(e.LineType, 2), style = nameId(e.TextStyle, 3);
    for (const qint32 id : {nameId(e.EntityType, 0), layer, lineType, style, nameId(e.TagString, 4),
                            nameId(e.PromptString, 5), nameId(e.BlockName, 6)})
        put(b, id);
    // The names the tables take from the entities, in the order first named.
    if (firstTime(m_asLayer, layer))
        m_seen.Layers.push_back(e.LayerName);
    if (!e.LineType.isEmpty() && firstTime(m_asLineType, lineType))
        m_seen.LineTypes.push_back(e.LineType);
    if (!e.TextStyle.isEmpty() && firstTime(m_asStyle, style))
        m_seen.TextStyles.push_back(e.TextStyle);
    put(b, qint32(e.Color));
    quint16 flags = 0;
    flags |= e.LineTypeScale ? kLineTypeScale : 0;
    flags |= e.g40 ? kG40 : 0;
    flags |= e.g41 ? kG41 : 0;
    flags |= e.g42 ? kG42 : 0;
    flags |= e.g50 ? kG50 : 0;
    flags |= e.g70 ? kG70 : 0;
    flags |= e.g72 ? kG72 : 0;
    flags |= e.g73 ? kG73 : 0;
    put(b, flags);
    // Most coordinates are 0: only the others are written (their bits, a -0 too).
    quint16 mask = 0;
    int bit = 0;
    for (const double* v : coordinates(e)) {
        if (!zeroBits(*v))
            mask |= quint16(1u << bit);
        ++bit;
    }
    put(b, mask);
    for (const double* v : coordinates(e))
        if (!zeroBits(*v))
            put(b, *v);
    // The optionals follow in the order decode() reads them: the line type scale, 40, 41, 42, 50,
    // 70, 72, 73. The flags written above tell which are there.
    if (e.LineTypeScale)
        put(b, *e.LineTypeScale);
    for (const std::optional<double>* v : {&e.g40, &e.g41, &e.g42, &e.g50})
        if (*v)
            put(b, **v);
    for (const std::optional<int>* v : {&e.g70, &e.g72, &e.g73})
        if (*v)
            put(b, **v);
    if (e.Text.isNull()) {
        put(b, qint32(-1));
    } else {
        put(b, qint32(e.Text.size()));
        b.append(reinterpret_cast<const char*>(e.Text.constData()), e.Text.size() * 2);
    }
    put(b, qint32(e.Vertexes.Count()));
    for (const TDxfVertex& v : e.Vertexes) {
        for (const double x : {v.X0, v.Y0, v.g40, v.g41, v.g42})
            put(b, x);
        put(b, quint8(v.Color ? 1 : 0));
        if (v.Color)
            put(b, qint32(*v.Color));
        put(b, nameId(v.LayerName, 7));
    }
}

bool TDxfEntitySpool::Append(const TDxfEntities& entities, int from, int to)
{
    // The file is made at the first run, so a spool that is never used leaves nothing on disk.
    if (!m_file.isOpen()) {
        m_file.setFileTemplate(QDir::tempPath() + QStringLiteral("/drawing-XXXXXX.entities"));
        if (!OpenNewTempFile(m_file))
            return false;
    }
    // Taken before encode(), which adds names as it goes; these copies are what a failed write
    // goes back to.
    const std::size_t names = m_names.size();
    const TDxfEntityNames seen = m_seen;
    const std::vector<char> asLayer = m_asLayer, asLineType = m_asLineType, asStyle = m_asStyle;
    m_buffer.clear();
    for (int i = from; i <= to; ++i)
        encode(entities.Item(i));
    TRunHead head;
    head.count = qint32(to - from + 1);
    head.bytes = m_buffer.size();
    // The run goes at the end of the file, with a seek because ForEachRun() moves the position.
    // The flush makes buffered data reach the file now, so that a failed write is noticed while
    // the run can still be dropped.
    const qint64 start = m_file.size();
    const bool written = m_file.seek(start) &&
                         m_file.write(reinterpret_cast<const char*>(&head), qint64(sizeof head)) == qint64(sizeof head) &&
                         m_file.write(m_buffer) == m_buffer.size() && m_file.flush();
    if (!written) {
        // The run is dropped whole, with the names it met first.
        m_file.resize(start);
        for (std::size_t i = names; i < m_names.size(); ++i)
            m_nameIds.remove(m_names[i]);
        m_names.resize(names);
        // A name dropped is no one's last any more.
        for (TLastName& last : m_last)
            if (last.id >= qint32(names))
                last = TLastName{};
        m_seen = seen;
        m_asLayer = asLayer, m_asLineType = asLineType, m_asStyle = asStyle;
        return false;
    }
    // Counted only after a full write; ForEachRun() reads this many runs and does not look for the
    // end of the file.
    ++m_runs;
    return true;
}

void TDxfEntitySpool::ForEachRun(const std::function<void(const TDxfEntities&)>& f) const
{
    if (m_runs == 0)
        return;
    if (!m_file.seek(0))
        throw EDxfWriteError("the drawing's entities cannot be read back");
    TDxfEntities run;
    QByteArray bytes;
    for (qint64 r = 0; r < m_runs; ++r) {
        TRunHead head;
        if (m_file.read(reinterpret_cast<char*>(&head), qint64(sizeof head)) != qint64(sizeof head) ||
            head.count < 0 || head.bytes < 0)
            throw EDxfWriteError("the drawing's entities cannot be read back");
        bytes.resize(qsizetype(head.bytes));
        if (m_file.read(bytes.data(), head.bytes) != head.bytes)
            throw EDxfWriteError("the drawing's entities cannot be read back");
        TReader in(bytes, m_names);
        run.Resize(head.count);
        // Each factor is applied in the order given, on every reading; the file keeps the unscaled
        // figures. A run appended after Scale() is scaled as well.
        for (TDxfEntity& e : run) {
            decode(in, e);
            for (const double k : m_scales)
                ScaleEntity(e, k);
        }
        // Checked before the call, so `f` never gets a run decoded in part; the runs before it
        // have already been handed over.
        if (!in.Ok())
            throw EDxfWriteError("the drawing's entities cannot be read back");
        f(run);
    }
}

} // namespace platform
