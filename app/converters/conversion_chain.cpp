/*
 * Brings a project file to the current version by single steps. StepFor gives the step leaving a
 * version, a factory turns the converter name of that step into an object, and
 * ConvertToCurrentVersion runs the two in a loop until the header equals the current version or a
 * step cannot be done. The header is the state of the loop: it advances after each completed step
 * and so tells the caller how far the conversion came. A new version needs both an entry in
 * StepFor and a matching name in ProjectConverters.
 */
#include "converters/conversion_chain.h"

#include "converters/converter_context.h"
#include "converters/v16/fer_file16.h"
#include "converters/v51/fer_file51.h"
#include "converters/v53/fer_file53.h"
#include "converters/v54/conv54to55.h"
#include "converters/v55/conv55to56.h"
#include "converters/v56/conv56to57.h"
#include "converters/v57/conv57to571.h"
#include "converters/v571/conv571to58.h"
#include "converters/v58/conv58to59.h"
#include "converters/v59/conv59to510.h"
#include "converters/v510/conv510to5101.h"
#include "converters/v5101/conv5101to511.h"
#include "converters/v511/conv511to512.h"
#include "converters/v512/conv512to513.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"
#include "converters/v515/conv515to516.h"
#include "records/file_version.h"
#include "records/fixed_part.h"

#include <QFileInfo>

#include <optional>
#include <tuple>

