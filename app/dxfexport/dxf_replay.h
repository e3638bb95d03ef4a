#pragma once
// The replay of recorded pages into the record list of a DXF export: each
// record of a page becomes an element with its parameters (coordinates as the
// page holds them, Y downwards), the objects it creates go to the object
// table stamped with the page number, and the text-drawing comments merge the
// characters drawn one by one into texts. Nothing is drawn.
//
// A replay object lives for one export; each page starts with its string mode
// off and nothing pending, so nothing of a page, or of a stopped export,
// reaches the next one.
#include "dxfexport/dxf_objects.h"

namespace platform {
class TMetafile;
struct TMetaRecord;
} // namespace platform

namespace fer {

class TPageReplay {
public:
    // The page number the objects of the next pages are stamped with.
    void SetCurrentPage(int page) { m_page = page; }
    int CurrentPage() const { return m_page; }

    // Appends one page (a header element, then its records) to the list.
    void ReplayPage(const platform::TMetafile& page, TRecordList& list);
    // One record (the page's header is ReplayPage's).
    void ReplayRecord(const platform::TMetaRecord& record, TRecordList& list);

private:
    void keep(TElementDessin&& e, TRecordList& list);
    void addObject(TRecordList& list, uint32_t handle, int type, const TPinceau* pen, const TFont4DXFReader* font);
    void text(const platform::TMetaRecord& r, TElementDessin& e, TRecordList& list);
    void comment(const platform::TMetaRecord& r, TElementDessin& e, TRecordList& list);
    bool sameLine(const TTexte& a, const TTexte& b) const;

    int m_page = 0;
    bool m_stringMode = false;
    bool m_pending = false;
    TTexte m_pendingText;
    int m_fontOrientation = 0;
};

} // namespace fer
