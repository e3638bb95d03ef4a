#pragma once
// The typical-block file's layouts: the block conversion of one version step.
// A step reads the blocks of the old file (positioned after its 18-byte head,
// or at its start for the oldest layout) and writes them in the layout of
// version `toVersion` to the new file (whose head is written already). A
// version no step writes answers false, so that such a file is kept as it is.
#include <QByteArray>
#include <QIODevice>

#include <cstdint>
#include <functional>

namespace fer {

using TBlockStepConverter =
    std::function<bool(QIODevice& oldFile, QIODevice& newFile, std::uint16_t toVersion, const QByteArray& kindNames)>;

// The circuit-kind names handed to the conversion of the oldest layout:
// tab-separated, in code page 1252.
QByteArray BlockKindNames();

// The conversions of this build.
TBlockStepConverter DefaultBlockConverters();

} // namespace fer
