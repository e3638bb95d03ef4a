// The decorations of a printed page: the special text across it (or a
// metafile file drawn on it), the copyright line and the stamp.
#include "helpers/message_dialogs.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "print/framework/printer_out.h"
#include "print/framework/rotated_text.h"

#include <QFileInfo>

namespace fer {

namespace {

// Switches the canvas to Arial at the height it already has, so a caller that wants another size
// must set the height first. The floor of 1 matters because QFont does not accept a pixel size of
// zero or less.
void arialFont(TCanvas& canvas, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    f.setPixelSize(std::max(1, std::abs(canvas.FontHeight())));
    canvas.SetFont(f);
}

} // namespace

void TCustomPrinterOut::DrawSpecialText(TCanvas& canvas, int page, const TPageRect& rect)
{
    TPageRect r = rect;
    QString text = SpecialText;
    bool handled = false;
    if (OnSpecialText)
        OnSpecialText(this, canvas, page, r, text, handled);
    // A handler that has drawn the text itself sets handled, and nothing more is drawn.
    if (handled || text.isEmpty())
        return;
    if (text.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive)) {
        // A null rectangle and an empty name make DrawMetafileFile take the file from SpecialText
        // and fit the picture into RectDraw.
        DrawMetafileFile(canvas, nullptr, QString());
        return;
    }
    arialFont(canvas, false);
    // A rectangle whose right is less than its bottom, such as 2100 by 2970, gets the text at 60
    // degrees, otherwise at 33.
    GdipDrawText(canvas, r, text, r.Right < r.Bottom ? 60.0 : 33.0, QColor(0xC0, 0xC0, 0xC0), 255, true);
    canvas.SetTextColor(Qt::black);
}

void TCustomPrinterOut::DrawMetafileFile(TCanvas& canvas, const TPageRect* rect, const QString& fileName)
{
    QString file = fileName;
    if (file.isEmpty()) {
        const QFileInfo info(SpecialText);
        // A file of 2000 bytes or less is passed over without a message; one of 2001 bytes is
        // loaded.
        if (!info.exists() || info.isDir() || info.size() <= 2000)
            return;
        file = SpecialText;
    }
    platform::TMetafile mf;
    QString error;
    if (!mf.LoadFromFile(file, &error)) {
        ShowMessageEx(error);
        return;
    }
    const TPageRect target =
        rect ? *rect : FitImageRect(QSize(std::max(1, mf.MMWidth()), std::max(1, mf.MMHeight())), RectDraw, false);
    platform::PlayMetafile(canvas.painter(), mf, target.toQRectF());
}

void TCustomPrinterOut::DrawCopyRight(TCanvas& canvas, int page)
{
    QString copyright = CopyRight;
    bool handled = false;
    if (OnCopyRight)
        OnCopyRight(this, canvas, page, copyright, handled);
    if (handled || copyright.isEmpty())
        return;
    // The clip is replaced by the whole printer page for this one line; RestoreDC must follow on
    // every path, or the next drawing inherits clip, font and alignment.
    canvas.SaveDC();
    canvas.RemoveClip();
    canvas.SetClipRect(PrinterRectPage());
    const int pageHeight = PageHeight();
    int height = -8;
    // The height follows the scale of the page: a rectangle half as high as the page gives -4
    // instead of -8. A result rounded to 0 becomes -1 below.
    if (pageHeight > 0)
        height = int(std::lround(m_rectPage.Height() * -8.0 / pageHeight));
    QFont f(QStringLiteral("Arial"));
    canvas.SetFont(f);
    canvas.SetFontHeight(height < 0 ? height : -1);
    canvas.SetTextColor(Qt::black);
    canvas.SetTextAlign(platform::gdi::TA_TOP | platform::gdi::TA_LEFT);
    const int v = PrinterRectPage().Bottom;
    // The test keeps the division below from a zero divisor. With a rectangle 1000 high and v at
    // 2000, the line starts 50 above the bottom.
    if (v >= 1) {
        const int x = m_rectPage.Right - canvas.TextWidth(copyright) - 2;
        const int y = m_rectPage.Bottom - int(std::lround(m_rectPage.Height() * 100.0 / v));
        canvas.TextOut(x, y, copyright);
    }
    canvas.RestoreDC();
}

void TCustomPrinterOut::DrawTampon(TCanvas& canvas, int page)
{
    TPageRect r = RectDraw;
    const int pageHeight = PageHeight();
    int height = -20;
    if (pageHeight > 0) {
        height = int(std::lround(m_rectPage.Height() * -20.0 / pageHeight));
        if (height >= 0)
            height = -1;
    }
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    canvas.SetFont(f);
    canvas.SetFontHeight(height);
    canvas.SetTextColor(QColor(0xC0, 0xC0, 0xC0));
    float angle = 0;
    QColor color = Qt::black;
    uint8_t blend = 100;
    bool handled = false;
    QString tampon = Tampon;
    if (OnTampon)
        OnTampon(this, canvas, page, tampon, r, angle, color, blend, handled);
    if (!handled && !tampon.isEmpty()) {
        canvas.SetTextColor(color);
        // The text call receives 255 - blend, so the default of 100 becomes 155, while the image
        // call receives blend as it is.
        if (TamponType == ttText)
            GdipDrawText(canvas, r, tampon, angle, color, 255 - blend, true);
        else
            GdipDrawImageFile(canvas, r, RectDraw, tampon, angle, blend);
    }
    canvas.SetTextColor(Qt::black);
}

} // namespace fer
