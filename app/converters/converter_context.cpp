#include "converters/converter_context.h"

#include "catalogues/fer_cables.h"
#include "document/settings_file.h"
#include "records/fixed_part.h"
#include "services/main_window_services.h"
#include "services/standards_lists.h"

#include <QFileInfo>

namespace fer {

TConverterContext ProgramConverterContext(std::function<void(const QString& msg)> warn)
{
    TConverterContext ctx;
    ctx.warn = std::move(warn);
    const QString normes = TGestionNormes::DefaultFileName();
    const bool haveNormes = QFileInfo(normes).isFile();
    if (haveNormes) {
        ctx.typeNorme = [normes](const QString& name) { return TGestionNormes(normes).CherchTypeNorme(name); };
        TGestionNormes g(normes);
        if (TMainWindowServices* s = MainWindowServices())
            g.SetDefaultNorme(s->GetDefaultNorme());
        ctx.defaultNormeCode = g.GetCodeNorme();
    }
    // The conversion's progress in the main window's status line.
    ctx.progress = [](const QString& text, int max) {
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
            return TSettingsFile(TSettingsFile::DefaultFileName())
                .LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof options), &options);
        } catch (const EFerError&) {
            return false;
        }
    };
    ctx.cprClassExists = [](const QString& maker, const QString& family, int code) {
        TMainWindowServices* s = MainWindowServices();
        return TFerCables::ClasseExisteDansDB(s ? s->ActiveChild() : nullptr, maker, family, code);
    };
    ctx.cprFirstClass = [](const QString& maker, const QString& family) {
        TMainWindowServices* s = MainWindowServices();
        return TFerCables::FindFirstClasseOf(s ? s->ActiveChild() : nullptr, maker, family);
    };
    return ctx;
}

} // namespace fer
