/*
 * Copies a blob field's value into a byte buffer, lets the caller read or change that copy through
 * QBuffer, and writes it back once at the end. Text fields pass through code page 1252 in both
 * directions, the others as raw bytes. The field must outlive the stream, which keeps a reference
 * to it.
 */
#include "platform/dataset/blob_stream.h"

#include "platform/dataset/dataset.h"
#include "platform/rtl/cp1252.h"

namespace platform {

bool IsBlobField(const TField& field)
{
    switch (field.DataType()) {
    case TFieldType::ftBlob:
    case TFieldType::ftMemo:
    case TFieldType::ftGraphic:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftParadoxOle:
    case TFieldType::ftDBaseOle:
    case TFieldType::ftTypedBinary:
    case TFieldType::ftOraBlob:
    case TFieldType::ftOraClob:
    case TFieldType::ftWideMemo: return true;
    default: return false;
    }
}

namespace {
bool isText(const TField& f)
{
    return f.DataType() == TFieldType::ftMemo || f.DataType() == TFieldType::ftOraClob ||
           f.DataType() == TFieldType::ftWideMemo || f.DataType() == TFieldType::ftFmtMemo;
}
} // namespace

TBlobStream::TBlobStream(TField& field, TBlobStreamMode mode) : m_field(field), m_mode(mode)
{
    if (!IsBlobField(field))
        throw EDatabaseError(QStringLiteral("Field '%1' is not a blob field").arg(field.FieldName));
    if (mode != TBlobStreamMode::bmRead) {
        TDataSet* ds = field.DataSet();
        if (!ds || (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert))
            throw EDatabaseError(ds ? ds->errorText(QStringLiteral("Dataset not in edit or insert mode"))
                                    : QStringLiteral("Dataset not in edit or insert mode"));
    }
    // bmWrite starts empty, so closing it with nothing written stores an empty value over the old
    // one.
    if (mode != TBlobStreamMode::bmWrite && !field.IsNull())
        m_data = isText(field) ? toCp1252(field.AsString()) : field.AsBytes();
    setBuffer(&m_data);
    open(mode == TBlobStreamMode::bmRead ? QIODevice::ReadOnly : QIODevice::ReadWrite);
}

TBlobStream::~TBlobStream()
{
    try {
        store();
    } catch (...) {
        // A destructor must not throw; close() reports a failing store.
    }
}

void TBlobStream::close()
{
    // Storing comes first, so a throw here leaves the buffer open.
    store();
    QBuffer::close();
}

void TBlobStream::store()
{
    if (m_stored || m_mode == TBlobStreamMode::bmRead)
        return;
    // Set before the write: when the field refuses the value in close(), the destructor does not
    // try again.
    m_stored = true;
    if (isText(m_field))
        m_field.SetAsString(fromCp1252(m_data));
    else
        m_field.SetAsBytes(m_data);
}

} // namespace platform
