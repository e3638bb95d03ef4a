/*
 * Decides how each metafile text is played: DecideFolioText makes the choice, and the installed
 * metafile hook carries it out by declining the record, playing a changed copy or swallowing it.
 */
#include "mainwindow/folio_text_hook.h"

#include "platform/metafile/metafile_player.h"
#include "symbols/symbol_drawing.h"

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
    // Without an expander, "Q1" comes back unchanged, but "@DIC12" still holds its @ and is
    // suppressed below.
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
    SetMetafileTextHook([](platform::TMetafilePlayer& player, platform::TMetaRecord& record) {
        // Looked up for each record, so a later installation takes effect at once.
        const TFolioTextHook& decide = hook();
        if (!decide)
            return false;
        const TFolioTextDecision d = decide(record.Text);
        if (!d.dealtWith || d.drawn == record.Text)
            return false; // played as it is, with its own spacing
        if (!d.drawn.isEmpty()) {
            platform::TMetaRecord expanded = record;
            expanded.Text = d.drawn;
            // The spacing was measured for the original characters and would not fit the new text.
            expanded.Dx.clear();
            player.PlayRecord(expanded);
        }
        return true;
    });
}

const TFolioTextHook& FolioTextHook() { return hook(); }

void ResetFolioTextHook()
{
    hook() = {};
    SetMetafileTextHook({});
}

} // namespace fer
