#include "settings/default_cpr_class.h"

#include "catalogues/cable_labels.h"

namespace fer {

namespace {

uint8_t FirstClass(const TOptDefValues& v, const TCprCatalogue& catalogue)
{
    return catalogue.firstClass ? catalogue.firstClass(v.DefaultConstructeurCable.text(),
                                                       FamilleCableSansTemperature(v.DefaultCable.text()))
                                : 0;
}

} // namespace

void CprClassAfterFamily(TOptDefValues& v, const TCprCatalogue& catalogue)
{
    if (!v.CodeCPRCableForce)
        v.DefaultCodeCPRCable = FirstClass(v, catalogue);
}

void CprClassChosen(TOptDefValues& v, uint8_t code, const TCprCatalogue& catalogue)
{
    v.DefaultCodeCPRCable = code;
    v.CodeCPRCableForce =
        !(catalogue.holds && catalogue.holds(v.DefaultConstructeurCable.text(),
                                             FamilleCableSansTemperature(v.DefaultCable.text()), code));
}

void CprClassForcedOff(TOptDefValues& v, const TCprCatalogue& catalogue)
{
    v.CodeCPRCableForce = false;
    v.DefaultCodeCPRCable = FirstClass(v, catalogue);
}

} // namespace fer
