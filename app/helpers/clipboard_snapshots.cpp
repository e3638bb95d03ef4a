/*
 * Saves one clipboard format as a small binary record and merges it back later. Both directions
 * translate the format number to a MIME name and share the little-endian helpers, so the record
 * layout must change in both at once. Without a GUI application, saving writes nothing and
 * restoring still reads the record but places nothing.
 */
#include "helpers/clipboard_snapshots.h"

#include "platform/clipboard/clipboard_formats.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include <limits>

namespace fer {

namespace {

QClipboard* clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// Little-endian unsigned value of the bytes read.
uint32_t littleEndian(const QByteArray& bytes)
{
    // Starts from the last byte, the most significant: 34 12 gives 0x12, then 0x1234. No bytes
    // give 0.
    uint32_t value = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes.at(i));
    return value;
}

QByteArray littleEndianBytes(uint32_t value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

void SaveClipboardFormat(uint16_t format, QIODevice& stream)
{
    QClipboard* board = clipboard();
    const QString mime = platform::ClipboardFormatMime(format);
    const QMimeData* data = board ? board->mimeData() : nullptr;
    if (!data || mime.isEmpty() || !data->hasFormat(mime))
        return;
    const QByteArray block = data->data(mime);
    // The size is read back as a signed 32-bit value, so a larger block would return as a negative
    // size.
    if (block.size() > std::numeric_limits<int32_t>::max())
        return;
    stream.write(littleEndianBytes(format, 2));
    stream.write(littleEndianBytes(static_cast<uint32_t>(block.size()), 4));
    stream.write(block);
}

uint16_t RestoreClipboardFormat(QIODevice& stream)
{
    const QByteArray formatBytes = stream.read(2);
    // Decoded before the length test, so that an empty read returns 0.
    const auto format = static_cast<uint16_t>(littleEndian(formatBytes));
    if (formatBytes.size() < 2)
        return format;
    const QByteArray sizeBytes = stream.read(4);
    if (sizeBytes.size() < 4)
        return format;
    const auto size = static_cast<int32_t>(littleEndian(sizeBytes));
    // A size the stream cannot hold is a cut record: nothing is reserved for it.
    if (size < 0 || (!stream.isSequential() && size > stream.bytesAvailable())) {
        // Consumes what is left, so that a caller's next read does not take data bytes for a
        // record header.
        stream.read(stream.bytesAvailable());
        return format;
    }
    const QByteArray block = stream.read(size);
    // A sequential stream skips the size check above, so its cut records are caught here.
    if (block.size() < size)
        return format;
    QClipboard* board = clipboard();
    const QString mime = platform::ClipboardFormatMime(format);
    if (!board || mime.isEmpty())
        return format;
    // setMimeData replaces the whole clipboard content, hence the copy of the formats already
    // there. The restored block is set after them and so wins over a current one of the same
    // format.
    auto* merged = new QMimeData;
    if (const QMimeData* current = board->mimeData()) {
        const QStringList formats = current->formats();
        for (const QString& kept : formats)
            merged->setData(kept, current->data(kept));
    }
    merged->setData(mime, block);
    // The clipboard takes ownership of the object.
    board->setMimeData(merged);
    return format;
}

} // namespace fer
