// The exit statuses of an input validator, as of an answer validator
// (runtime/data_validation.h): valid 42, invalid 43, the jury's fault 1.
#pragma once

#include "runtime/data_validation.h"
