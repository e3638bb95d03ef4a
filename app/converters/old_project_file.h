#pragma once
// The image of a project file of an older version and the writer of the next
// version's layout, shared by every version step. A step gives its layouts
// (read and written) and its record rules; the frame reads the file (header,
// trailing chunks, fixed part, records), converts each record into the
// current layout, applies the step's rules and the marking of a conversion,
// packs it into the written layout and writes a file beside the working copy
// that replaces it only once whole.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/layout_spans.h"
#include "records/certify.h"
#include "records/info_afr.h"
#include "records/opt_calcul.h"
#include "records/opt_print_afr.h"
#include "records/preferences_afr.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/selectivite_ht.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace fer {

// The record rules of one step, on records expanded into the current layout.
class TStepRules {
public:
    virtual ~TStepRules() = default;
    virtual void Infos(TInfoAfr&) const {}
    virtual void Config(TPreferencesAfr&, bool /*isAfr*/) const {}
    virtual void OptCalc(TOptCalcul&) const {}
    virtual void Source(TRecSource&) const {}
    // A supply once marked (locked or to be calculated again).
    virtual void SourceMarked(TRecSource&) const {}
    // The HV block of the normal (or the backup) supply.
    virtual void SelectiviteHT(TRecSelectiviteHT&, bool /*normale*/) const {}
    // Whether the project information counts the UPS records written.
    virtual bool CountsUps() const { return false; }
    // A UPS record to write right after a converted board, from the board as
    // read (`old`, in the read layout) and converted; false: none.
    virtual bool UpsAfterBoard(const QByteArray& /*old*/, const TRecTab& /*board*/, TRecASI& /*ups*/) const
    {
        return false;
    }
    // Whether Cir wants the circuit's upstream distribution (CirUpstream).
    virtual bool WantsUpstream() const { return false; }
    // A converted circuit with the board or busbar trunking (as read) whose
    // mark is its upstream board's name, or none.
    virtual void CirUpstream(TRecCir&, const TRecTab* /*board*/, const TRecKan* /*kan*/) const {}
    // The print parameters of the print-parameters chunk.
    virtual void Print(TOptPrintAfr&) const {}
    virtual void Tab(TRecTab&) const {}
    virtual void ASI(TRecASI&) const {}
    virtual void Kan(TRecKan&) const {}
    virtual void Cir(TRecCir&) const {}
    virtual void Chem(TRecChem&) const {}
};

struct TStepDef {
    const char* name = nullptr; // "TFerFile515"
    std::uint8_t fromRevision = 0, toRevision = 0, toIndice = 0;
    const TVersionLayout* read = nullptr;
    const TVersionLayout* written = nullptr;
    bool bothSupplies = false;       // the backup supply is read even when it bears the normal one's mark
    bool busbarCircuitsLast = false; // circuits fed from a busbar follow the others
};

// Chunk tags (four bytes, little-endian).
namespace chunk {
inline constexpr std::uint32_t EPC = 0x00435045, QMI = 0x00494D51, NTI = 0x0049544E, xdI = 0x00496478,
                               HCV = 0x00564348, V4E = 0x00564534, Cfg = 0x00676643, Sty = 0x00797453,
                               CsF = 0x46734324, deV = 0x56656424;
}

class TOldProjectFile : public TFerFileConverter {
public:
    TOldProjectFile(TStepDef def, std::shared_ptr<const TStepRules> rules, TConverterContext ctx);

    void SetOriginalFileName(const QString& name) override { m_originalName = name; }
    bool LoadFromFile(const QString& fileName) override;
    // Reads an image; false with a log line when it is no project file of 5.x.
    bool LoadFromBytes(QByteArray data);
    bool Convert(const QString& outFileName, bool affaireInstallee, bool lectureSeule) override;
    // The converted file, as Convert writes it.
    QByteArray ConvertedBytes(bool affaireInstallee, bool lectureSeule);

    // What was read (old layouts).
    const TCertify& Certify() const { return m_certify; }
    int Count(std::uint8_t code) const;
    const std::vector<QByteArray>& Circuits() const { return m_cir; }
    // Offset of the first record in the file read.
    qint64 FirstRecordOffset() const { return m_firstRecord; }
    const QStringList& ReadNotes() const { return m_notes; }

private:
    void Note(const QString& msg);
    bool ReadRecords(const QByteArray& s, const QByteArray& index, qint64 pos);
    void AddRecord(std::uint8_t code, QByteArray rec);

    TStepDef m_def;
    std::shared_ptr<const TStepRules> m_rulesOwner;
    const TStepRules& m_rules;
    TConverterContext m_ctx;
    QString m_originalName, m_fileName;
    TCertify m_certify{};
    QByteArray m_infos, m_prefs, m_optCalc, m_sourceN, m_sourceS, m_hvN, m_hvS;
    std::vector<QByteArray> m_indices, m_cir, m_cirAss, m_tab, m_asi, m_kan, m_chem;
    TOptPrintAfr m_paramImp{};
    QByteArray m_bib, m_sty, m_cfg, m_dev, m_csf, m_epc, m_nti;
    qint64 m_firstRecord = 0;
    QStringList m_notes;
};

// The marking of a conversion (locks of an installed project, or a new
// calculation), on records in the current layout.
void MarkSource(TRecSource& s, bool installee, bool readOnly);
void MarkTab(TRecTab& t, bool installee, bool readOnly);
void MarkKan(TRecKan& k, bool installee, bool readOnly);
// `typeNorme` is the kind of the project's standard.
void MarkCircuit(TRecCir& c, bool installee, bool readOnly, std::uint8_t typeNorme, const TOptCalcul& oldOptions);

// The earth-network check of a converted circuit: a section that is not a
// number or below 0.1 becomes 0, and then the loop impedance too.
void CheckResTerre(TResTerre& t);
// The default arrangement of a supply's link, by the kind of link and its PE text.
TModePol DefaultSourceCabMode(TLiaison link, const QString& pe);

} // namespace fer
