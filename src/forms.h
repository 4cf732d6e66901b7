#pragma once

#include "mainform.h"
#include "questionform.h"
#include "toolkit/forminstance.h"

// The program's windows, each reached by its name.
namespace quellan {

inline toolkit::FormInstance<MainForm> main;
inline toolkit::FormInstance<QuestionForm> question;

} // namespace quellan
