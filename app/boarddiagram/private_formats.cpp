/*
 * Registers two clipboard formats and hands the DWG refusal texts to the metafile platform code,
 * keeping the numbers in one static record. Both getters register first, so callers need no set-up
 * call. A run counter makes later calls return at once, until a failure or a reset puts it back to
 * 0.
 */
#include "boarddiagram/private_formats.h"

#include "platform/clipboard/clipboard_formats.h"
#include "platform/metafile/metafile.h"

#include <stdexcept>

namespace fer {

namespace {

struct TPrivateFormats {
    int runs = 0;
    uint32_t cirArray = 0;
    uint16_t image = 0;
};

TPrivateFormats& Formats()
{
    static TPrivateFormats formats;
    return formats;
}

const QString kNotLoaded = QStringLiteral("Le fichier ne peut être chargé, ");

} // namespace

QString DwgNewerVersionMessage()
{
    return kNotLoaded + u'\r' + QStringLiteral("car il a été créé avec une version DWG plus récente.") +
           QStringLiteral(" Version ID:");
}

QString DwgOlderVersionMessage()
{
    return kNotLoaded + u'\r' + QStringLiteral("car il a été créé avec une version DWG trop ancienne.") +
           QStringLiteral(" Version ID:");
}

void RegisterPrivateFormats(const std::function<uint32_t(const QString&)>& registrar)
{
    TPrivateFormats& f = Formats();
    // The count rises before the work is done, so the failure branch below has to undo it.
    if (f.runs++ > 0)
        return;
    const auto reg = [&registrar](const QString& name) {
        return registrar ? registrar(name) : platform::RegisterClipboardFormat(name);
    };
    // 1. The circuits' format: without it the program cannot exchange circuits.
    f.cirArray = reg(kCirArrayFormatName);
    if (f.cirArray == 0) {
        // Without this, the next call would return early and CirArrayFormat would hand out 0
        // instead of trying again.
        f.runs = 0;
        throw std::runtime_error("Le format de presse-papiers \"FERLAN5.12 FORMAT\" n'a pu être enregistré.");
    }
    // 2. The pictures' format, in 16 bits; 0 turns the picture copy off.
    f.image = uint16_t(reg(kUnifTabImageFormatName));
    // 3. The DWG reader's messages for the versions it does not take.
    platform::SetDwgVersionMessages(DwgNewerVersionMessage(), DwgOlderVersionMessage());
}

void ResetPrivateFormats() { Formats() = TPrivateFormats{}; }

uint32_t CirArrayFormat()
{
    RegisterPrivateFormats();
    return Formats().cirArray;
}

uint16_t UnifTabImageFormat()
{
    RegisterPrivateFormats();
    return Formats().image;
}

} // namespace fer
