#pragma once
// The image of a project file whose texts are short strings (versions 5.4 to
// 5.6 here) and the writer of the next version's layout. A step gives its
// record sizes, the places of the fields that the marking of a conversion
// reads and sets in the layouts it reads and writes, and its record
// converters, which build each newer record from a zeroed one; the frame reads
// the file (header, trailing chunks, fixed part, records), converts each
// record, marks it and writes a file beside the working copy that replaces it
// only once whole.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "records/certify.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

// Record and block sizes of one short-text layout.
struct TAnsiSizes {
    int infos = 0, prefs = 0, optCalc = 0, source = 0;
    int cir = 0, tab = 0, kan = 0, chem = 0, indice = 0, code31 = 0;
    int printParams = 0; // the print parameters of the trailing chunk
    int SizeRec(std::uint8_t code) const;
    int FixedPart() const { return 41 + infos + prefs + optCalc + 2 * source; }
};

// Where the fields that the conversion's marking and lookups use lie in one layout.
struct TAnsiPlaces {
    int srcNatSource = 0, srcNameNorme = 0, srcVerrou = 0, srcARecalculer = 0;
    int tabRep = 14, tabErrone = 0, tabRecalculer = -1;
    int kanRep = 30, kanErrone = 0, kanRecalculer = -1;
    int cirTabAmont = 9, cirRepCir = 25, cirCabContenu = 57, cirJdbAmont = 77;
    int cirAmeCable = 0, cirCabMode = 0, cirVerrou = 0;
    int cirNBCPH = 0, cirSPH = 0, cirNBCN = 0, cirNBCPE = 0, cirNbCab = 0, cirEtat = 0, cirRepAval = 0;
    int indiceText = 9;
    int optSMaxMulti = 0; // in the calculation options
};

// The lists a circuit converter may look into.
struct TAnsiCircuitLists {
    const std::vector<QByteArray>* circuits = nullptr;
    const std::vector<QByteArray>* upstream = nullptr; // boards or busbar trunkings
    bool upstreamIsBoards = true;
};

class TAnsiStep {
public:
    virtual ~TAnsiStep() = default;
    const char* name = nullptr; // "TFerFile56"
    std::uint8_t fromRevision = 0, toRevision = 0;
    TAnsiSizes read, written;
    TAnsiPlaces oldPlaces, newPlaces;
    bool fullStateRules = true;   // the cable-arrangement and cable-count corrections, the standard's kind
    bool writesDevCsf = true;     // the device database and side-file archive chunks
    bool readsDevCsf = true;
    bool searchesSignatures = false; // the reader of damaged files of 5.4

    // Called once when a conversion starts (the cable question of 5.4).
    virtual void Begin(bool /*installee*/, bool /*readOnly*/, const TConverterContext&) {}
    virtual QByteArray Infos(const QByteArray& old) const = 0;
    virtual QByteArray Config(const QByteArray& old, bool isAfr) const = 0;
    virtual QByteArray OptCalc(const QByteArray& old, bool isAfr) const = 0;
    virtual QByteArray Source(const QByteArray& old) const = 0;
    // A supply once marked (locked or to be calculated again).
    virtual void SourceMarked(QByteArray& /*source*/) const {}
    virtual QByteArray Tab(const QByteArray& old) const = 0;
    virtual void TabConverted(QByteArray& /*tab*/, const QByteArray& /*oldOptions*/) const {}
    virtual QByteArray Kan(const QByteArray& old) const = 0;
    virtual void KanConverted(QByteArray& /*kan*/, const QByteArray& /*oldOptions*/) const {}
    virtual QByteArray Cir(const QByteArray& old, const TAnsiCircuitLists& lists) const = 0;
    // A circuit once marked and corrected.
    virtual void CirMarked(QByteArray& /*cir*/) const {}
    virtual QByteArray Chem(const QByteArray& old) const = 0;
    virtual QByteArray Indice(const QByteArray& old) const = 0;
    virtual QByteArray PrintParams(const QByteArray& old) const = 0;
    // The cable manufacturer reported in the conversion's log.
    virtual QString CableMaker() const { return {}; }
};

