#pragma once
// A stream over the value of a blob, memo or graphic field of the current row. Reading gives
// the stored bytes (a memo's text in code page 1252); a stream opened for writing stores what
// was written into the field when it is closed or destroyed (the dataset must be editing).
#include <QBuffer>

namespace platform {

class TField;

enum class TBlobStreamMode { bmRead, bmWrite, bmReadWrite };

class TBlobStream : public QBuffer {
public:
    // EDatabaseError when the field is not a blob field.
    TBlobStream(TField& field, TBlobStreamMode mode);
    ~TBlobStream() override;
    void close() override;

private:
    void store();
    TField& m_field;
    TBlobStreamMode m_mode;
    QByteArray m_data;
    bool m_stored = false;
};

// Whether values of this field are read and written through blob streams.
bool IsBlobField(const TField& field);

} // namespace platform