namespace fer {

namespace {

// A converter whose layouts this version cannot rewrite.
class TUnavailableConverter : public TFerFileConverter {
public:
    TUnavailableConverter(TConversionStep step, TWarningSink warn) : m_step(step), m_warn(std::move(warn)) {}
    void SetOriginalFileName(const QString& name) override { m_name = name; }
    // Answers true so that the chain goes on to Convert, where the warning is given.
    bool LoadFromFile(const QString&) override { return true; }
    bool Convert(const QString&, bool, bool) override
    {
        // The sink may be empty; the step then fails without a message. The text uses the name
        // given by SetOriginalFileName, without its folder, so that call has to come first.
        if (m_warn)
            m_warn(QStringLiteral("%1 : la conversion de l'affaire %2 (%3) n'est pas disponible dans cette version.")
                       .arg(QString::fromLatin1(m_step.converter), QFileInfo(m_name).fileName(),
                            QString::fromLatin1(m_step.operation)));
        return false;
    }

private:
    TConversionStep m_step;
    TWarningSink m_warn;
    QString m_name;
};

} // namespace

// Looks at the signature alone; the version numbers play no part.
TFileGeneration GenerationOf(const TCertify& header)
{
    if (header.Signature == fixedpart::kSignatureKW5)
        return TFileGeneration::Current;
    if (header.Signature == fixedpart::kSignaturePAC)
        return TFileGeneration::Older;
    return TFileGeneration::Unknown;
}

int CompareWithCurrentVersion(const TCertify& h)
{
    // Tuples compare field by field as numbers, so 5.10.0 comes after 5.7.1, which a comparison of
    // the texts would get wrong.
    const auto file = std::make_tuple(h.Version, h.Revision, h.Indice);
    const auto current = std::make_tuple(kFileVersion, kFileRevision, kFileIndice);
    return file < current ? -1 : file > current ? 1 : 0;
}

QString VersionText(const TCertify& h)
{
    return QStringLiteral("%1.%2.%3").arg(h.Version).arg(h.Revision).arg(h.Indice);
}

// Gives the one step that leaves this version, or nothing when there is none. Every step leads to
// a higher revision or index, which is what makes the chain end.
std::optional<TConversionStep> StepFor(const TCertify& h)
{
    if (h.Version != 5)
        return std::nullopt;
    switch (h.Revision) {
    // Without a converter name, the step changes only the version numbers in the header and leaves
    // the file's records alone.
    case 0: return TConversionStep{nullptr, nullptr, 1, 0};
    case 1: return TConversionStep{"TFerFile51", "Convert51To52", 2, 0};
    // Also a step without a converter, but its last value marks the project as having passed
    // through 5.2, which the chain reports in its result.
    case 2: return TConversionStep{nullptr, nullptr, 3, 0, true};
    case 3: return TConversionStep{"TFerFile53", "Convert53To54", 4, 0};
    case 4: return TConversionStep{"TFerFile54", "Convert54To55", 5, 0};
    case 5: return TConversionStep{"TFerFile55", "Convert55To56", 6, 0};
    case 6: return TConversionStep{"TFerFile56", "Convert56To57", 7, 0};
    // Revisions 7 and 10 each have two layouts, told apart by the index: 5.7.0 goes to 5.7.1 and
    // 5.7.1 to 5.8.0, while a 5.7.2 has no step. The other revisions ignore the index.
    case 7:
        if (h.Indice == 0)
            return TConversionStep{"TFerFile57", "Convert57To571", 7, 1};
        if (h.Indice == 1)
            return TConversionStep{"TFerFile571", "Convert571To58", 8, 0};
        return std::nullopt;
    case 8: return TConversionStep{"TFerFile58", "Convert58To59", 9, 0};
    case 9: return TConversionStep{"TFerFile59", "Convert59To510", 10, 0};
    case 10:
        if (h.Indice == 0)
            return TConversionStep{"TFerFile510", "Convert510To5101", 10, 1};
        if (h.Indice == 1)
            return TConversionStep{"TFerFile5101", "Convert5101To511", 11, 0};
        return std::nullopt;
    case 11: return TConversionStep{"TFerFile511", "Convert511To512", 12, 0};
    case 12: return TConversionStep{"TFerFile512", "Convert512To513", 13, 0};
    case 13: return TConversionStep{"TFerFile513", "Convert513To514", 14, 0};
    case 14: return TConversionStep{"TFerFile514", "Convert514To515", 15, 0};
    case 15: return TConversionStep{"TFerFile515", "Convert515To516", 16, 0};
    default: return std::nullopt;
    }
}

// True for any 5.0 and for 5.1 with an index below 3, so 5.1.2 qualifies and 5.1.3 does not. The
// signature must match as well, since the older generation is not covered.
bool RewrittenAtOpening(const TCertify& h)
{
    return h.Signature == fixedpart::kSignatureKW5 && h.Version == 5 &&
           (h.Revision == 0 || (h.Revision == 1 && h.Indice < 3));
}

// Builds a context that has only its warning sink set, the rest keeping its defaults.
TConverterFactory DefaultConverters(TWarningSink warn)
{
    TConverterContext ctx;
    ctx.warn = std::move(warn);
    return ProjectConverters(ctx);
}

// The context is captured by copy, so the factory stays usable after the caller's context is gone.
// The names tested here must match those in StepFor letter for letter, or the step falls through
// to the converter that only warns.
TConverterFactory ProjectConverters(const TConverterContext& ctx)
{
    return [ctx](const TConversionStep& step) -> std::unique_ptr<TFerFileConverter> {
        // A null name becomes an empty one, which matches no test below.
        const QByteArray name(step.converter ? step.converter : "");
        if (name == "TFerFile515")
            return MakeFerFile515(ctx);
        if (name == "TFerFile514")
            return MakeFerFile514(ctx);
        if (name == "TFerFile513")
            return MakeFerFile513(ctx);
        if (name == "TFerFile512")
            return MakeFerFile512(ctx);
        if (name == "TFerFile511")
            return MakeFerFile511(ctx);
        if (name == "TFerFile5101")
            return MakeFerFile5101(ctx);
        if (name == "TFerFile510")
            return MakeFerFile510(ctx);
        if (name == "TFerFile59")
            return MakeFerFile59(ctx);
        if (name == "TFerFile58")
            return MakeFerFile58(ctx);
        if (name == "TFerFile571")
            return MakeFerFile571(ctx);
        if (name == "TFerFile57")
            return MakeFerFile57(ctx);
        if (name == "TFerFile56")
            return MakeFerFile56(ctx);
        if (name == "TFerFile55")
            return MakeFerFile55(ctx);
        if (name == "TFerFile54")
            return MakeFerFile54(ctx);
        if (name == "TFerFile53")
            return MakeFerFile53(ctx);
        if (name == "TFerFile51")
            return MakeFerFile51(ctx);
        if (name == "TFerFile16")
            return MakeFerFile16(ctx);
        // An unknown name still yields an object, so the failure comes with a message from its
        // Convert instead of a silent null.
        return std::make_unique<TUnavailableConverter>(step, ctx.warn);
    };
}

// Runs the steps on the working copy; fileName is only passed on to the converters as the original
// name. On failure the header keeps the last version completed: if the step from 5.8 fails for a
// file begun at 5.7.0, it reads 5.8.0.
TChainResult ConvertToCurrentVersion(TCertify& header, const QString& fileName, const QString& workingCopy,
                                     bool affaireInstallee, bool readOnly, const TConverterFactory& converters)
{
    TChainResult r;
    for (;;) {
        // Tested before looking for a step, so a file already current succeeds without creating a
        // converter. This is the only place where ok is set.
        if (CompareWithCurrentVersion(header) == 0) {
            r.ok = true;
            return r;
        }
        const auto step = StepFor(header);
        // A file newer than the current version, or one no step leaves, ends the chain with its
        // header unchanged by this pass.
        if (!step || CompareWithCurrentVersion(header) > 0)
            return r;
        if (step->converter) {
            // An empty factory counts as having no converter, so the chain stops at the first step
            // that needs one; steps without a name pass even then.
            std::unique_ptr<TFerFileConverter> c = converters ? converters(*step) : nullptr;
            if (!c)
                return r;
            c->SetOriginalFileName(fileName);
            // Loading comes before converting, and a failed load skips Convert. Leaving here keeps
            // the header from claiming a version that was not reached.
            if (!c->LoadFromFile(workingCopy) || !c->Convert(workingCopy, affaireInstallee, readOnly))
                return r;
        }
        // Once set, the mark stays through the later steps: a file begun at 5.1 sets it on the way
        // from 5.2 to 5.3 and still has it at the end, while one begun at 5.3 never sets it.
        r.from52 = r.from52 || step->from52;
        header.Revision = step->toRevision;
        header.Indice = step->toIndice;
    }
}

} // namespace fer
