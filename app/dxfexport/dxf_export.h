#pragma once
// The export of printed pages to DXF drawings: one page metafile as one DXF
// file, or several pages collected into one drawing (one tab per page when
// stacked). The page replay is steered by the instruction words that the
// pages carry as comments (BEGINFOLIO, CHANGELAYER, BEGINDXF ...).
//
// The DXF writer itself is not built yet: every export answers false after
// saying so, and the pages are left as they are.
#include <QString>
#include <QStringList>
#include <stdexcept>

class QObject;

namespace platform {
class TMetafile;
}

namespace fer {

// The user stopped an export.
class EAbortExportDxfReader : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The instruction words of the page comments, by index (each ends with one blank).
enum TDxfMarker : int {
    dxfBeginBlock = 0,
    dxfEndBlock,
    dxfChangeLayer,
    dxfBeginFolio,
    dxfEndFolio,
    dxfBeginAdd2Block,
    dxfEndAdd2Block,
    dxfBeginTableau,
    dxfEndTableau,
    dxfBeginDoNothing,
    dxfEndDoNothing,
    dxfBeginTextInBlock,
    dxfEndTextInBlock,
    dxfBeginAttDef,
    dxfEndAttDef,
    dxfBeginBlockAttrib,
    dxfEndBlockAttrib,
    dxfBeginDxf,
    dxfEndDxf,
    dxfBeginLogoRef,
    dxfEndLogoRef,
    dxfDrawTable,
    dxfEndDrawTable,
};
const QStringList& DxfMarkers();
inline QString DxfMarker(TDxfMarker m) { return DxfMarkers().at(m); }

// Every blank, ".", "+", "/" and "\" made "_"; cut to 31 characters when longer than 30.
QString ValidDXFName(const QString& name);

// The message of an export that cannot be written.
QString DxfExportUnavailableMessage(const QString& fileName);

// Writes one page as a DXF file of the version (2, 9 to 14); false with the
// message shown when it cannot.
bool SaveMetafileToDXF(const QString& fileName, const platform::TMetafile& metafile, int version,
                       QString* error = nullptr);

// A DXF drawing that receives several pages.
class TSaveDXFParTab {
public:
    // `owner` is the printer-out that exports (not used by the drawing itself).
    TSaveDXFParTab(QObject* owner, int version, const QString& fileName);
    // Replays one page into the drawing.
    void AddWMF2DXF(const platform::TMetafile& metafile, int page);
    // Writes the drawing with the given extent; false (the reason in Error()) when it cannot.
    bool SaveDXF(int height, int width);
    QString Error() const { return m_error; }
    int Pages() const { return m_pages; }

private:
    QString m_fileName;
    int m_version;
    int m_pages = 0;
    QString m_error;
};

} // namespace fer
