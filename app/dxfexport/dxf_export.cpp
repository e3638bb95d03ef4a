#include "dxfexport/dxf_export.h"

#include "dxfexport/dxf_page_writer.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/metafile/metafile.h"

namespace fer {

namespace {

// Preparing a drawing: empty, of the version asked for. Its file is written
// once, whole, when the drawing is complete.
void prepare(TDXFReader& dxf, int version)
{
    dxf.NewDrawing();
    dxf.Clear();
    dxf.ACADVersion = ACADVersionCode(version);
}

void ensureStandardStyle(TDXFReader& dxf)
{
    int index = FindStyle(dxf, QStringLiteral("STANDARD"));
    if (index == 0) {
        dxf.AddStyle(QStringLiteral("STANDARD"), QString());
        index = dxf.Styles.Count();
    }
    dxf.Styles.Item(index).FontFileName = QStringLiteral("Romans");
}

QString messageOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

constexpr int kMillimetres = 4;

} // namespace

double UnitsToMillimetres(const platform::TMetafile& metafile)
{
    const double dpi = metafile.DpiX();
    return dpi > 0 ? 25.4 / dpi : 1.0;
}

int MetafileToDXF(TDXFReader& dxf, const platform::TMetafile& metafile)
{
    auto list = std::make_unique<TRecordList>();
    TPageReplay replay;
    replay.ReplayPage(metafile, *list);
    int pageLayer = GetOrAddLayer(dxf, QStringLiteral("0"));
    if (pageLayer != 0)
        dxf.CurrentLayer = dxf.Layers.Item(pageLayer).LayerName;
    TDxfPageWriter writer(dxf);
    writer.RecordsToDXF(0, pageLayer, list);
    return -1;
}

bool SaveMetafileToDXF(const QString& fileName, const platform::TMetafile& metafile, int version, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        else
            ShowMessageEx(message);
        return false;
    };
    TDXFReader dxf;
    prepare(dxf, version);
    // The file is written once, whole, at the end: the target keeps what it
    // held until then.
    dxf.SetFileName(fileName);
    ensureStandardStyle(dxf);
    try {
        MetafileToDXF(dxf, metafile);
        dxf.Regen();
        dxf.ZoomExtents();
        SetDXFViewport(dxf, metafile.Height(), metafile.Width());
        // The drawing in millimetres, the page's units being its resolution's.
        dxf.ScaleDrawing(UnitsToMillimetres(metafile));
        dxf.InsUnits = kMillimetres;
        dxf.Regen();
        dxf.WriteDXF(fileName, version, false, 6);
    } catch (const std::exception& e) {
        return fail(messageOf(e));
    }
    if (error)
        error->clear();
    return true;
}

TSaveDXFParTab::TSaveDXFParTab(QObject*, int version, const QString& fileName)
    : m_listTmp(std::make_unique<TRecordList>()), m_fileName(fileName)
{
    prepare(m_dxf, version);
    // Whether the file can be made there is known at once; the drawing is
    // written once, whole, at the end (the target keeps what it held until then).
    m_dxf.SetFileName(fileName);
    if (QString why; !platform::CanWriteBeside(fileName, &why))
        m_error = QStringLiteral("Impossible d'écrire le fichier DXF \"%1\" : %2").arg(fileName, why);
    ensureStandardStyle(m_dxf);
}

TSaveDXFParTab::~TSaveDXFParTab() = default;

void TSaveDXFParTab::AddWMF2DXF(const platform::TMetafile& metafile, int page)
{
    if (!m_listTmp || !m_error.isEmpty())
        return;
    m_replay.SetCurrentPage(page);
    m_unitsToMillimetres = UnitsToMillimetres(metafile);
    m_replay.ReplayPage(metafile, *m_listTmp);
    ++m_pages;
    // The page's records become the drawing's entities at once: only one
    // page's records are held at a time.
    try {
        if (!m_writer) {
            m_writer = std::make_unique<TDxfPageWriter>(m_dxf);
            m_writer->Start(0, 0, *m_listTmp);
        }
        m_writer->Add(*m_listTmp);
        // The pages' entities leave memory for a temporary file: the drawing
        // does not grow with the pages (those it cannot move stay).
        if (SpoolFrom >= 0 && m_dxf.Entities.Count() >= SpoolFrom)
            m_dxf.SpoolEntities();
    } catch (const EAbortExportDxfReader&) {
        m_writer.reset();
        m_listTmp.reset();
        throw;
    } catch (const std::exception& e) {
        m_writer.reset();
        m_listTmp.reset();
        m_error = messageOf(e);
    }
}

bool TSaveDXFParTab::SaveDXF(int height, int width)
{
    if (!m_error.isEmpty())
        return false;
    try {
        if (m_writer) {
            m_writer->End();
            m_writer.reset();
        } else {
            TDxfPageWriter writer(m_dxf);
            writer.RecordsToDXF(0, 0, m_listTmp);
        }
        // The view from the limits; the extent once the drawing is in millimetres.
        m_dxf.ZoomLimits();
        SetDXFViewport(m_dxf, height, width);
        m_dxf.ScaleDrawing(m_unitsToMillimetres);
        m_dxf.InsUnits = kMillimetres;
        // The extent is taken as the entities are written, in the one pass
        // that reads back those moved out of memory.
        m_dxf.RegenWhenWritten();
        m_dxf.WriteDXF(m_fileName, platform::DxfReleaseOfCode(m_dxf.ACADVersion), false, 6);
    } catch (const std::exception& e) {
        m_listTmp.reset();
        m_error = messageOf(e);
        return false;
    }
    return true;
}

} // namespace fer
