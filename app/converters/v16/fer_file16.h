#pragma once
// Projects of the 16-bit era (versions 4.x, header "PAC"): the reader of
// their files (general data, configuration, one list per record kind, the
// trailing chunks, the project's symbol library turned into a library
// database) and the writer of the first 32-bit layout, version 5.1, that the
// conversion chain then takes further.
#include "converters/conversion_chain.h"
#include "converters/converter_context.h"
#include "converters/v16/layout16.h"
#include "converters/v51/layout51.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace fer {

namespace l16 {
inline constexpr int kConfigAt = 1937, kFirstItemAt = 2587;
static_assert(sizeof(Ecran1) == kConfigAt && kConfigAt + sizeof(TypConfig) == kFirstItemAt);
} // namespace l16

// A 16-bit date that is no date; the message names the record.
struct EDate16 : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TFerFile16 : public TFerFileConverter {
public:
    explicit TFerFile16(TConverterContext ctx);

    void SetOriginalFileName(const QString& name) override { m_originalName = name; }
    bool LoadFromFile(const QString& fileName) override;
    bool LoadFromBytes(const QByteArray& data);
    bool Convert(const QString& outFileName, bool affaireInstallee, bool lectureSeule) override;
    // The 5.1 file; throws EDate16 for a date that is no date in a supply, board, busbar trunking or circuit.
    QByteArray ConvertedBytes();

    const l16::Ecran1& DonGen() const { return m_donGen; }
    const l16::TypConfig& Config() const { return m_config; }
    const std::vector<QByteArray>& Circuits() const { return m_cir; }
    const std::vector<QByteArray>& CircuitsAsso() const { return m_cirAss; }
    const std::vector<QByteArray>& Tableaux() const { return m_tab; }
    const std::vector<QByteArray>& KanaPrefs() const { return m_kan; }
    const std::vector<QByteArray>& Chemins() const { return m_chem; }
    const QByteArray& LastTab() const { return m_lastTab; }
    const QByteArray& StreamBib() const { return m_streamBib; }
    const QByteArray& ParamImp() const { return m_paramImp; }
    const QStringList& Notes() const { return m_notes; }
    // The symbols the library chunk held, as read.
    int LibrarySymbols() const { return m_librarySymbols; }

    // The record routines.
    static void Tab16To32(const l16::Ecran2& old, l51::TRecTab& out);
    static void Kan16To32(const l16::Ecran3& old, l51::TRecKan& out);
    // `nbPCaVide`: that of the configuration converted last (1 before any).
    static void Cir16To32(const l16::Ecran4& old, l51::TRecCir& out, int nbPCaVide = 1);
    static void Source16To32(const l16::RecGen& old, bool normal, l51::TRecSource& out);
    static void Config16To32(const l16::TypConfig& config, const l16::TParamImp16& print, l51::TPreferencesAfr& out);
    static void OptCalc16To32(const l16::TypConfig& config, l51::TOptCalcul& out);
    // A catalogue file name of the 16-bit era given the current extension.
    static QByteArray ChangeExtension(const QByteArray& name);
    // The picture file name of a circuit in its stored form: a local absolute
    // name relative to the program's folders, any other name as it stands.
    static QByteArray ImagePath16(const QByteArray& name);
    // Base protection from the old special protection code.
    static int BaseFromSpecialCode(int oldBase, int code);
    l51::TInfoAfr InfosAfr() const;

private:
    void Note(const QString& msg);
    bool Ask(const QString& q) const { return m_ctx.ask && m_ctx.ask(q); }
    void ReadLibraryChunk(const QByteArray& stream);

    TConverterContext m_ctx;
    QString m_originalName, m_fileName;
    l16::Ecran1 m_donGen{};
    l16::TypConfig m_config{};
    std::vector<QByteArray> m_cir, m_cirAss, m_tab, m_kan, m_chem;
    QByteArray m_paramImp, m_streamBib, m_vuesChem, m_chemCPE, m_chemITN, m_lastTab;
    QStringList m_notes;
    int m_librarySymbols = 0;
};

std::unique_ptr<TFerFileConverter> MakeFerFile16(const TConverterContext& ctx);

// A settings file of the 16-bit era (its settings, then "WPA" and five zero
// bytes) rewritten in memory as the fixed part of 5.1 (header 5.1.6, the
// default study's address, preferences and calculation options; no
// supplies); false, `image` untouched, for any other file.
bool ConvertCfg16(QByteArray& image, TCertify& header);

} // namespace fer
