#pragma once
// The typical-block file of the configuration folder (Pravelo.blk): the
// circuit blocks kept for reuse in any project. Its blocks are not read yet:
// the file is named, and loading finds no block.
#include <QString>

namespace fer {

class TBlockSchema {
public:
    explicit TBlockSchema(const QString& fileName) : m_fileName(fileName) {}

    const QString& FileName() const { return m_fileName; }
    void Load() { m_loaded = true; }
    bool Loaded() const { return m_loaded; }
    int Count() const { return 0; }

private:
    QString m_fileName;
    bool m_loaded = false;
};

} // namespace fer
