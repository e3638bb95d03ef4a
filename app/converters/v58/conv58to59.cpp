/*
 * Brings 5.8 data to the 5.9 form, with TRules58To59 setting what the change of layout cannot.
 * Circuits depend on two calculation options of the program's settings file, so TFerFile58 reads
 * these first and only then builds the project converter that does the work. Settings files and
 * typical blocks are converted with zeroed options instead. Style files need a change of layout
 * only.
 */
#include "converters/v58/conv58to59.h"

#include "converters/v58/layout58.h"
#include "converters/v59/conv59to510.h"
#include "converters/v59/layout59.h"
#include "converters/v510/layout510.h"
#include "platform/rtl/short_string.h"

#include <QFileInfo>

namespace fer {

namespace {

// All bytes zero means no earth network present and a conductor reactance of 0 for the rules built
// from it.
TOptCalcul Zeroed()
{
    TOptCalcul o;
    std::memset(&o, 0, sizeof o);
    return o;
}

// The 5.8 step: the earth network of its circuits needs the settings file's
// options, without which the project is not converted.
class TFerFile58 : public TFerFileConverter {
public:
    explicit TFerFile58(TConverterContext ctx) : m_ctx(std::move(ctx)) {}
    void SetOriginalFileName(const QString& name) override { m_name = name; }
    // SetOriginalFileName has to come before this call, which hands the name on, and Convert after
    // it, as `m_file` exists only from here. A context without a settings reader does not stop the
    // load: the options then stay zero.
    bool LoadFromFile(const QString& workingCopy) override
    {
        TOptCalcul settings = Zeroed();
        if (m_ctx.settingsOptions && !m_ctx.settingsOptions(settings)) {
            if (m_ctx.warn)
                m_ctx.warn(QStringLiteral("TFerFile58 : conversion arrêtée, le fichier de configuration ne peut "
                                          "pas être lu"));
            return false;
        }
        TStepDef def{"TFerFile58", 8, 9, 0, &v58::Layout(), &v59::Layout()};
        m_file = std::make_unique<TOldProjectFile>(def, std::make_shared<TRules58To59>(m_ctx, settings), m_ctx);
        m_file->SetOriginalFileName(m_name);
        return m_file->LoadFromFile(workingCopy);
    }
    bool Convert(const QString& workingCopy, bool installee, bool readOnly) override
    {
        return m_file && m_file->Convert(workingCopy, installee, readOnly);
    }

private:
    TConverterContext m_ctx;
    QString m_name;
    std::unique_ptr<TOldProjectFile> m_file;
};

} // namespace

TRules58To59::TRules58To59(TConverterContext ctx, const TOptCalcul& settings)
    : m_ctx(std::move(ctx)), m_presenceReseauTerre(settings.OptCalcCab.PresenceReseauTerre),
      m_xTeParM(settings.OptCalcCab.XTeParM)
{
}

void TRules58To59::Config(TPreferencesAfr& p, bool) const { p.OptGrids.ColsMasqueesCh = 0; }

// The kind moves down by one: 2 (measured) is stored as 1 with the presence flag set, while 1
// becomes 0 with the flag cleared.
void TRules58To59::OptCalc(TOptCalcul& o) const
{
    // 1 no earth network, 2 measured, 3 bare copper; another value reads as 1.
    int t = int(o.OptCalcCab.TypeResTerre);
    if (t < 1 || t > 3) {
        if (m_ctx.warn)
            m_ctx.warn(QStringLiteral("Options de calcul : type de réseau de terre %1 inconnu, converti en "
                                      "« sans réseau de terre »")
                           .arg(t));
        t = 1;
    }
    o.OptCalcCab.TypeResTerre = TTypeReseauTerre(t - 1);
    o.OptCalcCab.PresenceReseauTerre = t > 1;
    o.OptCalcCab.XTeParM *= 1000.0f;
    o.OptCalcCab.KRho2Te = 1.6f;
    o.OptBilanPuis.DefaultkFoist = 1.0f;
}

void TRules58To59::Source(TRecSource& s) const { s.CabMode = DefaultSourceCabMode(s.LiaisonTrTGBT, s.PE.text()); }

// Uses the rule of the next step. That rule skips a supply whose cable text is filled, so texts
// written here are kept when the next step runs.
void TRules58To59::SourceMarked(TRecSource& s) const { TRules59To510().SourceMarked(s); }

void TRules58To59::SelectiviteHT(TRecSelectiviteHT& h, bool) const
{
    TRecCableHT& c = h.CableHT;
    // The overall factor is the product of all seven, so a single zero among them makes it zero.
    c.Coeff_Gbl = c.Coeff_fs * c.Coeff_User * c.Coeff_f1 * c.Coeff_f2 * c.Coeff_f3 * c.Coeff_f4 * c.Coeff_f5;
}

void TRules58To59::Cir(TRecCir& c) const
{
    TResTerre& r = c.ReseauTerre;
    // The 5.8 kind (1 to 3) read into the new place.
    const int t = int(r.TypeResTerre);
    r.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    // With the network present, kind 3 becomes 2. Without it, kind 1 passes silently as "none",
    // while 2 or 3 is reset to "none" and the circuit is marked for recalculation. A value outside
    // 1 to 3 is reported in both cases.
    if (m_presenceReseauTerre && t >= 1 && t <= 3) {
        r.TypeResTerre = TTypeReseauTerre(t - 1);
    } else if (t != 1) {
        // Once per circuit in the log, never a message box per circuit.
        if (m_ctx.warn)
            m_ctx.warn(QStringLiteral("%1 : Erreur de définition du réseau de terre cuivre nu. Le circuit doit être "
                                      "recalculé")
                           .arg(c.DataSais.RepCir.text()));
        c.DataResult.EtatCir = 16;
    }
    for (TElementResTerre* e : {&r.CPP1, &r.CPP2, &r.CP})
        e->XTeParM = m_xTeParM;
    r.ZteMesure = 0.0f;
}

std::unique_ptr<TFerFileConverter> MakeFerFile58(TConverterContext ctx)
{
    return std::make_unique<TFerFile58>(std::move(ctx));
}

// The zeroed options serve only to build the rules; OptCalc works on the values of the record it
// is given.
bool ConvertCfg58(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 8, v58::Layout(), v59::Layout(), TRules58To59(ctx, Zeroed()));
}

