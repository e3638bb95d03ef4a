#pragma once
// The export of printed pages to DXF drawings: one page metafile as one DXF
// file, or several pages collected into one drawing, each page placed by its
// BEGINDXF instruction. The pages are replayed record by record and rebuilt by
// the page writer; their instruction comments (dxf_markers.h) become blocks,
// inserts, layers and attributes.
//
// A failed or stopped export answers false with its message ("Exportation
// annulée" for a stop); the file then keeps what was last written to it.
#include "dxfexport/dxf_declare.h"
#include "dxfexport/dxf_markers.h"
#include "dxfexport/dxf_objects.h"
#include "dxfexport/dxf_replay.h"

#include <QString>
#include <memory>

class QObject;

namespace platform {
class TMetafile;
}

namespace fer {

// Writes one page as a DXF file of the version number (2, 9 to 21), in
// millimetres ($INSUNITS 4); false
// with the message (shown when `error` is null) when it cannot.
bool SaveMetafileToDXF(const QString& fileName, const platform::TMetafile& metafile, int version,
                       QString* error = nullptr);
// The millimetres of one unit of a page (from its resolution), the factor
// that turns the drawing of a page into one in millimetres.
double UnitsToMillimetres(const platform::TMetafile& metafile);
// Replays the page into the drawing and writes its entities there; -1. Raises
// on failure or stop.
int MetafileToDXF(TDXFReader& dxf, const platform::TMetafile& metafile);

// A DXF drawing that receives several pages.
class TDxfPageWriter;

class TSaveDXFParTab {
public:
    // Checks at once that the file can be written in its folder (else Error()
    // says why); the file itself is written by SaveDXF only, whole. `owner`
    // (the printer-out) is not used.
    TSaveDXFParTab(QObject* owner, int version, const QString& fileName);
    ~TSaveDXFParTab();
    // Replays one page into the drawing, its objects stamped with the page
    // number; its records become entities at once. Raises
    // EAbortExportDxfReader when the user stops; another failure is kept for SaveDXF.
    void AddWMF2DXF(const platform::TMetafile& metafile, int page);
    // Writes the drawing with the view of the extent; false (the reason in Error()) when it cannot.
    bool SaveDXF(int height, int width);
    QString Error() const { return m_error; }
    int Pages() const { return m_pages; }
    // The drawing; the entities of the pages added are in memory only for
    // the last one (ForEachEntityRun gives them all).
    TDXFReader& DXF() { return m_dxf; }
    // The number of entities in memory from which those of the pages added
    // are moved out of it, once a page is in (0: after every page; negative:
    // never). The file written is the same either way.
    int SpoolFrom = 20000;

private:
    TDXFReader m_dxf;
    std::unique_ptr<TRecordList> m_listTmp;
    // The writer of the pages added so far (made with the first page).
    std::unique_ptr<TDxfPageWriter> m_writer;
    TPageReplay m_replay;
    QString m_fileName;
    QString m_error;
    int m_pages = 0;
    double m_unitsToMillimetres = 1;
};

} // namespace fer
