#pragma once
// Clipboard formats by number, as the program's callers name them: the
// standard Unicode-text and enhanced-metafile formats and private formats
// registered by name. The clipboard itself keeps its data by MIME type; this
// table says under which type a format number's data lies.
#include <QString>
#include <cstdint>

namespace platform {

inline constexpr uint32_t CF_UNICODETEXT = 13;
inline constexpr uint32_t CF_ENHMETAFILE = 14;

// The number of the private format `name`: the same number for the same name
// whatever its letter case, numbers from 0xC000 up in the order of first
// registration; 0 for an empty name or when every number is taken.
uint32_t RegisterClipboardFormat(const QString& name);

// The MIME type of format `format` (its low 16 bits): "text/plain" for the
// Unicode text, "image/x-emf" for the enhanced metafile, a private format's
// registered name; empty for a number nothing stands for.
QString ClipboardFormatMime(uint32_t format);

} // namespace platform
