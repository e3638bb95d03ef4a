#include "mainwindow/converter_hooks.h"

#include "circuits/style_file.h"
#include "converters/converter_context.h"
#include "converters/side_file_steps.h"
#include "document/settings_file.h"
#include "helpers/message_dialogs.h"

namespace fer {

void InstallConverterHooks()
{
    TSettingsFile::SetDefaultConversion(nullptr, [](int version, int revision, QByteArray& image) {
        if (version != 5)
            return false;
        TCertify header{};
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
