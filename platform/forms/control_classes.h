// The control classes a form description may name.
#pragma once

#include "forms/control_class.h"

#include <string>

// The class a description names, or none.
const ControlClass *findControlClass(const std::string &name);
