#include "document/contactor_drawing.h"

#include <unordered_set>

namespace fer {

namespace {

// The projects whose board diagram is drawing a contactor now (main thread).
std::unordered_set<const TProjectDocument*>& drawing()
{
    static std::unordered_set<const TProjectDocument*> docs;
    return docs;
}

} // namespace

bool IsContacteurToDraw(const TProjectDocument& doc) { return drawing().count(&doc) > 0; }

TContacteurToDraw::TContacteurToDraw(const TProjectDocument& doc) : m_doc(doc), m_was(IsContacteurToDraw(doc))
{
    drawing().insert(&doc);
}

TContacteurToDraw::~TContacteurToDraw()
{
    if (!m_was)
        drawing().erase(&m_doc);
}

} // namespace fer
