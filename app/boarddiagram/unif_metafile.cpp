#include "boarddiagram/unif_metafile.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"

namespace fer {

namespace {

void ReplayWithText(platform::TMetafilePlayer& player, const platform::TMetaRecord& text, const QString& newText,
                    const QString&)
{
    platform::TMetaRecord r = text;
    r.Text = newText;
    r.Dx.clear(); // the spacing of the old characters does not fit the new ones
    player.PlayRecord(r);
}

TFieldTextDrawer& Drawer()
{
    static TFieldTextDrawer drawer = ReplayWithText;
    return drawer;
}

bool IsTextRecord(uint32_t type)
{
    return type == platform::emr::EXTTEXTOUTA || type == platform::emr::EXTTEXTOUTW;
}

} // namespace

void SetFieldTextDrawer(TFieldTextDrawer drawer) { Drawer() = drawer ? std::move(drawer) : ReplayWithText; }

void DrawUnifMetaFile(QPainter& painter, const platform::TMetafile& metafile, const QRectF& rect,
                      const TFieldTextResolver& resolver)
{
    // 1. Nothing to draw. (2 and 4, the palette, have no counterpart: pictures are played in true colour.)
    if (metafile.IsEmpty())
        return;
    // 3. The records into the rectangle one pixel smaller on the right and at the bottom.
    const QRectF dest(rect.left(), rect.top(), rect.width() - 1, rect.height() - 1);
    platform::PlayMetafile(painter, metafile, dest, [&](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
        // 1. Other records and empty texts play unchanged.
        if (!IsTextRecord(r.Type) || r.Text.isEmpty() || !resolver)
            return true;
        // 2-3. The text's value for the column being painted.
        QString old = r.Text;
        bool handled = false;
        const QString value = resolver(old, handled);
        // 4-6. Drawn by the resolver, drawn with its value, or gone.
        if (!handled && !value.isEmpty())
            Drawer()(player, r, value, r.Text);
        return false;
    });
}

} // namespace fer
