/*
 * Derives the page's physical size and resolution, answers questions about its record list, and
 * routes loading and saving to the enhanced or the Windows codec. Saving picks the format by file
 * extension, loading by the first bytes, except that a .dwg name is refused before any metafile
 * reading. The refusal text depends on the version at the head of the drawing and on two messages
 * shared by the whole process under a mutex.
 */
#include "platform/files/open_file.h"
#include "platform/metafile/metafile.h"

#include "platform/metafile/gdi_constants.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include "platform/files/save_file.h"
#include <algorithm>
#include <cmath>

namespace platform {

// 2540 hundredths of a millimetre make an inch: 960 units at 96 dpi give 25400. A resolution of
// zero or less stores 0, which DpiX and DpiY read as unknown.
void TMetafile::SetSize(int width, int height, double dpiX, double dpiY)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_mmWidth = dpiX > 0 ? int(std::lround(m_width * 2540.0 / dpiX)) : 0;
    m_mmHeight = dpiY > 0 ? int(std::lround(m_height * 2540.0 / dpiY)) : 0;
}

void TMetafile::SetMMSize(int mmWidth, int mmHeight)
{
    m_mmWidth = std::max(0, mmWidth);
    m_mmHeight = std::max(0, mmHeight);
}

// Undoes SetSize up to its rounding: 100 units at 96 dpi are stored as 2646, which gives back
// about 95.99.
double TMetafile::DpiX() const { return m_mmWidth > 0 && m_width > 0 ? m_width * 2540.0 / m_mmWidth : 96.0; }

double TMetafile::DpiY() const { return m_mmHeight > 0 && m_height > 0 ? m_height * 2540.0 / m_mmHeight : 96.0; }

// The reference points into the list, so fill the record before the next Add, which may move the
// storage.
TMetaRecord& TMetafile::Add(uint32_t type)
{
    m_records.append(TMetaRecord{});
    TMetaRecord& r = m_records.last();
    r.Type = type;
    return r;
}

void TMetafile::Clear() { m_records.clear(); }

// Uses the highest handle, not the number of creations, because a deleted handle can be created
// again: handles 1, 2, 2 give 3. The one added covers handle 0, so a page that creates nothing
// answers 1.
int TMetafile::HandleCount() const
{
    uint32_t top = 0;
    for (const TMetaRecord& r : m_records) {
        switch (r.Type) {
        case emr::CREATEPEN:
        case emr::EXTCREATEPEN:
        case emr::CREATEBRUSHINDIRECT:
        case emr::EXTCREATEFONTINDIRECTW:
            top = std::max(top, r.Handle);
            break;
        default:
            break;
        }
    }
    return int(top) + 1;
}

namespace {

void grow(TRect& b, bool& any, const TRect& r)
{
    if (r.IsEmpty())
        return;
    // The first box replaces b; merging with its initial zeros would stretch the result to the
    // origin.
    if (!any) {
        b = r;
        any = true;
        return;
    }
    b.Left = std::min(b.Left, r.Left);
    b.Top = std::min(b.Top, r.Top);
    b.Right = std::max(b.Right, r.Right);
    b.Bottom = std::max(b.Bottom, r.Bottom);
}

TRect pointsBox(const QVector<QPoint>& pts)
{
    if (pts.isEmpty())
        return {};
    int l = pts[0].x(), t = pts[0].y(), r = l, b = t;
    for (const QPoint& p : pts) {
        l = std::min(l, p.x());
        t = std::min(t, p.y());
        r = std::max(r, p.x());
        b = std::max(b, p.y());
    }
    // The far edges are exclusive: a lone point (3, 4) becomes 3, 4, 4, 5, so a flat line is not
    // empty and grow keeps it.
    return {l, t, r + 1, b + 1};
}

} // namespace

