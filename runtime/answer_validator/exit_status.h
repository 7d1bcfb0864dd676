// The exit statuses of an answer validator, as of an input validator
// (runtime/data_validation.h): valid 42, invalid 43, the jury's fault 1.
#pragma once

#include "runtime/data_validation.h"
