#pragma once
// Installs the conversions of older settings and style files that the
// document and circuit layers call.
namespace fer {
void InstallConverterHooks();
void UninstallConverterHooks();
}