class TAnsiProjectFile : public TFerFileConverter {
public:
    TAnsiProjectFile(std::shared_ptr<TAnsiStep> step, TConverterContext ctx);

    void SetOriginalFileName(const QString& name) override { m_originalName = name; }
    bool LoadFromFile(const QString& fileName) override;
    bool LoadFromBytes(const QByteArray& data);
    bool Convert(const QString& outFileName, bool affaireInstallee, bool lectureSeule) override;
    QByteArray ConvertedBytes(bool affaireInstallee, bool lectureSeule);

    const TCertify& Certify() const { return m_certify; }
    const std::vector<QByteArray>& Circuits() const { return m_cir; }
    const std::vector<QByteArray>& AssociatedCircuits() const { return m_cirAss; }
    const std::vector<QByteArray>& Boards() const { return m_tab; }
    const std::vector<QByteArray>& Trunkings() const { return m_kan; }
    const std::vector<QByteArray>& Indices() const { return m_indices; }
    // Whether the reader had to search for a record signature (duplicates then go).
    bool SearchedSignature() const { return m_searched; }
    const QStringList& ReadNotes() const { return m_notes; }

private:
    enum class TReadEnd { Done, Refused, ReadAgain };
    void Note(const QString& msg);
    TReadEnd ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos);
    void RemoveDuplicates();

    std::shared_ptr<TAnsiStep> m_step;
    TConverterContext m_ctx;
    QString m_originalName, m_fileName;
    TCertify m_certify{};
    QByteArray m_infos, m_prefs, m_optCalc, m_sourceN, m_sourceS, m_paramImp;
    std::vector<QByteArray> m_indices, m_cir, m_cirAss, m_tab, m_kan, m_chem;
    QByteArray m_bib, m_sty, m_cfg, m_dev, m_csf, m_epc, m_nti;
    bool m_ignoreIndex = false, m_searched = false;
    QStringList m_notes;
};

// The text of a key field compared without regard to case.
bool SameKey(const QString& a, const QString& b);

} // namespace fer

namespace fer {

struct TNormeInfos;
// The head (header and first three blocks) of a settings file of the step's
// source revision converted in `image`, the bytes behind it kept; the new
// header in `autentic`. False, image unchanged, for another revision.
bool ConvertAnsiSettingsHead(QByteArray& image, TCertify& autentic, const TAnsiStep& step);
// Access data of the preferences at `prefsAt`, standard and supply nature of
// the normal supply at `sourceAt` (short texts); false when the supply cannot be read.
bool ReadAnsiNormeInfos(QIODevice& file, qint64 prefsAt, qint64 sourceAt, const TAnsiStep& step, TNormeInfos& out);
// The same with the sizes of the blocks and the places of the standard's
// name and the supply's nature given.
bool ReadAnsiNormeInfos(QIODevice& file, qint64 prefsAt, int prefsSize, qint64 sourceAt, int sourceSize, int nameAt,
                        int natureAt, TNormeInfos& out);
// Typical-block bodies of a short-text layout: block headers of 219 bytes
// (their item count at 16) written unchanged, each followed by its items in
// slots of `oldSlot` bytes rewritten in slots of `newSlot` bytes by the step's
// record converters; a converted circuit protected by a device of base 2 to
// 5 gets bit 3 of its diagram page flags (at `wfStPageAt`, none when -1).
// True when the last item was read and written whole (false for no item).
bool ConvertAnsiBlockBodies(QIODevice& source, QIODevice& dest, const TAnsiStep& step, int oldSlot, int newSlot,
                            int wfStPageAt);
// The print parameters of the short-text layouts: the fields up to the
// document number carried, the first logo from `logoAt` (a text of
// `logoSize` bytes) cut to 25 characters, the other logos empty.
QByteArray AnsiPrintParams(const QByteArray& old, int newSize, int logoAt, int logoSize);

} // namespace fer
