// Windows: following the user's change of the regional settings while the
// program runs.
#pragma once

namespace rtl {

// For WM_SETTINGCHANGE with "intl": puts the calling thread's locale back to
// the user's default, which a change of the user's locale leaves behind,
// then reads the five settings again into the current ones.
void followUserLocaleChange();

} // namespace rtl
