#pragma once
// The typical-block file of the configuration folder (Pravelo.blk): circuit
// blocks kept for reuse in any project. An 18-byte head (identification and
// version), then the blocks one after the other: a 457-byte header (name,
// number of records, designation, information) and the records, each in a
// 7828-byte slot. Files of older layouts are brought to the current one step
// by step; the index of the blocks is kept in memory.
#include "converters/block_file_steps.h"
#include "records/typical_block_header.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;
class QWidget;

namespace fer {

class TCirArray;
class TListSchmType;
class TSymboles;

// The active project into which a block is read: the PE settings of its
// standard styles, its calculation options' PE settings and its default
// installation method.
struct TBlockTarget {
    // Whether `style` is one of the project's standard styles; its cable PE settings then.
    std::function<bool(const QString& style, std::uint8_t& peCondTC, std::uint8_t& nbCabPEC)> StandardStyle;
    std::uint8_t PECondT = 0;
    std::uint8_t NbCabPE = 0;
    QString DefaultMdp;
};

class TBlockSchema {
public:
    static constexpr std::uint16_t kVersion = 3841;
    static constexpr int kMaxBlocks = 500;

    explicit TBlockSchema(const QString& fileName, TBlockStepConverter converters = DefaultBlockConverters());
    ~TBlockSchema();
    TBlockSchema(const TBlockSchema&) = delete;
    TBlockSchema& operator=(const TBlockSchema&) = delete;

    const QString& FileName() const { return m_fileName; }
    // Brings the file to the current layout, then rebuilds the index from it
    // (empty when it is missing, unreadable or could not be converted).
    void LoadSchmTypList();
    void Load() { LoadSchmTypList(); }
    bool Loaded() const { return m_loaded; }
    const TListSchmType& SchmTyp() const { return *m_index; }
    int Count() const;
    QStringList Names() const;

    // The user picks a block ("Blocs de circuits"): its 1-based position, -1 when none (C92 when there are none).
    int ChooseSchmTyp(const TSymboles* symbols, QWidget* owner = nullptr);
    // Asks for a block's reference, designation and information (prefilled);
    // a header with an empty name when cancelled or when the file is full (C95).
    TItemSType GetNewSchmTyp(const QString& rep, const QString& design, const QString& infos) const;
    // Appends the records as a new block named by the user; false when there
    // are none or more than 255, when cancelled, or when the file cannot be written.
    bool AddSchmTyp(const TCirArray& records);
    // Appends the block with `header` (no question).
    bool AppendBlock(const TCirArray& records, TItemSType header);
    // The records of block `index` (1-based) into `records`, adapted to
    // `target` when a project is active; false when there is no such block.
    // With `closeFile` false the file stays open for the next read.
    bool ReadSchmTyp(int index, TCirArray& records, bool closeFile = true, const TBlockTarget* target = nullptr) const;
    void CloseBlockFile() const;
    // The header of block `index` as the file holds it; zeros when there is none.
    TItemSType ReadHeadSchmTyp(int index) const;
    bool WriteHeadSchmTyp(int index, const TItemSType& head);
    // Overwrites the record slots of block `index` with exactly as many records.
    bool WriteSchmTyp(int index, const TCirArray& records);
    // The user changes the reference, designation and information of block `index`.
    bool RenSchmTyp(int index);
    // Removes block `index` (and any other of its reference) from the file.
    bool DelSchmTyp(int index);

    // TypeRecept1 and DCAutorise of a block's records (the full rule of a file's blocks).
    static void DeriveBlockKinds(const TCirArray& records, std::uint8_t& typeRecept1, bool& dcAutorise);

private:
    bool ConvertToCurrentLayout();
    bool ConvertStep(std::uint16_t toVersion);
    void RebuildIndex();
    void ConversionError() const;
    qint64 SeekOf(int index) const;

    QString m_fileName;
    TBlockStepConverter m_converters;
    bool m_loaded = false;
    std::unique_ptr<TListSchmType> m_index;
    mutable std::unique_ptr<QFile> m_file; // kept open between reads
};

} // namespace fer
