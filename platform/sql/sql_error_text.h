#pragma once
// The errors of the SQLite connection layer as a message tells them to a user.
#include "platform/sql/sql_error.h"

#include <QString>

namespace platform {

// The error in French: the file it concerns and what is wrong with it ("Le
// fichier ... est endommagé : ce n'est pas une base de données lisible"); an
// error of one statement keeps the engine's words.
QString SqlErrorUserText(const ESqlError& e);

} // namespace platform
