#pragma once
// The interface face a window test measures its texts in: DejaVu Sans (which
// scripts/install-deps.sh installs), at the size the toolkit gives, for the
// life of the object, whatever face the machine makes its default
// sans-serif. The windows' fixed widths (grid columns, bars) are laid out
// for it; a test that measures them measures the program's face, not the
// machine's.
#include <QApplication>
#include <QFont>

namespace platform::test_support {

inline const char* const kInterfaceFamily = "DejaVu Sans";

class InterfaceFontScope {
public:
    InterfaceFontScope() : m_saved(QApplication::font())
    {
        QFont f = m_saved;
        f.setFamilies({QLatin1String(kInterfaceFamily)});
        QApplication::setFont(f);
    }
    ~InterfaceFontScope() { QApplication::setFont(m_saved); }
    InterfaceFontScope(const InterfaceFontScope&) = delete;
    InterfaceFontScope& operator=(const InterfaceFontScope&) = delete;

private:
    QFont m_saved;
};

} // namespace platform::test_support