bool ConvertSchmTypV10(QIODevice& source, QIODevice& dest)
{
    // Name, item count, then two texts.
    auto head = [](const QByteArray& old) {
        // The 219 old bytes are 16 + 1 + 51 + 151. With two bytes per character the texts take 32,
        // 102 and 302, which puts them at 0, 33 and 135 and gives 437 in all.
        QByteArray out(437, '\0');
        auto* o = reinterpret_cast<std::uint8_t*>(out.data());
        TLayout::PutText(o, 16, platform::readShortString(old.constData(), 15));
        out[32] = old.at(16);
        TLayout::PutText(o + 33, 51, platform::readShortString(old.constData() + 17, 50));
        TLayout::PutText(o + 135, 151, platform::readShortString(old.constData() + 68, 150));
        return out;
    };
    // The context is empty, so nothing is reported, and with the presence flag false a circuit of
    // kind 2 or 3 loses its earth network.
    return ConvertShortTextBlocks(source, dest, v58::kBlockSlot, 7794, v58::Layout(), v59::Layout(),
                                  TRules58To59(TConverterContext{}, Zeroed()), head);
}

bool ReadNormeInfos58(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v58::kPreferencesAt, v58::kSourceNAt, v58::Layout(), out);
}

bool ConvertStyV10(int version, const QString& fileName, QString* error, QStringList* notes)
{
    return ConvertStyleFile(version, 10, fileName, error, &v58::StyleLayout10(), &v510::StyleLayout11(), notes);
}

} // namespace fer
