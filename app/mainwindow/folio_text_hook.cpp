#include "mainwindow/folio_text_hook.h"

namespace fer {

namespace {
TFolioTextHook& hook()
{
    static TFolioTextHook h;
    return h;
}
} // namespace

TFolioTextDecision DecideFolioText(const QString& text, const TImageTextExpander& expander)
{
    TFolioTextDecision d;
    if (text.isEmpty())
        return d;
    bool handled = false;
    const QString result = expander ? expander(text, handled) : text;
    d.dealtWith = true;
    if (handled || result.contains(QLatin1Char('@')))
        return d;
    d.drawn = result;
    return d;
}

void InstallFolioTextHook(TImageTextExpander expander)
{
    hook() = [expander = std::move(expander)](const QString& text) { return DecideFolioText(text, expander); };
}

const TFolioTextHook& FolioTextHook() { return hook(); }

void ResetFolioTextHook() { hook() = {}; }

} // namespace fer
