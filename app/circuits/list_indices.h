#pragma once
// The revision indices of a project: at most 500, each an index name of at
// most 4 characters with its date and object.
#include "document/afr_list_items.h"
#include "records/rec_indice.h"

#include <QString>

namespace fer {

class TListIndices : public TAfrRecordList<TRecIndice> {
public:
    static constexpr int kMaxIndices = 500;
    explicit TListIndices(TAfrListOwner* owner);
    int MajIdx(int index, int32_t aSeek, void* value) override;
    using TAfrListItems::MajIdx;
    // 1-based position of the index of that name (case ignored), -1 when none.
    int IndexOf(const QString& name) const;
    // The index names, the objects, and "name=object" lines, CR LF between
    // the entries (none after the last).
    QString ListeIndiceRevision() const;
    QString ListeObjetRevision() const;
    QString ListeIndiceObjetRevision() const;
};

} // namespace fer
