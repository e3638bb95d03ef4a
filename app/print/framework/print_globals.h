#pragma once
// Process-wide state of printing, set and read on the user-interface thread.
#include <cstdint>

namespace fer {

// A composite printer exports its pages to files (margins then read as zero).
extern bool GraphicExportActive;
// The character set of the folio language being printed (1: the default one).
extern uint8_t CurrentFolioCharSet;
// The folio texts may be drawn the anti-aliased, fitted way.
extern bool UseGDIPlus;

// The screen's pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

// Sets a flag for a scope and gives it back on every path.
class TFlagScope {
public:
    TFlagScope(bool& flag, bool value) : m_flag(flag), m_old(flag) { m_flag = value; }
    ~TFlagScope() { m_flag = m_old; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace fer
