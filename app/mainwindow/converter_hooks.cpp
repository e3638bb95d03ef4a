#include "mainwindow/converter_hooks.h"

#include "circuits/style_file.h"
#include "converters/converter_context.h"
#include "converters/v513/conv513to514.h"
#include "converters/v514/conv514to515.h"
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
        if (revision == 13)
            return ConvertCfg513(image, header, ctx);
        if (revision == 14)
            return ConvertCfg514(image, header, ctx);
        return false;
    });
    SetStyleVersionConverter([](int32_t version, const QString& fileName) {
        QString error;
        bool ok = false;
        if (version == 14)
            ok = ConvertStyV14(version, fileName, &error);
        else if (version == 15)
            ok = ConvertStyV15(version, fileName, &error);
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
