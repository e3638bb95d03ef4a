#pragma once
// The network check of a project window.
namespace fer {

class TMDIChild;

// The network types of the whole project from its normal supply, with the
// installation-method tables of the supply's standard loaded first.
// `conversionAfr`: an older file being opened, the lists change in memory;
// else every changed record is written. False, after the message, when a
// table of the standard is missing.
bool VerificationReseau(TMDIChild& doc, bool conversionAfr);

} // namespace fer
