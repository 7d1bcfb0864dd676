// The report of an input validator (runtime/data_validation.h).
#include "runtime/data_validation.h"
#include "runtime/protocol.h"

int runtime_detail::report_verdict(const Verdict& verdict) { return report_data_verdict(verdict); }
