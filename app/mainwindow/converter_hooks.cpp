/*
 * Registers two callbacks through which the settings-file and style-file code can reach the
 * converters, and clears them again. The settings callback picks its converter by version number
 * and works on the image in memory. The style callback works on the named file and shows the
 * converter's error text, when there is one, in a message.
 */
#include "mainwindow/converter_hooks.h"

#include "circuits/style_file.h"
#include "converters/converter_context.h"
#include "converters/side_file_steps.h"
#include "converters/v16/fer_file16.h"
#include "document/settings_file.h"
#include "helpers/message_dialogs.h"

namespace fer {

void InstallConverterHooks()
{
    TSettingsFile::SetDefaultConversion(nullptr, [](int version, int revision, QByteArray& image) {
        TCertify header{};
        if (version == 0) // a settings file of the 16-bit era
            return ConvertCfg16(image, header);
        // Besides 0, only version 5 has a converter here; for the others the image is left
        // untouched.
        if (version != 5)
            return false;
        const TConverterContext ctx = ProgramConverterContext(nullptr);
        return ConvertCfgStep(revision, image, header, ctx);
    });
    SetStyleVersionConverter([](int32_t version, const QString& fileName) {
        QString error;
        const bool ok = ConvertStyStep(version, fileName, &error);
        if (!ok && !error.isEmpty())
            ShowMessageEx(error);
        return ok;
    });
}

void UninstallConverterHooks()
{
    TSettingsFile::SetDefaultConversion(nullptr, nullptr);
    SetStyleVersionConverter(nullptr);
}

} // namespace fer