// Works in the coordinates the records carry: clipping, mapping records and pen widths are not
// applied.
TRect TMetafile::DrawnBounds() const
{
    TRect b;
    bool any = false;
    // LINETO holds only its end, so the start is carried over from the last move or line.
    QPoint pos;
    for (const TMetaRecord& r : m_records) {
        switch (r.Type) {
        case emr::MOVETOEX:
            pos = r.P1;
            break;
        case emr::LINETO:
            grow(b, any, pointsBox({pos, r.P1}));
            pos = r.P1;
            break;
        case emr::POLYLINE:
        case emr::POLYGON:
        case emr::POLYBEZIER:
        case emr::POLYPOLYLINE:
        case emr::POLYPOLYGON:
            // Bézier control points count too; the curve stays within their box but may not fill
            // it.
            grow(b, any, pointsBox(r.Points));
            break;
        case emr::RECTANGLE:
        case emr::ELLIPSE:
        case emr::ROUNDRECT:
        case emr::ARC:
        case emr::CHORD:
        case emr::PIE:
        case emr::STRETCHDIBITS:
            grow(b, any, r.Box);
            break;
        case emr::EXTTEXTOUTW:
            // Text is not measured: one unit at the reference point stands for it, plus its
            // rectangle when it has one.
            grow(b, any, TRect(r.P1.x(), r.P1.y(), r.P1.x() + 1, r.P1.y() + 1));
            if (!r.Box.IsEmpty())
                grow(b, any, r.Box);
            break;
        default:
            break;
        }
    }
    return b;
}

QStringList TMetafile::Texts() const
{
    QStringList out;
    for (const TMetaRecord& r : m_records)
        if (r.Type == emr::EXTTEXTOUTW)
            out << r.Text;
    return out;
}

namespace {

struct TDwgMessages {
    QMutex lock;
    QString newer, older;
};

TDwgMessages& DwgMessages()
{
    static TDwgMessages messages;
    return messages;
}

// The newest version of the drawing format known, and the first of release 13.
constexpr int kNewestDwg = 1032;
constexpr int kFirstR13Dwg = 1012;

} // namespace

void SetDwgVersionMessages(const QString& newer, const QString& older)
{
    TDwgMessages& m = DwgMessages();
    QMutexLocker guard(&m.lock);
    m.newer = newer;
    m.older = older;
}

QString DwgVersionId(const QString& fileName)
{
    QFile file(fileName);
    if (!platform::OpenFile(file, QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(6);
    if (head.size() < 6 || !head.startsWith("AC"))
        return {};
    // A file that merely begins with AC is turned away here: AC1032 passes, ACTION does not.
    for (const char c : head.mid(2))
        if (!((c >= '0' && c <= '9') || c == '.'))
            return {};
    return QString::fromLatin1(head);
}

QString RefusedDrawingMessage(const QString& fileName)
{
    const QString id = DwgVersionId(fileName);
    if (!id.isEmpty()) {
        bool number = false;
        const int version = id.mid(2).toInt(&number);
        TDwgMessages& m = DwgMessages();
        QMutexLocker guard(&m.lock);
        // "AC1.2" to "AC2.10" and "AC1001" to "AC1011" come before release 13.
        if (number && version > kNewestDwg && !m.newer.isEmpty())
            return m.newer + id;
        // A dotted identifier fails toInt and so counts as older; AC1009 does by its number, while
        // AC1032 falls through to the general message.
        if ((!number || version < kFirstR13Dwg) && !m.older.isEmpty())
            return m.older + id;
    }
    return QStringLiteral("Le fichier %1 est un dessin DWG, que le programme ne lit pas : enregistrez-le au format DXF.")
        .arg(QFileInfo(fileName).fileName());
}

bool TMetafile::SaveToFile(const QString& fileName, QString* error) const
{
    const bool wmf = fileName.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive);
    const QByteArray bytes = wmf ? SaveToWmf() : SaveToEmf();
    TSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Impossible d'écrire le fichier %1 : %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool TMetafile::LoadFromFile(const QString& fileName, QString* error)
{
    if (fileName.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive)) {
        if (error)
            *error = RefusedDrawingMessage(fileName);
        return false;
    }
    QFile file(fileName);
    if (!platform::OpenFile(file, QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Impossible de lire le fichier %1 : %2").arg(fileName, file.errorString());
        return false;
    }
    QString why;
    if (!LoadFromBytes(file.readAll(), &why)) {
        if (error)
            *error = QStringLiteral("Le fichier %1 n'est pas un métafichier lisible : %2").arg(fileName, why);
        return false;
    }
    return true;
}

// The size is tested first, so short or empty input never reaches the indexing and goes to the
// Windows reader, whose result is the answer.
bool TMetafile::LoadFromBytes(const QByteArray& bytes, QString* error)
{
    // An enhanced metafile starts with its header record (type 1) and holds
    // the signature " EMF" at offset 40.
    if (bytes.size() >= 44 && uchar(bytes[0]) == 1 && bytes.mid(40, 4) == QByteArray(" EMF"))
        return LoadFromEmf(bytes, error);
    return LoadFromWmf(bytes, error);
}

} // namespace platform
