#pragma once

#include "mainform.h"
#include "toolkit/forminstance.h"

// The program's windows, each reached by its name.
namespace quellan {

inline toolkit::FormInstance<MainForm> main;

} // namespace quellan
