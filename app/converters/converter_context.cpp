#include "converters/converter_context.h"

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
    ctx.activeOptions = [](TOptCalcul& options) {
        TMainWindowServices* s = MainWindowServices();
        return s && s->ActiveChild() && s->GetGblOptCalc(options);
    };
    return ctx;
}

} // namespace fer
