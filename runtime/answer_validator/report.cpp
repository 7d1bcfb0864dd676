// The report of an answer validator (runtime/data_validation.h).
#include "runtime/data_validation.h"
#include "runtime/protocol.h"

int runtime_detail::report_verdict(const Verdict& verdict) { return report_data_verdict(verdict); }
