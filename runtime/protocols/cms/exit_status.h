// The exit statuses of a CMS checker: 0 with the outcome on standard
// output, anything else a failed evaluation, shown to the administrators.
#pragma once

inline constexpr int exit_status_cms_judged = 0;
inline constexpr int exit_status_cms_error = 1;
