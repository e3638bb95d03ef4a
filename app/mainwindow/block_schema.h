#pragma once
// The typical-block file of the configuration folder (Pravelo.blk): circuit
// blocks kept for reuse in any project. An 18-byte head (identification and
// version), then the blocks one after the other: a 457-byte header (name,
// number of records, designation, information) and the records, each in a
// 7828-byte slot. Files of older layouts are not read (no block is found).
#include "records/text_fields.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TCirArray;

#pragma pack(push, 1)
struct [[gnu::packed]] TItemSType {
    WideText<26> Name;
    std::uint8_t Nbre;
    WideText<51> Designat;
    WideText<151> Info;
};
#pragma pack(pop)
static_assert(sizeof(TItemSType) == 457);

class TBlockSchema {
public:
    static constexpr std::uint16_t kVersion = 3841;
    static constexpr int kMaxBlocks = 500;

    explicit TBlockSchema(const QString& fileName) : m_fileName(fileName) {}

    const QString& FileName() const { return m_fileName; }
    // Reads the index of the blocks from the file (empty when it is missing,
    // unreadable or of another layout).
    void Load();
    bool Loaded() const { return m_loaded; }
    int Count() const { return int(m_index.size()); }
    QStringList Names() const;
    // The header of block `index` (1-based); zeros when there is none.
    TItemSType ReadHeadSchmTyp(int index) const;

    // Asks for the new block's name, designation and information (prefilled);
    // a header with an empty name when cancelled or when the file is full (C95).
    TItemSType GetNewSchmTyp(const QString& rep, const QString& design, const QString& infos) const;
    // Appends the records of `records` as a new block named by the user;
    // false when there are none or more than 255, when cancelled, or when the
    // file cannot be written.
    bool AddSchmTyp(const TCirArray& records);
    // Appends the block with `header` (no question).
    bool AppendBlock(const TCirArray& records, TItemSType header);
    // The records of block `index` (1-based) into `records`; false when there is no such block.
    bool ReadSchmTyp(int index, TCirArray& records) const;

private:
    struct TEntry {
        TItemSType Head;
        qint64 Seek;
    };
    QString m_fileName;
    bool m_loaded = false;
    std::vector<TEntry> m_index;
};

} // namespace fer
