#pragma once
// The state of a sized circuit from its calculation error number, with the
// checks of its protection's settings, and the advice on its conductors and
// options given at the end of the sizing.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Sets DataResult.EtatCir from IErrDon and gives the final warnings;
// `resultatFrais` false clears the route data, `protectionOk` is the result
// of the protection choice step.
void EtatFinalCir(TProjectDocument& doc, TRecCir& rec, bool resultatFrais, bool protectionOk);
// A circuit without protection fed from a TNC upstream, and the advice on
// the option that gives as many PE conductors as phases.
void AvertitTNCEtNbPE(TProjectDocument& doc, const TRecCir& rec);
// A PE that cannot carry the fault current of a delayed RCD makes the link
// impossible to size (state 16); the advice to increase the phases rather
// than the PE.
void AvertitOptionsPE(TProjectDocument& doc, TRecCir& rec);
// The circuit's installation method is "18" (conductors on insulators), spaces aside.
bool MethodeSurIsolateurs(const TRecCir& rec);

} // namespace fer
