#pragma once
// The neutral and the protective conductor a supply's link is sized with. A
// calculation of contents without a neutral (or without a protective
// conductor) leaves that conductor in the record without a section (one
// conductor of 0 mm²) and no longer forced. Contents that carry it again
// must not size the link with that leftover: an unforced neutral without a
// section starts as the phases do, an unforced protective conductor without
// a section as the neutral does (as the dialog's opening gives it), so that
// the supply calculates as when the conductor was never taken away.
#include <QString>

#include <cstdint>

namespace fer {

struct TRecSource;

struct TConducteurLiaison {
    uint8_t nombre = 0;
    float section = 0;
    QString sectionNorme;
};

TConducteurLiaison NeutreLiaison(const TRecSource& rec);
TConducteurLiaison PELiaison(const TRecSource& rec);

} // namespace fer
