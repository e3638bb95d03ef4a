/*
 * Gathers into one object what a protection choice reads from its document, then serves it to the
 * choice code. The constructor fills the device files before the breaker environment that points
 * to them, and sends the errors logged through that environment to the document's warnings. The
 * catalogue folder is looked up once per thread while a breaker-data scope is open, and afresh at
 * each call outside one.
 */
#include "protection/choice_context.h"

#include "calculation/c_amont.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_data.h"

#include <memory>
#include <optional>

namespace fer {

namespace {

// The catalogue folder as the first choice of a run found it: the folders
// are settings that a run does not change, asked for at every choice.
std::optional<QString>& RunBaseFolder()
{
    thread_local std::optional<QString> folder;
    return folder;
}

void ForgetRunBaseFolder() { RunBaseFolder().reset(); }

QString BaseFolder()
{
    if (!BreakerDataScopeOpen())
        return TCatalogueFiles(nullptr, {}).BaseFolder();
    std::optional<QString>& kept = RunBaseFolder();
    if (!kept) {
        // Registered when the folder is first kept, so that it is forgotten with the scope and the
        // next run asks again.
        ForgetWithBreakerDataScope(&ForgetRunBaseFolder);
        kept = TCatalogueFiles(nullptr, {}).BaseFolder();
    }
    return *kept;
}

} // namespace

TChoiceContext::TChoiceContext(TProjectDocument& doc) : Doc(doc)
{
    // Created in the document when absent and reused by later contexts; Files takes a bare
    // pointer, so the document's record has to keep the tables alive.
    if (!doc.FRecCan.DtaCons)
        doc.FRecCan.DtaCons = std::make_shared<TDtaCons>();
    Files.DtaCons = doc.FRecCan.DtaCons.get();
    Files.RepBase = BaseFolder();
    const TSourceData* normal = doc.SourceNormale();
    Files.SourceCCBatterie = normal && normal->FData.NatSource == 8;
    AmontN = doc.Amont();
    AmontS = doc.AmontS();
    // Env points into this object and its log function captures this, so a copied context would
    // still refer to the first one.
    Env.Files = &Files;
    Env.HasNormalSupply = normal != nullptr;
    // Without a normal supply the source kind is 1, so Battery() answers false.
    Env.NatSourceNormal = normal ? normal->FData.NatSource : 1;
    Env.Marine = doc.FRecCan.DefVar.IsTypeMarine;
    Env.HasUpstream = AmontN != nullptr;
    Env.SchemaAmont = SchemaA();
    Env.ResMonoBi = false;
    Env.LogError = [this](const QString& text) { Log(QString(), text, mtError); };
}

const TDefVarSi& TChoiceContext::Norme() const
{
    return Doc.FRecCan.DefVar;
}

const TOptCalcProt& TChoiceContext::Options() const
{
    return Doc.FOptCalc.OptCalcProt;
}

std::uint8_t TChoiceContext::SchemaA() const
{
    return AmontN ? AmontN->FSchemaA : 0;
}

bool TChoiceContext::TnStandard() const
{
    const int code = Norme().CODE_NORME;
    return code == 118 || code == 122 || code == 123;
}

void TChoiceContext::Log(const QString& mark, const QString& text, TMsgDlgType type, int help) const
{
    Doc.Warning(mark, text, help, type);
}

TRejectLog TChoiceContext::RejectLog() const
{
    // The returned function captures this and must not outlive the context.
    return [this](const QString& mark, const QString& text, TMsgDlgType type, int help) {
        Log(mark, text, type, help);
    };
}

TDonDisjCir TChoiceContext::Breaker(const QString& file, int number, int kind, int colNom, int colIT, int col1TN,
                                    const TTabOptions& options, TContenu contenu, const QString& ref,
                                    bool fitSteps) const
{
    TDonDisjCir d;
    GetDonDisjCir(Env, file, number, kind, colNom, colIT, d, options, contenu, ref, fitSteps, col1TN);
    return d;
}

int TChoiceContext::LoadBreakerFile(const QString& file, int kind)
{
    if (!IsBreakerKind(kind) || file.trimmed().isEmpty())
        return 0;
    // ChargeFicConst's count, without a copy of the header nobody reads.
    return ChargeFicConstCount(Files, file, kind);
}

} // namespace fer
