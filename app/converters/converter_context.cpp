/*
 * Builds the set of callbacks through which a conversion reaches the running program: its log,
 * progress, standards, options, catalogues and active project. The callbacks look the main
 * window's services up at each call instead of keeping a pointer, so they follow the project
 * active at that moment and still answer when there is no window. The default standard's code is
 * the exception: it is read once, while the context is built. `ask` and `choose` are left unset
 * here, for the caller to fill.
 */
#include "converters/converter_context.h"

#include "calcrules/conductor_constants.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "protection/breaker_data.h"
#include "protection/choice_context.h"
#include "protection/field_texts.h"
#include "protection/list_name_value.h"
#include "document/settings_file.h"
#include "records/fixed_part.h"
#include "services/main_window_services.h"
#include "services/standards_lists.h"

#include <QFileInfo>

#include <exception>

namespace fer {

TConverterContext ProgramConverterContext(std::function<void(const QString& msg)> warn)
{
    TConverterContext ctx;
    ctx.warn = std::move(warn);
    const QString normes = TGestionNormes::DefaultFileName();
    const bool haveNormes = QFileInfo(normes).isFile();
    // Without the standards file `typeNorme` stays unset and the default code stays 0, the cases
    // the context's users have to handle.
    if (haveNormes) {
        // The path is captured by value because the callback outlives this function; the standards
        // are opened anew for each look-up.
        ctx.typeNorme = [normes](const QString& name) { return TGestionNormes(normes).CherchTypeNorme(name); };
        TGestionNormes g(normes);
        // The window's default standard has to be set before the code is asked for on the next
        // line.
        if (TMainWindowServices* s = MainWindowServices())
            g.SetDefaultNorme(s->GetDefaultNorme());
        ctx.defaultNormeCode = g.GetCodeNorme();
    }
    // The conversion's progress in the main window's status line.
    ctx.progress = [](const QString& text, int max) {
        // A maximum above 0 passes the text on; 0 or less ends the progress.
        if (TMainWindowServices* s = MainWindowServices())
            max > 0 ? s->Progress(text, max) : s->ProgressEnd();
    };
    ctx.progressValue = [](int value) {
        if (TMainWindowServices* s = MainWindowServices())
            s->ProgressStep(value);
    };
    ctx.activeOptions = [](TOptCalcul& options) {
        TMainWindowServices* s = MainWindowServices();
        return s && s->ActiveChild() && s->GetGblOptCalc(options);
    };
    ctx.settingsOptions = [](TOptCalcul& options) {
        try {
            // Reads the bytes straight into the structure, at the offset the options have in the
            // fixed part, so the layout of TOptCalcul must match what the settings file holds.
            return TSettingsFile(TSettingsFile::DefaultFileName())
                .LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof options), &options);
        } catch (const EFerError&) {
            return false;
        }
    };
    ctx.cprClassExists = [](const QString& maker, const QString& family, int code) {
        TMainWindowServices* s = MainWindowServices();
        // The project passed is null when there is no main window. Nothing is caught here, so a
        // catalogue error reaches the conversion.
        return TFerCables::ClasseExisteDansDB(s ? s->ActiveChild() : nullptr, maker, family, code);
    };
    ctx.cprFirstClass = [](const QString& maker, const QString& family) {
        TMainWindowServices* s = MainWindowServices();
        return TFerCables::FindFirstClasseOf(s ? s->ActiveChild() : nullptr, maker, family);
    };
    ctx.disjDoc = [](const QString& file, int kind, int colNom, const QString& ref, std::uint8_t contenu, int colIT,
                     std::uint8_t natSource) -> std::uint8_t {
        TMainWindowServices* s = MainWindowServices();
        TProjectDocument* doc = s ? s->ActiveChild() : nullptr;
        // Only kind 1 with a file name is looked up, and only with a project open; a kind 3, for
        // example, comes back as 3.
        if (!doc || kind != 1 || file.trimmed().isEmpty())
            return std::uint8_t(kind);
        try {
            TChoiceContext choice(*doc);
            choice.Env.LogError = nullptr;       // nothing of another project's log
            choice.Env.NatSourceNormal = natSource; // the converted project's supply, not the window's
            const TOptCalcProt& o = choice.Options();
            return GetDisjDoc(choice.Env, file, kind, colNom, colIT, TContenu(contenu), ref, o.TetaProtDis,
                              o.TetaProtPdj);
        } catch (const std::exception&) {
            return std::uint8_t(kind); // a catalogue that cannot be read leaves the kind
        }
    };
    // Finds the label of the code, then searches the pole list for the first entry with the same
    // two leading characters. The result counts from 1, so a match at position 2 gives 3, and 0 is
    // left to mean unknown.
    ctx.secondDevicePoles = [](int code, int kind) -> std::uint8_t {
        try {
            const QString text = GetTexteValeurChamp(code, kind, true, QString());
            if (text.size() <= 2 || text == QLatin1String("???"))
                return 0;
            const TListNameValue poles(DataModulePickList()(PoleListField(kind), QString()), 1);
            // The bound of 255 keeps `i + 1` within the byte returned.
            for (int i = 0; i < poles.Count() && i < 255; ++i)
                if (poles.GetAValue(poles.GetID(i)).left(2) == text.left(2))
                    return std::uint8_t(i + 1);
        } catch (const std::exception&) {
        }
        return 0;
    };
    ctx.harmonics = [](std::uint8_t contenu, std::uint8_t type, float& kNeuCharge, bool& isNeCharge, int& tauxHarmo) {
        TMainWindowServices* s = MainWindowServices();
        TProjectDocument* doc = s ? s->ActiveChild() : nullptr;
        // On false the three output arguments are left as the caller set them.
        if (!doc)
            return false;
        CalculCoefHarmonique(*doc, contenu, type, kNeuCharge, isNeCharge, tauxHarmo);
        return true;
    };
    return ctx;
}

} // namespace fer
