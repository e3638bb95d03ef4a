#pragma once
// The reader of the project files of the first 5.x layouts (5.0/5.1 and
// 5.2/5.3) and the frame of their writers: the whole file is read into
// memory, its trailing chunks are taken off the end one at a time, its fixed
// part and its records are kept by kind in the old layout, in file order;
// a step then writes the next layout record by record.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "records/certify.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fer {

// The sizes of one old layout.
struct TEarlyLayout {
    int infos = 0, prefs = 0, optCalc = 0, source = 0;
    int cir = 0, tab = 0, kan = 0, rec31 = 0, chem = 0, indice = 0;
    int paramImp = 0;         // the print parameters of the "QMI" chunk
    bool styleChunks = false; // the "Sty" and "Cfg" chunks
    bool progressWithOriginalName = false;
    int cirEtatAt = 0; // offset of a circuit's state in its record
    // The step that writes the next layout, as the conversion log names it, and the revision it writes.
    const char* step = "";
    std::uint8_t toRevision = 0;
    // The record size of a type code (bit 7 cleared); 0 for a code of no record.
    int SizeRec(std::uint8_t code) const;
    int FixedPartEnd() const { return 41 + infos + prefs + optCalc + 2 * source; }
};

class TEarlyProjectFile : public TFerFileConverter {
public:
    TEarlyProjectFile(const TEarlyLayout& layout, TConverterContext ctx);

    void SetOriginalFileName(const QString& name) override { m_originalName = name; }
    // Reads the file; a reading that gave up on the index reads it once more without it.
    bool LoadFromFile(const QString& fileName) override;
    bool LoadFromBytes(const QByteArray& data);
    bool Convert(const QString& outFileName, bool affaireInstallee, bool lectureSeule) override;
    // The file of the next layout, as Convert writes it.
    virtual QByteArray ConvertedBytes(bool affaireInstallee, bool lectureSeule) = 0;

    const TCertify& Certify() const { return m_certify; }
    const QStringList& Notes() const { return m_notes; }
    const std::vector<QByteArray>& Circuits() const { return m_cir; }
    const std::vector<QByteArray>& CircuitsAsso() const { return m_cirAss; }
    const std::vector<QByteArray>& Tableaux() const { return m_tab; }
    const std::vector<QByteArray>& KanaPrefs() const { return m_kan; }
    const std::vector<QByteArray>& Chemins() const { return m_chem; }
    const std::vector<QByteArray>& Indices() const { return m_indices; }
    // How many times the records were read (a second pass reads without the index).
    int Passes() const { return m_passes; }
    bool Resynchronised() const { return m_verifierDoublons; }

protected:
    // After a whole reading (not the first pass of one given up on the index).
    virtual void AfterRead() {}
    // Keeps the first of the records of each list that share a reference.
    void SupprimeDoublons(int repTabAt, int repKanAt, int repCirAt, int tabAmontAt, int indiceAt);
    void Note(const QString& msg);
    void Progress(const QString& text, int max) const;
    void ProgressValue(int value) const;
    // Trailing chunks of the written file.
    static void AppendLengthChunk(QByteArray& out, std::uint32_t tag, const QByteArray& data);
    static void AppendOffsetChunk(QByteArray& out, std::uint32_t tag, const QByteArray& data);
    // Appends the chunks "EPC", "NTI" and "4EV" with their progress texts.
    void AppendRecordChunks(QByteArray& out) const;
    // The header of the written file, of version 5 and `revision`.
    QByteArray WrittenHeader(std::uint8_t revision) const;
    // A converted circuit locked in an installed project when its state allows
    // it, else to be calculated again; nothing for a read-only conversion.
    static void MarkCircuit(std::uint8_t& etat, std::uint8_t& verrou, bool installee, bool readOnly);
    // An associated circuit locked by the state its main circuit (the first
    // circuit of that reference) had when read.
    void MarkAssociated(const QByteArray& repAval, std::uint8_t& etat, std::uint8_t& verrou, bool installee,
                        bool readOnly) const;
    // Each record of `list` converted and appended, with its progress text.
    template <class F>
    void AppendEach(QByteArray& out, const std::vector<QByteArray>& list, const QString& text, F convert) const
    {
        Progress(text, std::max(0, int(list.size()) - 1));
        for (std::size_t i = 0; i < list.size(); ++i) {
            ProgressValue(int(i));
            out.append(convert(list[i]));
        }
    }

    const TEarlyLayout& m_layout;
    TConverterContext m_ctx;
    QString m_originalName, m_fileName;
    TCertify m_certify{};
    QByteArray m_infos, m_prefs, m_optCalc, m_sourceN, m_sourceS;
    std::vector<QByteArray> m_indices, m_cir, m_cirAss, m_tab, m_kan, m_chem;
    QByteArray m_paramImp;
    QByteArray m_bib, m_sty, m_cfg, m_vuesChem, m_chemCPE, m_chemITN;

private:
    // One reading pass; false when the file is refused or given up.
    bool Read(QByteArray s);
    bool ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos);
    bool Ask(const QString& question) const;

    bool m_ignoreIndex = false, m_verifierDoublons = false;
    int m_passes = 0;
    QStringList m_notes;
};

// Chunk tags of the first layouts (three letters and a zero byte, little-endian).
namespace earlychunk {
inline constexpr std::uint32_t EPC = 0x00435045, QMI = 0x00494D51, NTI = 0x0049544E, xdI = 0x00496478,
                               HCV = 0x00564348, V4E = 0x00564534, Cfg = 0x00676643, Sty = 0x00797453;
}
inline constexpr std::uint32_t kRecSignature = 0x24524424; // "$DR$"

} // namespace fer

#include "converters/side_files.h"

#include <QIODevice>

namespace fer {
// The access data and the normal supply's standard and nature of a project of
// the first layouts, read before it is opened: 5.0/5.1 (`revision` 0 or 1)
// or 5.2/5.3 (2 or 3). False when the supply cannot be read.
bool ReadNormeInfosEarly(int revision, QIODevice& file, TNormeInfos& out);
} // namespace fer
